// The map item store: one element per placed object below "List".
#include "maps/TXMLMapItem.h"

#include "foundation/TFormLang.h"
#include "maps/TXMitemObject.h"
#include "platform/ProgramPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <array>

namespace {
const std::array<TXmlField<RMapItemData>, 6> MapItemFields{{
    {"MapItemID", &RMapItemData::MapItemID},
    {"FormType", &RMapItemData::FormType},
    {"DevType", &RMapItemData::DevType},
    {"MapID", &RMapItemData::MapID},
    {"ObjID", &RMapItemData::ObjID},
    {"Caption", &RMapItemData::Caption},
}};

TXMLMapItem *XMLMapItem = nullptr;
} // namespace

TXMLMapItem::TXMLMapItem(const QString &AFileName)
    : TXMLRecordStore<RMapItemData>(
          AFileName.isEmpty() ? ProgramPath::File(QStringLiteral("Map\\MapItem.xml")) : AFileName, "List", "ItemID",
          &RMapItemData::MapItemID, MapItemFields)
{
}

bool TXMLMapItem::GetMapItemDataSet()
{
    ReadAll();
    return !LoadFailed();
}

namespace {
// The IDs a text names as "ItemID<n>" or "<MapItemID>n": bytes of a damaged copy, read as far
// as they go (UTF-16 when they look so, else UTF-8).
qint32 HighestNamedID(const QByteArray &ABytes)
{
    const bool utf16 = ABytes.startsWith("\xFF\xFE") || ABytes.count('\0') * 4 > ABytes.size();
    const QString text =
        utf16 ? QString::fromUtf16(reinterpret_cast<const char16_t *>(ABytes.constData()), ABytes.size() / 2)
              : QString::fromUtf8(ABytes);
    static const QRegularExpression named(QStringLiteral("(?:ItemID|<MapItemID>\\s*)(\\d{1,9})"));
    qint32 id = 0;
    for (auto m = named.globalMatch(text); m.hasNext();)
        id = std::max(id, m.next().captured(1).toInt());
    return id;
}

// The number of a settings file name "<n>.xml", "<n>.xml.bad"...; 0 for another name.
qint32 SettingsFileID(const QString &AName)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{1,9})\\.xml(?:\\.bad\\d*)?$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const auto m = form.match(AName);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// Set-aside copies larger than this are not searched for IDs (a map item store is far smaller).
constexpr qint64 MaxBadCopyBytes = 64 * 1024 * 1024;
} // namespace

qint32 TXMLMapItem::ReservedID() const
{
    qint32 id = 0;
    const QDir objects(QFileInfo(TXMitemObject::FileNameOf(1)).absolutePath());
    for (const QString &name : objects.entryList(QDir::Files))
        id = std::max(id, SettingsFileID(name));
    const QFileInfo store(FileName());
    const QDir folder = store.absoluteDir();
    for (const QFileInfo &bad :
         folder.entryInfoList({store.fileName() + QStringLiteral(".bad*")}, QDir::Files)) {
        if (bad.size() > MaxBadCopyBytes)
            continue;
        QFile f(bad.absoluteFilePath());
        if (f.open(QIODevice::ReadOnly))
            id = std::max(id, HighestNamedID(f.readAll()));
    }
    return id;
}

QString TXMLMapItem::DamageDone() const
{
    return GetAppLanguage()->LanguageStr(
        QStringLiteral("DamagedMapItemDone"),
        QStringLiteral(
            "控制器和门重新放到第一张地图上；原有对象的设置文件（Map/MapObject）保留不变，其编号不再使用。"));
}

int TXMLMapItem::AddMapItem(RMapItemData &AData)
{
    AData.MapItemID = std::max(NextID(), ReservedID() + 1);
    Write(AData);
    return 0;
}

int TXMLMapItem::EditMapItem(const RMapItemData &AData)
{
    if (Find(AData.MapItemID) < 0)
        return 3;
    Write(AData);
    return 0;
}

int TXMLMapItem::DelMapItem(qint32 MapItemID)
{
    return Remove(MapItemID) ? 0 : 3;
}

TXMLMapItem *GetXMLMapItem()
{
    if (!XMLMapItem)
        XMLMapItem = new TXMLMapItem;
    return XMLMapItem;
}

void FreeXMLMapItem()
{
    TXMLMapItem *p = XMLMapItem;
    XMLMapItem = nullptr;
    delete p;
}

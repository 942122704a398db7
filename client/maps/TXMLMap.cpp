// The map store: one element per map below "MapList".
#include "maps/TXMLMap.h"

#include "foundation/TFormLang.h"
#include "platform/ProgramPath.h"

#include <array>

namespace {
// Reading and writing both walk this table, so after renaming an element the value stored under
// the old name reads as missing. The base keeps only a span, so the table must outlive the store.
const std::array<TXmlField<RMapData>, 7> MapFields{{
    {"MapID", &RMapData::MapID},
    {"MapName", &RMapData::MapName},
    {"MapfileName", &RMapData::MapfileName},
    {"Left", &RMapData::left},
    {"Top", &RMapData::Top},
    {"ShowImage", &RMapData::ShowImage},
    {"Color", &RMapData::Color},
}};

TXMLMap *XMLMap = nullptr;
} // namespace

TXMLMap::TXMLMap(const QString &AFileName)
    : TXMLRecordStore<RMapData>(AFileName.isEmpty() ? ProgramPath::File(QStringLiteral("Map\\Map.xml")) : AFileName,
                                "MapList", "MapID", &RMapData::MapID, MapFields)
{
}

bool TXMLMap::GetMapDataSet()
{
    ReadAll();
    return !FList.isEmpty();
}

int TXMLMap::AddMap(RMapData &AData)
{
    // NextID looks only at the loaded list: IDs 1, 2 and 5 give 6, while a list not yet read gives
    // 1, and Write would then replace a stored map 1.
    AData.MapID = NextID();
    Write(AData);
    return 0;
}

int TXMLMap::EditMap(const RMapData &AData)
{
    const int at = Find(AData.MapID);
    if (at < 0)
        return 3;
    // The close saves every map's place: one left as stored costs no write of the file.
    if (FList[at] == AData)
        return 0;
    Write(AData);
    return 0;
}

int TXMLMap::DelMap(qint32 MapID)
{
    // Remove also searches the document, so this works before GetMapDataSet has filled the list.
    return Remove(MapID) ? 0 : 3;
}

QString TXMLMap::DamageDone() const
{
    return GetAppLanguage()->LanguageStr(
        QStringLiteral("DamagedMapDone"),
        QStringLiteral("程序为地图对象所在的每张地图新建一条没有底图的地图记录，地图对象保留不变。"));
}

TXMLMap *GetXMLMap()
{
    if (!XMLMap)
        XMLMap = new TXMLMap;
    return XMLMap;
}

void FreeXMLMap()
{
    TXMLMap *p = XMLMap;
    XMLMap = nullptr;
    delete p;
}

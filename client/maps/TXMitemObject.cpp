// The per-object settings file: integer and text values below "Config".
#include "maps/TXMitemObject.h"

#include "foundation/TFormLang.h"
#include "platform/ProgramPath.h"

// Reads and writes text values by section and key in the document of TXMLFile, which loads the
// file at first access. Integers pass through the same text calls, and each set saves the whole
// file before it returns. Looking up a missing section creates it in memory, so a later save
// writes it even if it was only read.
TXMitemObject::TXMitemObject(qint32 MapItemID) : TXMitemObject(MapItemID, FileNameOf(MapItemID)) {}

TXMitemObject::TXMitemObject(qint32 MapItemID, const QString &AFileName)
    : TXMLFile(AFileName), FMapItemID(MapItemID)
{
    // Object settings are read many at a time (the map object list): damaged ones make one notice.
    FTellLater = true;
}

QString TXMitemObject::DamageDone() const
{
    return GetAppLanguage()->LanguageStr(QStringLiteral("DamagedObjectDone"),
                                         QStringLiteral("该地图对象使用默认设置，下次保存时新建该文件。"));
}

TXMitemObject *TXMitemObject::AtPath(const QString &AFileName)
{
    return new TXMitemObject(0, AFileName);
}

QString TXMitemObject::FileNameOf(qint32 MapItemID)
{
    return ProgramPath::File(QStringLiteral("Map\\MapObject\\%1.xml").arg(MapItemID));
}

qint32 TXMitemObject::GetInt(const QString &key)
{
    bool ok = false;
    // " 12 " gives 12; "12a" and 3000000000, which exceeds qint32, give 0.
    const qint32 v = GetString(key).trimmed().toInt(&ok);
    return ok ? v : 0;
}

void TXMitemObject::SetInt(const QString &key, qint32 value)
{
    SetString(key, QString::number(value));
}

QString TXMitemObject::GetString(const QString &section, const QString &key)
{
    return ChildNodeValue(Node(section), key);
}

void TXMitemObject::SetString(const QString &section, const QString &key, const QString &value)
{
    SetChildNodeValue(Node(section), key, value);
    SaveAllData();
}

bool TXMitemObject::HasKey(const QString &key)
{
    // A key set to an empty text keeps its element, so it still exists here although GetString
    // returns empty.
    return !Node(QStringLiteral("Config")).firstChildElement(key).isNull();
}

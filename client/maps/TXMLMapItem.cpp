// The map item store: one element per placed object below "List".
#include "maps/TXMLMapItem.h"

#include "platform/ProgramPath.h"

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

int TXMLMapItem::AddMapItem(RMapItemData &AData)
{
    AData.MapItemID = NextID();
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

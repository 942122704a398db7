#pragma once

// The map item store Map\MapItem.xml: node "List", one element "ItemID<MapItemID>" per map
// item holding the item record's fields.

#include "foundation/UDataTypeMap.h"
#include "maps/TXMLRecordStore.h"

class TXMLMapItem : public TXMLRecordStore<RMapItemData>
{
public:
    // AFileName empty: Map/MapItem.xml below the program folder.
    explicit TXMLMapItem(const QString &AFileName = QString());

    // Empties the list and reads every map item; answers whether the file could be read
    // (a missing file reads as an empty, readable store).
    bool GetMapItemDataSet();
    const QList<RMapItemData> &MapItemList() const { return FList; }
    // A new item: MapItemID := the next free ID; written at once; answers 0.
    int AddMapItem(RMapItemData &AData);
    // Writes the item (by MapItemID); answers 0, or 3 when no such item is stored.
    int EditMapItem(const RMapItemData &AData);
    // Removes the item; answers 0, or 3 when no such item is stored.
    int DelMapItem(qint32 MapItemID);
};

TXMLMapItem *GetXMLMapItem();
void FreeXMLMapItem();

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
    // A new item: MapItemID := the next free ID; written at once; answers 0. An ID is free
    // when no item of the list, no settings file of Map/MapObject (also one set aside) and no
    // set-aside copy of this store uses it: the items of a damaged store keep their
    // settings files, and a repaired store can be put back.
    int AddMapItem(RMapItemData &AData);
    // The highest ID that settings files and set-aside copies of the store use (0 for none).
    qint32 ReservedID() const;
    // Writes the item (by MapItemID); answers 0, or 3 when no such item is stored.
    int EditMapItem(const RMapItemData &AData);
    // Removes the item; answers 0, or 3 when no such item is stored.
    int DelMapItem(qint32 MapItemID);

protected:
    QString DamageDone() const override;
};

TXMLMapItem *GetXMLMapItem();
void FreeXMLMapItem();

#pragma once

// The map store Map\Map.xml: node "MapList", one element "MapID<MapID>" per map holding the
// map record's fields.

#include "foundation/UDataTypeMap.h"
#include "maps/TXMLRecordStore.h"

class TXMLMap : public TXMLRecordStore<RMapData>
{
public:
    // AFileName empty: Map/Map.xml below the program folder.
    explicit TXMLMap(const QString &AFileName = QString());

    // Empties the list and reads every map; answers whether any map was read.
    bool GetMapDataSet();
    const QList<RMapData> &MapList() const { return FList; }
    // A new map: MapID := the next free ID; written at once; answers 0.
    int AddMap(RMapData &AData);
    // Writes the map record (by MapID), unless it is stored as it stands; answers 0, or 3 when no
    // such map is stored.
    int EditMap(const RMapData &AData);
    // Removes the map; answers 0, or 3 when no such map is stored.
    int DelMap(qint32 MapID);

protected:
    QString DamageDone() const override;
};

// The program-wide map store, created on first use; FreeXMLMap frees it and empties the reference.
TXMLMap *GetXMLMap();
void FreeXMLMap();

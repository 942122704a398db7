#pragma once

// What every start makes sure of on the maps: a first map (made without picture, with a live
// event list, on a first start), and an item on the first map, in a grid, for every
// controller and door that has none yet.

#include "foundation/UDataType.h"

#include <QList>
#include <QPoint>

class TXMLMap;
class TXMLMapItem;

// Three columns of devices and the live event list beside them fit the map part of the main
// window at its default 800x600 (about 790x490 of map shown).
struct RMapGrid
{
    QPoint Origin{10, 10};
    int CellWidth = 140;
    int CellHeight = 110;
    int Columns = 3;
    // Where a new map's live event list goes (beside the grid).
    QPoint LiveListPlace{430, 10};
};

// Adds a map when the store holds none (answers its MapID), else answers the first map's ID.
// A map added here gets a live event list item. When the store holds no maps but there are
// items (the map store was lost or damaged), the maps the items lie on are stored again under
// their IDs instead (without picture), and no item is added.
qint32 EnsureFirstMap(TXMLMap &Maps, TXMLMapItem &Items, const RMapGrid &Grid = RMapGrid());
// Places each controller (kind 2) and door (kind 1) without an item on the first map, in the
// first free cells of the grid (cells already holding an item of the first map stay free of
// new ones); answers how many items were added. Both stores are read and written.
int PlaceMissingMapItems(TXMLMap &Maps, TXMLMapItem &Items, const QList<RControl> &Controls,
                         const QList<RDoor> &Doors, const RMapGrid &Grid = RMapGrid());
// The controllers and doors of the installation, from their table rows.
void ReadMapHardware(QList<RControl> &Controls, QList<RDoor> &Doors);

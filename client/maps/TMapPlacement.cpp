// First map, its live event list, and the grid placement of controllers and doors.
#include "maps/TMapPlacement.h"

#include "data/TMDHardware.h"
#include "data/TRowRecords.h"
#include "foundation/DamagedFile.h"
#include "maps/TMapBObject.h"
#include "maps/TXMLMap.h"
#include "maps/TXMLMapItem.h"
#include "maps/TXMitemObject.h"

#include <QSet>

namespace {
void StorePlace(qint32 MapItemID, QPoint APlace)
{
    TXMitemObject settings(MapItemID);
    settings.SetInt(QStringLiteral("Left"), APlace.x());
    settings.SetInt(QStringLiteral("Top"), APlace.y());
}
} // namespace

qint32 EnsureFirstMap(TXMLMap &Maps, TXMLMapItem &Items, const RMapGrid &Grid)
{
    Maps.GetMapDataSet();
    if (!Maps.MapList().isEmpty())
        return Maps.MapList().first().MapID;
    // No maps but items (the map store was lost or damaged): each map the items lie on comes
    // back under its ID, so the items show again and no second set is made.
    Items.GetMapItemDataSet();
    for (const RMapItemData &it : Items.MapItemList()) {
        if (it.MapID <= 0 || Maps.Find(it.MapID) >= 0)
            continue;
        RMapData map;
        map.MapID = it.MapID;
        map.MapName = QStringLiteral("地图%1").arg(it.MapID);
        map.ShowImage = false;
        map.Color = 0x00FFFFFF;
        Maps.Write(map);
    }
    if (!Maps.MapList().isEmpty())
        return Maps.MapList().first().MapID;
    RMapData map;
    map.MapName = QStringLiteral("地图1");
    map.ShowImage = false;
    map.Color = 0x00FFFFFF;
    Maps.AddMap(map);
    RMapItemData live{0, 0, mdEventLive, map.MapID, 0, QStringLiteral("实时事件")};
    Items.AddMapItem(live);
    StorePlace(live.MapItemID, Grid.LiveListPlace);
    return map.MapID;
}

int PlaceMissingMapItems(TXMLMap &Maps, TXMLMapItem &Items, const QList<RControl> &Controls,
                         const QList<RDoor> &Doors, const RMapGrid &Grid)
{
    const qint32 mapID = EnsureFirstMap(Maps, Items, Grid);
    Items.GetMapItemDataSet();
    QSet<qint32> placedControls;
    QSet<qint32> placedDoors;
    QSet<int> usedCells;
    for (const RMapItemData &it : Items.MapItemList()) {
        if (it.DevType == mdControl)
            placedControls.insert(it.ObjID);
        else if (it.DevType == mdDoor)
            placedDoors.insert(it.ObjID);
        if (it.MapID != mapID || (it.DevType != mdControl && it.DevType != mdDoor))
            continue;
        TXMitemObject settings(it.MapItemID);
        const int dx = settings.GetInt(QStringLiteral("Left")) - Grid.Origin.x();
        const int dy = settings.GetInt(QStringLiteral("Top")) - Grid.Origin.y();
        if (dx >= 0 && dy >= 0 && dx / Grid.CellWidth < Grid.Columns)
            usedCells.insert(dy / Grid.CellHeight * Grid.Columns + dx / Grid.CellWidth);
    }
    int cell = 0;
    int added = 0;
    auto place = [&](qint32 kind, qint32 objID, const QString &caption) {
        while (usedCells.contains(cell))
            ++cell;
        RMapItemData item{0, 0, kind, mapID, objID, caption};
        Items.AddMapItem(item);
        StorePlace(item.MapItemID, Grid.Origin + QPoint(cell % Grid.Columns * Grid.CellWidth,
                                                        cell / Grid.Columns * Grid.CellHeight));
        usedCells.insert(cell);
        ++added;
    };
    for (const RControl &c : Controls)
        if (c.ControlID > 0 && !placedControls.contains(c.ControlID))
            place(mdControl, c.ControlID, QString());
    for (const RDoor &d : Doors)
        if (d.DoorID > 0 && !placedDoors.contains(d.DoorID))
            place(mdDoor, d.DoorID, QString());
    DamagedFile::TellPending();
    return added;
}

void ReadMapHardware(QList<RControl> &Controls, QList<RDoor> &Doors)
{
    Controls.clear();
    Doors.clear();
    TMDHardware *hw = GetMDHardware();
    if (auto q = hw->GetControlDataSet())
        while (q->next())
            Controls.append(ControlFromRow(*q));
    if (auto q = hw->GetDoorDataSet(0))
        while (q->next())
            Doors.append(DoorFromRow(*q));
}

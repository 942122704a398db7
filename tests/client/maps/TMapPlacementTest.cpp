// What each start makes sure of on the maps: a first map with a live event list, and every
// controller and door placed on the first map in a grid, once.
#include "FakeDevLookup.h"
#include "MapTestEnv.h"

#include "maps/TMapBObject.h"
#include "maps/TMapPlacement.h"
#include "maps/TXMLMap.h"
#include "maps/TXMLMapItem.h"
#include "maps/TXMitemObject.h"

#include <gtest/gtest.h>

namespace {

QList<RControl> Controls(std::initializer_list<qint32> ids)
{
    QList<RControl> out;
    for (qint32 id : ids) {
        RControl c;
        c.ControlID = id;
        out.append(c);
    }
    return out;
}

QList<RDoor> Doors(std::initializer_list<qint32> ids)
{
    QList<RDoor> out;
    for (qint32 id : ids) {
        RDoor d;
        d.DoorID = id;
        out.append(d);
    }
    return out;
}

QPoint PlaceOf(qint32 MapItemID)
{
    TXMitemObject s(MapItemID);
    return QPoint(s.GetInt(QStringLiteral("Left")), s.GetInt(QStringLiteral("Top")));
}

TEST(TMapPlacementTest, FirstStartMakesAMapWithoutPictureAndALiveEventList)
{
    MapFolder dir;
    TXMLMap maps;
    TXMLMapItem items;
    EXPECT_EQ(PlaceMissingMapItems(maps, items, {}, {}), 0);
    ASSERT_EQ(maps.MapList().size(), 1);
    EXPECT_TRUE(maps.MapList()[0].MapfileName.isEmpty());
    EXPECT_FALSE(maps.MapList()[0].ShowImage);
    ASSERT_EQ(items.MapItemList().size(), 1);
    EXPECT_EQ(items.MapItemList()[0].DevType, mdEventLive);
    EXPECT_EQ(items.MapItemList()[0].MapID, maps.MapList()[0].MapID);
    EXPECT_EQ(PlaceOf(items.MapItemList()[0].MapItemID), RMapGrid().LiveListPlace);
    // A second start adds nothing.
    TXMLMap maps2;
    TXMLMapItem items2;
    EXPECT_EQ(PlaceMissingMapItems(maps2, items2, {}, {}), 0);
    EXPECT_EQ(maps2.MapList().size(), 1);
    EXPECT_EQ(items2.MapItemList().size(), 1);
    for (const char *f : {"Map/Map.xml", "Map/MapItem.xml", "Map/MapObject/1.xml"})
        EXPECT_EQ(XmllintComplaint(dir.Path(f)), QString()) << f;
}

TEST(TMapPlacementTest, ControllersAndDoorsFillTheGridOnceAndSkipUsedCells)
{
    MapFolder dir;
    {
        TXMLMap maps;
        TXMLMapItem items;
        EXPECT_EQ(PlaceMissingMapItems(maps, items, Controls({7, 9}), Doors({1, 2, 3})), 5);
        // Items 2..6 (item 1 is the live event list): controllers first, then doors, row by row.
        const QPoint expected[] = {{10, 10}, {150, 10}, {290, 10}, {10, 120}, {150, 120}};
        for (int i = 0; i < 5; ++i) {
            const RMapItemData &it = items.MapItemList()[i + 1];
            EXPECT_EQ(it.DevType, i < 2 ? mdControl : mdDoor) << i;
            EXPECT_EQ(PlaceOf(it.MapItemID), expected[i]) << i;
        }
        // Controller 9 was dragged away: its cell is free for the next newcomer.
        TXMitemObject(3).SetInt(QStringLiteral("Left"), 900);
    }
    TXMLMap maps;
    TXMLMapItem items;
    EXPECT_EQ(PlaceMissingMapItems(maps, items, Controls({7, 9, 11}), Doors({1, 2, 3, 4})), 2);
    ASSERT_EQ(items.MapItemList().size(), 8);
    EXPECT_EQ(items.MapItemList()[6].ObjID, 11);
    EXPECT_EQ(PlaceOf(items.MapItemList()[6].MapItemID), QPoint(150, 10));
    EXPECT_EQ(items.MapItemList()[7].ObjID, 4);
    EXPECT_EQ(PlaceOf(items.MapItemList()[7].MapItemID), QPoint(290, 120));
}

// Items already stored on another map count as placed; other kinds do not stand in for them.
TEST(TMapPlacementTest, ItemsOnOtherMapsCountAsPlaced)
{
    MapFolder dir;
    TXMLMap maps;
    TXMLMapItem items;
    RMapData first{0, QStringLiteral("A"), QString(), 0, 0, false, 0};
    RMapData second{0, QStringLiteral("B"), QString(), 0, 0, false, 0};
    maps.AddMap(first);
    maps.AddMap(second);
    RMapItemData onSecond{0, 0, mdDoor, second.MapID, 5, QString()};
    RMapItemData video{0, 0, mdVideo, first.MapID, 6, QString()};
    items.AddMapItem(onSecond);
    items.AddMapItem(video);
    EXPECT_EQ(PlaceMissingMapItems(maps, items, {}, Doors({5, 6})), 1);
    EXPECT_EQ(items.MapItemList().last().ObjID, 6);
    EXPECT_EQ(items.MapItemList().last().MapID, first.MapID);
    // The maps existed, so no live event list was added.
    int live = 0;
    for (const RMapItemData &it : items.MapItemList())
        live += it.DevType == mdEventLive;
    EXPECT_EQ(live, 0);
}

} // namespace

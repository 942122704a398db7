// A map window as the operator sees it, rendered and checked by pixels: the map's picture on
// the map's colour, door and controller objects in the style's "Hardware" pictures (or a named
// shape where the style has none), and their change on status and events; a backlog of events
// through the dispatcher painted in a few repaints, each object with its last state.
#include "../maps/FakeDevLookup.h"
#include "../maps/MapTestEnv.h"

#include "foundation/TAllStype.h"
#include "foundation/TConfig.h"
#include "data/TEventDsp.h"
#include "maps/TAllMapObject.h"
#include "maps/TMapBEventLive.h"
#include "maps/TMapBDoor.h"
#include "maps/TXMLMap.h"
#include "maps/TXMLMapItem.h"
#include "maps/TXMitemObject.h"
#include "mapui/TFrmMapItem.h"

#include "../../client/data/WaitUntil.h"

#include <QApplication>
#include <QImage>
#include <QTreeWidget>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

void WritePng(const QString &AFile, QSize ASize, QColor AColor)
{
    QImage img(ASize, QImage::Format_ARGB32);
    img.fill(AColor);
    QDir().mkpath(QFileInfo(AFile).path());
    ASSERT_TRUE(img.save(AFile, "PNG"));
}

const QColor Blue(0, 0, 255);
const QColor Open(255, 0, 0);
const QColor Closed(128, 0, 128);
const QColor Unknown(255, 200, 0);
const QColor Online(0, 160, 255);

class MapRenderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FreeAllStype();
        FreeConfig();
        // Style set 0 with door pictures and the online controller picture; no offline one.
        Dir.Write("Config/Stype/StypeConfig.ini", "[DefaultSType]\nDefaultSType=0\n[Stype]\n0=Test\n");
        Dir.Write("Config/Stype/Stype0/Stype.ini", "[Hardware]\nDoorOnlineM=open.png\nDoorUnlineM=closed.png\n"
                                                   "DoorDislineM=unknown.png\nControlOnline=online.png\n");
        WritePng(Dir.Path("Config/Stype/Stype0/open.png"), QSize(40, 40), Open);
        WritePng(Dir.Path("Config/Stype/Stype0/closed.png"), QSize(40, 40), Closed);
        WritePng(Dir.Path("Config/Stype/Stype0/unknown.png"), QSize(40, 40), Unknown);
        WritePng(Dir.Path("Config/Stype/Stype0/online.png"), QSize(40, 40), Online);
        WritePng(Dir.Path("Map/floor.png"), QSize(300, 200), Blue);
        Lookup.AddControl(7, QStringLiteral("C7"));
        Lookup.AddDoor(70, 7, 0, QStringLiteral("Front"));
    }
    void TearDown() override
    {
        FreeAllStype();
        FreeConfig();
    }

    MapFolder Dir;
    FakeDevLookup Lookup;
};

QColor At(const QImage &AImage, QPoint APoint)
{
    return QColor(AImage.pixel(APoint));
}

TEST_F(MapRenderTest, MapWindowShowsPictureColourAndObjects)
{
    RMapData map{0, QStringLiteral("Floor"), QStringLiteral("floor.png"), 0, 0, true, 0x0000FF00}; // green
    TXMLMap maps;
    maps.AddMap(map);
    TXMLMapItem items;
    RMapItemData door{0, 0, mdDoor, map.MapID, 70, QString()};
    RMapItemData ctrl{0, 0, mdControl, map.MapID, 7, QString()};
    items.AddMapItem(door);
    items.AddMapItem(ctrl);
    TXMitemObject(door.MapItemID).SetInt(QStringLiteral("Left"), 20);
    TXMitemObject(door.MapItemID).SetInt(QStringLiteral("Top"), 20);
    TXMitemObject(ctrl.MapItemID).SetInt(QStringLiteral("Left"), 320);
    TXMitemObject(ctrl.MapItemID).SetInt(QStringLiteral("Top"), 20);

    TAllMapObject objects({door, ctrl});
    TFrmMapItem window(map);
    window.resize(520, 320);
    window.ShowObjects(&objects);
    window.show();

    // The picture sits at the top left on the map's colour; the door shows "unknown" and the
    // controller, whose offline picture the style lacks, a named shape (red) instead.
    QImage shot = window.Surface()->grab().toImage();
    EXPECT_EQ(At(shot, {250, 150}), Blue);
    EXPECT_EQ(At(shot, {400, 250}), QColor(0, 255, 0));
    const QPoint doorFace(20 + 65, 20 + 25);
    const QPoint ctrlFace(320 + 65, 20 + 25);
    EXPECT_EQ(At(shot, doorFace), Unknown);
    EXPECT_EQ(At(shot, ctrlFace), QColor(0xc0, 0x39, 0x2b));

    RControlStatusDsp status;
    status.Control.ControlID = 7;
    status.Control.Enabled = true;
    status.ControlStatus.Online = true;
    status.ControlStatus.DoorStatus = 0x01;
    objects.ControlStatusEvent(status);
    shot = window.Surface()->grab().toImage();
    EXPECT_EQ(At(shot, doorFace), Open);
    EXPECT_EQ(At(shot, ctrlFace), Online);

    // An event of the door paints the door object in its event type's background colour.
    REventDsp e;
    e.EventID = 1;
    e.Control.ControlID = 7;
    e.Door.DoorID = 70;
    e.EventType.EventCH = QStringLiteral("合法卡");
    e.EventType.BackColor = 0x00FFFF00; // cyan
    e.EventType.BeforeColor = 0;
    EXPECT_TRUE(objects.EventDsp(e));
    shot = window.Surface()->grab().toImage();
    EXPECT_EQ(At(shot, QPoint(20 + 4, 20 + 45)), QColor(0, 255, 255));
    EXPECT_EQ(At(shot, doorFace), Open);
    EXPECT_EQ(At(shot, {250, 150}), Blue);
}

// Counts the paints a widget gets.
class PaintCount : public QObject
{
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++Paints;
        return QObject::eventFilter(o, e);
    }
};

TEST_F(MapRenderTest, ABacklogOfEventsIsPaintedInAFewRepaintsWithTheLastState)
{
    RMapData map{5, QStringLiteral("Busy"), QString(), 0, 0, false, 0x00FFFFFF};
    RMapItemData door{0, 0, mdDoor, map.MapID, 70, QString()};
    RMapItemData live{0, 0, mdEventLive, map.MapID, 0, QStringLiteral("实时事件")};
    TXMLMapItem items;
    items.AddMapItem(door);
    items.AddMapItem(live);
    TXMitemObject(live.MapItemID).SetInt(QStringLiteral("Left"), 160);
    TAllMapObject objects({door, live});
    TFrmMapItem window(map);
    window.resize(900, 400);
    window.ShowObjects(&objects);
    window.show();
    auto *list = static_cast<TMapBEventLive *>(objects.Objects()[1])->List();
    PaintCount doorPaints, listPaints;
    QApplication::processEvents();
    objects.Objects()[0]->Panel()->installEventFilter(&doorPaints);
    list->viewport()->installEventFilter(&listPaints);

    TEventDsp dsp;
    QList<qint32> seen;
    dsp.OnEventMap = [&](const REventDsp &r) {
        seen << r.EventID;
        objects.EventDsp(r);
    };
    // 300 events of the door, queued at once, alternating colours; the last one cyan.
    constexpr int backlog = 300;
    for (int i = 1; i <= backlog; ++i) {
        REventDsp e;
        e.EventID = i;
        e.Control.ControlID = 7;
        e.Door.DoorID = 70;
        e.EventType.EventCH = QStringLiteral("合法卡");
        e.EventType.BackColor = i == backlog ? 0x00FFFF00 : (i % 2 ? 0x000000FF : 0x0000FF00);
        dsp.Add(e);
    }
    ASSERT_TRUE(vmtest::WaitUntil([&] { return seen.size() == backlog; }, 30000)) << seen.size();
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    // One record per hand-over painted the door and the list up to 300 times.
    EXPECT_GE(doorPaints.Paints, 1);
    EXPECT_LE(doorPaints.Paints, 4);
    EXPECT_GE(listPaints.Paints, 1);
    EXPECT_LE(listPaints.Paints, 4);
    const QImage shot = window.Surface()->grab().toImage();
    EXPECT_EQ(At(shot, QPoint(4, 45)), QColor(0, 255, 255)) << "the door shows the last event";
    ASSERT_EQ(list->topLevelItemCount(), backlog);
    for (int r = 0; r < backlog; ++r)
        ASSERT_EQ(list->topLevelItem(r)->data(0, Qt::UserRole).toInt(), backlog - r) << r;
}

// A map without picture shows its colour everywhere but on its objects.
TEST_F(MapRenderTest, MapWithoutPictureShowsItsColour)
{
    RMapData map{3, QStringLiteral("Empty"), QString(), 0, 0, false, 0x000000FF}; // red
    TFrmMapItem window(map);
    window.resize(300, 200);
    window.ShowObjects(nullptr);
    window.show();
    const QImage shot = window.Surface()->grab().toImage();
    EXPECT_EQ(At(shot, {5, 5}), QColor(255, 0, 0));
    EXPECT_EQ(At(shot, {150, 100}), QColor(255, 0, 0));
}

} // namespace

// Map objects: built by kind, their reactions to events and controller status, the live event
// list, the list's hand-out order and failure handling, and dragging.
#include "FakeDevLookup.h"
#include "MapTestEnv.h"

#include "data/ProgramFlags.h"
#include "data/TUser.h"
#include "foundation/TConfig.h"
#include "maps/TAllMapObject.h"
#include "maps/TBFrame.h"
#include "maps/TMapBControl.h"
#include "maps/TMapBDoor.h"
#include "maps/TMapBEventLive.h"
#include "maps/TMapObjectFactory.h"
#include "maps/TXMitemObject.h"

#include <QElapsedTimer>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Builds an event with just the fields the map objects read in these tests. The card number is
// 1000 plus the event ID, so event 3 carries card "1003". DoorID 0 stands for an event that names
// no door, which leaves the controller and DoorAddress to match on. The names "C7" and "D70"
// differ on purpose from those in the lookup, so a test can tell which source a text came from.
REventDsp CardEvent(qint32 EventID, qint32 ControlID, qint32 DoorID, quint8 DoorAddress, const QString &Type,
                    TColor Fore = 0x0000FF, TColor Back = 0x00FFFF)
{
    REventDsp e;
    e.EventID = EventID;
    e.Control.ControlID = ControlID;
    e.Control.ControlName = QStringLiteral("C%1").arg(ControlID);
    e.Door.DoorID = DoorID;
    e.Door.DoorName = QStringLiteral("D%1").arg(DoorID);
    e.Event.Door = DoorAddress;
    e.Event.Card = QStringLiteral("%1").arg(1000 + EventID);
    // Days since 1899-12-30 with the time as a fraction, so .5 is noon; the door test checks the
    // text made from it.
    e.Event.EventTime = 46000.5; // 2025-12-09 12:00:00
    e.EventType.EventCH = Type;
    e.EventType.BeforeColor = Fore;
    e.EventType.BackColor = Back;
    return e;
}

// Bit n of DoorBits is the state of the door at address n, so 0x02 sets the door at address 1 and
// no other.
RControlStatusDsp Status(qint32 ControlID, bool Online, quint8 DoorBits, bool Enabled = true)
{
    RControlStatusDsp s;
    s.Control.ControlID = ControlID;
    s.Control.Enabled = Enabled;
    s.ControlStatus.Online = Online;
    s.ControlStatus.DoorStatus = DoorBits;
    return s;
}

// Dir is declared before Lookup, so the temporary program folder is in place before anything else
// of the fixture is built, and it is removed last. Objects under test read and write their
// settings below that folder, which keeps item IDs of one test from meeting the files of another.
class MapObjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Freed before and after each test, so that a row limit set by one test does not carry
        // over into the next.
        FreeConfig();
        // Controller 7 is enabled and has doors 70 (address 0) and 71 (address 1); controller 8 is
        // disabled and has no doors. IDs such as 9 and 99 are left out so that tests can use them
        // as unknown controllers.
        Lookup.AddControl(7, QStringLiteral("Gate controller"));
        Lookup.AddControl(8, QStringLiteral("Old controller"), false);
        Lookup.AddDoor(70, 7, 0, QStringLiteral("Front"));
        Lookup.AddDoor(71, 7, 1, QStringLiteral("Back"));
    }
    void TearDown() override { FreeConfig(); }

    MapFolder Dir;
    FakeDevLookup Lookup;
};

// The video kind is expected to build nothing here, so a test that registers a maker for it has to
// take it out again before it ends.
TEST_F(MapObjectTest, KindsComeFromTheFactoryTable)
{
    struct Case {
        qint32 kind;
        bool built;
    };
    for (const Case c : {Case{mdDoor, true}, Case{mdControl, true}, Case{mdEventLive, true}, Case{mdVideo, false},
                         Case{42, false}}) {
        // The factory hands back a plain pointer that the caller owns, and null for a kind without
        // a maker.
        std::unique_ptr<TMapBObject> o(CreateMapObject(RMapItemData{1, 0, c.kind, 1, 70, QString()}));
        EXPECT_EQ(o != nullptr, c.built) << c.kind;
        if (o) {
            EXPECT_EQ(o->DevType(), c.kind);
        }
    }
    // The list leaves out an item whose kind cannot be built instead of holding a null: three
    // items go in, the one of kind 42 is dropped and two objects remain.
    TAllMapObject list({RMapItemData{1, 0, mdDoor, 1, 70, {}}, RMapItemData{2, 0, 42, 1, 0, {}},
                        RMapItemData{3, 0, mdControl, 2, 7, {}}});
    ASSERT_EQ(list.Objects().size(), 2);
    EXPECT_EQ(list.ObjectsOfMap(2).size(), 1);
    EXPECT_EQ(list.ObjectsOfMap(2)[0]->Data().MapItemID, 3);
}

// A door matches by its ID first, and by controller plus address when the event names no door. The
// third case shows the ID winning over the address: door 70 is at address 0, yet an event for ID
// 70 with address 5 is taken.
TEST_F(MapObjectTest, DoorTakesItsOwnEventsOnly)
{
    TMapBDoor door(RMapItemData{1, 0, mdDoor, 1, 70, QString()});
    EXPECT_EQ(door.Title(), QStringLiteral("Front"));
    struct Case {
        const char *name;
        REventDsp event;
        bool taken;
    };
    // The order matters: the checks after the loop look at the last event taken, so a taken case
    // added at the end changes the expected text.
    const Case cases[] = {
        {"other door", CardEvent(1, 7, 71, 1, QStringLiteral("x")), false},
        {"other controller, same address", CardEvent(2, 9, 0, 0, QStringLiteral("x")), false},
        {"by door ID", CardEvent(3, 7, 70, 5, QStringLiteral("合法卡")), true},
        {"by controller and address", CardEvent(4, 7, 0, 0, QStringLiteral("开门超时")), true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(door.EventDsp(c.event), c.taken) << c.name;
    EXPECT_TRUE(door.HasEvent());
    // The second taken event has replaced the text of the first.
    EXPECT_EQ(door.EventText(), QStringLiteral("开门超时"));
    EXPECT_EQ(door.EventTime(), QStringLiteral("12-09 12:00:00"));
    EXPECT_FALSE(door.Panel()->toolTip().isEmpty());
}

// One door object goes through all the cases, so each row starts from the picture the row before
// it left.
TEST_F(MapObjectTest, DoorPictureFollowsItsControllersStatus)
{
    TMapBDoor back(RMapItemData{1, 0, mdDoor, 1, 71, QString()}); // address 1
    // Until a status arrives the door shows the same picture as for an offline controller.
    EXPECT_EQ(back.PictureKey(), QStringLiteral("DoorDislineM"));
    struct Case {
        const char *name;
        RControlStatusDsp status;
        const char *picture;
    };
    // The second row is a status the door must ignore: had it been taken, its offline flag would
    // have changed the picture to DoorDislineM, so keeping DoorOnlineM proves the controller ID is
    // compared.
    const Case cases[] = {
        {"online, bit 1 set", Status(7, true, 0x02), "DoorOnlineM"},
        {"another controller", Status(9, false, 0x00), "DoorOnlineM"},
        {"online, only bit 0 set", Status(7, true, 0x01), "DoorUnlineM"},
        {"offline", Status(7, false, 0x02), "DoorDislineM"},
    };
    for (const Case &c : cases) {
        back.ControlStatusEvent(c.status);
        EXPECT_EQ(back.PictureKey(), QLatin1String(c.picture)) << c.name;
    }
}

// The same rule as the device tree's door images: a disabled controller's doors show unknown
// even online, and doors above 7 (no bit in the 8-bit state) show closed, not unknown.
TEST_F(MapObjectTest, DoorPictureByEnabledOnlineAddressAndBits)
{
    // Address 7 is the last with a bit of its own (mask 0x80); 8 and 31 lie beyond the byte.
    // Shifting the byte by those addresses or wrapping them round to a lower bit would give a
    // wrong answer, which the rows with 0xFF bring out.
    Lookup.AddDoor(72, 7, 7, QStringLiteral("Seventh"));
    Lookup.AddDoor(73, 7, 8, QStringLiteral("Eighth"));
    Lookup.AddDoor(74, 7, 31, QStringLiteral("Last"));
    struct Case {
        const char *name;
        qint32 doorID; // addresses 0, 7, 8, 31
        RControlStatusDsp status;
        const char *picture;
    };
    // Enabled and online are decided before the bits. A door at address 8 shows closed with the
    // controller online, but unknown once it is offline, and a disabled controller gives unknown
    // whatever its bits say. 0xFE is every bit but bit 0.
    const Case cases[] = {
        {"address 0, bit 0 set", 70, Status(7, true, 0x01), "DoorOnlineM"},
        {"address 0, bit 0 clear", 70, Status(7, true, 0xFE), "DoorUnlineM"},
        {"address 7, bit 7 set", 72, Status(7, true, 0x80), "DoorOnlineM"},
        {"address 8, all bits set", 73, Status(7, true, 0xFF), "DoorUnlineM"},
        {"address 31, all bits set", 74, Status(7, true, 0xFF), "DoorUnlineM"},
        {"address 8, offline", 73, Status(7, false, 0xFF), "DoorDislineM"},
        {"disabled, online, bit set", 70, Status(7, true, 0x01, false), "DoorDislineM"},
        {"disabled, online, address 31", 74, Status(7, true, 0x00, false), "DoorDislineM"},
    };
    // Indexed by the device tree's image number: 0 closed, 1 open, 2 unknown. The order has to
    // follow GetDoorImageIndex, or the comparison below pairs the wrong pictures.
    const char *pictures[] = {"DoorUnlineM", "DoorOnlineM", "DoorDislineM"};
    for (const Case &c : cases) {
        TMapBDoor door(RMapItemData{1, 0, mdDoor, 1, c.doorID, QString()});
        // From a different state first, so that the case's state is a change.
        door.ControlStatusEvent(Status(7, true, 0x00));
        door.ControlStatusEvent(Status(7, false, 0x00));
        door.ControlStatusEvent(c.status);
        EXPECT_EQ(door.PictureKey(), QLatin1String(c.picture)) << c.name;
        // The address comes from the lookup and not from the table, so both sides of the
        // comparison use the door as it is registered.
        const RDoor *d = Lookup.GetDoorByID(c.doorID);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(door.PictureKey(), QLatin1String(pictures[IDevLookup::GetDoorImageIndex(c.status, d->Address)]))
            << c.name << ": the map and the device tree agree";
    }
}

// Disabled outranks online, and a later status with the controller enabled again lifts it. A
// controller takes the events of all its doors, so the one for door 71 counts, while one from
// controller 8 does not.
TEST_F(MapObjectTest, ControllerPictureAndEvents)
{
    TMapBControl ctrl(RMapItemData{1, 0, mdControl, 1, 7, QString()});
    EXPECT_EQ(ctrl.PictureKey(), QStringLiteral("ControlUnline"));
    EXPECT_EQ(ctrl.Title(), QStringLiteral("Gate controller"));
    ctrl.ControlStatusEvent(Status(7, true, 0));
    EXPECT_EQ(ctrl.PictureKey(), QStringLiteral("ControlOnline"));
    ctrl.ControlStatusEvent(Status(7, true, 0, false));
    EXPECT_EQ(ctrl.PictureKey(), QStringLiteral("ControlDis"));
    ctrl.ControlStatusEvent(Status(7, false, 0));
    EXPECT_EQ(ctrl.PictureKey(), QStringLiteral("ControlUnline"));
    EXPECT_FALSE(ctrl.EventDsp(CardEvent(1, 8, 0, 0, QStringLiteral("x"))));
    EXPECT_TRUE(ctrl.EventDsp(CardEvent(2, 7, 71, 1, QStringLiteral("合法卡"))));
    EXPECT_EQ(ctrl.EventText(), QStringLiteral("合法卡"));

    // No status is sent to this object: the disabled picture comes from the lookup's record of
    // controller 8 alone.
    TMapBControl disabled(RMapItemData{2, 0, mdControl, 1, 8, QString()});
    EXPECT_EQ(disabled.PictureKey(), QStringLiteral("ControlDis"));
    // A controller the lookup does not know is shown as offline, not as disabled, and its title
    // falls back to the caption stored with the map item.
    TMapBControl unknown(RMapItemData{3, 0, mdControl, 1, 99, QStringLiteral("Spare")});
    EXPECT_EQ(unknown.PictureKey(), QStringLiteral("ControlUnline"));
    EXPECT_EQ(unknown.Title(), QStringLiteral("Spare"));
}

// With room for three rows, events 1 to 5 leave 5, 4 and 3 from the top down.
TEST_F(MapObjectTest, LiveEventListKeepsTheNewestRowsFirst)
{
    GetConfig()->SetMaxEventRecordNum(3);
    TMapBEventLive live(RMapItemData{1, 0, mdEventLive, 1, 0, QStringLiteral("实时事件")});
    for (int id = 1; id <= 5; ++id)
        EXPECT_TRUE(live.EventDsp(CardEvent(id, 7, 70, 0, QStringLiteral("T%1").arg(id), 0x000000FF, 0x0000FF00)));
    // No turn of the event loop has passed since the events came. List() puts in the rows still
    // waiting before it returns the widget, so the count below is complete.
    QTreeWidget *rows = live.List();
    ASSERT_EQ(rows->topLevelItemCount(), 3);
    // Column 0 carries the event ID as user data. Row r must hold event 5 - r: row 0 has 5 and row
    // 2 has 3.
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(rows->topLevelItem(r)->data(0, Qt::UserRole).toInt(), 5 - r) << r;
    EXPECT_EQ(rows->topLevelItem(0)->text(1), QStringLiteral("T5"));
    EXPECT_EQ(rows->topLevelItem(0)->text(3), QStringLiteral("C7"));
    // The lowest byte of a TColor is red, so 0x000000FF reads as (255, 0, 0) and 0x0000FF00 as (0,
    // 255, 0).
    EXPECT_EQ(rows->topLevelItem(0)->foreground(1).color(), QColor(255, 0, 0));
    EXPECT_EQ(rows->topLevelItem(0)->background(1).color(), QColor(0, 255, 0));
}

// Events are gathered and made into rows in one insert per turn of the event loop, so a burst
// costs the view one update instead of one per event. The model's signals are counted to prove it.
TEST_F(MapObjectTest, LiveEventListPutsInTheRowsOfATurnAtOnce)
{
    GetConfig()->SetMaxEventRecordNum(30);
    TMapBEventLive live(RMapItemData{1, 0, mdEventLive, 1, 0, QStringLiteral("实时事件")});
    // The widget is fetched once, before any event, and read directly inside the loop. Asking
    // live.List() there would put the waiting rows in early and hide the delay being checked.
    QTreeWidget *rows = live.List();
    int inserts = 0, removals = 0;
    QObject::connect(rows->model(), &QAbstractItemModel::rowsInserted, [&] { ++inserts; });
    QObject::connect(rows->model(), &QAbstractItemModel::rowsRemoved, [&] { ++removals; });
    // Two batches, each followed by a turn of the event loop; the second one overflows the list.
    for (int batch = 0; batch < 2; ++batch) {
        // Batch 0 sends events 1 to 20 and batch 1 sends 21 to 40. With a limit of 30 the first
        // fits and the second is 10 rows over.
        for (int id = batch * 20 + 1; id <= batch * 20 + 20; ++id)
            live.EventDsp(CardEvent(id, 7, 70, 0, QStringLiteral("T%1").arg(id)));
        // Still the rows of the batches before: 0 the first time, 20 the second.
        EXPECT_EQ(rows->topLevelItemCount(), batch * 20) << "rows wait for the turn";
        QCoreApplication::processEvents();
        EXPECT_EQ(inserts, batch + 1) << "one insert per batch";
    }
    // Ten rows leave in a single removal, one signal for the whole range.
    EXPECT_EQ(removals, 1) << "the overflow goes at once";
    ASSERT_EQ(rows->topLevelItemCount(), 30);
    // Events 40 down to 11 remain, the newest on top.
    for (int r = 0; r < 30; ++r)
        EXPECT_EQ(rows->topLevelItem(r)->data(0, Qt::UserRole).toInt(), 40 - r) << r;
    // More rows in one batch than the list keeps: only the newest are made rows.
    for (int id = 41; id <= 100; ++id)
        live.EventDsp(CardEvent(id, 7, 70, 0, QStringLiteral("T%1").arg(id)));
    // Sixty events wait and no turn has passed; this call to List() makes them rows, and the
    // widget then holds 100 down to 71.
    ASSERT_EQ(live.List()->topLevelItemCount(), 30);
    EXPECT_EQ(rows->topLevelItem(0)->data(0, Qt::UserRole).toInt(), 100);
    EXPECT_EQ(rows->topLevelItem(29)->data(0, Qt::UserRole).toInt(), 71);
}

// An unsized list fills the room to the right of and below its place, less a margin of 10: at
// (430, 10) in 1350 x 700 that is 1350 - 430 - 10 = 910 by 700 - 10 - 10 = 680.
TEST_F(MapObjectTest, LiveEventListTakesTheRoomUnlessSized)
{
    struct Case
    {
        const char *name;
        QSize stored;   // Width/Height of the settings (0: none)
        QSize room;     // what the map window shows
        // The second row would come to 160 x 180, so the smallest size of 350 x 300 is used. The
        // third shows that this minimum does not touch a stored size: a height of 250 stays.
        QSize expected; // the list's size at (430, 10)
    } cases[] = {
        {"room right and below its place", {0, 0}, {1350, 700}, {910, 680}},
        {"a small room: the smallest size", {0, 0}, {600, 200}, {350, 300}},
        {"the operator's size stays", {400, 250}, {1350, 700}, {400, 250}},
    };
    // Settings are kept per map item ID, so each list gets a new one; a repeated ID would find the
    // Width and Height of an earlier case.
    qint32 id = 40;
    for (const Case &c : cases) {
        TMapBEventLive live(RMapItemData{++id, 0, mdEventLive, 1, 0, QStringLiteral("实时事件")});
        live.Settings()->SetInt(QStringLiteral("Width"), c.stored.width());
        live.Settings()->SetInt(QStringLiteral("Height"), c.stored.height());
        // The place comes before FitRoom, because the size is worked out from where the panel
        // stands.
        live.Panel()->move(430, 10);
        live.FitRoom(c.room);
        EXPECT_EQ(live.Panel()->size(), c.expected) << c.name;
        auto *frame = live.Panel()->findChild<TBFrame *>();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->size(), c.expected) << c.name << ": the frame follows";
    }
    // Moved by the operator, the list takes the room from its new place; folded, it keeps the
    // height of its tool panel and unfolds to the room's.
    TMapBEventLive live(RMapItemData{++id, 0, mdEventLive, 1, 0, QStringLiteral("实时事件")});
    QWidget map; // the map's surface
    map.resize(1350, 700);
    live.ShowInMap(&map);
    map.show();
    live.Panel()->move(430, 10);
    live.FitRoom(QSize(1350, 700));
    // FitRoom is not called again: the move alone makes the list work out its size from the room
    // it was last given, 1350 - 630 - 10 = 710 by 700 - 110 - 10 = 580.
    live.Panel()->move(630, 110);
    EXPECT_EQ(live.Panel()->size(), QSize(710, 580));
    auto *fold = live.Panel()->findChild<QToolButton *>(QStringLiteral("ButtonMin"));
    ASSERT_NE(fold, nullptr);
    fold->setChecked(true);
    const int folded = live.Panel()->height();
    EXPECT_LT(folded, 100);
    // While folded, a new room changes only the width, 1000 - 630 - 10 = 360. The height of 580
    // that the room allows is applied on unfolding.
    live.FitRoom(QSize(1000, 700));
    EXPECT_EQ(live.Panel()->size(), QSize(360, folded));
    fold->setChecked(false);
    EXPECT_EQ(live.Panel()->size(), QSize(360, 580));
}

// A stand-in of a video object (kind 8) and an object that fails, to watch the list's walk.
QStringList Calls;

// Logs each call in Calls as a short text, such as "obj3:1" for item 3 getting event 1, so that a
// whole walk can be compared with one list. Events and statuses also add a time to Stamps; the
// other calls do not, so an index into Calls fits Stamps only as long as nothing else has been
// logged.
class RecordingObject : public TMapBObject
{
public:
    // Takes every event but those of ADeclined; throws on every one when AThrows.
    RecordingObject(const RMapItemData &d, bool takes, bool throws, qint32 ADeclined = 0)
        : TMapBObject(d), FTakes(takes), FThrows(throws), FDeclined(ADeclined)
    {
    }
    bool EventDsp(const REventDsp &e) override
    {
        // Logged before the throw, so that an object which fails still shows up in the order.
        Calls << QStringLiteral("obj%1:%2").arg(FData.MapItemID).arg(e.EventID);
        Stamps << Clock.elapsed();
        if (FThrows)
            throw std::runtime_error("broken object");
        // The default of 0 for FDeclined declines nothing here, as no test sends an event with ID
        // 0.
        return FTakes && e.EventID != FDeclined;
    }
    void ControlStatusEvent(const RControlStatusDsp &s) override
    {
        Calls << QStringLiteral("st%1:%2").arg(FData.MapItemID).arg(s.Control.ControlID);
        Stamps << Clock.elapsed();
    }
    void DoDisConnect(qint32 h, qint32 family) override
    {
        Calls << QStringLiteral("disc%1:%2:%3").arg(FData.MapItemID).arg(h).arg(family);
    }
    // Objects of kind 50 answer true as well, yet the list does not treat them as video objects:
    // it goes by the kind, as the expected calls show.
    bool HasVideoDevice() const override { return true; }
    qint32 VideoRealHandle() const override { return FData.ObjID; }
    void ResetVideoTimer() override { Calls << QStringLiteral("reset%1").arg(FData.MapItemID); }

    // Shared by all the objects and kept from one list to the next, so a test clears the stamps
    // and starts the clock before it measures.
    static inline QList<qint64> Stamps;
    static inline QElapsedTimer Clock;

private:
    bool FTakes;
    bool FThrows;
    qint32 FDeclined;
};

// Each part registers its own makers, builds a list from them and compares the calls. Objects are
// made when the list is built, so registering a kind again affects only lists made later.
TEST_F(MapObjectTest, ListHandsEventsToVideoObjectsFirstAndTheOthersAfterThePauseInOrder)
{
    // Kind 8: object 2 takes every event but event 2; kind 50 objects fail (3) or decline (4).
    RegisterMapObjectKind(mdVideo, [](const RMapItemData &d) -> TMapBObject * {
        // The list owns the object returned here and deletes it when it goes.
        return new RecordingObject(d, d.MapItemID == 2, false, 2);
    });
    RegisterMapObjectKind(50, [](const RMapItemData &d) -> TMapBObject * {
        return new RecordingObject(d, false, d.MapItemID == 3);
    });
    // Video and other items are mixed, and not in ID order, so the expected calls tell "video
    // first" apart from list order and from ID order.
    TAllMapObject list({RMapItemData{3, 0, 50, 1, 0, {}}, RMapItemData{1, 0, mdVideo, 1, 11, {}},
                        RMapItemData{4, 0, 50, 1, 0, {}}, RMapItemData{2, 0, mdVideo, 1, 12, {}}});
    Calls.clear();
    RecordingObject::Stamps.clear();
    RecordingObject::Clock.start();
    // Event 1 is taken by a video object: its other objects get it after the pause, which
    // no call waits for. Event 2 (no video object takes it), a controller status and event 3
    // come meanwhile: they wait behind event 1 and keep their order.
    EXPECT_TRUE(list.EventDsp(CardEvent(1, 7, 70, 0, QStringLiteral("x"))));
    // The answer covers only the video objects, since the others have not seen the event yet.
    EXPECT_FALSE(list.EventDsp(CardEvent(2, 7, 70, 0, QStringLiteral("x"))));
    list.ControlStatusEvent(Status(7, true, 0));
    EXPECT_TRUE(list.EventDsp(CardEvent(3, 7, 70, 0, QStringLiteral("x"))));
    EXPECT_EQ(Calls, (QStringList{"obj1:1", "obj2:1", "obj1:2", "obj2:2", "obj1:3", "obj2:3"}))
        << "the calls returned before the pause";
    // Event 1, event 2, the status and event 3. The status waits too, for if it overtook event 1
    // an object would see the two in the wrong order.
    EXPECT_EQ(list.Waiting(), 4);
    // Runs the event loop while it waits, which the delayed walk needs in order to happen at all.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.Waiting() == 0; }, 2000));
    // Item 3 throws on each event and item 4 still gets them all, so one failing object does not
    // end the walk. A status goes to all objects in list order (3, 1, 4, 2), without video objects
    // coming first.
    EXPECT_EQ(Calls, (QStringList{"obj1:1", "obj2:1", "obj1:2", "obj2:2", "obj1:3", "obj2:3", "obj3:1", "obj4:1",
                                  "obj3:2", "obj4:2", "st3:7", "st1:7", "st4:7", "st2:7", "obj3:3", "obj4:3"}));
    // Index 0 is "obj1:1" and index 6 is "obj3:1". One millisecond is allowed because elapsed()
    // gives whole milliseconds.
    EXPECT_GE(RecordingObject::Stamps.value(6) - RecordingObject::Stamps.value(0), TAllMapObject::PauseMs - 1)
        << "the other objects got event 1 before its pause was over";

    // With nothing waiting and no video object taking the event, the other objects get it in
    // the same call, and the answer is theirs.
    RegisterMapObjectKind(mdVideo, [](const RMapItemData &d) -> TMapBObject * {
        return new RecordingObject(d, false, false);
    });
    RegisterMapObjectKind(50, [](const RMapItemData &d) -> TMapBObject * {
        return new RecordingObject(d, d.MapItemID == 5, false);
    });
    // Object 1 declines, object 4 declines and object 5 takes the event, so the true below can
    // only come from the last of the walk.
    TAllMapObject quiet({RMapItemData{1, 0, mdVideo, 1, 11, {}}, RMapItemData{4, 0, 50, 1, 0, {}},
                         RMapItemData{5, 0, 50, 1, 0, {}}});
    Calls.clear();
    EXPECT_TRUE(quiet.EventDsp(CardEvent(2, 7, 70, 0, QStringLiteral("x"))));
    EXPECT_EQ(Calls, (QStringList{"obj1:2", "obj4:2", "obj5:2"}));
    EXPECT_EQ(quiet.Waiting(), 0);

    // Events still waiting when the list goes are dropped with its objects.
    {
        RegisterMapObjectKind(mdVideo, [](const RMapItemData &d) -> TMapBObject * {
            return new RecordingObject(d, true, false);
        });
        TAllMapObject going({RMapItemData{1, 0, mdVideo, 1, 11, {}}, RMapItemData{4, 0, 50, 1, 0, {}}});
        EXPECT_TRUE(going.EventDsp(CardEvent(9, 7, 70, 0, QStringLiteral("x"))));
        EXPECT_EQ(going.Waiting(), 1);
    }
    // Cleared after the list is gone: a walk that outlived it would then log "obj4:9" during the
    // wait.
    Calls.clear();
    QTest::qWait(3 * TAllMapObject::PauseMs);
    EXPECT_TRUE(Calls.isEmpty());

    // Video requests: the reset goes to the video layer's rule (nothing before one is set);
    // message 1124 carries the login handle and the family to every video object.
    RegisterMapObjectKind(mdVideo, [](const RMapItemData &d) -> TMapBObject * {
        return new RecordingObject(d, false, false);
    });
    TAllMapObject videos({RMapItemData{1, 0, mdVideo, 1, 11, {}}, RMapItemData{4, 0, 50, 1, 0, {}},
                          RMapItemData{2, 0, mdVideo, 1, 12, {}}});
    Calls.clear();
    // Handle 12 is that of item 2, but no rule is set yet, so nothing is logged.
    TAllMapObject::ResetVideoTimer(12);
    TAllMapObject::SetVideoTimerRule([](qint32 h) { Calls << QStringLiteral("reset%1").arg(h); });
    TAllMapObject::ResetVideoTimer(99);
    // The rule is shared by the whole program, so it is taken out again once it has been checked.
    TAllMapObject::SetVideoTimerRule(nullptr);
    EXPECT_FALSE(TAllMapObject::PostDisConnect(77, 15)); // no program-wide list
    // A plain pointer to a local list; it must be null again before that list goes out of scope.
    AllMapObject = &videos;
    EXPECT_TRUE(TAllMapObject::PostDisConnect(77, 15));
    AllMapObject = nullptr;
    // The request is only posted, so it is delivered here by hand. It is already addressed to this
    // list's receiver, which is why clearing AllMapObject first does no harm.
    QCoreApplication::sendPostedEvents(videos.FHWnd());
    EXPECT_EQ(Calls, (QStringList{"reset99", "disc1:77:15", "disc2:77:15"}));

    // Null takes the maker out, which puts the factory table back to what the test of the kinds
    // expects.
    RegisterMapObjectKind(mdVideo, nullptr);
    RegisterMapObjectKind(50, nullptr);
}

TEST_F(MapObjectTest, DragStoresThePlaceOnlyWhenMovingIsAllowed)
{
    QWidget map;
    map.resize(600, 400);
    bool allowed = true;
    // A copy, not a reference: the rule is shared by all map objects and is put back at the end.
    // The replacement refers to the local variable allowed, so it must not outlive this test.
    auto saved = TMapBObject::CanMoveRule();
    TMapBObject::CanMoveRule() = [&] { return allowed; };
    TMapBDoor door(RMapItemData{5, 0, mdDoor, 1, 70, QString()});
    // The place has to be stored before ShowInMap, which puts the panel where the settings say.
    door.Settings()->SetInt(QStringLiteral("Left"), 20);
    door.Settings()->SetInt(QStringLiteral("Top"), 30);
    door.ShowInMap(&map);
    map.show();
    TMPanel *p = door.Panel();
    EXPECT_EQ(p->pos(), QPoint(20, 30));
    auto drag = [&](QPoint by) {
        QTest::mousePress(p, Qt::LeftButton, {}, QPoint(5, 5));
        // Built by hand so that the move reports the left button as held, which is what makes it a
        // drag. Positions are relative to the panel, with the global one worked out from them.
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5) + by, p->mapToGlobal(QPointF(5, 5) + by), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(p, &move);
        QTest::mouseRelease(p, Qt::LeftButton, {}, QPoint(5, 5) + by);
    };
    drag(QPoint(100, 50));
    // The panel moves by the drag's distance, 20 + 100 and 30 + 50.
    EXPECT_EQ(p->pos(), QPoint(120, 80));
    // A second settings object for item 5 reads what was stored, so the check does not rest on
    // values the door holds in memory.
    TXMitemObject stored(5);
    EXPECT_EQ(stored.GetInt(QStringLiteral("Left")), 120);
    EXPECT_EQ(stored.GetInt(QStringLiteral("Top")), 80);

    allowed = false;
    drag(QPoint(40, 40));
    EXPECT_EQ(p->pos(), QPoint(120, 80));
    TXMitemObject again(5);
    EXPECT_EQ(again.GetInt(QStringLiteral("Left")), 120);
    TMapBObject::CanMoveRule() = saved;
}

// The default rule: the logged-in operator, unlocked, with the right "MoveMapObject".
TEST_F(MapObjectTest, MovingNeedsAnUnlockedOperatorWithTheRight)
{
    TMapBDoor door(RMapItemData{6, 0, mdDoor, 1, 70, QString()});
    SetCurUser(nullptr);
    EXPECT_FALSE(door.MoveMapObject(QPoint(1, 1)));
    RUser admin;
    // User 1 has no rights string at all and may still move objects; the lock below stops even
    // this user.
    admin.UserID = 1;
    SetCurUser(new TUser(admin));
    EXPECT_TRUE(door.MoveMapObject(QPoint(2, 3)));
    CurUser->SetLock(true);
    EXPECT_FALSE(door.MoveMapObject(QPoint(4, 4)));
    // Rights group 6 holds the map rights; bit 6 is "MoveMapObject", bit 5 "DelMapObject".
    RUser clerk;
    clerk.UserID = 5;
    // Four hex digits per group: the 20 zeros are groups 1 to 5, the next four digits are group 6
    // and the 36 zeros are nine more. 0020 is bit 5 only, the wrong right; 0040 below is bit 6.
    clerk.PowerStr = QString(20, u'0') + QStringLiteral("0020") + QString(36, u'0');
    SetCurUser(new TUser(clerk));
    EXPECT_FALSE(door.MoveMapObject(QPoint(5, 5)));
    clerk.PowerStr = QString(20, u'0') + QStringLiteral("0040") + QString(36, u'0');
    SetCurUser(new TUser(clerk));
    EXPECT_TRUE(door.MoveMapObject(QPoint(6, 7)));
    SetCurUser(nullptr);
    // The last allowed call. Neither the refused (5, 5) nor the sum with the earlier (2, 3) was
    // stored.
    EXPECT_EQ(door.StoredPlace(), QPoint(6, 7));
}

} // namespace

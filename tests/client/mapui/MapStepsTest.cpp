// The map's start-up and shut-down hooks over a real installation database (SQLite): the
// first start places the installation's controllers and doors, the windows come up with their
// objects, and the shut-down steps save, stop and free everything again.
#include "../maps/MapTestEnv.h"
#include "client/data/DataTestEnv.h"

#include "data/IDevLookup.h"
#include "data/TEventType.h"
#include "data/TMDHardware.h"
#include "data/TStartSteps.h"
#include "maps/TAllMapObject.h"
#include "maps/TMapBDoor.h"
#include "maps/TXMLMap.h"
#include "maps/TXMLMapItem.h"
#include "mapui/MapSteps.h"
#include "mapui/TAllMap.h"
#include "mapui/TFrmEventType.h"
#include "mapui/TFrmMap.h"
#include "mapui/TFrmMapItem.h"
#include "mapui/TFrmMapMain.h"

#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

TEST(MapStepsTest, StartPlacesTheInstallationAndShutDownFreesTheMap)
{
    vmtest::DataEnv env;
    ASSERT_TRUE(env.Start(0));
    ASSERT_TRUE(GetDataSystem()->Connect());
    {
        // The writer lives in its own scope, so it is gone before the peer connection and the map
        // steps use the database.
        TMDHardware hw(nullptr, GetDataSystem());
        RControl c;
        c.ControlName = QStringLiteral("Gate");
        c.SerialNo = QStringLiteral("S1");
        c.ControlType = KVDoor2;
        c.Enabled = true;
        ASSERT_EQ(hw.AddControl(c), 0);
        for (int a = 0; a < 2; ++a) {
            RDoor d;
            // AddControl() has run by now, so c.ControlID is the ID of the stored controller; the
            // doors have to come after it.
            d.ControlID = c.ControlID;
            d.Address = a;
            d.DoorName = QStringLiteral("Door %1").arg(a + 1);
            ASSERT_EQ(hw.AddDoor(d), 0);
        }
    }
    // Two event types, one hidden; the shown one in its colours from EventTypeConfig.ini.
    ASSERT_TRUE(env.PeerExec(QStringLiteral("insert into TEventType (EventID, Event, EventCH, Visible) values "
                                            "(0, 'Card', '合法卡', 1), (1, 'Hidden', '隐藏', 0)")));
    env.ClosePeer();
    {
        IniFile ini(env.Folder() + QStringLiteral("/config/EventTypeConfig.ini"));
        // The colour has red in its low byte, so 0x0000FF must come out below as QColor(255, 0,
        // 0).
        ini.WriteInteger(QStringLiteral("EventTypeBackColor"), QStringLiteral("0"), 0x0000FF);
    }
    // Whatever was cached before the rows and colours were written is thrown away and then read
    // anew; otherwise the list could show the old state.
    FreeEventType();
    GetEventType()->Refresh();
    FreeDevLookup();
    TStartSteps steps;
    RegisterMapSteps(steps);
    EXPECT_EQ(steps.Names(TStartStep::loadingMap).size(), 1);
    steps.RunStep(TStartStep::loadingDatabase);
    steps.RunStep(TStartStep::loadingEventType);
    // One of the two types is hidden, so a single row is left.
    ASSERT_EQ(GetFrmEventType()->Model->rowCount(), 1);
    EXPECT_EQ(GetFrmEventType()->Model->item(0)->text(), QStringLiteral("Card"));
    EXPECT_EQ(GetFrmEventType()->Model->item(0)->background().color(), QColor(255, 0, 0));
    steps.RunStep(TStartStep::loadingMap);

    ASSERT_NE(AllMapObject.load(), nullptr);
    ASSERT_TRUE(FrmMapMain);
    EXPECT_EQ(FrmMapMain->Pages()->count(), 1);
    // The live event list, the controller and its two doors.
    QList<qint32> kinds;
    for (TMapBObject *o : AllMapObject.load()->Objects())
        kinds << o->DevType();
    // The order matters as well as the kinds, since the door is picked by index next: 3 is the
    // second door, "Door 2".
    EXPECT_EQ(kinds, (QList<qint32>{mdEventLive, mdControl, mdDoor, mdDoor}));
    auto *door = dynamic_cast<TMapBDoor *>(AllMapObject.load()->Objects()[3]);
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->Title(), QStringLiteral("Door 2"));
    // The panel must sit on the surface of the first map, not just exist as a free window.
    EXPECT_EQ(door->Panel()->parentWidget(), (*AllMap)[0]->Surface());

    // Events reach the objects through the map manager window.
    REventDsp e;
    // The event names both controller and door, taken from the object itself so that it matches
    // whatever IDs the database gave out.
    e.Control.ControlID = door->Door().ControlID;
    e.Door.DoorID = door->Door().DoorID;
    e.EventType.EventCH = QStringLiteral("合法卡");
    FrmMap->EventDsp(e);
    EXPECT_EQ(door->EventText(), QStringLiteral("合法卡"));

    // The steps run one after another in this order, and the map objects and AllMap are checked
    // for null only after the last one.
    for (TShutStep s : {TShutStep::StopEvent, TShutStep::StopVideo, TShutStep::Desvideo, TShutStep::DesMap,
                        TShutStep::Desfinish})
        steps.RunStep(s);
    EXPECT_EQ(AllMapObject.load(), nullptr);
    EXPECT_EQ(AllMap, nullptr);
    for (const char *f : {"Map/Map.xml", "Map/MapItem.xml", "Map/MapObject/4.xml"})
        EXPECT_EQ(XmllintComplaint(env.Folder() + QStringLiteral("/") + QLatin1String(f)), QString()) << f;
    delete FrmMapMain.data();
    delete FrmMap.data();
    // The list window is freed before the event types it shows.
    FreeFrmEventType();
    FreeEventType();
    FreeDevLookup();
}

} // namespace

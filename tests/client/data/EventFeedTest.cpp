// tools/eventfeed against the client's own data file: what it seeds the look-up finds, and the
// card events and alarms it writes reach the poller once each, with their employees; cameras it
// seeds are read by the camera list and their video objects by the map stores, beside a first
// map made exactly as the program's first start makes it.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "EventRoadFixture.h"
#include "data/TEventLiveGet.h"
#include "data/TEventType.h"
#include "maps/TMapBObject.h"
#include "maps/TMapObjectFactory.h"
#include "maps/TMapPlacement.h"
#include "maps/TXMLMap.h"
#include "maps/TXMLMapItem.h"
#include "maps/TXMitemObject.h"
#include "video/TAllVideoDev.h"

namespace {

struct FeedRun
{
    int code = -1;
    QString out, err;
};

FeedRun feed(const QString &folder, const QStringList &args)
{
    QProcess p;
    // The Debian interpreter, whose packages scripts/setup installs.
    p.start(QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3"),
            QStringList{QString::fromStdString(vmtest::sourcePath("tools/eventfeed/eventfeed.py")),
                        QStringLiteral("--folder"), folder} +
                args);
    FeedRun r;
    if (p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit)
        r.code = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

QString runFeed(const QString &folder, const QStringList &args)
{
    const FeedRun r = feed(folder, args);
    if (r.code != 0) {
        ADD_FAILURE() << "eventfeed " << args.join(u' ').toStdString() << ": " << r.err.toStdString();
        return QString();
    }
    return r.out;
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class EventFeed : public ::testing::TestWithParam<int>
{
};

TEST_P(EventFeed, SeedsAnInstallationAndFeedsEventsTheRoadDispatchesOnce)
{
    vmtest::DataEnv env;
    ASSERT_TRUE(env.Start(GetParam()));
    ASSERT_TRUE(GetDataSystem()->Connect()); // the program's first start makes the data file
    runFeed(env.Folder(), {QStringLiteral("seed"), QStringLiteral("--controllers"), QStringLiteral("2"),
                           QStringLiteral("--doors"), QStringLiteral("2"), QStringLiteral("--employees"),
                           QStringLiteral("3")});
    SetCurUser(new TUser(RUser{0, 1, QStringLiteral("admin"), QStringLiteral("admin"), {}, {}}));
    CurUser->AreaSet = {RUserArea{0}};
    TDevLookupRows rows(GetDataSystem());
    ASSERT_EQ(rows.Controls().size(), 2u);
    ASSERT_EQ(rows.Doors().size(), 4u);
    EXPECT_EQ(rows.Doors()[1].Address, 1);
    ASSERT_NE(rows.GetEmployeeByCard(QStringLiteral("1002")), nullptr);
    GetEventType()->Refresh();
    EXPECT_EQ(GetEventType()->GetEvent(11).EventCH, QStringLiteral("进门")) << "a Chinese console";
    EXPECT_TRUE(GetEventType()->GetEvent(30).Alarm);
    FreeEventType();
    // Every door has its time zones as the program's door generator makes them, the first on.
    {
        QSqlQuery q(GetDataSystem()->ADOConnection());
        ASSERT_TRUE(q.exec(QStringLiteral("select DoorID, count(*), sum(case when Deleted then 0 else 1 end) "
                                          "from TDoorTime group by DoorID order by DoorID")));
        int doorsWithZones = 0;
        while (q.next()) {
            ++doorsWithZones;
            EXPECT_EQ(q.value(1).toInt(), 16);
            EXPECT_EQ(q.value(2).toInt(), 1);
        }
        EXPECT_EQ(doorsWithZones, 4);
    }

    TMDCard card(nullptr, GetDataSystem());
    TMDHardware hw(nullptr, GetDataSystem());
    TEventLiveGet poller(REventDsp(), nullptr, &card, &hw, &rows, 3600000);
    QList<REventDsp> seen;
    poller.OnAdd = [&](const REventDsp &r) { seen << r; };
    poller.PollTimer();
    const QStringList written =
        runFeed(env.Folder(), {QStringLiteral("events"), QStringLiteral("--count"), QStringLiteral("4"),
                               QStringLiteral("--alarms"), QStringLiteral("2"), QStringLiteral("--modify"),
                               QStringLiteral("1")})
            .split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(written.size(), 6);
    poller.PollTimer();
    poller.PollTimer();
    ASSERT_EQ(seen.size(), 5); // the event marked modify is not shown
    const TDateTime now = DateTimeValue::Now();
    for (int i = 0; i < 3; ++i) {
        const REventDsp &e = seen[i];
        EXPECT_FALSE(e.IsAlarm);
        EXPECT_EQ(e.EventID, written[i + 1].section(u' ', 1, 1).toInt());
        EXPECT_GT(e.Emp.EmployeeID, 0) << "card " << e.Event.Card.toStdString();
        EXPECT_EQ(e.Emp.CardNo, e.Event.Card);
        EXPECT_GT(e.Door.DoorID, 0);
        EXPECT_NEAR(e.Event.EventTime, now, 60.0 / 86400);
    }
    EXPECT_TRUE(seen[3].IsAlarm && seen[4].IsAlarm);
    EXPECT_EQ(seen[3].Alarm.EventType, 30);
    EXPECT_NEAR(seen[4].Alarm.EventTime, now, 60.0 / 86400);
    SetCurUser(nullptr);
}

// Cameras of the device library's family on a running device, and a video object for each on
// the first map: the first map and its live event list as a first start writes them, byte for
// byte; the cameras below the grid that the next start fills with the controllers and doors.
TEST_P(EventFeed, SeedsCamerasWithVideoObjectsOnTheFirstMap)
{
    vmtest::DataEnv env;
    ASSERT_TRUE(env.Start(GetParam()));
    ASSERT_TRUE(GetDataSystem()->Connect());
    QTemporaryDir firstStart;
    ProgramPath::SetFolder(firstStart.path());
    {
        TXMLMap maps;
        TXMLMapItem items;
        ASSERT_EQ(EnsureFirstMap(maps, items), 1);
    }
    ProgramPath::SetFolder(env.Folder());

    const QStringList cameraArgs{QStringLiteral("--cameras"), QStringLiteral("2"), QStringLiteral("--camera-host"),
                                 QStringLiteral("127.0.0.9"), QStringLiteral("--camera-port"),
                                 QStringLiteral("34567"), QStringLiteral("--camera-sound"), QStringLiteral("ok.wav")};
    runFeed(env.Folder(), QStringList{QStringLiteral("seed"), QStringLiteral("--controllers"), QStringLiteral("1"),
                                      QStringLiteral("--doors"), QStringLiteral("4"), QStringLiteral("--employees"),
                                      QStringLiteral("1")} +
                              cameraArgs);
    EXPECT_EQ(fileBytes(env.Folder() + QStringLiteral("/Map/Map.xml")),
              fileBytes(firstStart.path() + QStringLiteral("/Map/Map.xml")));
    EXPECT_EQ(fileBytes(env.Folder() + QStringLiteral("/Map/MapObject/1.xml")),
              fileBytes(firstStart.path() + QStringLiteral("/Map/MapObject/1.xml")));

    TAllVideoDev cameras;
    cameras.InitAllData();
    ASSERT_EQ(cameras.List().size(), 2);
    for (TVideoDev *cam : cameras.List()) {
        const RCameraInfo &c = cam->Data();
        EXPECT_EQ(c.VideoType, Oskel);
        EXPECT_TRUE(c.Enable);
        EXPECT_EQ(c.IP, QStringLiteral("127.0.0.9"));
        EXPECT_EQ(c.Port, 34567);
        EXPECT_EQ(c.UserName, QStringLiteral("admin"));
        EXPECT_EQ(c.PassWord, QStringLiteral("admin"));
    }
    EXPECT_NE(cameras.List()[0]->Data().VideoName, cameras.List()[1]->Data().VideoName);

    TXMLMap maps;
    TXMLMapItem items;
    ASSERT_TRUE(items.GetMapItemDataSet());
    // The live event list, the controller and its four doors, the two cameras, the employee.
    ASSERT_EQ(items.MapItemList().size(), 9);
    EXPECT_EQ(items.MapItemList()[0].DevType, mdEventLive);
    QList<const RMapItemData *> videos, emps;
    for (const RMapItemData &it : items.MapItemList()) {
        EXPECT_EQ(it.MapID, 1);
        if (it.DevType == mdVideo)
            videos << &it;
        else if (it.DevType == mdEmployee)
            emps << &it;
    }
    ASSERT_EQ(videos.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(videos[i]->ObjID, cameras.List()[i]->Data().VideoID);
        TXMitemObject s(videos[i]->MapItemID);
        EXPECT_EQ(s.GetString(QStringLiteral("VideoOption"), QStringLiteral("SoundFileSaveOK")), QStringLiteral("ok.wav"));
    }
    ASSERT_EQ(emps.size(), 1);
    {
        TDevLookupRows rows(GetDataSystem());
        const REmployee *e = rows.GetEmployeeByCard(QStringLiteral("1001"));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(emps[0]->ObjID, e->EmployeeID);
    }
    // Every object of the first map where the program shows it, at its own size (a video
    // window, whose kind this program does not make, at the size it takes unsized).
    const auto places = [] {
        TXMLMapItem now;
        now.GetMapItemDataSet();
        std::map<qint32, std::pair<qint32, QRect>> out; // MapItemID: kind, place
        for (const RMapItemData &it : now.MapItemList()) {
            if (it.DevType == mdEventLive)
                continue;
            TXMitemObject s(it.MapItemID);
            std::unique_ptr<TMapBObject> o(CreateMapObject(it));
            const QSize size = o ? o->PanelSize() : QSize(352, 288);
            out[it.MapItemID] = {it.DevType, QRect(QPoint(s.GetInt(QStringLiteral("Left")), s.GetInt(QStringLiteral("Top"))), size)};
        }
        return out;
    };
    // None covers another or the live event list (from its place to the map's right edge).
    const auto clear = [](const std::map<qint32, std::pair<qint32, QRect>> &all) {
        for (const auto &[id, a] : all) {
            EXPECT_LE(a.second.right(), RMapGrid().LiveListPlace.x()) << "item " << id << " reaches the live event list";
            for (const auto &[other, b] : all)
                if (id < other) {
                    EXPECT_FALSE(a.second.intersects(b.second)) << "items " << id << " and " << other;
                }
        }
    };
    const auto first = places();
    clear(first);

    // The next start finds every controller and door placed.
    QList<RControl> controls;
    QList<RDoor> doors;
    ReadMapHardware(controls, doors);
    EXPECT_EQ(PlaceMissingMapItems(maps, items, controls, doors), 0);

    // Seeding again keeps what the stores hold and places its own objects clear of them.
    const QByteArray mapBefore = fileBytes(env.Folder() + QStringLiteral("/Map/Map.xml"));
    runFeed(env.Folder(), QStringList{QStringLiteral("seed"), QStringLiteral("--controllers"), QStringLiteral("2"),
                                      QStringLiteral("--doors"), QStringLiteral("2"), QStringLiteral("--employees"),
                                      QStringLiteral("2"), QStringLiteral("--cameras"), QStringLiteral("1"),
                                      QStringLiteral("--camera-port"), QStringLiteral("4000")});
    EXPECT_EQ(fileBytes(env.Folder() + QStringLiteral("/Map/Map.xml")), mapBefore);
    const auto second = places();
    // Two controllers, four doors, a camera and the first of the new employees.
    EXPECT_EQ(second.size(), first.size() + 8);
    for (const auto &[id, a] : first)
        EXPECT_EQ(second.at(id).second, a.second) << "item " << id << " moved";
    clear(second);
    ReadMapHardware(controls, doors);
    TXMLMap maps2;
    TXMLMapItem items2;
    EXPECT_EQ(PlaceMissingMapItems(maps2, items2, controls, doors), 0);
}

// The seeded names are those of the console's language: Chinese unless LanguageConfig.ini makes
// English the default.
TEST_P(EventFeed, NamesFollowTheConsolesLanguage)
{
    struct Case
    {
        const char *languageList; // nullptr: no file
        const char *control, *door, *entry, *fire, *employee;
    };
    const Case cases[] = {
        {nullptr, "控制器1", "门1-1", "进门", "火警", "员工1"},
        {"[DefaultLang]\nDefaultLang=0\n", "控制器1", "门1-1", "进门", "火警", "员工1"},
        {"[DefaultLang]\nDefaultLang=1\n", "Controller 1", "Door 1-1", "Entry", "Fire alarm", "Employee 1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.languageList ? c.languageList : "no language list");
        vmtest::DataEnv env;
        ASSERT_TRUE(env.Start(GetParam()));
        ASSERT_TRUE(GetDataSystem()->Connect());
        if (c.languageList) {
            QDir().mkpath(env.Folder() + QStringLiteral("/config"));
            QFile f(env.Folder() + QStringLiteral("/config/LanguageConfig.ini"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.languageList);
        }
        runFeed(env.Folder(), {QStringLiteral("seed"), QStringLiteral("--controllers"), QStringLiteral("1"),
                               QStringLiteral("--doors"), QStringLiteral("1"), QStringLiteral("--employees"),
                               QStringLiteral("1")});
        SetCurUser(new TUser(RUser{0, 1, QStringLiteral("admin"), QStringLiteral("admin"), {}, {}}));
        CurUser->AreaSet = {RUserArea{0}};
        TDevLookupRows rows(GetDataSystem());
        ASSERT_EQ(rows.Controls().size(), 1u);
        EXPECT_EQ(rows.Controls()[0].ControlName, QString::fromUtf8(c.control));
        ASSERT_EQ(rows.Doors().size(), 1u);
        EXPECT_EQ(rows.Doors()[0].DoorName, QString::fromUtf8(c.door));
        ASSERT_NE(rows.GetEmployeeByCard(QStringLiteral("1001")), nullptr);
        EXPECT_EQ(rows.GetEmployeeByCard(QStringLiteral("1001"))->EmployeeName, QString::fromUtf8(c.employee));
        QSqlQuery q(GetDataSystem()->ADOConnection());
        ASSERT_TRUE(q.exec(QStringLiteral("select Event, Event0, Event1 from TEventType where EventID in (11, 30) "
                                          "order by EventID")));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), QString::fromUtf8(c.entry));
        EXPECT_EQ(q.value(1).toString(), QStringLiteral("进门"));
        EXPECT_EQ(q.value(2).toString(), QStringLiteral("Entry"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), QString::fromUtf8(c.fire));
        SetCurUser(nullptr);
    }
}

// Bad input is refused before anything is written: no camera row, no store touched.
TEST_P(EventFeed, RefusesCamerasItCannotPlace)
{
    vmtest::DataEnv env;
    ASSERT_TRUE(env.Start(GetParam()));
    ASSERT_TRUE(GetDataSystem()->Connect());
    const QString items = env.Folder() + QStringLiteral("/Map/MapItem.xml");
    struct Case
    {
        const char *what;
        QByteArray itemsFile; // empty: no file
        QStringList args;
    };
    const Case cases[] = {
        {"no device port", {}, {QStringLiteral("--cameras"), QStringLiteral("1")}},
        {"port out of range", {}, {QStringLiteral("--cameras"), QStringLiteral("1"), QStringLiteral("--camera-port"), QStringLiteral("70000")}},
        {"unreadable map item store", QByteArray("\xff\xfe<\0R\0"), {QStringLiteral("--cameras"), QStringLiteral("1"), QStringLiteral("--camera-port"), QStringLiteral("4000")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(items);
        if (!c.itemsFile.isEmpty()) {
            QDir().mkpath(env.Folder() + QStringLiteral("/Map"));
            QFile f(items);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.itemsFile);
        }
        const FeedRun r = feed(env.Folder(), QStringList{QStringLiteral("seed")} + c.args);
        EXPECT_NE(r.code, 0);
        EXPECT_FALSE(r.err.trimmed().isEmpty());
        EXPECT_EQ(fileBytes(items), c.itemsFile.isEmpty() ? QByteArray("<missing>") : c.itemsFile);
        EXPECT_FALSE(QFile::exists(env.Folder() + QStringLiteral("/Map/Map.xml")));
        TAllVideoDev cameras;
        cameras.InitAllData();
        EXPECT_EQ(cameras.List().size(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, EventFeed, ::testing::Values(0, 1),
                         [](const auto &info) { return std::string(vmtest::EngineName(info.param)); });

} // namespace

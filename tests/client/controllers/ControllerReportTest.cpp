// What controllers report, read by the live poll from the database on both engines and acted on
// against the server program's stand-in (tools/serversim): a fire alarm holds every door of
// every other network controller open, passes a refusing or silent controller and tells which
// doors are held open and which not (status notice, one text log line); an alarm that is no fire
// commands nothing; an entry or exit shares the employee's in/out status with the
// other controllers of the group.
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <memory>

#include "ControllersTestEnv.h"
#include "client/data/WaitUntil.h"
#include "controllers/TDevLookupManagers.h"
#include "controllers/TUDPClientSystem.h"
#include "data/ErrorBox.h"
#include "data/TAllLog.h"
#include "data/TDevLookupRows.h"
#include "data/TEventLiveGet.h"
#include "data/TEventType.h"
#include "data/TReadThread.h"
#include "data/TMDEvent.h"
#include "foundation/DateTimeValue.h"
#include "platform/CodePage936.h"
#include "support/ServerSim.h"

using namespace vmtest;

namespace {

QString control(int id, int group)
{
    return QStringLiteral("insert into TControl (ControlID, NetID, AreaID, Name, Serial, Type, ByIP, IP, Enable, "
                          "\"Group\") values (%1, 0, 1, 'C%1', 'S%1', 2, true, '127.0.0.1', true, %2)")
        .arg(id)
        .arg(group);
}

QString door(int id, int control, int address)
{
    return QStringLiteral("insert into TDoor (DoorID, ControlID, DoorAddress, DoorName) values (%1, %2, %3, 'D%1')")
        .arg(id)
        .arg(control)
        .arg(address);
}

QString eventType(int id, const QString &text, bool alarm)
{
    return QStringLiteral("insert into TEventType (EventID, Level, Event, Visible, Alarm, affirm, Event0, Event1, "
                          "Event2, Event3, Event4, Event5) values (%1, 0, '%2', true, %3, false, '%2', '%2', '%2', "
                          "'%2', '%2', '%2')")
        .arg(id)
        .arg(text)
        .arg(alarm ? QStringLiteral("true") : QStringLiteral("false"));
}

} // namespace

class ControllerReportTest : public ControllersTest
{
protected:
    void SetUp() override
    {
        ControllersTest::SetUp();
        if (HasFatalFailure())
            return;
        if (!sim)
            sim = std::make_unique<ServerSim>(QStringLiteral("127.0.0.1"));
        ASSERT_NE(sim->Port(), 0);
        sim->SetRules(QJsonArray{});
        sim->Mark();
        TUDPClientSystem::SetServer(sim->Host(), sim->Port());
        TUDPClientSystem::SetTimeout(250);

        // Controllers 1 and 2 form group 5, 3 and 4 no group; each has its doors at 0, 1 ...
        QStringList rows = {QStringLiteral("insert into TArea (AreaID, UpAreaID, AreaName) values (1, 0, 'Hall')")};
        rows << control(1, 5) << control(2, 5) << control(3, 0) << control(4, 0);
        rows << door(11, 1, 0) << door(21, 2, 0) << door(22, 2, 1) << door(31, 3, 0) << door(32, 3, 1)
             << door(33, 3, 2) << door(41, 4, 0);
        for (int i = 0; i < 40; ++i)
            rows << eventType(i, QStringLiteral("事件%1").arg(i), false);
        rows << QStringLiteral("update TEventType set Event = '进门', Event0 = '进门' where EventID = 11")
             << QStringLiteral("update TEventType set Event = '出门', Event0 = '出门' where EventID = 10")
             << QStringLiteral("update TEventType set Alarm = true, Event = '火警', Event0 = '火警', Event1 = "
                               "'Fire alarm' where EventID = 30")
             << QStringLiteral("update TEventType set Alarm = true, Event = '门被强行打开', Event0 = "
                               "'门被强行打开', Event1 = 'Door forced open' where EventID = 31");
        Exec(rows);
        Login({1});
        LoadAll();
        AllKVControl->StartTCP(true);
        GetEventType()->Refresh();

        card = std::make_unique<TMDCard>(nullptr, GetDataSystem());
        REmployee e;
        e.EmployeeCode = QStringLiteral("E1");
        e.EmployeeName = QStringLiteral("张三");
        ASSERT_EQ(card->AddEmployee(e), 0);
        ASSERT_EQ(card->SetEmployeeCard(e.EmployeeID, QStringLiteral("1001"), QString(), 0, 0), 0);
        empID = e.EmployeeID;
        rowsLookup = std::make_unique<TDevLookupRows>(GetDataSystem());
        managers = std::make_unique<TDevLookupManagers>(rowsLookup.get());
        poller = std::make_unique<TEventLiveGet>(REventDsp(), nullptr, card.get(), GetMDHardware(), managers.get(),
                                                 3600000);
        poller->OnAdd = [](const REventDsp &) {};
        poller->PollTimer(); // the starting point: nothing stored before it is acted on
    }
    void TearDown() override
    {
        poller.reset();
        managers.reset();
        rowsLookup.reset();
        card.reset();
        FreeEventType();
        TUDPClientSystem::UseConfiguredServer();
        TUDPClientSystem::SetTimeout(400);
        SetCurUser(nullptr);
        ControllersTest::TearDown();
    }
    static void TearDownTestSuite() { sim.reset(); }

    static void PullCmd(bool on)
    {
        RRunConfig r = GetConfig()->RunConfig();
        r.PullCmd = on;
        GetConfig()->SetRunConfig(r);
    }

    // One poll pass, then the reports it handed on handled.
    void Poll()
    {
        poller->PollTimer();
        ASSERT_TRUE(AllKVControl->WaitReports(20000));
    }
    void Alarm(int controlID, int doorID, int type)
    {
        ASSERT_GT(InsertAlarmEvent(GetDataSystem()->ADOConnection(), doorID, controlID, DateTimeValue::Now(), type,
                                   QString()),
                  0);
    }
    // (Cmd, ControlID, Target) of every datagram since the mark.
    QList<std::tuple<QString, int, int>> Sent() const
    {
        QList<std::tuple<QString, int, int>> out;
        for (const QJsonObject &m : sim->Messages())
            out.append({m.value("Cmd").toString(), m.value("ControlID").toInt(), m.value("Target").toInt()});
        return out;
    }
    using L = QList<std::tuple<QString, int, int>>;

    std::unique_ptr<TMDCard> card;
    std::unique_ptr<TDevLookupRows> rowsLookup;
    std::unique_ptr<TDevLookupManagers> managers;
    std::unique_ptr<TEventLiveGet> poller;
    qint32 empID = 0;
    static inline std::unique_ptr<ServerSim> sim;
};

TEST_P(ControllerReportTest, FireAlarmHoldsEveryDoorOfTheOtherControllersOpen)
{
    Alarm(2, 21, 30);
    Poll();
    ASSERT_TRUE(sim->WaitFor(5));
    const QString L_ = QStringLiteral("OpenDoorLong");
    EXPECT_EQ(Sent(), (L{{L_, 1, 0}, {L_, 3, 0}, {L_, 3, 1}, {L_, 3, 2}, {L_, 4, 0}}))
        << "every door of every network controller but the reporting one, in list order";
    for (const QJsonObject &e : sim->Log())
        EXPECT_TRUE(e.value("valid").toBool());
}

TEST_P(ControllerReportTest, FireLinkagePassesARefusingOrSilentControllerAndSaysWhichDoorsAreOpen)
{
    // Controller 2 (doors 21, 22) is silent, 4 (door 41) refuses, 3 (doors 31 to 33) answers.
    sim->SetRules(QJsonArray{QJsonObject{{"Cmd", "OpenDoorLong"}, {"ControlID", 2}, {"Action", "silent"}},
                             QJsonObject{{"Cmd", "OpenDoorLong"}, {"ControlID", 4}, {"Action", "answer"},
                                         {"Result", 2}}});
    QCoreApplication::processEvents(); // what earlier linkages still had to tell
    QTemporaryDir logDir;
    AllLog = new TAllLog(logDir.path());
    QStringList notices;
    SetStatusNotice([&](const QString &text) { notices << text; });
    Alarm(1, 11, 30);
    Poll();
    ASSERT_TRUE(sim->WaitFor(5));
    const QString L_ = QStringLiteral("OpenDoorLong");
    EXPECT_EQ(Sent(), (L{{L_, 2, 0}, {L_, 3, 0}, {L_, 3, 1}, {L_, 3, 2}, {L_, 4, 0}}))
        << "the silent controller is told once and passed, the refusing one told, the answering one opened";
    ASSERT_TRUE(WaitUntil(
        [&] {
            QCoreApplication::processEvents();
            return !notices.isEmpty();
        },
        5000));
    const QString file = AllLog->TXTLog()->FileName(QDate::currentDate());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    const QStringList lines = CodePage936::decode(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    SetStatusNotice(nullptr);
    delete std::exchange(AllLog, nullptr);
    ASSERT_EQ(notices.size(), 1);
    ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
    for (const QString &text : {notices.first(), lines.first()}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_TRUE(text.contains(QStringLiteral("C1 火警"))) << "the reporting controller";
        EXPECT_TRUE(text.contains(QStringLiteral("已保持打开的门：D31、D32、D33；")));
        EXPECT_TRUE(text.contains(QStringLiteral("未能打开的门：D21、D22、D41")));
    }
    EXPECT_TRUE(lines.first().endsWith(QStringLiteral(" False"))) << "logged as a failure: doors stay shut";

    // A controller whose command channel is closed is passed over, not a refusal.
    sim->SetRules(QJsonArray{});
    sim->Mark();
    AllKVControl->GetControlByID(3)->StopTCP();
    TAllKVControl::RFireLinkage done;
    EXPECT_TRUE(AllKVControl->TCPOpenFire(1, &done));
    EXPECT_EQ(Sent(), (L{{L_, 2, 0}, {L_, 2, 1}, {L_, 4, 0}}));
    EXPECT_EQ(done.HeldOpen, (QStringList{"D21", "D22", "D41"}));
    EXPECT_TRUE(done.NotOpened.isEmpty());
}

TEST_P(ControllerReportTest, OtherReportsCommandNothing)
{
    Alarm(1, 11, 31); // an alarm, but no fire
    Alarm(3, 31, 5);  // not an alarm type
    Alarm(0, 0, 30);  // a fire alarm of no known controller
    ASSERT_GT(InsertCardEvent(GetDataSystem()->ADOConnection(), 31, 3, QStringLiteral("1001"), DateTimeValue::Now(),
                              11, QString()),
              0); // an entry at a controller of no group
    Poll();
    // A marker command: everything the reports sent would be logged before it.
    ASSERT_TRUE(AllKVControl->GetControlByID(4)->opendoor(0));
    ASSERT_TRUE(sim->WaitFor(1));
    EXPECT_EQ(Sent(), (L{{QStringLiteral("OpenDoor"), 4, 0}}));
}

TEST_P(ControllerReportTest, EntryAndExitShareTheEmployeesStatusWithTheGroup)
{
    PullCmd(false);
    const TDateTime at = DateTimeValue::FromQt(QDateTime(QDate(2026, 12, 19), QTime(8, 30, 15)));
    for (int type : {11, 10, 12})
        ASSERT_GT(InsertCardEvent(GetDataSystem()->ADOConnection(), 11, 1, QStringLiteral("1001"), at, type, QString()),
                  0);
    Poll();
    ASSERT_TRUE(AllKVControl->GetControlByID(4)->opendoor(0));
    ASSERT_TRUE(sim->WaitFor(3));
    const QList<QJsonObject> m = sim->Messages();
    ASSERT_EQ(m.size(), 3);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m[i].value("Cmd").toString(), QStringLiteral("Update"));
        EXPECT_EQ(m[i].value("ControlID").toInt(), 2) << "only the group's other controller";
        EXPECT_EQ(m[i].value("EmpIndex").toInt(), empID);
        EXPECT_EQ(m[i].value("Group").toInt(), 5);
        EXPECT_EQ(m[i].value("Data1").toString(), QStringLiteral("1A0C13081E0F00000B00").left(16) +
                                                      (i == 0 ? QStringLiteral("0B00") : QStringLiteral("0A00")));
    }
    EXPECT_EQ(m[0].value("Status").toInt(), 1) << "entry: in";
    EXPECT_EQ(m[1].value("Status").toInt(), 0) << "exit: out";
    EXPECT_EQ(m[2].value("Cmd").toString(), QStringLiteral("OpenDoor")) << "type 12 is neither entry nor exit";
}

TEST_P(ControllerReportTest, WithPullCommandsTheStatusIsQueuedForTheGroup)
{
    PullCmd(true);
    ASSERT_GT(InsertCardEvent(GetDataSystem()->ADOConnection(), 21, 2, QStringLiteral("1001"), DateTimeValue::Now(),
                              11, QString()),
              0);
    // The server's table held by another connection meanwhile: the report does not wait for
    // the write, which the writer makes once the table is free.
    const bool server = GetParam() == 1;
    if (server) {
        ASSERT_TRUE(env.PeerExec(QStringLiteral("begin")) &&
                    env.PeerExec(QStringLiteral("lock table TPullCmd in access exclusive mode")));
    }
    Poll();
    ASSERT_NE(AllKVControl->Writer(), nullptr);
    if (server) {
        EXPECT_EQ(AllKVControl->Writer()->InFlight(), 1) << "the write was made on the window's thread";
        ASSERT_TRUE(env.PeerExec(QStringLiteral("commit")));
    }
    ASSERT_TRUE(WaitUntil([] { return AllKVControl->Writer()->InFlight() == 0; }, 10000));
    EXPECT_FALSE(AllKVControl->Writer()->Failing());
    EXPECT_EQ(Value(QStringLiteral("select count(*) from TPullCmd where ControlID = 1 and Command = 102")).toInt(), 1);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from TPullCmd")).toInt(), 1);
    EXPECT_TRUE(sim->Log().isEmpty());
}

// What the reports told the operator in one run: the status notices and the text log's lines.
struct Told
{
    QStringList notices, lines;
};

// Runs Act with a text log and the status bar watched, until a notice came (or WaitMs: what a
// report tells is queued by the time Poll returns).
template <typename F>
Told Watch(F Act, int WaitMs = 5000)
{
    QCoreApplication::processEvents(); // what earlier reports still had to tell
    QTemporaryDir logDir;
    AllLog = new TAllLog(logDir.path());
    Told out;
    SetStatusNotice([&](const QString &text) { out.notices << text; });
    Act();
    WaitUntil(
        [&] {
            QCoreApplication::processEvents();
            return !out.notices.isEmpty();
        },
        WaitMs);
    QFile f(AllLog->TXTLog()->FileName(QDate::currentDate()));
    if (f.open(QIODevice::ReadOnly))
        out.lines = CodePage936::decode(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    SetStatusNotice(nullptr);
    delete std::exchange(AllLog, nullptr);
    return out;
}

TEST_P(ControllerReportTest, AFireAlarmThatCommandsNoDoorSaysSo)
{
    // "Connect" off: no controller's channel is opened, so the linkage has nothing to command.
    RRunConfig r = GetConfig()->RunConfig();
    r.Connect = false;
    GetConfig()->SetRunConfig(r);
    AllKVControl->StartTCP(false);
    AllKVControl->StartTCP(true);
    const Told told = Watch([&] {
        Alarm(1, 11, 30);
        Poll();
    });
    EXPECT_TRUE(sim->Log().isEmpty());
    ASSERT_EQ(told.notices.size(), 1);
    ASSERT_EQ(told.lines.size(), 1) << told.lines.join(u'\n').toStdString();
    for (const QString &text : {told.notices.first(), told.lines.first()}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_TRUE(text.contains(QStringLiteral("C1 火警：没有命令任何门")));
        EXPECT_FALSE(text.contains(QStringLiteral("未能打开的门：无")));
    }
    EXPECT_TRUE(told.lines.first().endsWith(QStringLiteral(" False"))) << "no door held open is no success";
}

TEST_P(ControllerReportTest, ControllersThatRefuseTheStatusAreNamed)
{
    PullCmd(false);
    sim->SetRules(QJsonArray{QJsonObject{{"Cmd", "Update"}, {"ControlID", 2}, {"Action", "answer"}, {"Result", 4}}});
    const Told told = Watch([&] {
        ASSERT_GT(InsertCardEvent(GetDataSystem()->ADOConnection(), 11, 1, QStringLiteral("1001"),
                                  DateTimeValue::Now(), 11, QString()),
                  0);
        Poll();
    });
    ASSERT_TRUE(sim->WaitFor(1));
    ASSERT_EQ(told.notices.size(), 1);
    ASSERT_EQ(told.lines.size(), 1) << told.lines.join(u'\n').toStdString();
    for (const QString &text : {told.notices.first(), told.lines.first()})
        EXPECT_TRUE(text.contains(QStringLiteral("C1 进出状态未能共享给：C2"))) << text.toStdString();
    EXPECT_TRUE(told.lines.first().endsWith(QStringLiteral(" False")));

    // Taken by all: nothing to tell.
    sim->SetRules(QJsonArray{});
    const Told quiet = Watch([&] {
        ASSERT_GT(InsertCardEvent(GetDataSystem()->ADOConnection(), 11, 1, QStringLiteral("1001"),
                                  DateTimeValue::Now(), 10, QString()),
                  0);
        Poll();
    }, 300);
    EXPECT_TRUE(quiet.notices.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Engines, ControllerReportTest, ::testing::Values(0, 1),
                         [](const auto &info) { return std::string(EngineName(info.param)); });

// Commands against the server program's stand-in (tools/serversim) on 127.0.0.1 and ::1: the
// exact datagram of every operation, every result code, silence, late replies, replies from
// another port and garbage, and the many-controller operations after a failure (they go on).
#include <QElapsedTimer>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTimer>

#include <map>
#include <memory>

#include "client/data/WaitUntil.h"
#include "controllers/TAllArea.h"
#include "controllers/TAllDoor.h"
#include "controllers/TAllKVControl.h"
#include "controllers/TBBTCPControl.h"
#include "controllers/TUDPClientSystem.h"
#include "data/ProgramFlags.h"
#include "data/TUser.h"
#include "foundation/TConfig.h"
#include "platform/ProgramPath.h"
#include "support/ServerSim.h"

using namespace vmtest;

namespace {

// Builds one simulator rule. The default result of -1 is the code that the commands below report
// as success. A rule need not carry a Cmd: some tests match on ControlID alone.
QJsonObject rule(const char *cmd, const char *action, int result = -1)
{
    return QJsonObject{{QStringLiteral("Cmd"), QLatin1String(cmd)},
                       {QStringLiteral("Action"), QLatin1String(action)},
                       {QStringLiteral("Result"), result}};
}

// The datagram expected for a command: the given fields plus the common ones. The user code and
// number must stay equal to those of the user that SetUp installs, or every comparison fails. The
// insertions overwrite a caller's field of the same name.
QJsonObject msg(const char *cmd, int control, int target, QJsonObject fields = {})
{
    fields.insert(QStringLiteral("Cmd"), QLatin1String(cmd));
    fields.insert(QStringLiteral("ControlID"), control);
    fields.insert(QStringLiteral("Target"), target);
    fields.insert(QStringLiteral("UserCode"), QStringLiteral("op7"));
    fields.insert(QStringLiteral("UserID"), 7);
    return fields;
}

// A controller record reached by IP. The name is "C" plus the number, so 4 gives "C4"; the status
// sharing test expects these names in its list of refusals.
RControl network(int id, int group = 0, int type = KVDoor4)
{
    RControl r;
    r.ControlID = id;
    r.ControlName = QStringLiteral("C%1").arg(id);
    r.ByIP = true;
    r.Enabled = true;
    r.Group = group;
    r.ControlType = TControlType(type);
    return r;
}

// The address, not the door number, ends up as the datagram's Target: door(30, 3, 2) is sent to
// controller 3 with Target 2.
RDoor door(int id, int control, int address)
{
    RDoor d;
    d.DoorID = id;
    d.ControlID = control;
    d.Address = address;
    return d;
}

} // namespace

class ServerCommandTest : public ::testing::TestWithParam<const char *>
{
protected:
    void SetUp() override
    {
        ProgramPath::SetFolder(FDir.path());
        FreeConfig();
        AppExiting = false;
        // One simulator per address for the suite (starting Python takes a while).
        auto &s = sims[GetParam()];
        // The reference points into the static map, so the simulator made here is stored for the
        // later tests with the same address.
        if (!s)
            s = std::make_unique<ServerSim>(QString::fromLatin1(GetParam()));
        sim = s.get();
        ASSERT_NE(sim->Port(), 0);
        // The simulator outlives each test, so the rules of the previous one must go. Mark then
        // makes the counts and logs start at this test's first datagram.
        sim->SetRules(QJsonArray{});
        sim->Mark();
        TUDPClientSystem::SetServer(sim->Host(), sim->Port());
        // The time-out must stay below the 350 ms delay of the late reply, and above the 150 ms
        // gap allowed in the clock tick test, for those two tests to prove anything.
        TUDPClientSystem::SetTimeout(250);
        RUser u;
        u.UserID = 7;
        u.UserCode = QStringLiteral("op7");
        SetCurUser(new TUser(u));
    }
    // Stopped while the application object still lives (not at static destruction).
    static void TearDownTestSuite() { sims.clear(); }
    void TearDown() override
    {
        // The exchange clears the global before the destructor runs, so nothing reached from there
        // finds a half-destroyed object through it. The doors go before the controllers.
        delete std::exchange(AllDoor, nullptr);
        delete std::exchange(AllKVControl, nullptr);
        SetCurUser(nullptr);
        TUDPClientSystem::UseConfiguredServer();
        TUDPClientSystem::SetTimeout(400);
        FreeConfig();
    }

    // A manager holding these network controllers, all with an open command channel.
    void Controllers(const QList<RControl> &list)
    {
        // Overwrites both globals without deleting what they held, so a test that calls this more
        // than once must delete the old pair first. The cast below is unchecked and relies on
        // CreateControl making a TBBTCPControl for the records built by network().
        AllKVControl = new TAllKVControl();
        for (const RControl &r : list) {
            auto *c = static_cast<TBBTCPControl *>(TAllKVControl::CreateControl(r));
            c->SetActive(true);
            AllKVControl->Append(c);
        }
        AllDoor = new TAllDoor();
    }
    TBBTCPControl *Control(int id) { return static_cast<TBBTCPControl *>(AllKVControl->GetControlByID(id)); }

    QTemporaryDir FDir;
    ServerSim *sim = nullptr;
    // The fixture is built anew for each test, so only a static member can keep the simulators.
    // The key is a std::string, which compares the address text and not the parameter's pointer.
    static inline std::map<std::string, std::unique_ptr<ServerSim>> sims;
};

TEST_P(ServerCommandTest, EveryOperationSendsItsDatagram)
{
    Controllers({network(3)});
    TBBTCPControl *c = Control(3);
    const RDoor d = door(30, 3, 2);
    TChar10 a{}, b{};
    // Only the first byte of one block and the last byte of the other are set, so a reversed or
    // shortened block shows in the 20 hex digits expected below. The card's leading zero byte
    // checks in the same way that "0012D687" keeps its zeros.
    a[0] = 0xAB;
    b[9] = 0x01;
    const TChar4 card{0x00, 0x12, 0xD6, 0x87};
    struct
    {
        // Each call is paired with the whole message it must produce. Calls with the door record
        // take Target 2 from its address, while the integer overloads pass their number on.
        // SetFire has no command name of its own: it travels as SetAlarm with Target 0 and a Fire
        // field.
        std::function<bool()> call;
        QJsonObject expected;
    } cases[] = {
        {[&] { return c->opendoor(d); }, msg("OpenDoor", 3, 2)},
        {[&] { return c->opendoor(5); }, msg("OpenDoor", 3, 5)},
        {[&] { return c->OpenLong(d); }, msg("OpenDoorLong", 3, 2)},
        {[&] { return c->CloseDoor(d); }, msg("CloseDoor", 3, 2)},
        {[&] { return c->CloseDoor(1); }, msg("CloseDoor", 3, 1)},
        {[&] { return c->LockDoor(d, true); }, msg("LockDoor", 3, 2, {{"Lock", true}})},
        {[&] { return c->LockDoor(d, false); }, msg("LockDoor", 3, 2, {{"Lock", false}})},
        {[&] { return c->SetAlarm(4, true, false); }, msg("SetAlarm", 3, 4, {{"Close", true}, {"Long", false}})},
        {[&] { return c->SetFire(true, false, true); },
         msg("SetAlarm", 3, 0, {{"Close", false}, {"Long", true}, {"Fire", true}})},
        {[&] { return c->SendEmpStatus(12, 1, a, b, 4); },
         msg("Update", 3, 0,
             {{"EmpIndex", 12}, {"Status", 1}, {"Group", 4}, {"Data1", "AB000000000000000000"},
              {"Data2", "00000000000000000001"}})},
        {[&] { return c->DelCard(card); }, msg("DownloadCard", 3, 0, {{"Card", "0012D687"}, {"Delete", true}})},
    };
    int n = 0;
    for (const auto &k : cases) {
        EXPECT_TRUE(k.call()) << k.expected.value("Cmd").toString().toStdString();
        EXPECT_EQ(c->LastResult.load(), -1);
        ++n;
    }
    // Kept out of the table because its message holds the current time, which cannot be compared
    // with a fixed text; only the length of 19 characters is checked. Being last, it is entry n of
    // the log.
    ASSERT_TRUE(c->SetTime());
    // Fatal on purpose: the loops below index the log up to n and would read past its end if
    // datagrams were missing.
    ASSERT_TRUE(sim->WaitFor(n + 1));
    const QList<QJsonObject> log = sim->Log();
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(log[i].value("message").toObject(), cases[i].expected) << "datagram " << i;
        EXPECT_TRUE(log[i].value("valid").toBool()) << QJsonDocument(log[i]).toJson().toStdString();
    }
    const QJsonObject time = log[n].value("message").toObject();
    EXPECT_TRUE(log[n].value("valid").toBool()) << QJsonDocument(log[n]).toJson().toStdString();
    EXPECT_EQ(time.value("Cmd").toString(), QStringLiteral("Update"));
    EXPECT_EQ(time.value("Time").toString().size(), 19);
}

TEST_P(ServerCommandTest, ResultCodesSilenceLateOtherPortAndGarbage)
{
    Controllers({network(3)});
    TBBTCPControl *c = Control(3);
    // Only -1 makes the call return true. Every other code must reach LastResult unchanged, even
    // 77, which stands for nothing in the other tests.
    for (int code : {-1, 1, 2, 3, 4, 5, 6, 77}) {
        sim->SetRules(QJsonArray{rule("OpenDoor", "answer", code)});
        EXPECT_EQ(c->opendoor(0), code == -1) << code;
        EXPECT_EQ(c->LastResult.load(), code);
    }
    struct
    {
        // Silence and a reply from another port both end as 5, since the command goes on waiting
        // until its time-out. A reply from the right port that holds no whole number in range
        // under Result ends as 6: the text "-1" is refused although the number -1 means success.
        QJsonObject rule;
        int code;
    } cases[] = {
        {rule("OpenDoor", "silent"), 5},
        {rule("OpenDoor", "otherport"), 5},
        {QJsonObject{{"Cmd", "OpenDoor"}, {"Action", "garbage"}, {"Bytes", "not json"}}, 6},
        {QJsonObject{{"Cmd", "OpenDoor"}, {"Action", "garbage"}, {"Bytes", "{\"Result\":\"-1\"}"}}, 6},
        {QJsonObject{{"Cmd", "OpenDoor"}, {"Action", "garbage"}, {"Bytes", "{\"Result\":1.5}"}}, 6},
        // A result far outside int (found by the reply fuzz target; undefined to convert).
        {QJsonObject{{"Cmd", "OpenDoor"}, {"Action", "garbage"}, {"Bytes", "{\"Result\":1e96}"}}, 6},
        {QJsonObject{{"Cmd", "OpenDoor"}, {"Action", "garbage"}, {"Bytes", "[-1]"}}, 6},
    };
    for (const auto &k : cases) {
        sim->SetRules(QJsonArray{k.rule});
        EXPECT_FALSE(c->opendoor(0));
        EXPECT_EQ(c->LastResult.load(), k.code) << QJsonDocument(k.rule).toJson().toStdString();
    }
    // A reply that comes after the wait never answers the next command.
    sim->SetRules(QJsonArray{QJsonObject{{"Cmd", "OpenDoor"}, {"Action", "late"}, {"DelayMs", 350}},
                             rule("CloseDoor", "silent")});
    EXPECT_FALSE(c->opendoor(0));
    EXPECT_EQ(c->LastResult.load(), 5);
    // The open gives up at 250 ms and the close then waits until about 500 ms, so the reply sent
    // at 350 ms arrives in the middle of the close's wait. Taking it would give the close a result
    // other than 5.
    EXPECT_FALSE(c->CloseDoor(0));
    EXPECT_EQ(c->LastResult.load(), 5) << "the late reply to the open was taken for the close's";
}

TEST_P(ServerCommandTest, ClosedChannelSendsNothing)
{
    Controllers({network(3)});
    TBBTCPControl *c = Control(3);
    c->StopTCP();
    EXPECT_FALSE(c->GetActive());
    EXPECT_FALSE(c->opendoor(0));
    // A closed channel gives its own code at once. That nothing was sent shows at the end of the
    // test, where the log holds one datagram: that of the open made after the channel was active
    // again.
    EXPECT_EQ(c->LastResult.load(), 3);
    c->SetActive(true);
    EXPECT_TRUE(c->opendoor(1));
    ASSERT_TRUE(sim->WaitFor(1));
    EXPECT_EQ(sim->Log().size(), 1);
}

TEST_P(ServerCommandTest, ManyControllerOperationsAfterAFailure)
{
    // Controllers 1, 2, 3 and 5 share group 5, and 4 is in group 6. Controller 2 is the one that
    // refuses and has three doors; controller 3 is of another type and has no door.
    Controllers({network(1, 5), network(2, 5), network(3, 5, KVBus32C), network(4, 6), network(5, 5)});
    for (const RDoor &d : {door(11, 1, 0), door(21, 2, 0), door(22, 2, 1), door(23, 2, 2), door(41, 4, 0),
                           door(51, 5, 0)})
        AllDoor->Append(new TDoor(d));
    // Controller 2 refuses everything.
    sim->SetRules(QJsonArray{QJsonObject{{"ControlID", 2}, {"Action", "answer"}, {"Result", 4}}});
    // Lists controller and target of every message from the given index to the end, not just the
    // expected number, so a surplus datagram that has arrived also breaks the comparison.
    auto sent = [&](int from) {
        QList<QPair<int, int>> out;
        const QList<QJsonObject> m = sim->Messages();
        for (int i = from; i < m.size(); ++i)
            out.append({m[i].value("ControlID").toInt(), m[i].value("Target").toInt()});
        return out;
    };
    using L = QList<QPair<int, int>>;

    // Controller 1 is the source and gets no command itself. The linkage is not limited to its
    // group, as controller 4 is reached too.
    EXPECT_FALSE(AllKVControl->TCPOpenFire(1));
    ASSERT_TRUE(sim->WaitFor(5));
    EXPECT_EQ(sent(0), (L{{2, 0}, {2, 1}, {2, 2}, {4, 0}, {5, 0}}))
        << "the fire linkage tries each door of the refusing controller and goes on with the others";
    // Running count of the messages expected so far. Each step raises it before waiting, so that
    // seen minus the step's own count is the index of its first message.
    int seen = 5;

    TSelect list;
    for (int id : {1, 2, 3, 4})
        list.append(RDevInt{QString(), id});
    EXPECT_FALSE(AllKVControl->DoControlSystem(0, list, false));
    seen += 3;
    ASSERT_TRUE(sim->WaitFor(seen));
    EXPECT_EQ(sent(seen - 3), (L{{1, 0}, {2, 0}, {4, 0}})) << "the 32-door controller is skipped";
    // Succeeds although controller 2 would refuse, because this operation sends nothing. The count
    // is therefore not raised, and a stray datagram would turn up in the next comparison.
    EXPECT_TRUE(AllKVControl->DoControlSystem(4, list, false));

    TSelect doors;
    for (int id : {11, 21, 41})
        doors.append(RDevInt{QString(), id});
    EXPECT_FALSE(AllDoor->OpenDoors(4, doors, false));
    seen += 3;
    ASSERT_TRUE(sim->WaitFor(seen));
    EXPECT_EQ(sent(seen - 3), (L{{1, 0}, {2, 0}, {4, 0}}));

    TChar10 a{}, b{};
    // Controller 1 reports, so its group's others, 2, 3 and 5, are told, and the refusal of 2
    // makes the result false. In the second call 2 is the reporter and is left out, so no one
    // refuses.
    EXPECT_FALSE(AllKVControl->UpdateEmpStatus(Control(1), true, 9, 1, a, b));
    seen += 3;
    ASSERT_TRUE(sim->WaitFor(seen));
    EXPECT_EQ(sent(seen - 3), (L{{2, 0}, {3, 0}, {5, 0}})) << "status sharing goes on past the refusal";
    EXPECT_TRUE(AllKVControl->UpdateEmpStatus(Control(2), true, 9, 1, a, b));
    seen += 3;
    ASSERT_TRUE(sim->WaitFor(seen));
    EXPECT_EQ(sent(seen - 3), (L{{1, 0}, {3, 0}, {5, 0}})) << "the group's other controllers";

    Control(4)->StopTCP();
    AllArea = nullptr;
    EXPECT_FALSE(AllKVControl->DownloadDelCard(TChar4{1, 2, 3, 4})) << "controller 4 skipped, 2 failed";
    seen += 4;
    ASSERT_TRUE(sim->WaitFor(seen));
    EXPECT_EQ(sent(seen - 4), (L{{1, 0}, {2, 0}, {3, 0}, {5, 0}}));

    // Controller 4 is left without an online status, so the clock tick must pass it over. The
    // lambda is called on the spot to build the status value.
    for (int id : {1, 2, 3, 5})
        Control(id)->SendStatus([] {
            RControlStatusDsp s;
            s.ControlStatus.Online = true;
            return s;
        }());
    AllKVControl->TimerClockTimer();
    seen += 4;
    ASSERT_TRUE(sim->WaitFor(seen));
    const QList<QJsonObject> m = sim->Messages();
    for (int i = seen - 4; i < seen; ++i)
        EXPECT_EQ(m[i].value("Cmd").toString(), QStringLiteral("Update"));
    EXPECT_EQ(sent(seen - 4), (L{{1, 0}, {2, 0}, {3, 0}, {5, 0}})) << "online controllers only, on after a failure";
}

// In/out status sharing tries every controller of the group whatever one of them answers, and
// names those that did not take it.
TEST_P(ServerCommandTest, StatusSharingTriesEveryControllerOfTheGroup)
{
    struct Case
    {
        const char *what;
        QJsonArray rules;
        QList<int> closed; // command channel closed: skipped, not a refusal
        QList<int> sent;
        QStringList refused;
    };
    // Neither rule names a Cmd, so it applies to whatever command reaches that controller.
    auto refuse = [](int id) { return QJsonObject{{"ControlID", id}, {"Action", "answer"}, {"Result", 4}}; };
    auto silent = [](int id) { return QJsonObject{{"ControlID", id}, {"Action", "silent"}}; };
    // In the last case controller 3 is closed and 4 refuses: messages go to 2, 4 and 6 only, and
    // the refusal list names C4 but not C3.
    const Case cases[] = {
        {"all take it", {}, {}, {2, 3, 4, 6}, {}},
        {"the first refuses", {refuse(2)}, {}, {2, 3, 4, 6}, {"C2"}},
        {"one in the middle is silent", {silent(3)}, {}, {2, 3, 4, 6}, {"C3"}},
        {"the last refuses", {refuse(6)}, {}, {2, 3, 4, 6}, {"C6"}},
        {"two refuse, one silent", {refuse(2), silent(4), refuse(6)}, {}, {2, 3, 4, 6}, {"C2", "C4", "C6"}},
        {"one not connected", {refuse(4)}, {3}, {2, 4, 6}, {"C4"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Group 5: 1 (the reporting one) to 4 and 6; 5 is of group 8.
        Controllers({network(1, 5), network(2, 5), network(3, 5), network(4, 5), network(5, 8), network(6, 5)});
        for (int id : c.closed)
            Control(id)->StopTCP();
        sim->SetRules(c.rules);
        sim->Mark();
        TChar10 a{}, b{};
        QStringList refused;
        // The return value and the list must agree: true exactly when no controller is named as
        // refusing.
        EXPECT_EQ(AllKVControl->UpdateEmpStatus(Control(1), false, 9, 1, a, b, &refused), c.refused.isEmpty());
        EXPECT_EQ(refused, c.refused);
        ASSERT_TRUE(sim->WaitFor(int(c.sent.size())));
        QList<int> sent;
        for (const QJsonObject &m : sim->Messages()) {
            EXPECT_EQ(m.value("Cmd").toString(), QStringLiteral("Update"));
            sent << m.value("ControlID").toInt();
        }
        EXPECT_EQ(sent, c.sent);
        // The next round makes new managers over these globals, so the old ones must be deleted
        // here; TearDown would only find the last pair.
        delete std::exchange(AllDoor, nullptr);
        delete std::exchange(AllKVControl, nullptr);
    }
}

// The clock timer's tick against a server program that answers nothing: every online
// controller's SetTime waits out its time-out on the clock thread while the window goes on; a
// tick asked for while one runs is left out.
TEST_P(ServerCommandTest, ClockTickWaitsOffTheWindowThread)
{
    Controllers({network(1), network(2), network(3)});
    for (int id : {1, 2, 3})
        Control(id)->SendStatus([] {
            RControlStatusDsp s;
            s.ControlStatus.Online = true;
            return s;
        }());
    sim->SetRules(QJsonArray{rule("Update", "silent")});
    QElapsedTimer sinceTick;
    qint64 maxGap = 0;
    QTimer ticker;
    // The 10 ms timer can fire only while the window thread's event loop runs, so the longest time
    // between two firings measures how long that thread was held.
    QObject::connect(&ticker, &QTimer::timeout, [&] { maxGap = std::max(maxGap, sinceTick.restart()); });
    sinceTick.start();
    ticker.start(10);
    AllKVControl->ClockTickLater();
    EXPECT_TRUE(AllKVControl->ClockRunning());
    // Asked for while the first tick still waits on the silent simulator. If it were queued and
    // not dropped, six messages would arrive instead of three.
    AllKVControl->ClockTickLater();
    ASSERT_TRUE(vmtest::WaitUntil([] { return !AllKVControl->ClockRunning(); }, 10000));
    ticker.stop();
    ASSERT_TRUE(sim->WaitFor(3));
    // The condition is never true, so this just lets 300 ms pass, giving messages of a wrongly
    // started second tick time to arrive before the count.
    vmtest::WaitUntil([] { return false; }, 300);
    EXPECT_EQ(sim->Messages().size(), 3) << "one SetTime per controller, the second tick left out";
    EXPECT_EQ(Control(1)->LastResult.load(), 5) << "no answer";
    // Three time-outs of 250 ms make about 750 ms of waiting in all. The limit is below a single
    // one, so even one wait on the window thread would fail here.
    EXPECT_LT(maxGap, 150) << "the tick held the window for " << maxGap << " ms";
}

// Test name suffixes may hold only letters, digits and underscores, so the addresses cannot serve
// as names; a leading colon tells "::1" from the IPv4 address.
INSTANTIATE_TEST_SUITE_P(Loopback, ServerCommandTest, ::testing::Values("127.0.0.1", "::1"),
                         [](const auto &info) { return std::string(info.param[0] == ':' ? "IPv6" : "IPv4"); });

// The start-up and shut-down sequences over a real installation database on both engines:
// login, the announced steps, the wiring of the event road to the map, the close query and
// the release of everything in groups; a cancelled login ends before any step.
#include "AppTestEnv.h"
#include "client/data/DataTestEnv.h"
#include "client/data/PrivateCluster.h"

#include "access/TAllCardEvent.h"
#include "access/TAllEmployee.h"
#include "app/StartUp.h"
#include "app/TFrmLiveEventMain.h"
#include "client/data/WaitUntil.h"
#include "controllers/TAllKVControl.h"
#include "controllers/TControlStatus.h"
#include "controllers/TKVControl.h"
#include "data/ErrorBox.h"
#include "data/ProgramFlags.h"
#include "data/TDataSystem.h"
#include "data/TDebug.h"
#include "data/TEventDsp.h"
#include "data/TEventLiveGet.h"
#include "data/TFrmLogin.h"
#include "data/TFrmStart.h"
#include "data/TMDEvent.h"
#include "data/TPowerTree.h"
#include "data/TStartSteps.h"
#include "foundation/DateTimeValue.h"
#include "foundation/TConfig.h"
#include "foundation/TFrmStypeConfig.h"
#include "maps/TAllMapObject.h"
#include "mapui/TFrmMap.h"
#include "mapui/TFrmMapMain.h"
#include "mapui/TFrmProcess.h"

#include <QElapsedTimer>
#include <QImage>
#include <QProgressBar>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <iostream>

namespace {

void FreeWindows()
{
    delete FrmMain;
    delete FrmMapMain.data();
    delete FrmMap.data();
    FreeFrmStart();
    ResetTerminateRequest();
}

// Each case registers hooks that capture its own locals: they leave with the case, so that
// the next case's steps cannot run them over a dead stack frame.
class StartUpTest : public ::testing::TestWithParam<int>
{
protected:
    void TearDown() override { GetStartSteps().Clear(); }
};

TEST_P(StartUpTest, LoginStepsWiringCloseQueryAndShutDown)
{
    vmtest::DataEnv env;
    ASSERT_TRUE(env.Start(GetParam()));
    vmtest::MessageLog messages;
    RegisterProgramSteps(GetStartSteps());
    // The debug queue's last drain writes into the operation log: the queue goes first. The
    // query lists go after the dispatcher and the status thread whose records name their
    // objects; the evaluator before the employee cache it reads.
    EXPECT_EQ(GetStartSteps().Names(TShutStep::DesLog), (QStringList{"TDebug", "TAllLog"}));
    EXPECT_EQ(GetStartSteps().Names(TStartStep::loadingEvent), (QStringList{"TAllAlarmEvent", "TAllCardEvent"}));
    EXPECT_EQ(GetStartSteps().Names(TShutStep::StopEvent),
              (QStringList{"TEventDsp", "TControlStatus", "messages", "TAllAlarmEvent", "TAllCardEvent", "messages",
                           "SaveMapLocation"}));
    EXPECT_EQ(GetStartSteps().Names(TShutStep::DesDev).mid(1), (QStringList{"TAllDev", "TAllEmployee"}));

    vmtest::AnswerLogin(QStringLiteral("admin"), QStringLiteral("admin"));
    ASSERT_TRUE(StartUp()) << messages.Texts.join(u'|').toStdString();
    ASSERT_NE(FrmMain, nullptr);
    // The start timer is fired by hand below: on a slow machine its 600 ms would run out while
    // the steps before it are checked.
    EXPECT_TRUE(FrmMain->TimerStart->isActive());
    FrmMain->TimerStart->stop();
    EXPECT_FALSE(FrmMain->SoftCanColse);
    EXPECT_TRUE(FrmMain->isVisible());
    EXPECT_TRUE(YwTablesPending);
    // Showing the main window locks the client.
    ASSERT_NE(CurUser, nullptr);
    EXPECT_TRUE(CurUser->Lock());
    EXPECT_EQ(FrmMain->NowFrmManager.data(), FrmMap.data());
    EXPECT_EQ(FrmMapMain->MyFrmMain.data(), FrmMain);
    // Sixteen steps of twenty: 80 %; the screen has left start mode and is closed.
    EXPECT_EQ(GetFrmStart()->StepBar.Percent(), 80);
    EXPECT_FALSE(GetFrmStart()->First);
    EXPECT_FALSE(GetFrmStart()->isVisible());
    // Only the map slots are assigned.
    ASSERT_NE(EventDsp, nullptr);
    EXPECT_TRUE(EventDsp->OnEventMap);
    for (const TDspEvent *slot : {&EventDsp->OnEvent, &EventDsp->OnEventEmployee, &EventDsp->OnEvent2,
                                  &EventDsp->OnEventCard, &EventDsp->OnEventCards, &EventDsp->OnEventWM,
                                  &EventDsp->OnEventMain})
        EXPECT_FALSE(*slot);
    // The data layer's notices (the database lost and back) show in the status bar, no box.
    FrmMain->resize(900, 600);
    QCoreApplication::processEvents();
    const QRect field(FrmMain->VersionInfoStatus1->mapTo(FrmMain, QPoint(0, 0)),
                      FrmMain->VersionInfoStatus1->size());
    const QImage blank = FrmMain->grab().toImage().copy(field);
    const int boxesBefore = int(messages.Texts.size());
    ShowStatusNotice(QStringLiteral("数据库无法连接"));
    EXPECT_EQ(FrmMain->VersionInfoStatus1->text(), QStringLiteral("数据库无法连接"));
    const QImage told = FrmMain->grab().toImage().copy(field);
    told.save(QCoreApplication::applicationDirPath() + QStringLiteral("/StartUpStatusNotice.png"));
    EXPECT_NE(told, blank) << "the notice is not drawn in the status bar";
    EXPECT_EQ(messages.Texts.size(), boxesBefore);
    ASSERT_NE(ControlStatusThread, nullptr);
    EXPECT_TRUE(ControlStatusThread->OnEventMap);
    EXPECT_FALSE(ControlStatusThread->OnEvent);
    EXPECT_TRUE(TKVControl::EventSink);
    EXPECT_NE(AllMapObject.load(), nullptr);
    EXPECT_NE(AllCardEvent, nullptr);
    // Later employee loads and long card event reads step the progress window and close it.
    ASSERT_TRUE(TAllEmployee::OnProgress && TAllEmployee::OnProgressClose && TAllCardEvent::OnLoading &&
                TAllCardEvent::OnLoadingClose);
    TAllEmployee::OnProgress(1, 3);
    TAllCardEvent::OnLoading(2, 3);
    EXPECT_TRUE(GetFrmProcess()->isVisible());
    EXPECT_EQ(GetFrmProcess()->ProgressBar->maximum(), 3);
    EXPECT_EQ(GetFrmProcess()->ProgressBar->value(), 2);
    TAllCardEvent::OnLoadingClose();
    EXPECT_FALSE(GetFrmProcess()->isVisible());
    // "界面风格配置" shows the one style editor, made at "loadingStyle"; locked, it stays hidden.
    ASSERT_NE(GetFrmStypeConfig(), nullptr);
    FrmMain->Action_FormConfig->trigger();
    EXPECT_FALSE(GetFrmStypeConfig()->isVisible());

    // Before the start timer the window refuses to close, without a message.
    bool shutDownRan = false;
    FrmMain->OnShutDown = [&] {
        shutDownRan = true;
        ShutDown();
    };
    const int shown = int(messages.Texts.size());
    FrmMain->close();
    EXPECT_TRUE(FrmMain->isVisible());
    EXPECT_EQ(messages.Texts.size(), shown);
    FrmMain->TimerStartTimer();
    ASSERT_NE(EventLiveGet, nullptr);
    EXPECT_TRUE(FrmMain->SoftCanColse);
    CurUser->SetLock(false);
    FrmMain->Action_FormConfig->trigger();
    EXPECT_TRUE(GetFrmStypeConfig()->isVisible());
    CurUser->SetLock(true);
    // Locked: a cancelled login keeps it open.
    vmtest::CancelLogin();
    FrmMain->close();
    EXPECT_TRUE(FrmMain->isVisible());
    EXPECT_FALSE(shutDownRan);

    vmtest::AnswerLogin(QStringLiteral("admin"), QStringLiteral("admin"));
    FrmMain->close();
    EXPECT_TRUE(shutDownRan);
    EXPECT_FALSE(FrmMain->isVisible());
    EXPECT_TRUE(AppExiting);
    // Every manager is gone, the debug queue before the log.
    EXPECT_EQ(EventLiveGet, nullptr);
    EXPECT_EQ(EventDsp, nullptr);
    EXPECT_EQ(ControlStatusThread, nullptr);
    EXPECT_EQ(AllMapObject.load(), nullptr);
    EXPECT_EQ(AllUser, nullptr);
    EXPECT_EQ(CurUser, nullptr);
    EXPECT_EQ(Debug, nullptr);
    EXPECT_EQ(AllLog, nullptr);
    EXPECT_EQ(PowerTree, nullptr);
    EXPECT_EQ(AllControlType, nullptr);
    EXPECT_EQ(AllCardEvent, nullptr);
    EXPECT_FALSE(TKVControl::EventSink);
    EXPECT_FALSE(TAllEmployee::OnProgress);
    EXPECT_FALSE(TAllCardEvent::OnLoading);
    EXPECT_EQ(GetFrmStypeConfig(), nullptr);
    // Thirteen announcements against ten parts: full, on the last step.
    EXPECT_EQ(GetFrmStart()->StepBar.Percent(), 100);
    EXPECT_EQ(GetFrmStart()->LabelStart->text(), QStringLiteral("卸载完成"));
    // After the shut-down a notice goes nowhere.
    ShowStatusNotice(QStringLiteral("later"));
    EXPECT_NE(FrmMain->VersionInfoStatus1->text(), QStringLiteral("later"));
    FreeWindows();
}

// An employee's last stored event reaches the map once when the program starts (the start-up
// sequence replays it; the main window's start timer of that first show does not again), and
// once more at a restore from the tray.
TEST_P(StartUpTest, TheLastStoredEventShowsOnceAtTheStartAndAgainAtARestore)
{
    vmtest::DataEnv env;
    ASSERT_TRUE(env.Start(GetParam()));
    ASSERT_TRUE(GetDataSystem()->Connect()); // makes the schema
    {
        QSqlQuery q(GetDataSystem()->ADOConnection());
        ASSERT_TRUE(
            q.exec(QStringLiteral("INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo, "
                                  "EmpEnable) VALUES (1, 'E1', 'Ann', '1001', TRUE)")))
            << q.lastError().text().toStdString();
    }
    const qint32 last = InsertCardEvent(GetDataSystem()->ADOConnection(), 0, 0, QStringLiteral("1001"),
                                        DateTimeValue::Now(), 11, QString());
    vmtest::MessageLog messages;
    RegisterProgramSteps(GetStartSteps());
    QList<qint32> replayed;
    GetStartSteps().OnStartUp(TStartStep::loadingLastEvent, 50, QStringLiteral("probe"), [&replayed] {
        EventDsp->OnEventMain = [&replayed](const REventDsp &r) { replayed << r.EventID; };
    });
    vmtest::AnswerLogin(QStringLiteral("admin"), QStringLiteral("admin"));
    ASSERT_TRUE(StartUp()) << messages.Texts.join(u'|').toStdString();
    EXPECT_EQ(replayed, QList<qint32>{last});
    // The first show's start timer runs by itself.
    ASSERT_TRUE(vmtest::WaitUntil([] { return FrmMain->SoftCanColse; }, 10000));
    vmtest::WaitUntil([] { return false; }, 300);
    EXPECT_EQ(replayed, QList<qint32>{last}) << "the start shows the last event twice";

    CurUser->SetLock(false);
    FrmMain->hide();
    FrmMain->RestoreFromTray();
    ASSERT_TRUE(FrmMain->TimerStart->isActive());
    ASSERT_TRUE(vmtest::WaitUntil([] { return !FrmMain->TimerStart->isActive(); }, 10000));
    EXPECT_EQ(replayed, (QList<qint32>{last, last}));

    ShutDownAfterLoop();
    FreeWindows();
}

TEST_P(StartUpTest, CancelledLoginEndsBeforeAnyStep)
{
    vmtest::DataEnv env;
    ASSERT_TRUE(env.Start(GetParam()));
    vmtest::MessageLog messages;
    int ran = 0;
    RegisterProgramSteps(GetStartSteps());
    GetStartSteps().OnStartUp(TStartStep::loadingStyle, 0, QStringLiteral("probe"), [&] { ++ran; });
    vmtest::CancelLogin();
    EXPECT_FALSE(StartUp());
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(FrmMain, nullptr);
    EXPECT_EQ(EventDsp, nullptr);
    EXPECT_EQ(AllLog, nullptr);
    EXPECT_EQ(PowerTree, nullptr);
    FreeWindows();
}

TEST_P(StartUpTest, AManagerThatCannotLoadEndsTheStartAndTellsTheOperator)
{
    vmtest::DataEnv env;
    ASSERT_TRUE(env.Start(GetParam()));
    ASSERT_TRUE(GetDataSystem()->Connect()); // makes the schema
    for (const char *sql : {"INSERT INTO TControl (ControlID, AreaID, Name, Type, ByIP, NetID) "
                            "VALUES (1, 0, 'C1', 0, TRUE, 0)",
                            "ALTER TABLE TControl RENAME COLUMN FuntionMast TO Gone"}) {
        QSqlQuery q(GetDataSystem()->ADOConnection());
        ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << q.lastError().text().toStdString();
    }
    vmtest::MessageLog messages;
    RegisterProgramSteps(GetStartSteps());
    vmtest::AnswerLogin(QStringLiteral("admin"), QStringLiteral("admin"));
    if (StartUp()) {
        ADD_FAILURE() << "started over a controller table without its column";
        ShutDownAfterLoop();
        FreeWindows();
        return;
    }
    ASSERT_EQ(messages.Texts.size(), 1) << messages.Texts.join(u'|').toStdString();
    EXPECT_TRUE(messages.Texts[0].contains(QStringLiteral("FuntionMast"))) << messages.Texts[0].toStdString();
    // What was made is freed again, in the shut-down order.
    EXPECT_TRUE(ShutDownDone());
    EXPECT_EQ(FrmMain, nullptr);
    EXPECT_EQ(AllKVControl, nullptr);
    EXPECT_EQ(EventDsp, nullptr);
    FreeWindows();
}

// A login inside the running program that ends it (the attempt limit on an unlock or on the
// close query) ends the message loop; the shut-down after it runs with the exiting flag set,
// the poller flagged and the status thread's OnEvent cleared, as a close does. One program
// per case: (engine, road).
struct RLoginRoad
{
    const char *Name;
    void (*Login)();
};
const RLoginRoad LoginRoads[] = {
    {"Unlock", [] { FrmMain->SetLock(false); }},
    {"CloseQuery", [] { FrmMain->close(); }},
};

class LoginEndsProgramTest : public ::testing::TestWithParam<std::tuple<int, int>>
{
protected:
    void TearDown() override { GetStartSteps().Clear(); }
};

TEST_P(LoginEndsProgramTest, ShutDownRunsAsACloseDoes)
{
    const auto [engine, roadIndex] = GetParam();
    const RLoginRoad &road = LoginRoads[roadIndex];
    vmtest::DataEnv env;
    ASSERT_TRUE(env.Start(engine));
    vmtest::MessageLog messages;
    RegisterProgramSteps(GetStartSteps());
    struct
    {
        bool Ran = false, Exiting = false, PollerFlagged = false, OnEventCleared = false;
    } first;
    GetStartSteps().OnShutDown(TShutStep::Stop485, -100, QStringLiteral("probe"), [&first] {
        first.Ran = true;
        first.Exiting = AppExiting;
        first.PollerFlagged = EventLiveGet && EventLiveGet->Exiting();
        first.OnEventCleared = ControlStatusThread && !ControlStatusThread->OnEvent;
    });
    vmtest::AnswerLogin(QStringLiteral("admin"), QStringLiteral("admin"));
    ASSERT_TRUE(StartUp());
    FrmMain->TimerStart->stop();
    FrmMain->TimerStartTimer();
    ASSERT_NE(EventLiveGet, nullptr);
    ASSERT_NE(ControlStatusThread, nullptr);
    ControlStatusThread->OnEvent = [](const RControlStatusDsp &) {};
    RRunConfig run = GetConfig()->RunConfig();
    run.TryLoginTimes = 1;
    GetConfig()->SetRunConfig(run);

    vmtest::AnswerLogin(QStringLiteral("admin"), QStringLiteral("wrong"));
    road.Login();
    ASSERT_TRUE(TerminateRequested());
    EXPECT_FALSE(ShutDownDone());
    EXPECT_FALSE(AppExiting);

    ShutDownAfterLoop();
    EXPECT_TRUE(first.Ran);
    EXPECT_TRUE(first.Exiting);
    EXPECT_TRUE(first.PollerFlagged);
    EXPECT_TRUE(first.OnEventCleared);
    EXPECT_TRUE(ShutDownDone());
    EXPECT_FALSE(FrmMain->isVisible());
    EXPECT_EQ(EventDsp, nullptr);
    EXPECT_EQ(AllCardEvent, nullptr);
    // A second call after the sequence does nothing.
    ShutDownAfterLoop();
    FreeWindows();
    GetStartSteps().Clear();
}

// A server that stops answering (its processes halted, their sockets open) just before the
// close, or long enough before it for the operator to have been told: the shut-down still ends
// within 5 s, whatever its steps had under way on the server.
class HungServerShutDownTest : public ::testing::TestWithParam<int>
{
protected:
    void TearDown() override { GetStartSteps().Clear(); }
};

TEST_P(HungServerShutDownTest, EndsWithinFiveSeconds)
{
    const int hungForMs = GetParam();
    vmtest::TPrivateCluster cluster;
    ASSERT_TRUE(cluster.Ready()) << "VELMORA_TEST_PGCLUSTER: run the tests through scripts/testenv";
    {
        vmtest::DataEnv env;
        ASSERT_TRUE(env.Start(1));
        vmtest::MessageLog messages;
        RegisterProgramSteps(GetStartSteps());
        vmtest::AnswerLogin(QStringLiteral("admin"), QStringLiteral("admin"));
        ASSERT_TRUE(StartUp()) << messages.Texts.join(u'|').toStdString();
        FrmMain->TimerStart->stop();
        FrmMain->TimerStartTimer();
        ASSERT_NE(EventLiveGet, nullptr);
        vmtest::WaitUntil([] { return false; }, 3 * TEventLiveGet::Interval);

        env.ClosePeer();
        ASSERT_TRUE(cluster.Server(QStringLiteral("hang")));
        vmtest::WaitUntil([] { return false; }, hungForMs);
        QElapsedTimer took;
        took.start();
        ShutDownAfterLoop();
        const qint64 ms = took.elapsed();
        EXPECT_TRUE(ShutDownDone());
        EXPECT_EQ(EventLiveGet, nullptr);
        EXPECT_LT(ms, 5000) << "the shut-down waited on the silent server";
        std::cout << "shut-down with the server hung for " << hungForMs << " ms took " << ms << " ms\n";
        FreeWindows();
        GetStartSteps().Clear();
        // The test's own clean-up speaks to the server again.
        ASSERT_TRUE(cluster.Server(QStringLiteral("resume")));
    }
}

INSTANTIATE_TEST_SUITE_P(PostgreSQL, HungServerShutDownTest, ::testing::Values(0, 4000),
                         [](const auto &info) { return "HungFor" + std::to_string(info.param) + "ms"; });

INSTANTIATE_TEST_SUITE_P(EnginesAndRoads, LoginEndsProgramTest,
                         ::testing::Combine(::testing::Values(0, 1), ::testing::Values(0, 1)),
                         [](const auto &info) {
                             return std::string(vmtest::EngineName(std::get<0>(info.param))) +
                                    LoginRoads[std::get<1>(info.param)].Name;
                         });

INSTANTIATE_TEST_SUITE_P(Engines, StartUpTest, ::testing::Values(0, 1),
                         [](const auto &info) { return std::string(vmtest::EngineName(info.param)); });

} // namespace

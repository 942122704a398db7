// The start-up and shut-down sequences over a real installation database on both engines:
// login, the announced steps, the wiring of the event road to the map, the close query and
// the release of everything in groups; a cancelled login ends before any step.
#include "AppTestEnv.h"
#include "client/data/DataTestEnv.h"
#include "client/data/OutageWatch.h"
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
#include "data/TAllLog.h"
#include "data/TAllUser.h"
#include "data/TDBLink.h"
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
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QImage>
#include <QProgressBar>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include "support/RunQueueWait.h"
#include "support/TestEnv.h"

#include <iostream>
#include <set>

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
    told.save(QString::fromStdString(vmtest::outputFolder()) + QStringLiteral("/StartUpStatusNotice.png"));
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
        // The start screen's event loop, as a timer of its own sees it through the steps: the
        // longest gap less the window's thread's waits for a processor (a loaded machine's, not
        // the program's; RunQueueWait.h). The steps' own work is in it too, as the operator sees it.
        vmtest::StandStillMeter meter;
        QElapsedTimer took;
        took.start();
        QTimer ticker;
        ticker.setInterval(10);
        QObject::connect(&ticker, &QTimer::timeout, [&] { meter.tick(took.elapsed()); });
        meter.restart(0);
        ticker.start();
        ShutDownAfterLoop();
        meter.tick(took.elapsed());
        ticker.stop();
        const qint64 ms = took.elapsed();
        EXPECT_TRUE(ShutDownDone());
        EXPECT_EQ(EventLiveGet, nullptr);
        EXPECT_LT(ms, 5000) << "the shut-down waited on the silent server";
        EXPECT_LT(meter.ownMs(), 200 * vmtest::kSanitizerSlowdown)
            << "the window stood still " << meter.ownGapMs() << " ms in the shut-down, " << meter.ownMachineMs()
            << " ms of it waiting for a processor";
        std::cout << "shut-down with the server hung for " << hungForMs << " ms took " << ms << " ms\n";
        FreeWindows();
        GetStartSteps().Clear();
        // The test's own clean-up speaks to the server again.
        ASSERT_TRUE(cluster.Server(QStringLiteral("resume")));
    }
}

// Another program holding the data file for writing: the sqlite3 shell in a transaction begun
// with BEGIN EXCLUSIVE. In the write-ahead journal that the console keeps, every read still goes
// through and every write is refused.
class TSqliteShellLock
{
public:
    ~TSqliteShellLock()
    {
        if (FShell.state() != QProcess::NotRunning) {
            FShell.kill();
            FShell.waitForFinished(5000);
        }
    }
    bool Hold(const QString &File)
    {
        FShell.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        FShell.start(QStringLiteral("sqlite3"), {File});
        if (!FShell.waitForStarted(5000))
            return false;
        FShell.write("BEGIN EXCLUSIVE;\nselect 'locked';\n");
        QByteArray out;
        QElapsedTimer t;
        t.start();
        while (!out.contains("locked") && t.elapsed() < 10000 && FShell.waitForReadyRead(1000))
            out += FShell.readAllStandardOutput();
        return out.contains("locked");
    }
    // The shell ends its transaction and quits (the event loop turns meanwhile).
    bool Release()
    {
        FShell.write("COMMIT;\n.quit\n");
        FShell.closeWriteChannel();
        return vmtest::WaitUntil([&] { return FShell.state() == QProcess::NotRunning; }, 10000) &&
               FShell.exitCode() == 0;
    }

private:
    QProcess FShell;
};

QString DataFile()
{
    return GetDBLink()->AccessPath(GetDBLink()->DBConif());
}

// Rows of table TLog whose msg is Msg (read on the console's connection).
int LogRows(const QString &Msg)
{
    QSqlQuery q(GetDataSystem()->ADOConnection());
    q.prepare(QStringLiteral("select count(*) from TLog where msg = :m"));
    q.bindValue(QStringLiteral(":m"), Msg);
    return q.exec() && q.next() ? q.value(0).toInt() : -1;
}

// The operator's click on the login dialog's OK and the first box after it: when it came and
// the event loop's longest stand-still up to it (a 10 ms timer of its own), each less the time
// the window's thread waited for a processor meanwhile (a loaded machine made that 0.5 s once:
// the machine's, not the program's; RunQueueWait.h).
class TLoginBoxWatch
{
public:
    TLoginBoxWatch()
    {
        FClock.start();
        FTicker.setInterval(10);
        QObject::connect(&FTicker, &QTimer::timeout, [this] { FMeter.tick(FClock.elapsed()); });
        OperatorMessage::SetHandler(
            [this](OperatorMessage::Icon, OperatorMessage::Buttons, const QString &, const QString &text) {
                Boxes << text;
                if (FBoxAt < 0) {
                    FBoxAt = FClicked.elapsed();
                    FMeter.tick(FClock.elapsed());
                    GapToBox = FMeter.ownMs();
                    FTicker.stop();
                    FMachineMs = (vmtest::runQueueWaitNs() - FWaitAtClickNs) / 1000000;
                }
                return true;
            });
    }
    ~TLoginBoxWatch() { OperatorMessage::SetHandler({}); }
    // Types admin's code and password and clicks OK (inside the dialog's hook).
    void Click(TFrmLogin *d)
    {
        d->Edt_UserCode->setText(QStringLiteral("admin"));
        d->Edt_PassWard->setText(QStringLiteral("admin"));
        FClicked.start();
        FWaitAtClickNs = vmtest::runQueueWaitNs();
        FMeter.restart(FClock.elapsed());
        FTicker.start();
        d->ButtonOkClick();
    }
    // From the click to the first box, less the window's thread's waits for a processor.
    qint64 ToldMs() const { return FBoxAt - FMachineMs; }
    std::string Account() const
    {
        return ": told after " + std::to_string(FBoxAt) + " ms, " + std::to_string(FMachineMs) +
               " ms of it the window's thread waited for a processor";
    }

    QStringList Boxes;
    qint64 GapToBox = -1;

private:
    vmtest::StandStillMeter FMeter;
    QElapsedTimer FClock, FClicked;
    QTimer FTicker;
    qint64 FBoxAt = -1, FMachineMs = 0;
    int64_t FWaitAtClickNs = 0;
};

class DataFileInUseTest : public ::testing::Test
{
protected:
    void TearDown() override { GetStartSteps().Clear(); }
};

// Held at the login: the operator is told within 2 s that another program uses the file (not
// to choose another one); once that program is closed and the link dialog confirmed, the login
// goes on and the console starts with its writes done.
TEST_F(DataFileInUseTest, AtTheLoginToldWithinTwoSecondsAndTheStartGoesOnOnceLetGo)
{
    vmtest::DataEnv env;
    ASSERT_TRUE(env.Start(0));
    ASSERT_TRUE(GetDataSystem()->Connect()); // makes the data file, in the write-ahead journal
    GetDataSystem()->Disconnect();
    TSqliteShellLock shell;
    ASSERT_TRUE(shell.Hold(DataFile()));

    TLoginBoxWatch watch;
    RegisterProgramSteps(GetStartSteps());
    bool linkOffered = false, released = false;
    vmtest::OnLoginDialog([&](TFrmLogin *d) {
        // The operator closes the other program, then confirms the link dialog.
        d->ShowDataLink = [&] {
            linkOffered = true;
            released = shell.Release();
            return true;
        };
        watch.Click(d);
    });
    const bool started = StartUp();
    OperatorMessage::SetHandler({});
    const QStringList &boxes = watch.Boxes;
    ASSERT_TRUE(started) << boxes.join(u'|').toStdString();
    ASSERT_EQ(boxes.size(), 1) << boxes.join(u'|').toStdString();
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("另一个程序使用"))) << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].contains(DataFile())) << boxes[0].toStdString();
    EXPECT_FALSE(boxes[0].contains(QStringLiteral("选择正确的数据库文件"))) << boxes[0].toStdString();
    EXPECT_LT(watch.ToldMs(), 2000) << "the operator waited for the lock" << watch.Account();
    EXPECT_LT(watch.GapToBox, 200 * vmtest::kSanitizerSlowdown)
        << "the window stood still " << watch.GapToBox << " ms while the login waited for the lock";
    EXPECT_TRUE(linkOffered);
    EXPECT_TRUE(released);
    EXPECT_FALSE(GetDataSystem()->InUse());
    ShutDownAfterLoop();
    FreeWindows();
}

// Held while the console runs: no statement holds the window over 2 s, the operator is told once
// (status bar, no box) within 2 s of the first refused write and once when the file can be
// written again; the operation log entries made meanwhile reach table TLog once each, and a save
// refused meanwhile goes through when made again.
TEST_F(DataFileInUseTest, WhileTheConsoleRunsToldOnceAndNothingIsLost)
{
    vmtest::DataEnv env;
    ASSERT_TRUE(env.Start(0));
    vmtest::MessageLog messages;
    RegisterProgramSteps(GetStartSteps());
    vmtest::AnswerLogin(QStringLiteral("admin"), QStringLiteral("admin"));
    ASSERT_TRUE(StartUp()) << messages.Texts.join(u'|').toStdString();
    FrmMain->TimerStart->stop();
    FrmMain->TimerStartTimer();
    CurUser->SetLock(false);
    TSqliteShellLock shell;
    ASSERT_TRUE(shell.Hold(DataFile()));

    vmtest::TOutageWatch watch;
    watch.Watch();
    watch.startMeasuring();
    const QString first = QStringLiteral("while held 1"), second = QStringLiteral("while held 2");
    // Each operation as the operator's click runs it: one event of the loop.
    const auto turn = [] { vmtest::WaitUntil([] { return false; }, 50); };
    EXPECT_FALSE(AllLog->AddLog(QStringLiteral("R8"), first));
    turn();
    RAreaData area;
    area.AreaName = QStringLiteral("held area");
    QElapsedTimer save;
    save.start();
    EXPECT_EQ(GetDataSystem()->AddArea(area), 8);
    EXPECT_LT(save.elapsed(), 500) << "a write waits the whole lock time again once told";
    turn();
    EXPECT_FALSE(AllLog->AddLog(QStringLiteral("R8"), second));
    ASSERT_TRUE(vmtest::WaitUntil([&] { return !watch.notices.isEmpty(); }, 2000));
    vmtest::WaitUntil([] { return false; }, 1000); // more retries: nothing more is told
    EXPECT_LT(watch.maxGap, 200 * vmtest::kSanitizerSlowdown)
        << "a statement waited " << watch.maxGap << " ms for the lock" << watch.gapAccount();
    ASSERT_EQ(watch.notices.size(), 1) << watch.notices.join(u'|').toStdString();
    EXPECT_TRUE(watch.notices[0].contains(QStringLiteral("另一个程序使用"))) << watch.notices[0].toStdString();
    EXPECT_LT(watch.noticeAt[0], 2000);
    EXPECT_TRUE(watch.boxes.isEmpty()) << watch.boxes.join(u'|').toStdString();
    EXPECT_TRUE(GetDataSystem()->InUse());

    ASSERT_TRUE(shell.Release());
    ASSERT_TRUE(vmtest::WaitUntil([&] { return watch.notices.size() >= 2; }, 3000));
    EXPECT_EQ(watch.notices[1], QStringLiteral("数据库文件已可以写入。"));
    EXPECT_EQ(LogRows(first), 1);
    EXPECT_EQ(LogRows(second), 1);
    EXPECT_EQ(GetDataSystem()->PendingLogEntries(), 0);
    EXPECT_EQ(GetDataSystem()->AddArea(area), 0);
    vmtest::WaitUntil([] { return false; }, 3 * TDataSystem::InUseRetryMs);
    EXPECT_EQ(watch.notices.size(), 2) << watch.notices.join(u'|').toStdString();
    watch.Unwatch();
    ShutDownAfterLoop();
    FreeWindows();
}

// A server that takes connections and never answers (every process of it halted) at the login:
// the operator is told when the connect time-out ends and offered the link dialog, the window
// drawing all the while.
TEST(HungServerLoginTest, ToldAtTheConnectTimeOutTheWindowDrawing)
{
    vmtest::TPrivateCluster cluster;
    ASSERT_TRUE(cluster.Ready()) << "VELMORA_TEST_PGCLUSTER: run the tests through scripts/testenv";
    {
        vmtest::DataEnv env;
        ASSERT_TRUE(env.Start(1));
        env.ClosePeer();
        ASSERT_TRUE(cluster.Server(QStringLiteral("hang")));
        TLoginBoxWatch watch;
        RegisterProgramSteps(GetStartSteps());
        bool linkOffered = false;
        vmtest::OnLoginDialog([&](TFrmLogin *d) {
            // The operator cancels the link dialog: the program ends.
            d->ShowDataLink = [&] {
                linkOffered = true;
                return false;
            };
            watch.Click(d);
        });
        const bool started = StartUp();
        const QStringList &boxes = watch.Boxes;
        EXPECT_FALSE(started);
        ASSERT_EQ(boxes.size(), 1) << boxes.join(u'|').toStdString();
        EXPECT_TRUE(linkOffered);
        EXPECT_LT(watch.GapToBox, 200 * vmtest::kSanitizerSlowdown)
            << "the window stood still " << watch.GapToBox << " ms while the login waited for the server";
        // The login's connect time-out (6 s), and 2 s for the rest of the click on a loaded machine.
        EXPECT_LT(watch.ToldMs(), 8000) << "the operator waited past the connect time-out" << watch.Account();
        FreeWindows();
        GetStartSteps().Clear();
        // The test's own clean-up speaks to the server again.
        ASSERT_TRUE(cluster.Server(QStringLiteral("resume")));
    }
}

// Closing the console while its database does not answer: the server stopped or hung (every
// process of it halted), or, on the data file, held by another program for writing.
enum TDeadDB
{
    ServerStopped,
    ServerHung,
    FileHeld,
};
const char *const kDeadDBNames[] = {"ServerStopped", "ServerHung", "FileHeld"};

class DeadDatabaseCloseTest : public ::testing::TestWithParam<std::tuple<int, bool>>
{
protected:
    void TearDown() override { GetStartSteps().Clear(); }
};

// Locked, the close asks for a login, which cannot check the password: the operator is told so
// in the login dialog, which stays, and the console stays up and locked (only an operator may
// end it); the window never stands still over 200 ms. Once the database is back the same close
// goes through. Unlocked, the console ends within 5 s of the click.
TEST_P(DeadDatabaseCloseTest, LockedStaysAndSaysWhyUnlockedEndsWithinFiveSeconds)
{
    const auto [dead, locked] = GetParam();
    std::unique_ptr<vmtest::TPrivateCluster> cluster;
    if (dead != FileHeld) {
        cluster = std::make_unique<vmtest::TPrivateCluster>();
        ASSERT_TRUE(cluster->Ready()) << "VELMORA_TEST_PGCLUSTER: run the tests through scripts/testenv";
    }
    vmtest::DataEnv env;
    ASSERT_TRUE(env.Start(dead == FileHeld ? 0 : 1));
    vmtest::MessageLog messages;
    RegisterProgramSteps(GetStartSteps());
    vmtest::AnswerLogin(QStringLiteral("admin"), QStringLiteral("admin"));
    ASSERT_TRUE(StartUp()) << messages.Texts.join(u'|').toStdString();
    FrmMain->TimerStart->stop();
    FrmMain->TimerStartTimer();
    vmtest::WaitUntil([] { return false; }, 3 * TEventLiveGet::Interval);
    if (!locked)
        CurUser->SetLock(false);
    ASSERT_EQ(CurUser->Lock(), locked);

    vmtest::TOutageWatch watch;
    watch.Watch();
    TSqliteShellLock shell;
    if (dead == FileHeld) {
        ASSERT_TRUE(shell.Hold(DataFile()));
    } else {
        env.ClosePeer();
        ASSERT_TRUE(cluster->Server(dead == ServerStopped ? QStringLiteral("stop") : QStringLiteral("hang")));
    }
    auto revive = [&] {
        if (dead == FileHeld)
            return shell.Release();
        return cluster->Server(dead == ServerStopped ? QStringLiteral("start") : QStringLiteral("resume"));
    };
    watch.startMeasuring();
    if (locked) {
        bool stayed = false;
        qint64 clickTook = -1;
        vmtest::OnLoginDialog([&](TFrmLogin *d) {
            d->Edt_UserCode->setText(QStringLiteral("admin"));
            d->Edt_PassWard->setText(QStringLiteral("admin"));
            QElapsedTimer t;
            t.start();
            d->ButtonOkClick();
            clickTook = t.elapsed();
            stayed = d->isVisible();
            d->ButtonCancelClick();
        });
        FrmMain->close();
        watch.ticker.stop();
        EXPECT_LT(watch.maxGap, 200 * vmtest::kSanitizerSlowdown) << "the window stood still for " << watch.maxGap << " ms";
        EXPECT_TRUE(stayed) << "the login dialog went away";
        EXPECT_LT(clickTook, TDataSystem::AnswerWaitMs + 500);
        ASSERT_EQ(watch.boxes.size(), 1) << watch.boxes.join(u'|').toStdString();
        EXPECT_TRUE(watch.boxes[0].contains(QStringLiteral("无法核对密码"))) << watch.boxes[0].toStdString();
        EXPECT_TRUE(FrmMain->isVisible());
        EXPECT_FALSE(AppExiting);
        EXPECT_FALSE(ShutDownDone());
        EXPECT_TRUE(CurUser->Lock());
        std::cout << "the login answered in " << clickTook << " ms\n";

        ASSERT_TRUE(revive());
        vmtest::AnswerLogin(QStringLiteral("admin"), QStringLiteral("admin"));
        FrmMain->close();
        EXPECT_TRUE(ShutDownDone()) << "the close did not go through with the database back";
    } else {
        // The operator was told that the server went away (or, on the data file, a write was
        // refused), then clicks.
        if (dead == FileHeld) {
            EXPECT_FALSE(AllLog->AddLog(QStringLiteral("R9"), QStringLiteral("before the close")));
        }
        EXPECT_TRUE(vmtest::WaitUntil([&] { return !watch.notices.isEmpty(); }, 5000)) << "nothing was told";
        // Long enough for the timers' readers to be in their attempts to connect again.
        vmtest::WaitUntil([] { return false; }, 2000);
        QElapsedTimer took;
        took.start();
        FrmMain->close();
        const qint64 closed = took.elapsed();
        watch.ticker.stop();
        // The message loop the close ends is the test's: the program's return from it stands
        // the exit guard down, which would otherwise end this process while the server starts
        // again below (over 3 s on a loaded machine), before the case's result is written.
        EventLoopEnded();
        EXPECT_TRUE(ShutDownDone());
        EXPECT_EQ(EventLiveGet, nullptr);
        // From the fault through the whole shut-down (the start screen's steps).
        EXPECT_LT(watch.maxGap, 200 * vmtest::kSanitizerSlowdown)
            << "the window stood still for " << watch.maxGap << " ms" << watch.gapAccount();
        // What the program does after its message loop: the windows go, then the process ends
        // within its exit grace (1.5 s) whatever still waits.
        watch.Unwatch();
        FreeWindows();
        const qint64 ms = took.elapsed();
        EXPECT_LT(ms, 3500) << "the close waited on the database";
        std::cout << "the close took " << closed << " ms, with the windows freed " << ms << " ms\n";
        EXPECT_TRUE(revive());
        return;
    }
    watch.Unwatch();
    FreeWindows();
}

INSTANTIATE_TEST_SUITE_P(Faults, DeadDatabaseCloseTest,
                         ::testing::Values(std::make_tuple(int(ServerStopped), true),
                                           std::make_tuple(int(ServerHung), true),
                                           std::make_tuple(int(ServerStopped), false),
                                           std::make_tuple(int(ServerHung), false),
                                           std::make_tuple(int(FileHeld), false)),
                         [](const auto &info) {
                             return std::string(kDeadDBNames[std::get<0>(info.param)]) +
                                    (std::get<1>(info.param) ? "_Locked" : "_Unlocked");
                         });

// A feed of the server program that begins the moment the main window shows: every event it
// writes reaches the map once, however soon after the show; the rows stored before the start
// do not.
class EventsFromTheShowTest : public ::testing::TestWithParam<int>
{
protected:
    void TearDown() override { GetStartSteps().Clear(); }
};

TEST_P(EventsFromTheShowTest, EveryEventAfterTheShowOnceNoneFromBefore)
{
    vmtest::DataEnv env;
    ASSERT_TRUE(env.Start(GetParam()));
    ASSERT_TRUE(GetDataSystem()->Connect()); // makes the schema
    const QString python =
        QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3");
    const QStringList feedArgs{QString::fromStdString(vmtest::sourcePath("tools/eventfeed/eventfeed.py")),
                               QStringLiteral("--folder"), env.Folder()};
    auto run = [&](const QStringList &args) {
        QProcess p;
        p.start(python, feedArgs + args);
        EXPECT_TRUE(p.waitForFinished(30000) && p.exitCode() == 0) << p.readAllStandardError().toStdString();
    };
    run({QStringLiteral("seed")});
    run({QStringLiteral("events"), QStringLiteral("--count"), QStringLiteral("4"), QStringLiteral("--alarms"),
         QStringLiteral("2")});

    vmtest::MessageLog messages;
    RegisterProgramSteps(GetStartSteps());
    QProcess feed;
    QList<std::pair<bool, qint32>> shown;
    // Right after the main window shows (the step's hook before it takes the starting point).
    GetStartSteps().OnStartUp(TStartStep::loadingMainForm, 10, QStringLiteral("feed"), [&] {
        EventDsp->OnEventMain = [&shown](const REventDsp &r) {
            if (r.isLive)
                shown.append({r.IsAlarm, r.EventID});
        };
        feed.start(python, feedArgs + QStringList{QStringLiteral("events"), QStringLiteral("--count"),
                                                  QStringLiteral("16"), QStringLiteral("--alarms"),
                                                  QStringLiteral("4"), QStringLiteral("--rate"),
                                                  QStringLiteral("20")});
    });
    vmtest::AnswerLogin(QStringLiteral("admin"), QStringLiteral("admin"));
    ASSERT_TRUE(StartUp()) << messages.Texts.join(u'|').toStdString();
    ASSERT_TRUE(vmtest::WaitUntil([&] { return feed.state() == QProcess::NotRunning; }, 30000));
    ASSERT_EQ(feed.exitCode(), 0) << feed.readAllStandardError().toStdString();
    QList<std::pair<bool, qint32>> written;
    static const QRegularExpression line(QStringLiteral("^(event|alarm) (\\d+) "));
    for (const QString &l : QString::fromUtf8(feed.readAllStandardOutput()).split(u'\n'))
        if (const auto m = line.match(l); m.hasMatch())
            written.append({m.captured(1) == QStringLiteral("alarm"), m.captured(2).toInt()});
    ASSERT_EQ(written.size(), 20);
    ASSERT_TRUE(vmtest::WaitUntil([&] { return shown.size() >= written.size(); }, 10000))
        << shown.size() << " of " << written.size() << " shown";
    vmtest::WaitUntil([] { return false; }, 4 * TEventLiveGet::Interval);
    using TSeen = std::set<std::pair<bool, qint32>>;
    const TSeen once(shown.begin(), shown.end()), feedRows(written.begin(), written.end());
    EXPECT_EQ(once.size(), size_t(shown.size())) << "an event shown twice";
    EXPECT_TRUE(once == feedRows) << "shown " << shown.size() << ", the feed's rows " << written.size();
    ShutDownAfterLoop();
    FreeWindows();
}

INSTANTIATE_TEST_SUITE_P(Engines, EventsFromTheShowTest, ::testing::Values(0, 1),
                         [](const auto &info) { return std::string(vmtest::EngineName(info.param)); });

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

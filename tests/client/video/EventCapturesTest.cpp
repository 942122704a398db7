// The event capture pool: a picture written off the UI thread as a whole JPEG (ffprobe reads
// it) and told on the UI thread, failures told as such, the bound on waiting captures (skipped
// and counted, never blocking, per camera), captures that waited too long given up, outcomes of
// an object that went never told, cameras served in turn and at once, and the close's count.
#include "VideoTestEnv.h"

#include "data/TStartSteps.h"
#include "platform/IdlePriority.h"
#include "video/TEventCaptures.h"
#include "video/VideoSteps.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>
#include <memory>
#include <stdexcept>

namespace {

// Writes a 64x48 picture as a JPEG (through Qt's writer) into the file it is given.
bool WriteJpeg(const QString &AFile)
{
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 40));
    QPainter(&picture).fillRect(0, 0, 32, 48, QColor(20, 20, 220));
    return picture.save(AFile, "JPG");
}

class EventCapturesTest : public ::testing::Test
{
protected:
    // Normal priority: at idle priority a machine busy with other programs (or a sanitizer
    // build) leaves a worker waiting for the processor for seconds, past the age bound, which is
    // not what these tests measure. The idle priority has a test of its own.
    void SetUp() override
    {
        TEventCaptures::SetWorkerNice(0);
        ASSERT_TRUE(TEventCaptures::Drain(10000));
    }
    void TearDown() override { TEventCaptures::SetWorkerNice(TEventCaptures::IdleNice); }
    vmtest::VideoFolder folder;
};

// Unless told otherwise the workers run at idle priority: the window and the live pictures come
// first.
TEST(EventCapturesPriority, TheWorkersRunAtIdlePriority)
{
    vmtest::VideoFolder folder;
    QObject camera;
    std::atomic<int> nice{-100};
    ASSERT_TRUE(TEventCaptures::Post(
        &camera, folder.Path(QStringLiteral("idle.jpg")),
        [&](const QString &APart) {
            nice = CurrentThreadNice();
            return WriteJpeg(APart);
        },
        {}));
    ASSERT_TRUE(TEventCaptures::Drain(60000));
    EXPECT_EQ(nice.load(), TEventCaptures::IdleNice);
}

TEST_F(EventCapturesTest, APictureIsWrittenOffTheUIThreadAndToldOnIt)
{
    struct Case
    {
        const char *What;
        int Kind; // 0 writes a JPEG, 1 answers false, 2 answers true writing nothing, 3 throws
        bool Saved;
    };
    const Case cases[] = {
        {"a JPEG written", 0, true},
        {"the take fails", 1, false},
        {"the take claims a picture it did not write", 2, false},
        {"the take throws", 3, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        const QString file = folder.Path(QStringLiteral("%1.jpg").arg(c.Kind));
        const TEventCaptures::RCounts before = TEventCaptures::Counts();
        std::atomic<bool> onUiThread{true};
        QObject context;
        int told = 0;
        bool saved = !c.Saved;
        bool toldOnUi = false;
        const bool posted = TEventCaptures::Post(
            &context, file,
            [&, kind = c.Kind](const QString &APart) {
                onUiThread = QThread::currentThread() == qApp->thread();
                if (kind == 3)
                    throw std::runtime_error("broken");
                return kind == 0 ? WriteJpeg(APart) : kind == 2;
            },
            [&](bool ASaved) {
                ++told;
                saved = ASaved;
                toldOnUi = QThread::currentThread() == qApp->thread();
            });
        ASSERT_TRUE(posted);
        EXPECT_TRUE(TEventCaptures::Pending(file)) << "the name is taken while the picture comes";
        ASSERT_TRUE(TEventCaptures::Drain(10000));
        EXPECT_FALSE(onUiThread) << "the picture was taken on the UI thread";
        EXPECT_EQ(told, 1);
        EXPECT_TRUE(toldOnUi);
        EXPECT_EQ(saved, c.Saved);
        EXPECT_FALSE(TEventCaptures::Pending(file));
        EXPECT_EQ(QFile::exists(file), c.Saved);
        EXPECT_FALSE(QFile::exists(file + QStringLiteral(".part"))) << "no temporary file is left";
        if (c.Saved) {
            EXPECT_EQ(vmtest::ProbeSize(file), QStringLiteral("mjpeg,64,48"));
        }
        const TEventCaptures::RCounts after = TEventCaptures::Counts();
        EXPECT_EQ(after.Written - before.Written, c.Saved ? 1 : 0);
        EXPECT_EQ(after.Failed - before.Failed, c.Saved ? 0 : 1);
    }
}

TEST_F(EventCapturesTest, PastTheBoundCapturesAreSkippedAndCountedAndLateOnesGivenUp)
{
    // The worker is held inside its first capture: the others wait behind it.
    std::atomic<bool> release{false};
    std::atomic<bool> holding{false};
    const TEventCaptures::RCounts before = TEventCaptures::Counts();
    QObject context;
    int told = 0;
    const auto outcome = [&](bool) { ++told; };
    ASSERT_TRUE(TEventCaptures::Post(
        &context, folder.Path(QStringLiteral("held.jpg")),
        [&](const QString &APart) {
            holding = true;
            while (!release)
                QThread::msleep(5);
            return WriteJpeg(APart);
        },
        outcome));
    ASSERT_TRUE(QTest::qWaitFor([&] { return holding.load(); }, 5000));
    for (int i = 1; i < TEventCaptures::MaxWaiting; ++i)
        ASSERT_TRUE(TEventCaptures::Post(&context, folder.Path(QStringLiteral("w%1.jpg").arg(i)), &WriteJpeg, outcome))
            << i;
    // Full: the next ones are skipped at once and counted.
    QElapsedTimer call;
    call.start();
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(TEventCaptures::Post(&context, folder.Path(QStringLiteral("s%1.jpg").arg(i)), &WriteJpeg, outcome));
    EXPECT_LT(call.elapsed(), 100) << "a full queue must not hold the caller";
    TEventCaptures::RCounts now = TEventCaptures::Counts();
    EXPECT_EQ(now.Skipped - before.Skipped, 5);
    EXPECT_EQ(now.Waiting, TEventCaptures::MaxWaiting);
    EXPECT_FALSE(QFile::exists(folder.Path(QStringLiteral("s0.jpg"))));

    // Held past the age limit: the waiting ones are not taken (their moment is gone).
    QTest::qWait(TEventCaptures::MaxAgeMs + 200);
    release = true;
    ASSERT_TRUE(TEventCaptures::Drain(10000));
    now = TEventCaptures::Counts();
    EXPECT_EQ(now.Written - before.Written, 1) << "the one under way is written";
    EXPECT_EQ(now.Late - before.Late, TEventCaptures::MaxWaiting - 1);
    EXPECT_EQ(told, 1) << "skipped and late captures tell no outcome";
    EXPECT_TRUE(QFile::exists(folder.Path(QStringLiteral("held.jpg"))));
    EXPECT_FALSE(QFile::exists(folder.Path(QStringLiteral("w1.jpg"))));

    // Room again: the next capture is taken at once.
    const QString next = folder.Path(QStringLiteral("next.jpg"));
    ASSERT_TRUE(TEventCaptures::Post(&context, next, &WriteJpeg, outcome));
    ASSERT_TRUE(TEventCaptures::Drain(10000));
    EXPECT_EQ(vmtest::ProbeSize(next), QStringLiteral("mjpeg,64,48"));
}

TEST_F(EventCapturesTest, TheOutcomeOfAnObjectThatWentIsNotTold)
{
    std::atomic<bool> release{false};
    auto context = std::make_unique<QObject>();
    bool told = false;
    const QString file = folder.Path(QStringLiteral("gone.jpg"));
    ASSERT_TRUE(TEventCaptures::Post(
        context.get(), file,
        [&](const QString &APart) {
            while (!release)
                QThread::msleep(5);
            return WriteJpeg(APart);
        },
        [&](bool) { told = true; }));
    context.reset();
    release = true;
    ASSERT_TRUE(TEventCaptures::Drain(10000));
    EXPECT_FALSE(told);
    EXPECT_TRUE(QFile::exists(file)) << "the picture itself is kept";
}

// Every camera has its own bound: a camera whose pictures pile up skips its own, never another's.
TEST_F(EventCapturesTest, TheBoundIsPerCameraSoABusyCameraStarvesNoOther)
{
    std::atomic<bool> release{false};
    std::atomic<bool> holding{false};
    QObject busy, other;
    const TEventCaptures::RCounts busyBefore = TEventCaptures::Counts(&busy);
    ASSERT_TRUE(TEventCaptures::Post(
        &busy, folder.Path(QStringLiteral("busy0.jpg")),
        [&](const QString &APart) {
            holding = true;
            while (!release)
                QThread::msleep(5);
            return WriteJpeg(APart);
        },
        {}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return holding.load(); }, 5000));
    for (int i = 1; i < TEventCaptures::MaxWaiting; ++i)
        ASSERT_TRUE(TEventCaptures::Post(&busy, folder.Path(QStringLiteral("busy%1.jpg").arg(i)), &WriteJpeg, {}));
    struct Case
    {
        const char *What;
        QObject *Camera;
        bool Taken;
    };
    const Case cases[] = {
        {"the busy camera's next picture is skipped", &busy, false},
        {"another camera's picture is taken at once", &other, true},
        {"and its next one too", &other, true},
        {"the busy camera still skips", &busy, false},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        const QString file = folder.Path(QStringLiteral("case%1.jpg").arg(n++));
        EXPECT_EQ(TEventCaptures::Post(c.Camera, file, &WriteJpeg, {}), c.Taken);
        if (c.Taken && TEventCaptures::PoolSize() > 1) {
            // Written while the busy camera's worker is still held.
            EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(file); }, 10000));
        }
    }
    EXPECT_EQ(TEventCaptures::Counts(&busy).Skipped - busyBefore.Skipped, 2);
    EXPECT_EQ(TEventCaptures::Counts(&other).Skipped, 0);
    release = true;
    ASSERT_TRUE(TEventCaptures::Drain(10000));
    EXPECT_EQ(TEventCaptures::Counts(&other).Written, 2);
}

// Cameras are served in turn, one picture of a camera at a time, by as many workers as the
// machine offers: a camera with a burst waiting does not hold a camera that asks later.
TEST_F(EventCapturesTest, CamerasAreServedInTurnOnePictureOfACameraAtATime)
{
    constexpr int Burst = 20, Few = 5;
    QObject burst, few;
    std::mutex lock;
    std::vector<char> order; // 'b' or 'f', in the order the pictures were written
    std::atomic<int> inBurst{0}, inFew{0}, mostInOne{0};
    const auto take = [&](std::atomic<int> &AIn, char AWho) {
        return [&, AWho](const QString &APart) {
            const int now = ++AIn;
            int seen = mostInOne.load();
            while (now > seen && !mostInOne.compare_exchange_weak(seen, now)) {
            }
            QThread::msleep(10);
            const bool ok = WriteJpeg(APart);
            --AIn;
            std::lock_guard<std::mutex> g(lock);
            order.push_back(AWho);
            return ok;
        };
    };
    for (int i = 0; i < Burst; ++i)
        ASSERT_TRUE(TEventCaptures::Post(&burst, folder.Path(QStringLiteral("b%1.jpg").arg(i)), take(inBurst, 'b'), {}));
    for (int i = 0; i < Few; ++i)
        ASSERT_TRUE(TEventCaptures::Post(&few, folder.Path(QStringLiteral("f%1.jpg").arg(i)), take(inFew, 'f'), {}));
    ASSERT_TRUE(TEventCaptures::Drain(20000));
    ASSERT_EQ(order.size(), size_t(Burst + Few));
    EXPECT_EQ(mostInOne.load(), 1) << "two pictures of one camera at once";
    // In turn, the later camera's pictures are all written long before the burst's end (first
    // come, first served would write them last, after the whole burst).
    const auto lastFew = std::find(order.rbegin(), order.rend(), 'f');
    const long lastFewAt = long(order.size()) - 1 - long(lastFew - order.rbegin());
    EXPECT_LT(lastFewAt, 2 * Few + 4) << std::string(order.begin(), order.end());
}

// The pool takes pictures of several cameras at the same moment.
TEST_F(EventCapturesTest, SeveralCamerasArePicturedAtOnce)
{
    const int cameras = std::min(4, TEventCaptures::PoolSize());
    if (cameras < 2)
        GTEST_SKIP() << "a machine of one core has a pool of one";
    std::vector<std::unique_ptr<QObject>> devices;
    std::atomic<int> inside{0};
    std::atomic<bool> together{false};
    for (int i = 0; i < cameras; ++i) {
        devices.push_back(std::make_unique<QObject>());
        ASSERT_TRUE(TEventCaptures::Post(
            devices.back().get(), folder.Path(QStringLiteral("at-once%1.jpg").arg(i)),
            [&, cameras](const QString &APart) {
                ++inside;
                // Each waits (bounded) until every camera's picture is under way.
                QElapsedTimer t;
                t.start();
                while (inside.load() < cameras && t.elapsed() < 10000)
                    QThread::msleep(2);
                if (inside.load() >= cameras)
                    together = true;
                return WriteJpeg(APart);
            },
            {}));
    }
    ASSERT_TRUE(TEventCaptures::Drain(30000));
    EXPECT_TRUE(together) << cameras << " cameras' pictures were never under way at once";
}

// The close takes what it can, drops the rest and says so in the log with every picture not
// taken since the last count (the minute's line may never have come).
TEST_F(EventCapturesTest, TheCloseTellsEveryPictureNotTaken)
{
    static QStringList lines;
    lines.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
        if (m.contains(QLatin1String("TEventCaptures")))
            lines << m;
    });
    TEventCaptures::TellNotTaken(); // what earlier tests left untold
    lines.clear();
    std::atomic<bool> release{false};
    std::atomic<bool> holding{false};
    QObject camera;
    const TEventCaptures::RCounts before = TEventCaptures::Counts();
    ASSERT_TRUE(TEventCaptures::Post(
        &camera, folder.Path(QStringLiteral("close0.jpg")),
        [&](const QString &APart) {
            holding = true;
            while (!release)
                QThread::msleep(5);
            return WriteJpeg(APart);
        },
        {}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return holding.load(); }, 5000));
    for (int i = 1; i < TEventCaptures::MaxWaiting + 3; ++i)
        TEventCaptures::Post(&camera, folder.Path(QStringLiteral("close%1.jpg").arg(i)), &WriteJpeg, {});
    // The picture under way ends while the close waits for it.
    // (Held past the close's 1 s of taking, released within its 1 s of waiting.)
    std::thread releaser([&] {
        QThread::msleep(1500);
        release = true;
    });
    TEventCaptures::Close(1000);
    releaser.join();
    qInstallMessageHandler(previous);
    const TEventCaptures::RCounts after = TEventCaptures::Counts();
    EXPECT_EQ(after.Waiting, 0);
    EXPECT_EQ(after.Written - before.Written, 1);
    // 3 skipped at the bound, 31 dropped at the close.
    EXPECT_EQ(after.Skipped - before.Skipped, 3 + TEventCaptures::MaxWaiting - 1);
    ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("%1 event pictures not taken").arg(3 + TEventCaptures::MaxWaiting - 1)))
        << lines[0].toStdString();
    EXPECT_FALSE(QFile::exists(folder.Path(QStringLiteral("close1.jpg"))));
    // Told once: a second close has nothing to say.
    lines.clear();
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
        if (m.contains(QLatin1String("TEventCaptures")))
            lines << m;
    });
    TEventCaptures::Close(200);
    qInstallMessageHandler(previous);
    EXPECT_TRUE(lines.isEmpty());
}

// The shut-down says it too: the step that stops the video, before the cameras close.
TEST_F(EventCapturesTest, TheShutDownTellsThePicturesNotTaken)
{
    static QStringList lines;
    TEventCaptures::TellNotTaken();
    lines.clear();
    TStartSteps steps;
    RegisterVideoSteps(steps);
    std::atomic<bool> release{false};
    std::atomic<bool> holding{false};
    QObject camera;
    ASSERT_TRUE(TEventCaptures::Post(
        &camera, folder.Path(QStringLiteral("shut0.jpg")),
        [&](const QString &APart) {
            holding = true;
            while (!release)
                QThread::msleep(5);
            return WriteJpeg(APart);
        },
        {}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return holding.load(); }, 5000));
    for (int i = 1; i < TEventCaptures::MaxWaiting + 2; ++i)
        TEventCaptures::Post(&camera, folder.Path(QStringLiteral("shut%1.jpg").arg(i)), &WriteJpeg, {});
    std::thread releaser([&] {
        QThread::msleep(200);
        release = true;
    });
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
        if (m.contains(QLatin1String("TEventCaptures")))
            lines << m;
    });
    steps.RunStep(TShutStep::StopVideo);
    qInstallMessageHandler(previous);
    releaser.join();
    EXPECT_EQ(TEventCaptures::Counts().Waiting, 0);
    // Released within the step's second of taking: the waiting ones were taken, 2 were skipped.
    ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("2 event pictures not taken"))) << lines[0].toStdString();
}

} // namespace

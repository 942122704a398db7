// The event capture worker: a picture written off the UI thread as a whole JPEG (ffprobe reads
// it) and told on the UI thread, failures told as such, the bound on waiting captures (skipped
// and counted, never blocking), captures that waited too long given up, and outcomes of an
// object that went never told.
#include "VideoTestEnv.h"

#include "video/TEventCaptures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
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
    void SetUp() override { ASSERT_TRUE(TEventCaptures::Drain(10000)); }
    vmtest::VideoFolder folder;
};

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

} // namespace

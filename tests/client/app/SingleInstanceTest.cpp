// The single-instance socket: a second start reaches the first, whose login dialog comes to
// the front (restored when minimised); the socket is the user's only; a name left behind by a
// crashed instance is taken over, a live one is not.
#include "AppTestEnv.h"
#include "client/data/DataTestEnv.h"

#include "app/TSingleInstance.h"
#include "data/TFrmLogin.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

bool WaitFor(const std::function<bool()> &done, int ms = 3000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

TEST(SingleInstanceTest, SecondStartRaisesTheFirstLoginDialog)
{
    vmtest::DataEnv env;
    ASSERT_TRUE(env.Start(0));
    QTemporaryDir dir;
    const QString name = dir.path() + QStringLiteral("/instance");
    TSingleInstance first(name);
    ASSERT_TRUE(first.Listen());
    // Only the user may connect.
    const QFile::Permissions p = QFileInfo(name).permissions();
    EXPECT_FALSE(p & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));

    TFrmLogin login;
    login.showMinimized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(login.isMinimized());

    TSingleInstance second(name);
    EXPECT_TRUE(second.Announce());
    ASSERT_TRUE(WaitFor([&] { return first.Received == 1; }));
    EXPECT_FALSE(login.isMinimized());
    // The second instance goes on; the name stays with the first.
    EXPECT_FALSE(second.Listen());
    EXPECT_TRUE(first.Listening());
}

TEST(SingleInstanceTest, StaleNameIsTakenOverAndNothingAnswersWithoutAnInstance)
{
    QTemporaryDir dir;
    const QString name = dir.path() + QStringLiteral("/instance");
    TSingleInstance alone(name);
    EXPECT_FALSE(alone.Announce(200));
    // What a crashed instance leaves: the name exists, nobody listens.
    {
        QFile stale(name);
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }
    TSingleInstance next(name);
    EXPECT_TRUE(next.Listen());
    TSingleInstance probe(name);
    EXPECT_TRUE(probe.Announce());
    EXPECT_TRUE(WaitFor([&] { return next.Received == 1; }));
}

TEST(SingleInstanceTest, BytesOtherThanTheMessageAreIgnored)
{
    QTemporaryDir dir;
    const QString name = dir.path() + QStringLiteral("/instance");
    TSingleInstance first(name);
    ASSERT_TRUE(first.Listen());
    QLocalSocket s;
    s.connectToServer(name);
    ASSERT_TRUE(s.waitForConnected(1000));
    s.write("\x01\x02\x03\x04garbage");
    s.waitForBytesWritten(1000);
    WaitFor([] { return false; }, 200);
    EXPECT_EQ(first.Received, 0);
    EXPECT_TRUE(first.Listening());
}

} // namespace

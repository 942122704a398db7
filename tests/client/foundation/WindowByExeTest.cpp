// Finding another program's window by its executable's name, on the test display: a helper
// program started by the test makes shown, hidden and input-refusing windows. Each test runs
// its own copy of the helper under a name of its own: the search goes by executable name, and
// the tests of this program run side by side.

#include "foundation/TPublicFun.h"
#include "support/TestEnv.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

const QString kHelper = QStringLiteral(VM_WINDOW_HELPER);

// The helper copied under a name no other test process uses.
class HelperCopy
{
public:
    HelperCopy()
    {
        const auto *test = ::testing::UnitTest::GetInstance()->current_test_info();
        Path = m_dir.path() + QStringLiteral("/wh%1%2").arg(getpid()).arg(QString::fromLatin1(test->name()).left(6));
        Ok = m_dir.isValid() && QFile::copy(kHelper, Path);
    }
    QString name() const { return QFileInfo(Path).fileName(); }
    QString Path;
    bool Ok = false;

private:
    QTemporaryDir m_dir;
};

// The search's answer once it is want, or its last answer after a generous deadline: the
// helper's windows reach the server before it says "ready", but a loaded machine (or a
// sanitizer build) can be slow to show them to another client.
quintptr SearchUntil(const QString &AName, quintptr AWant)
{
    QElapsedTimer clock;
    clock.start();
    quintptr got = TPublicFun::GetHandleByExeName(AName);
    while (got != AWant && clock.elapsed() < 10000) {
        QThread::msleep(20);
        got = TPublicFun::GetHandleByExeName(AName);
    }
    return got;
}

// Runs the helper with one window per kind; fills the window ids in creation order.
class Helper
{
public:
    Helper(const QString &ADisplay, const QString &AProgram, const QStringList &AKinds)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), ADisplay);
        m_process.setProcessEnvironment(env);
        m_process.start(AProgram, AKinds);
        QString out;
        while (!out.contains(QStringLiteral("ready\n")) && m_process.waitForReadyRead(5000))
            out += QString::fromLatin1(m_process.readAllStandardOutput());
        for (const QString &line : out.split(QLatin1Char('\n')))
            if (line.contains(QLatin1Char(' ')))
                Ids.push_back(line.section(QLatin1Char(' '), 1).toULongLong());
    }
    ~Helper()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
    std::vector<quintptr> Ids;

private:
    QProcess m_process;
};

class WindowByExeTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        if (m_saved.isNull())
            qunsetenv("DISPLAY");
        else
            qputenv("DISPLAY", m_saved);
    }
    QByteArray m_saved = qgetenv("DISPLAY");
};

TEST_F(WindowByExeTest, FindsTheFirstShownWindowThatAcceptsInput)
{
    VM_ASSERT_ENV(display, "VELMORA_TEST_DISPLAY");
    qputenv("DISPLAY", QByteArray::fromStdString(display));
    HelperCopy copy;
    ASSERT_TRUE(copy.Ok) << copy.Path.toStdString();
    const QString name = copy.name();
    struct Case
    {
        QStringList Kinds;
        int Expected; // index of the window found, -1 for none
    };
    const Case cases[] = {
        {{"shown"}, 0},
        {{"shown", "hidden"}, 0},  // a hidden window is passed over
        {{"hidden"}, -1},          // and none is left
        {{"shown", "noinput"}, 0}, // nor one that refuses input
        {{"shown", "shown"}, 1},   // the topmost (last mapped) first
    };
    for (const Case &c : cases) {
        Helper helper(QString::fromStdString(display), copy.Path, c.Kinds);
        ASSERT_EQ(helper.Ids.size(), std::size_t(c.Kinds.size())) << c.Kinds.join(' ').toStdString();
        const quintptr want = c.Expected < 0 ? 0 : helper.Ids[std::size_t(c.Expected)];
        EXPECT_EQ(SearchUntil(name, want), want) << c.Kinds.join(' ').toStdString();
        // Exactly the file name: another name, a part or another case finds nothing.
        EXPECT_EQ(TPublicFun::GetHandleByExeName(name + QStringLiteral("x")), 0u);
        EXPECT_EQ(TPublicFun::GetHandleByExeName(name.left(5)), 0u);
        EXPECT_EQ(TPublicFun::GetHandleByExeName(name.toUpper()), 0u);
    }
    EXPECT_EQ(TPublicFun::GetHandleByExeName(QString()), 0u);
}

TEST_F(WindowByExeTest, WithoutADisplayTheAnswerIsZero)
{
    VM_ASSERT_ENV(display, "VELMORA_TEST_DISPLAY");
    HelperCopy copy;
    ASSERT_TRUE(copy.Ok) << copy.Path.toStdString();
    Helper helper(QString::fromStdString(display), copy.Path, {QStringLiteral("shown")});
    ASSERT_EQ(helper.Ids.size(), 1u);
    // The window is there for a client of the display...
    qputenv("DISPLAY", QByteArray::fromStdString(display));
    EXPECT_EQ(SearchUntil(copy.name(), helper.Ids[0]), helper.Ids[0]);
    // ...but not without one.
    qunsetenv("DISPLAY");
    EXPECT_EQ(TPublicFun::GetHandleByExeName(copy.name()), 0u);
    qputenv("DISPLAY", QByteArray(":99999"));
    EXPECT_EQ(TPublicFun::GetHandleByExeName(copy.name()), 0u);
}

} // namespace

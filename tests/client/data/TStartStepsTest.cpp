// The start-up and shut-down step tables: every step announced in order with the start
// screen's counter and maximum, hooks run in their step by order, whatever is registered.
#include <gtest/gtest.h>

#include "data/TStartSteps.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {

struct RShown
{
    QString Text;
    int Counter;
    int Max;
};

TEST(StartStepsTest, StartUpAnnouncesSixteenStepsAgainstTwentyEvenWithNothingRegistered)
{
    TStartSteps steps;
    QList<RShown> shown;
    steps.RunStartUp([&](const QString &t, int &c, int m) { shown.append({t, ++c, m}); },
                     [](const QString &key, const QString &def) { return key + u'=' + def; });
    ASSERT_EQ(shown.size(), 16);
    EXPECT_EQ(shown.first().Text, QStringLiteral("loadingStyle=加载风格"));
    EXPECT_EQ(shown[3].Text, QStringLiteral("loadingEvent=加载事件"));
    EXPECT_EQ(shown[10].Text, QStringLiteral("loadingHoliday=加载假日"));
    EXPECT_EQ(shown.last().Text, shown[3].Text); // the last step is announced as "loadingEvent" again
    for (int i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].Counter, i + 1);
        EXPECT_EQ(shown[i].Max, 20);
    }
}

TEST(StartStepsTest, ShutDownAnnouncesAnEmptyStepThenTwelveAgainstTen)
{
    TStartSteps steps;
    QList<RShown> shown;
    steps.RunShutDown([&](const QString &t, int &c, int m) { shown.append({t, ++c, m}); }, {});
    ASSERT_EQ(shown.size(), 13);
    EXPECT_TRUE(shown.first().Text.isEmpty());
    EXPECT_EQ(shown[1].Text, QStringLiteral("停止串口"));
    EXPECT_EQ(shown[11].Text, QStringLiteral("卸载日志"));
    EXPECT_EQ(shown.last().Text, QStringLiteral("卸载完成"));
    EXPECT_EQ(shown.last().Counter, 13);
    EXPECT_EQ(shown.last().Max, 10);
}

TEST(StartStepsTest, HooksRunInTheirStepByOrderThenByRegistration)
{
    TStartSteps steps;
    QStringList log;
    int announced = 0;
    const auto hook = [&](const QString &name) { return [&log, &announced, name] { log << QStringLiteral("%1@%2").arg(name).arg(announced); }; };
    steps.OnStartUp(TStartStep::loadingData, 20, QStringLiteral("TAllCOM"), hook(QStringLiteral("TAllCOM")));
    steps.OnStartUp(TStartStep::loadingData, 10, QStringLiteral("TEventDsp"), hook(QStringLiteral("TEventDsp")));
    steps.OnStartUp(TStartStep::loadingData, 20, QStringLiteral("TAllDev"), hook(QStringLiteral("TAllDev")));
    steps.Register(QStringLiteral("TAllArea"), TStartStep::loadingArea, 0, hook(QStringLiteral("+area")),
                   TShutStep::DesUser, 0, hook(QStringLiteral("-area")));
    steps.OnShutDown(TShutStep::Stop485, 0, QStringLiteral("poller"), hook(QStringLiteral("-poller")));
    EXPECT_EQ(steps.Names(TStartStep::loadingData),
              (QStringList{QStringLiteral("TEventDsp"), QStringLiteral("TAllCOM"), QStringLiteral("TAllDev")}));
    const auto count = [&](const QString &, int &c, int) { announced = ++c; };
    steps.RunStartUp(count, {});
    // Step 5 is "loadingData", step 6 "loadingArea".
    EXPECT_EQ(log, (QStringList{QStringLiteral("TEventDsp@5"), QStringLiteral("TAllCOM@5"),
                                QStringLiteral("TAllDev@5"), QStringLiteral("+area@6")}));
    log.clear();
    steps.RunShutDown(count, {});
    // After the empty step, "Stop485" is the 2nd announcement and "DesUser" the 10th.
    EXPECT_EQ(log, (QStringList{QStringLiteral("-poller@2"), QStringLiteral("-area@10")}));
    steps.Clear();
    EXPECT_TRUE(steps.Names(TStartStep::loadingData).isEmpty());
}

// A step's pause (the shut-down waits for other threads' last calls) keeps handling the window's
// events throughout: a 10 ms timer keeps ticking. A sleep there stood the window still.
TEST(StartStepsTest, APauseKeepsTheWindowDrawing)
{
    int ticks = 0;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start();
    QElapsedTimer took;
    took.start();
    StepPause(150);
    EXPECT_GE(took.elapsed(), 150);
    EXPECT_GE(ticks, 3) << "the pause handled no events";
}

} // namespace

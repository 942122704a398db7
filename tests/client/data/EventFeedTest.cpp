// tools/eventfeed against the client's own data file: what it seeds the look-up finds, and the
// card events and alarms it writes reach the poller once each, with their employees.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include "EventRoadFixture.h"
#include "data/TEventLiveGet.h"
#include "data/TEventType.h"

namespace {

QString runFeed(const QString &folder, const QStringList &args)
{
    QProcess p;
    // The Debian interpreter, whose packages scripts/setup installs.
    p.start(QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3"),
            QStringList{QString::fromStdString(vmtest::sourcePath("tools/eventfeed/eventfeed.py")),
                        QStringLiteral("--folder"), folder} +
                args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << "eventfeed " << args.join(u' ').toStdString() << ": "
                      << p.readAllStandardError().toStdString();
        return QString();
    }
    return QString::fromUtf8(p.readAllStandardOutput());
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
    EXPECT_EQ(GetEventType()->GetEvent(11).EventCH, QStringLiteral("Entry"));
    EXPECT_TRUE(GetEventType()->GetEvent(30).Alarm);
    FreeEventType();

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

INSTANTIATE_TEST_SUITE_P(Engines, EventFeed, ::testing::Values(0, 1),
                         [](const auto &info) { return std::string(vmtest::EngineName(info.param)); });

} // namespace

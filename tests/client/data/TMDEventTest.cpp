// The event data module on both engines with the same expectations: card event and alarm
// inserts, the time-window and per-card reads, notes, deletion, and a failing insert that
// closes the module's own connection.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "DataTestEnv.h"
#include "data/TDataOp.h"
#include "data/TMDCard.h"
#include "data/TMDEvent.h"
#include "foundation/DateTimeValue.h"

using vmtest::DataEnv;

namespace {

// Builds a moment in June 2026 on the TDateTime scale: at(3, 9) is 3 June, 09:00, and at(3, 23,
// 59) the last minute of that day. Days run from 1 to 30.
TDateTime at(int day, int hour, int minute = 0)
{
    return DateTimeValue::FromQt(QDateTime(QDate(2026, 6, day), QTime(hour, minute)));
}

// Each case runs once per engine, with GetParam() choosing the one that env.Start() brings up. The
// order in SetUp matters: environment, then connection, then the module that uses it. gtest skips
// the body when SetUp fails and still calls TearDown, where deleting a null ev does nothing.
// TearDown runs before the members are destroyed, so the module goes before env.
class MDEventTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.Start(GetParam()));
        ASSERT_TRUE(GetDataSystem()->Connect());
        ev = new TMDEvent;
    }
    void TearDown() override { delete ev; }

    // The IniFile is a temporary, so it is gone before FreeConfig() runs. FreeConfig() has to
    // follow the write for the new value to count, because ev was already created in SetUp.
    void setConfig(const QString &section, const QString &key, const QString &value)
    {
        IniFile(ProgramPath::Folder() + QStringLiteral("Config.ini")).WriteString(section, key, value);
        FreeConfig();
    }
    int count(const QString &sql) { return env.PeerValue(sql).toInt(); }
    // Reads one column from the first row to the last. A read without a result and a read without
    // rows both give an empty list.
    static QList<int> column(std::optional<QSqlQuery> q, const char *name)
    {
        QList<int> out;
        while (q && q->next())
            out << TDataOp::Field(*q, QLatin1String(name)).toInt();
        return out;
    }

    DataEnv env;
    TMDEvent *ev = nullptr;
};

TEST_P(MDEventTest, CardEventsAreStoredAndReadByWindowAndCard)
{
    TMDCard card(nullptr, GetDataSystem());
    REmployee e;
    e.EmployeeCode = QStringLiteral("E1");
    ASSERT_EQ(card.AddEmployee(e), 0);
    ASSERT_EQ(card.SetEmployeeCard(e.EmployeeID, QStringLiteral("123456"), QString(), 0, 0), 0);

    // The four events are not inserted in the order the reads return them, and their types tell
    // them apart: on 3 June 11 at 09:00, 10 at 17:00 and 5 at 12:00, then another 11 on 4 June.
    ASSERT_EQ(ev->AddOneCardEvent(0, 0, QStringLiteral("123456"), e.EmployeeID, 1, 2, 11, at(3, 9), "p1.jpg"),
              0);
    ASSERT_EQ(ev->AddOneCardEvent(0, 0, QStringLiteral("123456"), e.EmployeeID, 1, 2, 10, at(3, 17), {}), 0);
    ASSERT_EQ(ev->AddOneCardEvent(0, 0, QStringLiteral("777"), 0, 1, 3, 5, at(3, 12), {}), 0);
    ASSERT_EQ(ev->AddOneCardEvent(0, 0, QStringLiteral("123456"), e.EmployeeID, 1, 2, 11, at(4, 9), {}), 0);
    // The employee is found by the card on both engines.
    EXPECT_EQ(count(QStringLiteral("select count(*) from TEvent where EmployeeID = %1").arg(e.EmployeeID)),
              3);

    // The window is 3 June alone, so the event of 4 June must stay out. Type 5 comes first
    // although it happened at noon, because it was stored with employee 0.
    RQury day;
    day.FrmTime = at(3, 0);
    day.ToTime = at(3, 23, 59);
    // Ordered by employee, then time.
    EXPECT_EQ(column(ev->GetCardEvent(day), "EventType"), (QList<int>{5, 11, 10}));
    // The event of type 5 was stored for door 3, so this condition leaves the other two of that
    // day.
    day.Where = QStringLiteral("DoorID = 2");
    EXPECT_EQ(column(ev->GetCardEvent(day), "EventType"), (QList<int>{11, 10}));
    // A condition cannot widen the window.
    day.Where = QStringLiteral("1 = 1 or 1 = 1");
    // Joined to the window without brackets, the "or" would also let in the event of 4 June and
    // give 4 rows.
    EXPECT_EQ(column(ev->GetCardEvent(day), "EventType").size(), 3);
    // The apostrophe in the card number has to travel as a bound value; as part of the SQL text it
    // would end the literal.
    day.Where = QStringLiteral("CardNo = :card");
    EXPECT_EQ(column(ev->GetCardEvent(day, {{QStringLiteral(":card"), QStringLiteral("7'7")}}), "EventType"),
              QList<int>{});

    // Three events are stored for this card and two are expected back, so this read does not give
    // the card's full history.
    EXPECT_EQ(column(ev->GetCardEventPrev(QStringLiteral("123456"), 0), "EventType"), (QList<int>{11, 10}));
    EXPECT_EQ(column(ev->GetCardEventPrev(QStringLiteral("777"), 0), "EventType"), QList<int>{5});
    EXPECT_TRUE(column(ev->GetCardEventPrev(QStringLiteral("none"), 0), "EventType").isEmpty());

    // The note columns come with the "EvenNote" form switch.
    const int id = count(QStringLiteral("select max(EventID) from TEvent"));
    // Taken ahead of both edits, so that it is a lower bound for the note time checked below.
    const TDateTime before = DateTimeValue::Now();
    // Both edits go to the same event. The second replaces text and user of the first, so user 4
    // and "second" are what the read must show.
    EXPECT_TRUE(ev->EditEventNote(3, id, QString(150, u'n'), false));
    EXPECT_TRUE(ev->EditEventNote(4, id, QStringLiteral("second"), false));
    setConfig(QStringLiteral("FORM"), QStringLiteral("EvenNote"), QStringLiteral("1"));
    RQury next;
    next.FrmTime = at(4, 0);
    next.ToTime = at(4, 23);
    auto noted = ev->GetCardEvent(next);
    ASSERT_TRUE(noted && noted->next());
    EXPECT_EQ(TDataOp::Field(*noted, QStringLiteral("UserID")).toInt(), 4);
    EXPECT_EQ(TDataOp::Field(*noted, QStringLiteral("Note")).toString(), QStringLiteral("second"));
    // TDateTime counts days, so 1.0 / 86400 is one second. It leaves room for a stored time that
    // lost its fraction of a second.
    EXPECT_GE(TDataOp::TimeOf(TDataOp::Field(*noted, QStringLiteral("ArformTime"))), before - 1.0 / 86400);
    // Lets the open result go before the same row is deleted.
    noted.reset();

    EXPECT_TRUE(ev->DelEvent(id));
    EXPECT_EQ(count(QStringLiteral("select count(*) from TEvent")), 3);
    EXPECT_EQ(ev->GetCardEventFirtLast(QString(), at(3, 0), at(4, 0)).has_value(), GetParam() == 1);
}

TEST_P(MDEventTest, EsdValueAndAlarms)
{
    // Must be set before the insert, since the value is expected in the stored row as well as in
    // the read.
    setConfig(QStringLiteral("OEM"), QStringLiteral("UseESD"), QStringLiteral("1"));
    ASSERT_EQ(ev->AddOneCardEvent(1, 2, QStringLiteral("5"), 0, 1, 1, 0, at(5, 8), {}), 0);
    // The first two arguments become one number, the first as the high byte: 1 * 256 + 2 = 258,
    // which is 0x0102.
    EXPECT_EQ(count(QStringLiteral("select ESDValue from TEvent")), 0x0102);
    RQury day;
    day.FrmTime = at(5, 0);
    day.ToTime = at(5, 23);
    auto rows = ev->GetCardEvent(day);
    ASSERT_TRUE(rows && rows->next());
    EXPECT_EQ(TDataOp::Field(*rows, QStringLiteral("ESDValue")).toInt(), 0x0102);
    rows.reset();

    ASSERT_EQ(ev->AddOneAlarmEvent(1, 2, 30, at(5, 9), QStringLiteral("a.jpg")), 0);
    ASSERT_EQ(ev->AddOneAlarmEvent(1, 3, 31, at(6, 9), {}), 0);
    // The window is still 5 June, so the alarm of type 31 on 6 June is left out.
    EXPECT_EQ(column(ev->GetAlarmEvent(day), "AlarmType"), QList<int>{30});
    const int alarm = count(QStringLiteral("select min(EventID) from TAlarm"));
    EXPECT_TRUE(ev->EditAlarmNote(2, alarm, QStringLiteral("checked"), true));
    EXPECT_EQ(
        env.PeerValue(QStringLiteral("select Note from TAlarm where EventID = %1").arg(alarm)).toString(),
        QStringLiteral("checked"));
}

TEST_P(MDEventTest, FailingInsertClosesTheEventConnectionAndLogs)
{
    ASSERT_TRUE(env.PeerExec(QStringLiteral("alter table TEvent rename to TEventAway")));
    env.ClosePeer();
    // With the table renamed the connection itself is sound and just the statement fails. That
    // gives 8, and the module drops its connection.
    EXPECT_EQ(ev->AddOneCardEvent(0, 0, QStringLiteral("1"), 0, 1, 1, 0, at(1, 1), {}), 8);
    EXPECT_FALSE(ev->Connected());
    EXPECT_EQ(env.PeerValue(QStringLiteral("select Event from TLog")).toString(),
              QStringLiteral("TMDEvent.AddOneCardEvent"));
    EXPECT_TRUE(env.PeerValue(QStringLiteral("select msg from TLog"))
                    .toString()
                    .contains(QStringLiteral(" HelpContext:")));
    ASSERT_TRUE(env.PeerExec(QStringLiteral("alter table TEventAway rename to TEvent")));
    env.ClosePeer();
    // The same object is used again without any call to connect: the insert has to open the
    // connection itself.
    EXPECT_EQ(ev->AddOneCardEvent(0, 0, QStringLiteral("1"), 0, 1, 1, 0, at(1, 1), {}), 0);
    EXPECT_TRUE(ev->Connected());
}

INSTANTIATE_TEST_SUITE_P(Engines, MDEventTest, ::testing::Values(0, 1),
                         [](const auto &info) { return std::string(vmtest::EngineName(info.param)); });

} // namespace

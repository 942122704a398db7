// The system data module's areas, company row, event type table, event purge, map counter
// rows and data file compaction on both engines; and the event type list over them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QStandardItemModel>

#include <sys/stat.h>

#include "DataTestEnv.h"
#include "data/TDataOp.h"
#include "data/TEventType.h"
#include "data/TMDEvent.h"
#include "foundation/DateTimeValue.h"
#include "foundation/TPublicFun.h"

using vmtest::DataEnv;

namespace {

// Fixed times in one month keep the purge limits below independent of the day of the run: at(10,
// 15, 30) is the 10th at 15:30.
TDateTime at(int day, int hour, int minute = 0)
{
    return DateTimeValue::FromQt(QDateTime(QDate(2026, 7, day), QTime(hour, minute)));
}

class UpkeepTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.Start(GetParam()));
        ds = GetDataSystem();
        ASSERT_TRUE(ds->Connect());
        // Messages meant for the operator are collected in boxes, so a test can check that one was
        // shown or that none was.
        OperatorMessage::SetHandler([this](auto, auto, const QString &, const QString &text) {
            boxes << text;
            return true;
        });
    }
    // The event type list is one shared object. Freeing it makes the next test load its own, from
    // its own database and engine.
    void TearDown() override { FreeEventType(); }

    int count(const QString &sql) { return env.PeerValue(sql).toInt(); }
    // Types 0 .. n-1, texts "<lang>-<type>" per language and "cur-<type>" as the current one;
    // every third type an alarm, every fourth hidden.
    void fillEventTypes(int n)
    {
        // This handle shares the connection that PeerExec uses, so one transaction covers all the
        // inserts. Without it SQLite would commit every row by itself, which is far slower.
        QSqlDatabase db = env.Peer();
        db.transaction();
        for (int i = 0; i < n; ++i) {
            QStringList langs;
            // Type 5 gets 'L0-5' to 'L5-5'. The joined list goes in as the last argument and fills
            // six columns at once.
            for (int l = 0; l < 6; ++l)
                langs << QStringLiteral("'L%1-%2'").arg(l).arg(i);
            env.PeerExec(QStringLiteral(
                             "insert into TEventType (EventID, Level, Event, Visible, Alarm, affirm, Event0, "
                             "Event1, Event2, Event3, Event4, Event5) values (%1, %2, 'cur-%1', %3, %4, "
                             "false, %5)")
                             .arg(i)
                             .arg(i % 3)
                             .arg(i % 4 != 0 ? QStringLiteral("true") : QStringLiteral("false"))
                             .arg(i % 3 == 0 ? QStringLiteral("true") : QStringLiteral("false"))
                             .arg(langs.join(u',')));
        }
        db.commit();
        env.ClosePeer();
    }

    DataEnv env;
    TDataSystem *ds = nullptr;
    QStringList boxes;
};

TEST_P(UpkeepTest, AreasAndCompany)
{
    RAreaData a;
    a.Level = 4;
    a.AreaName = QStringLiteral("North");
    a.UpAreaID = 0;
    ASSERT_EQ(ds->AddArea(a), 0);
    EXPECT_GT(a.AreaID, 0);
    // The level given by the caller is not what gets stored: 4 goes in with AddArea and 9 with
    // EditArea, and the table holds 0 both times.
    EXPECT_EQ(count(QStringLiteral("select Level from TArea")), 0);
    a.AreaName = QStringLiteral("North 2");
    a.Level = 9;
    EXPECT_EQ(ds->EditArea(a), 0);
    EXPECT_EQ(count(QStringLiteral("select Level from TArea")), 0);
    RAreaData ghost = a;
    ghost.AreaID = 999;
    EXPECT_EQ(ds->EditArea(ghost), 3);
    EXPECT_EQ(ds->DelArea(ghost), 3);
    auto rows = ds->GetAreaDataSet();
    ASSERT_TRUE(rows && rows->next());
    EXPECT_EQ(TDataOp::Field(*rows, QStringLiteral("AreaName")).toString(), QStringLiteral("North 2"));
    // The open result is released before the delete, so no unfinished read is left on the
    // connection.
    rows.reset();
    EXPECT_EQ(ds->DelArea(a), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from TArea")), 0);

    EXPECT_TRUE(ds->EditCompany(QStringLiteral("Acme"), at(1, 0)));
    // The second call overwrites the first, as one row is found below.
    EXPECT_TRUE(ds->EditCompany(QStringLiteral("Acme 2"), at(2, 0)));
    auto company = ds->GetCompany();
    ASSERT_TRUE(company && company->next());
    EXPECT_EQ(company->value(0).toString(), QStringLiteral("Acme 2"));
    // CC in the console's date and time form (language 0: "2026-07-02 00:00:00"), readable back.
    EXPECT_EQ(company->value(1).toString(), TPublicFun::GetDateTime(at(2, 0)));
    EXPECT_EQ(TPublicFun::GetDateTime(company->value(1).toString(), 0), at(2, 0));
    EXPECT_FALSE(company->next());

    // A table that holds more rows (written by another program): only the first is edited.
    QSqlQuery(ds->ADOConnection()).exec(QStringLiteral("insert into TCompany (CompName, CC) values ('Other', 'x')"));
    EXPECT_TRUE(ds->EditCompany(QStringLiteral("Acme 3"), at(3, 0)));
    company = ds->GetCompany();
    QStringList names;
    while (company && company->next())
        names << company->value(0).toString();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Acme 3"), QStringLiteral("Other")}));
}

TEST_P(UpkeepTest, EventPurgeCountersAndCompaction)
{
    QSqlDatabase db = ds->ADOConnection();
    for (TDateTime t : {at(9, 23, 59), at(10, 0), at(10, 15, 30)})
        InsertCardEvent(db, 1, 1, QStringLiteral("1"), t, 0, {});
    for (TDateTime t : {at(9, 12), at(11, 0)})
        InsertAlarmEvent(db, 1, 1, t, 30, {});
    // The limit counts by whole days: its 15:30 is ignored and the cut lies at midnight. Of the
    // three events only the one of the 9th at 23:59 goes, and the one at 00:00 on the 10th stays.
    // The alarm at 00:00 on the 11th is kept below in the same way.
    EXPECT_TRUE(ds->DeleteCardEvent(at(10, 15, 30)));
    EXPECT_EQ(count(QStringLiteral("select count(*) from TEvent")), 2);
    EXPECT_TRUE(ds->DeleteAlarmEvent(at(11, 15, 30)));
    EXPECT_EQ(count(QStringLiteral("select count(*) from TAlarm")), 1);

    REventDsp e;
    e.Emp.EmployeeID = 8;
    e.Emp.EmployeeName = QStringLiteral("Ann");
    e.Event.EventType = 12;
    e.Event.EventTime = at(10, 8);
    e.Control.ControlID = 3;
    EXPECT_EQ(ds->AddMapCountTemp(e), 0);
    EXPECT_EQ(ds->AddMapCountTemp(e), 0);
    e.Event.EventType = 11;
    EXPECT_EQ(ds->AddMapCountTemp(e), 0);
    // Equal events are not merged: each call adds a row with a MapObjID of its own. Type 12 is
    // neither an entry nor an exit and leaves Field null, while type 11 is an entry and gives
    // "in".
    EXPECT_EQ(count(QStringLiteral("select count(distinct MapObjID) from TMapCountTemp")), 3);
    EXPECT_EQ(count(QStringLiteral("select count(*) from TMapCountTemp where Field is null")), 2);
    EXPECT_EQ(
        env.PeerValue(QStringLiteral("select Field from TMapCountTemp where EventType = 11")).toString(),
        QStringLiteral("in"));
    EXPECT_EQ(env.PeerValue(QStringLiteral("select ByGroup from TMapCountTemp")).toString(),
              QStringLiteral("EmpID"));
    // The record now holds type 11, yet the two rows of type 12 go as well, so the removal does
    // not depend on the event type.
    EXPECT_EQ(ds->RemoveMapCountTemp(e), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from TMapCountTemp")), 0);

    env.ClosePeer();
    // The inode tells one file from another under the same name, so a changed number means that
    // the data file was replaced. A failed stat gives 0.
    const auto inode = [this] {
        struct stat st
        {
        };
        return ::stat(QFile::encodeName(env.Folder() + QStringLiteral("/VQData.mdb")).constData(), &st) == 0
                   ? st.st_ino
                   : ino_t(0);
    };
    const ino_t before = inode();
    // A second connection of the program itself exists from here on, and the compaction has to
    // cope with it. The peer was closed above because a connection from elsewhere would stop the
    // compaction.
    MDEvent = new TMDEvent;
    EXPECT_TRUE(ds->CampDataBase());
    // The data file was replaced by its compacted copy (the server is vacuumed in place).
    EXPECT_EQ(inode() != before, GetParam() == 0);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_TRUE(ds->Connected());
    EXPECT_FALSE(MDEvent->Connected() && GetParam() == 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from TEvent")), 2);
    if (GetParam() == 0) {
        // Nothing but the data file and its journal files is left beside it.
        const QStringList files = QDir(env.Folder()).entryList({QStringLiteral("*.mdb")}, QDir::Files);
        EXPECT_EQ(files, QStringList{QStringLiteral("VQData.mdb")});

        // A compaction that cannot run leaves the data file as it was, shows why, and leaves
        // both connections closed.
        env.ClosePeer();
        QSqlDatabase main = ds->ADOConnection();
        // The open transaction on the program's own connection is what keeps this compaction from
        // running.
        ASSERT_TRUE(main.transaction());
        EXPECT_FALSE(ds->CampDataBase());
        EXPECT_EQ(boxes.size(), 1);
        EXPECT_FALSE(ds->Connected());
        EXPECT_FALSE(MDEvent->Connected());
        EXPECT_EQ(QDir(env.Folder()).entryList({QStringLiteral("*.mdb")}, QDir::Files),
                  QStringList{QStringLiteral("VQData.mdb")});
        EXPECT_EQ(count(QStringLiteral("select count(*) from TEvent")), 2);
    }
    delete MDEvent;
}

// The server program keeps the data file open and may not have written since it opened it:
// the file it writes to must stay the data file.
TEST_P(UpkeepTest, CompactionLeavesTheDataFileWhileAnotherConnectionHoldsIt)
{
    if (GetParam() != 0)
        GTEST_SKIP() << "the server database is vacuumed in place";
    // The other connection has read, not written, since it opened.
    EXPECT_EQ(env.PeerValue(QStringLiteral("select count(*) from TEvent")).toInt(), 0);
    const QString data = env.Folder() + QStringLiteral("/VQData.mdb");
    const auto inode = [&] {
        struct stat st
        {
        };
        return ::stat(QFile::encodeName(data).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    // Rows named "later" as this program reads them.
    const auto later = [this] {
        int n = 0;
        auto q = ds->GetAreaDataSet();
        while (q && q->next())
            n += q->value(QStringLiteral("AreaName")).toString() == QStringLiteral("later");
        return n;
    };
    const ino_t before = inode();
    // The refusal has to leave the same file in place and no half-made copy beside it.
    EXPECT_FALSE(ds->CampDataBase());
    EXPECT_EQ(inode(), before);
    EXPECT_EQ(QDir(env.Folder()).entryList({QStringLiteral("*.mdb")}, QDir::Files),
              QStringList{QStringLiteral("VQData.mdb")});
    // Its later writes are in the file this program reads.
    ASSERT_TRUE(env.PeerExec(QStringLiteral("insert into TArea (AreaName, UpAreaID) values ('later', 0)")));
    EXPECT_EQ(later(), 1);

    // Alone with the file, the compaction replaces it.
    env.ClosePeer();
    EXPECT_TRUE(ds->CampDataBase());
    EXPECT_NE(inode(), before);
    // The row written by the peer has to be in the compacted file as well.
    EXPECT_EQ(later(), 1);
}

TEST_P(UpkeepTest, EventTypeTableAndList)
{
    fillEventTypes(104);
    TEventType *types = GetEventType();
    // The rows were written past the list, so it is loaded again before it is checked.
    types->Refresh();
    ASSERT_EQ(types->size(), 104);
    struct Case
    {
        // The valid types are 0 to 103. One past the end or anything negative gives a record with
        // EventID -1 and no access outside the list.
        int type;
        int eventID;
    } cases[] = {{0, 0}, {5, 5}, {103, 103}, {104, -1}, {-1, -1}, {-200, -1}};
    for (const Case &c : cases)
        EXPECT_EQ(types->GetEvent(c.type).EventID, c.eventID) << c.type;
    const REventType t5 = types->GetEvent(5);
    // EventCH is the text in the current language, and EventCN holds all the languages by index.
    EXPECT_EQ(t5.EventCH, QStringLiteral("cur-5"));
    EXPECT_EQ(t5.EventCN[2], QStringLiteral("L2-5"));
    EXPECT_EQ(t5.BeforeColor, TEventType::DefaultBeforeColor);
    EXPECT_EQ(t5.BackColor, TEventType::DefaultBackColor);
    EXPECT_FALSE(t5.TTS);
    EXPECT_TRUE(t5.SoundOut);
    EXPECT_TRUE(t5.SoundFile.isEmpty());

    // Colours and sounds go to the settings file only, keyed by the list position.
    REventType t12 = types->GetEvent(12);
    t12.BeforeColor = 255;
    t12.BackColor = 65280;
    EXPECT_TRUE(types->EditEventTypeColor(t12));
    t12.SoundFile = QStringLiteral("wav/alarm.wav");
    t12.TTS = true;
    EXPECT_TRUE(types->EditEventSoundfile(t12));
    // The settings file is read directly, so the values are known to be on disk. The Refresh that
    // follows then shows that they are loaded again.
    IniFile ini(ProgramPath::File(QStringLiteral("config/EventTypeConfig.ini")));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("EventTypeBeforeColor"), QStringLiteral("12"), 0), 255);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("EventTypeBackColor"), QStringLiteral("12"), 0), 65280);
    EXPECT_EQ(ini.ReadString(QStringLiteral("SoundFile"), QStringLiteral("12"), {}),
              QStringLiteral("wav/alarm.wav"));
    types->Refresh();
    EXPECT_EQ(types->GetEvent(12).BackColor, 65280);
    EXPECT_TRUE(types->GetEvent(12).TTS);

    // A text and flag edit reaches the table; an unknown type is refused.
    REventType e = types->GetEvent(7);
    e.EventCH = QStringLiteral("Door forced");
    e.Level = 3;
    EXPECT_TRUE(types->EditEventType(e));
    EXPECT_EQ(env.PeerValue(QStringLiteral("select Event from TEventType where EventID = 7")).toString(),
              QStringLiteral("Door forced"));
    // No row has this number, and an edit that changes nothing must not pass as done.
    e.EventID = 500;
    EXPECT_FALSE(types->EditEventType(e));

    // Language switch: the table and the list agree, indexes above 5 count as 5.
    struct Lang
    {
        // The order of the rows matters: -1 is refused and has to leave the text of the switch
        // before it, which was language 0. Index 9 is taken as 5.
        int index;
        bool ok;
        QString text;
    } langs[] = {{2, true, QStringLiteral("L2-9")},
                 {9, true, QStringLiteral("L5-9")},
                 {0, true, QStringLiteral("L0-9")},
                 {-1, false, QStringLiteral("L0-9")}};
    for (const Lang &l : langs) {
        EXPECT_EQ(types->EditEventLanguage(l.index), l.ok) << l.index;
        EXPECT_EQ(types->GetEvent(9).EventCH, l.text) << l.index;
        EXPECT_EQ(env.PeerValue(QStringLiteral("select Event from TEventType where EventID = 9")).toString(),
                  l.text)
            << l.index;
    }
    EXPECT_TRUE(types->EditEventLanguageS(7));
    EXPECT_EQ(types->GetEvent(9).EventCH, QStringLiteral("L5-9"));
    EXPECT_TRUE(ds->SetLanguage(2));

    QStandardItemModel model;
    types->ShowInVTV(false, 2, &model);
    for (int r = 0; r < model.rowCount(); ++r) {
        const REventType t = types->GetEvent(model.item(r)->data(Qt::UserRole + 1).toInt());
        EXPECT_TRUE(t.Alarm && t.Visible) << r;
    }
    // Below 104 there are 35 multiples of 3, and 9 of them are multiples of 12 and hidden: 35 - 9
    // = 26.
    EXPECT_EQ(model.rowCount(), 26); // multiples of 3 below 104 that are not multiples of 4
    TSelectedFilterS sel;
    sel.append(RFilterItem{});
    RFilterItem six;
    // A filter item holds the type plus one, so 7 selects type 6. The default item belongs to the
    // leading row, whose type is -1; that row also makes the count 105 and shifts each type one
    // row down.
    six.ObjectID = 7;
    sel.append(six);
    types->ShowInVTV(true, 0, true, sel, &model);
    // The count is asserted because item() returns null for a row that does not exist, and the
    // lines below use the result at once.
    ASSERT_EQ(model.rowCount(), 105);
    EXPECT_EQ(model.item(0)->data(Qt::UserRole + 1).toInt(), -1);
    EXPECT_EQ(model.item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(model.item(7)->checkState(), Qt::Checked); // type 6
    EXPECT_EQ(model.item(8)->checkState(), Qt::Unchecked);
}

TEST(EventTypeSets, FixedClassifications)
{
    TEventType types;
    // The range reaches past both ends of the sets, so values wrongly taken in are found as well
    // as missing ones.
    for (int v = -5; v <= 120; ++v) {
        const bool in = QList<int>{11, 16, 20, 22, 24, 26, 62, 68}.contains(v);
        const bool out = QList<int>{10, 15, 21, 23, 25, 27, 63, 69}.contains(v);
        EXPECT_EQ(TEventType::CheckEventIn(v), in) << v;
        EXPECT_EQ(TEventType::CheckEventOut(v), out) << v;
        // This set is not the union of the two above: 68 and 69 belong to those but not to this
        // one, while 0 and 12 to 14 belong only here.
        EXPECT_EQ(TEventType::CheckEventInOut(v),
                  v == 0 || (v >= 10 && v <= 16) || (v >= 20 && v <= 27) || v == 62 || v == 63)
            << v;
    }
    int refused = 0;
    for (int v = -5; v <= 200; ++v)
        refused += types.CheckCardEventCanUp(v, 0) ? 0 : 1;
    // The total fixes how many types are refused, and the single checks fix the edges: 56 and 101
    // are refused, their neighbours 55 and 102 are not.
    EXPECT_EQ(refused, 54);
    EXPECT_FALSE(types.CheckCardEventCanUp(101, 0));
    EXPECT_TRUE(types.CheckCardEventCanUp(102, 0));
    EXPECT_TRUE(types.CheckCardEventCanUp(-1, 0));
    EXPECT_FALSE(types.CheckCardEventCanUp(56, 0));
    EXPECT_TRUE(types.CheckCardEventCanUp(55, 0));
}

INSTANTIATE_TEST_SUITE_P(Engines, UpkeepTest, ::testing::Values(0, 1),
                         [](const auto &info) { return std::string(vmtest::EngineName(info.param)); });

} // namespace

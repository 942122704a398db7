// The system data module on both engines, with the same expectations: accounts and their
// result codes, the login check, operator links, the operation log table and the failure
// paths that write their "System" entry.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSqlRecord>

#include <atomic>
#include <thread>
#include <vector>

#include "DataTestEnv.h"
#include "data/TDBSchema.h"
#include "data/TPasswordHash.h"
#include "foundation/DateTimeValue.h"

using vmtest::DataEnv;

namespace {

// UserID is not set here. AddUser writes the new identity into the record it is given, so tests
// read u.UserID only after adding.
RUser makeUser(const QString &code, const QString &name = QStringLiteral("Name"),
               const QString &password = QStringLiteral("pw"), const QString &power = QString())
{
    RUser u;
    u.UserCode = code;
    u.UserName = name;
    u.PassWord = password;
    u.PowerStr = power;
    return u;
}

// The parameter selects the engine: 0 is the data file, 1 the server. Tests act through ds and
// mostly check the effect through the separate peer connection of env, so they see what was really
// stored and not what ds remembers.
class DataSystemTest : public ::testing::TestWithParam<int>
{
protected:
    // The environment has to run before GetDataSystem, so that the data system opens the database
    // of this test. A failed assertion here keeps the test body from running with a ds that is not
    // connected.
    void SetUp() override
    {
        ASSERT_TRUE(env.Start(GetParam()));
        ds = GetDataSystem();
        ASSERT_TRUE(ds->Connect());
    }

    int count(const QString &sql) { return env.PeerValue(sql).toInt(); }

    DataEnv env;
    TDataSystem *ds = nullptr;
};

TEST_P(DataSystemTest, NewDatabaseHoldsSchemaVersionAndAdministrator)
{
    QSqlDatabase db = ds->ADOConnection();
    // The map is ordered by step number, so lastKey is the newest step. The expected version
    // follows the schema text, and a new step needs no change here.
    EXPECT_EQ(TDBSchema::Version(db, GetParam()),
              TDBSchema::Parse(TDBSchema::SchemaText(GetParam())).lastKey());
    QString power, name;
    int id = 0;
    EXPECT_EQ(ds->Login(QStringLiteral("admin"), QStringLiteral("admin"), power, name, id), 0);
    EXPECT_EQ(id, 1);
    // The right string is 60 characters wide, as are those the other tests build from four
    // characters and 56 zeros.
    EXPECT_EQ(power.size(), 60);
    // The first password is stored hashed.
    EXPECT_TRUE(TPasswordHash::IsHash(
        env.PeerValue(QStringLiteral("select UserPassWord from TUser where UserID = 1")).toString()));
    // The journal mode is kept in the SQLite file, so the peer can read it. Foreign key checking
    // is a setting of each connection and must be asked on the connection of ds itself; the peer
    // would report only its own.
    if (GetParam() == 0) {
        EXPECT_EQ(env.PeerValue(QStringLiteral("pragma journal_mode")).toString(), QStringLiteral("wal"));
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("pragma foreign_keys")) && q.next());
        EXPECT_EQ(q.value(0).toInt(), 1);
    }
    // Opening it again changes nothing.
    ds->Disconnect();
    ASSERT_TRUE(ds->Connect());
    EXPECT_EQ(count(QStringLiteral("select count(*) from TUser")), 1);
}

TEST_P(DataSystemTest, AdministratorPasswordComesFromTheSetting)
{
    // The administrator is created together with the schema, so another first password needs a new
    // database. The old data system goes first, so that GetDataSystem builds one for the fresh
    // environment.
    delete ds;
    DataEnv fresh;
    ASSERT_TRUE(fresh.Start(GetParam(), QStringLiteral("S3cret!")));
    ds = GetDataSystem();
    QString power, name;
    int id = 0;
    EXPECT_EQ(ds->Login(QStringLiteral("admin"), QStringLiteral("admin"), power, name, id), 7);
    EXPECT_EQ(ds->Login(QStringLiteral("admin"), QStringLiteral("S3cret!"), power, name, id), 0);
    EXPECT_EQ(id, 1);
}

TEST_P(DataSystemTest, LoginResultCodes)
{
    RUser u = makeUser(QStringLiteral("Clerk"), QStringLiteral("Ann"), QStringLiteral("Pass1"),
                       QStringLiteral("0040") + QString(56, u'0'));
    ASSERT_EQ(ds->AddUser(u), 0);
    struct Case
    {
        // The expected results are 0 for a login, 7 for a known code with a wrong password and 6
        // for a code that no account has. An empty code counts as unknown.
        const char *code, *password;
        int result;
    } cases[] = {
        {"Clerk", "Pass1", 0},  {"cLERK", "Pass1", 0}, // user code without regard to case
        {"Clerk", "pass1", 7},  {"Clerk", "", 7},      // password exactly
        {"Nobody", "Pass1", 6}, {"", "", 6},
    };
    for (const Case &c : cases) {
        // The outputs start with marker values to show what a refused login does to them: both
        // strings are emptied while id keeps its -5. A caller must therefore go by the result and
        // not by id.
        QString power = QStringLiteral("x"), name = QStringLiteral("x");
        int id = -5;
        const int r = ds->Login(QString::fromUtf8(c.code), QString::fromUtf8(c.password), power, name, id);
        EXPECT_EQ(r, c.result) << c.code << "/" << c.password;
        if (r == 0) {
            EXPECT_EQ(id, u.UserID);
            EXPECT_EQ(name, QStringLiteral("Ann"));
            EXPECT_EQ(power, u.PowerStr);
        } else {
            EXPECT_TRUE(power.isEmpty());
            EXPECT_TRUE(name.isEmpty());
            EXPECT_EQ(id, -5);
        }
    }
}

TEST_P(DataSystemTest, LegacyPlainPasswordIsAcceptedOnceAndRewrittenAsHash)
{
    // The row is written past AddUser, which would have hashed the password.
    ASSERT_TRUE(env.PeerExec(QStringLiteral("insert into TUser (UserCode, UserName, UserPassWord, PowerStr) "
                                            "values ('old', 'Old', 'plain1', '')")));
    QString power, name;
    int id = 0;
    // A refused login must not touch the stored text. Rewriting on a wrong password would replace
    // the operator's password with whatever was typed, so 'plain1' has to be there unchanged
    // afterwards.
    EXPECT_EQ(ds->Login(QStringLiteral("old"), QStringLiteral("wrong"), power, name, id), 7);
    EXPECT_EQ(
        env.PeerValue(QStringLiteral("select UserPassWord from TUser where UserCode = 'old'")).toString(),
        QStringLiteral("plain1"));
    EXPECT_EQ(ds->Login(QStringLiteral("old"), QStringLiteral("plain1"), power, name, id), 0);
    const QString stored =
        env.PeerValue(QStringLiteral("select UserPassWord from TUser where UserCode = 'old'")).toString();
    EXPECT_TRUE(TPasswordHash::IsHash(stored));
    EXPECT_TRUE(TPasswordHash::Verify(QStringLiteral("plain1"), stored));
    // The stored hash itself is no password.
    EXPECT_EQ(ds->Login(QStringLiteral("old"), stored, power, name, id), 7);
    // The same password is now checked against the hash, so the rewrite has not locked the
    // operator out.
    EXPECT_EQ(ds->Login(QStringLiteral("old"), QStringLiteral("plain1"), power, name, id), 0);
}

TEST_P(DataSystemTest, PlainPasswordsStayPlainWhenHashingIsSwitchedOff)
{
    delete ds;
    // The setting is written while no data system exists, so the one created next starts with
    // hashing off.
    env.IniFileWrite(QStringLiteral("PasswordHash"), QStringLiteral("0"));
    ds = GetDataSystem();
    RUser u = makeUser(QStringLiteral("p"), QStringLiteral("P"), QStringLiteral("pw"));
    ASSERT_EQ(ds->AddUser(u), 0);
    EXPECT_EQ(env.PeerValue(QStringLiteral("select UserPassWord from TUser where UserCode = 'p'")).toString(),
              QStringLiteral("pw"));
    QString power, name;
    int id = 0;
    // With hashing off a successful login must not convert the row either, unlike the login in the
    // test before.
    EXPECT_EQ(ds->Login(QStringLiteral("p"), QStringLiteral("pw"), power, name, id), 0);
    EXPECT_EQ(env.PeerValue(QStringLiteral("select UserPassWord from TUser where UserCode = 'p'")).toString(),
              QStringLiteral("pw"));
}

TEST_P(DataSystemTest, AddEditDeleteAccounts)
{
    RUser a = makeUser(QStringLiteral("Admin2"), QStringLiteral("A"), QStringLiteral("pa"));
    ASSERT_EQ(ds->AddUser(a), 0);
    // Identity 1 belongs to the administrator that came with the schema. AddUser also puts the
    // hash into a.PassWord, so the record now holds what the table holds.
    EXPECT_GT(a.UserID, 1);
    EXPECT_TRUE(TPasswordHash::IsHash(a.PassWord));
    // A new account gets 50 characters here, 35 ones followed by 15 zeros, although the test sets
    // no such field.
    EXPECT_EQ(env.PeerValue(QStringLiteral("select UserKQPower from TUser where UserID = %1").arg(a.UserID))
                  .toString(),
              QStringLiteral("1").repeated(35) + QStringLiteral("0").repeated(15));

    // Duplicates, without regard to case, insert nothing.
    for (const char *code : {"Admin2", "admin2", "ADMIN2", "ADMIN"}) {
        // "ADMIN" collides with the built-in administrator, the other three with the account just
        // added. The count of 2 below is those two accounts.
        RUser d = makeUser(QString::fromUtf8(code));
        EXPECT_EQ(ds->AddUser(d), 5) << code;
    }
    EXPECT_EQ(count(QStringLiteral("select count(*) from TUser")), 2);

    RUser b = makeUser(QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("pb"));
    ASSERT_EQ(ds->AddUser(b), 0);
    // The copy keeps b's UserID, which tells EditUser the row to change. Taking the code of Admin2
    // is refused with 5, but the duplicate check has to leave out the account's own row, or
    // changing "b" to "B" would be refused as well.
    RUser e = b;
    e.UserCode = QStringLiteral("ADMIN2");
    EXPECT_EQ(ds->EditUser(e), 5);
    e.UserCode = QStringLiteral("B"); // its own code in other letters
    e.UserName = QStringLiteral("Bee");
    e.PassWord = QStringLiteral("newpw");
    EXPECT_EQ(ds->EditUser(e), 0);
    QString power, name;
    int id = 0;
    EXPECT_EQ(ds->Login(QStringLiteral("b"), QStringLiteral("newpw"), power, name, id), 0);
    EXPECT_EQ(name, QStringLiteral("Bee"));
    // An unchanged stored hash passed back is kept as it is, not hashed again.
    RUser same = e;
    EXPECT_EQ(ds->EditUser(same), 0);
    EXPECT_EQ(same.PassWord, e.PassWord);
    EXPECT_EQ(ds->Login(QStringLiteral("b"), QStringLiteral("newpw"), power, name, id), 0);

    // Result 3 means that no row has this UserID. The edit, the delete and both setters have to
    // report it instead of passing off an update of nothing as success.
    RUser missing = makeUser(QStringLiteral("zz"));
    missing.UserID = 9999;
    EXPECT_EQ(ds->EditUser(missing), 3);
    EXPECT_EQ(ds->DelUser(missing), 3);
    EXPECT_EQ(ds->SetPower(missing), 3);
    EXPECT_EQ(ds->SetPassword(9999, QStringLiteral("x")), 3);

    b.PowerStr = QStringLiteral("FFFE") + QString(56, u'0');
    EXPECT_EQ(ds->SetPower(b), 0);
    EXPECT_EQ(env.PeerValue(QStringLiteral("select PowerStr from TUser where UserID = %1").arg(b.UserID))
                  .toString(),
              b.PowerStr);
    EXPECT_EQ(ds->SetPassword(b.UserID, QStringLiteral("other")), 0);
    // This check reads the column Password, where the tests above read UserPassWord.
    EXPECT_TRUE(TPasswordHash::Verify(
        QStringLiteral("other"),
        env.PeerValue(QStringLiteral("select Password from TUser where UserID = %1").arg(b.UserID))
            .toString()));

    // The link is added before the delete to show that DelUser removes the account alone. A second
    // delete of the same account finds no row and gives 3.
    ASSERT_TRUE(ds->AddUserArea(b.UserID, 4));
    EXPECT_EQ(ds->DelUser(b), 0);
    EXPECT_EQ(ds->DelUser(b), 3);
    // The operator's link rows stay.
    EXPECT_EQ(count(QStringLiteral("select count(*) from TUserArea where UserID = %1").arg(b.UserID)), 1);
    // Identities are never reused.
    RUser c = makeUser(QStringLiteral("c"));
    ASSERT_EQ(ds->AddUser(c), 0);
    // The deleted b had the highest identity. A plain SQLite row number would take the highest one
    // left plus one and hand out b's number again, and c would then inherit the links that stayed
    // behind.
    EXPECT_GT(c.UserID, b.UserID);

    auto set = ds->GetUserDataSet();
    ASSERT_TRUE(set.has_value());
    int rows = 0;
    while (set->next())
        ++rows;
    // The administrator, a and c are left.
    EXPECT_EQ(rows, 3);
}

TEST_P(DataSystemTest, DuplicateUserCodeIsRefusedByTheDatabaseToo)
{
    // Both inserts go past AddUser, so only a rule in the database itself can refuse the second.
    // That rule is what holds when two programs check for the same code at once and both find it
    // free.
    ASSERT_TRUE(env.PeerExec(QStringLiteral("insert into TUser (UserCode) values ('Dup')")));
    QSqlQuery q(env.Peer());
    EXPECT_FALSE(q.exec(QStringLiteral("insert into TUser (UserCode) values ('dUP')")));
}

TEST_P(DataSystemTest, OperatorLinks)
{
    // A new database gives the administrator the all-areas entry.
    auto admin = ds->GetUserArea(1);
    // The single row with AreaID 0 stands for all areas.
    ASSERT_TRUE(admin.has_value() && admin->next());
    EXPECT_EQ(admin->value(QStringLiteral("AreaID")).toInt(), 0);
    EXPECT_FALSE(admin->next());
    ASSERT_TRUE(ds->AddUserArea(7, 1));
    ASSERT_TRUE(ds->AddUserArea(7, 2));
    ASSERT_TRUE(ds->AddUserArea(8, 3));
    // User 0 asks for the links of all operators and gets two columns, while a given operator gets
    // the AreaID alone. The four rows are the administrator's one and the three just added.
    auto all = ds->GetUserArea(0);
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(all->record().count(), 2);
    int rows = 0;
    while (all->next())
        ++rows;
    EXPECT_EQ(rows, 4);
    auto one = ds->GetUserArea(7);
    ASSERT_TRUE(one.has_value());
    EXPECT_EQ(one->record().count(), 1);
    QList<int> ids;
    while (one->next())
        ids << one->value(QStringLiteral("AreaID")).toInt();
    EXPECT_EQ(ids, (QList<int>{1, 2}));
    EXPECT_TRUE(ds->DelUserArea(7));
    // Deleting the links of operator 7 leaves the administrator's row and the one of operator 8.
    EXPECT_EQ(count(QStringLiteral("select count(*) from TUserArea")), 2);

    ASSERT_TRUE(ds->AddUserDept(7, 11));
    ASSERT_TRUE(ds->AddUserControl(7, 21));
    auto dept = ds->GetUserDept(7);
    ASSERT_TRUE(dept.has_value() && dept->next());
    EXPECT_EQ(dept->value(0).toInt(), 11);
    auto ctl = ds->GetUSerControl(7);
    ASSERT_TRUE(ctl.has_value() && ctl->next());
    EXPECT_EQ(ctl->value(0).toInt(), 21);
    EXPECT_TRUE(ds->DelUserDept(7));
    EXPECT_TRUE(ds->DelUserControl(7));
    EXPECT_EQ(count(QStringLiteral("select count(*) from TUserDept")) +
                  count(QStringLiteral("select count(*) from TUserController")),
              0);

    // Door links exist only on the server database; the data file is not touched.
    const bool server = GetParam() == 1;
    // Comparing with server covers both engines: on the server the calls succeed and one row
    // appears, on the data file they answer false and no row is written. That refusal is no
    // failure, so TLog has to be empty at the end.
    EXPECT_EQ(ds->AddUserDoor(7, 31), server);
    EXPECT_EQ(ds->GetUserDoor(7).has_value(), server);
    EXPECT_EQ(count(QStringLiteral("select count(*) from TUserDoor")), server ? 1 : 0);
    EXPECT_EQ(ds->DelUserDoor(7), server);
    EXPECT_EQ(count(QStringLiteral("select count(*) from TUserDoor")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from TLog")), 0);
}

TEST_P(DataSystemTest, LogRowsAndTimeWindow)
{
    RLog e;
    e.LogTime = DateTimeValue::FromQt(QDateTime(QDate(2026, 3, 4), QTime(10, 20, 30)));
    e.UserCode = QStringLiteral("op");
    e.Title = QStringLiteral("login");
    e.Msg = QStringLiteral("登陆");
    e.Computer = QStringLiteral("pc1");
    e.Return = true;
    ASSERT_EQ(ds->Log(e), 0);
    // The second entry lies one second past midnight, so a window that ends at 23:59:59 on the 4th
    // must leave it out.
    e.LogTime = DateTimeValue::FromQt(QDateTime(QDate(2026, 3, 5), QTime(0, 0, 1)));
    e.UserCode = QStringLiteral("other");
    e.Return = false;
    ASSERT_EQ(ds->Log(e), 0);

    RLogSQL w;
    w.FrmTime = DateTimeValue::FromQt(QDateTime(QDate(2026, 3, 4), QTime(0, 0)));
    w.ToTime = DateTimeValue::FromQt(QDateTime(QDate(2026, 3, 4), QTime(23, 59, 59)));
    auto q = ds->GetLogDataSet(w);
    ASSERT_TRUE(q.has_value());
    ASSERT_TRUE(q->next());
    // Qt finds a field name without regard to case. The test depends on that, as PostgreSQL turns
    // unquoted names into lower case while SQLite keeps the spelling of the statement or table.
    EXPECT_EQ(q->value(QStringLiteral("UserCode")).toString(), QStringLiteral("op"));
    EXPECT_EQ(q->value(QStringLiteral("Event")).toString(), QStringLiteral("login"));
    EXPECT_EQ(q->value(QStringLiteral("msg")).toString(), QStringLiteral("登陆"));
    EXPECT_EQ(q->value(QStringLiteral("Computer")).toString(), QStringLiteral("pc1"));
    EXPECT_TRUE(q->value(QStringLiteral("Result")).toBool());
    EXPECT_EQ(q->value(QStringLiteral("LogDateTime")).toDateTime(),
              QDateTime(QDate(2026, 3, 4), QTime(10, 20, 30)));
    const int firstId = q->value(QStringLiteral("LogID")).toInt();
    EXPECT_FALSE(q->next());

    // A condition narrows the window; its value comes as a parameter.
    w.ToTime = DateTimeValue::FromQt(QDateTime(QDate(2026, 3, 6), QTime(0, 0)));
    w.SQLWhere = QStringLiteral("UserCode = :code");
    auto q2 = ds->GetLogDataSet(w, {{QStringLiteral(":code"), QStringLiteral("other")}});
    ASSERT_TRUE(q2.has_value() && q2->next());
    EXPECT_FALSE(q2->value(QStringLiteral("result")).toBool());
    EXPECT_FALSE(q2->next());
    // An "or" in the condition cannot widen the window.
    w.ToTime = DateTimeValue::FromQt(QDateTime(QDate(2026, 3, 4), QTime(23, 0)));
    // Only the first entry lies in this window. Without brackets round the condition the last "1 =
    // 1" would hold for every row and both entries would come back, so the expected 1 shows the
    // brackets are there.
    w.SQLWhere = QStringLiteral("1 = 1 or 1 = 1");
    auto q3 = ds->GetLogDataSet(w);
    int rows = 0;
    // An empty q3 ends the loop at once, and the count of 0 then fails the test without reading a
    // missing result.
    while (q3 && q3->next())
        ++rows;
    EXPECT_EQ(rows, 1);

    // The row goes on the first call. The second finds nothing to delete and still returns 0, so
    // for ClearLog a missing row is no error.
    EXPECT_EQ(ds->ClearLog(firstId), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from TLog")), 1);
    EXPECT_EQ(ds->ClearLog(firstId), 0);
}

// Every failing statement of a logged operation writes its "System" entry, as a failure.
TEST_P(DataSystemTest, FailingStatementsWriteSystemEntries)
{
    // The tables are dropped behind the back of ds, so its next statements fail in the engine
    // itself. TLog stays, as the entries about the failures have to go there.
    ASSERT_TRUE(env.PeerExec(QStringLiteral("drop table TUserArea")));
    ASSERT_TRUE(env.PeerExec(QStringLiteral("drop table TUserController")));
    ASSERT_TRUE(env.PeerExec(QStringLiteral("drop table TPowerTree")));
    env.ClosePeer();
    EXPECT_FALSE(ds->AddUserArea(1, 1));
    EXPECT_FALSE(ds->GetUserArea(1).has_value());
    EXPECT_FALSE(ds->AddUserControl(1, 1));
    EXPECT_FALSE(ds->GetPowerTree().has_value());
    RLogSQL bad;
    bad.SQLWhere = QStringLiteral("NoSuchColumn = 1");
    EXPECT_FALSE(ds->GetLogDataSet(bad).has_value());
    // A delete of no row is no failure.
    EXPECT_EQ(ds->ClearLog(999999), 0);

    QSqlQuery q(env.Peer());
    ASSERT_TRUE(q.exec(QStringLiteral("select UserCode, Event, msg, Result from TLog order by LogID")));
    QStringList titles;
    while (q.next()) {
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("System"));
        EXPECT_FALSE(q.value(2).toString().isEmpty());
        EXPECT_FALSE(q.value(3).toBool()) << "a caught error is stored as a failure";
        titles << q.value(1).toString();
    }
    // The titles are compared as stored, in call order, including the blank after the dot in the
    // third one. ClearLog ran last and adds no entry.
    EXPECT_EQ(titles, (QStringList{QStringLiteral("TDataSystem.AddUserArea"),
                                   QStringLiteral("TDataSystem.GetUserArea"),
                                   QStringLiteral("TDataSystem. AddUserControl"),
                                   QStringLiteral("TDataSystem.GetPowerTree"),
                                   QStringLiteral("TDataSystem.GetLogDataSet")}));
}

TEST_P(DataSystemTest, FailingLogInsertClosesTheConnectionAndTheNextOperationReopensIt)
{
    // The table is renamed and not dropped, so it can be put back as it was once the insert has
    // failed.
    ASSERT_TRUE(env.PeerExec(QStringLiteral("alter table TLog rename to TLogAway")));
    RLog e;
    e.LogTime = DateTimeValue::FromQt(QDateTime::currentDateTime());
    e.Title = QStringLiteral("t");
    EXPECT_EQ(ds->DoLog(e), 8);
    EXPECT_FALSE(ds->Connected());
    ASSERT_TRUE(env.PeerExec(QStringLiteral("alter table TLogAway rename to TLog")));
    // The server refused the insert, so it answers: the next failure is logged at once, not
    // counted among those of a lost server.
    ds->LogSoftInfo(QStringLiteral("after the refusal"), QStringLiteral("T"), QStringLiteral("F"));
    {
        // The braces end this query before ClosePeer takes its connection away.
        QSqlQuery q(env.Peer());
        ASSERT_TRUE(q.exec(QStringLiteral("select count(*) from TLog where msg = 'after the refusal'")) && q.next());
        EXPECT_EQ(q.value(0).toInt(), 1) << "the failure after a refused log insert was not logged";
    }
    env.ClosePeer();
    // No Connect comes before this call: the operation has to open the connection by itself when
    // it finds it closed.
    EXPECT_TRUE(ds->AddUserDept(1, 2));
    EXPECT_TRUE(ds->Connected());
    // The entry refused with 8 above goes in now, so the refusal came from the missing table and
    // not from the entry.
    EXPECT_EQ(ds->DoLog(e), 0);
}

// Quotes and semicolons in operator-typed values are data, never statement text.
TEST_P(DataSystemTest, TypedValuesCannotChangeStatements)
{
    // Pasted into a statement, these values would end a string early, start a second statement,
    // make a condition true or, with the backslash, hide the closing quote on engines that treat
    // it as an escape. Each one serves as code, name and password.
    const QStringList nasty = {
        QStringLiteral("a'b"),          QStringLiteral("x'; drop table TLog; --"),
        QStringLiteral("' or '1'='1"),  QStringLiteral("\"q\";"),
        QStringLiteral("back\\slash'"),
    };
    for (const QString &v : nasty) {
        RUser u = makeUser(v, v + QStringLiteral(" name"), v);
        ASSERT_EQ(ds->AddUser(u), 0) << v.toStdString();
        QString power, name;
        int id = 0;
        EXPECT_EQ(ds->Login(v, v, power, name, id), 0) << v.toStdString();
        EXPECT_EQ(id, u.UserID);
        EXPECT_EQ(name, v + QStringLiteral(" name"));
        // Only the account whose password is this very text may log in with it. For the other four
        // it is simply a wrong password and gives 7.
        EXPECT_EQ(ds->Login(v, QStringLiteral("' or '1'='1"), power, name, id),
                  v == QStringLiteral("' or '1'='1") ? 0 : 7);
        u.UserName = v + v;
        EXPECT_EQ(ds->EditUser(u), 0);
        EXPECT_EQ(ds->SetPassword(u.UserID, v), 0);
        EXPECT_EQ(ds->DoLog(v, v, v), 0);
    }
    QString power, name;
    int id = 0;
    // In a pasted statement the two dashes would turn the rest, with the password check, into a
    // comment. As a value it is just a code that nobody has, hence 6.
    EXPECT_EQ(ds->Login(QStringLiteral("admin' --"), QStringLiteral("x"), power, name, id), 6);
    // Every table is still there, holding exactly the rows written.
    EXPECT_EQ(count(QStringLiteral("select count(*) from TUser")), 1 + nasty.size());
    // One entry per value is all there may be. A statement that had failed on the way and been
    // logged would push the count above five.
    EXPECT_EQ(count(QStringLiteral("select count(*) from TLog")), nasty.size());
    // A filter on a typed name goes through a parameter.
    RLogSQL w;
    // The entries carry the time of the run, so the window reaches a day to either side of now.
    w.FrmTime = DateTimeValue::FromQt(QDateTime::currentDateTime().addDays(-1));
    w.ToTime = DateTimeValue::FromQt(QDateTime::currentDateTime().addDays(1));
    w.SQLWhere = QStringLiteral("UserCode = :name");
    for (const QString &v : nasty) {
        auto q = ds->GetLogDataSet(w, {{QStringLiteral(":name"), v}});
        ASSERT_TRUE(q.has_value()) << v.toStdString();
        int rows = 0;
        while (q->next()) {
            EXPECT_EQ(q->value(QStringLiteral("UserCode")).toString(), v);
            ++rows;
        }
        EXPECT_EQ(rows, 1) << v.toStdString();
    }
}

TEST_P(DataSystemTest, SchemaUpgradeRunsOnlyTheNewSteps)
{
    QSqlDatabase db = ds->ADOConnection();
    QString text = TDBSchema::SchemaText(GetParam());
    const int current = TDBSchema::Parse(text).lastKey();
    // The arg call binds to the new literal only, so a percent sign in the schema text before it
    // is left alone. The added step is the current version plus one.
    text += QStringLiteral("\n-- @version %1\ncreate table TUpgradeProbe (ID integer);\n"
                           "insert into TUpgradeProbe (ID) values (42);\n")
                .arg(current + 1);
    QString err;
    ASSERT_TRUE(TDBSchema::Upgrade(db, GetParam(), text, {}, &err)) << err.toStdString();
    EXPECT_EQ(TDBSchema::Version(db, GetParam()), current + 1);
    // Running the same text again must skip the step: the create would fail on the existing table,
    // and a repeated insert would leave two rows. TSchemaVersion keeps a single row however many
    // steps have run.
    ASSERT_TRUE(TDBSchema::Upgrade(db, GetParam(), text, {}, &err)) << err.toStdString();
    EXPECT_EQ(count(QStringLiteral("select count(*) from TUpgradeProbe")), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from TSchemaVersion")), 1);

    // A failing step is rolled back as a whole and leaves the version where it was.
    text += QStringLiteral("\n-- @version %1\ncreate table TUpgradeProbe2 (ID integer);\nthis is not sql;\n")
                .arg(current + 2);
    // The first statement of this step is good and the second is not. The new table therefore has
    // to vanish with the rollback, or a corrected step would later fail because the table exists.
    EXPECT_FALSE(TDBSchema::Upgrade(db, GetParam(), text, {}, &err));
    EXPECT_FALSE(err.isEmpty());
    EXPECT_EQ(TDBSchema::Version(db, GetParam()), current + 1);
    QSqlQuery q(db);
    EXPECT_FALSE(q.exec(QStringLiteral("select count(*) from TUpgradeProbe2")));
}

TEST_P(DataSystemTest, TestDBLinkTakesTheCurrentSettingsAndReportsAnUnreachableDatabase)
{
    EXPECT_TRUE(ds->TestDBLink());
    // The working settings are kept so that they can be saved back for the last check.
    const RDBConfig good = GetDBLink()->DBConif();
    RDBConfig c = good;
    // Each engine needs its own unreachable target. SQLite would create a missing file, but it
    // does not create the folder for it, so the path has to lead through folders that do not
    // exist.
    if (GetParam() == 1)
        c.SQLDataBase = QStringLiteral("no_such_database_here");
    else
        c.AccessFile = env.Folder() + QStringLiteral("/no/such/folder/x.db");
    ASSERT_TRUE(GetDBLink()->SaveConfig(c));
    QStringList boxes;
    OperatorMessage::SetHandler(
        [&](OperatorMessage::Icon, OperatorMessage::Buttons, const QString &, const QString &t) {
            boxes << t;
            return true;
        });
    // The same data system: the test takes the settings as saved just now.
    EXPECT_FALSE(ds->TestDBLink());
    EXPECT_EQ(boxes.size(), 1);
    RUser u = makeUser(QStringLiteral("x"));
    // An operation on the unreachable database answers 8 and shows no box; the count is still 1 at
    // the end.
    EXPECT_EQ(ds->AddUser(u), 8);
    ASSERT_TRUE(GetDBLink()->SaveConfig(good));
    EXPECT_TRUE(ds->TestDBLink());
    EXPECT_EQ(boxes.size(), 1);
}

// Two consoles opening the same new database at once: one creates the schema, the other
// finds it made; neither fails and nothing is created twice.
class SchemaRaceTest : public ::testing::TestWithParam<int>
{
};

TEST_P(SchemaRaceTest, ConcurrentFirstOpensCreateTheSchemaOnce)
{
    DataEnv env;
    ASSERT_TRUE(env.Start(GetParam()));
    const RDBConfig config = GetDBLink()->DBConif();
    constexpr int kOpeners = 4;
    // Each opener counts itself here once its connection is open and then waits for all four, so
    // that the upgrades start together and really compete.
    std::atomic<int> ready{0};
    // Each thread writes to its own slot in errors and ok, so no lock is needed. The slots are
    // read only after every join.
    QStringList errors[kOpeners];
    bool ok[kOpeners] = {};
    std::vector<std::thread> threads;
    for (int i = 0; i < kOpeners; ++i) {
        threads.emplace_back([&, i] {
            // A Qt connection may be used only in the thread that created it, so each thread opens
            // one under a name of its own. The inner braces destroy the handle before
            // removeDatabase is called.
            const QString name = QStringLiteral("race%1").arg(i);
            {
                QSqlDatabase db = GetDBLink()->AddDatabase(config, name, 10);
                if (!db.open()) {
                    errors[i] << db.lastError().text();
                } else {
                    ++ready;
                    while (ready < kOpeners)
                        std::this_thread::yield();
                    QString err;
                    ok[i] = TDBSchema::Upgrade(
                        db, GetParam(), [] { return QStringLiteral("first"); }, &err);
                    if (!ok[i])
                        errors[i] << err;
                }
                db.close();
            }
            QSqlDatabase::removeDatabase(name);
        });
    }
    for (auto &t : threads)
        t.join();
    for (int i = 0; i < kOpeners; ++i)
        EXPECT_TRUE(ok[i]) << errors[i].join(u' ').toStdString();
    // One administrator and one version row show that the first step took effect once, though four
    // connections asked for it.
    EXPECT_EQ(env.PeerValue(QStringLiteral("select count(*) from TUser")).toInt(), 1);
    EXPECT_EQ(env.PeerValue(QStringLiteral("select count(*) from TSchemaVersion")).toInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, SchemaRaceTest, ::testing::Values(0, 1),
                         [](const auto &info) { return std::string(vmtest::EngineName(info.param)); });

// Server login values reach the server as values: a user name with a quote, a blank and a
// semicolon logs in as exactly that role.
TEST(DataSystemServer, LoginValuesWithQuotesAndSemicolons)
{
    DataEnv env;
    ASSERT_TRUE(env.Start(1));
    const QString role = QStringLiteral("we'ird; user=x");
    const QString quoted = QStringLiteral("\"we'ird; user=x\"");
    const QString dbName = GetDBLink()->DBConif().SQLDataBase;
    // Roles belong to the whole PostgreSQL server and not to one database, so one left by an
    // earlier run would make the create fail. In statements the name needs double quotes round it,
    // while the login below takes it bare.
    ASSERT_TRUE(env.PeerExec(QStringLiteral("drop role if exists ") + quoted));
    ASSERT_TRUE(env.PeerExec(QStringLiteral("create role ") + quoted + QStringLiteral(" login")));
    // As owner the role has the rights it needs in the database when the data system connects
    // under its name.
    ASSERT_TRUE(
        env.PeerExec(QStringLiteral("alter database ") + dbName + QStringLiteral(" owner to ") + quoted));
    env.ClosePeer();
    RDBConfig c = GetDBLink()->DBConif();
    c.SQLUserCode = role;
    // Put unquoted into a connection string, the part after the semicolon could be read as a host
    // setting of its own.
    c.SQLPassword = QStringLiteral("p'w; host=elsewhere");
    ASSERT_TRUE(GetDBLink()->SaveConfig(c));
    // The old link is dropped, so that GetDataSystem works with the settings saved just before.
    FreeDBLink();
    TDataSystem *ds = GetDataSystem();
    QString err;
    ASSERT_TRUE(ds->Connect(&err)) << err.toStdString();
    QSqlQuery q(ds->ADOConnection());
    // The server itself is asked who is logged in and where, which shows that neither value was
    // cut at the semicolon or the blank.
    ASSERT_TRUE(q.exec(QStringLiteral("select current_user, current_database()")) && q.next());
    EXPECT_EQ(q.value(0).toString(), role);
    EXPECT_EQ(q.value(1).toString(), dbName);
}

// Every test of the suite runs once per engine, with the engine's name as the ending of the test
// name.
INSTANTIATE_TEST_SUITE_P(Engines, DataSystemTest, ::testing::Values(0, 1),
                         [](const auto &info) { return std::string(vmtest::EngineName(info.param)); });

} // namespace

// Each step takes the database from the version before it, so the versions of
// both engines run 1, 2, 3 ... without a gap and the two files keep step.
TEST(SchemaSteps, VersionsAreConsecutiveAndEqualOnBothEngines)
{
    const auto lite = TDBSchema::Parse(TDBSchema::SchemaText(0));
    const auto pg = TDBSchema::Parse(TDBSchema::SchemaText(1));
    ASSERT_FALSE(lite.isEmpty());
    // Both maps list their keys in ascending order, so the loop can count along from 1. Steps 1,
    // 2, 4 would fail at the third key, where 3 is expected.
    EXPECT_EQ(lite.keys(), pg.keys());
    int expected = 1;
    for (int v : lite.keys()) {
        EXPECT_EQ(v, expected++) << "schema step numbers must not leave gaps";
        EXPECT_FALSE(lite.value(v).isEmpty());
        EXPECT_FALSE(pg.value(v).isEmpty());
    }
}

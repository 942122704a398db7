// Both database engines are reachable through Qt SQL: the embedded SQLite file
// and the PostgreSQL cluster that ./test.sh starts.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "support/TestEnv.h"

// Checks each Qt SQL driver with a full round trip: open a named connection, run statements over
// it, compare what comes back, then take the name out of Qt's registry. The PostgreSQL test gets
// its server from the environment, the SQLite test makes its own file in a temporary folder. In
// both, the handle and the query live in an inner block, because removeDatabase needs every user
// of the connection gone first.
TEST(SqlDrivers, PostgresFixtureAcceptsConnectionAndQuery)
{
    VM_ASSERT_ENV(host, "VELMORA_TEST_PGHOST");
    VM_ASSERT_ENV(port, "VELMORA_TEST_PGPORT");
    VM_ASSERT_ENV(dbname, "VELMORA_TEST_PGDATABASE");
    VM_ASSERT_ENV(user, "VELMORA_TEST_PGUSER");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("pg"));
        db.setHostName(QString::fromStdString(host));
        db.setPort(std::stoi(port));
        db.setDatabaseName(QString::fromStdString(dbname));
        db.setUserName(QString::fromStdString(user));
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        QSqlQuery q(db);
        // The server has to work out 42 itself, and the database name shows that the session
        // reached the configured database.
        ASSERT_TRUE(q.exec(QStringLiteral("select 6 * 7, current_database()")));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 42);
        EXPECT_EQ(q.value(1).toString().toStdString(), dbname);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("pg"));
}

TEST(SqlDrivers, SqliteOpensFileDatabase)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("data.db"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lite"));
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("create table t(id integer primary key autoincrement, v text)")));
        ASSERT_TRUE(q.prepare(QStringLiteral("insert into t(v) values(?)")));
        // Bound as a value, the apostrophe needs no escaping; pasted into the statement it would
        // end the literal early.
        q.addBindValue(QStringLiteral("it's"));
        ASSERT_TRUE(q.exec());
        ASSERT_TRUE(q.exec(QStringLiteral("select v from t")));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("it's"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("lite"));
    EXPECT_TRUE(QFile::exists(file));
}

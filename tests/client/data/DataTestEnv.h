#pragma once
// A fresh installation database per test on either engine: SQLite in a temporary program
// folder, or a new PostgreSQL database (unique name) in the cluster ./test.sh starts, dropped
// again afterwards. The link settings, the main data module and the program-wide operator
// objects are set up through their real getters.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>

#include <atomic>
#include <memory>
#include <unistd.h>

#include "data/TAllLog.h"
#include "data/TAllUser.h"
#include "data/TDBLink.h"
#include "data/TDataSystem.h"
#include "data/TUser.h"
#include "foundation/OperatorMessage.h"
#include "foundation/TConfig.h"
#include "foundation/TFormLang.h"
#include "platform/IniFile.h"
#include "platform/ProgramPath.h"
#include "support/TestEnv.h"

namespace vmtest {

inline const char *EngineName(int DBType)
{
    return DBType == 1 ? "PostgreSQL" : "SQLite";
}

class DataEnv
{
public:
    // Sets up the engine; false (with a test failure) when the server is not reachable.
    bool Start(int DBType, const QString &adminPassword = QStringLiteral("admin"))
    {
        FDBType = DBType;
        if (!FDir.isValid()) {
            ADD_FAILURE() << "no temporary folder";
            return false;
        }
        ProgramPath::SetFolder(FDir.path());
        RDBConfig c;
        c.DBType = DBType;
        c.AccessFile = QStringLiteral("VQData.mdb");
        if (DBType == 1) {
            const std::string host = envOrEmpty("VELMORA_TEST_PGHOST"),
                              port = envOrEmpty("VELMORA_TEST_PGPORT"),
                              db = envOrEmpty("VELMORA_TEST_PGDATABASE"),
                              user = envOrEmpty("VELMORA_TEST_PGUSER");
            if (host.empty() || port.empty() || db.empty() || user.empty()) {
                ADD_FAILURE() << "environment variables VELMORA_TEST_PG* are not set: run the tests through "
                                 "./test.sh (scripts/testenv starts PostgreSQL)";
                return false;
            }
            static std::atomic<int> counter{0};
            FPgName = QStringLiteral("vmt_data_%1_%2").arg(getpid()).arg(counter++);
            FPgServer = QString::fromStdString(host) + u',' + QString::fromStdString(port);
            FPgUser = QString::fromStdString(user);
            FPgAdminDb = QString::fromStdString(db);
            if (!adminExec(QStringLiteral("drop database if exists %1").arg(FPgName)) ||
                !adminExec(QStringLiteral("create database %1").arg(FPgName)))
                return false;
            c.SQLServerName = FPgServer;
            c.SQLDataBase = FPgName;
            c.SQLUserCode = FPgUser;
            c.SQLindentify = true;
        }
        {
            TDBLink link(FDir.path());
            if (!link.SaveConfig(c)) {
                ADD_FAILURE() << "DataConfig.ini not written";
                return false;
            }
        }
        if (adminPassword != QStringLiteral("admin")) {
            IniFileWrite(QStringLiteral("AdminPassword"), adminPassword);
        }
        FreeDBLink();
        return true;
    }

    // Writes one more key of section "System" of DataConfig.ini (read on the next GetDBLink).
    void IniFileWrite(const QString &key, const QString &value)
    {
        IniFile(FDir.path() + QStringLiteral("/DataConfig.ini"))
            .WriteString(QStringLiteral("System"), key, value);
        FreeDBLink();
    }

    ~DataEnv()
    {
        ClosePeer();
        OperatorMessage::SetHandler({});
        FreeLanguages();
        FreeConfig();
        delete AllLog;
        AllLog = nullptr;
        TAllUser *users = std::exchange(AllUser, nullptr);
        delete users;
        SetCurUser(nullptr);
        delete GetDataSystem();
        FreeDBLink();
        if (FDBType == 1 && !FPgName.isEmpty())
            adminExec(QStringLiteral("drop database if exists %1 with (force)").arg(FPgName));
    }

    // A separate connection to the same database, for checks behind the module's back.
    QSqlDatabase Peer()
    {
        const QString name = QStringLiteral("peer");
        if (QSqlDatabase::contains(name))
            return QSqlDatabase::database(name);
        QSqlDatabase db = GetDBLink()->AddDatabase(GetDBLink()->DBConif(), name, 10);
        db.open();
        return db;
    }
    void ClosePeer()
    {
        if (QSqlDatabase::contains(QStringLiteral("peer"))) {
            QSqlDatabase::database(QStringLiteral("peer"), false).close();
            QSqlDatabase::removeDatabase(QStringLiteral("peer"));
        }
    }
    // One value of the first row of a statement run on the peer connection.
    QVariant PeerValue(const QString &sql)
    {
        QSqlQuery q(Peer());
        if (!q.exec(sql) || !q.next()) {
            ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
            return {};
        }
        return q.value(0);
    }
    // The titles of the log rows, oldest first, read on the peer connection.
    QStringList LogTitles()
    {
        QSqlQuery q(Peer());
        QStringList out;
        if (q.exec(QStringLiteral("select Event from TLog order by LogID")))
            while (q.next())
                out << q.value(0).toString();
        return out;
    }
    bool PeerExec(const QString &sql)
    {
        QSqlQuery q(Peer());
        if (!q.exec(sql)) {
            ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
            return false;
        }
        return true;
    }

    QString Folder() const { return FDir.path(); }
    int DBType() const { return FDBType; }

private:
    bool adminExec(const QString &sql)
    {
        bool ok = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("pgadmin"));
            const int comma = FPgServer.lastIndexOf(u',');
            db.setHostName(FPgServer.left(comma));
            db.setPort(FPgServer.mid(comma + 1).toInt());
            db.setDatabaseName(FPgAdminDb);
            db.setUserName(FPgUser);
            if (db.open()) {
                QSqlQuery q(db);
                ok = q.exec(sql);
                if (!ok)
                    ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
            } else {
                ADD_FAILURE() << "PostgreSQL: " << db.lastError().text().toStdString();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("pgadmin"));
        return ok;
    }

    QTemporaryDir FDir;
    int FDBType = 0;
    QString FPgName, FPgServer, FPgUser, FPgAdminDb;
};

// The fixture of one data module's tests: a fresh database on the engine the test parameter
// names, the main data module connected, and a module M made over it.
template <class M> class DataModuleTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.Start(GetParam()));
        ASSERT_TRUE(GetDataSystem()->Connect());
        module = std::make_unique<M>(nullptr, GetDataSystem());
    }
    void TearDown() override { module.reset(); }

    DataEnv env;
    std::unique_ptr<M> module;
};

} // namespace vmtest

// Readable QString values in test failure messages.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

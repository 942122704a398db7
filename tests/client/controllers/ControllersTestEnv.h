#pragma once
// The fixture of the controller-layer tests: a fresh database on the engine the test parameter
// names, fixture rows written with plain statements, an operator with chosen areas and
// departments, and the program-wide managers freed again after each test.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "client/data/DataTestEnv.h"
#include "controllers/TAllArea.h"
#include "controllers/TAllCOM.h"
#include "controllers/TAllDept.h"
#include "controllers/TAllDoor.h"
#include "controllers/TAllDoorTimer.h"
#include "controllers/TAllKVControl.h"
#include "controllers/TAllPullCmd.h"
#include "controllers/TAllYWTables.h"
#include "controllers/THoliday.h"
#include "controllers/TJobManage.h"
#include "controllers/TMyAcsList.h"
#include "data/ProgramFlags.h"
#include "data/TMDCard.h"
#include "data/TMDHardware.h"
#include "data/TUser.h"

namespace vmtest {

class ControllersTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.Start(GetParam() % 2));
        ASSERT_TRUE(GetDataSystem()->Connect());
        AppExiting = false;
    }
    void TearDown() override
    {
        FreeManagers();
        delete GetMDHardware();
        delete GetMDCard();
        AppExiting = false;
    }

    static void FreeManagers()
    {
        delete std::exchange(AllDoorTimer, nullptr);
        delete std::exchange(AllShowDoor, nullptr);
        delete std::exchange(AllDoor, nullptr);
        delete std::exchange(AllShowKVControl, nullptr);
        delete std::exchange(AllKVControl, nullptr);
        delete std::exchange(AllCOM, nullptr);
        delete std::exchange(AllArea, nullptr);
        delete std::exchange(AllPullCmd, nullptr);
        FreeYWTables();
        FreeAllDept();
        FreeJobManage();
        FreeHoliday();
        FreeMyAcsList();
    }

    // Runs statements on the main connection; fails the test on an error.
    void Exec(const QStringList &sqls)
    {
        for (const QString &sql : sqls) {
            QSqlQuery q(GetDataSystem()->ADOConnection());
            ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
        }
    }
    QVariant Value(const QString &sql)
    {
        QSqlQuery q(GetDataSystem()->ADOConnection());
        if (!q.exec(sql) || !q.next()) {
            ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
            return {};
        }
        return q.value(0);
    }

    // Makes an operator holding these areas and departments the logged-in one.
    static void Login(const QList<int> &areas, const QList<int> &depts = {})
    {
        RUser r;
        r.UserID = 7;
        r.UserCode = QStringLiteral("op7");
        r.UserName = QStringLiteral("Operator");
        auto *u = new TUser(r);
        u->AreaSet.clear();
        for (int a : areas)
            u->AreaSet.append(RUserArea{a});
        u->DeptSet.clear();
        for (int d : depts)
            u->DeptSet.append(RUserDept{d});
        SetCurUser(u);
    }

    // Loads nets, areas, controllers, doors and time zones as the start-up does.
    void LoadAll()
    {
        AllCOM = TBListClass<TCOM *>::Create<TAllCOM>();
        AllArea = new TAllArea();
        AllKVControl = TBListClass<TKVControl *>::Create<TAllKVControl>();
        AllShowKVControl = new TAllShowKVControl();
        AllDoor = TBListClass<TDoor *>::Create<TAllDoor>();
        AllShowDoor = new TAllShowDoor();
        AllDoorTimer = TBListClass<TDoorTimer *>::Create<TAllDoorTimer>();
    }

    DataEnv env;
};

} // namespace vmtest

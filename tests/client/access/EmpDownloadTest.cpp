// Employee downloads against the server program's stand-in (tools/serversim): one employee to
// his controllers, the jobs of all and of selected employees on the worker thread with their
// datagrams in order, false when an eligible controller was skipped or failed, a break that
// stops between controllers, and a job reading its copies while the user-interface thread adds
// employees.
#include <QJsonArray>
#include <QThread>

#include "AccessTestEnv.h"
#include "access/EmpDownload.h"
#include "access/TAllEmployee.h"
#include "controllers/TAllKVControl.h"
#include "controllers/TBBTCPControl.h"
#include "controllers/TKVTcpData.h"
#include "controllers/TUDPClientSystem.h"
#include "support/ServerSim.h"

using namespace vmtest;

namespace {
// Network controllers 1, 2 and 3 (one door each); level 1 grants doors of 1 and 2, level 2 of
// 3. Employees 1 and 2 use level 1, employee 3 level 2, employee 4 none.
const QStringList kFixture = {
    "INSERT INTO TControl (ControlID, AreaID, Name, Type, ByIP, NetID) VALUES (1, 0, 'C1', 0, TRUE, 0)",
    "INSERT INTO TControl (ControlID, AreaID, Name, Type, ByIP, NetID) VALUES (2, 0, 'C2', 0, TRUE, 0)",
    "INSERT INTO TControl (ControlID, AreaID, Name, Type, ByIP, NetID) VALUES (3, 0, 'C3', 0, TRUE, 0)",
    "INSERT INTO TDoor (DoorID, ControlID, DoorName, DoorAddress) VALUES (1, 1, 'D1', 0)",
    "INSERT INTO TDoor (DoorID, ControlID, DoorName, DoorAddress) VALUES (2, 2, 'D2', 0)",
    "INSERT INTO TDoor (DoorID, ControlID, DoorName, DoorAddress) VALUES (3, 3, 'D3', 0)",
    "INSERT INTO TDoorTime (ID, DoorID, Item, Deleted) VALUES (1, 1, 0, FALSE)",
    "INSERT INTO TDoorTime (ID, DoorID, Item, Deleted) VALUES (2, 2, 0, FALSE)",
    "INSERT INTO TDoorTime (ID, DoorID, Item, Deleted) VALUES (3, 3, 3, FALSE)",
    "INSERT INTO TACCESS (AccessID, AccessName) VALUES (1, 'One')",
    "INSERT INTO TACCESS (AccessID, AccessName) VALUES (2, 'Two')",
    "INSERT INTO TAccessItems (ID, AccessID, ControlID, DoorID, TzItem, Type) VALUES (1, 1, 1, 1, 0, 0)",
    "INSERT INTO TAccessItems (ID, AccessID, ControlID, DoorID, TzItem, Type) VALUES (2, 1, 2, 2, 0, 0)",
    "INSERT INTO TAccessItems (ID, AccessID, ControlID, DoorID, TzItem, Type) VALUES (3, 2, 3, 3, 3, 0)",
    "INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo, ACCESSID) VALUES (1, 'E1', 'A', '1001', 1)",
    "INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo, ACCESSID) VALUES (2, 'E2', 'B', '1002', 1)",
    "INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo, ACCESSID) VALUES (3, 'E3', 'C', '1003', 2)",
    "INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo, ACCESSID) VALUES (4, 'E4', 'D', '1004', 0)",
};

// (Cmd, ControlID, EmpIDs) of each datagram.
QStringList summary(const QList<QJsonObject> &log)
{
    QStringList out;
    for (const QJsonObject &e : log) {
        // A datagram marked invalid is reported with its full content, and the rest of the log is
        // still turned into text.
        EXPECT_TRUE(e.value("valid").toBool()) << QJsonDocument(e).toJson().toStdString();
        const QJsonObject m = e.value("message").toObject();
        QStringList ids;
        // A pack lists the employees of its Cards, as in "DownloadCards 1 1,2". A single download
        // has one employee and a status: "DownloadCard 1 3/1" is controller 1, employee 3, status
        // 1.
        if (m.contains("Cards"))
            for (const QJsonValue &c : m.value("Cards").toArray())
                ids << QString::number(c.toObject().value("EmpID").toInt());
        else
            ids << QString::number(m.value("EmpID").toInt()) + u'/' + QString::number(m.value("Status").toInt());
        out << QStringLiteral("%1 %2 %3").arg(m.value("Cmd").toString()).arg(m.value("ControlID").toInt()).arg(ids.join(u','));
    }
    return out;
}
} // namespace

class EmpDownloadTest : public AccessTest
{
protected:
    static void SetUpTestSuite() { Sim = new ServerSim(QStringLiteral("127.0.0.1")); }
    static void TearDownTestSuite() { delete std::exchange(Sim, nullptr); }
    void SetUp() override
    {
        AccessTest::SetUp();
        // Port 0 means the server did not start. A fatal failure in SetUp also keeps the test body
        // from running.
        ASSERT_NE(Sim->Port(), 0);
        Sim->SetRules(QJsonArray{});
        // The log is read from the last mark on, so datagrams of earlier tests or steps do not
        // appear in the comparison.
        Sim->Mark();
        TUDPClientSystem::SetServer(Sim->Host(), Sim->Port());
        TUDPClientSystem::SetTimeout(250);
        // The rows are inserted before the lists are loaded, because the controllers and employees
        // used below come from them.
        Exec(kFixture);
        SyncIdentity();
        LoadAccess();
        AllEmployee = TAllEmployee::Create();
        for (TKVControl *c : AllKVControl->Snapshot()) {
            // Two cards to a pack: employees 1 and 2 fill exactly one pack for each of controllers
            // 1 and 2.
            c->Data().ControlFun.CardNumInPack = 2;
            // A controller that is not active is skipped by a download, so all of them are
            // switched on here.
            static_cast<TBBTCPControl *>(c)->SetActive(true);
        }
        Login({0});
    }
    void TearDown() override
    {
        delete std::exchange(AllEmployee, nullptr);
        // Address and timeout are static settings that outlive the fixture, so they are set back
        // for other tests in the same program.
        TUDPClientSystem::UseConfiguredServer();
        TUDPClientSystem::SetTimeout(400);
        AccessTest::TearDown();
    }
    // Waits (up to 10 s) for the download job to end.
    static bool JobEnded()
    {
        // 1000 rounds of 10 ms make the 10 s. Sleeping blocks this thread's event loop, so the job
        // has to finish without it; the last read gives false if it is still running.
        for (int i = 0; i < 1000 && AllKVControl->FBusy; ++i)
            QThread::msleep(10);
        return !AllKVControl->FBusy;
    }
    static inline ServerSim *Sim = nullptr;
};

TEST_P(EmpDownloadTest, OneEmployeeGoesToHisControllers)
{
    EXPECT_TRUE(DownloadEmp(*AllEmployee->GetEmployeeByIndex(1)));
    // Level 1 has doors on controllers 1 and 2, so controller 3 gets nothing for employee 1.
    EXPECT_EQ(summary(Sim->Log()), (QStringList{"DownloadCard 1 1/0", "DownloadCard 2 1/0"}));
    Sim->Mark();
    // One eligible controller left out is enough for false, even though controller 1 is still
    // served.
    static_cast<TBBTCPControl *>(AllKVControl->GetControlByID(2))->SetActive(false);
    EXPECT_FALSE(DownloadEmp(*AllEmployee->GetEmployeeByIndex(1))) << "controller 2 skipped";
    EXPECT_EQ(summary(Sim->Log()), (QStringList{"DownloadCard 1 1/0"}));
    Sim->Mark();
    // Controller 2 is still switched off, but employee 3 has doors on controller 3 alone. The
    // false therefore comes from the result 6 answered there.
    Sim->SetRules(QJsonArray{QJsonObject{{"Cmd", "DownloadCard"}, {"ControlID", 3}, {"Action", "answer"}, {"Result", 6}}});
    EXPECT_FALSE(DownloadEmp(*AllEmployee->GetEmployeeByIndex(3))) << "controller 3 failed";
}

TEST_P(EmpDownloadTest, JobsSendPacksInOrderAndABreakStopsBetweenControllers)
{
    // The return value says that the job was started. How it went is in DownloadResult, to be read
    // after JobEnded().
    ASSERT_TRUE(DownAllEmp());
    ASSERT_TRUE(JobEnded());
    EXPECT_TRUE(AllKVControl->DownloadResult);
    // Controllers are served one after the other, each with the employees who have a door on it.
    // Employee 4 has no level and is in no pack.
    EXPECT_EQ(summary(Sim->Log()),
              (QStringList{"DownloadCards 1 1,2", "DownloadCards 2 1,2", "DownloadCards 3 3"}));

    Sim->Mark();
    // Selected employees go singly to all three controllers, 2 x 3 = 6 datagrams. Status is 0
    // where the employee has a door, as for 3 on controller 3, and 1 where he has none.
    ASSERT_TRUE(DownSelectEmp({3, 4}));
    ASSERT_TRUE(JobEnded());
    EXPECT_EQ(summary(Sim->Log()), (QStringList{"DownloadCard 1 3/1", "DownloadCard 1 4/1", "DownloadCard 2 3/1",
                                                "DownloadCard 2 4/1", "DownloadCard 3 3/0", "DownloadCard 3 4/1"}));

    // A break while the first controller is served: nothing more after it.
    Sim->Mark();
    // The callback supplies the entries for one controller and sets the break flag while doing so.
    // The pack for controller 1 still goes out, controllers 2 and 3 get none, and the broken job
    // counts as failed.
    ASSERT_TRUE(AllKVControl->TCPDownAllEmpByPack([](const TKVControl &c) {
        AllKVControl->FBreakRun = true;
        return QList<REmp2TCPData>{TKVTcpData::EmpEntry(AllEmployee->GetEmployeeByIndex(1)->Emp(), nullptr, c.Data())};
    }));
    ASSERT_TRUE(JobEnded());
    EXPECT_FALSE(AllKVControl->DownloadResult);
    EXPECT_EQ(summary(Sim->Log()), (QStringList{"DownloadCards 1 1"}));

    // A silent server: every pack fails; the job answers false.
    Sim->Mark();
    // The rule applies to controller 2 and answers its packs with result 3; the job as a whole
    // must then report false.
    Sim->SetRules(QJsonArray{QJsonObject{{"Cmd", "DownloadCards"}, {"ControlID", 2}, {"Action", "answer"}, {"Result", 3}}});
    ASSERT_TRUE(DownAllEmp());
    ASSERT_TRUE(JobEnded());
    EXPECT_FALSE(AllKVControl->DownloadResult);
}

TEST_P(EmpDownloadTest, AJobReadsItsCopiesWhileEmployeesAreAdded)
{
    // There is no wait here: the loop below adds employees on this thread while the job may still
    // be reading.
    ASSERT_TRUE(DownAllEmp());
    for (int i = 0; i < 20; ++i) {
        REmpData d;
        // Codes N0 to N19 and cards 5000 to 5019 keep clear of the fixture's E1 to E4 and 1001 to
        // 1004, so no addition can clash with a stored employee.
        d.Emp.EmployeeCode = QStringLiteral("N%1").arg(i);
        d.Emp.CardNo = QString::number(5000 + i);
        ASSERT_TRUE(AllEmployee->AddEmployee(d));
    }
    ASSERT_TRUE(JobEnded());
    EXPECT_TRUE(AllKVControl->DownloadResult);
    // Four employees from the fixture and the 20 added here.
    EXPECT_EQ(AllEmployee->Count(), 24);
}

INSTANTIATE_TEST_SUITE_P(Engines, EmpDownloadTest, ::testing::Values(0, 1),
                         [](const auto &info) { return info.param ? "PostgreSQL" : "SQLite"; });

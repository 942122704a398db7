// Two consoles at once on the server database: each with its own connection adds employees
// (claiming deleted rows where there are some) and queues pull commands. No ID may be given
// out twice and no row may be lost.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSet>

#include <latch>
#include <thread>

#include "DataTestEnv.h"
#include "data/TMDCard.h"
#include "data/TMDHardware.h"

using vmtest::DataEnv;

namespace {

const int kDeleted = 30;

struct ConsoleResult
{
    QList<qint32> employeeIDs;
    int failures = 0;
};

void runConsole(int console, int rounds, std::latch &start, ConsoleResult &out)
{
    TDataSystem ds(*GetDBLink());
    TMDCard card(nullptr, &ds);
    TMDHardware hw(nullptr, &ds);
    // Both consoles are connected before either starts, so their work overlaps.
    start.arrive_and_wait();
    for (int i = 0; i < rounds; ++i) {
        REmployee e;
        e.EmployeeCode = QStringLiteral("C%1-%2").arg(console).arg(i);
        e.EmployeeName = e.EmployeeCode;
        if (card.AddEmployee(e) == 0 && e.EmployeeID > 0)
            out.employeeIDs << e.EmployeeID;
        else
            ++out.failures;
        if (hw.Pull_AddEmpCtrol(e.EmployeeID, console, 0, 0, 98, 0, QStringLiteral("A1B2")) != 0)
            ++out.failures;
    }
}

TEST(MDConcurrencyTest, TwoConsolesAddEmployeesAndPullCommandsAtOnce)
{
    DataEnv env;
    ASSERT_TRUE(env.Start(1));
    ASSERT_TRUE(GetDataSystem()->Connect());
    // Some deleted rows that both consoles will try to claim.
    {
        TMDCard card(nullptr, GetDataSystem());
        QList<qint32> old;
        for (int i = 0; i < 2 * kDeleted; ++i) {
            REmployee e;
            e.EmployeeCode = QStringLiteral("old%1").arg(i);
            ASSERT_EQ(card.AddEmployee(e), 0);
            old << e.EmployeeID;
        }
        for (int i = 0; i < old.size(); i += 2) {
            REmpData d;
            d.Emp.EmployeeID = old[i];
            ASSERT_EQ(card.DelEmployee(d), 0);
        }
    }
    const int rounds = 60;
    ConsoleResult a, b;
    std::latch start(2);
    std::thread ta(runConsole, 1, rounds, std::ref(start), std::ref(a));
    std::thread tb(runConsole, 2, rounds, std::ref(start), std::ref(b));
    ta.join();
    tb.join();

    EXPECT_EQ(a.failures, 0);
    EXPECT_EQ(b.failures, 0);
    QSet<qint32> ids;
    for (qint32 id : a.employeeIDs + b.employeeIDs) {
        EXPECT_FALSE(ids.contains(id)) << "ID given twice: " << id;
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 2 * rounds);
    // Every new employee has its own row: the deleted rows were reused, the rest appended.
    EXPECT_EQ(env.PeerValue(QStringLiteral("select count(*) from TEmployee")).toInt(), kDeleted + 2 * rounds);
    EXPECT_EQ(env.PeerValue(QStringLiteral("select count(*) from TEmployee where Deleted = true")).toInt(),
              0);
    EXPECT_EQ(env.PeerValue(QStringLiteral("select count(distinct EmployeeCode) from TEmployee")).toInt(),
              kDeleted + 2 * rounds);
    EXPECT_EQ(env.PeerValue(QStringLiteral("select count(distinct ID) from TPullCmd")).toInt(), 2 * rounds);
    EXPECT_EQ(env.PeerValue(QStringLiteral("select count(*) from TPullCmd where ControlID = 2")).toInt(),
              rounds);
}

} // namespace

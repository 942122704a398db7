// Employee pick lists and texts: combo boxes of at most 600 employees, sorted, with the "all"
// entry; the download debug text; the proposed code with an injected clock; photo scaling.
#include <QComboBox>
#include <QSqlQuery>

#include "AccessTestEnv.h"
#include "access/TAllEmployee.h"
#include "access/TEmployeeLists.h"

using namespace vmtest;
using namespace EmpLists;

// Each test fills TEmployee through Employees, which also builds the global AllEmployee; TearDown
// deletes that cache before the base class takes down its own part.
class EmployeeListTest : public AccessTest
{
protected:
    void TearDown() override
    {
        delete std::exchange(AllEmployee, nullptr);
        AccessTest::TearDown();
    }
    // n employees with codes counting down (so sorting shows), every tenth without a name.
    void Employees(int n)
    {
        QSqlDatabase db = GetDataSystem()->ADOConnection();
        // One transaction spares a commit for each of up to 700 rows. A failing ASSERT leaves only
        // this helper, not the test that called it.
        ASSERT_TRUE(db.transaction());
        QSqlQuery q(db);
        ASSERT_TRUE(q.prepare("INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo) VALUES (?, ?, ?, ?)"));
        for (int i = 1; i <= n; ++i) {
            q.addBindValue(i);
            // Employee 1 gets C0999, 600 gets C0400 and 700 gets C0300, so ascending code order is
            // the reverse of ID order.
            q.addBindValue(QStringLiteral("C%1").arg(1000 - i, 4, 10, QLatin1Char('0')));
            q.addBindValue(i % 10 ? QStringLiteral("N%1").arg(i) : QString());
            q.addBindValue(QString::number(5000 + i));
            ASSERT_TRUE(q.exec());
        }
        ASSERT_TRUE(db.commit());
        LoadAccess();
        AllEmployee = TAllEmployee::Create();
    }
};

TEST_P(EmployeeListTest, CombosTakeTheFirst600SortedWithTheAllEntry)
{
    Employees(700);
    QComboBox box;
    ShowInCBox(TComboText::Code, true, &box);
    ASSERT_EQ(box.count(), 601);
    EXPECT_EQ(box.itemData(0).toInt(), -1);
    EXPECT_EQ(box.itemText(1), QStringLiteral("C0400")) << "employee 600, the last one taken";
    EXPECT_EQ(box.itemText(600), QStringLiteral("C0999"));
    // Preset to a value that is neither result, so the -1 below shows that id is written even when
    // the answer is false.
    qint32 id = 7;
    box.setCurrentIndex(0);
    EXPECT_FALSE(GetEmpItemDataInCBox(&box, id));
    EXPECT_EQ(id, -1);
    box.setCurrentIndex(box.findText("C0990"));
    EXPECT_TRUE(GetEmpItemDataInCBox(&box, id));
    EXPECT_EQ(id, 10);
    // Without the "all" entry C0990 moves from row 591 to row 590; keeping the old index would
    // select C0991.
    ShowInCBox(TComboText::Code, false, &box);
    EXPECT_EQ(box.currentText(), QStringLiteral("C0990")) << "the selection survives a refill";
    ShowInCBox(TComboText::Name, false, &box);
    // Of the 600 taken, 60 have no name. The cut comes before the name filter: the other way
    // round, the 630 named employees would fill all 600 places.
    EXPECT_EQ(box.count(), 540) << "employees without a name are left out";
}

TEST_P(EmployeeListTest, TextsCodesAndPhotoSizes)
{
    Employees(41);
    REmpData d = AllEmployee->GetEmployeeByIndex(10)->Data();
    d.Emp.EmpEnable = false;
    RControl c;
    c.ControlName = QStringLiteral("Gate");
    c.SerialNo = QStringLiteral("S-1");
    const QString t = EmpDebugText(d, &c);
    EXPECT_TRUE(t.startsWith(QStringLiteral("10"))) << t.toStdString();
    for (const QString &part : {QStringLiteral("C0990"), QStringLiteral("5010"), QStringLiteral("Gate"), QStringLiteral("S-1")})
        EXPECT_TRUE(t.contains(part)) << part.toStdString();
    EXPECT_EQ(t.count(QStringLiteral("\r\n")), 7) << "after code and name, before disabled, two before and two in the controller part";

    const QDateTime at(QDate(2026, 12, 5), QTime(9, 7));
    // 42 is the count of 41 plus 1; 597 is day 5, hour 9, minute 7 without padding.
    EXPECT_EQ(DefaultCode(1, AllEmployee->Count(), at),
              GetAppLanguage()->LanguageStr("EmployeeCode", "工号") + QStringLiteral("42-597"));

    // A limit of 40 brings the longer side to 37: 300 x 400 gives a width of 300 * 37 / 400 =
    // 27.75, so 28.
    const struct { int w, h, maxh, ww, wh; } sizes[] = {
        {20, 20, 40, 20, 20}, {300, 400, 40, 28, 37}, {400, 300, 40, 37, 28}, {74, 37, 40, 37, 18}};
    for (const auto &s : sizes) {
        QImage src(s.w, s.h, QImage::Format_RGB32);
        src.fill(Qt::red);
        const QImage out = RescaleImage(src, s.maxh);
        EXPECT_EQ(out.size(), QSize(s.ww, s.wh)) << s.w << "x" << s.h;
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, EmployeeListTest, ::testing::Values(0),
                         [](const auto &) { return std::string("SQLite"); });

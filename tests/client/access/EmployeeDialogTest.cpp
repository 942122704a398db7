// The employee dialog on both engines under the offscreen platform: a new employee's defaults,
// an edit keeping what the form does not show, the end date with its pass time, empty pick
// lists, the ESD switch, read-only, the photo commands and their change flag, photos from a
// file and from a camera capture stored with the employee, and a picture of the dialog.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTimeEdit>

#include <iostream>

#include "AccessTestEnv.h"
#include "access/TAllEmployee.h"
#include "access/TFrmEditEmployee.h"
#include "foundation/DateTimeValue.h"
#include "foundation/TAllStype.h"
#include "foundation/OperatorMessage.h"
#include "platform/IniFile.h"
#include "support/StyleSetFile.h"

using namespace vmtest;

namespace {

QString row(int id, const char *code, const char *card)
{
    return QStringLiteral("INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo, pin, ACCESSID, "
                          "Deleted, EmpEnable, BeKQ, PersonCode) VALUES (%1, '%2', 'N%1', '%3', '4321', 3, FALSE, TRUE, "
                          "FALSE, 'P%1');")
        .arg(id)
        .arg(QString::fromLatin1(code), QString::fromLatin1(card));
}

class EmployeeDialogTest : public AccessTest
{
protected:
    void SetUp() override
    {
        AccessTest::SetUp();
        OperatorMessage::SetHandler([this](auto, auto, const QString &, const QString &text) {
            messages << text;
            return true;
        });
        Exec({row(1, "E1", "1001"), row(2, "E2", "1002")});
        SyncIdentity();
        LoadAccess();
        AllEmployee = TAllEmployee::Create();
    }
    void TearDown() override
    {
        FreeFrmEditEmployee();
        TFrmEditEmployee::CameraCapture = {};
        TFrmEditEmployee::AskPictureFile = {};
        OperatorMessage::SetHandler({});
        delete std::exchange(AllEmployee, nullptr);
        AccessTest::TearDown();
    }
    TFrmEditEmployee *open(TEmployee *e, bool readOnly = false)
    {
        TFrmEditEmployee *d = GetFrmEditEmployee();
        d->SetReadOnly(readOnly);
        d->Employee = e;
        d->setResult(0);
        d->show();
        return d;
    }
    bool ok(TFrmEditEmployee *d)
    {
        d->BitBtn_OK->click();
        return d->result() == QDialog::Accepted;
    }
    QString jpeg(const char *name, QColor c)
    {
        QImage img(64, 48, QImage::Format_RGB32);
        img.fill(c);
        const QString f = env.Folder() + QLatin1Char('/') + QLatin1String(name);
        EXPECT_TRUE(img.save(f, "JPG"));
        return f;
    }
    QStringList messages;
};

} // namespace

TEST_P(EmployeeDialogTest, NewEmployeeDefaultsAndDates)
{
    TFrmEditEmployee *d = open(nullptr);
    EXPECT_EQ(d->windowTitle(), GetAppLanguage()->GetLanguageStr(280));
    d->Edit_Code->setText(QStringLiteral("  E9 "));
    d->Edit_Name->setText(QStringLiteral("新人"));
    d->PT_EndDate->setDate(QDate(2031, 3, 1));
    d->PassTime->setTime(QTime(18, 30));
    d->PT_RegDate->setDate(QDate(2026, 1, 2));
    d->CBox_Job->setCurrentIndex(-1);
    d->ComboBoxExDept->setCurrentIndex(-1);
    REmpData r;
    ASSERT_TRUE(d->ReadForm(r));
    EXPECT_EQ(r.Emp.CardNo, QStringLiteral("0"));
    EXPECT_TRUE(r.Emp.EmpEnable);
    EXPECT_TRUE(r.Emp.BeKQ);
    EXPECT_EQ(r.Emp.AccessID, 0);
    EXPECT_TRUE(r.Emp.PIN.isEmpty());
    EXPECT_EQ(r.Emp.EmployeeCode, QStringLiteral("E9"));
    EXPECT_EQ(DateTimeValue::ToQt(r.Emp.EndDate), QDateTime(QDate(2031, 3, 1), QTime(18, 30)));
    EXPECT_EQ(r.Emp.RegDate, std::floor(r.Emp.RegDate)) << "no time of day";
    EXPECT_EQ(r.Emp.Birthday, std::floor(r.Emp.Birthday));
    EXPECT_EQ(r.Emp.JobID, 0);
    EXPECT_EQ(r.Emp.DeptID, 0);
    EXPECT_EQ(r.Emp.OwnerDoor, 0);
    ASSERT_TRUE(ok(d));
    ASSERT_TRUE(d->Employee);
    EXPECT_EQ(d->Employee->Data().Emp.EmployeeCode, QStringLiteral("E9"));
    EXPECT_EQ(Value(QStringLiteral("select EmployeeName from TEmployee where EmployeeCode = 'E9'")).toString(),
              QStringLiteral("新人"));
    d->hide();

    // An empty code and a code another employee holds keep the dialog open.
    for (const char *code : {"", "E1"}) {
        messages.clear();
        d = open(nullptr);
        d->Edit_Code->setText(QString::fromLatin1(code));
        EXPECT_FALSE(ok(d)) << code;
        EXPECT_EQ(messages.size(), 1) << code;
        EXPECT_FALSE(d->Employee);
        d->hide();
    }
}

// An employee without a birthday (the date value 0) shows an empty field, not "1899-12-30", and
// keeps none; a picked date shows and is stored.
TEST_P(EmployeeDialogTest, NoBirthdayShowsAnEmptyField)
{
    TEmployee *e = AllEmployee->GetEmployeeByCode(QStringLiteral("E1"));
    ASSERT_TRUE(e);
    REmpData data = e->Data();
    data.Emp.Birthday = 0;
    e->SetData(data);
    TFrmEditEmployee *d = open(e);
    EXPECT_TRUE(d->PT_Birthday->text().trimmed().isEmpty()) << qPrintable(d->PT_Birthday->text());
    REmpData r;
    ASSERT_TRUE(d->ReadForm(r));
    EXPECT_EQ(r.Emp.Birthday, 0);
    d->PT_Birthday->setDate(QDate(1990, 5, 17));
    EXPECT_EQ(d->PT_Birthday->text(), QStringLiteral("1990-05-17"));
    ASSERT_TRUE(d->ReadForm(r));
    EXPECT_EQ(DateTimeValue::ToQt(r.Emp.Birthday).date(), QDate(1990, 5, 17));
    d->hide();
}

TEST_P(EmployeeDialogTest, EditKeepsWhatTheFormDoesNotShow)
{
    TEmployee *e = AllEmployee->GetEmployeeByCode(QStringLiteral("E2"));
    ASSERT_TRUE(e);
    TFrmEditEmployee *d = open(e);
    EXPECT_EQ(d->windowTitle(), GetAppLanguage()->GetLanguageStr(281));
    EXPECT_EQ(d->Edit_Code->text(), QStringLiteral("E2"));
    EXPECT_EQ(d->Edit_PersonCode->text(), QStringLiteral("P2"));
    d->Edit_Name->setText(QStringLiteral("Renamed"));
    ASSERT_TRUE(ok(d));
    const REmployee &after = e->Data().Emp;
    EXPECT_EQ(after.EmployeeName, QStringLiteral("Renamed"));
    EXPECT_EQ(after.CardNo, QStringLiteral("1002"));
    EXPECT_EQ(after.PIN, QStringLiteral("4321"));
    EXPECT_EQ(after.AccessID, 3);
    EXPECT_FALSE(after.BeKQ);
    EXPECT_EQ(Value(QStringLiteral("select pin from TEmployee where EmployeeID = 2")).toString(), QStringLiteral("4321"));
    d->hide();

    // With the ESD switch note 3 is stored as "7" and notes 2 and 3 cannot be edited.
    IniFile(env.Folder() + QStringLiteral("/Config.ini")).WriteBool(QStringLiteral("OEM"), QStringLiteral("UseESD"), true);
    FreeConfig();
    d = open(e);
    EXPECT_FALSE(d->EditNote2->isEnabled());
    EXPECT_FALSE(d->EditNote3->isEnabled());
    d->EditNote3->setText(QStringLiteral("x"));
    ASSERT_TRUE(ok(d));
    EXPECT_EQ(e->Data().Emp.note3, QStringLiteral("7"));
    d->hide();
    IniFile(env.Folder() + QStringLiteral("/Config.ini")).WriteBool(QStringLiteral("OEM"), QStringLiteral("UseESD"), false);
    FreeConfig();

    // Read-only: OK is disabled, so nothing is stored.
    d = open(e, true);
    EXPECT_FALSE(d->BitBtn_OK->isEnabled());
    EXPECT_FALSE(d->Edit_Name->isEnabled());
    // Neither photo can be changed: the second photo's capture and its menu are off too.
    EXPECT_FALSE(d->ButtonCapture2->isEnabled());
    EXPECT_FALSE(d->ImageEmp2->isEnabled()) << "its menu and double click act on an enabled picture only";
    d->hide();
    d->SetReadOnly(false);
}

// Another console changes the employee while this one's dialog is open: the save over the row
// changed since is refused with the changed-data text and leaves the other's values (a name, or
// the access level the form does not show); the next save, over the row as now read, goes
// through. The dialog shows the row as it is when it opens, not the copy loaded at start.
TEST_P(EmployeeDialogTest, SaveOverARowChangedByAnotherConsoleIsRefused)
{
    TEmployee *e = AllEmployee->GetEmployeeByIndex(1);
    ASSERT_TRUE(e);
    const QString changed = QStringLiteral("数据不存在！已经被删除或修改了！");
    Exec({"UPDATE TEmployee SET EmployeeName = 'Renamed' WHERE EmployeeID = 1"});
    TFrmEditEmployee *d = open(e);
    EXPECT_EQ(d->Edit_Name->text(), QStringLiteral("Renamed"));
    d->hide();
    // After the refusal the form keeps what was typed: the next save writes the form's fields
    // (the name shown) and keeps what the form does not show (the access level).
    struct
    {
        const char *what, *sql, *column, *theirs, *afterSecondSave, *phone;
    } cases[] = {
        {"a name", "UPDATE TEmployee SET EmployeeName = 'Theirs' WHERE EmployeeID = 1", "EmployeeName", "Theirs",
         "Renamed", "555"},
        {"the access level", "UPDATE TEmployee SET ACCESSID = 7 WHERE EmployeeID = 1", "ACCESSID", "7", "7", "666"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        d = open(e);
        const QString phone = QString::fromLatin1(c.phone);
        d->Edit_Phone->setText(phone);
        Exec({QString::fromLatin1(c.sql)});
        messages.clear();
        EXPECT_FALSE(ok(d));
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(messages, QStringList{changed});
        const QString column = QString::fromLatin1(c.column);
        EXPECT_EQ(Value(QStringLiteral("SELECT %1 FROM TEmployee WHERE EmployeeID = 1").arg(column)).toString(),
                  QLatin1String(c.theirs));
        EXPECT_NE(Value(QStringLiteral("SELECT Phone FROM TEmployee WHERE EmployeeID = 1")).toString(), phone);
        ASSERT_TRUE(ok(d)) << "saved again over the row as now read";
        EXPECT_EQ(Value(QStringLiteral("SELECT Phone FROM TEmployee WHERE EmployeeID = 1")).toString(), phone);
        EXPECT_EQ(Value(QStringLiteral("SELECT %1 FROM TEmployee WHERE EmployeeID = 1").arg(column)).toString(),
                  QLatin1String(c.afterSecondSave));
        d->hide();
    }
}

TEST_P(EmployeeDialogTest, PhotoCommandsAndStoredPhotos)
{
    TEmployee *e = AllEmployee->GetEmployeeByCode(QStringLiteral("E1"));
    TFrmEditEmployee *d = open(e);
    EXPECT_FALSE(d->PhotoChang);

    // Cancelling the file dialog changes nothing; a file that is no picture shows text 282.
    TFrmEditEmployee::AskPictureFile = [](QWidget *, const QString &) { return QString(); };
    d->ButtonFile->click();
    EXPECT_FALSE(d->PhotoChang);
    const QString bad = env.Folder() + QStringLiteral("/bad.jpg");
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();
    TFrmEditEmployee::AskPictureFile = [bad](QWidget *, const QString &) { return bad; };
    d->ButtonFile->click();
    EXPECT_FALSE(d->PhotoChang);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], GetAppLanguage()->GetLanguageStr(282));

    // Copy leaves the flag; delete sets it even on an empty picture.
    d->CopyPhoto();
    EXPECT_FALSE(d->PhotoChang);
    d->PageControlPhoto->setCurrentIndex(1);
    d->DeletePhoto();
    EXPECT_TRUE(d->PhotoChang);
    d->hide();

    // A file into photo 1, a camera capture into photo 2 (its tab shown), both stored on OK.
    d = open(e);
    const QString red = jpeg("red.jpg", Qt::red), blue = jpeg("blue.jpg", Qt::blue);
    d->PageControlPhoto->setCurrentIndex(0);
    TFrmEditEmployee::AskPictureFile = [red](QWidget *, const QString &) { return red; };
    d->ButtonFile->click();
    EXPECT_TRUE(d->PhotoChang);
    int asked = -1;
    TFrmEditEmployee::CameraCapture = [&](int which) {
        asked = which;
        return blue;
    };
    d->CaptureCamera(1);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(d->PageControlPhoto->currentIndex(), 1);
    EXPECT_EQ(QColor(d->Photo(1).pixel(10, 10)).blue() > 200, true);
    // A camera that took nothing changes nothing.
    TFrmEditEmployee::CameraCapture = [](int) { return QString(); };
    d->CaptureCamera(0);
    EXPECT_GT(QColor(d->Photo(0).pixel(10, 10)).red(), 200);
    if (GetParam() == 0) {
        const QString png = QDir::current().filePath(QStringLiteral("employee-dialog.png"));
        const QImage img = d->grab().toImage();
        ASSERT_TRUE(img.save(png, "PNG"));
        EXPECT_GE(img.width(), 800);
        std::cout << "employee dialog picture: " << png.toStdString() << std::endl;
    }
    ASSERT_TRUE(ok(d));
    EXPECT_GT(QColor(e->EmpPhoto().Picture().pixel(10, 10)).red(), 200);
    EXPECT_GT(QColor(e->EmpPhoto2().Picture().pixel(10, 10)).blue(), 200);
    e->FreePhoto();
    e->RefreshPhoto();
    EXPECT_FALSE(e->EmpPhoto().isEmpty()) << "stored, not only shown";
    d->hide();
}

// The dialog's own style step: the photo pages take the set's page-control colours, seen on the
// drawn dialog (the first page's background and the second page's unselected tab).
TEST_P(EmployeeDialogTest, PhotoPagesTakeTheStyleSetsPageColours)
{
    IniFile ini(WriteOwnStyleSet(env.Folder()));
    ini.WriteInteger(QStringLiteral("PageControl"), QStringLiteral("TabColor"), 0x00C000);     // green
    ini.WriteInteger(QStringLiteral("PageControl"), QStringLiteral("Unselected"), 0xC00000);   // blue
    ini.WriteInteger(QStringLiteral("PageControl"), QStringLiteral("FlatColor"), 0x0000C0);    // red
    FreeAllStype();
    FreeFrmEditEmployee();
    TFrmEditEmployee *d = open(nullptr);
    d->PageControlPhoto->setCurrentIndex(0);
    QApplication::processEvents();
    const QImage shot = d->grab().toImage();
    auto at = [&](QWidget *w, QPoint p) { return QColor(shot.pixel(w->mapTo(d, p))); };
    const QColor page = at(d->TabSheet1, QPoint(d->TabSheet1->width() - 2, d->TabSheet1->height() - 2));
    EXPECT_EQ(page, QColor(0, 0xC0, 0)) << page.name().toStdString() << ": the page in the set's tab colour";
    QTabBar *bar = d->PageControlPhoto->tabBar();
    const QRect second = bar->tabRect(1);
    const QColor tab = at(bar, second.center() + QPoint(0, second.height() / 3));
    EXPECT_EQ(tab, QColor(0, 0, 0xC0)) << tab.name().toStdString() << ": the unselected tab";
    d->hide();
    FreeFrmEditEmployee();
    FreeAllStype();
}

INSTANTIATE_TEST_SUITE_P(Engines, EmployeeDialogTest, ::testing::Values(0, 1),
                         [](const auto &info) { return std::string(EngineName(info.param)); });

// The drawn caption bars of the access dialogs under the offscreen platform: once shown, the
// door time zone list and editors and the employee dialog draw their new or edit title in
// their own caption bar, never the base dialog's "KVBEditFrm". Pictures: dialog-caption-*.png.
#include <QApplication>
#include <QDir>
#include <QImage>

#include <iostream>

#include "AccessTestEnv.h"
#include "access/TAllEmployee.h"
#include "access/TFrmDoorTZ.h"
#include "access/TFrmEditEmployee.h"
#include "foundation/OperatorMessage.h"
#include "foundation/TFormLang.h"

using namespace vmtest;

namespace {

// Seeds one employee and loads the access lists before the dialogs are opened, with a message
// handler that answers true at once so that no box waits for an operator. The test parameter
// selects the database engine, and the dialogs opened here are released again in TearDown.
class DialogCaptionTest : public AccessTest
{
protected:
    void SetUp() override
    {
        AccessTest::SetUp();
        OperatorMessage::SetHandler([](auto, auto, const QString &, const QString &) { return true; });
        // The row has to be in the table before the calls below: the employee list is created last
        // and the test takes employee 1 from it.
        Exec({QStringLiteral(
            "INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo, pin, ACCESSID, "
            "Deleted, EmpEnable, BeKQ, PersonCode) VALUES (1, 'E1', 'N1', '1001', '4321', 3, FALSE, "
            "TRUE, FALSE, 'P1');")});
        SyncIdentity();
        LoadAccess();
        AllEmployee = TAllEmployee::Create();
    }
    void TearDown() override
    {
        // The dialogs go first because they hold plain pointers to the controller, door, time zone
        // and employee set by the test; AllEmployee is deleted further down.
        FreeFrmDoorTZ();
        FreeFrmEditEmployee();
        OperatorMessage::SetHandler({});
        // The global is set to null before the object is deleted, so it does not point to a freed
        // list during the delete or after it.
        delete std::exchange(AllEmployee, nullptr);
        AccessTest::TearDown();
    }
};

// Pixels of the caption panel that differ from its most frequent colour: the drawn text.
int Ink(const QImage &img)
{
    // Colours are compared exactly, so smoothed edges of letters count as ink too. A 100 x 20
    // panel with 1900 pixels of background gives 2000 - 1900 = 100; a panel of one colour or an
    // empty image gives 0.
    QHash<QRgb, int> count;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ++count[img.pixel(x, y)];
    int most = 0;
    for (int n : count)
        most = std::max(most, n);
    return img.width() * img.height() - most;
}

} // namespace

TEST_P(DialogCaptionTest, CaptionBarDrawsTheTitleOnceShown)
{
    RControl r;
    r.ControlType = TControlType(KVDoor1);
    r.ByIP = true;
    r.Enabled = true;
    r.SerialNo = QStringLiteral("D1");
    bool same = false;
    ASSERT_TRUE(AllKVControl->AddControl(r, same));
    TKVControl *control = AllKVControl->GetControlBySerial(r.SerialNo);
    ASSERT_TRUE(control);
    TDoor *door = AllDoor->GetDoorByID(control->Data().ControlID, 0);
    ASSERT_TRUE(door);
    TDoorTimer *zone = nullptr;
    for (int i = 0; i < AllDoorTimer->Count() && !zone; ++i)
        if (AllDoorTimer->Items(i)->Data().DoorID == door->Data().DoorID)
            zone = AllDoorTimer->Items(i);
    ASSERT_TRUE(zone);
    TEmployee *employee = AllEmployee->GetEmployeeByIndex(1);
    ASSERT_TRUE(employee);

    TFormLang *app = GetAppLanguage();
    // A null time zone makes the editor a new one (title 327), an existing zone an edit (title
    // 328). The fields are set before show(), after which the title is checked.
    auto editor = [&](TFrmEditDoorTime *ed, TDoorTimer *t) {
        ed->KVControl = control;
        ed->Door = door;
        ed->DoorTime = t;
        return ed;
    };
    auto employeeDialog = [&](TEmployee *e) {
        TFrmEditEmployee *d = GetFrmEditEmployee();
        d->SetReadOnly(false);
        d->Employee = e;
        return d;
    };
    // Open is a function so that a dialog is fetched and filled when its turn comes; the new and
    // edit cases set the same form up differently.
    struct Case
    {
        const char *Name;
        std::function<TKVBEditFrm *()> Open;
        QString Title;
    };
    const Case cases[] = {
        {"door-tz-list",
         [&] {
             TFrmDoorTZ *list = GetFrmDoorTZ();
             list->KVControl = control;
             list->Door = door;
             return list;
         },
         QStringLiteral("开放时间")},
        {"door-tz-new", [&] { return editor(GetFrmEditDoorTime(), nullptr); }, app->GetLanguageStr(327)},
        {"door-tz-edit", [&] { return editor(GetFrmEditDoorTime(), zone); }, app->GetLanguageStr(328)},
        {"door-tz32-edit", [&] { return editor(GetFrmEdit32DoorTime(), zone); }, app->GetLanguageStr(328)},
        {"employee-new", [&] { return employeeDialog(nullptr); }, app->GetLanguageStr(280)},
        {"employee-edit", [&] { return employeeDialog(employee); }, app->GetLanguageStr(281)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        TKVBEditFrm *d = c.Open();
        d->show();
        // Handles the events that show() has queued, so that layout and painting are done before
        // the caption is grabbed.
        QApplication::processEvents();
        EXPECT_EQ(d->windowTitle(), c.Title);
        EXPECT_EQ(d->PanelSoftNameX->Caption, d->windowTitle());
        EXPECT_NE(d->PanelSoftNameX->Caption, QStringLiteral("KVBEditFrm"));
        EXPECT_TRUE(d->PanelSoftNameX->isVisible());
        const QImage caption = d->PanelSoftNameX->grab().toImage();
        EXPECT_GT(Ink(caption), 20) << "the caption is drawn";
        // Both engines would write the same file names into the current folder, so the pictures
        // are taken for parameter 0.
        if (GetParam() == 0) {
            const QString png = QDir::current().filePath(QStringLiteral("dialog-caption-%1.png").arg(c.Name));
            EXPECT_TRUE(d->grab().toImage().save(png, "PNG"));
            std::cout << "picture: " << png.toStdString() << std::endl;
        }
        d->hide();
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, DialogCaptionTest, ::testing::Values(0, 1),
                         [](const auto &info) { return std::string(EngineName(info.param)); });

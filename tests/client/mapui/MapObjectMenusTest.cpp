// The map object menus on both engines under the offscreen platform: which kinds open a menu
// with which items, locked or not, with or without the rights and under each door command rule
// of the style; what choosing the item opens (the door's time zone list with its controller and
// door, restored; the employee dialog read-only; the counter's time-window editor); the employee
// object's double-click; and a picture of the door's menu.
#include "client/access/AccessTestEnv.h"

#include "access/TAllEmployee.h"
#include "access/TFrmDoorTZ.h"
#include "access/TFrmEditEmployee.h"
#include "data/TFrmLogin.h"
#include "foundation/OperatorMessage.h"
#include "foundation/TAllStype.h"
#include "foundation/TFormLang.h"
#include "maps/TMapBTotall.h"
#include "maps/TMapObjectFactory.h"
#include "maps/TMapObjectMenu.h"
#include "mapui/MapObjectMenus.h"
#include "mapui/TFrmEditTotallTZ.h"
#include "platform/IniFile.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <iostream>

using namespace vmtest;

namespace {

// Runs one step on each new modal window that shows up, in order; a modal window beyond the
// steps is rejected (and counted), so that a wrong dialog never blocks the test.
class ModalSteps
{
public:
    using TStep = std::function<void(QWidget *)>;
    // Polling starts in the constructor, so an instance must exist before the action that opens
    // the modal window.
    explicit ModalSteps(std::vector<TStep> ASteps) : FSteps(std::move(ASteps))
    {
        FTimer.setInterval(5);
        // A timer drives poll() because a dialog run with exec() keeps its caller blocked, while
        // timer events are still delivered inside the dialog's nested event loop.
        QObject::connect(&FTimer, &QTimer::timeout, [this] { poll(); });
        FTimer.start();
    }
    int Unexpected = 0;
    size_t Done() const { return FNext; }

private:
    void poll()
    {
        QWidget *w = QApplication::activeModalWidget();
        // A window waits for a later tick until it is visible and is skipped once handled, so a
        // step that leaves its window open is not run twice.
        if (!w || w == FLast || !w->isVisible())
            return;
        FLast = w;
        if (FNext < FSteps.size()) {
            FSteps[FNext++](w);
        } else {
            ++Unexpected;
            if (auto *d = qobject_cast<QDialog *>(w))
                d->reject();
        }
    }
    std::vector<TStep> FSteps;
    size_t FNext = 0;
    // Only compared by address and never dereferenced, so it may outlive the window it points to.
    QWidget *FLast = nullptr;
    QTimer FTimer;
};

// The rights text granting exactly the named rights of the map and control groups.
QString PowerStr(bool OpenDoor, bool AddMapObject)
{
    // Entry 0 is unused: the text covers groups 1 to 15, each as a 16-bit mask.
    quint16 mask[16] = {};
    if (AddMapObject)
        mask[6] |= 1 << 4;
    if (OpenDoor)
        mask[8] |= 1 << 2;
    mask[2] |= 1 << 6; // Login
    QString s;
    // Each group becomes four hex digits, 60 characters in all. PowerStr(true, false) sets mask[2]
    // to 0x0040 and mask[8] to 0x0004, so the second block reads 0040, the eighth 0004 and the
    // rest 0000.
    for (int g = 1; g <= 15; ++g)
        s += QStringLiteral("%1").arg(mask[g], 4, 16, QLatin1Char('0')).toUpper();
    return s;
}

// What the style says about a door command. The last two write the same ini switches and differ
// only in how the test answers the login dialog: cancelled, or filled in as admin.
enum TDoorRule { Allow, Closed, AskCancel, AskAdmin };

class MapObjectMenusTest : public AccessTest
{
protected:
    void SetUp() override
    {
        AccessTest::SetUp();
        // Messages are collected instead of shown, so a refusal can be compared by its text. The
        // handler captures this and therefore has to be removed in TearDown.
        OperatorMessage::SetHandler([this](auto, auto, const QString &, const QString &text) {
            messages << text;
            return true;
        });
        Exec({QStringLiteral(
            "INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo, pin, ACCESSID, "
            "Deleted, EmpEnable, BeKQ) VALUES (1, 'E001', 'Lin', '1001', '1', 0, FALSE, TRUE, "
            "FALSE);")});
        SyncIdentity();
        Login({0});
        LoadAccess();
        AllEmployee = TAllEmployee::Create();
        RControl r;
        r.ControlType = TControlType(1);
        r.ByIP = true;
        r.Enabled = true;
        r.SerialNo = QStringLiteral("M1");
        bool same = false;
        ASSERT_TRUE(AllKVControl->AddControl(r, same));
        Control = AllKVControl->GetControlBySerial(r.SerialNo);
        ASSERT_TRUE(Control);
        Door = AllDoor->GetDoorByID(Control->Data().ControlID, 0);
        ASSERT_TRUE(Door);
        InstallMapObjectMenus();
        InstallTotallTZEditor();
    }
    // The windows go first, since they hold pointers to the controller, door and employee; the
    // data behind them is released afterwards.
    void TearDown() override
    {
        FreeFrmDoorTZ();
        FreeFrmEditEmployee();
        FreeFrmEditTotallTZ();
        for (int kind : {mdDoor, mdDoorTimer, mdEmployee, mdTotall}) {
            RegisterMapObjectMenu(kind, {});
            RegisterMapObjectOpen(kind, {});
        }
        OperatorMessage::SetHandler({});
        // The exchange clears the global before the delete runs, so the destructor and later code
        // find null rather than a dying object.
        delete std::exchange(AllEmployee, nullptr);
        FreeAllStype();
        AccessTest::TearDown();
    }

    // Writes a minimal style set 0 carrying the rule. Both switches are written on every call, so
    // nothing remains from the previous case: Closed gives true and false, AskAdmin false and
    // true, Allow false for both.
    void Style(TDoorRule ARule)
    {
        const QString dir = env.Folder() + QStringLiteral("/Config/Stype");
        QDir().mkpath(dir + QStringLiteral("/Stype0"));
        IniFile(dir + QStringLiteral("/StypeConfig.ini"))
            .WriteString(QStringLiteral("Stype"), QStringLiteral("0"), QStringLiteral("Test"));
        IniFile s(dir + QStringLiteral("/Stype0/Stype.ini"));
        s.WriteBool(QStringLiteral("Config"), QStringLiteral("CloseOpenDoorNemu"), ARule == Closed);
        s.WriteBool(QStringLiteral("Config"), QStringLiteral("OpenDoorAskUser"),
                    ARule == AskCancel || ARule == AskAdmin);
        // Drops the loaded style so that the next use has to read the new settings; otherwise a
        // later case could run under the rule of an earlier one.
        FreeAllStype();
    }
    void Operator(bool OpenDoor, bool AddMapObject, bool Locked)
    {
        RUser r;
        r.UserID = 7;
        r.UserCode = QStringLiteral("op7");
        r.UserName = QStringLiteral("Operator");
        r.PowerStr = PowerStr(OpenDoor, AddMapObject);
        auto *u = new TUser(r);
        u->SetLock(Locked);
        SetCurUser(u);
    }
    // Gives the ID of the record that an object of this kind stands for. A door-timer shares the
    // door's ID; the counter falls to the default 0.
    qint32 ObjIDOf(qint32 kind) const
    {
        switch (kind) {
        case mdDoor:
        case mdDoorTimer:
            return Door->Data().DoorID;
        case mdEmployee:
            return 1;
        case mdControl:
            return Control->Data().ControlID;
        default:
            return 0;
        }
    }

    TKVControl *Control = nullptr;
    TDoor *Door = nullptr;
    QStringList messages;
};

// What a modal window showed when it came up.
struct Seen
{
    QString Class;
    bool FieldsRight = false;
    bool Restored = false;
};

TEST_P(MapObjectMenusTest, KindsLockRightsAndDoorRuleDecideTheMenuAndWhatItOpens)
{
    struct Case
    {
        const char *name;
        qint32 kind;
        bool locked;
        bool openDoor, addMapObject;
        TDoorRule rule;
        const char *item;   // object name of the one item; empty: no menu
        const char *dialog; // class of the dialog the item opens; empty: none
    };
    // The rows pin down the split of rights: the door needs OpenDoor, the door-timer and the
    // counter need AddMapObject, and the employee needs neither. A missing right leaves the menu
    // item in place and refuses only when it is chosen, whereas a lock or a closed rule removes
    // the menu.
    const Case cases[] = {
        {"door", mdDoor, false, true, false, Allow, "N_DoorTZ", "TFrmDoorTZ"},
        {"door while locked", mdDoor, true, true, true, Allow, "", ""},
        {"door without OpenDoor", mdDoor, false, false, true, Allow, "N_DoorTZ", ""},
        {"door menu closed by the style", mdDoor, false, true, true, Closed, "", ""},
        {"door login asked and cancelled", mdDoor, false, true, false, AskCancel, "N_DoorTZ", ""},
        {"door login asked, the new operator's right counts", mdDoor, false, false, false, AskAdmin,
         "N_DoorTZ", "TFrmDoorTZ"},
        {"door-timer with AddMapObject", mdDoorTimer, false, false, true, Allow, "N_DoorTZ", "TFrmDoorTZ"},
        {"door-timer with OpenDoor only", mdDoorTimer, false, true, false, Allow, "N_DoorTZ", ""},
        {"door-timer menu closed by the style", mdDoorTimer, false, true, true, Closed, "", ""},
        {"employee", mdEmployee, false, false, false, Allow, "N_Employee", "TFrmEditEmployee"},
        {"employee while locked", mdEmployee, true, true, true, Allow, "", ""},
        {"counter with AddMapObject", mdTotall, false, false, true, Allow, "N_TotallTZ", "TFrmEditTotallTZ"},
        {"counter without AddMapObject", mdTotall, false, true, false, Allow, "N_TotallTZ", ""},
        {"counter while locked", mdTotall, true, true, true, Allow, "", ""},
        {"controller", mdControl, false, true, true, Allow, "", ""},
    };
    qint32 itemID = 0;
    for (const Case &c : cases) {
        Style(c.rule);
        Operator(c.openDoor, c.addMapObject, c.locked);
        messages.clear();
        std::unique_ptr<TMapBObject> o(
            CreateMapObject(RMapItemData{++itemID, 0, c.kind, 1, ObjIDOf(c.kind), QStringLiteral("Obj")}));
        ASSERT_TRUE(o) << c.name;
        std::unique_ptr<QMenu> menu(BuildMapObjectMenu(o.get()));
        const QString item = QString::fromLatin1(c.item);
        ASSERT_EQ(menu != nullptr, !item.isEmpty()) << c.name;
        if (!menu)
            continue;
        ASSERT_EQ(menu->actions().size(), 1) << c.name;
        QAction *a = menu->actions().first();
        EXPECT_EQ(a->objectName(), item) << c.name;

        // The time zone list comes up restored even when it was left minimised.
        GetFrmDoorTZ()->showMinimized();
        GetFrmDoorTZ()->hide();
        Seen seen;
        std::vector<ModalSteps::TStep> steps;
        // The login dialog comes up before the target dialog, so its step has to be first in the
        // list.
        if (c.rule == AskCancel || c.rule == AskAdmin)
            steps.push_back([admin = c.rule == AskAdmin](QWidget *w) {
                auto *login = qobject_cast<TFrmLogin *>(w);
                ASSERT_TRUE(login) << w->metaObject()->className();
                if (!admin) {
                    login->ButtonCancelClick();
                    return;
                }
                login->Edt_UserCode->setText(QStringLiteral("admin"));
                login->Edt_PassWard->setText(QStringLiteral("admin"));
                login->ButtonOkClick();
            });
        steps.push_back([&](QWidget *w) {
            seen.Class = QString::fromLatin1(w->metaObject()->className());
            if (auto *tz = qobject_cast<TFrmDoorTZ *>(w)) {
                seen.FieldsRight = tz->KVControl == Control && tz->Door == Door;
                seen.Restored = !(tz->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
            } else if (auto *emp = qobject_cast<TFrmEditEmployee *>(w)) {
                // Checking the pointer itself as well keeps two nulls from counting as a match.
                seen.FieldsRight = emp->Employee == AllEmployee->GetEmployeeByIndex(1) && emp->Employee &&
                                   !emp->BitBtn_OK->isEnabled() && !emp->Edit_Code->isEnabled();
                // Only the time zone list is tested for its window state; the other dialogs set
                // this to satisfy the shared check below.
                seen.Restored = true;
            } else if (auto *ed = qobject_cast<TFrmEditTotallTZ *>(w)) {
                seen.FieldsRight = ed->TotallTZ == static_cast<TMapBTotall *>(o.get())->TotallTZ();
                seen.Restored = true;
            }
            static_cast<QDialog *>(w)->reject();
        });
        const bool login = c.rule == AskCancel || c.rule == AskAdmin;
        ModalSteps run(steps);
        a->trigger();
        QTest::qWait(20);
        EXPECT_EQ(run.Unexpected, 0) << c.name;
        // AskAdmin on the door expects 1 + 1 = 2 steps, AskCancel 1 + 0 = 1, and a plain refusal
        // 0.
        EXPECT_EQ(run.Done(), size_t(login) + (QLatin1String(c.dialog).isEmpty() ? 0 : 1)) << c.name;
        EXPECT_EQ(seen.Class, QString::fromLatin1(c.dialog)) << c.name;
        if (!seen.Class.isEmpty()) {
            EXPECT_TRUE(seen.FieldsRight) << c.name;
            EXPECT_TRUE(seen.Restored) << c.name;
            EXPECT_TRUE(messages.isEmpty()) << c.name << ": " << messages.join(u'|').toStdString();
        } else if (!login) {
            // With no login and no dialog, the choice must have been refused with exactly one
            // message. After a cancelled login the messages are not checked.
            EXPECT_EQ(messages, QStringList{GetAppLanguage()->GetLanguageStr(27)}) << c.name;
        }
    }
}

TEST_P(MapObjectMenusTest, EmployeeDoubleClickOpensHisDialogReadOnlyUnlessLocked)
{
    Style(Allow);
    std::unique_ptr<TMapBObject> o(CreateMapObject(RMapItemData{30, 0, mdEmployee, 1, 1, {}}));
    QWidget surface;
    surface.resize(300, 200);
    o->ShowInMap(&surface);
    surface.show();
    // The same object serves both passes, so the lock has to be looked up at the click and not
    // remembered from when the object was made.
    for (const bool locked : {false, true}) {
        Operator(false, false, locked);
        TEmployee *shown = nullptr;
        bool readOnly = false;
        // When locked, no window appears and the step never runs, so shown stays null and readOnly
        // false, which are the values expected below.
        ModalSteps run({[&](QWidget *w) {
            auto *d = qobject_cast<TFrmEditEmployee *>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            shown = d->Employee;
            readOnly = !d->BitBtn_OK->isEnabled();
            d->reject();
        }});
        QTest::mouseDClick(o->Panel(), Qt::LeftButton, {}, QPoint(10, 10));
        QTest::qWait(20);
        EXPECT_EQ(shown, locked ? nullptr : AllEmployee->GetEmployeeByIndex(1)) << "locked " << locked;
        EXPECT_EQ(readOnly, !locked);
    }
}

// Whether a rectangle of a picture holds dark (text) pixels.
bool HasText(const QImage &AImage, const QRect &ARect)
{
    // The bounds are inclusive, as bottom() and right() name the last pixel; an empty rectangle
    // skips the loops and yields false. The caller has to keep the rectangle inside the image.
    for (int y = ARect.top(); y <= ARect.bottom(); ++y)
        for (int x = ARect.left(); x <= ARect.right(); ++x)
            if (qGray(AImage.pixel(x, y)) < 100)
                return true;
    return false;
}

TEST_P(MapObjectMenusTest, DoorMenuPicture)
{
    Style(Allow);
    Operator(true, false, false);
    std::unique_ptr<TMapBObject> o(CreateMapObject(RMapItemData{40, 0, mdDoor, 1, Door->Data().DoorID, {}}));
    std::unique_ptr<QMenu> menu(BuildMapObjectMenu(o.get()));
    ASSERT_TRUE(menu);
    // The menu is never popped up, so it has to be given its size by hand before it is grabbed.
    menu->adjustSize();
    const QImage img = menu->grab().toImage();
    const QString png = QString::fromStdString(vmtest::outputFolder()) +
                        QStringLiteral("/MapDoorMenu-%1.png").arg(QLatin1String(EngineName(GetParam())));
    ASSERT_TRUE(img.save(png, "PNG"));
    std::cout << "picture: " << png.toStdString() << std::endl;
    const QRect item = menu->actionGeometry(menu->actions().first());
    ASSERT_TRUE(img.rect().contains(item)) << "the item lies inside the menu";
    EXPECT_GE(item.width(), menu->fontMetrics().horizontalAdvance(DoorTZCaption));
    EXPECT_TRUE(HasText(img, item)) << "the caption is drawn";
    // Below the item the menu shows only its background.
    const QRect below(0, item.bottom() + 2, img.width(), std::max(0, img.height() - item.bottom() - 4));
    // The strip starts two rows under the item and stops two short of the bottom edge, and two
    // columns are cut off at each side, so that a frame is not taken for text. With an image
    // height of 30 and item.bottom() at 25 it is row 27 alone; a menu ending right below its item
    // gives height 0 and passes.
    EXPECT_FALSE(below.height() > 0 && HasText(img, below.adjusted(2, 0, -2, 0)));
}

INSTANTIATE_TEST_SUITE_P(Engines, MapObjectMenusTest, ::testing::Values(0, 1),
                         [](const auto &info) { return std::string(EngineName(info.param)); });

} // namespace

// The main window: menus, status bar, docking, lock, start timer, tray and close query.
#include "app/TFrmLiveEventMain.h"

#include "app/StartUp.h"
#include "access/TFrmFaceList.h"
#include "app/TFrmConfig.h"
#include "controllers/TControlStatus.h"
#include "data/EventRoadSteps.h"
#include "data/ProgramFlags.h"
#include "data/TEventDsp.h"
#include "data/TEventLiveGet.h"
#include "data/TEventType.h"
#include "data/TFrmDataLink.h"
#include "data/TFrmLogin.h"
#include "data/TFrmStart.h"
#include "data/TUser.h"
#include "foundation/FormMessages.h"
#include "foundation/TAllStype.h"
#include "foundation/TFrmStypeConfig.h"
#include "foundation/TFont.h"
#include "foundation/TFormLang.h"
#include "foundation/TLangType.h"
#include "foundation/TMyImage.h"
#include "foundation/TPublicFun.h"
#include "maps/TAllMapObject.h"
#include "mapui/TBFrm.h"
#include "mapui/TFrmEventType.h"
#include "mapui/TFrmMap.h"
#include "mapui/TFrmMapMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QShortcut>
#include <QSystemTrayIcon>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace {

// Creates a child widget and gives it its object name. The parent owns it, so nothing here deletes
// the widgets it returns. The name is read as Latin-1, so it must stay plain ASCII, while captions
// are set separately.
template <class T> T *Make(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// The caption goes through UTF-8 because most captions here are Chinese literals; the object name
// is ASCII. The owner deletes the action.
QAction *MakeAction(QObject *owner, const char *name, const char *caption)
{
    auto *a = new QAction(QString::fromUtf8(caption), owner);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

// A system menu entry standing for an action: it triggers the action and follows its caption,
// visibility and enabled state (the entry carries a picture of its own).
QAction *MenuEntry(QMenu *Menu, const char *Name, QAction *Action)
{
    // The entry is a separate action owned by the menu, not the given action itself, which is why
    // text, visibility and enabled state have to be copied over.
    QAction *item = Menu->addAction(Action->text());
    item->setObjectName(QString::fromLatin1(Name));
    QObject::connect(item, &QAction::triggered, Action, &QAction::trigger);
    auto follow = [item, Action] {
        item->setText(Action->text());
        item->setVisible(Action->isVisible());
        item->setEnabled(Action->isEnabled());
    };
    // Passing the entry as the context object ends the connection when the entry is destroyed, so
    // the lambda never runs on a deleted entry. The copying goes one way only: a change made to
    // the entry itself does not reach the action and is overwritten at the action's next change.
    QObject::connect(Action, &QAction::changed, item, follow);
    // The changed signal reports later changes only, so the state the action has now is copied
    // once by hand.
    follow();
    return item;
}

} // namespace

// Estimates the width from the character count alone, without font metrics. "系统" gives 2 * 24 =
// 48, "About" 5 * 10 = 50, a 7-letter caption 7 * 9 = 63. The steps are not strictly rising: 9
// letters give 81 and 10 letters give 80. An empty caption gives 0, and the test for n > 0 keeps
// at(0) from reading an empty string. Only the first character decides whether the 24-pixel rule
// applies.
int TFrmLiveEventMain::MenuButtonWidth(const QString &Caption)
{
    const int n = int(Caption.size());
    if (n > 0 && Caption.at(0).unicode() >= 0x80)
        return 24 * n;
    if (n <= 5)
        return 10 * n;
    if (n <= 9)
        return 9 * n;
    return 8 * n;
}

// Builds the widgets first, then the timers, actions and menus, because the menu entries copy
// their captions from the actions and the later calls use all of these pointers. FormCreate and
// updateLockAction come last, when everything they may touch exists.
TFrmLiveEventMain::TFrmLiveEventMain(QWidget *parent) : TFrmBaseMain(parent)
{
    setObjectName(QStringLiteral("FrmLiveEventMain"));
    setWindowTitle(GetConfig()->Software().SoftwareName.isEmpty() ? QStringLiteral("Velmora")
                                                                  : GetConfig()->Software().SoftwareName);
    AppExiting = false;
    // Closing is refused while this is false; TimerStartTimer sets it at the end of its work.
    SoftCanColse = false;
    // The style editor stays open beside this window: its commands ask this window's lock.
    TFrmStypeConfig::Locked = [] { return CurUser && CurUser->HasLock(true); };

    // The system button in the caption bar.
    PanelMenu = Make<TRzPanel>(cntHeader, "PanelMenu");
    PanelMenu->Transparent = true;
    auto *menuLayout = new QHBoxLayout(PanelMenu);
    menuLayout->setContentsMargins(0, 0, 0, 0);
    ButtonSystem = Make<TRzToolButton>(PanelMenu, "ButtonSystem");
    ButtonSystem->setText(QStringLiteral("系统"));
    ButtonSystem->SetCaption(QStringLiteral("系统"));
    menuLayout->addWidget(ButtonSystem);
    // Placed by the caption bar's size (PlaceMenuPanel), above the bar's other parts.
    PanelMenu->raise();
    // Routes the caption bar's events, its resizes among them, through this window's eventFilter,
    // since the bar is a widget of its own and its size changes would otherwise not be seen here.
    cntHeader->installEventFilter(this);

    PanelMain = Make<TRzPanel>(PanelPa, "PanelMain");
    BodyLayout()->addWidget(PanelMain, 1);
    auto *mainLayout = new QVBoxLayout(PanelMain);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    PanelClient = Make<TRzPanel>(PanelMain, "PanelClient");
    mainLayout->addWidget(PanelClient);
    auto *clientLayout = new QVBoxLayout(PanelClient);
    clientLayout->setContentsMargins(0, 0, 0, 0);

    // The window's flat frame, in the style's frame colour.
    AllPanel->BorderOuter = 1;

    StatusBar = Make<TRzStatusBar>(PanelPa, "StatusBar");
    auto *status = new QHBoxLayout(StatusBar);
    status->setContentsMargins(4, 1, 4, 1);
    ClockStatus = Make<QLabel>(StatusBar, "ClockStatus");
    GlyphStatusLgin = Make<QLabel>(StatusBar, "GlyphStatusLgin");
    // The fields with texts of any length (the operator's name, the notices) are cut to the
    // bar's room: a long notice never widens the window past the screen.
    FieldStatusLogin = Make<TStatusText>(StatusBar, "FieldStatusLogin");
    FieldStatusLoginStatus = Make<QLabel>(StatusBar, "FieldStatusLoginStatus");
    GlyphStatus1 = Make<QLabel>(StatusBar, "GlyphStatus1");
    VersionInfoStatus1 = Make<TStatusText>(StatusBar, "VersionInfoStatus1");
    FieldStatusSel = Make<TStatusText>(StatusBar, "FieldStatusSel");
    FieldStatusVer = Make<QLabel>(StatusBar, "FieldStatusVer");
    // The status fields show what the program sets as it runs, never a stored caption.
    for (QLabel *field : {ClockStatus, GlyphStatusLgin, FieldStatusLogin, FieldStatusLoginStatus, GlyphStatus1,
                          VersionInfoStatus1, FieldStatusSel, FieldStatusVer})
        TFormLang::MarkRunTimeText(field);
    status->addWidget(ClockStatus);
    status->addWidget(GlyphStatusLgin);
    status->addWidget(FieldStatusLogin);
    status->addWidget(FieldStatusLoginStatus);
    status->addWidget(GlyphStatus1);
    // The only field with a stretch factor: it takes the free width and so pushes the selection
    // and version fields to the right end.
    status->addWidget(VersionInfoStatus1, 1);
    status->addWidget(FieldStatusSel);
    status->addWidget(FieldStatusVer);
    BodyLayout()->addWidget(StatusBar);
    buildLook();

    TimerStart = new QTimer(this);
    TimerStart->setObjectName(QStringLiteral("TimerStart"));
    // The start work runs 600 ms after the window is shown, not in showEvent itself. As a single
    // shot it runs once for each start, and showEvent starts it again at every later show by the
    // program.
    TimerStart->setInterval(600);
    TimerStart->setSingleShot(true);
    connect(TimerStart, &QTimer::timeout, this, &TFrmLiveEventMain::TimerStartTimer);
    TimerQury = new QTimer(this);
    TimerQury->setObjectName(QStringLiteral("TimerQury"));
    auto *clock = new QTimer(this);
    auto tick = [this] { ClockStatus->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))); };
    connect(clock, &QTimer::timeout, this, tick);
    tick(); // the first second shows the time too
    clock->start(1000);

    Action_Lock = MakeAction(this, "Action_Lock", "锁定");
    Action_Unlock = MakeAction(this, "Action_Unlock", "解锁");
    Action_Option = MakeAction(this, "Action_Option", "选项");
    Action_Database = MakeAction(this, "Action_Database", "数据库配置");
    Action_EventType = MakeAction(this, "Action_EventType", "事件类型");
    Action_FormConfig = MakeAction(this, "Action_FormConfig", "界面风格配置");
    Action_Map = MakeAction(this, "Action_Map", "地图");
    Action_About = MakeAction(this, "Action_About", "About");
    Action_About->setText(DesignText("About", "关于"));
    Action_Language = MakeAction(this, "Action_Language", "语言");
    Action_Exit = MakeAction(this, "Action_Exit", "退出");
    Action_User = MakeAction(this, "Action_User", "用户");

    // These defaults can be replaced from outside. An emptied function is allowed: the action
    // handlers test each one before they call it.
    ShowOptions = [] { GetFrmConfig()->exec(); };
    ShowDataLink = [] { GetFrmDataLink()->exec(); };
    ShowAbout = [] {
        // The start screen doubles as the about box: the same window is switched out of its
        // first-show state and then run as a modal dialog.
        TFrmStart *about = GetFrmStart();
        about->First = false;
        about->SetValue(false);
        about->exec();
    };
    OnShutDown = [] {
        ShutDown();
        EndEventLoop();
    };
    connect(Action_Lock, &QAction::triggered, this, [this] { SetLock(true); });
    connect(Action_Unlock, &QAction::triggered, this, [this] { SetLock(false); });
    connect(Action_Option, &QAction::triggered, this, [this] {
        if (unlessLocked() && ShowOptions)
            ShowOptions();
    });
    connect(Action_Database, &QAction::triggered, this, [this] {
        if (unlessLocked() && ShowDataLink)
            ShowDataLink();
    });
    // The types are refreshed before the window's list, and both before docking, so that the
    // window appears with current contents. While locked the command does nothing.
    connect(Action_EventType, &QAction::triggered, this, [this] {
        if (unlessLocked()) {
            GetEventType()->Refresh();
            GetFrmEventType()->RefreshInfo();
            DockForm(PanelClient, GetFrmEventType());
        }
    });
    connect(Action_FormConfig, &QAction::triggered, this, [this] {
        if (unlessLocked() && OnFormConfig)
            OnFormConfig();
    });
    // Unlike the options, database, event type and style commands, this one does not depend on the
    // lock. Without a map manager window it does nothing.
    connect(Action_Map, &QAction::triggered, this, [this] {
        if (FrmMap)
            DockForm(PanelClient, FrmMap);
    });
    connect(Action_About, &QAction::triggered, this, [this] {
        if (ShowAbout)
            ShowAbout();
    });
    connect(Action_Exit, &QAction::triggered, this, [this] {
        // The caption's close and "退出" answer a locked client alike: both go through the close
        // query, which asks for a login while locked. The menu that gave the command goes from
        // the screen before the shut-down runs.
        PopupMenuSystem->hide();
        // The zero timer runs close from the event loop, after this handler and the menu's own
        // event handling have returned.
        QTimer::singleShot(0, this, &QWidget::close);
    });

    PopupMenuSystem = new QMenu(this);
    PopupMenuSystem->setObjectName(QStringLiteral("PopupMenuSystem"));
    N_UserLock = PopupMenuSystem->addAction(Action_Lock->text());
    N_UserLock->setObjectName(QStringLiteral("N_UserLock"));
    // This entry is not built by MenuEntry because it stands for two actions: it asks for the
    // opposite of the current state, and updateLockAction gives it the matching caption. With no
    // user the state counts as unlocked, so the click asks for a lock.
    connect(N_UserLock, &QAction::triggered, this, [this] { SetLock(!(CurUser && CurUser->Lock())); });
    PopupMenuSystem->addSeparator();
    N2 = MenuEntry(PopupMenuSystem, "N2", Action_Option);
    N13 = MenuEntry(PopupMenuSystem, "N13", Action_Database);
    N_EventType = MenuEntry(PopupMenuSystem, "N_EventType", Action_EventType);
    // The way back to the map after another list window was docked.
    N_Map = MenuEntry(PopupMenuSystem, "N_Map", Action_Map);
    PopupMenuSystem->addSeparator();
    N_FrmStype = PopupMenuSystem->addMenu(QStringLiteral("界面风格"));
    N_FrmStype->setObjectName(QStringLiteral("N_FrmStype"));
    N1 = MenuEntry(PopupMenuSystem, "N1", Action_FormConfig);
    PopupMenuSystem->addSeparator();
    N_Language = PopupMenuSystem->addMenu(Action_Language->text());
    N_Language->setObjectName(QStringLiteral("N_Language"));
    About1 = MenuEntry(PopupMenuSystem, "About1", Action_About);
    PopupMenuSystem->addSeparator();
    N7 = MenuEntry(PopupMenuSystem, "N7", Action_Exit);
    connect(ButtonSystem, &QToolButton::clicked, this, [this] {
        // Refilled before the check marks are set, so that entries added by the refill get theirs
        // as well. The mark goes to the entry whose data equals the default style's number.
        fillMenus(); // a set made with "另存为" meanwhile shows at once
        for (QAction *a : N_FrmStype->actions())
            a->setChecked(a->data().toInt() == GetAllStype()->DefaultStype());
        PopupMenuSystem->popup(ButtonSystem->mapToGlobal(QPoint(0, ButtonSystem->height())));
    });

    PopupMenuMin = new QMenu(this);
    PopupMenuMin->setObjectName(QStringLiteral("PopupMenuMin"));
    MenuItem1 = PopupMenuMin->addAction(QStringLiteral("打开界面"));
    map1 = PopupMenuMin->addAction(DesignText("map", "地图"));
    map1->setObjectName(QStringLiteral("map1"));
    MenuItem1->setObjectName(QStringLiteral("MenuItem1"));
    PopupMenuMin->addSeparator();
    MenuItem22 = PopupMenuMin->addAction(Action_Exit->text());
    connect(MenuItem1, &QAction::triggered, this, &TFrmLiveEventMain::RestoreFromTray);
    connect(map1, &QAction::triggered, this, &TFrmLiveEventMain::ShowMapFromTray);
    connect(MenuItem22, &QAction::triggered, Action_Exit, &QAction::trigger);
    // Without a system tray, Tray stays null, so code that uses it later has to test it, as
    // loadLanguage does. The menu PopupMenuMin exists in both cases.
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        Tray = new QSystemTrayIcon(this);
        Tray->setToolTip(TrayHint);
        Tray->setContextMenu(PopupMenuMin);
        Tray->setIcon(QApplication::windowIcon());
        connect(Tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
            if (r == QSystemTrayIcon::Trigger || r == QSystemTrayIcon::DoubleClick)
                RestoreFromTray();
        });
        Tray->show();
    }

    // The system menu from the keyboard, as a menu bar's: Alt and its letter (or F10), and a
    // place in the Tab order before the caption's buttons.
    ButtonSystem->setFocusPolicy(Qt::TabFocus); // a click leaves the keys where they were
    ButtonSystem->setToolTip(QStringLiteral("系统 (Alt+S)"));
    // Both keys go through the button's click, so the menu is refilled and placed just as with the
    // mouse. popup returns without waiting for a choice, which is why the menu can be tested and
    // given its active entry right after the click.
    for (const QKeySequence &keys : {QKeySequence(Qt::ALT | Qt::Key_S), QKeySequence(Qt::Key_F10)}) {
        auto *menuKey = new QShortcut(keys, this);
        connect(menuKey, &QShortcut::activated, this, [this] {
            ButtonSystem->click();
            // Opened by the keys, it starts at its first entry, as a menu bar's menu does.
            if (PopupMenuSystem->isVisible())
                PopupMenuSystem->setActiveAction(N_UserLock);
        });
    }
    setTabOrder(ButtonSystem, ButtonMin);
    setTabOrder(ButtonMin, ButtonNamorl);
    setTabOrder(ButtonNamorl, ToolButtonClose);
    auto *f11 = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(f11, &QShortcut::activated, this, &TFrmLiveEventMain::KeyF11);

    fillMenus();
    // When the configuration switches style setup off, both ways to it go: the entry N1 follows
    // the hidden action through MenuEntry, but the submenu stands for no action and has to be
    // hidden itself.
    const bool styleConfig = GetConfig()->FormShow().FormStyleConfig;
    Action_FormConfig->setVisible(styleConfig);
    N_FrmStype->menuAction()->setVisible(styleConfig);
    FormCreate();
    // Runs after FormCreate so that the lock entry takes the captions the two lock actions have by
    // then.
    updateLockAction();
}

TFrmLiveEventMain::~TFrmLiveEventMain()
{
    // The start screen goes with the main window.
    CloseStartScreen();
    // Clears the global pointer only if it refers to this window, so that destroying this one
    // never drops a pointer to another.
    if (FrmMain == this)
        FrmMain = nullptr;
}

// Called at construction and again at each click on the system button, so it must be repeatable.
// The callbacks hand the chosen style number or language index to PickStyle and PickLanguage.
void TFrmLiveEventMain::fillMenus()
{
    GetAllStype()->ShowSTypeInMenu(std::numeric_limits<int>::max(), N_FrmStype,
                                   [this](QAction *a) { PickStyle(a->data().toInt()); });
    GetLangType()->ShowInMenu(N_Language, [this](int index) { PickLanguage(index); });
    // A list with nothing to pick (no style set, no language list installed) shows greyed.
    N_FrmStype->menuAction()->setEnabled(!N_FrmStype->isEmpty());
    N_Language->menuAction()->setEnabled(!N_Language->isEmpty());
}

// True when a guarded command may run: either there is no current user, or the user's
// HasLock(true) says no. The style editor's Locked function asks the same question in its opposite
// form.
bool TFrmLiveEventMain::unlessLocked() const
{
    return !CurUser || !CurUser->HasLock(true);
}

// While locked, the pick is dropped and the check marks are put back on the style still in force,
// since the click may already have moved them.
void TFrmLiveEventMain::PickStyle(int Set)
{
    TAllStype *s = GetAllStype();
    if (!unlessLocked()) {
        for (QAction *a : N_FrmStype->actions())
            a->setChecked(a->data().toInt() == s->DefaultStype());
        return;
    }
    s->SetDefaultStype(Set);
    for (QAction *a : N_FrmStype->actions())
        a->setChecked(a->data().toInt() == Set);
    // The new set is loaded before the message goes out, so that windows reloading their look on
    // WM_RELOADSTYPE read the new style and not the old one.
    s->StypeLoad();
    SendToAllForms(WM_RELOADSTYPE);
}

// Works like PickStyle, with the same reset of the check marks while locked, but sends
// WM_RELOADCAPTION and loads nothing itself.
void TFrmLiveEventMain::PickLanguage(int Index)
{
    TLangType *l = GetLangType();
    if (!unlessLocked()) {
        for (QAction *a : N_Language->actions())
            a->setChecked(a->data().toInt() == l->DefaultLang());
        return;
    }
    l->SetDefaultLang(Index);
    for (QAction *a : N_Language->actions())
        a->setChecked(a->data().toInt() == Index);
    // The stores stay as opened at start: the new language shows from the next start.
    SendToAllForms(WM_RELOADCAPTION);
}

// The base class applies its part first, so the colours and fonts set here win where both touch
// the same panel. Each panel's ApplyLook follows its new values.
void TFrmLiveEventMain::loadStype()
{
    TFrmBaseMain::loadStype();
    TAllStype *s = GetAllStype();
    // A style without the colour keeps the panels' own.
    const TColor back = s->FormOtherColor();
    for (TRzPanel *p : {PanelClient, PanelMain, PanelPa}) {
        p->Color = back;
        p->ApplyLook();
    }
    s->GetPanelStype(QStringLiteral("MainFormTool"), cntHeader);
    s->GetPanelStype(QStringLiteral("MainFormTool"), PanelFormTop);
    s->GetFont(PanelSoftNameX->Font, QStringLiteral("SoftName"));
    PanelSoftNameX->Caption = GetConfig()->Software().SoftwareName;
    PanelSoftNameX->ApplyLook();
    AllPanel->FlatColor = s->Readnteger(QStringLiteral("MainFormBox"), QStringLiteral("FlatColor"));
    AllPanel->ApplyLook();
    QPalette window = palette();
    window.setColor(QPalette::Window, ColorToQColor(s->MainWindowColor()));
    setPalette(window);
    // Qt fills a widget's background with the palette's Window colour when this is on, so the
    // colour set above shows wherever no child covers the window.
    setAutoFillBackground(true);
    s->GetStatusBarStype(StatusBar);
    PanelMenu->FlatColor = s->Readnteger(QStringLiteral("MainMenu"), QStringLiteral("FlatColor"));
    PanelMenu->ApplyLook();
    s->ShowMainMenu(QStringLiteral("MainMenu"), ButtonSystem);
    loadLook();
}

void TFrmLiveEventMain::loadLanguage()
{
    TFrmBaseMain::loadLanguage();
    // The tray's hint is a caption of the window too (key "Tray").
    TrayHint = GetFormLanguage()->GetStr(QString::fromLatin1(metaObject()->className()),
                                         QStringLiteral("Tray"), DesignText("Welcome", "欢迎使用"));
    if (Tray)
        Tray->setToolTip(TrayHint);
    int sum = 0;
    // Each caption button gets the width its text calls for, and the panel is as wide as all of
    // them plus 5 pixels. With the single button "系统" that is 48 + 5 = 53. The panel has to be
    // placed again afterwards, because its left edge depends on its width.
    for (TRzToolButton *b : PanelMenu->findChildren<TRzToolButton *>()) {
        const int w = MenuButtonWidth(b->text());
        b->setFixedWidth(w);
        sum += w;
    }
    PanelMenu->setFixedWidth(sum + 5);
    PlaceMenuPanel();
}

void TFrmLiveEventMain::PlaceMenuPanel()
{
    // The left edge is counted back from the bar's right end: a bar 1000 wide and a panel 53 wide
    // give 1000 - 120 - 53 = 827. On a bar 150 wide the result would be -23, so it is held at 0
    // and the panel stays reachable.
    PanelMenu->setGeometry(std::max(0, cntHeader->width() - MenuPanelFromRight - PanelMenu->width()), 0,
                           PanelMenu->width(), cntHeader->height());
    PanelMenu->raise();
}

void TFrmLiveEventMain::StartForm()
{
    if (FrmMap)
        DockForm(PanelClient, FrmMap);
    FieldStatusVer->setText(GetPublicFun()->VerSionInfo().FileVersion + QStringLiteral("  ") +
                            GetPublicFun()->GetSoftFileDateTime());
}

void TFrmLiveEventMain::ShowMessage(const QString &Msg)
{
    VersionInfoStatus1->setText(Msg);
}

void TFrmLiveEventMain::ShowMessage2(const QString &Msg)
{
    FieldStatusSel->setText(Msg);
}

// Shows the state and changes none, so it must be called after each change of user or lock, as
// SetLock does. With no current user the name is empty and the state is shown as unlocked.
void TFrmLiveEventMain::ShowLogin()
{
    FieldStatusLogin->setText(CurUser ? CurUser->Data().UserName : QString());
    const bool locked = CurUser && CurUser->Lock();
    if (locked) {
        FieldStatusLoginStatus->setText(
            GetAppLanguage()->GetLanguage(QStringLiteral("ApplicatonLock"), QStringLiteral("锁定")));
        FieldStatusLoginStatus->setStyleSheet(QStringLiteral("color: #ff0000"));
        GlyphStatusLgin->setPixmap(QPixmap::fromImage(ImageListLogin.Image(1)));
    } else {
        FieldStatusLoginStatus->clear();
        FieldStatusLoginStatus->setStyleSheet(QString());
        GlyphStatusLgin->setPixmap(QPixmap::fromImage(ImageListLogin.Image(0)));
    }
}

// Makes Form the one visible window of Panel. The null test stands before updates are switched
// off, so no early return can leave the window without repainting. Updates are off in between so
// that the swap is not seen step by step.
void TFrmLiveEventMain::DockForm(QWidget *Panel, QWidget *Form)
{
    if (!Panel || !Form)
        return;
    setUpdatesEnabled(false);
    // Cleared first, so that docking a window that is no TBFrmManager leaves no manager current;
    // KeyF11 relies on this to know whether the map is docked.
    NowFrmManager = nullptr;
    if (auto *manager = qobject_cast<TBFrmManager *>(Form)) {
        NowFrmManager = manager;
        manager->RepainNumShow();
    }
    // Only one list window is shown in the panel at a time.
    for (QWidget *w : Panel->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (w != Form)
            w->hide();
    // setParent hides the widget in Qt even if it was visible, which makes the show call below
    // necessary. The other windows are only hidden, not deleted, and can be docked again; the
    // indexOf test keeps a window docked twice from entering the layout twice.
    Form->setParent(Panel, Qt::Widget);
    if (QLayout *l = Panel->layout(); l && l->indexOf(Form) < 0)
        l->addWidget(Form);
    Form->raise();
    Form->show();
    setUpdatesEnabled(true);
}

void TFrmLiveEventMain::updateLockAction()
{
    // The entry names what a click will do, not the present state: "解锁" while locked, "锁定"
    // otherwise.
    const bool locked = CurUser && CurUser->Lock();
    N_UserLock->setText(locked ? Action_Unlock->text() : Action_Lock->text());
}

// Locking takes effect without a question; unlocking needs a successful DoLogin. If the login
// fails, the lock stays, but the menu caption and the status bar are still refreshed, so they
// match the real state either way.
void TFrmLiveEventMain::SetLock(bool flag)
{
    if (flag) {
        if (CurUser)
            CurUser->SetLock(true);
        // The windows that stay open beside this one and change something close with the lock
        // (their commands refuse while locked in any case).
        if (TFrmStypeConfig *editor = GetFrmStypeConfig())
            editor->hide();
        HideFrmFaceList();
    } else if (DoLogin(false)) {
        if (CurUser)
            CurUser->SetLock(false);
    }
    updateLockAction();
    ShowLogin();
}

void TFrmLiveEventMain::showEvent(QShowEvent *e)
{
    TFrmBaseMain::showEvent(e);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. They neither lock the client nor repeat the start work; only a show made by the
    // program does.
    if (e->spontaneous())
        return;
    ShowLogin();
    TimerStart->start();
    // Each show by the program locks the client, including the return from the tray. SetLock also
    // refreshes the status bar and the lock entry.
    SetLock(true);
}

void TFrmLiveEventMain::TimerStartTimer()
{
    TimerStart->stop();
    if (EventDsp) {
        // exchange reads the flag and clears it in one step, so only one run skips the replay. If
        // the flag was true, this run leaves the last events out and the next run, after another
        // show, replays them.
        if (!std::exchange(StartUpReplays, false))
            EventDsp->DspLastEvent();
        // Handles waiting events, repaints among them, before polling starts. On the first show a
        // close that arrives here is still refused, since SoftCanColse is set only at the end.
        QCoreApplication::processEvents();
        StartEventLiveGet();
    }
    // The pointer is read once into a local, so the test and both calls use the same object.
    if (TAllMapObject *objects = AllMapObject.load()) {
        objects->StartVideo(false, true);
        objects->StartTimer(true);
    }
    SoftCanColse = true;
}

void TFrmLiveEventMain::closeEvent(QCloseEvent *e)
{
    // Once the exit is under way, a further close is accepted at once, without a login and without
    // a second shut-down.
    if (AppExiting) {
        e->accept();
        return;
    }
    // The order of the tests matters: before the start work is done the close is refused with no
    // login dialog, and DoLogin is asked only when a user is locked. A failed login keeps the
    // window open and locked.
    if (!SoftCanColse || (CurUser && CurUser->Lock() && !DoLogin(false))) {
        e->ignore();
        return;
    }
    if (CurUser && CurUser->Lock())
        CurUser->SetLock(false);
    // BeginShutDown comes before the window is hidden, and OnShutDown last, so that the window is
    // already off the screen while the shut-down sequence runs.
    BeginShutDown();
    e->accept();
    hide();
    if (OnShutDown)
        OnShutDown();
}

void TFrmLiveEventMain::KeyF11()
{
    // Switches only while the map manager is the docked window. A set Change flag makes this key
    // press skip the switch; the flag is cleared below in any case, so the next press works again.
    if (FrmMap && NowFrmManager == FrmMap && FrmMapMain) {
        if (!FrmMapMain->Change) {
            FrmMapMain->ShowMapSelfX();
            FrmMap->update();
        }
    }
    if (FrmMapMain)
        FrmMapMain->Change = false;
}

void TFrmLiveEventMain::RestoreFromTray()
{
    // Stored mode 2 is not restored as it is: the window comes back in mode 0 instead. Other modes
    // are shown as stored. Bringing back a hidden window passes through showEvent, which locks the
    // client.
    if (MainFormSize.Mode == 2)
        ShowFormAndSave(0, false);
    else
        ShowForm(MainFormSize.Mode);
    setVisible(true);
    show();
    raise();
    activateWindow();
}

void TFrmLiveEventMain::ShowMapFromTray()
{
    if (!FrmMapMain)
        return;
    // Applies only when the map window's configured mode is 0 and this window's mode is 2, and it
    // has to come before ShowMapSelf, which shows the map window.
    if (GetConfig()->MapMain().Mode == 0 && MainFormSize.Mode == 2)
        FrmMapMain->SaveSelfSize(1);
    FrmMapMain->ShowMapSelf();
    // Docked again (shown and brought to the front), so that it is the docked list window
    // and F11 applies to it whatever was docked before.
    if (FrmMap)
        DockForm(PanelClient, FrmMap);
}

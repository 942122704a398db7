#pragma once
// The client's main window: the system menu, a status bar with the operator and the lock
// state, a client panel into which list windows are docked (the map manager window by
// default), a tray icon, the lock and unlock of the client, the start timer that starts the
// event poller, video and the map objects' timers, and the close query that shuts down.

#include "app/TFrmBaseMain.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

#include <functional>

class QLabel;
class QSystemTrayIcon;
class QTimer;
class TBFrmManager;

class TFrmLiveEventMain : public TFrmBaseMain
{
    Q_OBJECT
public:
    explicit TFrmLiveEventMain(QWidget *parent = nullptr);
    ~TFrmLiveEventMain() override;

    bool SoftCanColse = false;
    // Set by the start-up sequence, which replays the last events itself for the first show:
    // the start timer of that show then does not replay them a second time.
    bool StartUpReplays = false;
    QPointer<TBFrmManager> NowFrmManager;

    TRzPanel *PanelMenu, *PanelMain, *PanelClient;
    TRzToolButton *ButtonSystem;
    // The caption bar's background pictures (shown when the style says so) and the lines of
    // the window: below the caption bar, below the top part, above the status bar.
    TImage *ImageTop, *ImageTopLeft, *ImagetopRight;
    TRzSeparator *SeparatorTop, *SeparatorTop2, *SeparatorUp2, *Separator1, *Separator2;
    TRzStatusBar *StatusBar;
    QLabel *ClockStatus, *FieldStatusLogin, *FieldStatusLoginStatus, *GlyphStatusLgin, *VersionInfoStatus1,
        *GlyphStatus1, *FieldStatusVer, *FieldStatusSel;
    QTimer *TimerStart, *TimerQury;
    QSystemTrayIcon *Tray = nullptr;
    // The tray icon's hint, from the language store (also when the desktop has no tray).
    QString TrayHint;
    QMenu *PopupMenuSystem, *PopupMenuMin, *N_FrmStype, *N_Language;
    QAction *Action_Lock, *Action_Unlock, *Action_Option, *Action_Database, *Action_EventType,
        *Action_FormConfig, *Action_Map, *Action_About, *Action_Language, *Action_Exit, *Action_User;
    // System menu entries: each follows its action's caption and visibility and shows the
    // menu strip's picture, while the action itself carries the action strip's.
    QAction *N_UserLock, *N2, *N13, *N_EventType, *N_Map, *N1, *About1, *N7;
    QAction *MenuItem1, *map1, *MenuItem22;
    // Pictures ICO1 ... ICO15 of the style sections "MainMenu" and "MainTool"; the lock
    // pictures of the status bar (0 open, 1 locked).
    TImageList ImageListMenu, ImageListAct, ImageListLogin;

    // The width of a caption button from its caption: 24 pixels per character when the first
    // is a double-byte character, else 10 (up to 5 characters), 9 (6 to 9) or 8 per character.
    static int MenuButtonWidth(const QString &Caption);

    void StartForm();
    void ShowMessage(const QString &Msg);
    void ShowMessage2(const QString &Msg);
    void ShowLogin();
    void DockForm(QWidget *Panel, QWidget *Form);
    void SetLock(bool flag);
    void TimerStartTimer();
    // Key F11: the map main window's next display mode, unless it just switched by itself.
    void KeyF11();
    // Tray "打开界面" and the tray icon: shows the window again (which locks it).
    void RestoreFromTray();
    // Tray "map": shows the map main window in its stored mode and docks the map manager
    // window again.
    void ShowMapFromTray();
    // Style and language menu picks (by set number, language index).
    void PickStyle(int Set);
    void PickLanguage(int Index);

    void loadStype() override;
    void loadLanguage() override;
    void LoadIcons() override;
    // Places the caption bar's pictures when the header changes its size.
    void LayoutHeader();
    // The system button's panel ends this many pixels left of the caption bar's right end.
    static constexpr int MenuPanelFromRight = 120;
    void PlaceMenuPanel();
    // The two lock pictures, drawn: an open padlock (0) and a closed one (1).
    static void DrawLockImages(TImageList &AList);

    // What the style configuration action opens (the style editor sets it); without one the
    // action does nothing.
    std::function<void()> OnFormConfig;
    // What an accepted close runs after hiding the window: the shut-down sequence, then the
    // end of the message loop. Tests replace it.
    std::function<void()> OnShutDown;
    // The modal dialogs of the actions; tests replace them.
    std::function<void()> ShowOptions, ShowDataLink, ShowAbout;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void buildLook();
    void loadLook();
    void showIcons();
    bool unlessLocked() const;
    void fillMenus();
    void updateLockAction();
};

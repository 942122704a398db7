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
class TBFrm;

class TFrmLiveEventMain : public TFrmBaseMain
{
    Q_OBJECT
public:
    explicit TFrmLiveEventMain(QWidget *parent = nullptr);
    ~TFrmLiveEventMain() override;

    bool SoftCanColse = false;
    QPointer<TBFrm> NowFrmManager;

    TRzPanel *PanelMenu, *PanelMain, *PanelClient;
    TRzToolButton *ButtonSystem;
    QWidget *StatusBar;
    QLabel *ClockStatus, *FieldStatusLogin, *FieldStatusLoginStatus, *GlyphStatusLgin, *VersionInfoStatus1,
        *GlyphStatus1, *FieldStatusVer, *FieldStatusSel;
    QTimer *TimerStart, *TimerQury;
    QSystemTrayIcon *Tray = nullptr;
    QMenu *PopupMenuSystem, *PopupMenuMin, *N_FrmStype, *N_Language;
    QAction *Action_Lock, *Action_Unlock, *Action_Option, *Action_Database, *Action_EventType,
        *Action_FormConfig, *Action_Map, *Action_About, *Action_Language, *Action_Exit, *Action_User;
    QAction *N_UserLock, *MenuItem1, *map1, *MenuItem22;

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
    // Tray "map": shows the map main window in its stored mode.
    void ShowMapFromTray();
    // Style and language menu picks (by set number, language index).
    void PickStyle(int Set);
    void PickLanguage(int Index);

    void loadStype() override;
    void loadLanguage() override;
    void LoadIcons() override;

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

private:
    bool unlessLocked() const;
    void fillMenus();
    void updateLockAction();
};

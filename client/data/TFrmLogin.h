#pragma once
// The login dialog: makes sure the database can be reached (offering the link dialog until it
// can), checks a user code and password, remembers the last user code, counts failed attempts
// and can log the last operator in by itself after a countdown. DoLogin shows it modally.

#include "foundation/TKVBEditFrm.h"

#include <QDateTime>
#include <QEvent>

#include <functional>

class QTimer;

// Brings a running instance to the front (sent by a second start of the program).
constexpr QEvent::Type WM_RAISEINSTANCE = static_cast<QEvent::Type>(0x1400);

class TFrmLogin : public TKVBEditFrm
{
    Q_OBJECT
public:
    explicit TFrmLogin(QWidget *parent = nullptr);
    ~TFrmLogin() override;

    // Seconds left in the automatic login countdown; failed attempts in this dialog; the
    // database was reached by the automatic login.
    qint32 logtime = 0;
    qint32 LoginTimes = 0;
    bool DBReady = false;

    TRzPanel *PanelMidc, *PanelLogin, *PanelBt, *PanelBCaption;
    TImage *ImageLog, *ImageBack, *ImageBottom;
    TRzLabel *LBL_Soft, *LBLTime, *Label1, *Label2;
    TRzEdit *Edt_UserCode, *Edt_PassWard;
    TRzButton *ButtonOk, *ButtonCancel;
    TRzSeparator *LineLogin;
    QTimer *Timer1;     // automatic login, 1000 ms
    QTimer *TimerWait;  // the wait after too many failed attempts, 1000 ms

    // The database check: tests the connection; on failure offers the link dialog until it
    // works, or until it is cancelled (then the application is asked to end: false). Inside the
    // running console (after the first login) it only asks, off this thread, whether the
    // database answers; false with the operator told when it does not.
    bool ProSystem();
    void ButtonOkClick();
    void ButtonCancelClick();
    void Timer1Timer();
    void TimerWaitTimer();
    // Seconds still to wait before the next attempt (0 when none).
    int WaitLeft() const;

    // Replaceable for tests: the clock, and the modal link dialog (true when it closed with OK).
    std::function<QDateTime()> Now;
    std::function<bool()> ShowDataLink;

    // The dialog DoLogin is showing, or none.
    static TFrmLogin *Current();

    void loadStype() override;

    // Seconds a new dialog waits after the attempt limit was reached.
    static constexpr int LockoutSeconds = 30;

protected:
    bool event(QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // The database check of a login inside the running console: bounded, off this thread.
    bool checkRunning();
    void fitPictures();
    void stopCountdown();
    void startWait();
    bool m_shown = false;
};

// Creates the dialog, enables the automatic login as asked, shows it modally and frees it;
// true when it closed with OK (CurUser is then the account that logged in).
bool DoLogin(bool AutoLogin);
// The rule before a door command from a map window.
bool CheckDoorCmdLogin();

// Set when the login asked the application to end (link dialog cancelled, attempt limit
// reached); the program ends instead of going on.
bool TerminateRequested();
void RequestTerminate();
// Tests start again.
void ResetTerminateRequest();

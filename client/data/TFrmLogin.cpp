// The login dialog, the operator login through it and the door command rule.
#include "data/TFrmLogin.h"

#include "data/ErrorBox.h"
#include "data/TAllLog.h"
#include "data/TAllUser.h"
#include "data/TDataSystem.h"
#include "data/TEventType.h"
#include "data/TFrmDataLink.h"
#include "data/TUser.h"
#include "foundation/TAllStype.h"
#include "foundation/TConfig.h"
#include "foundation/TFormLang.h"
#include "foundation/TLangType.h"
#include "platform/IniFile.h"
#include "platform/ProgramPath.h"
#include "foundation/DateTimeValue.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// A password field that masks every character with one given character, whatever the desktop's
// style would use (a bullet on most).
class TPasswordCharStyle : public QProxyStyle
{
public:
    TPasswordCharStyle(QChar AChar, QObject *AOwner) : FChar(AChar) { setParent(AOwner); }
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return FChar.unicode();
        if (hint == SH_LineEdit_PasswordMaskDelay)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    QChar FChar;
};

void SetPasswordCharacter(QLineEdit *AEdit, QChar AChar)
{
    auto *style = new TPasswordCharStyle(AChar, AEdit);
    AEdit->setStyle(style);
}

TFrmLogin *g_current = nullptr;
bool g_terminate = false;

template <class T> T *Make(QWidget *parent, const char *name, const char *text = nullptr)
{
    auto *w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    if constexpr (requires { w->setText(QString()); }) {
        if (text)
            w->setText(QString::fromUtf8(text));
    }
    return w;
}

QString Pair(int n)
{
    return GetAppLanguage()->GetLanguageStr(n);
}

} // namespace

bool TerminateRequested()
{
    return g_terminate;
}

void RequestTerminate()
{
    g_terminate = true;
    // Ends a running message loop (every one: exit() is not refused by a window that stays
    // open, as quit() is); before it runs, the start-up reads the flag.
    QCoreApplication::exit(0);
}

void ResetTerminateRequest()
{
    g_terminate = false;
}

TFrmLogin *TFrmLogin::Current()
{
    return g_current;
}

TFrmLogin::TFrmLogin(QWidget *parent) : TKVBEditFrm(parent)
{
    setObjectName(QStringLiteral("FrmLogin"));
    setWindowTitle(QStringLiteral("登录"));
    resize(400, 300);
    Sizeable = false; // a form of fixed size: no maximise, no sizing edges
    Now = [] { return QDateTime::currentDateTime(); };
    ShowDataLink = [] { return GetFrmDataLink()->exec() == QDialog::Accepted; };

    PanelMidc = Make<TRzPanel>(PanelBack, "PanelMidc");
    BodyLayout()->addWidget(PanelMidc, 1);
    auto *mid = new QVBoxLayout(PanelMidc);
    mid->setContentsMargins(16, 8, 16, 8);
    ImageBack = Make<TImage>(PanelMidc, "ImageBack");
    ImageBack->hide();
    ImageLog = Make<TImage>(PanelMidc, "ImageLog");
    mid->addWidget(ImageLog, 0, Qt::AlignHCenter);
    LBL_Soft = Make<TRzLabel>(PanelMidc, "LBL_Soft", "门禁管理系统");
    LBL_Soft->hide();
    mid->addWidget(LBL_Soft);
    LBLTime = Make<TRzLabel>(PanelMidc, "LBLTime");
    // Its line (one line high, also while empty) is kept while it is hidden, so the form does
    // not jump when the countdown shows.
    QSizePolicy keep = LBLTime->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    LBLTime->setSizePolicy(keep);
    LBLTime->setText(QStringLiteral("0秒")); // a line as high as the countdown's
    LBLTime->setMinimumHeight(LBLTime->sizeHint().height());
    LBLTime->clear();
    LBLTime->hide();
    mid->addWidget(LBLTime);

    PanelLogin = Make<TRzPanel>(PanelMidc, "PanelLogin");
    PanelLogin->Transparent = true;
    auto *grid = new QGridLayout(PanelLogin);
    Label1 = Make<TRzLabel>(PanelLogin, "Label1", "用户：");
    Label2 = Make<TRzLabel>(PanelLogin, "Label2", "密码：");
    Edt_UserCode = Make<TRzEdit>(PanelLogin, "Edt_UserCode", "admin");
    Edt_UserCode->setMaxLength(12);
    Edt_PassWard = Make<TRzEdit>(PanelLogin, "Edt_PassWard");
    Edt_PassWard->setMaxLength(12);
    Edt_PassWard->setEchoMode(QLineEdit::Password);
    SetPasswordCharacter(Edt_PassWard, QLatin1Char('*'));
    ButtonOk = Make<TRzButton>(PanelLogin, "ButtonOk", "确定(&O)");
    ButtonOk->setDefault(true);
    ButtonCancel = Make<TRzButton>(PanelLogin, "ButtonCancel", "关闭(&C)");
    ButtonCancel->setAutoDefault(false);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Edt_UserCode, 0, 1, 1, 2);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Edt_PassWard, 1, 1, 1, 2);
    grid->addWidget(ButtonOk, 2, 1);
    grid->addWidget(ButtonCancel, 2, 2);
    mid->addWidget(PanelLogin);
    mid->addStretch(1);

    PanelBt = Make<TRzPanel>(PanelPa, "PanelBt");
    PanelBt->setFixedHeight(26);
    auto *bt = new QVBoxLayout(PanelBt);
    bt->setContentsMargins(0, 0, 0, 0);
    LineLogin = Make<TRzSeparator>(PanelBt, "LineLogin");
    bt->addWidget(LineLogin);
    ImageBottom = Make<TImage>(PanelBt, "ImageBottom");
    ImageBottom->hide();
    PanelBCaption = Make<TRzPanel>(PanelBt, "PanelBCaption");
    bt->addWidget(PanelBCaption, 1);
    static_cast<QVBoxLayout *>(PanelPa->layout())->insertWidget(PanelPa->layout()->indexOf(PanelBottom), PanelBt);
    // The base dialog's own bottom bar stays hidden here.
    PanelBottom->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    TimerWait = new QTimer(this);
    TimerWait->setInterval(1000);

    connect(ButtonOk, &QPushButton::clicked, this, &TFrmLogin::ButtonOkClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &TFrmLogin::ButtonCancelClick);
    connect(Timer1, &QTimer::timeout, this, &TFrmLogin::Timer1Timer);
    connect(TimerWait, &QTimer::timeout, this, &TFrmLogin::TimerWaitTimer);
    // Typing in either field stops the countdown for good.
    connect(Edt_UserCode, &QLineEdit::textEdited, this, &TFrmLogin::stopCountdown);
    connect(Edt_PassWard, &QLineEdit::textEdited, this, &TFrmLogin::stopCountdown);

    DBReady = false;
    FormCreate();
    Timer1->start();
    LoginTimes = 0;
    // Every picture, line, panel and label drags the whole window.
    for (QWidget *w : findChildren<QWidget *>()) {
        if (qobject_cast<TImage *>(w) || qobject_cast<TRzSeparator *>(w) || qobject_cast<TRzLabel *>(w) ||
            qobject_cast<TRzPanel *>(w))
            w->installEventFilter(this);
    }
}

TFrmLogin::~TFrmLogin()
{
    if (g_current == this)
        g_current = nullptr;
}

void TFrmLogin::stopCountdown()
{
    Timer1->stop();
}

void TFrmLogin::loadStype()
{
    TKVBEditFrm::loadStype();
    TAllStype *s = GetAllStype();
    const RSoftware soft = GetConfig()->Software();
    const QString form = QStringLiteral("FormLogin");
    s->ShowPanelStypte(form, AllPanel);
    PanelMidc->show();
    s->ShowPanelStypte(form, PanelMidc);
    AllPanel->FlatColor = s->Readnteger(QStringLiteral("FormLingLine"), QStringLiteral("FlatColor"));
    AllPanel->ApplyLook();
    s->ShowLine(QStringLiteral("FormLingLine"), LineLogin);
    PanelFormTop->setVisible(!s->ReadBool(form, QStringLiteral("TopToolBarHide")));
    const bool bottom = s->ReadBool(form, QStringLiteral("BToolBarVisible"));
    PanelBt->setVisible(bottom);
    PanelBCaption->setVisible(bottom);
    PanelBCaption->Caption = soft.FrmLoginStr1;
    PanelBCaption->ApplyLook();
    s->GetPanelStype(QStringLiteral("LoginTool"), cntHeader);
    s->GetFont(PanelSoftNameX->Font, QStringLiteral("LoginToolName"));
    PanelSoftNameX->Caption = soft.FrmLoginCaption;
    PanelSoftNameX->ApplyLook();
    s->ShowLine(QStringLiteral("FormLoginTopLine"), LineTop);
    s->ShowImage(ImageLog, s->ReadImage(form, QStringLiteral("FormLoginICO")));
    const bool back = s->ShowImage(ImageBack, s->ReadImage(form, QStringLiteral("FormLoginBackImage")));
    const bool bottomImage = s->ShowImage(ImageBottom, s->ReadImage(form, QStringLiteral("FormLoginBottomBackImage")));
    PanelMidc->Transparent = back;
    // The pictures lie under the panels' contents, stretched over them.
    ImageBack->Stretch = true;
    ImageBack->setVisible(back);
    ImageBottom->Stretch = true;
    ImageBottom->setVisible(bottomImage);
    fitPictures();
    s->ShowAllEditStype(PanelLogin);
    HeaderPanelICO->setFixedWidth(cntHeader->height());
}

bool TFrmLogin::event(QEvent *e)
{
    if (e->type() == WM_RAISEINSTANCE) {
        if (isMinimized())
            showNormal();
        raise();
        activateWindow();
        return true;
    }
    return TKVBEditFrm::event(e);
}

bool TFrmLogin::eventFilter(QObject *o, QEvent *e)
{
    if (o->isWidgetType() && static_cast<QWidget *>(o)->window() == this && DragEvent(e))
        return true;
    return TKVBEditFrm::eventFilter(o, e);
}

void TFrmLogin::showEvent(QShowEvent *e)
{
    if (!m_shown) {
        m_shown = true;
        const RRunConfig run = GetConfig()->RunConfig();
        Edt_UserCode->setText(run.LastLoginUser);
        logtime = run.BeforeAutoLogin;
        // The operator types where input is missing: the code, else the password.
        (Edt_UserCode->text().isEmpty() ? Edt_UserCode : Edt_PassWard)->setFocus();
        startWait();
    }
    TKVBEditFrm::showEvent(e);
    fitPictures();
}

void TFrmLogin::resizeEvent(QResizeEvent *e)
{
    TKVBEditFrm::resizeEvent(e);
    fitPictures();
}

// The panels get their sizes only once laid out: the pictures follow them.
void TFrmLogin::fitPictures()
{
    for (auto [image, panel] : {std::pair<TImage *, QWidget *>{ImageBack, PanelMidc}, {ImageBottom, PanelBt}}) {
        if (!image->isVisibleTo(this))
            continue;
        image->setGeometry(panel->rect());
        image->lower();
        image->PictureChanged();
    }
}

int TFrmLogin::WaitLeft() const
{
    const RRunConfig run = GetConfig()->RunConfig();
    if (run.TryLoginTimes <= 0 || run.Logined != 0)
        return 0;
    // The settings read a missing time as "now": only a stored failure counts.
    if (!IniFile(ProgramPath::Folder() + QStringLiteral("Config.ini"))
             .ValueExists(QStringLiteral("RUNCONFIG"), QStringLiteral("TryLoginTime")))
        return 0;
    const QDateTime last = DateTimeValue::ToQt(run.TryLoginTime);
    if (!last.isValid())
        return 0;
    const qint64 since = last.secsTo(Now());
    if (since < 0 || since >= LockoutSeconds)
        return 0;
    return int(LockoutSeconds - since);
}

void TFrmLogin::startWait()
{
    // Within 30 s of any failed attempt (with an attempt limit set) the next login waits, also
    // across restarts.
    if (WaitLeft() <= 0)
        return;
    Timer1->stop();
    ButtonOk->setEnabled(false);
    TimerWaitTimer();
    TimerWait->start();
}

void TFrmLogin::TimerWaitTimer()
{
    const int left = WaitLeft();
    if (left <= 0) {
        TimerWait->stop();
        ButtonOk->setEnabled(true);
        LBLTime->clear();
        return;
    }
    LBLTime->setText(GetAppLanguage()->LanguageStr(QStringLiteral("LoginWait"), QStringLiteral("请稍候再登录:")) +
                     QString::number(left) + Pair(377));
    LBLTime->show();
}

bool TFrmLogin::ProSystem()
{
    if (AllUser && AllUser->isLogin())
        return checkRunning();
    for (;;) {
        if (GetDataSystem()->TestDBLink()) {
            if (!AllUser)
                AllUser = new TAllUser();
            GetEventType()->Refresh();
            GetEventType()->EditEventLanguage(GetLangType()->DefaultLang());
            return true;
        }
        if (ShowDataLink && ShowDataLink())
            continue;
        RequestTerminate();
        delete std::exchange(AllLog, nullptr);
        return false;
    }
}

bool TFrmLogin::checkRunning()
{
    // A login inside the running console (unlock, close, a door command): the database is
    // asked off this thread whether it can check the password, while the windows keep drawing.
    // One that cannot is told, and the login refused; the dialog stays for another try. The
    // link dialog is not offered here: on a locked console it would let anyone point the
    // console to another database and its accounts.
    ButtonOk->setEnabled(false);
    ButtonCancel->setEnabled(false);
    QPointer<TFrmLogin> self(this);
    QString err;
    const bool ok = GetDataSystem()->Answers(&err);
    if (!self)
        return false;
    ButtonOk->setEnabled(true);
    ButtonCancel->setEnabled(true);
    if (!ok) {
        QString text = GetAppLanguage()->LanguageStr(
            QStringLiteral("LoginDBNoAnswer"),
            QStringLiteral("数据库没有应答，现在无法核对密码，系统保持原状（锁定的系统仍然锁定，不能退出）。"
                           "请等数据库恢复后再登录。"));
        if (!err.isEmpty())
            text += QStringLiteral("\n\n") + GetAppLanguage()
                                                 ->LanguageStr(QStringLiteral("DBDriverSays"),
                                                               QStringLiteral("（数据库驱动：%1）"))
                                                 .arg(err);
        ShowErrorBox(text);
        return false;
    }
    GetEventType()->Refresh();
    GetEventType()->EditEventLanguage(GetLangType()->DefaultLang());
    return true;
}

void TFrmLogin::ButtonOkClick()
{
    Timer1->stop();
    setResult(0);
    if (!ButtonOk->isEnabled())
        return;
    const QString code = Edt_UserCode->text().trimmed();
    if (code.isEmpty()) {
        ShowErrorBox(Pair(375));
        Edt_UserCode->setFocus();
        return;
    }
    if (!ProSystem()) {
        // Inside the running console a database that cannot check the password leaves the
        // dialog open; before the first login the program ends.
        if (TerminateRequested())
            reject();
        return;
    }
    if (AllUser->Login(code, Edt_PassWard->text())) {
        AllUser->InitAllDataX();
        RRunConfig run = GetConfig()->RunConfig();
        run.LastLoginUser = Edt_UserCode->text();
        run.Logined = 1;
        GetConfig()->SetRunConfig(run);
        LoginTimes = 0;
        accept();
        return;
    }
    // A refused password is typed again from an empty field; the dialog stays in front.
    Edt_PassWard->clear();
    Edt_PassWard->setFocus();
    raise();
    activateWindow();
    RRunConfig run = GetConfig()->RunConfig();
    if (run.TryLoginTimes > 0) {
        run.TryLoginTime = DateTimeValue::FromQt(Now());
        run.Logined = 0;
        GetConfig()->SetRunConfig(run);
        if (++LoginTimes >= run.TryLoginTimes) {
            // The program ends: say why rather than vanish.
            ShowErrorBox(GetAppLanguage()->LanguageStr(QStringLiteral("LoginTimesOut"),
                                                      QStringLiteral("登录失败次数已达上限，程序将退出!")));
            RequestTerminate();
            reject();
        }
    }
}

void TFrmLogin::ButtonCancelClick()
{
    Timer1->stop();
    reject();
}

void TFrmLogin::Timer1Timer()
{
    const RRunConfig run = GetConfig()->RunConfig();
    if (!run.AutoLogin)
        return;
    if (logtime <= 0) {
        logtime = run.BeforeAutoLogin;
        return;
    }
    --logtime;
    LBLTime->setText(Pair(376) + QString::number(logtime) + Pair(377));
    LBLTime->show();
    if (logtime > 0)
        return;
    Timer1->stop();
    if (!DBReady)
        DBReady = ProSystem();
    if (!DBReady) {
        if (TerminateRequested())
            reject();
        return;
    }
    AllUser->InitAllDataX();
    if (AllUser->GetUser(run.LastLoginUser) && AllUser->LoginAccount(run.LastLoginUser)) {
        accept();
        return;
    }
    LBLTime->setText(Pair(378));
}

bool DoLogin(bool AutoLogin)
{
    if (TerminateRequested())
        return false;
    QPointer<TFrmLogin> dlg = g_current;
    const bool own = !dlg;
    if (own) {
        dlg = new TFrmLogin();
        g_current = dlg;
        // A login inside the running program belongs to the main window: the window manager
        // keeps it above that window for as long as it is open.
        dlg->winId();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != dlg && w->isVisible() && qobject_cast<QMainWindow *>(w) && w->windowHandle()) {
                dlg->windowHandle()->setTransientParent(w->windowHandle());
                break;
            }
    }
    if (AutoLogin)
        dlg->Timer1->start();
    else
        dlg->Timer1->stop();
    const int result = dlg->exec();
    if (own) {
        g_current = nullptr;
        delete dlg.data();
    }
    return result == QDialog::Accepted && !TerminateRequested();
}

bool CheckDoorCmdLogin()
{
    TAllStype *s = GetAllStype();
    if (s->CloseOpenDoorNemu())
        return false;
    if (s->OpenDoorAskUser())
        return DoLogin(false);
    return true;
}

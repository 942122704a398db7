// The login dialog over a real installation database: the empty user code, the untrimmed code
// remembered, the attempt limit and the wait after it, the automatic login's countdown, the
// database that cannot be reached, and the door command rule.
#include "AppTestEnv.h"
#include "client/data/DataTestEnv.h"

#include "data/TAllLog.h"
#include "data/TFrmDataLink.h"
#include "data/TFrmLogin.h"
#include "data/TUser.h"
#include "foundation/DateTimeValue.h"
#include "foundation/TAllStype.h"
#include "foundation/TConfig.h"
#include "foundation/TFormLang.h"

#include <gtest/gtest.h>

namespace {

// Each test starts a new data environment and drives the login in one of two ways. Some build a
// TFrmLogin, show it without a modal loop and call its handlers directly, so clock and timer steps
// happen exactly when the test says. The others install an answer for the next login dialog and
// then call DoLogin or CheckDoorCmdLogin, which open the dialog themselves. Results are read from
// program-wide state: CurUser, the stored run configuration, the terminate request and the
// collected message texts.
class LoginTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The request outlives a test, and DoLogin returns false while it stands, so one left over
        // from an earlier test would fail the logins here.
        ResetTerminateRequest();
        ASSERT_TRUE(env.Start(0));
    }
    void TearDown() override
    {
        ResetTerminateRequest();
        // The program-wide dialogs go before the application object.
        FreeFrmDataLink();
    }

    // Changes a copy of the run configuration and stores it whole, so settings the callback does
    // not touch keep their values.
    void SetRun(const std::function<void(RRunConfig &)> &change)
    {
        RRunConfig r = GetConfig()->RunConfig();
        change(r);
        GetConfig()->SetRunConfig(r);
    }

    vmtest::DataEnv env;
    vmtest::MessageLog messages;
};

TEST_F(LoginTest, EmptyUserCodeAsksForOneAndChangesNothing)
{
    TFrmLogin d;
    d.show();
    // Blanks alone count as empty: the code is judged after trimming.
    d.Edt_UserCode->setText(QStringLiteral("   "));
    d.ButtonOkClick();
    ASSERT_EQ(messages.Texts.size(), 1);
    EXPECT_EQ(messages.Texts[0], GetAppLanguage()->GetLanguageStr(375));
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(CurUser, nullptr);
}

TEST_F(LoginTest, UntrimmedCodeLogsInTrimmedAndIsRememberedAsTyped)
{
    // The answer has to be in place before DoLogin, which returns only when its dialog is done.
    vmtest::AnswerLogin(QStringLiteral(" admin "), QStringLiteral("admin"));
    ASSERT_TRUE(DoLogin(false)) << messages.Texts.join(u'|').toStdString();
    ASSERT_NE(CurUser, nullptr);
    EXPECT_EQ(CurUser->Data().UserCode, QStringLiteral("admin"));
    // The login uses the trimmed code while the configuration keeps the blanks, so the two values
    // differ on purpose.
    EXPECT_EQ(GetConfig()->RunConfig().LastLoginUser, QStringLiteral(" admin "));
    EXPECT_EQ(GetConfig()->RunConfig().Logined, 1);
    EXPECT_EQ(TFrmLogin::Current(), nullptr);
}

TEST_F(LoginTest, AttemptLimitEndsTheProgramAndANewDialogWaitsOutTheRest)
{
    SetRun([](RRunConfig &r) { r.TryLoginTimes = 3; });
    const QDateTime t0(QDate(2026, 5, 1), QTime(10, 0, 0));
    {
        TFrmLogin d;
        d.Now = [t0] { return t0; };
        d.show();
        for (int attempt = 1; attempt <= 3; ++attempt) {
            // Checked before each attempt, so that the request must come from the third failure
            // and not from the first or second.
            EXPECT_FALSE(TerminateRequested()) << "before attempt " << attempt;
            d.Edt_UserCode->setText(QStringLiteral("admin"));
            d.Edt_PassWard->setText(QStringLiteral("wrong"));
            d.ButtonOkClick();
            EXPECT_EQ(GetConfig()->RunConfig().Logined, 0);
            // Every failure stores its time; the clock is held at t0, so the stored value is t0
            // after each one.
            EXPECT_EQ(DateTimeValue::ToQt(GetConfig()->RunConfig().TryLoginTime), t0);
        }
        EXPECT_TRUE(TerminateRequested());
        EXPECT_EQ(d.result(), QDialog::Rejected);
        // The operator is told why the program ends.
        ASSERT_FALSE(messages.Texts.isEmpty());
        EXPECT_EQ(messages.Texts.back(), QStringLiteral("登录失败次数已达上限，程序将退出!"));
    }
    ResetTerminateRequest();
    // A restart 10 s later waits out the remaining 20 s; OK does nothing meanwhile.
    TFrmLogin again;
    // The clock is captured by reference, so assigning to now moves the dialog's time. At t0 + 10
    // s, 20 s of the 30 s wait remain.
    QDateTime now = t0.addSecs(10);
    again.Now = [&now] { return now; };
    again.show();
    EXPECT_FALSE(again.ButtonOk->isEnabled());
    EXPECT_TRUE(again.LBLTime->text().contains(QStringLiteral("20"))) << again.LBLTime->text().toStdString();
    // The password is right this time, so only the wait can refuse it. The user code is not typed:
    // the dialog must open with one, or the later login would stop at the empty code message.
    again.Edt_PassWard->setText(QStringLiteral("admin"));
    // Calling the handler directly goes past the disabled button, so the handler has to refuse by
    // itself.
    again.ButtonOkClick();
    EXPECT_EQ(CurUser, nullptr);
    // Exactly 30 s after the last failure the wait is already over; the tick is what enables the
    // button again.
    now = t0.addSecs(30);
    again.TimerWaitTimer();
    EXPECT_TRUE(again.ButtonOk->isEnabled());
    again.ButtonOkClick();
    EXPECT_EQ(again.result(), QDialog::Accepted);
    EXPECT_NE(CurUser, nullptr);
}

TEST_F(LoginTest, WithoutALimitFailuresAreNotCounted)
{
    const RRunConfig before = GetConfig()->RunConfig();
    TFrmLogin d;
    d.show();
    EXPECT_TRUE(d.ButtonOk->isEnabled());
    for (int i = 0; i < 5; ++i) {
        d.Edt_PassWard->setText(QStringLiteral("wrong"));
        d.ButtonOkClick();
    }
    EXPECT_FALSE(TerminateRequested());
    EXPECT_EQ(d.LoginTimes, 0);
    EXPECT_EQ(GetConfig()->RunConfig().TryLoginTime, before.TryLoginTime);
    EXPECT_EQ(GetConfig()->RunConfig().Logined, before.Logined);
}

TEST_F(LoginTest, AutomaticLoginCountdown)
{
    struct Case
    {
        const char *name;
        int before;
        const char *lastUser;
        bool typeFirst;
        QStringList texts; // LBLTime after each of five ticks
        bool loggedIn;
    };
    // The countdown text is the number between language strings 376 and 377; string 378 is the
    // failure text.
    const QString wait = GetAppLanguage()->GetLanguageStr(376), sec = GetAppLanguage()->GetLanguageStr(377);
    auto count = [&](int n) { return wait + QString::number(n) + sec; };
    const QString failed = GetAppLanguage()->GetLanguageStr(378);
    // The number drops before it is shown, and the login is tried in the tick that reaches 0. From
    // 5 the ticks show 4, 3, 2, 1, 0 and the fifth logs in; from 2 the first shows 1 and the
    // second fails, after which the failure text stays.
    const Case cases[] = {
        {"five seconds", 5, "admin", false, {count(4), count(3), count(2), count(1), count(0)}, true},
        {"zero never counts", 0, "admin", false, {"", "", "", "", ""}, false},
        {"typing stops it", 5, "admin", true, {"", "", "", "", ""}, false},
        {"missing account", 2, "nobody", false, {count(1), failed, failed, failed, failed}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetRun([&](RRunConfig &r) {
            r.AutoLogin = true;
            r.BeforeAutoLogin = c.before;
            r.LastLoginUser = QString::fromUtf8(c.lastUser);
        });
        // The first case logs in, and its operator would otherwise still be there when the later
        // cases expect none.
        SetCurUser(nullptr);
        TFrmLogin d;
        d.show();
        // The timer runs at opening even when the count is zero; that case differs only in what a
        // tick does.
        EXPECT_TRUE(d.Timer1->isActive());
        // The signal is emitted by hand because setText does not emit textEdited, which stands for
        // typing by the user.
        if (c.typeFirst)
            emit d.Edt_PassWard->textEdited(QStringLiteral("x"));
        QStringList seen;
        for (int tick = 0; tick < 5; ++tick) {
            // A stopped timer would deliver no tick, so none is simulated, but the text is still
            // recorded to keep five entries.
            if (d.Timer1->isActive())
                d.Timer1Timer();
            seen << d.LBLTime->text();
        }
        EXPECT_EQ(seen, c.texts);
        EXPECT_EQ(d.result() == QDialog::Accepted, c.loggedIn);
        EXPECT_EQ(CurUser != nullptr, c.loggedIn);
    }
}

TEST_F(LoginTest, DoLoginFalseNeverLogsInByItself)
{
    // With these settings a single tick would log in, so only the false argument holds it back.
    SetRun([](RRunConfig &r) {
        r.AutoLogin = true;
        r.BeforeAutoLogin = 1;
        r.LastLoginUser = QStringLiteral("admin");
    });
    // Starts as true so that the check below fails if the dialog never opens.
    bool timerActive = true;
    vmtest::OnLoginDialog([&](TFrmLogin *d) {
        timerActive = d->Timer1->isActive();
        d->ButtonCancelClick();
    });
    EXPECT_FALSE(DoLogin(false));
    EXPECT_FALSE(timerActive);
    EXPECT_EQ(CurUser, nullptr);
    // Cancelling after DoLogin(false) leaves the program running, unlike DoLogin(true) in the next
    // test.
    EXPECT_FALSE(TerminateRequested());
}

TEST_F(LoginTest, UnreachableDatabaseOffersTheLinkDialogAndCancelEndsTheProgram)
{
    RDBConfig c = GetDBLink()->DBConif();
    c.DBType = 1;
    c.SQLServerName = env.Folder() + QStringLiteral("/no-server,5432");
    c.SQLDataBase = QStringLiteral("none");
    c.SQLUserCode = QStringLiteral("nobody");
    c.SQLindentify = true;
    ASSERT_TRUE(GetDBLink()->SaveConfig(c));
    // Drops the data system opened in SetUp, so that the login has to connect with the link just
    // saved.
    delete GetDataSystem();
    // Set here so that the null check at the end shows the failed login cleared it.
    AllLog = new TAllLog();
    bool linkShown = false;
    vmtest::OnLoginDialog([&](TFrmLogin *d) {
        // The link dialog is the next modal window: cancel it.
        std::function<void(int)> poll = [&, d](int tries) {
            // Looks every 5 ms, up to 401 times or about two seconds, until the link dialog is the
            // active modal window.
            QTimer::singleShot(5, qApp, [&, tries, poll] {
                if (auto *link = qobject_cast<TFrmDataLink *>(QApplication::activeModalWidget())) {
                    linkShown = true;
                    link->reject();
                } else if (tries > 0) {
                    poll(tries - 1);
                }
            });
        };
        // Queued before OK is clicked, because the click does not return while the link dialog is
        // open; the timer fires inside that dialog's event loop.
        poll(400);
        d->Edt_UserCode->setText(QStringLiteral("admin"));
        d->Edt_PassWard->setText(QStringLiteral("admin"));
        d->ButtonOkClick();
    });
    EXPECT_FALSE(DoLogin(true));
    EXPECT_TRUE(linkShown);
    EXPECT_TRUE(TerminateRequested());
    EXPECT_EQ(AllLog, nullptr);
    EXPECT_FALSE(messages.Texts.isEmpty()); // the connection error
    EXPECT_EQ(CurUser, nullptr);
    // A terminating program shows no further login.
    EXPECT_FALSE(DoLogin(false));
}

TEST_F(LoginTest, DoorCommandRule)
{
    struct Case
    {
        bool closeMenu, askUser;
        int answer; // 0 no dialog expected, 1 log in, 2 cancel
        bool allowed;
    };
    // A closed door menu refuses without asking, whatever askUser says. With the menu open,
    // askUser decides whether a login is needed, and then its outcome is the answer.
    const Case cases[] = {
        {true, true, 0, false}, {true, false, 0, false}, {false, false, 0, true},
        {false, true, 1, true}, {false, true, 2, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.closeMenu << c.askUser << c.answer);
        GetAllStype()->SetCloseOpenDoorNemu(c.closeMenu);
        GetAllStype()->SetOpenDoorAskUser(c.askUser);
        bool asked = false;
        if (c.answer != 0)
            vmtest::OnLoginDialog([&, c](TFrmLogin *d) {
                asked = true;
                if (c.answer == 1) {
                    d->Edt_UserCode->setText(QStringLiteral("admin"));
                    d->Edt_PassWard->setText(QStringLiteral("admin"));
                    d->ButtonOkClick();
                } else {
                    d->ButtonCancelClick();
                }
            });
        EXPECT_EQ(CheckDoorCmdLogin(), c.allowed);
        EXPECT_EQ(asked, c.answer != 0);
    }
}

} // namespace

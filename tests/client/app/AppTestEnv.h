#pragma once
// Helpers of the shell's tests: answering the modal login dialog from inside its loop, and
// capturing operator messages.
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QStringList>
#include <QTimer>

#include <functional>

#include "data/TFrmLogin.h"
#include "foundation/OperatorMessage.h"

namespace vmtest {

// How long the helpers look for a dialog: measured in time, not in timer passes, since a slow
// (sanitized, loaded) machine runs far fewer passes per second.
constexpr int DialogSearchMs = 60000;

// Runs Act on the login dialog as soon as DoLogin shows one (polled from its modal loop).
inline void OnLoginDialog(std::function<void(TFrmLogin *)> Act, QDeadlineTimer Until = QDeadlineTimer(DialogSearchMs))
{
    QTimer::singleShot(5, qApp, [Act, Until] {
        if (TFrmLogin *d = TFrmLogin::Current(); d && d->isVisible()) {
            Act(d);
            return;
        }
        if (!Until.hasExpired())
            OnLoginDialog(Act, Until);
    });
}

// Types a user code and password and presses OK.
inline void AnswerLogin(const QString &Code, const QString &Password)
{
    OnLoginDialog([Code, Password](TFrmLogin *d) {
        d->Edt_UserCode->setText(Code);
        d->Edt_PassWard->setText(Password);
        d->ButtonOkClick();
    });
}

inline void CancelLogin()
{
    OnLoginDialog([](TFrmLogin *d) { d->ButtonCancelClick(); });
}

// Rejects the first modal dialog that shows up (the link dialog, a message box).
inline void RejectNextModal(QDeadlineTimer Until = QDeadlineTimer(DialogSearchMs))
{
    QTimer::singleShot(5, qApp, [Until] {
        if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            d->reject();
            return;
        }
        if (!Until.hasExpired())
            RejectNextModal(Until);
    });
}

// Operator messages as texts, answering OK.
struct MessageLog
{
    QStringList Texts;
    MessageLog()
    {
        OperatorMessage::SetHandler([this](OperatorMessage::Icon, OperatorMessage::Buttons, const QString &,
                                           const QString &text) {
            Texts << text;
            return true;
        });
    }
    ~MessageLog() { OperatorMessage::SetHandler({}); }
};

} // namespace vmtest

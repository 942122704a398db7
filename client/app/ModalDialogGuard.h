#pragma once
// A modal dialog is never minimised alone: it blocks every other window of the program, so a
// hidden one would leave a console that answers nothing. A minimise of a modal dialog (its own
// caption button is not offered; the window manager's button or keys may still ask) is undone
// at once: the dialog comes back in front with the keys.

#include <QObject>

class ModalDialogGuard : public QObject
{
public:
    using QObject::QObject;
    // Watches every window of the application.
    static void Install();
    // Whether AWidget is a window that blocks the others (a modal dialog).
    static bool BlocksOthers(const QWidget *AWidget);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
};

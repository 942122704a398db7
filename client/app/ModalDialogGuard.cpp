// A modal dialog's minimise is refused.
#include "app/ModalDialogGuard.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// A filter on the application object sees each widget's state changes, and eventFilter queues a
// restore for a visible, minimised window that BlocksOthers accepts. The application must exist
// before the call; it owns the one guard, so repeated calls add no second filter.
void ModalDialogGuard::Install()
{
    static ModalDialogGuard *guard = nullptr;
    if (!guard)
        qApp->installEventFilter(guard = new ModalDialogGuard(qApp));
}

bool ModalDialogGuard::BlocksOthers(const QWidget *AWidget)
{
    return AWidget && AWidget->isWindow() &&
           (AWidget->isModal() || AWidget->windowModality() != Qt::NonModal ||
            AWidget == QApplication::activeModalWidget());
}

bool ModalDialogGuard::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::WindowStateChange && o->isWidgetType()) {
        auto *w = static_cast<QWidget *>(o);
        // The restore raises this event again, but with the minimised bit cleared, so it does not
        // loop.
        if (w->isVisible() && (w->windowState() & Qt::WindowMinimized) && BlocksOthers(w)) {
            // After the state change has been handled: the window manager hears the restore.
            QPointer<QWidget> dialog(w);
            QTimer::singleShot(0, w, [dialog] {
                // A dialog closed before the timer fires must not be shown again by showNormal.
                if (!dialog || !dialog->isVisible())
                    return;
                dialog->setWindowState(dialog->windowState() & ~Qt::WindowMinimized);
                dialog->showNormal();
                dialog->raise();
                dialog->activateWindow();
            });
        }
    }
    // The base answers false, so the widget still receives the event.
    return QObject::eventFilter(o, e);
}

#include "foundation/FormMessages.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

void SendToAllForms(QEvent::Type AMessage)
{
    // A handler may close or create windows: walk a guarded copy.
    QList<QPointer<QWidget>> forms;
    for (QWidget *w : QApplication::topLevelWidgets())
        forms.append(w);
    for (const QPointer<QWidget> &w : forms) {
        if (!w)
            continue;
        QEvent ev(AMessage);
        QCoreApplication::sendEvent(w, &ev);
    }
}

#include "foundation/OperatorMessage.h"

#include <QApplication>
#include <QMessageBox>
#include <mutex>

namespace {

std::mutex g_handlerMutex;
OperatorMessage::Handler g_handler;

bool showBox(OperatorMessage::Icon icon, OperatorMessage::Buttons buttons, const QString &caption,
             const QString &text)
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance()) == nullptr)
        return false;  // no user interface to ask
    QMessageBox::Icon i = QMessageBox::NoIcon;
    switch (icon) {
    case OperatorMessage::Icon::Information:
        i = QMessageBox::Information;
        break;
    case OperatorMessage::Icon::Warning:
        i = QMessageBox::Warning;
        break;
    case OperatorMessage::Icon::Error:
        i = QMessageBox::Critical;
        break;
    case OperatorMessage::Icon::Question:
        i = QMessageBox::Question;
        break;
    case OperatorMessage::Icon::None:
        break;
    }
    QMessageBox box(i, caption, text,
                    buttons == OperatorMessage::Buttons::YesNo ? (QMessageBox::Yes | QMessageBox::No)
                                                               : QMessageBox::Ok);
    const int r = box.exec();
    return r == QMessageBox::Yes || r == QMessageBox::Ok;
}

}  // namespace

bool OperatorMessage::Show(Icon icon, Buttons buttons, const QString &caption, const QString &text)
{
    Handler h;
    {
        std::lock_guard<std::mutex> lock(g_handlerMutex);
        h = g_handler;
    }
    if (h)
        return h(icon, buttons, caption, text);
    return showBox(icon, buttons, caption, text);
}

void OperatorMessage::SetHandler(Handler handler)
{
    std::lock_guard<std::mutex> lock(g_handlerMutex);
    g_handler = std::move(handler);
}

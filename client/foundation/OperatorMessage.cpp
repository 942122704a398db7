#include "foundation/OperatorMessage.h"

#include "foundation/TFormLang.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include <algorithm>
#include <mutex>

namespace {

std::mutex g_handlerMutex;
OperatorMessage::Handler g_handler;

bool showBox(OperatorMessage::Icon icon, OperatorMessage::Buttons buttons, const QString &caption,
             const QString &text)
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance()) == nullptr)
        return false; // no user interface to ask
    const int r = OperatorMessage::MakeBox(icon, buttons, caption, text)->exec();
    return r == QMessageBox::Yes || r == QMessageBox::Ok;
}

} // namespace

std::unique_ptr<QMessageBox> OperatorMessage::MakeBox(Icon icon, Buttons buttons, const QString &caption,
                                                      const QString &text)
{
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
    TFormLang *lang = GetAppLanguage();
    const QString title = caption.trimmed().isEmpty()
                              ? lang->LanguageStr(QStringLiteral("MessageCaption"), QStringLiteral("提示"))
                              : caption;
    auto box = std::make_unique<QMessageBox>(
        i, title, text,
        buttons == OperatorMessage::Buttons::YesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok);
    if (QAbstractButton *b = box->button(QMessageBox::Ok))
        b->setText(lang->LanguageStr(QStringLiteral("OK"), QStringLiteral("确定")));
    if (QAbstractButton *b = box->button(QMessageBox::Yes))
        b->setText(lang->GetLanguageStr(3));
    if (QAbstractButton *b = box->button(QMessageBox::No))
        b->setText(lang->GetLanguageStr(4));
    // Every box alike: the window manager's frame with its title and close only (a box neither
    // minimises nor maximises nor sizes), a readable font, and wide enough for its whole title.
    box->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                        Qt::MSWindowsFixedSizeDialogHint);
    QFont font = box->font();
    if (font.pointSizeF() > 0 && font.pointSizeF() < ReadablePointSize) {
        font.setPointSizeF(ReadablePointSize);
        box->setFont(font);
    }
    QFont titleFont = font;
    titleFont.setBold(true);
    const int width = std::max(MinimumWidth, QFontMetrics(titleFont).horizontalAdvance(title) + TitleRoom);
    // The box sets its own fixed size from its layout: a spacer row makes the layout that wide.
    if (auto *grid = qobject_cast<QGridLayout *>(box->layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      std::max(1, grid->columnCount()));
    return box;
}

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

/*
 * Puts a message before the operator and answers whether it was confirmed. Show passes the message
 * to the replaceable handler when one is set; otherwise MakeBox builds a box, which is run modally
 * and deleted afterwards. MakeBox gives every box the same flags, least font size and least width,
 * and adds a frame and caption of the box's own when no window manager runs. The handler is shared
 * under a mutex, while the box itself needs the application's GUI thread.
 */
#include "foundation/OperatorMessage.h"

#include "foundation/TCaptionBar.h"
#include "foundation/TFormLang.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QSpacerItem>
#include <QToolButton>

#include <algorithm>
#include <mutex>

namespace {

std::mutex g_handlerMutex;
OperatorMessage::Handler g_handler;

bool showBox(OperatorMessage::Icon icon, OperatorMessage::Buttons buttons, const QString &caption,
             const QString &text)
{
    // Widgets need a QApplication; without one the answer is false, the same as for No.
    if (qobject_cast<QApplication *>(QCoreApplication::instance()) == nullptr)
        return false; // no user interface to ask
    // The temporary box lives until exec returns and is then deleted. Closed by Escape or its
    // title bar, an Ok box still answers true, as its one button is the escape button, while a
    // Yes/No box answers false.
    const int r = OperatorMessage::MakeBox(icon, buttons, caption, text)->exec();
    return r == QMessageBox::Yes || r == QMessageBox::Ok;
}

// Without a window manager nothing frames a box or shows its title: the box draws a frame of its
// own and a caption bar with the title and a close button, and is moved by that bar.
class TOwnBoxFrame : public QObject
{
public:
    // The box is the parent of this object and of the bar, so both are deleted with it and nobody
    // else has to keep a pointer.
    TOwnBoxFrame(QMessageBox *ABox, const QString &ATitle) : QObject(ABox), m_box(ABox)
    {
        m_mover = new TWindowMover(ABox, nullptr);
        m_bar = new QWidget(ABox);
        m_bar->setObjectName(QStringLiteral("OwnCaption"));
        m_bar->setAutoFillBackground(true);
        QPalette pal = m_bar->palette();
        pal.setColor(QPalette::Window, ABox->palette().color(QPalette::Highlight));
        pal.setColor(QPalette::WindowText, ABox->palette().color(QPalette::HighlightedText));
        pal.setColor(QPalette::ButtonText, ABox->palette().color(QPalette::HighlightedText));
        m_bar->setPalette(pal);
        auto *row = new QHBoxLayout(m_bar);
        row->setContentsMargins(6, 0, 2, 0);
        auto *title = new QLabel(ATitle, m_bar);
        title->setObjectName(QStringLiteral("OwnCaptionTitle"));
        QFont bold = ABox->font();
        bold.setBold(true);
        title->setFont(bold);
        row->addWidget(title, 1);
        auto *close = new QToolButton(m_bar);
        close->setObjectName(QStringLiteral("OwnCaptionClose"));
        close->setText(QStringLiteral("×"));
        close->setAutoRaise(true);
        close->setToolTip(QStringLiteral("关闭"));
        // The keyboard focus stays with the message's own buttons.
        close->setFocusPolicy(Qt::NoFocus);
        row->addWidget(close);
        QObject::connect(close, &QToolButton::clicked, ABox, &QWidget::close);
        m_height = QFontMetrics(bold).height() + 10;
        // The bar and its title start a move when pressed; the close button gets no filter, so its
        // clicks reach it.
        m_bar->installEventFilter(this);
        title->installEventFilter(this);
        ABox->installEventFilter(this);
        // The bar lies outside the layout, so the margins make room for it: a top margin of 9 with
        // a bar of 26 becomes 9 + 26 + 1 = 36.
        if (QLayout *l = ABox->layout()) {
            const QMargins m = l->contentsMargins();
            l->setContentsMargins(m.left() + Edge, m.top() + m_height + Edge, m.right() + Edge, m.bottom() + Edge);
        }
    }
    static constexpr int Edge = 1;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == m_box) {
            if (e->type() == QEvent::Resize || e->type() == QEvent::Show)
                m_bar->setGeometry(Edge, Edge, m_box->width() - 2 * Edge, m_height);
            if (e->type() == QEvent::Show)
                m_mover->Attach();
            // Drawn before the box's own painting, which still follows because the filter returns
            // false.
            if (e->type() == QEvent::Paint) {
                QPainter p(m_box);
                p.setPen(m_box->palette().color(QPalette::Shadow));
                p.drawRect(m_box->rect().adjusted(0, 0, -1, -1));
            }
        } else if (e->type() == QEvent::MouseButtonPress) {
            auto *m = static_cast<QMouseEvent *>(e);
            if (m->button() == Qt::LeftButton) {
                m_mover->BeginMove(m->globalPosition().toPoint());
                return true;
            }
        }
        return false;
    }

private:
    QMessageBox *m_box;
    QWidget *m_bar;
    TWindowMover *m_mover;
    int m_height = 0;
};

} // namespace

// Builds the box without a parent and without showing it; the caller owns it and runs it.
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
    // button() gives null for a button the box does not have, so the same three checks serve both
    // button sets.
    if (QAbstractButton *b = box->button(QMessageBox::Ok))
        b->setText(lang->LanguageStr(QStringLiteral("OK"), QStringLiteral("确定")));
    if (QAbstractButton *b = box->button(QMessageBox::Yes))
        b->setText(lang->GetLanguageStr(3));
    if (QAbstractButton *b = box->button(QMessageBox::No))
        b->setText(lang->GetLanguageStr(4));
    // Every box alike: the window manager's frame with its title and close only (a box neither
    // minimises nor maximises nor sizes; without a window manager the box's own frame and
    // caption), a readable font, and wide enough for its whole title.
    const bool ownFrame = !TWindowMover::WindowManagerRuns();
    box->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                        Qt::MSWindowsFixedSizeDialogHint | (ownFrame ? Qt::FramelessWindowHint : Qt::Widget));
    QFont font = box->font();
    // A font set in pixels reports a point size of -1 and is left alone; one of 9 points is raised
    // to 10.
    if (font.pointSizeF() > 0 && font.pointSizeF() < ReadablePointSize) {
        font.setPointSizeF(ReadablePointSize);
        box->setFont(font);
    }
    QFont titleFont = font;
    titleFont.setBold(true);
    // A title 100 pixels wide needs 260 and gets the minimum of 300; one of 200 pixels gets 360.
    const int width = std::max(MinimumWidth, QFontMetrics(titleFont).horizontalAdvance(title) + TitleRoom);
    // The box sets its own fixed size from its layout: a spacer row makes the layout that wide.
    if (auto *grid = qobject_cast<QGridLayout *>(box->layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      std::max(1, grid->columnCount()));
    if (ownFrame)
        new TOwnBoxFrame(box.get(), title);
    return box;
}

// Copies the handler under the lock and calls the copy after release, so a handler may itself call
// Show or SetHandler without blocking.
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

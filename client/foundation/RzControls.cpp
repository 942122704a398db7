/*
 * Draws and styles the client's widgets from look values kept in their fields: colours, gradients,
 * fonts and frames. A changed field is not carried over by itself: ApplyLook hands the fields on
 * to the font, palette or style sheet, or asks for a repaint that reads them again. Panels and
 * bars fill themselves through PaintStyledRect and PaintGradientRect, while edits, push buttons
 * and the page control turn their fields into style sheets. ContrastRatio underlies the text
 * colours chosen for disabled text, tabs and pages. The colour list keeps its own selected colour
 * and reports changes with ColorChanged.
 */
#include "foundation/RzControls.h"

#include <QFocusEvent>
#include <QHelpEvent>
#include <QToolTip>

#include <QAction>
#include <QColorDialog>
#include <QCursor>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace {

// The numbers arrive as plain ints in the GradientDirection fields, and PaintGradientRect
// subtracts gdHorizontalEnd or gdVerticalEnd from them, so the order, with End, Center and Box
// together in each group, has to stay.
enum {
    gdDiagonalUp,
    gdDiagonalDown,
    gdHorizontalEnd,
    gdHorizontalCenter,
    gdHorizontalBox,
    gdVerticalEnd,
    gdVerticalCenter,
    gdVerticalBox,
    gdSquareBox,
    gdBigSquareBox
};

const int vsGradient = 2;

QString Css(TColor c)
{
    return ColorToQColor(c).name();
}

void SetTextColor(QWidget *w, const TFont &f)
{
    // The style's colour while enabled; disabled, halfway to the background behind it, so that
    // a disabled control still reads as one.
    QPalette pal = w->palette();
    const QColor text = f.TextColor();
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> roles[] = {
        {QPalette::WindowText, QPalette::Window}, {QPalette::ButtonText, QPalette::Button}, {QPalette::Text, QPalette::Base}};
    for (const auto &[role, behind] : roles) {
        pal.setColor(QPalette::Active, role, text);
        pal.setColor(QPalette::Inactive, role, text);
        pal.setColor(QPalette::Disabled, role, DisabledTextOn(pal.color(QPalette::Disabled, behind), text));
    }
    w->setPalette(pal);
}

} // namespace

// AStart and AStop are placed by direction: diagonals run corner to corner, squares spread from
// the centre, the rest are bands. A number outside the enum ends in the default branch and is
// painted as a box band.
void PaintGradientRect(QPainter &APainter, const QRect &ARect, int ADirection, const QColor &AStart,
                       const QColor &AStop)
{
    // QRectF's right and bottom are x + width and y + height, so the colours end at the true edge;
    // QRect's lie one pixel short.
    const QRectF r(ARect);
    switch (ADirection) {
    case gdDiagonalUp:
    case gdDiagonalDown: {
        QLinearGradient g(ADirection == gdDiagonalUp ? r.bottomLeft() : r.topLeft(),
                          ADirection == gdDiagonalUp ? r.topRight() : r.bottomRight());
        g.setColorAt(0, AStart);
        g.setColorAt(1, AStop);
        APainter.fillRect(r, g);
        break;
    }
    case gdSquareBox:
    case gdBigSquareBox: {
        // For 200 by 50 the radius is 100, or 150 for the big box. Beyond the radius the gradient
        // keeps its last colour, AStart; the corners, about 103 from the centre, reach it with the
        // plain box but not with the big one.
        const qreal radius = std::max(r.width(), r.height()) * (ADirection == gdBigSquareBox ? 0.75 : 0.5);
        QRadialGradient g(r.center(), radius);
        g.setColorAt(0, AStop);
        g.setColorAt(1, AStart);
        APainter.fillRect(r, g);
        break;
    }
    default: {
        // Horizontal bands change colour from top to bottom, vertical ones from left to right.
        const bool horizontal = ADirection <= gdHorizontalBox;
        const int kind = horizontal ? ADirection - gdHorizontalEnd : ADirection - gdVerticalEnd;
        QLinearGradient g(horizontal ? r.topLeft() : r.topLeft(), horizontal ? r.bottomLeft() : r.topRight());
        if (kind == 0) {
            g.setColorAt(0, AStart);
            g.setColorAt(1, AStop);
        } else if (kind == 1) {
            g.setColorAt(0, AStart);
            g.setColorAt(0.5, AStop);
            g.setColorAt(1, AStart);
        } else {
            g.setColorAt(0, AStop);
            g.setColorAt(0.5, AStart);
            g.setColorAt(1, AStop);
        }
        APainter.fillRect(r, g);
        break;
    }
    }
}

void PaintStyledRect(QPainter &APainter, const QRect &ARect, int AVisualStyle, int ADirection, TColor AStart,
                     TColor AStop, TColor AFlat)
{
    if (AVisualStyle == vsGradient)
        PaintGradientRect(APainter, ARect, ADirection, ColorToQColor(AStart), ColorToQColor(AStop));
    else
        APainter.fillRect(ARect, ColorToQColor(AFlat));
}

// Builds the rules for one widget class. The pseudo-state rules weigh the same, so the later one
// wins where two set the same property: a disabled field keeps its greyed background whatever the
// rules before it say.
QString TRzFrameLook::StyleSheet(const char *AClassName) const
{
    const QString cls = QString::fromLatin1(AClassName);
    const QString border =
        FrameVisible ? QStringLiteral("1px solid %1").arg(Css(FrameColor)) : QStringLiteral("0px");
    QString css = QStringLiteral("%1 { background-color: %2; color: %3; border: %4; }\n")
                      .arg(cls, Css(Color), Font.TextColor().name(), border);
    // A hover colour needs a visible frame; without one the border is 0px wide and there is
    // nothing to colour.
    if (FrameVisible && FrameHotTrack)
        css += QStringLiteral("%1:hover { border-color: %2; }\n").arg(cls, Css(FrameHotColor));
    css += QStringLiteral("%1:focus { background-color: %2; }\n").arg(cls, Css(FocusColor));
    // A disabled field looks it: greyed background, grey text and frame.
    const QColor back = ColorToQColor(Color), grey(212, 212, 212);
    // Two parts of the field's colour to three of grey: white gives (255 * 2 + 212 * 3) / 5 = 229
    // in each channel.
    const QColor off((back.red() * 2 + grey.red() * 3) / 5, (back.green() * 2 + grey.green() * 3) / 5,
                     (back.blue() * 2 + grey.blue() * 3) / 5);
    // Its text still reads (the darker or the lighter grey, whichever stands out more).
    const QColor darkText(89, 89, 89), lightText(216, 216, 216);
    const QColor text = ContrastRatio(off, darkText) >= ContrastRatio(off, lightText) ? darkText : lightText;
    css += QStringLiteral("%1:disabled { background-color: %2; color: %3; border-color: %4; }\n")
               .arg(cls, off.name(), text.name(), QStringLiteral("#a0a0a0"));
    return css;
}

// Takes the ratio of the lighter to the darker relative luminance, so the order of the arguments
// does not matter. It runs from 1 for equal colours to 21 for black and white, (1 + 0.05) / (0 +
// 0.05); the 0.05 also keeps black from dividing by zero. Alpha is ignored.
double ContrastRatio(const QColor &A, const QColor &B)
{
    auto lum = [](const QColor &c) {
        // Undoes the sRGB curve of one channel, 0 to 1, before the channels are weighted.
        auto ch = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * ch(c.redF()) + 0.7152 * ch(c.greenF()) + 0.0722 * ch(c.blueF());
    };
    const double a = lum(A), b = lum(B);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Tries blends from 60% towards the background down to 5% in steps of 5% and takes the first that
// reads. Black on white: 45% gives grey 114 at about 4.8:1, 40% gives 102 at about 5.7:1, which is
// returned. When no step reads, the text colour comes back unchanged.
QColor DisabledTextOn(const QColor &ABack, const QColor &AText)
{
    // As far towards the background as still reads (5.5:1, some room for smoothed edges):
    // greyed, yet legible.
    for (int step = 12; step > 0; --step) {
        const double t = step * 0.05;
        const QColor c(int(AText.red() + (ABack.red() - AText.red()) * t),
                       int(AText.green() + (ABack.green() - AText.green()) * t),
                       int(AText.blue() + (ABack.blue() - AText.blue()) * t));
        if (ContrastRatio(ABack, c) >= 5.5)
            return c;
    }
    return AText;
}

// Keeps the preferred colour from 4.5:1 up. Otherwise the better of black and white is taken,
// which reaches at least about 4.58:1 on every background, so the result always meets the limit.
QColor ReadableOn(const QColor &ABack, const QColor &APreferred)
{
    if (ContrastRatio(ABack, APreferred) >= 4.5)
        return APreferred;
    return ContrastRatio(ABack, Qt::black) >= ContrastRatio(ABack, Qt::white) ? QColor(Qt::black)
                                                                              : QColor(Qt::white);
}

// ---------------------------------------------------------------- panels

TRzPanel::TRzPanel(QWidget *parent) : QFrame(parent)
{
}

// sizeHint depends on the caption and the font, so the layout has to be told as well as the paint.
void TRzPanel::ApplyLook()
{
    setFont(Font.ToQFont());
    updateGeometry();
    update();
}

QSize TRzPanel::sizeHint() const
{
    const QSize own = QFrame::sizeHint();
    if (Caption.isEmpty())
        return own;
    const QFontMetrics fm(Font.ToQFont());
    return own.expandedTo(QSize(fm.horizontalAdvance(Caption) + 12, fm.height() + 4));
}

void TRzPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Transparent holds back the flat fill but not a gradient.
    if (!Transparent || VisualStyle == vsGradient)
        PaintStyledRect(p, rect(), VisualStyle, GradientDirection, GradientColorStart, GradientColorStop,
                        Color);
    if (BorderOuter != 0 || BorderInner != 0) {
        p.setPen(QPen(ColorToQColor(FlatColor), std::max(1, BorderWidth)));
        // drawRect with a one-pixel pen covers one pixel more than the rectangle's width and
        // height, so the rectangle is shrunk to keep the right and bottom lines inside.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (!Caption.isEmpty()) {
        p.setFont(Font.ToQFont());
        p.setPen(Font.TextColor());
        p.drawText(rect(), Qt::AlignCenter, Caption);
    }
}

TRzSeparator::TRzSeparator(QWidget *parent) : QWidget(parent)
{
    setFixedHeight(2);
}

void TRzSeparator::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor base = ColorToQColor(Color);
    const QColor high = ColorToQColor(HighlightColor);
    QLinearGradient g(rect().topLeft(), rect().topRight());
    // 1 puts the highlight at the right end, 2 at the left, other values in the middle.
    if (HighlightLocation == 1) {
        g.setColorAt(0, base);
        g.setColorAt(1, high);
    } else if (HighlightLocation == 2) {
        g.setColorAt(0, high);
        g.setColorAt(1, base);
    } else {
        g.setColorAt(0, base);
        g.setColorAt(0.5, high);
        g.setColorAt(1, base);
    }
    p.fillRect(rect(), g);
}

TStatusText::TStatusText(QWidget *parent) : QLabel(parent)
{
    // Plain text is drawn as it stands, so the width Elided measures from text() is the width on
    // screen; markup would make the two differ.
    setTextFormat(Qt::PlainText);
}

QSize TStatusText::minimumSizeHint() const
{
    // Room for the "…" alone: the bar's layout never asks the window for the whole text.
    const QMargins m = contentsMargins();
    return QSize(fontMetrics().horizontalAdvance(QChar(0x2026)) + m.left() + m.right(),
                 QLabel::minimumSizeHint().height());
}

bool TStatusText::Elided() const
{
    return fontMetrics().horizontalAdvance(text()) > contentsRect().width();
}

void TStatusText::paintEvent(QPaintEvent *e)
{
    if (!Elided()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    const QRect room = contentsRect();
    // Shortens the text for this paint alone; text() stays whole for the tool tip and for Elided.
    style()->drawItemText(&p, room, QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), fontMetrics().elidedText(text(), Qt::ElideRight, room.width()),
                          foregroundRole());
}

bool TStatusText::event(QEvent *e)
{
    // A tool tip set on the label goes the usual way. Without one, the whole text is shown while
    // it is cut, and a tip still open from before is hidden once it fits.
    if (e->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        if (Elided())
            QToolTip::showText(static_cast<QHelpEvent *>(e)->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(e);
}

TRzStatusBar::TRzStatusBar(QWidget *parent) : QWidget(parent)
{
    setFixedHeight(22);
}

void TRzStatusBar::ApplyLook()
{
    setFont(Font.ToQFont());
    update();
}

void TRzStatusBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    PaintStyledRect(p, rect(), VisualStyle, GradientDirection, GradientColorStart, GradientColorStop,
                    FlatColor);
    if (!SimpleCaption.isEmpty()) {
        p.setPen(Font.TextColor());
        p.drawText(rect().adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, SimpleCaption);
    }
}

TRzProgressBar::TRzProgressBar(QWidget *parent) : QWidget(parent)
{
    setMinimumHeight(12);
}

void TRzProgressBar::SetPercent(int APercent)
{
    // The limits keep the bar inside its frame, since paintEvent multiplies the width by this
    // value.
    Percent = std::clamp(APercent, 0, 100);
    update();
}

void TRzProgressBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    if (BarStyle == vsGradient)
        PaintGradientRect(p, inner, GradientDirection, ColorToQColor(BackColor),
                          ColorToQColor(BackColorStop));
    else
        p.fillRect(inner, ColorToQColor(BackColor));
    QRect bar = inner;
    // Whole pixels, rounded down: 33% of 200 is 66, and 1% of 50 is 0, which draws no bar.
    bar.setWidth(inner.width() * Percent / 100);
    if (bar.width() > 0) {
        if (BarStyle == 1) {
            // LED segments: blocks of the bar colour with gaps.
            const int seg = std::max(4, inner.height() / 2);
            // For a height of 10 a block is 5 wide and repeats every 7, so a bar of 66 holds nine;
            // a block that would not fit whole is left out.
            for (int x = bar.left(); x + seg <= bar.right() + 1; x += seg + 2)
                p.fillRect(QRect(x, bar.top(), seg, bar.height()), ColorToQColor(BarColor));
        } else if (BarStyle == vsGradient) {
            PaintGradientRect(p, bar, GradientDirection, ColorToQColor(BarColor),
                              ColorToQColor(BarColorStop));
        } else {
            p.fillRect(bar, ColorToQColor(BarColor));
        }
    }
    p.setPen(ColorToQColor(BorderColor));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// ---------------------------------------------------------------- tool bars

TRzToolButton::TRzToolButton(QWidget *parent) : QToolButton(parent)
{
    setAutoRaise(true);
    // Hover repaints the button on enter and leave, which paintEvent's hot look depends on.
    setAttribute(Qt::WA_Hover);
}

void TRzToolButton::SetCaption(const QString &ACaption)
{
    Caption = ACaption;
    setText(ACaption);
}

void TRzToolButton::SetGlyph(TGlyph AGlyph)
{
    Glyph = AGlyph;
    update();
}

namespace {

// Black or white, whichever reads better on the colour.
QColor SignColour(const QColor &ABack)
{
    // Weighs the channels as stored: pure red gives 0.21 and a white sign, pure green 0.72 and a
    // black one.
    const double l = 0.2126 * ABack.redF() + 0.7152 * ABack.greenF() + 0.0722 * ABack.blueF();
    return l > 0.45 ? QColor(0, 0, 0) : QColor(255, 255, 255);
}

void PaintGlyph(QPainter &p, const QRect &ARect, TRzToolButton::TGlyph AGlyph, const QColor &AColour)
{
    using G = TRzToolButton::TGlyph;
    // Two fifths of the shorter side, at least 6: a button 30 by 22 gets 44 / 5 = 8, and a pen of
    // 1.
    const int side = std::max(6, std::min(ARect.width(), ARect.height()) * 2 / 5);
    const QRectF box(ARect.center().x() - side / 2.0 + 0.5, ARect.center().y() - side / 2.0 + 0.5, side,
                     side);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, AGlyph == G::Close);
    QPen pen(AColour, std::max(1.0, side / 8.0));
    pen.setCapStyle(Qt::SquareCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (AGlyph) {
    case G::Minimise:
        p.drawLine(QPointF(box.left(), box.bottom()), QPointF(box.right(), box.bottom()));
        break;
    case G::Maximise:
        p.drawRect(box);
        p.drawLine(QPointF(box.left(), box.top() + 1), QPointF(box.right(), box.top() + 1));
        break;
    case G::Restore: {
        // The front window sits a third down at the lower left; of the one behind, the polyline
        // draws just the edges that stick out above and to the right.
        const double d = side / 3.0;
        const QRectF front(box.left(), box.top() + d, side - d, side - d);
        p.drawRect(front);
        p.drawPolyline(QPolygonF({QPointF(box.left() + d, front.top()), QPointF(box.left() + d, box.top()),
                                  QPointF(box.right(), box.top()), QPointF(box.right(), box.bottom() - d),
                                  QPointF(front.right(), box.bottom() - d)}));
        break;
    }
    case G::Close:
        p.drawLine(box.topLeft(), box.bottomRight());
        p.drawLine(box.topRight(), box.bottomLeft());
        break;
    case G::None:
        break;
    }
    p.restore();
}

} // namespace

// Paints in layers: face, focus frame, then either the glyph or the style's label. back follows
// the colour that ends up behind the sign, so that SignColour can choose black or white for it.
void TRzToolButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QStyleOptionToolButton opt;
    initStyleOption(&opt);
    // Hot only while the pointer is really over it: a window that maximised or moved under a
    // still pointer gets no leave event, and the button would stay lit.
    const bool over = underMouse() && rect().contains(mapFromGlobal(QCursor::pos()));
    const bool hot = over || isDown() || isChecked();
    QColor back = palette().color(QPalette::Button);
    if (hot) {
        back = ColorToQColor(SelectionColorStart);
        if (GradientColorStyle == 2 || VisualStyle == vsGradient)
            PaintGradientRect(p, rect(), gdHorizontalEnd, ColorToQColor(SelectionColorStart),
                              ColorToQColor(SelectionColorStop));
        else
            p.fillRect(rect(), ColorToQColor(SelectionColorStart));
        p.setPen(ColorToQColor(SelectionFrameColor));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    } else if (VisualStyle != vsGradient) {
        back = ColorToQColor(Color);
        p.fillRect(rect(), back);
    } else if (parentWidget()) {
        // With a gradient style the button leaves its face unpainted, so what the bar painted
        // shows through; the parent's window colour stands for it in choosing the sign colour.
        back = parentWidget()->palette().color(QPalette::Window);
    }
    // The keys' place is seen: a button reached by Tab wears a frame in its sign's colour.
    if (hasFocus() && m_keyFocus) {
        p.save();
        p.setPen(QPen(SignColour(back), 1, Qt::DotLine));
        p.drawRect(rect().adjusted(2, 2, -3, -3));
        p.restore();
    }
    if (Glyph != TGlyph::None && icon().isNull()) {
        PaintGlyph(p, rect(), Glyph, SignColour(back));
        return;
    }
    // Icon and text on top, without the desktop's button frame.
    opt.state &= ~(QStyle::State_MouseOver | QStyle::State_Sunken | QStyle::State_Raised);
    opt.rect = rect();
    opt.palette.setColor(QPalette::ButtonText, palette().color(QPalette::ButtonText));
    style()->drawControl(QStyle::CE_ToolButtonLabel, &opt, &p, this);
}

void TRzToolButton::focusInEvent(QFocusEvent *e)
{
    // Only a focus the keys moved shows: the one a window gives its first button when it opens
    // stays unseen until a key moves it.
    m_keyFocus = e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason ||
                 e->reason() == Qt::ShortcutFocusReason;
    QToolButton::focusInEvent(e);
}

void TRzToolButton::focusOutEvent(QFocusEvent *e)
{
    m_keyFocus = false;
    QToolButton::focusOutEvent(e);
}

TRzToolbar::TRzToolbar(QWidget *parent) : QWidget(parent), m_layout(new QHBoxLayout(this))
{
    m_layout->setContentsMargins(2, 1, 2, 1);
    m_layout->setSpacing(1);
    // The stretch stays last and keeps the buttons together at the start of the bar; AddButton
    // relies on it when it inserts at count() - 1.
    m_layout->addStretch(1);
}

TRzToolButton *TRzToolbar::AddButton(const QString &AName, const QString &ACaption, const QIcon &AIcon)
{
    auto *b = new TRzToolButton(this);
    b->setObjectName(AName);
    b->SetCaption(ACaption);
    b->setIcon(AIcon);
    b->setToolButtonStyle(TextOptions == 0   ? Qt::ToolButtonIconOnly
                          : TextOptions == 1 ? Qt::ToolButtonTextBesideIcon
                                             : Qt::ToolButtonTextUnderIcon);
    m_layout->insertWidget(m_layout->count() - 1, b);
    return b;
}

QList<TRzToolButton *> TRzToolbar::Buttons() const
{
    // Direct children, so tool buttons inside a widget placed on the bar are left out.
    return findChildren<TRzToolButton *>(QString(), Qt::FindDirectChildrenOnly);
}

void TRzToolbar::ApplyLook()
{
    setFont(Font.ToQFont());
    SetTextColor(this, Font);
    for (TRzToolButton *b : Buttons()) {
        b->setFont(Font.ToQFont());
        SetTextColor(b, Font);
        b->setToolButtonStyle(TextOptions == 0   ? Qt::ToolButtonIconOnly
                              : TextOptions == 1 ? Qt::ToolButtonTextBesideIcon
                                                 : Qt::ToolButtonTextUnderIcon);
        // A minimum, not a fixed size: a longer caption can widen the button.
        b->setMinimumSize(ButtonWidth, ButtonHeight);
        b->update();
    }
    update();
}

void TRzToolbar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    PaintStyledRect(p, rect(), VisualStyle, GradientDirection, GradientColorStart, GradientColorStop, Color);
}

// ---------------------------------------------------------------- edits and buttons

TRzEdit::TRzEdit(QWidget *parent) : QLineEdit(parent)
{
}

void TRzEdit::ApplyLook()
{
    setFont(Look.Font.ToQFont());
    // FramingPreference other than 0 clears the sheet, so an earlier look does not linger. The
    // QLineEdit selector reaches this subclass too, as type selectors match derived classes.
    setStyleSheet(Look.FramingPreference == 0 ? Look.StyleSheet("QLineEdit") : QString());
}

TRzMemo::TRzMemo(QWidget *parent) : QPlainTextEdit(parent)
{
}

void TRzMemo::ApplyLook()
{
    setFont(Look.Font.ToQFont());
    setStyleSheet(Look.FramingPreference == 0 ? Look.StyleSheet("QPlainTextEdit") : QString());
}

TRzComboBox::TRzComboBox(QWidget *parent) : QComboBox(parent)
{
}

void TRzComboBox::ApplyLook()
{
    setFont(Look.Font.ToQFont());
    setStyleSheet(Look.FramingPreference == 0 ? Look.StyleSheet("QComboBox") : QString());
}

TRzButtonEdit::TRzButtonEdit(QWidget *parent) : QLineEdit(parent)
{
    // The trailing icon has no behaviour of its own; its click is passed on as ButtonClick.
    QAction *a =
        addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView), QLineEdit::TrailingPosition);
    connect(a, &QAction::triggered, this, &TRzButtonEdit::ButtonClick);
}

void TRzButtonEdit::ApplyLook()
{
    setFont(Look.Font.ToQFont());
    setStyleSheet(Look.FramingPreference == 0 ? Look.StyleSheet("QLineEdit") : QString());
}

TDateTimePicker::TDateTimePicker(QWidget *parent) : QDateTimeEdit(parent)
{
}

void TDateTimePicker::ApplyLook()
{
    setFont(Font.ToQFont());
    setStyleSheet(QStringLiteral("QDateTimeEdit { background-color: %1; color: %2; }")
                      .arg(Css(Color), Font.TextColor().name()));
}

TRzButton::TRzButton(QWidget *parent) : QPushButton(parent)
{
    setAttribute(Qt::WA_Hover);
}

void TRzButton::ApplyLook()
{
    setFont(Font.ToQFont());
    SetTextColor(this, Font);
    if (ThemeAware) {
        // The desktop theme draws the button; only the font follows the style.
        setStyleSheet(QString());
        return;
    }
    // The frame, the pressed face and the disabled frame are all derived from Color; darker(140)
    // divides its brightness by 1.4.
    QString css = QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid %3; "
                                 "padding: 3px 10px; }\n")
                      .arg(Css(Color), Font.TextColor().name(), ColorToQColor(Color).darker(140).name());
    if (HotTrack)
        css += QStringLiteral("QPushButton:hover { border: 2px solid %1; }\n").arg(Css(HotTrackColor));
    css += QStringLiteral("QPushButton:pressed { background-color: %1; }\n")
               .arg(ColorToQColor(Color).darker(115).name());
    // A disabled button reads as one: its text towards the face, its frame faint.
    const QColor face = ColorToQColor(Color);
    css += QStringLiteral("QPushButton:disabled { color: %1; border: 1px solid %2; }")
               .arg(DisabledTextOn(face, Font.TextColor()).name(), face.darker(115).name());
    setStyleSheet(css);
}

// ---------------------------------------------------------------- page controls and labels

TRzTabSheet::TRzTabSheet(QWidget *parent) : QWidget(parent)
{
    // A child widget does not fill its background by default, and the page's Window colour would
    // not show.
    setAutoFillBackground(true);
}

void TRzTabSheet::ApplyLook()
{
    QPalette pal = palette();
    const QColor page = ColorToQColor(Color);
    pal.setColor(QPalette::Window, page);
    // The captions on the page (labels, check boxes) keep the form's text colour where it reads on
    // the page, else black or white, whichever reads.
    const QColor text =
        parentWidget() ? parentWidget()->palette().color(QPalette::WindowText) : QColor(Qt::black);
    // The text comes from the parent, not from this page's palette, which an earlier ApplyLook may
    // already have turned black or white; so a change back to a light page restores the form's
    // colour.
    pal.setColor(QPalette::WindowText, ReadableOn(page, text));
    pal.setColor(QPalette::Text, ReadableOn(page, text));
    setPalette(pal);
}

TRzPageControl::TRzPageControl(QWidget *parent) : QTabWidget(parent)
{
}

TRzTabSheet *TRzPageControl::AddSheet(const QString &AName, const QString &ACaption)
{
    auto *s = new TRzTabSheet(this);
    s->setObjectName(AName);
    s->Caption = ACaption;
    addTab(s, ACaption);
    return s;
}

QList<TRzTabSheet *> TRzPageControl::Sheets() const
{
    QList<TRzTabSheet *> out;
    for (int i = 0; i < count(); ++i)
        if (auto *s = qobject_cast<TRzTabSheet *>(widget(i)))
            out.append(s);
    return out;
}

void TRzPageControl::ApplyLook()
{
    const QList<TRzTabSheet *> sheets = Sheets();
    // The first sheet's colour stands for all: the selected tab and the page captions below are
    // matched to it, whichever sheet is open.
    const QString selected = sheets.isEmpty() ? Css(UnselectedTabColor) : Css(sheets.first()->Color);
    // Each tab's caption in black or white, whichever reads on its colour.
    const QColor unselectedText =
        ReadableOn(ColorToQColor(UnselectedTabColor), palette().color(QPalette::WindowText));
    const QColor selectedText = ReadableOn(QColor(selected), palette().color(QPalette::WindowText));
    QString css =
        QStringLiteral(
            "QTabWidget::pane { border: 1px solid %1; }\n"
            "QTabBar::tab { background-color: %2; color: %4; border: 1px solid %1; padding: 3px 8px; }\n"
            "QTabBar::tab:selected { background-color: %3; color: %5; }\n")
            .arg(Css(FlatColor), Css(UnselectedTabColor), selected, unselectedText.name(),
                 selectedText.name());
    // Captions on pages where the form's text colour would not read (a dark page): black or white.
    const QColor formText = palette().color(QPalette::WindowText);
    // The limit is the same 4.5:1 as in ReadableOn, so the colour put in the rule is black or
    // white, not formText itself.
    if (!sheets.isEmpty() && ContrastRatio(ColorToQColor(sheets.first()->Color), formText) < 4.5)
        css += QStringLiteral("QStackedWidget QLabel, QStackedWidget QCheckBox, QStackedWidget QRadioButton "
                              "{ color: %1; }\n")
                   .arg(ReadableOn(ColorToQColor(sheets.first()->Color), formText).name());
    setStyleSheet(css);
    for (TRzTabSheet *s : sheets)
        s->ApplyLook();
}

TRzLabel::TRzLabel(QWidget *parent) : QLabel(parent)
{
}

void TRzLabel::ApplyLook()
{
    setFont(Font.ToQFont());
    SetTextColor(this, Font);
}

namespace {

// The basic colours (stored with red in the low byte) and their names.
const std::pair<TColor, const char *> NamedColors[] = {
    {0x000000, "黑色"},   {0x000080, "栗色"},   {0x008000, "绿色"},   {0x008080, "橄榄色"},
    {0x800000, "藏青色"}, {0x800080, "紫色"},   {0x808000, "蓝绿色"}, {0x808080, "灰色"},
    {0xC0C0C0, "银色"},   {0x0000FF, "红色"},   {0x00FF00, "亮绿色"}, {0x00FFFF, "黄色"},
    {0xFF0000, "蓝色"},   {0xFF00FF, "洋红色"}, {0xFFFF00, "青色"},   {0xFFFFFF, "白色"}};

QIcon Swatch(TColor AColor)
{
    QPixmap swatch(12, 12);
    swatch.fill(ColorToQColor(AColor));
    QPainter p(&swatch);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(0, 0, 11, 11); // a white or light swatch still shows its edge
    return QIcon(swatch);
}

} // namespace

// A replaceable function, so another way of asking can take the dialog's place. AColor is the
// starting colour and changes here only when a colour was chosen; on false it is left as it was.
std::function<bool(QWidget *, TColor &)> TRzColorComboBox::AskCustomColor = [](QWidget *AParent,
                                                                               TColor &AColor) {
    const QColor c = QColorDialog::getColor(ColorToQColor(AColor), AParent);
    if (!c.isValid())
        return false;
    AColor = QColorToColor(c);
    return true;
};

TRzColorComboBox::TRzColorComboBox(QWidget *parent) : QComboBox(parent)
{
    // Each named entry carries its colour as item data, which findData searches; the last entry
    // carries none and stands for the dialog.
    for (const auto &[colour, name] : NamedColors)
        addItem(Swatch(colour), QString::fromUtf8(name), colour);
    addItem(QStringLiteral("自定义..."));
    setCurrentIndex(0);
    // activated comes from the user's choice, not from setCurrentIndex, so SetSelectedColor and
    // pickCustom can move the index without coming back here.
    connect(this, &QComboBox::activated, this, [this](int i) {
        if (i < 0)
            return;
        if (i == CustomIndex()) {
            pickCustom();
            return;
        }
        m_selected = itemData(i).toInt();
        emit ColorChanged(m_selected);
    });
}

void TRzColorComboBox::pickCustom()
{
    TColor c = m_selected;
    if (AskCustomColor && AskCustomColor(this, c)) {
        SetSelectedColor(c);
        return;
    }
    // Cancelled: the list shows the colour it had.
    setCurrentIndex(std::max(0, findData(m_selected)));
}

// Sets the colour and emits ColorChanged, even for the colour already selected.
void TRzColorComboBox::SetSelectedColor(TColor AColor)
{
    m_selected = AColor;
    int i = findData(AColor);
    if (i < 0) {
        i = CustomIndex();
        // An unlisted colour is put in at the custom entry's place, which moves that entry down
        // one; a later call finds it by findData and adds no second entry.
        insertItem(i, Swatch(AColor), ColorToQColor(AColor).name(), AColor);
    }
    setCurrentIndex(i);
    emit ColorChanged(AColor);
}

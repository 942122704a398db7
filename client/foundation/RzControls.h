#pragma once

// The client's styled control kit: panels with gradients, separator lines,
// flat tool bars and tool buttons, status and progress bars, framed edits,
// buttons, page controls and labels. Each control keeps the settings the
// style sets name (numbers as the style files store them) and draws itself
// from them; ApplyLook() takes a changed setting into the shown control.

#include "foundation/TFont.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <functional>

class QHBoxLayout;
class QPainter;

// Visual styles as stored: 0 classic, 1 WinXP, 2 gradient.
// Gradient directions as stored: 0 diagonal up, 1 diagonal down, 2 horizontal end,
// 3 horizontal centre, 4 horizontal box, 5 vertical end, 6 vertical centre,
// 7 vertical box, 8 square box, 9 big square box.
void PaintGradientRect(QPainter &APainter, const QRect &ARect, int ADirection, const QColor &AStart,
                       const QColor &AStop);
// Fills a rectangle the way a panel of the kit does: the gradient for visual style 2, else flat.
void PaintStyledRect(QPainter &APainter, const QRect &ARect, int AVisualStyle, int ADirection, TColor AStart,
                     TColor AStop, TColor AFlat);

// The contrast ratio of two colours (1 to 21), as the accessibility guidelines for text measure it.
double ContrastRatio(const QColor &A, const QColor &B);
// APreferred when it reads on ABack (ratio 4.5 or more), else black or white, whichever reads better.
QColor ReadableOn(const QColor &ABack, const QColor &APreferred);
// The text colour of a disabled control: AText moved towards ABack as far as it still reads
// there (5.5:1), so that it looks disabled and stays legible; AText itself when that cannot be.
QColor DisabledTextOn(const QColor &ABack, const QColor &AText);

// Settings that every framed edit-like control of the kit has.
struct TRzFrameLook
{
    bool Ctl3D = true;
    bool FrameHotTrack = false;
    bool FrameVisible = false;
    int FrameHotStyle = 1;
    int FrameStyle = 1;
    int FramingPreference = 1; // 0 custom framing, 1 framing by the control's own style
    TColor Color = static_cast<TColor>(0xFF000005);
    TColor FrameColor = 0x808080;
    TColor FrameHotColor = 0x404040;
    TColor FocusColor = static_cast<TColor>(0xFF000005);
    TFont Font;

    // Style sheet for a widget class: colours, frame and focus colour.
    QString StyleSheet(const char *AClassName) const;
};

class TRzPanel : public QFrame
{
    Q_OBJECT
public:
    explicit TRzPanel(QWidget *parent = nullptr);

    QString Caption;
    int VisualStyle = 0;
    int GradientDirection = 0;
    TColor GradientColorStart = 0;
    TColor GradientColorStop = 0;
    TColor FlatColor = 0;
    TColor Color = static_cast<TColor>(0xFF00000F);
    int BorderOuter = 0; // 0 none; other values draw a frame in FlatColor
    int BorderInner = 0;
    int BorderWidth = 0;
    TFont Font;
    bool Transparent = false; // a classic panel that lets its parent show through
    void ApplyLook();
    // At least as wide as its caption, so a layout never cuts the caption off.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;
};

class TRzSizePanel : public TRzPanel
{
    Q_OBJECT
public:
    using TRzPanel::TRzPanel;
};

// A separator line: its colour with a highlight towards HighlightLocation
// (0 centre, 1 right, 2 left).
class TRzSeparator : public QWidget
{
    Q_OBJECT
public:
    explicit TRzSeparator(QWidget *parent = nullptr);

    int HighlightLocation = 0;
    TColor Color = 0x808080;
    TColor HighlightColor = 0xFFFFFF;
    void ApplyLook() { update(); }

protected:
    void paintEvent(QPaintEvent *) override;
};

class TRzStatusBar : public QWidget
{
    Q_OBJECT
public:
    explicit TRzStatusBar(QWidget *parent = nullptr);

    QString SimpleCaption;
    int VisualStyle = 0;
    int GradientDirection = 0;
    TColor GradientColorStart = 0;
    TColor GradientColorStop = 500;
    TColor FlatColor = 500;
    TFont Font;
    void ApplyLook();

protected:
    void paintEvent(QPaintEvent *) override;
};

// A text field of a status bar: a text longer than the room the bar gives it never widens the
// window; it is cut with "…" and shown whole in the field's tooltip.
class TStatusText : public QLabel
{
    Q_OBJECT
public:
    explicit TStatusText(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    // Whether the text is wider than the field's room (and shown cut).
    bool Elided() const;

protected:
    void paintEvent(QPaintEvent *e) override;
    bool event(QEvent *e) override;
};

// Bar styles as stored: 0 standard, 1 LED segments, 2 gradient.
class TRzProgressBar : public QWidget
{
    Q_OBJECT
public:
    explicit TRzProgressBar(QWidget *parent = nullptr);

    int BarStyle = 0;
    int GradientDirection = 0;
    TColor BarColor = 0;
    TColor BarColorStop = 500;
    TColor BackColor = 0;
    TColor BackColorStop = 500;
    TColor FlatColor = 500;
    TColor BorderColor = 500;
    int Percent = 0;
    void SetPercent(int APercent);
    void ApplyLook() { update(); }

protected:
    void paintEvent(QPaintEvent *) override;
};

class TRzToolButton : public QToolButton
{
    Q_OBJECT
public:
    explicit TRzToolButton(QWidget *parent = nullptr);

    QString Caption;
    int VisualStyle = 0;
    TColor Color = static_cast<TColor>(0xFF00000F);
    int GradientColorStyle = 0; // 2: the selection colours below are used
    TColor SelectionColorStart = 0;
    TColor SelectionColorStop = 500;
    TColor SelectionFrameColor = 500;
    int HotIndex = -1;
    int ImageIndex = -1;
    // A caption bar button without a picture draws this sign instead, in a colour that stands
    // out from the button's.
    enum class TGlyph { None, Minimise, Maximise, Restore, Close };
    TGlyph Glyph = TGlyph::None;
    void SetGlyph(TGlyph AGlyph);
    void SetCaption(const QString &ACaption);
    void ApplyLook() { update(); }

protected:
    void paintEvent(QPaintEvent *) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    bool m_keyFocus = false; // the focus came by the keys (Tab): its frame shows
};

// Text options as stored: 0 no texts, 1 texts to the right, 2 texts below.
class TRzToolbar : public QWidget
{
    Q_OBJECT
public:
    explicit TRzToolbar(QWidget *parent = nullptr);

    int TextOptions = 0;
    int VisualStyle = 0;
    int GradientDirection = 0;
    TColor GradientColorStart = 0;
    TColor GradientColorStop = 500;
    TColor Color = static_cast<TColor>(0xFF00000F);
    TFont Font;
    int ButtonHeight = 22;
    int ButtonWidth = 22;
    int RowHeight = 22;
    bool AutoSize = false;
    bool AutoResize = false;
    bool AutoStyle = true;

    // Appends a tool button; the bar owns it.
    TRzToolButton *AddButton(const QString &AName, const QString &ACaption, const QIcon &AIcon = {});
    QList<TRzToolButton *> Buttons() const;
    void ApplyLook();

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QHBoxLayout *m_layout;
};

class TRzEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TRzEdit(QWidget *parent = nullptr);
    TRzFrameLook Look;
    void ApplyLook();
};

class TRzMemo : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit TRzMemo(QWidget *parent = nullptr);
    TRzFrameLook Look;
    void ApplyLook();
};

class TRzComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit TRzComboBox(QWidget *parent = nullptr);
    TRzFrameLook Look;
    void ApplyLook();
};

// An edit with a button inside its right edge.
class TRzButtonEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TRzButtonEdit(QWidget *parent = nullptr);
    TRzFrameLook Look;
    void ApplyLook();
signals:
    void ButtonClick();
};

class TDateTimePicker : public QDateTimeEdit
{
    Q_OBJECT
public:
    explicit TDateTimePicker(QWidget *parent = nullptr);
    TColor Color = static_cast<TColor>(0xFF000005);
    TFont Font;
    void ApplyLook();
};

class TRzButton : public QPushButton
{
    Q_OBJECT
public:
    explicit TRzButton(QWidget *parent = nullptr);
    TColor Color = static_cast<TColor>(0xFF00000F);
    TColor HotTrackColor = 0x3399FF;
    TFont Font;
    bool ThemeAware = true;
    bool HotTrack = true;
    void ApplyLook();
};

class TRzTabSheet : public QWidget
{
    Q_OBJECT
public:
    explicit TRzTabSheet(QWidget *parent = nullptr);
    QString Caption;
    bool TabVisible = true;
    TColor Color = static_cast<TColor>(0xFF00000F);
    void ApplyLook();
};

class TRzPageControl : public QTabWidget
{
    Q_OBJECT
public:
    explicit TRzPageControl(QWidget *parent = nullptr);
    TColor FlatColor = 0x808080;
    TColor UnselectedTabColor = static_cast<TColor>(0xFF00000F); // TabColors.Unselected
    TRzTabSheet *AddSheet(const QString &AName, const QString &ACaption);
    QList<TRzTabSheet *> Sheets() const;
    void ApplyLook();
};

// A colour picker: the sixteen named basic colours, any other colour shown so far (by its
// code), and "自定义..." at the end, which asks for any colour.
class TRzColorComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit TRzColorComboBox(QWidget *parent = nullptr);
    TColor SelectedColor() const { return m_selected; }
    void SetSelectedColor(TColor AColor);
    // The position of the custom entry (the last one).
    int CustomIndex() const { return count() - 1; }
    // Asks for a colour starting at the given one: false when cancelled. The colour dialog
    // unless replaced (tests).
    static std::function<bool(QWidget *AParent, TColor &AColor)> AskCustomColor;
signals:
    void ColorChanged(TColor AColor);

private:
    void pickCustom();
    TColor m_selected = 0;
};

class TRzCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;
};

class TRzLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TRzLabel(QWidget *parent = nullptr);
    TFont Font;
    void ApplyLook();
};

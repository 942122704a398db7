#pragma once
// Legibility measured on a rendered window: the contrast of a control's text against the colour
// behind it, both taken from the picture (the accessibility guidelines' ratio, 1 to 21), and
// whether a picture area shows a drawing rather than one flat colour.
#include <QAbstractButton>
#include <QCheckBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QWidget>

#include <cmath>

#include "foundation/RzControls.h"

namespace vmtest {

inline double Luminance(const QColor &c)
{
    auto lin = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.red()) + 0.7152 * lin(c.green()) + 0.0722 * lin(c.blue());
}

inline double Contrast(const QColor &a, const QColor &b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct TextLook
{
    QColor back;        // the colour most of the area shows
    QColor text;        // the colour that stands out most from it (the glyphs' core)
    int textPixels = 0; // pixels clearly apart from the background
    double ratio = 1;
};

// The background is the area's most frequent colour; the text colour is the one, among colours
// of at least AMinimum pixels, with the highest contrast to it (anti-aliased edges lie in
// between; a text of a dot or two has only a pixel or two of its own colour).
inline TextLook MeasureText(const QImage &AShot, const QRect &AArea, int AMinimum = 3)
{
    TextLook r;
    const QRect area = AArea.intersected(AShot.rect());
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[AShot.pixel(x, y) | 0xFF000000u];
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            r.back = QColor(it.key());
        }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double c = Contrast(QColor(it.key()), r.back);
        if (c >= 1.5)
            r.textPixels += it.value();
        if (it.value() >= AMinimum && c > r.ratio) {
            r.ratio = c;
            r.text = QColor(it.key());
        }
    }
    return r;
}

// Distinct colours in an area: a drawn picture has many, a flat tile one or two.
inline int ColourCount(const QImage &AShot, const QRect &AArea)
{
    QHash<QRgb, int> counts;
    const QRect area = AArea.intersected(AShot.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[AShot.pixel(x, y)];
    return int(counts.size());
}

// Where a child lies in its window's picture.
inline QRect PlaceIn(const QWidget *AWindow, const QWidget *AChild)
{
    return QRect(AChild->mapTo(AWindow, QPoint(0, 0)), AChild->size());
}

// One text of a window: where its glyphs are drawn (frames and check marks left out) and what
// it says.
struct TextPlace
{
    QString name;
    QString text;
    QRect area;
};

// Every visible text of a window: labels, buttons, check and radio boxes, edits, panels with a
// caption, and the tabs of tab bars.
inline QList<TextPlace> TextsOf(QWidget *AWindow)
{
    QList<TextPlace> out;
    for (QWidget *w : AWindow->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(AWindow) || w->width() < 4 || w->height() < 4)
            continue;
        QRect r = PlaceIn(AWindow, w);
        QString text;
        if (auto *l = qobject_cast<QLabel *>(w)) {
            if (!l->pixmap().isNull())
                continue;
            text = l->text();
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            text = b->text();
            if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) {
                // The text right of the box.
                const int box = w->style()->pixelMetric(qobject_cast<QCheckBox *>(w)
                                                            ? QStyle::PM_IndicatorWidth
                                                            : QStyle::PM_ExclusiveIndicatorWidth) +
                                w->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
                r.setLeft(r.left() + box + 1);
            } else {
                r.adjust(3, 3, -3, -3); // inside the frame
            }
        } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
            text = e->text();
            r.adjust(3, 3, -3, -3);
        } else if (auto *p = qobject_cast<TRzPanel *>(w)) {
            text = p->Caption;
            r.adjust(2, 2, -2, -2);
        } else if (auto *t = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < t->count(); ++i)
                out.append({w->objectName() + QStringLiteral(" tab"), t->tabText(i),
                            QRect(t->mapTo(AWindow, t->tabRect(i).topLeft()), t->tabRect(i).size())
                                .adjusted(2, 2, -2, -2)});
            continue;
        } else {
            continue;
        }
        text.remove(QLatin1Char('&'));
        if (!text.trimmed().isEmpty())
            out.append({w->objectName(), text, r});
    }
    return out;
}

} // namespace vmtest

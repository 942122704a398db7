#include "foundation/TFont.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

// The system colour numbers of the desktop palette, mapped to the nearest palette role.
QColor SystemColor(int index)
{
    const QPalette pal = QGuiApplication::palette();
    switch (index) {
    case 1:  // background
    case 4:  // menu
    case 15: // button face
    case 22: // 3D light
        return pal.color(QPalette::Button);
    case 5: // window
        return pal.color(QPalette::Base);
    case 6:  // window frame
    case 16: // button shadow
    case 21: // 3D dark shadow
        return pal.color(QPalette::Dark);
    case 2:  // active caption
    case 13: // highlight
    case 26: // hot light
        return pal.color(QPalette::Highlight);
    case 14: // highlight text
    case 9:  // caption text
        return pal.color(QPalette::HighlightedText);
    case 17: // grey text
        return pal.color(QPalette::Disabled, QPalette::Text);
    case 20: // button highlight
        return pal.color(QPalette::Light);
    case 24: // info background
        return pal.color(QPalette::ToolTipBase);
    case 23: // info text
        return pal.color(QPalette::ToolTipText);
    case 7:  // menu text
    case 8:  // window text
    case 18: // button text
    default:
        return pal.color(QPalette::Text);
    }
}

} // namespace

QColor ColorToQColor(TColor AColor)
{
    const auto v = static_cast<uint32_t>(AColor);
    if ((v & 0xFF000000u) == 0xFF000000u)
        return SystemColor(static_cast<int>(v & 0xFFu));
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                  static_cast<int>((v >> 16) & 0xFF));
}

TColor QColorToColor(const QColor &AColor)
{
    const QColor c = AColor.toRgb();
    return static_cast<TColor>(static_cast<uint32_t>(c.red()) | (static_cast<uint32_t>(c.green()) << 8) |
                               (static_cast<uint32_t>(c.blue()) << 16));
}

QFont TFont::ToQFont() const
{
    QFont f;
    if (!Name.isEmpty())
        f.setFamily(Name);
    if (Size > 0)
        f.setPointSize(Size);
    f.setBold(Style & fsBold);
    f.setItalic(Style & fsItalic);
    f.setUnderline(Style & fsUnderline);
    f.setStrikeOut(Style & fsStrikeOut);
    return f;
}

#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QtGlobal>

// A colour as the style and settings files store it: red, green and blue in the
// low three bytes; a value whose high byte is 0xFF names a system colour.
using TColor = qint32;

// The colour shown for a stored colour value; system colours come from the
// application palette.
QColor ColorToQColor(TColor AColor);
// The stored value of a shown colour (never a system colour).
TColor QColorToColor(const QColor &AColor);

// Font styles, one bit each.
enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

// A control's font as the style files describe it: besides name, size and style
// it carries the text colour and the character set.
class TFont
{
public:
    QString Name;
    int Size = 9; // points
    TColor Color = 0;
    int Charset = 0;
    unsigned Style = 0; // TFontStyle bits

    QFont ToQFont() const;
    QColor TextColor() const { return ColorToQColor(Color); }
    bool operator==(const TFont &) const = default;
};

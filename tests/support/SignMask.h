#pragma once
// The drawn sign of a small picture (a caption button's glyph): the pixels that differ clearly
// from its corner, its fill colour; and how many there are.

#include <QColor>
#include <QImage>

#include <cstdlib>

namespace vmtest {

inline QImage SignMask(const QImage &AImage)
{
    const QColor fill(AImage.pixel(1, 1));
    QImage mask(AImage.size(), QImage::Format_Grayscale8);
    mask.fill(0);
    for (int y = 0; y < AImage.height(); ++y)
        for (int x = 0; x < AImage.width(); ++x) {
            const QColor c(AImage.pixel(x, y));
            if (std::abs(c.red() - fill.red()) + std::abs(c.green() - fill.green()) +
                    std::abs(c.blue() - fill.blue()) >
                200)
                mask.setPixel(x, y, 255);
        }
    return mask;
}

inline int Count(const QImage &AMask)
{
    int n = 0;
    for (int y = 0; y < AMask.height(); ++y)
        for (int x = 0; x < AMask.width(); ++x)
            n += qGray(AMask.pixel(x, y)) > 0;
    return n;
}

} // namespace vmtest

#pragma once

#include <QImage>
#include <QList>

// A list of equally sized images. A picture wider than the image width is cut
// into several images of that width (a picture strip).
class TImageList
{
public:
    int Width = 16;
    int Height = 16;

    void Clear() { m_images.clear(); }
    int Count() const { return static_cast<int>(m_images.size()); }
    const QImage &Image(int i) const { return m_images.at(i); }
    // Adds the strip's images; gives the index of the first one, -1 when none was added.
    int Add(const QImage &ABitmap);

private:
    QList<QImage> m_images;
};

#include "foundation/TImageList.h"

#include <QPainter>

int TImageList::Add(const QImage &ABitmap)
{
    if (ABitmap.isNull() || Width <= 0 || Height <= 0 || ABitmap.width() < Width)
        return -1;
    const int first = Count();
    for (int x = 0; x + Width <= ABitmap.width(); x += Width) {
        QImage part(Width, Height, QImage::Format_ARGB32);
        part.fill(Qt::transparent);
        QPainter p(&part);
        p.drawImage(QPoint(0, 0), ABitmap, QRect(x, 0, Width, Height));
        p.end();
        m_images.append(part);
    }
    return first;
}

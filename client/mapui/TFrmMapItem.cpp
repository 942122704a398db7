// A map window: picture, colour, scrolling and the placed objects.
#include "mapui/TFrmMapItem.h"

#include "foundation/TFont.h"
#include "maps/TAllMapObject.h"
#include "maps/TMapBObject.h"
#include "platform/ProgramPath.h"

#include <QChildEvent>
#include <QFileInfo>
#include <QPainter>
#include <QScrollBar>

// Shows one map in a scroll area whose single widget, TMapSurface, paints colour and picture and
// carries the object panels as children. Placing objects, switching to the page and resizing all
// end in fitRoom, which tells the panels the visible size and then fits the surface around them.
// The surface also watches its child widgets and grows when one is moved or resized past its edge.
// TakePlace copies the scroll position into the record for the caller to store.
TMapSurface::TMapSurface(QWidget *AParent) : QWidget(AParent)
{
    setObjectName(QStringLiteral("MapSurface"));
}

void TMapSurface::SetMap(const QColor &AColor, const QImage &APicture)
{
    FColor = AColor;
    FPicture = APicture;
    update();
}

void TMapSurface::FitContents(const QSize &AMinimum)
{
    // The largest need wins in each direction: a minimum of 800x600 with a 1000x400 picture gives
    // 1000x600, and a child whose right edge is at 1200 widens that to 1210, leaving a margin of
    // 10.
    QSize s = AMinimum.expandedTo(FPicture.size());
    for (QObject *c : children())
        if (auto *w = qobject_cast<QWidget *>(c))
            s = s.expandedTo(QSize(w->geometry().right() + 10, w->geometry().bottom() + 10));
    if (s != size())
        resize(s);
}

void TMapSurface::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), FColor);
    if (!FPicture.isNull())
        p.drawImage(QPoint(0, 0), FPicture);
}

void TMapSurface::childEvent(QChildEvent *e)
{
    QWidget::childEvent(e);
    if (e->added())
        if (auto *w = qobject_cast<QWidget *>(e->child()))
            w->installEventFilter(this);
}

bool TMapSurface::eventFilter(QObject *o, QEvent *e)
{
    // The current size is passed as the minimum, so a drag can only enlarge the surface; fitRoom
    // passes the viewport's size and can shrink it again.
    if (e->type() == QEvent::Move || e->type() == QEvent::Resize)
        FitContents(size());
    return QWidget::eventFilter(o, e);
}

TFrmMapItem::TFrmMapItem(const RMapData &AData, QWidget *AParent) : QScrollArea(AParent), FData(AData)
{
    setObjectName(QStringLiteral("FrmMapItem%1").arg(AData.MapID));
    setWidgetResizable(false);
    FSurface = new TMapSurface;
    QImage picture;
    const QString file = PictureFile();
    // A missing file leaves the picture null, and the surface then paints only its colour.
    if (!file.isEmpty() && QFileInfo(file).isFile())
        picture.load(file);
    FSurface->SetMap(ColorToQColor(AData.Color), picture);
    FSurface->FitContents(QSize(200, 150));
    setWidget(FSurface);
    setBackgroundRole(QPalette::Window);
    horizontalScrollBar()->setValue(AData.left);
    verticalScrollBar()->setValue(AData.Top);
}

QString TFrmMapItem::PictureFile() const
{
    if (FData.MapfileName.trimmed().isEmpty())
        return QString();
    return ProgramPath::File(QStringLiteral("Map\\") + FData.MapfileName.trimmed());
}

void TFrmMapItem::ShowObjects(TAllMapObject *AObjects)
{
    if (!AObjects)
        return;
    for (TMapBObject *o : AObjects->ObjectsOfMap(FData.MapID))
        o->ShowInMap(FSurface);
    fitRoom();
    // The stored scroll position applies once the surface has its size.
    horizontalScrollBar()->setValue(FData.left);
    verticalScrollBar()->setValue(FData.Top);
}

void TFrmMapItem::MakeCurrent(TAllMapObject *AObjects)
{
    if (AObjects) {
        for (TMapBObject *o : AObjects->ObjectsOfMap(FData.MapID)) {
            // A panel already on this surface is not placed again; only its data is refreshed.
            if (o->Panel()->parentWidget() != FSurface)
                o->ShowInMap(FSurface);
            o->ShowData();
        }
    }
    fitRoom();
}

void TFrmMapItem::fitRoom()
{
    const QSize room = viewport()->size();
    for (QObject *c : FSurface->children())
        if (auto *panel = qobject_cast<TMPanel *>(c))
            panel->MapObject()->FitRoom(room);
    // Comes after the panels have been told the room, because their edges help decide the
    // surface's size.
    FSurface->FitContents(room);
}

bool TFrmMapItem::viewportEvent(QEvent *e)
{
    // The base class handles the event before fitRoom reads the viewport's size.
    const bool done = QScrollArea::viewportEvent(e);
    if (e->type() == QEvent::Resize)
        fitRoom();
    return done;
}

void TFrmMapItem::TakePlace()
{
    FData.left = horizontalScrollBar()->value();
    FData.Top = verticalScrollBar()->value();
}

void TFrmMapItem::resizeEvent(QResizeEvent *e)
{
    QScrollArea::resizeEvent(e);
    fitRoom();
}

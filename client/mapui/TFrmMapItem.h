#pragma once

// One map window: the map's picture (Map\<MapfileName>) on the map's colour, scrollable, with
// the map's objects placed on it at their stored places.

#include "foundation/UDataTypeMap.h"

#include <QImage>
#include <QScrollArea>

class TAllMapObject;

// The drawing surface of a map window: colour, picture, and the objects as children.
class TMapSurface : public QWidget
{
    Q_OBJECT
public:
    explicit TMapSurface(QWidget *AParent = nullptr);
    void SetMap(const QColor &AColor, const QImage &APicture);
    // Grows to hold the picture and every object, and at least the given size.
    void FitContents(const QSize &AMinimum);

protected:
    void paintEvent(QPaintEvent *e) override;
    void childEvent(QChildEvent *e) override;
    // A dragged object past the edge makes the surface grow.
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QColor FColor;
    QImage FPicture;
};

class TFrmMapItem : public QScrollArea
{
    Q_OBJECT
public:
    explicit TFrmMapItem(const RMapData &AData, QWidget *AParent = nullptr);

    const RMapData &MapData() const { return FData; }
    TMapSurface *Surface() const { return FSurface; }
    // Places every object of this map from the list on the surface.
    void ShowObjects(TAllMapObject *AObjects);
    // Makes this the window the operator works in: every object of this map on the surface
    // and shown with its current state, the surface sized to them; the scroll place stays.
    void MakeCurrent(TAllMapObject *AObjects);
    // The window's current place (its scroll position) into the map record.
    void TakePlace();
    // The map's picture file (below the program folder's Map\); empty when none is set.
    QString PictureFile() const;

protected:
    void resizeEvent(QResizeEvent *e) override;
    // A new size of the part shown (the window's, or scroll bars coming or going).
    bool viewportEvent(QEvent *e) override;

private:
    // Tells the objects on the surface the room shown, then fits the surface.
    void fitRoom();

    RMapData FData;
    TMapSurface *FSurface;
};

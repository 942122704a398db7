#pragma once

// The base of every map object: its map item record, its settings file, the panel that shows
// it on a map (TMPanel) with its place ("Left"/"Top") and the reactions every kind may
// override: events, controller status, timers, video.

#include "foundation/UDataType.h"
#include "foundation/UDataTypeMap.h"

#include <QFrame>
#include <QObject>
#include <QPoint>
#include <QPointer>

#include <functional>
#include <memory>

class QPainter;
class TAllObjectFilter;
class TMPanel;
class TXMitemObject;

// Object kinds (RMapItemData.DevType) built here; other kinds stay stored and are not shown.
enum TMapDevType : qint32 {
    mdDoor = 1,
    mdControl = 2,
    mdEventLive = 3,
    mdEmployee = 4,
    mdDoorTimer = 5,
    mdTotall = 6,
    mdVideo = 8
};

class TMapBObject : public QObject
{
    Q_OBJECT
public:
    explicit TMapBObject(const RMapItemData &AData);
    ~TMapBObject() override;

    const RMapItemData &Data() const { return FData; }
    qint32 DevType() const { return FData.DevType; }
    // The object's settings file, opened on first use.
    TXMitemObject *Settings();
    // The panel that shows the object; created on first use, owned by the object.
    TMPanel *Panel();

    // Answers whether the object reacted to the event.
    virtual bool EventDsp(const REventDsp &AData);
    virtual void ControlStatusEvent(const RControlStatusDsp &AData);
    // Places the panel on a map window's surface at its stored place and shows it.
    virtual void ShowInMap(QWidget *AParent);
    // Shows the object's current state (repaints the panel).
    virtual void ShowData();
    // The part of its map that the map window shows (ARoom, from the map's top-left corner)
    // changed; objects that size themselves to it override this.
    virtual void FitRoom(const QSize &ARoom) { Q_UNUSED(ARoom); }
    // Reloads what the object shows of its door, controller or settings.
    virtual void Refresh();
    virtual void StartTimer(bool act);
    virtual void BeforeDelete();

    // Video objects (kind 8) override these; the others have no video device.
    virtual bool HasVideoDevice() const { return false; }
    virtual qint32 VideoRealHandle() const { return -1; }
    virtual void ResetVideoTimer() {}
    virtual void StartVideo(bool act) { Q_UNUSED(act); }
    virtual void SetVideoReConnect() {}
    // A lost login reported by a family's library (Family: its TCameraType).
    virtual void DoDisConnect(qint32 LoginHandle, qint32 Family)
    {
        Q_UNUSED(LoginHandle);
        Q_UNUSED(Family);
    }

    // The object's filter set (one list of IDs per kind of object, and the and/or option), read
    // from its settings file on first use; an object without stored filters takes everything.
    const TAllObjectFilter &ObjectFilter();
    // Whether an event concerns this object's filter set: each kind that holds items (doors,
    // controllers, event types, employees, departments, jobs, areas) is tested against the
    // event's value with FilterItem; with FilterAndOr set all of them must pass, else any one
    // (as the employee grids read the same option). No items at all: every event.
    bool EventInFilter(const REventDsp &AData);

    // The stored place on the map (0, 0 when none is stored).
    QPoint StoredPlace();
    // Stores a new place when the logged-in operator may move map objects (unlocked, right
    // "MoveMapObject"); answers whether it was stored.
    bool MoveMapObject(const QPoint &APlace);
    // Who may move objects: by default the logged-in operator's right; tests replace it.
    static std::function<bool()> &CanMoveRule();

    // Paints the object's face into the panel's rectangle (the frame is drawn by the panel).
    virtual void PaintFace(QPainter &APainter, const QRect &ARect);
    // The panel's size.
    virtual QSize PanelSize() const { return QSize(130, 96); }

protected:
    // Creates the panel's child widgets (for objects made of controls rather than a face).
    virtual void BuildPanel(TMPanel *APanel) { Q_UNUSED(APanel); }

    RMapItemData FData;

private:
    std::unique_ptr<TXMitemObject> FSettings;
    std::unique_ptr<TAllObjectFilter> FFilter;
    QPointer<TMPanel> FPanel;
};

// The widget that carries a map object on a map: draws the frame in the settings' map object
// colours, lets the operator drag the object (when allowed) and paints the object's face.
class TMPanel : public QFrame
{
    Q_OBJECT
public:
    explicit TMPanel(TMapBObject *AObject);
    TMapBObject *MapObject() const { return FObject; }

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    // The object's pop-up menu (ShowMapObjectMenu).
    void contextMenuEvent(QContextMenuEvent *e) override;
    // The kind's open action (OpenMapObject); the double-click goes no further up, so that
    // the map window around the object never takes it.
    void mouseDoubleClickEvent(QMouseEvent *e) override;

private:
    TMapBObject *FObject;
    bool FDragging = false;
    QPoint FGrab;
    QPoint FStart;
};

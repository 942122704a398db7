// The map object base and its panel: place, drag, frame, pop-up menu, object filter.
#include "maps/TMapBObject.h"

#include "data/TUser.h"
#include "foundation/TAllObjectFilter.h"
#include "foundation/TConfig.h"
#include "foundation/TFont.h"
#include "maps/MapLog.h"
#include "maps/TMapObjectMenu.h"
#include "maps/TXMitemObject.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

// Carries what map objects share: lazily made settings, panel and filter, plus the panel's mouse
// and paint handling. ShowInMap() builds the panel and puts it at the stored place; a drag ends in
// MoveMapObject(), which writes the new place back. Painting runs from TMPanel to the object's
// PaintFace(), so a derived class supplies its look while the box and focus colours stay here. The
// defaults of the virtual methods do little or nothing.
TMapBObject::TMapBObject(const RMapItemData &AData) : FData(AData) {}

TMapBObject::~TMapBObject()
{
    // The object deletes its panel even though ShowInMap() gives the panel another parent; with no
    // panel built this deletes null, which does nothing.
    delete FPanel.data();
}

TXMitemObject *TMapBObject::Settings()
{
    if (!FSettings)
        FSettings = std::make_unique<TXMitemObject>(FData.MapItemID);
    return FSettings.get();
}

TMPanel *TMapBObject::Panel()
{
    // Built on first use because PanelSize() and BuildPanel() are virtual and would not reach the
    // derived class from the base constructor. The size is set before BuildPanel(), since a frame
    // made there copies it.
    if (!FPanel) {
        FPanel = new TMPanel(this);
        FPanel->resize(PanelSize());
        BuildPanel(FPanel);
    }
    return FPanel;
}

bool TMapBObject::EventDsp(const REventDsp &)
{
    return false;
}

void TMapBObject::ControlStatusEvent(const RControlStatusDsp &) {}

void TMapBObject::ShowInMap(QWidget *AParent)
{
    TMPanel *p = Panel();
    p->setParent(AParent);
    p->move(StoredPlace());
    // Qt hides a widget when its parent is set, so it has to be shown again afterwards.
    p->show();
}

void TMapBObject::ShowData()
{
    // Does not create the panel: derived constructors get here through Refresh(), before the
    // object is ready to build one.
    if (FPanel)
        FPanel->update();
}

void TMapBObject::Refresh()
{
    ShowData();
}

void TMapBObject::StartTimer(bool) {}

void TMapBObject::BeforeDelete() {}

QPoint TMapBObject::StoredPlace()
{
    return QPoint(Settings()->GetInt(QStringLiteral("Left")), Settings()->GetInt(QStringLiteral("Top")));
}

std::function<bool()> &TMapBObject::CanMoveRule()
{
    static std::function<bool()> rule = [] {
        // Without a current user nothing may be moved.
        return CurUser && CurUser->HasPowr(QStringLiteral("MoveMapObject"), false);
    };
    return rule;
}

bool TMapBObject::MoveMapObject(const QPoint &APlace)
{
    // On refusal nothing is written, and the panel goes back to where the drag began.
    if (!CanMoveRule()())
        return false;
    Settings()->SetInt(QStringLiteral("Left"), APlace.x());
    Settings()->SetInt(QStringLiteral("Top"), APlace.y());
    return true;
}

void TMapBObject::PaintFace(QPainter &, const QRect &) {}

const TAllObjectFilter &TMapBObject::ObjectFilter()
{
    // The settings are parsed once, on the first call; later calls return the same filter.
    if (FFilter)
        return *FFilter;
    FFilter = std::make_unique<TAllObjectFilter>();
    // Section "Filter": one child per kind (FilterObjName) with the IDs comma-separated, and
    // "FilterAndOr" 1 or 0.
    const QString section = QStringLiteral("Filter");
    for (size_t k = 0; k < FilterObjName.size(); ++k) {
        // The index serves both as position in FilterObjName and as TFilterObj value, so the two
        // must keep the same order.
        const QString key = QString::fromLatin1(FilterObjName[k]);
        const QString text = Settings()->GetString(section, key);
        TSelectedFilterS &list = FFilter->Filter(TFilterObj(k));
        // The text "3, 7,,x" gives the IDs 3 and 7, skips the empty part and logs x.
        for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool ok = false;
            const qint32 id = part.trimmed().toInt(&ok);
            if (ok)
                list.append(RFilterItem{id});
            else
                MapLogError(QStringLiteral("TMapBObject"),
                            QStringLiteral("Filter %1 of %2 holds \"%3\", which is not an ID; left out")
                                .arg(key, Settings()->FileName(), part.trimmed()));
        }
    }
    // Anything but 1 or true, a blank value included, leaves the option clear.
    const QString andOr = Settings()->GetString(section, QStringLiteral("FilterAndOr")).trimmed();
    FFilter->FFilterOption.FilterAndOr =
        andOr == QLatin1String("1") || andOr.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    return *FFilter;
}

bool TMapBObject::EventInFilter(const REventDsp &AData)
{
    const TAllObjectFilter &f = ObjectFilter();
    // Event type filters hold the type number plus one (0 is "all types").
    const qint32 type = AData.IsAlarm ? AData.Alarm.EventType : AData.Event.EventType;
    const struct
    {
        TFilterObj Kind;
        qint32 Value;
    } tests[] = {
        {flDoor, AData.Door.DoorID},    {FlControl, AData.Control.ControlID}, {FlEventType, type + 1},
        {FlEmp, AData.Emp.EmployeeID},  {FlDept, AData.Emp.DeptID},           {FlJob, AData.Emp.JobID},
        {FlArea, AData.Control.AreaID},
    };
    // FilterAndOr set: every kind holding items must pass; clear: any one of them.
    const bool all = f.FFilterOption.FilterAndOr;
    bool held = false;
    for (const auto &t : tests) {
        // A kind without items sets no condition and must not count as held.
        if (f.ItemCount(t.Kind) == 0)
            continue;
        held = true;
        const bool pass = f.FilterItem(t.Kind, t.Value);
        if (all && !pass)
            return false;
        if (!all && pass)
            return true;
    }
    // Reached with no items at all (passes), with every held kind passed under "all" (passes), or
    // with none passed under "any" (fails). With door 3 and type item 6 set, an event of door 3
    // and type 4 tests 5 against 6: "any" lets it through, "all" does not.
    return !held || all;
}

TMPanel::TMPanel(TMapBObject *AObject) : FObject(AObject)
{
    setObjectName(QStringLiteral("MapObject%1").arg(AObject->Data().MapItemID));
    setFocusPolicy(Qt::ClickFocus);
    setAutoFillBackground(false);
}

void TMPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    // The face is inset by one pixel on each side to leave room for the box line.
    FObject->PaintFace(p, r.adjusted(1, 1, -1, -1));
    const RMapColor colors = GetConfig()->MapColor();
    if (colors.ShowMapObjBox || hasFocus()) {
        p.setPen(QPen(ColorToQColor(hasFocus() ? colors.ColoerMapFObjBox : colors.ColorMapObjBox), 1));
        p.setBrush(Qt::NoBrush);
        // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so it is
        // reduced to keep the right and bottom lines inside the panel.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

void TMPanel::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && TMapBObject::CanMoveRule()()) {
        FDragging = true;
        // Global coordinates are used because the panel moves under the pointer, which would shift
        // local ones during the drag.
        FGrab = e->globalPosition().toPoint();
        FStart = pos();
        raise();
    }
    QFrame::mousePressEvent(e);
}

void TMPanel::mouseMoveEvent(QMouseEvent *e)
{
    if (FDragging) {
        QPoint to = FStart + (e->globalPosition().toPoint() - FGrab);
        // Only the left and top edges are bounded: from x 10, a pull of 30 to the left stops at 0.
        to.setX(std::max(0, to.x()));
        to.setY(std::max(0, to.y()));
        move(to);
    }
    QFrame::mouseMoveEvent(e);
}

void TMPanel::contextMenuEvent(QContextMenuEvent *e)
{
    ShowMapObjectMenu(FObject, e->globalPos());
    e->accept();
}

void TMPanel::mouseDoubleClickEvent(QMouseEvent *e)
{
    // Ends any drag before opening, so the release that follows neither stores nor resets a place.
    FDragging = false;
    OpenMapObject(FObject);
    e->accept();
}

void TMPanel::mouseReleaseEvent(QMouseEvent *e)
{
    if (FDragging && e->button() == Qt::LeftButton) {
        FDragging = false;
        // The place is kept only when it could be stored.
        if (pos() != FStart && !FObject->MoveMapObject(pos()))
            move(FStart);
    }
    QFrame::mouseReleaseEvent(e);
}

// The map object base and its panel: place, drag, frame.
#include "maps/TMapBObject.h"

#include "data/TUser.h"
#include "foundation/TAllObjectFilter.h"
#include "foundation/TConfig.h"
#include "foundation/TFont.h"
#include "maps/TXMitemObject.h"

#include <QMouseEvent>
#include <QPainter>

TMapBObject::TMapBObject(const RMapItemData &AData) : FData(AData) {}

TMapBObject::~TMapBObject()
{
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
    p->show();
}

void TMapBObject::ShowData()
{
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
        return CurUser && CurUser->HasPowr(QStringLiteral("MoveMapObject"), false);
    };
    return rule;
}

bool TMapBObject::MoveMapObject(const QPoint &APlace)
{
    if (!CanMoveRule()())
        return false;
    Settings()->SetInt(QStringLiteral("Left"), APlace.x());
    Settings()->SetInt(QStringLiteral("Top"), APlace.y());
    return true;
}

void TMapBObject::PaintFace(QPainter &, const QRect &) {}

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
    FObject->PaintFace(p, r.adjusted(1, 1, -1, -1));
    const RMapColor colors = GetConfig()->MapColor();
    if (colors.ShowMapObjBox || hasFocus()) {
        p.setPen(QPen(ColorToQColor(hasFocus() ? colors.ColoerMapFObjBox : colors.ColorMapObjBox), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

void TMPanel::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && TMapBObject::CanMoveRule()()) {
        FDragging = true;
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
        to.setX(std::max(0, to.x()));
        to.setY(std::max(0, to.y()));
        move(to);
    }
    QFrame::mouseMoveEvent(e);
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

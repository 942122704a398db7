// The counting object: entries and exits within its time windows, cleared at the clear time.
#include "maps/TMapBTotall.h"

#include "data/TEventType.h"
#include "foundation/DateTimeValue.h"
#include "maps/TXMitemObject.h"

#include <QPainter>
#include <QTimer>

TMapBTotall::TMapBTotall(const RMapItemData &AData) : TMapBObject(AData), FTimer(new QTimer(this))
{
    FTotallTZ.FXMitemObject = Settings();
    FTotallTZ.LoadAllNode();
    FTimer->setInterval(1000);
    connect(FTimer, &QTimer::timeout, this, [this] { CheckLive(DateTimeValue::Now()); });
}

bool TMapBTotall::EventDsp(const REventDsp &AData)
{
    const int type = AData.IsAlarm ? AData.Alarm.EventType : AData.Event.EventType;
    const bool in = TEventType::CheckEventIn(type), out = TEventType::CheckEventOut(type);
    if ((!in && !out) || !EventInFilter(AData))
        return false;
    const TDateTime when = AData.IsAlarm ? AData.Alarm.EventTime : AData.Event.EventTime;
    if (!FTotallTZ.CheckCardTimeValue(when))
        return false;
    FCount = in ? FCount + 1 : std::max(0, FCount - 1);
    ShowData();
    return true;
}

void TMapBTotall::CheckLive(TDateTime Now)
{
    if (FTotallTZ.CheckLiveTime(Now) && FCount != 0) {
        FCount = 0;
        ShowData();
    }
}

void TMapBTotall::StartTimer(bool act)
{
    if (act) {
        // Clear moments count from here: the first look only notes the time.
        CheckLive(DateTimeValue::Now());
        FTimer->start();
    } else {
        FTimer->stop();
    }
}

bool TMapBTotall::TimerActive() const
{
    return FTimer->isActive();
}

void TMapBTotall::PaintFace(QPainter &APainter, const QRect &ARect)
{
    APainter.fillRect(ARect, Qt::white);
    APainter.setPen(Qt::black);
    const int lineH = APainter.fontMetrics().height();
    const QRect caption(ARect.left(), ARect.top(), ARect.width(), lineH + 2);
    APainter.drawText(caption, Qt::AlignCenter, FData.Caption);
    const QRect number(ARect.left(), caption.bottom() + 1, ARect.width(), ARect.bottom() - caption.bottom());
    APainter.save();
    QFont f = APainter.font();
    f.setBold(true);
    f.setPixelSize(std::max(10, number.height() * 2 / 3));
    APainter.setFont(f);
    APainter.drawText(number, Qt::AlignCenter, QString::number(FCount));
    APainter.restore();
}

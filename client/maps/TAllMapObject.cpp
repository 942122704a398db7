// The map object list: building, event and status hand-out, timers, video requests.
#include "maps/TAllMapObject.h"

#include "data/ProgramFlags.h"
#include "foundation/DamagedFile.h"
#include "maps/MapLog.h"
#include "maps/TMapBObject.h"
#include "maps/TMapObjectFactory.h"
#include "maps/TXMLMapItem.h"

#include <QCoreApplication>

#include <algorithm>
#include <exception>
#include <mutex>

std::atomic<TAllMapObject *> AllMapObject{nullptr};

namespace {
std::atomic<TAllMapObject::TVideoTimerRule> VideoTimerRule{nullptr};
// Held while a thread posts 1124 to the list, and by the list's destructor: a post either
// completes before the list goes (Qt then drops the event) or finds no list.
std::mutex PostLock;
} // namespace

TAllMapObject::TAllMapObject()
{
    TXMLMapItem *items = GetXMLMapItem();
    items->GetMapItemDataSet();
    build(items->MapItemList());
    // Object settings found damaged while the objects were made: one notice.
    DamagedFile::TellPending();
}

TAllMapObject::TAllMapObject(const QList<RMapItemData> &AItems)
{
    build(AItems);
}

TAllMapObject::~TAllMapObject()
{
    {
        std::lock_guard<std::mutex> guard(PostLock);
        TAllMapObject *self = this;
        AllMapObject.compare_exchange_strong(self, nullptr);
    }
    const QList<TMapBObject *> objects = FObjects;
    FObjects.clear();
    for (TMapBObject *o : objects) {
        o->BeforeDelete();
        delete o;
    }
}

void TAllMapObject::build(const QList<RMapItemData> &AItems)
{
    for (const RMapItemData &item : AItems)
        AddObject(item);
}

TMapBObject *TAllMapObject::AddObject(const RMapItemData &AData)
{
    TMapBObject *o = CreateMapObject(AData);
    if (o)
        FObjects.append(o);
    return o;
}

QList<TMapBObject *> TAllMapObject::ObjectsOfMap(qint32 MapID) const
{
    QList<TMapBObject *> out;
    for (TMapBObject *o : FObjects)
        if (o->Data().MapID == MapID)
            out.append(o);
    return out;
}

namespace {
template <class F> bool Guarded(TMapBObject *AObject, const REventDsp &AData, F AHandOut)
{
    try {
        return AHandOut();
    } catch (const std::exception &e) {
        MapLogError(QStringLiteral("Map"), QStringLiteral("map object %1 failed on event %2: %3")
                                               .arg(AObject->Data().MapItemID).arg(AData.EventID).arg(QString::fromUtf8(e.what())));
    } catch (...) {
        MapLogError(QStringLiteral("Map"), QStringLiteral("map object %1 failed on event %2")
                                               .arg(AObject->Data().MapItemID).arg(AData.EventID));
    }
    return false;
}
} // namespace

bool TAllMapObject::EventDsp(const REventDsp &AData)
{
    const QList<TMapBObject *> objects = FObjects;
    bool videoTook = false;
    for (TMapBObject *o : objects)
        if (o->DevType() == mdVideo && Guarded(o, AData, [&] { return o->EventDsp(AData); }))
            videoTook = true;
    if (!videoTook && FLater.empty())
        return HandToOthers(AData);
    // The pause runs on the event loop; what came before it goes first.
    if (!FClock.isValid())
        FClock.start();
    const qint64 due = std::max(FClock.elapsed() + (videoTook ? PauseMs : 0), FLater.empty() ? 0 : FLater.back().DueMs);
    FLater.push_back(RLater{due, true, AData, RControlStatusDsp()});
    HandLater();
    return videoTook;
}

bool TAllMapObject::HandToOthers(const REventDsp &AData)
{
    bool reacted = false;
    const QList<TMapBObject *> objects = FObjects;
    for (TMapBObject *o : objects)
        if (o->DevType() != mdVideo && Guarded(o, AData, [&] { return o->EventDsp(AData); }))
            reacted = true;
    return reacted;
}

void TAllMapObject::HandLater()
{
    if (!FLaterTimer) {
        FLaterTimer = new QTimer(this);
        FLaterTimer->setSingleShot(true);
        FLaterTimer->setTimerType(Qt::PreciseTimer);
        connect(FLaterTimer, &QTimer::timeout, this, &TAllMapObject::HandLater);
    }
    // One pass hands out everything due: a busy list serves many pauses at one timer.
    while (!FLater.empty() && FLater.front().DueMs <= FClock.elapsed()) {
        RLater next = std::move(FLater.front());
        FLater.pop_front();
        if (next.IsEvent)
            HandToOthers(next.Event);
        else
            HandStatus(next.Status);
    }
    if (FLater.empty())
        FLaterTimer->stop();
    else
        FLaterTimer->start(int(std::max<qint64>(0, FLater.front().DueMs - FClock.elapsed())));
}

void TAllMapObject::ControlStatusEvent(const RControlStatusDsp &AData)
{
    if (FLater.empty()) {
        HandStatus(AData);
        return;
    }
    FLater.push_back(RLater{FLater.back().DueMs, false, REventDsp(), AData});
}

void TAllMapObject::HandStatus(const RControlStatusDsp &AData)
{
    const QList<TMapBObject *> objects = FObjects;
    for (TMapBObject *o : objects) {
        try {
            o->ControlStatusEvent(AData);
        } catch (const std::exception &e) {
            MapLogError(QStringLiteral("Map"), QStringLiteral("map object %1 failed on a controller status: %2")
                                                   .arg(o->Data().MapItemID).arg(QString::fromUtf8(e.what())));
        }
    }
}

void TAllMapObject::StartVideo(bool beexit, bool act)
{
    for (TMapBObject *o : FObjects) {
        if (AppExiting && !beexit)
            return;
        if (o->DevType() == mdVideo && o->HasVideoDevice())
            o->StartVideo(act);
    }
}

void TAllMapObject::SetVideoReConnect()
{
    const QList<TMapBObject *> objects = FObjects;
    for (TMapBObject *o : objects)
        if (o->DevType() == mdVideo)
            o->SetVideoReConnect();
}

void TAllMapObject::StartTimer(bool act)
{
    for (TMapBObject *o : FObjects) {
        if (act && AppExiting)
            return;
        o->StartTimer(act);
    }
}

void TAllMapObject::ResetVideoTimer(qint32 RealHandle)
{
    if (TVideoTimerRule rule = VideoTimerRule.load(std::memory_order_acquire))
        rule(RealHandle);
}

void TAllMapObject::SetVideoTimerRule(TVideoTimerRule ARule)
{
    VideoTimerRule.store(ARule, std::memory_order_release);
}

bool TAllMapObject::PostDisConnect(qint32 ALoginHandle, qint32 AFamily)
{
    std::lock_guard<std::mutex> guard(PostLock);
    TAllMapObject *list = AllMapObject.load(std::memory_order_acquire);
    if (!list)
        return false;
    QCoreApplication::postEvent(list, new TDisConnectEvent(ALoginHandle, AFamily));
    return true;
}

bool TAllMapObject::event(QEvent *e)
{
    {
        // Pairs with the poster's lock, so that a thread checker sees the event's fields written
        // before they are read here (Qt's own queue lock, which orders them, is invisible to it).
        std::lock_guard<std::mutex> guard(PostLock);
    }
    if (e->type() == MsgDisConnect) {
        const auto *report = static_cast<TDisConnectEvent *>(e);
        const QList<TMapBObject *> objects = FObjects;
        for (TMapBObject *o : objects)
            if (o->DevType() == mdVideo)
                o->DoDisConnect(report->LoginHandle, report->Family);
        return true;
    }
    return QObject::event(e);
}

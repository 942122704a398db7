// The controller base: counts by type, the status filter and the default command answers.
#include "controllers/TKVControl.h"

#include <QLoggingCategory>

#include "controllers/TControlStatus.h"
#include "foundation/DateTimeValue.h"
#include "foundation/TPublicObject.h"

Q_LOGGING_CATEGORY(lcControl, "velmora.controller")

std::function<void(const REventDsp &)> TKVControl::EventSink;

TKVControl::TKVControl(const RControl &AData) : TBClass(AData) {}

TKVControl::~TKVControl() = default;

int TKVControl::GetDoorNum(int ControlType)
{
    static constexpr int doors[] = {1, 2, 4, 32, 32, 32, 32, 16, 6, 8, 1, 0};
    return ControlType >= 0 && ControlType < 12 ? doors[ControlType] : 1;
}

int TKVControl::GetTZNum(int ControlType)
{
    static constexpr int zones[] = {16, 16, 8, 8, 0, 16, 0, 16, 0, 32, 16, 1};
    return ControlType >= 0 && ControlType < 12 ? zones[ControlType] : 16;
}

bool TKVControl::isST() const
{
    return FData.ControlType >= 3 && FData.ControlType <= 7;
}

bool TKVControl::TestFunction(const QString &value)
{
    REventDsp e;
    e.Control = FData;
    e.isLive = true;
    e.Event.EventTime = DateTimeValue::Now();
    e.Event.Card = value;
    if (EventSink)
        EventSink(e);
    return true;
}

bool TKVControl::finish(const char *what, bool ok, int code)
{
    LastResult = code;
    if (!ok)
        qCWarning(lcControl).noquote() << "controller" << FData.ControlID << FData.ControlName << what
                                       << "failed with code" << code;
    return ok;
}

// A controller without a command path refuses every command (code 3: not connected).
bool TKVControl::SetTime() { return finish("SetTime", false, 3); }
bool TKVControl::StopTCP() { return true; }
bool TKVControl::CheckDowning(bool) { return FDowning; }
bool TKVControl::LockDoor(const RDoor &, bool) { return finish("LockDoor", false, 3); }
bool TKVControl::SetAlarm(int, bool, bool) { return finish("SetAlarm", false, 3); }
bool TKVControl::SetFire(bool, bool, bool) { return finish("SetFire", false, 3); }
bool TKVControl::OpenLong(const RDoor &) { return finish("OpenLong", false, 3); }
bool TKVControl::opendoor(const RDoor &) { return finish("opendoor", false, 3); }
bool TKVControl::CloseDoor(const RDoor &) { return finish("CloseDoor", false, 3); }
bool TKVControl::opendoor(int) { return finish("opendoor", false, 3); }
bool TKVControl::CloseDoor(int) { return finish("CloseDoor", false, 3); }
bool TKVControl::DelCard(const TChar4 &) { return finish("DelCard", false, 3); }
bool TKVControl::SendEmpX(const REmp2TCPData &) { return finish("SendEmpX", false, 3); }
bool TKVControl::SendEmpStatus(int, int, const TChar10 &, const TChar10 &, int)
{
    return finish("SendEmpStatus", false, 3);
}

bool SameControlState(const RControlStatusDsp &a, const RControlStatusDsp &b)
{
    const RBControlStatus &x = a.ControlStatus, &y = b.ControlStatus;
    const RYWControlStatus &p = a.YWControlStatus, &q = b.YWControlStatus;
    return x.AEnable == y.AEnable && x.Online == y.Online && x.ControlStatus == y.ControlStatus &&
           x.Fun == y.Fun && x.Ver == y.Ver && x.HasCardEvent == y.HasCardEvent &&
           x.HasAlarmEvent == y.HasAlarmEvent && x.DoorStatus == y.DoorStatus && a.ST3Status == b.ST3Status &&
           p.Online == q.Online && p.Sensor == q.Sensor && p.InputNode == q.InputNode && p.OutNode == q.OutNode &&
           p.OutLock == q.OutLock && p.Ver == q.Ver && p.Fun == q.Fun && p.EventCount == q.EventCount &&
           p.CardStatusCount == q.CardStatusCount && p.Adc1 == q.Adc1 && p.Adc2 == q.Adc2 && p.Adc3 == q.Adc3 &&
           p.Adc4 == q.Adc4 && p.AdcStatus1 == q.AdcStatus1 && p.AdcStatus2 == q.AdcStatus2 &&
           p.AdcStatus3 == q.AdcStatus3 && p.AdcStatus4 == q.AdcStatus4;
}

void TKVControl::SendStatus(const RControlStatusDsp &AStatusNow)
{
    RControlStatusDsp kept;
    {
        std::lock_guard lock(FStatusLock);
        if (FHasStatus && FTick <= 5 && SameControlState(FStatusNow, AStatusNow))
            return;
        kept = AStatusNow;
        kept.PhotoFileName = QStringLiteral("Status-") +
                             TPublicObject::GetVideoFileName(true, DateTimeValue::Now(), FData.ControlName, QString(), QString());
        FStatusNow = kept;
        FHasStatus = true;
        FTick = 0;
    }
    FLink = kept.ControlStatus.Online;
    if (ControlStatusThread)
        ControlStatusThread->Add(kept);
}

RControlStatusDsp TKVControl::StatusNow() const
{
    std::lock_guard lock(FStatusLock);
    return FStatusNow;
}

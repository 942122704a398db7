// One employee: his rights through the evaluation, the client's own access decision, his last
// event, and the reload of his row.
#include "access/TEmployee.h"

#include <QDate>
#include <QSqlQuery>

#include <mutex>

#include "access/TAllDev.h"
#include "access/TAllEmployee.h"
#include "controllers/TAllDoor.h"
#include "controllers/TAllDoorTimer.h"
#include "controllers/TAllKVControl.h"
#include "controllers/THoliday.h"
#include "data/IDevLookup.h"
#include "data/TMDCard.h"
#include "foundation/DateTimeValue.h"
#include "foundation/TConfig.h"
#include "foundation/TPublicObject.h"

TEmployee::TEmployee(const REmpData &AData) : TBClass(AData) {}

TEmployee::Rare &TEmployee::rare()
{
    if (!FRare)
        FRare = std::make_unique<Rare>();
    return *FRare;
}

RTEmpCard &TEmployee::TempCard()
{
    return rare().TempCard;
}

const REventDsp &TEmployee::LastEventDsp() const
{
    static const REventDsp none;
    return FRare ? FRare->LastEventDsp : none;
}

const REventDsp &TEmployee::ForSameEventDsp() const
{
    static const REventDsp none;
    return FRare ? FRare->ForSameEventDsp : none;
}

void TEmployee::SetForSameEventDsp(const REventDsp &v)
{
    rare().ForSameEventDsp = v;
}

QList<REventDsp> &TEmployee::Events()
{
    return rare().Events;
}

TMDCard *TEmployee::card() const
{
    return AllEmployee ? AllEmployee->card() : GetMDCard();
}

// Rights

qint32 TEmployee::GetAccessData(qint32 ControlID, qint32 DoorAddr, const TAcsEval *Eval) const
{
    if (Eval)
        return Eval->EmpAccessData(FData.Emp.AccessID, FAccess, ControlID, DoorAddr);
    return TAcsEval().EmpAccessData(FData.Emp.AccessID, FAccess, ControlID, DoorAddr);
}

qint32 TEmployee::GetAccessSTData(qint32 ControlID, qint32 DoorAddr, quint64 &OutDoor, const TAcsEval *Eval) const
{
    if (Eval)
        return Eval->EmpSTAccessData(FData.Emp.AccessID, FAccess, ControlID, DoorAddr, OutDoor);
    return TAcsEval().EmpSTAccessData(FData.Emp.AccessID, FAccess, ControlID, DoorAddr, OutDoor);
}

qint32 TEmployee::GetYWAccessData(qint32 ControlID, const TAcsEval *Eval) const
{
    if (Eval)
        return Eval->EmpYWAccessData(FData.Emp.AccessID, FAccess, ControlID);
    return TAcsEval().EmpYWAccessData(FData.Emp.AccessID, FAccess, ControlID);
}

namespace {
constexpr TDateTime kNoEndDate = 36526; // 2000-01-01: a time zone without end date

bool isHoliday(const QDate &day)
{
    const TDateTime d = DateTimeValue::FromDate(day);
    for (const RHoliday &h : GetHoliday()->List())
        if (d >= std::floor(h.FrmTime) && d <= std::floor(h.ToTime))
            return true;
    return false;
}

// A door time zone in force at that moment: its week day (or holiday), day of month (month
// mask; 0 is every day), time of day and end date.
bool zoneMatches(const RDoorTimer &z, TDateTime when)
{
    if (z.Deleted)
        return false;
    const QDateTime dt = DateTimeValue::ToQt(when);
    if (!dt.isValid())
        return false;
    const QDate day = dt.date();
    if (z.EndDate > 0 && std::floor(z.EndDate) != kNoEndDate && std::floor(when) > std::floor(z.EndDate))
        return false;
    if (isHoliday(day)) {
        if (!z.Holiday)
            return false;
    } else {
        const bool week[7] = {z.Week1, z.week2, z.week3, z.week4, z.week5, z.week6, z.week7};
        if (!week[day.dayOfWeek() - 1])
            return false;
    }
    if (z.month != 0 && !(quint32(z.month) & (1u << (day.day() - 1))))
        return false;
    const double t = when - std::floor(when);
    const double from = z.FromTime - std::floor(z.FromTime), to = z.ToTime - std::floor(z.ToTime);
    constexpr double eps = 0.5 / 86400000.0;
    return from <= to + eps ? (t + eps >= from && t <= to + eps) : (t + eps >= from || t <= to + eps);
}
} // namespace

bool TEmployee::CheckAcsSelf(const QString &Card, const QString &, qint32 DoorAddress, qint32 DoorID,
                             qint32 ControlID, TDateTime EventTime) const
{
    if (!GetConfig()->RunConfig().SoftDoAcs)
        return false;
    const REmployee &e = FData.Emp;
    if (e.Deleted || !e.EmpEnable || Card != e.CardNo)
        return false;
    if (e.EndDate >= 10.0 && EventTime > e.EndDate)
        return false;
    const quint32 bits = quint32(GetAccessData(ControlID, DoorAddress));
    if (!bits || !AllDoorTimer)
        return false;
    QList<RDoorTimer> zones;
    {
        std::shared_lock lock(AllDoorTimer->Lock());
        for (const TDoorTimer *t : AllDoorTimer->List())
            if (t->Data().DoorID == DoorID && (bits & (1u << (t->Data().Item & 31))))
                zones.append(t->Data());
    }
    for (const RDoorTimer &z : zones)
        if (zoneMatches(z, EventTime))
            return true;
    return false;
}

// Last event

void TEmployee::SetLastEventDsp(const REventDsp &Value)
{
    if (!FRare && Value.EventID == 0) {
        FData.Emp.LastEventStr.clear(); // no event, none before: nothing to keep
        return;
    }
    const ROEMConfig oem = GetConfig()->OEMConfig();
    if (oem.EmpEventCheck && AllShowKVControl) {
        const TKVControl *c = AllKVControl ? AllKVControl->GetControlBySerial(oem.EmpEventDev) : nullptr;
        if (c && c->Data().ControlID != Value.Control.ControlID)
            return;
    }
    rare().LastEventDsp = Value;
    FData.Emp.LastEventStr = GetLastEventStr(Value.EventID);
}

QString TEmployee::GetLastEventStr(qint32 EventID) const
{
    if (EventID == 0)
        return QString();
    const REventDsp &v = LastEventDsp();
    const QString when = DateTimeValue::ToQt(v.Event.EventTime).toString(GetPublicObject()->TDateTimeFull());
    return when + u' ' + TDoor::GetGataName(v.Control.ControlType, 0, v.Door.DoorName) + u' ' + v.EventType.EventCH;
}

void TEmployee::RefreshEmpFrmDB(const REmpRows *Rows)
{
    REmpRows::RRow read;
    if (const REmpRows::RRow *row = REmpRows::RowByID(Rows, *card(), FData.Emp.EmployeeID, read)) {
        LoadPhotoFrmDB(row->Photo);
        REmployee e = row->Emp;
        e.index = FData.Emp.index;
        e.LastEventStr = FData.Emp.LastEventStr;
        FData.Emp = std::move(e);
    }
    if (AllEmployee)
        AllEmployee->InitAllAccessData(this, Rows);
}

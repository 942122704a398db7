// Changes of employees: the card data module first, the record only on result code 0, then
// the access change tracker for the changes that alter what controllers hold.
#include <mutex>

#include "access/AccessLog.h"
#include "access/TAllEmployee.h"
#include "access/TEmployee.h"
#include "controllers/TMyAcsList.h"
#include "data/TMDCard.h"
#include "foundation/DateTimeValue.h"
#include "foundation/TConfig.h"

namespace {
// The record change itself, under the manager's lock when there is one.
void storeRecord(TEmployee *e, const REmpData &d)
{
    if (AllEmployee) {
        std::unique_lock lock(AllEmployee->Lock());
        e->EditData(0, d);
    } else {
        e->EditData(0, d);
    }
}

void reportQueue(int queued, const REmployee &e)
{
    if (queued < 0)
        AccessLog(QStringLiteral("The controllers' copy of employee %1 (%2) could not be queued: they keep the "
                                 "old access until the next download")
                      .arg(e.EmployeeID)
                      .arg(e.EmployeeCode));
}
} // namespace

template <class F> bool TEmployee::change(bool track, F &&store)
{
    const bool pull = GetConfig()->RunConfig().PullCmd;
    if (track && pull)
        GetMyAcsList()->AddEmpOld(this);
    REmpData d = FData;
    if (!store(d))
        return false;
    storeRecord(this, d);
    if (track)
        reportQueue(GetMyAcsList()->AddEmpNew(this), FData.Emp);
    return true;
}

bool TEmployee::EditEmp(const REmpData &AData)
{
    int code = 0;
    return EditEmp(AData, nullptr, code);
}

bool TEmployee::EditEmp(const REmpData &AData, const REmployee &ARead, int &ACode)
{
    return EditEmp(AData, &ARead, ACode);
}

bool TEmployee::EditEmp(const REmpData &AData, const REmployee *ARead, int &ACode)
{
    FData.Emp.TimeStamp = DateTimeValue::Now();
    return change(true, [&](REmpData &d) {
        REmpData n = AData;
        n.Emp.EmployeeID = FData.Emp.EmployeeID;
        n.Emp.index = FData.Emp.index;
        n.Emp.TimeStamp = FData.Emp.TimeStamp;
        ACode = ARead ? card()->EditEmployee(n.Emp, *ARead) : card()->EditEmployee(n.Emp);
        if (ACode != 0)
            return false;
        n.Image = d.Image, n.Image2 = d.Image2;
        d = n;
        return true;
    });
}

bool TEmployee::EditAcs(qint32 AcsID)
{
    if (AcsID == FData.Emp.AccessID)
        return true;
    const TDateTime now = FData.Emp.TimeStamp = DateTimeValue::Now();
    return change(false, [&](REmpData &d) {
        if (card()->DelEmpAcsAll(FData.Emp.EmployeeID, now) != 0 ||
            card()->SetEmployeeAccess(FData.Emp.EmployeeID, AcsID, now) != 0)
            return false;
        d.Emp.AccessID = AcsID;
        return true;
    });
}

bool TEmployee::EditAcs(const TAcsItemList &acs)
{
    const TDateTime now = FData.Emp.TimeStamp = DateTimeValue::Now();
    const bool ok = change(false, [&](REmpData &d) {
        if (card()->SetEmpAccSelf(acs.List(), FData.Emp.EmployeeID, now) != 0 ||
            card()->SetEmployeeAccess(FData.Emp.EmployeeID, -1, now) != 0)
            return false;
        d.Emp.AccessID = -1;
        return true;
    });
    if (ok) {
        if (AllEmployee) {
            std::unique_lock lock(AllEmployee->Lock());
            FAccess = acs;
        } else {
            FAccess = acs;
        }
    }
    return ok;
}

bool TEmployee::EditDept(qint32 DeptID)
{
    if (DeptID == FData.Emp.DeptID)
        return true;
    const TDateTime now = FData.Emp.TimeStamp = DateTimeValue::Now();
    return change(false, [&](REmpData &d) {
        if (card()->SetEmpDept(FData.Emp.EmployeeID, DeptID, now) != 0)
            return false;
        d.Emp.DeptID = DeptID;
        return true;
    });
}

bool TEmployee::EditJob(qint32 JobID)
{
    if (JobID == FData.Emp.JobID)
        return true;
    const TDateTime now = FData.Emp.TimeStamp = DateTimeValue::Now();
    return change(false, [&](REmpData &d) {
        if (card()->SetEmpJob(FData.Emp.EmployeeID, JobID, now) != 0)
            return false;
        d.Emp.JobID = JobID;
        return true;
    });
}

bool TEmployee::EditDisable(bool AEnble)
{
    const TDateTime now = FData.Emp.TimeStamp = DateTimeValue::Now();
    return change(true, [&](REmpData &d) {
        if (card()->SetEnableEmployee(FData.Emp.EmployeeID, AEnble, now) != 0)
            return false;
        if (GetConfig()->OEMConfig().EmpEventCheck && AEnble)
            if (FRare)
                FRare->LastEventDsp.EventID = 0;
        d.Emp.EmpEnable = AEnble;
        return true;
    });
}

bool TEmployee::EditKQ(bool AEnble)
{
    FData.Emp.TimeStamp = DateTimeValue::Now();
    return change(false, [&](REmpData &d) {
        if (card()->SetEmpKQ(FData.Emp.EmployeeID, AEnble) != 0)
            return false;
        d.Emp.BeKQ = AEnble;
        return true;
    });
}

bool TEmployee::EditLeave(bool ALeave, TDateTime ADate)
{
    FData.Emp.TimeStamp = DateTimeValue::Now();
    return change(false, [&](REmpData &d) {
        if (card()->EmpLeave(FData.Emp.EmployeeID, ALeave, ADate) != 0)
            return false;
        d.Emp.Leave = ALeave;
        d.Emp.LeaveDate = ADate;
        return true;
    });
}

bool TEmployee::EditEndDate(TDateTime EndDate)
{
    FData.Emp.TimeStamp = DateTimeValue::Now();
    return change(true, [&](REmpData &d) {
        if (card()->EmpEndDate(FData.Emp.EmployeeID, EndDate) != 0)
            return false;
        d.Emp.EndDate = EndDate;
        return true;
    });
}

bool TEmployee::EditESD(qint32 Value)
{
    const TDateTime now = FData.Emp.TimeStamp = DateTimeValue::Now();
    return change(false, [&](REmpData &d) {
        if (card()->SetESDEmployee(FData.Emp.EmployeeID, Value, now) != 0)
            return false;
        d.Emp.note3 = QString::number(Value);
        return true;
    });
}

bool TEmployee::EditCard(const RCardPIN &CardData)
{
    const TDateTime now = FData.Emp.TimeStamp = DateTimeValue::Now();
    RCardPIN c = CardData;
    if (c.EndDate < 10.0)
        c.EndDate = DateTimeValue::FromQt(DateTimeValue::ToQt(now).addMonths(240));
    // The row gets the stored form, memory the display form of that: both what a reload gives.
    // A card text that is no number is refused before anything changes.
    const std::optional<QString> stored = GetConfig()->SaveInputCard(c.Card);
    if (!stored) {
        AccessLog(QStringLiteral("The card \"%1\" of employee %2 is not a number: not stored")
                      .arg(c.Card)
                      .arg(FData.Emp.EmployeeID));
        return false;
    }
    const QString shown = GetConfig()->MastInputCard(*stored).value_or(*stored);
    return change(true, [&](REmpData &d) {
        if (card()->SetEmployeeCard(FData.Emp.EmployeeID, *stored, c.PIN, c.EndDate, now) != 0)
            return false;
        d.Emp.CardNo = shown;
        d.Emp.PIN = c.PIN;
        d.Emp.EndDate = c.EndDate;
        return true;
    });
}

// Through the manager

bool TAllEmployee::AddEmployee(REmpData Data)
{
    const TDateTime now = DateTimeValue::Now();
    REmployee &e = Data.Emp;
    e.EmployeeID = 0;
    e.AccessID = 1;
    e.PIN.clear();
    e.EmpEnable = true;
    e.Leave = false;
    e.Deleted = false;
    e.LeaveDate = DateTimeValue::FromQt(DateTimeValue::ToQt(now).addMonths(240));
    e.TimeStamp = now;
    if (card()->AddEmployee(e) != 0)
        return false;
    // The data module answers the row's card in stored form; memory holds its display form.
    e.CardNo = GetConfig()->MastInputCard(e.CardNo).value_or(e.CardNo);
    e.index = e.EmployeeID - 1;
    TEmployee *obj = nullptr;
    {
        std::unique_lock lock(FLock);
        if (e.EmployeeID >= 1 && e.EmployeeID <= FItems.size()) {
            obj = FItems[e.EmployeeID - 1];
            REmpData keep = obj->Data();
            keep.Emp = e;
            obj->SetData(keep);
            obj->FAccess.Clear();
        } else if (e.EmployeeID >= 1 && !InReach(e.EmployeeID, FItems.size())) {
            return false; // stored, but out of the list (logged)
        } else if (e.EmployeeID >= 1) {
            // IDs the database skipped (another client, a failed insert) become placeholders,
            // so position p keeps EmployeeID p + 1.
            growTo(e.EmployeeID - 1);
            obj = new TEmployee(Data);
            FItems.append(obj);
        } else {
            return false;
        }
        FNewObject = obj;
    }
    const int queued = GetMyAcsList()->AddEmp2All(obj) ? 0 : (GetConfig()->RunConfig().PullCmd ? -1 : 0);
    reportQueue(queued, obj->Emp());
    return true;
}

bool TAllEmployee::DeleteEmp(TEmployee *Obj)
{
    if (!Obj)
        return false;
    REmpData d = Obj->Data();
    d.Emp.Deleted = true;
    d.Emp.CardNo = QStringLiteral("0");
    d.Emp.EmployeeCode.clear();
    d.Emp.EmployeeName.clear();
    d.Emp.PIN.clear();
    d.Emp.TimeStamp = DateTimeValue::Now();
    if (card()->DelEmployee(d) != 0)
        return false;
    {
        std::unique_lock lock(FLock);
        Obj->SetData(d);
        Obj->FEmpPhoto.Clear();
        Obj->FEmpPhoto2.Clear();
    }
    const int queued = GetMyAcsList()->AddEmp2All(Obj) ? 0 : (GetConfig()->RunConfig().PullCmd ? -1 : 0);
    reportQueue(queued, Obj->Emp());
    return true;
}

bool TAllEmployee::DeleteEmpID(qint32 ID)
{
    REmpData d;
    d.Emp.EmployeeID = ID;
    d.Emp.Deleted = true;
    d.Emp.CardNo = QStringLiteral("0");
    d.Emp.TimeStamp = DateTimeValue::Now();
    return card()->DelEmployee(d) == 0;
}

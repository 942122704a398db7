// The device look-up over the controller managers.
#include "controllers/TDevLookupManagers.h"

#include "controllers/TAllArea.h"
#include "controllers/TAllDoor.h"
#include "controllers/TAllKVControl.h"

const RControl *TDevLookupManagers::GetControlByID(qint32 ID) const
{
    const TKVControl *c = AllKVControl ? AllKVControl->GetControlByID(ID) : nullptr;
    return c ? &c->Data() : nullptr;
}

const RDoor *TDevLookupManagers::GetDoorByID(qint32 ID) const
{
    const TDoor *d = AllDoor ? AllDoor->GetDoorByID(ID) : nullptr;
    return d ? &d->Data() : nullptr;
}

const RDoor *TDevLookupManagers::GetDoorByID(qint32 ControlID, qint32 DoorItem) const
{
    const TDoor *d = AllDoor ? AllDoor->GetDoorByID(ControlID, DoorItem) : nullptr;
    return d ? &d->Data() : nullptr;
}

bool TDevLookupManagers::AreaInUser(qint32 AreaID) const
{
    return AllArea ? AllArea->AreaInUser(AreaID) : false;
}

QString TDevLookupManagers::AreaPath(qint32 AreaID) const
{
    return AllArea ? AllArea->AreaPath(AreaID) : QString();
}

const REmployee *TDevLookupManagers::GetEmployeeByIndex(qint32 ID) const
{
    return FEmployees ? FEmployees->GetEmployeeByIndex(ID) : nullptr;
}

const REmployee *TDevLookupManagers::GetEmployeeByCard(const QString &Card) const
{
    return FEmployees ? FEmployees->GetEmployeeByCard(Card) : nullptr;
}

const REmployee *TDevLookupManagers::RefreshEmpFrmDBbyCard(const QString &CardNo)
{
    return FEmployees ? FEmployees->RefreshEmpFrmDBbyCard(CardNo) : nullptr;
}

void TDevLookupManagers::RefreshPhoto(qint32 EmployeeID)
{
    if (FEmployees)
        FEmployees->RefreshPhoto(EmployeeID);
}

REmpRows::RNeeds TDevLookupManagers::EmpRowsNeeded() const
{
    return FEmployees ? FEmployees->EmpRowsNeeded() : REmpRows::RNeeds();
}

const REmployee *TDevLookupManagers::RefreshEmpFrmRowsbyCard(const QString &CardNo, const REmpRows &Rows)
{
    return FEmployees ? FEmployees->RefreshEmpFrmRowsbyCard(CardNo, Rows) : nullptr;
}

void TDevLookupManagers::RefreshPhotoFrom(qint32 EmployeeID, const REmpRows &Rows)
{
    if (FEmployees)
        FEmployees->RefreshPhotoFrom(EmployeeID, Rows);
}

void TDevLookupManagers::FreePhoto(qint32 EmployeeID)
{
    if (FEmployees)
        FEmployees->FreePhoto(EmployeeID);
}

void TDevLookupManagers::SetLastEventDsp(qint32 EmployeeID, const REventDsp &Value)
{
    if (FEmployees)
        FEmployees->SetLastEventDsp(EmployeeID, Value);
}

bool TDevLookupManagers::SendStatus(const RControlStatusDsp &AStatus)
{
    TKVControl *c = AllKVControl ? AllKVControl->GetControlByID(AStatus.Control.ControlID) : nullptr;
    if (!c)
        return false;
    c->SendStatus(AStatus);
    return true;
}

void TDevLookupManagers::ReportEvent(const REventDsp &AData)
{
    if (AllKVControl)
        AllKVControl->ControllerReport(AData);
}

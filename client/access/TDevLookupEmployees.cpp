// The employee half of the device look-up, over the employee cache.
#include "access/TDevLookupEmployees.h"

#include "access/TAllEmployee.h"

const REmployee *TDevLookupEmployees::GetEmployeeByIndex(qint32 ID) const
{
    const TEmployee *e = AllEmployee ? AllEmployee->GetEmployeeByIndex(ID) : nullptr;
    return e ? &e->Emp() : nullptr;
}

const REmployee *TDevLookupEmployees::GetEmployeeByCard(const QString &Card) const
{
    const TEmployee *e = AllEmployee ? AllEmployee->GetEmployeeByCard(Card) : nullptr;
    return e ? &e->Emp() : nullptr;
}

namespace {
const REmployee *byCard(const QString &CardNo, const REmpRows *Rows)
{
    bool isNew = false;
    const TEmployee *e = AllEmployee ? AllEmployee->RefreshEmpFrmDBbyCard(CardNo, isNew, Rows) : nullptr;
    return e ? &e->Emp() : nullptr;
}

void photo(qint32 EmployeeID, const REmpRows *Rows)
{
    if (TEmployee *e = AllEmployee ? AllEmployee->GetEmployeeByIndex(EmployeeID) : nullptr)
        e->RefreshPhoto(Rows);
}
} // namespace

const REmployee *TDevLookupEmployees::RefreshEmpFrmDBbyCard(const QString &CardNo)
{
    return byCard(CardNo, nullptr);
}

void TDevLookupEmployees::RefreshPhoto(qint32 EmployeeID)
{
    photo(EmployeeID, nullptr);
}

REmpRows::RNeeds TDevLookupEmployees::EmpRowsNeeded() const
{
    return TAllEmployee::RoadRowsNeeded();
}

const REmployee *TDevLookupEmployees::RefreshEmpFrmRowsbyCard(const QString &CardNo, const REmpRows &Rows)
{
    return byCard(CardNo, &Rows);
}

void TDevLookupEmployees::RefreshPhotoFrom(qint32 EmployeeID, const REmpRows &Rows)
{
    photo(EmployeeID, &Rows);
}

void TDevLookupEmployees::FreePhoto(qint32 EmployeeID)
{
    if (TEmployee *e = AllEmployee ? AllEmployee->GetEmployeeByIndex(EmployeeID) : nullptr)
        e->FreePhoto();
}

void TDevLookupEmployees::SetLastEventDsp(qint32 EmployeeID, const REventDsp &Value)
{
    if (TEmployee *e = AllEmployee ? AllEmployee->GetEmployeeByIndex(EmployeeID) : nullptr)
        e->SetLastEventDsp(Value);
}

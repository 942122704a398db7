#pragma once

// The device look-up answered by the controller managers: controllers, doors and areas from
// the managers (live objects), controller states handed to their controller objects.
// Employees are not kept here: they are asked of the look-up given as Employees (the rows
// stand-in until the employee manager answers them).

#include "data/IDevLookup.h"

class TDevLookupManagers : public IDevLookup
{
public:
    explicit TDevLookupManagers(IDevLookup *Employees) : FEmployees(Employees) {}

    const RControl *GetControlByID(qint32 ID) const override;
    const RDoor *GetDoorByID(qint32 ID) const override;
    const RDoor *GetDoorByID(qint32 ControlID, qint32 DoorItem) const override;
    bool AreaInUser(qint32 AreaID) const override;
    QString AreaPath(qint32 AreaID) const override;
    const REmployee *GetEmployeeByIndex(qint32 ID) const override;
    const REmployee *GetEmployeeByCard(const QString &Card) const override;
    const REmployee *RefreshEmpFrmDBbyCard(const QString &CardNo) override;
    void RefreshPhoto(qint32 EmployeeID) override;
    REmpRows::RNeeds EmpRowsNeeded() const override;
    const REmployee *RefreshEmpFrmRowsbyCard(const QString &CardNo, const REmpRows &Rows) override;
    void RefreshPhotoFrom(qint32 EmployeeID, const REmpRows &Rows) override;
    void FreePhoto(qint32 EmployeeID) override;
    void SetLastEventDsp(qint32 EmployeeID, const REventDsp &Value) override;
    bool SendStatus(const RControlStatusDsp &AStatus) override;
    // To the controller manager (ControllerReport).
    void ReportEvent(const REventDsp &AData) override;

private:
    IDevLookup *FEmployees;
};

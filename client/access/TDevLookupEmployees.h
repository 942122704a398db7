#pragma once

// The employee half of the device look-up, answered by the employee cache (the controller
// managers answer the rest): the event road finds employees, reloads them by card and their
// photos (from the rows the event road read ahead, in its fill), and hands them their last
// events.

#include "data/IDevLookup.h"

class TDevLookupEmployees : public IDevLookup
{
public:
    const RControl *GetControlByID(qint32) const override { return nullptr; }
    const RDoor *GetDoorByID(qint32) const override { return nullptr; }
    const RDoor *GetDoorByID(qint32, qint32) const override { return nullptr; }
    bool AreaInUser(qint32) const override { return true; }
    QString AreaPath(qint32) const override { return {}; }
    bool SendStatus(const RControlStatusDsp &) override { return false; }

    const REmployee *GetEmployeeByIndex(qint32 ID) const override;
    const REmployee *GetEmployeeByCard(const QString &Card) const override;
    const REmployee *RefreshEmpFrmDBbyCard(const QString &CardNo) override;
    void RefreshPhoto(qint32 EmployeeID) override;
    REmpRows::RNeeds EmpRowsNeeded() const override;
    const REmployee *RefreshEmpFrmRowsbyCard(const QString &CardNo, const REmpRows &Rows) override;
    void RefreshPhotoFrom(qint32 EmployeeID, const REmpRows &Rows) override;
    void FreePhoto(qint32 EmployeeID) override;
    void SetLastEventDsp(qint32 EmployeeID, const REventDsp &Value) override;
};

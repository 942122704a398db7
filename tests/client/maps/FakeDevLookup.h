#pragma once
// A device look-up over lists the test fills, registered as the program's look-up while it
// lives, so that map objects find their doors, controllers and employees without a database.

#include "data/IDevLookup.h"

#include <QList>

class FakeDevLookup : public IDevLookup
{
public:
    FakeDevLookup() { SetDevLookup(this); }
    ~FakeDevLookup() override { SetDevLookup(nullptr); }

    QList<RControl> Controls;
    QList<RDoor> Doors;
    QList<REmployee> Employees;

    const RControl *GetControlByID(qint32 ID) const override
    {
        for (const RControl &c : Controls)
            if (c.ControlID == ID)
                return &c;
        return nullptr;
    }
    const RDoor *GetDoorByID(qint32 ID) const override
    {
        for (const RDoor &d : Doors)
            if (d.DoorID == ID)
                return &d;
        return nullptr;
    }
    const RDoor *GetDoorByID(qint32 ControlID, qint32 DoorItem) const override
    {
        for (const RDoor &d : Doors)
            if (d.ControlID == ControlID && d.Address == DoorItem)
                return &d;
        return nullptr;
    }
    bool AreaInUser(qint32) const override { return true; }
    QString AreaPath(qint32) const override { return QString(); }
    const REmployee *GetEmployeeByIndex(qint32 ID) const override
    {
        for (const REmployee &e : Employees)
            if (e.EmployeeID == ID)
                return &e;
        return nullptr;
    }
    const REmployee *GetEmployeeByCard(const QString &) const override { return nullptr; }
    const REmployee *RefreshEmpFrmDBbyCard(const QString &) override { return nullptr; }
    void RefreshPhoto(qint32) override {}
    void FreePhoto(qint32) override {}
    void SetLastEventDsp(qint32, const REventDsp &) override {}
    bool SendStatus(const RControlStatusDsp &) override { return false; }

    RControl &AddControl(qint32 ID, const QString &Name, bool Enabled = true)
    {
        RControl c;
        c.ControlID = ID;
        c.ControlName = Name;
        c.Enabled = Enabled;
        Controls.append(c);
        return Controls.last();
    }
    REmployee &AddEmployee(qint32 ID, const QString &Code, const QString &Name)
    {
        REmployee e;
        e.EmployeeID = ID;
        e.EmployeeCode = Code;
        e.EmployeeName = Name;
        Employees.append(e);
        return Employees.last();
    }
    RDoor &AddDoor(qint32 ID, qint32 ControlID, qint32 Address, const QString &Name)
    {
        RDoor d;
        d.DoorID = ID;
        d.ControlID = ControlID;
        d.Address = Address;
        d.DoorName = Name;
        Doors.append(d);
        return Doors.last();
    }
};

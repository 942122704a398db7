// What an employee's access holds on every controller, for the access change tracker and the
// downloads.
#include "access/EmpAccessState.h"

#include "access/TAllDev.h"
#include "access/TEmployee.h"
#include "controllers/TAllDoor.h"
#include "controllers/TAllKVControl.h"

// Fills one of three fields by controller type: STDoors (with Mask) for the 32-door family, Mask
// alone for KVYW6100, otherwise Doors, indexed by door address. With no AllDoor, the last case
// leaves Doors empty.
RAcsCover CoverOf(const TAcsEval &Eval, qint32 AccessID, const TAcsItemList &Items, const TKVControl &Control)
{
    RAcsCover cov;
    cov.ControlID = Control.Data().ControlID;
    if (Control.isST()) {
        cov.Mask = Eval.EmpSTAccessData(AccessID, Items, cov.ControlID, 0, cov.STDoors);
    } else if (Control.Data().ControlType == KVYW6100) {
        cov.Mask = Eval.EmpYWAccessData(AccessID, Items, cov.ControlID);
    } else if (AllDoor) {
        for (const TDoor *d : AllDoor->DoorsOf(cov.ControlID)) {
            const int addr = d->Data().Address;
            if (addr < 0 || addr >= 64)
                continue;
            // Grows on demand, in whatever order doors come: addresses 0 and 3 give size 4, with 1
            // and 2 left at zero.
            if (cov.Doors.size() <= addr)
                cov.Doors.resize(addr + 1);
            cov.Doors[addr] = Eval.EmpAccessData(AccessID, Items, cov.ControlID, addr);
        }
        // Trailing zeros go, so {5,0,0} becomes {5} and all-zero becomes empty; CoversSomething
        // relies on this, testing only for emptiness.
        while (!cov.Doors.isEmpty() && cov.Doors.last() == 0)
            cov.Doors.removeLast();
    }
    return cov;
}

bool CoversSomething(const RAcsCover &c)
{
    return c.Mask || c.STDoors || !c.Doors.isEmpty();
}

TMyAcsList::REmpAccessState EmpAccessState(const TEmployee &Emp)
{
    TMyAcsList::REmpAccessState s;
    s.Emp = Emp.Emp();
    if (!AllKVControl)
        return s;
    const QList<TKVControl *> ctls = AllKVControl->Snapshot();
    TAcsEval ev;
    for (const TKVControl *c : ctls) {
        RAcsCover cov = CoverOf(ev, Emp.Emp().AccessID, Emp.Access(), *c);
        // Controllers granting nothing are left out, so a missing ControlID means no access there.
        if (CoversSomething(cov))
            s.Covers.append(std::move(cov));
    }
    return s;
}

void InstallEmpAccessState()
{
    // StateOf is static, so one call serves every TMyAcsList.
    TMyAcsList::StateOf = &EmpAccessState;
}

// What an employee's access holds on every controller, for the access change tracker.
#include "access/EmpAccessState.h"

#include "access/TAllDev.h"
#include "access/TEmployee.h"
#include "controllers/TAllDoor.h"
#include "controllers/TAllKVControl.h"

TMyAcsList::REmpAccessState EmpAccessState(const TEmployee &Emp)
{
    TMyAcsList::REmpAccessState s;
    s.Emp = Emp.Emp();
    if (!AllKVControl)
        return s;
    const QList<TKVControl *> ctls = AllKVControl->Snapshot();
    TAcsEval ev;
    for (const TKVControl *c : ctls) {
        RAcsCover cov;
        cov.ControlID = c->Data().ControlID;
        if (c->isST()) {
            cov.Mask = Emp.GetAccessSTData(cov.ControlID, 0, cov.STDoors, &ev);
        } else if (c->Data().ControlType == KVYW6100) {
            cov.Mask = Emp.GetYWAccessData(cov.ControlID, &ev);
        } else if (AllDoor) {
            for (const TDoor *d : AllDoor->DoorsOf(cov.ControlID)) {
                const int addr = d->Data().Address;
                if (addr < 0 || addr >= 64)
                    continue;
                if (cov.Doors.size() <= addr)
                    cov.Doors.resize(addr + 1);
                cov.Doors[addr] = Emp.GetAccessData(cov.ControlID, addr, &ev);
            }
            while (!cov.Doors.isEmpty() && cov.Doors.last() == 0)
                cov.Doors.removeLast();
        }
        if (cov.Mask || cov.STDoors || !cov.Doors.isEmpty())
            s.Covers.append(cov);
    }
    return s;
}

void InstallEmpAccessState()
{
    TMyAcsList::StateOf = &EmpAccessState;
}

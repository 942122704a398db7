// Pull commands of the access change tracker.
#include "controllers/TMyAcsList.h"

#include <QLoggingCategory>

#include "controllers/TAllKVControl.h"
#include "controllers/TAllPullCmd.h"
#include "controllers/TKVTcpData.h"
#include "data/TMDHardware.h"
#include "foundation/TConfig.h"
#include "foundation/TcpTool.h"

// Turns access changes and prepared controller data into hexadecimal frames stored as pull
// commands through the hardware data module. For an employee, AddEmpOld takes a snapshot before
// the change and AddEmpNew takes one after it, compares the two per controller and queues what
// differs. FOld and FNew carry that state between the two calls, so one tracker follows one
// employee at a time. StateOf must be assigned before either snapshot can hold anything.
Q_LOGGING_CATEGORY(lcTracker, "velmora.tracker")

TMyAcsList::TMyAcsList(TMDHardware *Hardware) : FHardware(Hardware) {}

TMDHardware *TMyAcsList::hw() const
{
    return FHardware ? FHardware : GetMDHardware();
}

bool TMyAcsList::SetData(qint32 ControlID, qint32 DoorAddress, const QByteArray &Data, qint32 Command,
                         qint32 DataIndex)
{
    if (!GetConfig()->RunConfig().PullCmd || Data.isEmpty())
        return false;
    // Pull_AddEmpCtrol answers 0 for a stored command; the queue is refreshed only then.
    const bool stored =
        hw()->Pull_AddEmpCtrol(0, ControlID, DoorAddress, DataIndex, Command, 9, TcpTool::HexToString(Data)) == 0;
    if (stored && AllPullCmd)
        AllPullCmd->Refresh();
    return stored;
}

bool TMyAcsList::SendEmpStatus(qint32 ControlID, qint32 EmpID, qint32 Status, qint32 Group, const TChar10 &Data1,
                               const TChar10 &Data2)
{
    const QByteArray frame = TKVTcpData::EmpStatusFrame(EmpID, Status, Group, Data1, Data2);
    return hw()->Pull_AddEmpCtrol(EmpID, ControlID, 0, 0, TKVTcpData::CmdEmpStatus, 10,
                                  TcpTool::HexToString(frame)) == 0;
}

std::function<TMyAcsList::REmpAccessState(const TEmployee &)> TMyAcsList::StateOf;

void TMyAcsList::AddEmpOld(const TEmployee *Emp)
{
    if (!Emp)
        return;
    // Clearing the new side keeps NewSide from showing the previous employee until AddEmpNew runs.
    FNew = {};
    FOld = StateOf ? StateOf(*Emp) : REmpAccessState{};
}

namespace {
// The pointer leads into s.Covers, so it holds only while that list is unchanged; null means
// nothing is granted on this controller.
const RAcsCover *coverOf(const TMyAcsList::REmpAccessState &s, qint32 ControlID)
{
    for (const RAcsCover &c : s.Covers)
        if (c.ControlID == ControlID)
            return &c;
    return nullptr;
}
} // namespace

// With the same employee data, old covers on controllers 1 and 2 and new ones on 2 and 3 give ids
// 2, 3, 1. If 2 is equal on both sides it is skipped, 3 gets his access, 1 gets a removal, and the
// answer is 2.
int TMyAcsList::AddEmpNew(const TEmployee *Emp)
{
    if (!GetConfig()->RunConfig().PullCmd || !Emp || !StateOf)
        return 0;
    FNew = StateOf(*Emp);
    const REmployee &o = FOld.Emp, &n = FNew.Emp;
    if (o.EmployeeID > 0 && o.EmployeeID == n.EmployeeID &&
        (o.Deleted != n.Deleted || o.EmpEnable != n.EmpEnable || o.EndDate != n.EndDate ||
         o.EmployeeName != n.EmployeeName || o.CardNo != n.CardNo || o.PIN != n.PIN))
        FOld.Covers.clear();
    QList<qint32> ids;
    for (const RAcsCover &c : FNew.Covers)
        ids << c.ControlID;
    for (const RAcsCover &c : FOld.Covers)
        if (!ids.contains(c.ControlID))
            ids << c.ControlID;
    int queued = 0;
    bool failed = false;
    for (qint32 id : ids) {
        // A null after makes EmpEntry build the removal entry for this controller.
        const RAcsCover *before = coverOf(FOld, id), *after = coverOf(FNew, id);
        if (before && after && *before == *after)
            continue;
        const TKVControl *c = AllKVControl ? AllKVControl->GetControlByID(id) : nullptr;
        // A controller that is not in the list is passed over and does not count as a failure.
        if (!c)
            continue;
        const QByteArray frame = TKVTcpData::EmpDownloadFrame(TKVTcpData::EmpEntry(n, after, c->Data()));
        if (!frame.isEmpty() && hw()->Pull_AddEmpCtrol(n.EmployeeID, id, 0, 0, TKVTcpData::CmdEmpDownload, 0,
                                                        TcpTool::HexToString(frame)) == 0) {
            ++queued;
        } else {
            failed = true;
            qCWarning(lcTracker) << "employee" << n.EmployeeID << "could not be queued for controller" << id;
        }
    }
    if (queued && AllPullCmd)
        AllPullCmd->Refresh();
    // One failure does not stop the loop, so frames for other controllers may be queued even when
    // the answer is -1.
    return failed ? -1 : queued;
}

bool TMyAcsList::AddEmp2All(const TEmployee *Emp)
{
    if (!GetConfig()->RunConfig().PullCmd)
        return false;
    // With an empty old side no controller has a before, so none is skipped as unchanged.
    FOld = {};
    FNew = {};
    return AddEmpNew(Emp) >= 0;
}

namespace {
TMyAcsList *myAcsList = nullptr;
}

TMyAcsList *GetMyAcsList()
{
    if (!myAcsList)
        myAcsList = new TMyAcsList();
    return myAcsList;
}

// The exchange nulls the pointer, so a second call deletes nothing and a later GetMyAcsList makes
// a new tracker.
void FreeMyAcsList()
{
    delete std::exchange(myAcsList, nullptr);
}

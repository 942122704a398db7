// Pull commands of the access change tracker.
#include "controllers/TMyAcsList.h"

#include "controllers/TAllPullCmd.h"
#include "controllers/TKVTcpData.h"
#include "data/TMDHardware.h"
#include "foundation/TConfig.h"
#include "foundation/TcpTool.h"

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

namespace {
TMyAcsList *myAcsList = nullptr;
}

TMyAcsList *GetMyAcsList()
{
    if (!myAcsList)
        myAcsList = new TMyAcsList();
    return myAcsList;
}

void FreeMyAcsList()
{
    delete std::exchange(myAcsList, nullptr);
}

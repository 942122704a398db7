#pragma once

// The access change tracker's queueing of controller frames as pull commands: prepared data
// frames (time zones and other controller tables) and employee in/out status frames. The
// employee download side belongs to the employee managers.

#include <QByteArray>

#include "foundation/UDataType.h"

class TMDHardware;

class TMyAcsList
{
public:
    // Over the given hardware data module (GetMDHardware when none).
    explicit TMyAcsList(TMDHardware *Hardware = nullptr);

    // With "PullCmd" on: stores the frame as a pull command (employee 0, priority 9) and
    // refreshes the pull-command queue; answers whether it was stored. Off: nothing, false.
    bool SetData(qint32 ControlID, qint32 DoorAddress, const QByteArray &Data, qint32 Command, qint32 DataIndex);
    // Queues an employee status frame (command 102, priority 10); answers whether stored.
    bool SendEmpStatus(qint32 ControlID, qint32 EmpID, qint32 Status, qint32 Group, const TChar10 &Data1,
                       const TChar10 &Data2);

private:
    TMDHardware *hw() const;
    TMDHardware *FHardware = nullptr;
};

TMyAcsList *GetMyAcsList();
void FreeMyAcsList();

#pragma once

// The access change tracker: employee download frames (command 98) for the controllers whose
// share of an employee's access changed, prepared data frames (time zones and other controller
// tables) and employee in/out status frames, queued as pull commands. What an employee's
// access holds is answered by the employee managers (StateOf).

#include <QByteArray>
#include <QList>

#include <functional>

#include "controllers/TKVTcpData.h"
#include "foundation/UDataType.h"

class TEmployee;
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

    // The employee side (the employee managers answer StateOf: the evaluation lives above
    // this layer). AddEmpOld empties both sides and records what Emp's access holds now.
    void AddEmpOld(const TEmployee *Emp);
    // With "PullCmd" on: records the state after the change and queues a command-98 frame
    // (priority 0) for each controller whose share changed (all of his controllers when his
    // card, PIN, name, end date, enabled or deleted flag changed). Answers the frames queued,
    // -1 when any could not be stored (logged), 0 with "PullCmd" off.
    int AddEmpNew(const TEmployee *Emp);
    // With "PullCmd" on: every controller his access holds gets him; false when off or when a
    // frame could not be stored.
    bool AddEmp2All(const TEmployee *Emp);

    struct REmpAccessState
    {
        REmployee Emp;
        QList<RAcsCover> Covers; // controllers where something is granted, in controller order
    };
    static std::function<REmpAccessState(const TEmployee &)> StateOf;
    const REmpAccessState &OldSide() const { return FOld; }
    const REmpAccessState &NewSide() const { return FNew; }

private:
    TMDHardware *hw() const;
    TMDHardware *FHardware = nullptr;
    REmpAccessState FOld, FNew;
};

TMyAcsList *GetMyAcsList();
void FreeMyAcsList();

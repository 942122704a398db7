#pragma once

// The base of every controller object: the controller's record, its last status, the online
// and busy flags, the door and time-zone counts by type, the status filter that feeds the
// status queue, and the virtual command set through which the rest of the client commands a
// controller. Commands answer true when the controller (or the server program) accepted them;
// LastResult keeps the result code for the caller's message.

#include <QList>
#include <QString>

#include <atomic>
#include <functional>
#include <mutex>

#include "foundation/UBClass.h"
#include "foundation/UDataType.h"

class TKVControl : public TBClass<RControl>
{
public:
    explicit TKVControl(const RControl &AData);
    ~TKVControl() override;
    TKVControl(const TKVControl &) = delete;
    TKVControl &operator=(const TKVControl &) = delete;

    // Doors and door time zones of a controller type.
    static int GetDoorNum(int ControlType);
    static int GetTZNum(int ControlType);
    // The 32-door and 16-door family (types 3 to 7).
    bool isST() const;
    bool isNetwork() const { return FData.ByIP; }

    // A test card event for the card text, as if the controller had reported it, handed to the
    // event sink when one is set. Always true.
    virtual bool TestFunction(const QString &value);

    virtual bool SetTime();
    virtual bool StopTCP();
    // True while a download runs on the controller.
    virtual bool CheckDowning(bool Show);
    virtual bool LockDoor(const RDoor &Door, bool ALock);
    virtual bool SetAlarm(int index, bool AClose, bool ALong);
    virtual bool SetFire(bool NoThread, bool AClose, bool ALong);
    virtual bool OpenLong(const RDoor &Door);
    virtual bool opendoor(const RDoor &Door);
    virtual bool CloseDoor(const RDoor &Door);
    virtual bool opendoor(int index);
    virtual bool CloseDoor(int index);
    virtual bool DelCard(const TChar4 &Card);
    // Sends one employee's download entry.
    virtual bool SendEmpX(const REmp2TCPData &Entry);
    virtual bool SendEmpStatus(int EmpIndex, int Status, const TChar10 &buf, const TChar10 &buf2, int Group);
    // The controller's connection is up (network: its command channel is open).
    virtual bool GetActive() const { return false; }

    // Face terminals, which the manager connects and disconnects with the others (StartTCP)
    // and gives the selected employees in its download job; nothing for other controllers.
    virtual bool IsFaceTerminal() const { return false; }
    virtual void Connect() {}
    virtual void DisConnect() {}
    // Starts writing these employees to the terminal; false when it cannot start.
    virtual bool DownSelectEmp(const QList<qint32> &IDs)
    {
        Q_UNUSED(IDs);
        return false;
    }

    // Keeps a status unless it equals the kept one and no more than 5 status ticks passed;
    // a kept status goes to the status queue and restarts the tick count.
    virtual void SendStatus(const RControlStatusDsp &AStatusNow);
    // One status tick (the manager's 1000 ms status timer).
    void StatusTick() { ++FTick; }
    RControlStatusDsp StatusNow() const;

    std::atomic<bool> FLink{false};
    std::atomic<bool> FisBusy{false};
    std::atomic<bool> FDowning{false};
    // Result code of the last command: -1 done, 1 to 6 as the server program's codes.
    std::atomic<int> LastResult{0};

    // Where TestFunction hands its event (the event dispatcher, once it exists).
    static std::function<void(const REventDsp &)> EventSink;

protected:
    // Logs a failed command with its code and keeps the code.
    bool finish(const char *what, bool ok, int code);

    mutable std::mutex FStatusLock;
    RControlStatusDsp FStatusNow;
    bool FHasStatus = false;
    std::atomic<int> FTick{0};
};

// Two statuses that the map shows alike (link, online, state, function and version bytes,
// event flags, door states, the 32-door and YW parts).
bool SameControlState(const RControlStatusDsp &a, const RControlStatusDsp &b);

#pragma once

// The network controllers. The server program runs them; a network controller object's
// "client socket" is its command channel to the server program: open (SetActive true, when
// "RUNCONFIG" "Connect" is on) it sends the commands as server messages, closed (StopTCP) it
// sends nothing and answers false with code 3.

#include <QJsonObject>

#include <memory>

#include "controllers/ServerMessage.h"
#include "controllers/TKVControl.h"

class TTcpThread;

class TBBTCPControl : public TKVControl
{
public:
    explicit TBBTCPControl(const RControl &AData);
    ~TBBTCPControl() override;

    bool GetActive() const override { return FActive; }
    void SetActive(bool Value);
    // The controller's own worker thread (made when first asked for).
    TTcpThread *Thread();

    bool SetTime() override;
    bool StopTCP() override;
    bool LockDoor(const RDoor &Door, bool ALock) override;
    bool SetAlarm(int index, bool AClose, bool ALong) override;
    bool SetFire(bool NoThread, bool AClose, bool ALong) override;
    bool OpenLong(const RDoor &Door) override;
    bool opendoor(const RDoor &Door) override;
    bool CloseDoor(const RDoor &Door) override;
    bool opendoor(int index) override;
    bool CloseDoor(int index) override;
    bool DelCard(const TChar4 &Card) override;
    // One employee's download entry as "DownloadCard" (fields: EntryFields).
    bool SendEmpX(const REmp2TCPData &Entry) override;
    // The entries in packs of the controller's CardNumInPack (at least 1) as "DownloadCards",
    // on the calling (worker) thread; stops between packs when FBreakRun is set. False when a
    // pack failed or the download was broken off.
    bool DownAllEmpByPackAncy(TTcpThread *Thread, const QList<REmp2TCPData> &Entries);
    // The entries one by one as "DownloadCard"; the same stops.
    bool DownSelectEmpAncy(TTcpThread *Thread, const QList<REmp2TCPData> &Entries);
    // EmpID, Card (8 hex), PIN (8 hex, PIN4), ValidUntil ("yyyy-MM-dd HH:mm"), Status, TZ (8 hex:
    // TZA..TZD), STData (64 hex), Name, Flags (bit 0 isOrPIN .. 5 ClientFun).
    static QJsonObject EntryFields(const REmp2TCPData &Entry);
    // With "PullCmd" on the status is queued as a pull command; otherwise a server message.
    bool SendEmpStatus(int EmpIndex, int Status, const TChar10 &buf, const TChar10 &buf2, int Group) override;

    // The controller's own stop request for a running download.
    std::atomic<bool> FBreakRun{false};

protected:
    bool send(const char *what, TServerOp op, int target, const QJsonObject &fields = {});

    std::atomic<bool> FActive{false};
    std::unique_ptr<TTcpThread> FThread;
};

// The TCP/IP controllers the manager's connection and fire operations act on.
class TBTCPControl : public TBBTCPControl
{
public:
    using TBBTCPControl::TBBTCPControl;
};

class T1TControl : public TBTCPControl
{
public:
    using TBTCPControl::TBTCPControl;
};
class T2TControl : public TBTCPControl
{
public:
    using TBTCPControl::TBTCPControl;
};
class T4TControl : public TBTCPControl
{
public:
    using TBTCPControl::TBTCPControl;
};
class T32TControl : public TBTCPControl
{
public:
    using TBTCPControl::TBTCPControl;
};
class T16TControl : public TBTCPControl
{
public:
    using TBTCPControl::TBTCPControl;
};
class TWire6Control : public TBTCPControl
{
public:
    using TBTCPControl::TBTCPControl;
};

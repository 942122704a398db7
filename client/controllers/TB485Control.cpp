// Serial controllers: one library call per command, with the net's port taken.
#include "controllers/TB485Control.h"

#include "controllers/TAllCOM.h"
#include "controllers/TKVTcpData.h"
#include "foundation/DateTimeValue.h"
#include "foundation/TcpTool.h"

template <class F> bool TB485Control::run(const char *what, F call)
{
    TCOM *net = FCOM485;
    if (!net)
        return finish(what, false, 3);
    const int net_id = net->Data().NetID, addr = FAddress;
    int code = 0;
    const bool ok = net->Run([&](const PordexaMachine &m) { return call(m, net_id, addr); }, code);
    return finish(what, ok, code);
}

bool TB485Control::GetActive() const
{
    TCOM *net = FCOM485;
    return net && net->FCOMOpened;
}

bool TB485Control::SetTime()
{
    const Time_Struct t = TcpTool::FormatTimeRecord(DateTimeValue::Now());
    const unsigned char clock[7] = {t.Second, t.Minute, t.Hour, t.Week, t.Day, t.month, t.Year};
    return run("SetTime", [&](const PordexaMachine &m, int n, int a) { return m.SetTime ? m.SetTime(n, a, clock) : 0; });
}

bool TB485Control::LockDoor(const RDoor &Door, bool ALock)
{
    return run("LockDoor", [&](const PordexaMachine &m, int n, int a) {
        return m.LockDoor ? m.LockDoor(n, a, Door.Address, ALock ? 1 : 0) : 0;
    });
}

bool TB485Control::SetAlarm(int index, bool AClose, bool ALong)
{
    return run("SetAlarm", [&](const PordexaMachine &m, int n, int a) {
        return m.SetAlarm ? m.SetAlarm(n, a, index, AClose ? 1 : 0, ALong ? 1 : 0) : 0;
    });
}

bool TB485Control::SetFire(bool, bool AClose, bool ALong)
{
    return run("SetFire", [&](const PordexaMachine &m, int n, int a) {
        return m.SetFire ? m.SetFire(n, a, AClose ? 1 : 0, ALong ? 1 : 0) : 0;
    });
}

bool TB485Control::OpenLong(const RDoor &Door)
{
    return run("OpenLong", [&](const PordexaMachine &m, int n, int a) {
        return m.OpenDoorLong ? m.OpenDoorLong(n, a, Door.Address) : 0;
    });
}

bool TB485Control::opendoor(const RDoor &Door)
{
    return opendoor(Door.Address);
}

bool TB485Control::CloseDoor(const RDoor &Door)
{
    return CloseDoor(Door.Address);
}

bool TB485Control::opendoor(int index)
{
    return run("opendoor",
               [&](const PordexaMachine &m, int n, int a) { return m.OpenDoor ? m.OpenDoor(n, a, index) : 0; });
}

bool TB485Control::CloseDoor(int index)
{
    return run("CloseDoor",
               [&](const PordexaMachine &m, int n, int a) { return m.CloseDoor ? m.CloseDoor(n, a, index) : 0; });
}

bool TB485Control::DelCard(const TChar4 &Card)
{
    return run("DelCard",
               [&](const PordexaMachine &m, int n, int a) { return m.DelCard ? m.DelCard(n, a, Card.data()) : 0; });
}

bool TB485Control::SendEmpStatus(int EmpIndex, int Status, const TChar10 &buf, const TChar10 &buf2, int Group)
{
    return run("SendEmpStatus", [&](const PordexaMachine &m, int n, int a) {
        return m.SendEmpStatus ? m.SendEmpStatus(n, a, EmpIndex, Status, Group, buf.data(), buf2.data()) : 0;
    });
}

bool TB485Control::SendEmpX(const REmp2TCPData &Entry)
{
    // Serial controllers take the command-98 frame through the library's frame transfer.
    const QByteArray frame = TKVTcpData::EmpDownloadFrame(Entry);
    return run("SendEmpX", [&](const PordexaMachine &m, int n, int a) {
        if (!m.Transfer || frame.isEmpty())
            return 0;
        unsigned char reply[TKVTcpData::MaxFrame];
        int replyLength = int(sizeof reply);
        return m.Transfer(n, a, reinterpret_cast<const unsigned char *>(frame.constData()), int(frame.size()), reply,
                          &replyLength, 1000);
    });
}

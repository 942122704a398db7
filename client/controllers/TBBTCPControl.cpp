// Network controllers: commands as server messages over the command client.
#include "controllers/TBBTCPControl.h"

#include <QDateTime>

#include "controllers/TMyAcsList.h"
#include "controllers/TTcpThread.h"
#include "controllers/TUDPClientSystem.h"
#include "foundation/TConfig.h"

TBBTCPControl::TBBTCPControl(const RControl &AData) : TKVControl(AData) {}

TBBTCPControl::~TBBTCPControl() = default;

void TBBTCPControl::SetActive(bool Value)
{
    if (!Value) {
        FActive = false;
        return;
    }
    if (GetConfig()->RunConfig().Connect)
        FActive = true;
}

TTcpThread *TBBTCPControl::Thread()
{
    if (!FThread)
        FThread = std::make_unique<TTcpThread>();
    return FThread.get();
}

bool TBBTCPControl::send(const char *what, TServerOp op, int target, const QJsonObject &fields)
{
    if (!GetActive())
        return finish(what, false, 3);
    int code = 0;
    const bool ok = TUDPClientSystem::Command(op, FData.ControlID, target, fields, code);
    return finish(what, ok, code);
}

bool TBBTCPControl::StopTCP()
{
    FActive = false;
    FBreakRun = true;
    return true;
}

bool TBBTCPControl::SetTime()
{
    return send("SetTime", TServerOp::SetTime, 0,
                {{QStringLiteral("Time"),
                  QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))}});
}

bool TBBTCPControl::LockDoor(const RDoor &Door, bool ALock)
{
    return send("LockDoor", TServerOp::LockDoor, Door.Address, {{QStringLiteral("Lock"), ALock}});
}

bool TBBTCPControl::SetAlarm(int index, bool AClose, bool ALong)
{
    return send("SetAlarm", TServerOp::SetAlarm, index,
                {{QStringLiteral("Close"), AClose}, {QStringLiteral("Long"), ALong}});
}

bool TBBTCPControl::SetFire(bool, bool AClose, bool ALong)
{
    return send("SetFire", TServerOp::SetFire, 0,
                {{QStringLiteral("Close"), AClose}, {QStringLiteral("Long"), ALong}, {QStringLiteral("Fire"), true}});
}

bool TBBTCPControl::OpenLong(const RDoor &Door)
{
    return send("OpenLong", TServerOp::OpenDoorLong, Door.Address);
}

bool TBBTCPControl::opendoor(const RDoor &Door)
{
    return send("opendoor", TServerOp::OpenDoor, Door.Address);
}

bool TBBTCPControl::CloseDoor(const RDoor &Door)
{
    return send("CloseDoor", TServerOp::CloseDoor, Door.Address);
}

bool TBBTCPControl::opendoor(int index)
{
    return send("opendoor", TServerOp::OpenDoor, index);
}

bool TBBTCPControl::CloseDoor(int index)
{
    return send("CloseDoor", TServerOp::CloseDoor, index);
}

bool TBBTCPControl::DelCard(const TChar4 &Card)
{
    const QByteArray card(reinterpret_cast<const char *>(Card.data()), int(Card.size()));
    return send("DelCard", TServerOp::DelCard, 0,
                {{QStringLiteral("Card"), QString::fromLatin1(card.toHex().toUpper())},
                 {QStringLiteral("Delete"), true}});
}

bool TBBTCPControl::SendEmpStatus(int EmpIndex, int Status, const TChar10 &buf, const TChar10 &buf2, int Group)
{
    if (GetConfig()->RunConfig().PullCmd) {
        const bool ok = GetMyAcsList()->SendEmpStatus(FData.ControlID, EmpIndex, Status, Group, buf, buf2);
        return finish("SendEmpStatus", ok, ok ? -1 : 6);
    }
    const auto hex = [](const TChar10 &b) {
        return QString::fromLatin1(
            QByteArray(reinterpret_cast<const char *>(b.data()), int(b.size())).toHex().toUpper());
    };
    return send("SendEmpStatus", TServerOp::SendEmpStatus, 0,
                {{QStringLiteral("EmpIndex"), EmpIndex},
                 {QStringLiteral("Status"), Status},
                 {QStringLiteral("Group"), Group},
                 {QStringLiteral("Data1"), hex(buf)},
                 {QStringLiteral("Data2"), hex(buf2)}});
}

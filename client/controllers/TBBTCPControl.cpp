// Network controllers: commands as server messages over the command client.
#include "controllers/TBBTCPControl.h"

#include <QDateTime>
#include <QJsonArray>

#include <algorithm>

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

QJsonObject TBBTCPControl::EntryFields(const REmp2TCPData &e)
{
    auto hex = [](const auto &a) {
        return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(a.data()), int(a.size())).toHex().toUpper());
    };
    const TChar4 tz{e.TZA, e.TZB, e.TZC, e.TZD};
    const int flags = (e.isOrPIN ? 1 : 0) | (e.isEndDate ? 2 : 0) | (e.isCardorPIN ? 4 : 0) | (e.isShowName ? 8 : 0) |
                      (e.isCard8 ? 16 : 0) | (e.ClientFun ? 32 : 0);
    return {{QStringLiteral("EmpID"), e.EmpID},
            {QStringLiteral("Card"), hex(e.Card)},
            {QStringLiteral("PIN"), hex(e.PIN4)},
            {QStringLiteral("ValidUntil"), QStringLiteral("%1-%2-%3 %4:%5")
                                               .arg(e.vYear, 4, 10, QLatin1Char('0'))
                                               .arg(e.vMonth, 2, 10, QLatin1Char('0'))
                                               .arg(e.vDay, 2, 10, QLatin1Char('0'))
                                               .arg(e.vHour, 2, 10, QLatin1Char('0'))
                                               .arg(e.vMinute, 2, 10, QLatin1Char('0'))},
            {QStringLiteral("Status"), int(e.Status)},
            {QStringLiteral("TZ"), hex(tz)},
            {QStringLiteral("STData"), hex(e.STData)},
            {QStringLiteral("Name"), e.MyName},
            {QStringLiteral("Flags"), flags}};
}

bool TBBTCPControl::SendEmpX(const REmp2TCPData &Entry)
{
    return send("SendEmpX", TServerOp::SendEmp, 0, EntryFields(Entry));
}

bool TBBTCPControl::DownAllEmpByPackAncy(TTcpThread *, const QList<REmp2TCPData> &Entries)
{
    // CardNumInPack is not stored with the controller: 10 when it is not set.
    const int pack = FData.ControlFun.CardNumInPack > 0 ? int(FData.ControlFun.CardNumInPack) : 10;
    bool ok = true;
    FisBusy = true;
    for (qsizetype i = 0; i < Entries.size() && ok; i += pack) {
        if (FBreakRun) {
            ok = false;
            break;
        }
        QJsonArray cards;
        for (qsizetype j = i; j < std::min(Entries.size(), i + pack); ++j)
            cards.append(EntryFields(Entries.at(j)));
        ok = send("DownAllEmpByPackAncy", TServerOp::SendEmps, 0, {{QStringLiteral("Cards"), cards}});
    }
    FisBusy = false;
    return ok;
}

bool TBBTCPControl::DownSelectEmpAncy(TTcpThread *, const QList<REmp2TCPData> &Entries)
{
    bool ok = true;
    FisBusy = true;
    for (const REmp2TCPData &e : Entries) {
        if (FBreakRun) {
            ok = false;
            break;
        }
        if (!send("DownSelectEmpAncy", TServerOp::SendEmp, 0, EntryFields(e))) {
            ok = false;
            break;
        }
    }
    FisBusy = false;
    return ok;
}

// The server command message table and the message builder.
#include "controllers/ServerMessage.h"

#include <QStringList>

#include <mutex>
#include <stdexcept>

#include "data/TUser.h"

namespace {

constexpr RServerOpRow kRows[] = {
    {TServerOp::OpenDoor, "OpenDoor", ""},
    {TServerOp::OpenDoorLong, "OpenDoorLong", ""},
    {TServerOp::CloseDoor, "CloseDoor", ""},
    {TServerOp::LockDoor, "LockDoor", "Lock"},
    {TServerOp::SetAlarm, "SetAlarm", "Close,Long"},
    {TServerOp::SetFire, "SetAlarm", "Close,Long,Fire"},
    {TServerOp::SetTime, "Update", "Time"},
    {TServerOp::SendEmpStatus, "Update", "EmpIndex,Status,Group,Data1,Data2"},
    {TServerOp::DelCard, "DownloadCard", "Card,Delete"},
    {TServerOp::SendEmp, "DownloadCard", "EmpID,Card,PIN,ValidUntil,Status,TZ,STData,Name,Flags"},
    {TServerOp::SendEmps, "DownloadCards", "Cards"},
};

std::mutex userLock;
QString userCode;
qint32 userID = 0;

void takeCurUser()
{
    std::lock_guard lock(userLock);
    userCode = CurUser ? CurUser->Data().UserCode : QString();
    userID = CurUser ? CurUser->Data().UserID : 0;
}

const int userListener = AddCurUserListener(takeCurUser);

} // namespace

const RServerOpRow &ServerOpRow(TServerOp op)
{
    for (const RServerOpRow &r : kRows)
        if (r.Op == op)
            return r;
    throw std::logic_error("no row for this server operation");
}

void ServerMessageUser(QString &UserCode, qint32 &UserID)
{
    (void)userListener;
    std::lock_guard lock(userLock);
    UserCode = userCode;
    UserID = userID;
}

QJsonObject ServerMessage(TServerOp op, qint32 ControlID, qint32 Target, const QJsonObject &fields)
{
    const RServerOpRow &row = ServerOpRow(op);
    const QStringList names = QString::fromLatin1(row.Fields).split(u',', Qt::SkipEmptyParts);
    if (names.size() != fields.size())
        throw std::logic_error(std::string("wrong fields for ") + row.Cmd);
    QJsonObject m;
    m.insert(QStringLiteral("Cmd"), QString::fromLatin1(row.Cmd));
    m.insert(QStringLiteral("ControlID"), ControlID);
    m.insert(QStringLiteral("Target"), Target);
    for (const QString &n : names) {
        if (!fields.contains(n))
            throw std::logic_error(std::string("missing field ") + n.toStdString());
        m.insert(n, fields.value(n));
    }
    QString code;
    qint32 id = 0;
    ServerMessageUser(code, id);
    m.insert(QStringLiteral("UserCode"), code);
    m.insert(QStringLiteral("UserID"), id);
    return m;
}

#pragma once

// The messages of the server command protocol, one table row per operation (the table in
// client/controllers/README.md is the same): the "Cmd" text, what "Target" holds, and the
// further fields the operation adds.

#include <QJsonObject>
#include <QString>

enum class TServerOp { OpenDoor, OpenDoorLong, CloseDoor, LockDoor, SetAlarm, SetFire, SetTime, SendEmpStatus, DelCard, SendEmp,
                       SendEmps };

struct RServerOpRow
{
    TServerOp Op;
    const char *Cmd;
    const char *Fields; // the further fields, separated by ","
};

const RServerOpRow &ServerOpRow(TServerOp op);

// The whole message: "Cmd", "ControlID", "Target", the operation's fields (checked against
// the row: a missing or extra field is a programming error and throws std::logic_error),
// "UserCode" and "UserID" of the logged-in operator (empty and 0 without one).
QJsonObject ServerMessage(TServerOp op, qint32 ControlID, qint32 Target, const QJsonObject &fields);

// The operator the messages name, kept for worker threads (updated at every login).
void ServerMessageUser(QString &UserCode, qint32 &UserID);

#pragma once

// The command client to the server program: one compact UTF-8 JSON object per UDP datagram,
// one reply with an integer "Result" (-1 done; 1 object not found, 2 no right, 3 not
// connected, 4 busy, 5 time-out, 6 failed). Every command opens a fresh socket in the calling
// thread and waits (blocking) for a datagram from the server's own address and port, so a late
// reply to an earlier command, or a datagram from any other host or port, is never taken for
// this command's answer.

#include <QHostAddress>
#include <QJsonObject>
#include <QString>

#include "controllers/ServerMessage.h"

class TUDPClientSystem
{
public:
    TUDPClientSystem() = delete;

    // The server program's address: "RUNCONFIG" "ServerHost" and "ServerPort" of Config.ini
    // unless set here (tests). "." and an empty host name mean this computer.
    static void SetServer(const QString &host, quint16 port);
    static void UseConfiguredServer();
    // How long a command waits for its reply (400 ms unless set).
    static void SetTimeout(int ms);
    static int Timeout();

    // Sends the message and waits for its reply. True when "Result" is -1; code receives the
    // result (5 when no reply came in time, 6 for a reply that is not an object with an
    // integer "Result", 3 when the server's name cannot be resolved).
    static bool Exchange(const QJsonObject &msg, int &code);
    // Builds the message of an operation (the operator's code and ID included) and exchanges it.
    static bool Command(TServerOp op, qint32 ControlID, qint32 Target, const QJsonObject &fields, int &code);

    // The result code a reply datagram carries; 6 when it is not an object with an integer
    // "Result" (valid then tells it apart from a reply whose "Result" is 6).
    static int ReplyCode(const QByteArray &datagram, bool *valid = nullptr);
};

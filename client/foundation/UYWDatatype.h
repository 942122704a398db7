#pragma once

// Value records of the YW controller family's configuration tables, and the hexadecimal text in
// which their byte arrays are stored (database columns and configuration files).

#include "foundation/UDataType.h"

#include <QString>

#include <array>

struct RReader485
{
    QString serial;
};

struct RCardMast
{
    quint8 bitLen = 0;
    quint8 OddParity = 0;
    quint8 EvenParity = 0;
    bool CheckOdd = false;
    bool CheckEven = false;
    bool CardReturn = false;
    qint64 OddMast = 0;
    qint64 EvenMast = 0;
    qint64 CardMast = 0;
};

struct RAction
{
    qint32 TZList = 0;
    bool Record1 = false;
    quint8 EventType1 = 0;
    quint8 Tiger = 0;
    TInNodeNum InNode{};
    TOutNodeNum ONode{};
    TOutNodeNum OutNode{};
    quint16 OpenTime = 0;
    quint16 Wait = 0;
    bool Record2 = false;
    quint8 EventType2 = 0;
    bool Rec = false;
    quint8 Eventtype = 0;
    quint8 EventReader = 0;
    quint8 EventDoor = 0;
    quint8 EventInout = 0;
    bool NextActEnble = false;
    quint8 NextActIndex = 0;
};

struct RReadAction
{
    quint8 Reader = 0;
    quint8 EventDoor = 0;
    qint32 TZList = 0;
    bool Path = false;
    quint8 Reader485 = 0;
    TInNodeNum InNode{};
    TOutNodeNum ONode{};
    TOutNodeNum OutNode{};
    quint16 OpenTime = 0;
    quint16 Wait = 0;
    bool CheckCard = false;
    bool CheckAcs = false;
    quint8 Identify = 0;
    bool PassBack = false;
    quint8 MCards = 0;
    bool CheckTimes = false;
    bool Record1 = false;
    quint8 EventType1 = 0;
    bool NextActEnble1 = false;
    quint8 NextActIndex1 = 0;
    bool Record2 = false;
    quint8 EventType2 = 0;
    bool NextActEnble2 = false;
    quint8 NextActIndex2 = 0;
    bool Record3 = false;
    quint8 EventType3 = 0;
    bool NextActEnble3 = false;
    quint8 NextActIndex3 = 0;
    bool Record4 = false;
    quint8 EventType4 = 0;
    bool NextActEnble4 = false;
    quint8 NextActIndex4 = 0;
    bool Record5 = false;
    quint8 EventType5 = 0;
    bool NextActEnble5 = false;
    quint8 NextActIndex5 = 0;
    bool Record6 = false;
    quint8 EventType6 = 0;
    bool NextActEnble6 = false;
    quint8 NextActIndex6 = 0;
    bool Record7 = false;
    quint8 EventType7 = 0;
    bool NextActEnble7 = false;
    quint8 NextActIndex7 = 0;
};

struct RTimerAction
{
    qint32 TZList = 0;
    quint16 Times = 0;
    quint16 TimerSeconds = 0;
    TInNodeNum InNode{};
    TOutNodeNum ONode{};
    TOutNodeNum OutNode{};
    quint16 OpenTime = 0;
    bool Rec = false;
    quint8 Eventtype = 0;
    quint8 Door = 0;
    quint8 Step = 0;
};

struct RSensor
{
    quint8 Door = 0;
    bool OrInOut = false;
    TInNodeNum InNode{};
    TOutNodeNum OutNode{};
};

struct RYWTemp
{
    bool Enable = false;
    bool ActEnble = false;
    qint32 ActIndex = 0;
    qint32 Buchang = 0;
    qint32 TempFrm = 0;
    qint32 TempTo = 0;
    qint32 EventType = 0;
};

struct RYWSystem
{
    TOutNodeMastNum OutNodeMast{};
    std::array<RYWTemp, 4> YWTemp{};
    bool UseAES = false;
    QString AESPin;  // the controller's AES code; never logged or shown
};

// The first count bytes as uppercase hexadecimal, two digits each.
QString BytesToHexText(const quint8 *bytes, int count);
// count bytes from the first 2 x count characters (further characters ignored). False, bytes
// untouched, when the text is shorter or a pair is not hexadecimal.
bool HexTextToBytes(const QString &text, quint8 *bytes, int count);

template <size_t N> QString BytesToHexText(const std::array<quint8, N> &bytes)
{
    return BytesToHexText(bytes.data(), int(N));
}

template <size_t N> bool HexTextToBytes(const QString &text, std::array<quint8, N> &bytes)
{
    return HexTextToBytes(text, bytes.data(), int(N));
}

#pragma once

// Controller frames: 0x02, configuration byte 0, command, 0xFF, door, 16-bit little-endian
// data length, data, XOR of every byte before it, 0x03; at most 512 bytes. With "UseAESA"
// selecting a frame key the whole frame is enciphered (AES-128, zero-padded to 16 bytes).
//
// Data of the frames this client queues (little-endian numbers):
//   command 13, set one door time zone; door byte = door address + 1; 22 bytes:
//     Item, From hour, minute, second, To hour, minute, second, End year - 2000, month, day
//     (2000-01-01: no limit), week byte (bit 0 Monday .. bit 6 Sunday, bit 7 holidays),
//     Enabled (not Deleted), PassBack, Indetify, month mask (4), Group (4, low 32 bits).
//   command 102, employee in/out status; door byte 0; 29 bytes:
//     employee index (4), status (1), group (4), Data1 (10), Data2 (10).
//   command 98, one employee's download entry (REmp2TCPData) for one controller; door byte 0;
//     63 bytes + name: Card (4, most significant first; 0 when the card is not one of the
//     reader format), PIN (2, BCD), PIN2 (2), PIN4 (4), EmpID (4), valid-until year (2), month,
//     day, hour, minute, flags (bit 0 isOrPIN, 1 isEndDate, 2 isCardorPIN, 3 isShowName,
//     4 isCard8, 5 ClientFun), TZA, TZB, TZC, TZD (doors 0..3), Status (0 holds the access,
//     1 removed: deleted, disabled or no access left on this controller), STData (32), AB,
//     ESDValue, name length n (0..32), name (n bytes UTF-8, only with isShowName).
//     STData: door families: byte i = 1 + the lowest time zone granted on door address i
//     (0: none); YW: reader-action mask (4); 32-door: door mask (8) then time zone mask (4).

#include <QByteArray>
#include <QVector>

#include "foundation/UDataType.h"

// What an employee's access holds on one controller: the time zone mask of each door address
// (door families), the reader-action mask (YW) or the time zone mask and door mask (32-door).
struct RAcsCover
{
    qint32 ControlID = 0;
    QVector<qint32> Doors;
    qint32 Mask = 0;
    quint64 STDoors = 0;
    bool operator==(const RAcsCover &) const = default;
};

struct RFrame
{
    quint8 Config = 0;
    quint8 Command = 0;
    quint8 Door = 0;
    QByteArray Data;
};

class TKVTcpData
{
public:
    TKVTcpData() = delete;

    static constexpr int MaxFrame = 512;
    static constexpr quint8 CmdSetTimeZone = 13;
    static constexpr quint8 CmdEmpStatus = 102;
    static constexpr quint8 CmdEmpDownload = 98;

    // An employee's download entry for one controller, with that controller's function flags;
    // Cover: what his access holds there (none: he is removed from the controller).
    static REmp2TCPData EmpEntry(const REmployee &Emp, const RAcsCover *Cover, const RControl &Control);
    static QByteArray EmpDownloadData(const REmp2TCPData &Entry);
    static QByteArray EmpDownloadFrame(const REmp2TCPData &Entry);

    // The frame bytes, enciphered when Cipher; empty when the data does not fit.
    static QByteArray Frame(quint8 Command, quint8 Door, const QByteArray &Data, bool Cipher);
    // Whether the configured frame key is in use ("UseAESA" 1 or 2).
    static bool CipherOn();

    static QByteArray TCPSetTimeZone(quint8 DoorAddress, const RDoorTimer &TimeZone);
    static QByteArray EmpStatusFrame(qint32 EmpIndex, qint32 Status, qint32 Group, const TChar10 &Data1,
                                     const TChar10 &Data2);

    // Reads one frame (deciphered first when Cipher). False for anything that is not exactly
    // one well-formed frame (padding zeros after an enciphered frame allowed).
    static bool ReadFrame(const QByteArray &bytes, bool Cipher, RFrame &out);
    // The same from the hexadecimal text of a pull-command row.
    static bool ReadHexFrame(const QString &hex, bool Cipher, RFrame &out);
};

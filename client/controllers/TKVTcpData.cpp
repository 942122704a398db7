// Controller frames: building, enciphering and reading back.
#include "controllers/TKVTcpData.h"

#include <QDate>
#include <QLoggingCategory>
#include <QString>

#include <bit>
#include <cmath>

#include "foundation/AES.h"
#include "foundation/DateTimeValue.h"
#include "foundation/TConfig.h"
#include "foundation/TcpTool.h"

namespace {

Q_LOGGING_CATEGORY(lcTcpData, "velmora.controller.frames")

void putLE(QByteArray &b, quint32 v, int n)
{
    for (int i = 0; i < n; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
}

// Hour, minute and second of a time of day.
void putTime(QByteArray &b, TDateTime t)
{
    int s = int(std::lround((t - std::floor(t)) * 86400.0));
    if (s >= 86400)
        s = 86399;
    b.append(char(s / 3600)).append(char(s / 60 % 60)).append(char(s % 60));
}

} // namespace

bool TKVTcpData::CipherOn()
{
    const int v = GetConfig()->RunConfig().UseAES_VN;
    return v == 1 || v == 2;
}

QByteArray TKVTcpData::Frame(quint8 Command, quint8 Door, const QByteArray &Data, bool Cipher)
{
    if (Data.size() > MaxFrame - 9)
        return {};
    QByteArray f;
    f.reserve(Data.size() + 9 + 16);
    f.append(char(0x02)).append(char(0)).append(char(Command)).append(char(0xFF)).append(char(Door));
    putLE(f, quint32(Data.size()), 2);
    f.append(Data);
    quint8 x = 0;
    for (char c : f)
        x ^= quint8(c);
    f.append(char(x)).append(char(0x03));
    if (Cipher) {
        const int n = f.size();
        f.resize((n + 15) / 16 * 16, '\0');
        AESEncryptFrame(reinterpret_cast<quint8 *>(f.data()), n);
    }
    return f;
}

QByteArray TKVTcpData::TCPSetTimeZone(quint8 DoorAddress, const RDoorTimer &TimeZone)
{
    const RDoorTimer &t = TimeZone;
    QByteArray d;
    d.append(char(t.Item & 0xFF));
    putTime(d, t.FromTime);
    putTime(d, t.ToTime);
    const QDate end = DateTimeValue::ToQt(t.EndDate).date();
    const int year = end.isValid() ? end.year() - 2000 : 0;
    d.append(char(year < 0 || year > 255 ? 0 : year))
        .append(char(end.isValid() ? end.month() : 1))
        .append(char(end.isValid() ? end.day() : 1));
    const bool days[8] = {t.Week1, t.week2, t.week3, t.week4, t.week5, t.week6, t.week7, t.Holiday};
    quint8 week = 0;
    for (int i = 0; i < 8; ++i)
        week |= days[i] ? quint8(1u << i) : 0;
    d.append(char(week)).append(char(t.Deleted ? 0 : 1)).append(char(t.PassBack ? 1 : 0)).append(char(t.Indetify));
    putLE(d, quint32(t.month), 4);
    putLE(d, quint32(t.Group & 0xFFFFFFFFu), 4);
    return Frame(CmdSetTimeZone, quint8(DoorAddress + 1), d, CipherOn());
}

QByteArray TKVTcpData::EmpStatusFrame(qint32 EmpIndex, qint32 Status, qint32 Group, const TChar10 &Data1,
                                      const TChar10 &Data2)
{
    QByteArray d;
    putLE(d, quint32(EmpIndex), 4);
    d.append(char(Status & 0xFF));
    putLE(d, quint32(Group), 4);
    d.append(reinterpret_cast<const char *>(Data1.data()), 10);
    d.append(reinterpret_cast<const char *>(Data2.data()), 10);
    return Frame(CmdEmpStatus, 0, d, CipherOn());
}

REmp2TCPData TKVTcpData::EmpEntry(const REmployee &Emp, const RAcsCover *Cover, const RControl &Control)
{
    REmp2TCPData d;
    // The cache holds the display form; the conversion to the stored form is FormatCardNo's own.
    // A card text that is no number goes as no card (0), and is logged.
    if (auto card = TcpTool::FormatCardNo(Emp.CardNo))
        d.Card = *card;
    else
        qCWarning(lcTcpData) << "employee" << Emp.EmployeeID << "card" << Emp.CardNo
                             << "is not a number: downloaded without a card";
    d.PIN = TcpTool::FormatCardPIN(Emp.PIN);
    d.PIN2 = TChar2{0xFF, 0xFF};
    d.PIN4 = TcpTool::FormatPIN4(Emp.PIN);
    d.EmpID = Emp.EmployeeID;
    const QDateTime end = DateTimeValue::ToQt(Emp.EndDate);
    if (end.isValid()) {
        d.vYear = end.date().year();
        d.vMonth = quint8(end.date().month());
        d.vDay = quint8(end.date().day());
        d.vHour = quint8(end.time().hour());
        d.vMinute = quint8(end.time().minute());
    }
    const RControlFun &f = Control.ControlFun;
    d.isOrPIN = f.isOrPIN;
    d.isEndDate = f.isEndDate;
    d.isCardorPIN = f.isCardorPIN;
    d.isShowName = f.isShowName;
    d.isCard8 = f.isCard8;
    const bool removed = !Cover || Emp.Deleted || !Emp.EmpEnable;
    d.Status = removed ? 1 : 0;
    if (!removed) {
        auto put = [&](int at, quint64 v, int n) {
            for (int i = 0; i < n; ++i)
                d.STData[at + i] = quint8(v >> (8 * i));
        };
        if (Control.ControlType >= KVBus32A && Control.ControlType <= KVBus16) {
            put(0, Cover->STDoors, 8);
            put(8, quint32(Cover->Mask), 4);
        } else if (Control.ControlType == KVYW6100) {
            put(0, quint32(Cover->Mask), 4);
        } else {
            for (int i = 0; i < std::min<int>(32, Cover->Doors.size()); ++i) {
                const quint32 m = quint32(Cover->Doors[i]);
                d.STData[i] = m ? quint8(std::countr_zero(m) + 1) : 0;
            }
            d.TZA = d.STData[0], d.TZB = d.STData[1], d.TZC = d.STData[2], d.TZD = d.STData[3];
        }
    }
    if (d.isShowName)
        d.MyName = Emp.EmployeeName;
    d.ESDValue = quint8(Emp.note3.toInt() & 0xFF);
    return d;
}

QByteArray TKVTcpData::EmpDownloadData(const REmp2TCPData &e)
{
    QByteArray d;
    auto bytes = [&](const auto &a) { d.append(reinterpret_cast<const char *>(a.data()), int(a.size())); };
    bytes(e.Card);
    bytes(e.PIN);
    bytes(e.PIN2);
    bytes(e.PIN4);
    putLE(d, quint32(e.EmpID), 4);
    putLE(d, quint32(e.vYear), 2);
    d.append(char(e.vMonth)).append(char(e.vDay)).append(char(e.vHour)).append(char(e.vMinute));
    const quint8 flags = (e.isOrPIN ? 1 : 0) | (e.isEndDate ? 2 : 0) | (e.isCardorPIN ? 4 : 0) |
                         (e.isShowName ? 8 : 0) | (e.isCard8 ? 16 : 0) | (e.ClientFun ? 32 : 0);
    d.append(char(flags)).append(char(e.TZA)).append(char(e.TZB)).append(char(e.TZC)).append(char(e.TZD));
    d.append(char(e.Status));
    bytes(e.STData);
    d.append(char(e.AB)).append(char(e.ESDValue));
    QByteArray name = e.MyName.toUtf8();
    if (name.size() > 32) {
        // Cut at a character boundary.
        int n = 32;
        while (n > 0 && (quint8(name[n]) & 0xC0) == 0x80)
            --n;
        name.truncate(n);
    }
    d.append(char(name.size())).append(name);
    return d;
}

QByteArray TKVTcpData::EmpDownloadFrame(const REmp2TCPData &Entry)
{
    return Frame(CmdEmpDownload, 0, EmpDownloadData(Entry), CipherOn());
}

bool TKVTcpData::ReadFrame(const QByteArray &bytes, bool Cipher, RFrame &out)
{
    QByteArray f = bytes;
    if (Cipher) {
        if (f.isEmpty() || f.size() % 16 != 0 || f.size() > MaxFrame + 15 ||
            !AESDecryptFrame(reinterpret_cast<quint8 *>(f.data()), f.size()))
            return false;
    }
    if (f.size() < 9 || f.size() > (Cipher ? MaxFrame + 15 : MaxFrame))
        return false;
    const auto *p = reinterpret_cast<const quint8 *>(f.constData());
    if (p[0] != 0x02 || p[3] != 0xFF)
        return false;
    const int len = p[5] | (p[6] << 8);
    const int end = 7 + len;
    if (end + 2 > f.size() || end + 2 > MaxFrame)
        return false;
    quint8 x = 0;
    for (int i = 0; i < end; ++i)
        x ^= p[i];
    if (p[end] != x || p[end + 1] != 0x03)
        return false;
    for (int i = end + 2; i < f.size(); ++i)
        if (!Cipher || p[i] != 0)
            return false;
    out.Config = p[1];
    out.Command = p[2];
    out.Door = p[4];
    out.Data = f.mid(7, len);
    return true;
}

bool TKVTcpData::ReadHexFrame(const QString &hex, bool Cipher, RFrame &out)
{
    if (!TcpTool::IsHexText(hex) || hex.size() > 2 * (MaxFrame + 15))
        return false;
    return ReadFrame(QByteArray::fromHex(hex.toLatin1()), Cipher, out);
}

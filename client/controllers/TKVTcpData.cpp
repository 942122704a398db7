// Controller frames: building, enciphering and reading back.
#include "controllers/TKVTcpData.h"

#include <QDate>
#include <QString>

#include <cmath>

#include "foundation/AES.h"
#include "foundation/DateTimeValue.h"
#include "foundation/TConfig.h"
#include "foundation/TcpTool.h"

namespace {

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

#include "foundation/UYWDatatype.h"

#include <QByteArray>

QString BytesToHexText(const quint8 *bytes, int count)
{
    if (bytes == nullptr || count <= 0)
        return QString();
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(bytes), count).toHex().toUpper());
}

bool HexTextToBytes(const QString &text, quint8 *bytes, int count)
{
    if (bytes == nullptr || count < 0 || text.size() < 2 * count)
        return false;
    QByteArray out(count, '\0');
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        const QString pair = text.mid(2 * i, 2);
        const uint v = pair.toUInt(&ok, 16);
        if (!ok || pair.trimmed().size() != 2 || pair.startsWith('+') || pair.startsWith('-'))
            return false;
        out[i] = char(v);
    }
    std::copy(out.begin(), out.end(), bytes);
    return true;
}

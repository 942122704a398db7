#pragma once
// What the damaged-file tests share: reproducible random bytes to damage a file with, and the
// operator's messages caught instead of shown.

#include "foundation/OperatorMessage.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <random>

namespace vmtest {

inline QByteArray RandomBytes(int ASize, unsigned ASeed)
{
    std::mt19937 gen(ASeed);
    QByteArray out(ASize, '\0');
    for (char &c : out)
        c = char(gen() & 0xFF);
    return out;
}

// The text as UTF-16LE with a byte-order mark, as older programs wrote their ini files.
inline QByteArray Utf16LeWithMark(const QString &AText)
{
    QByteArray out("\xFF\xFE");
    for (QChar ch : AText) {
        out.append(char(ch.unicode() & 0xFF));
        out.append(char(ch.unicode() >> 8));
    }
    return out;
}

struct RTold
{
    OperatorMessage::Icon Icon;
    QString Caption;
    QString Text;
};

// Every message box the program would show goes into AInto (answered as accepted); an empty
// handler is set back by OperatorMessage::SetHandler({}).
inline void CatchTold(QList<RTold> &AInto)
{
    OperatorMessage::SetHandler(
        [&AInto](OperatorMessage::Icon i, OperatorMessage::Buttons, const QString &c, const QString &t) {
            AInto.append({i, c, t});
            return true;
        });
}

} // namespace vmtest

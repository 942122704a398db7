#pragma once
// A style set of one's own for a test: the program folder's style list names one set, "Look",
// as the default, and the set's Stype.ini (path returned) takes the values the test writes.
#include <QDir>
#include <QString>

#include "platform/IniFile.h"

namespace vmtest {

inline QString WriteOwnStyleSet(const QString &folder)
{
    const QString root = folder + QStringLiteral("/Config/Stype");
    QDir().mkpath(root + QStringLiteral("/Stype0"));
    IniFile list(root + QStringLiteral("/StypeConfig.ini"));
    list.WriteInteger(QStringLiteral("DefaultSType"), QStringLiteral("DefaultSType"), 0);
    list.WriteString(QStringLiteral("Stype"), QStringLiteral("0"), QStringLiteral("Look"));
    return root + QStringLiteral("/Stype0/Stype.ini");
}

} // namespace vmtest

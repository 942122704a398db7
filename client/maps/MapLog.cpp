// Map failures go to the operation log, or to the warning output before the log exists.
#include "maps/MapLog.h"

#include "data/TAllLog.h"

#include <QDebug>

void MapLogError(const QString &ATitle, const QString &AMsg)
{
    qWarning().noquote() << ATitle << AMsg;
    if (AllLog)
        AllLog->AddLog(QStringLiteral("System"), ATitle, AMsg, false);
}

// Diagnostics of the access managers.
#include "access/AccessLog.h"

#include "data/TDebug.h"

Q_LOGGING_CATEGORY(lcAccess, "velmora.access")

void AccessLog(const QString &msg)
{
    qCWarning(lcAccess).noquote() << msg;
    if (Debug)
        Debug->AddDebug(msg);
}

// The video devices' software log line.
#include "video/VideoLog.h"

#include "data/TAllLog.h"

#include <QDebug>

void VideoLogLine(const QString &AClassName, const QString &AFunName, const QString &AMsg)
{
    const QString title = AClassName + u'.' + AFunName;
    qWarning().noquote() << title << AMsg;
    // Without an operation log the line has still gone to the warning output above; noquote keeps
    // the text unquoted.
    if (AllLog)
        AllLog->AddLog(QStringLiteral("System"), title, AMsg, false);
}

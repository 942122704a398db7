#pragma once

// Diagnostics of the access managers: category "velmora.access", and the debug queue when it
// exists. Callable from any thread.

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcAccess)

void AccessLog(const QString &msg);

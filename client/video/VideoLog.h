#pragma once

// Failures of the video devices for the software log: the operation log (and with it the text
// log) when it exists, title class.method, stored as a failure; always the program's warning
// output. Never given a password.

#include <QString>

void VideoLogLine(const QString &AClassName, const QString &AFunName, const QString &AMsg);

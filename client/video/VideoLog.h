#pragma once

// Failures of the video devices for the software log: the operation log when it exists (title
// class.method), always the program's warning output. Never given a password.

#include <QString>

void VideoLogLine(const QString &AClassName, const QString &AFunName, const QString &AMsg);

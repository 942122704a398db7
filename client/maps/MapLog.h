#pragma once

// Map failures worth an operator's notice (a bad store file, an object that failed on an
// event): the operation log when it exists, else the program's warning output.

#include <QString>

void MapLogError(const QString &ATitle, const QString &AMsg);

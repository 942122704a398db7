#pragma once

#include <QString>

// An error box captioned with the software name (the data layer's operator messages).
void ShowErrorBox(const QString &Text);

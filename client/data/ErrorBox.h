#pragma once
// The data layer's operator messages: an error box, and a notice that stops nothing (the main
// window's status bar shows it once the window registered itself).

#include <QString>

#include <functional>

// An error box captioned with the software name (the data layer's operator messages).
void ShowErrorBox(const QString &Text);

// Shows Text through the registered status notice, without a box; nothing when none is
// registered. UI thread.
void ShowStatusNotice(const QString &Text);
// Registers where notices are shown (the main window's status bar); an empty one ends it.
void SetStatusNotice(std::function<void(const QString &)> Show);

#pragma once

// Finds the main window of another running program by its executable's file name, on the X11
// display the program shows on.

#include <QString>

#include <cstdint>

// The first process (in process id order) whose executable's file name equals AExeName exactly;
// of it, the first top-level window, topmost first, that is mapped and accepts input. Answers
// its X11 window id, or 0 when there is no such process, window or display.
std::uintptr_t FindWindowByExeName(const QString &AExeName);

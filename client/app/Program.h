#pragma once
// The program's main block after the application object: single instance, start-up, message
// loop, and the release of what the application still holds.

// Answers the program's exit code (0 after a normal close or a failed login).
int RunProgram();

// Gives the application object the program's version, set once in the build; the start
// screen, the about box and the status bar show it. Called first, before any window.
void SetProgramVersion();

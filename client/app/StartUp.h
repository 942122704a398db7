#pragma once
// The start-up and shut-down sequences of the program: foundation objects, the login, the
// announced steps of the step tables (every subsystem's managers), the wiring of the event
// road to the map, and the release of everything again in groups.

class TAllControlType;
class TStartSteps;
class TFrmLiveEventMain;

// Registers every subsystem's hooks and the shell's own in the step tables (once).
void RegisterProgramSteps(TStartSteps &Steps);
// The shell's own hooks: the employee bar, the main window, the controller type table, the
// operator list and the foundation objects.
void RegisterShellSteps(TStartSteps &Steps);

// True when the main window is up; false when the program must end (login failed or
// cancelled; everything made so far is freed again).
bool StartUp();
// Runs the shut-down sequence (the main window has hidden itself and set AppExiting). A
// second call does nothing.
// While it runs, a database statement that has not come back after this long is cut.
constexpr int ShutDownStatementMs = 1000;
void ShutDown();
bool ShutDownDone();
// After the shut-down: ends the message loop (every loop, whatever window is open), and should
// the loop still run ShutDownLoopGuardMs later, ends the process there (everything is saved by
// then). EventLoopEnded, called once the loop has returned, stands the guard down.
constexpr int ShutDownLoopGuardMs = 3000;
void EndEventLoop();
void EventLoopEnded();
// What every shut-down does before its sequence: the poller is flagged as exiting, AppExiting
// is set and the controller status thread's OnEvent is cleared.
void BeginShutDown();
// After the message loop: a loop that a login inside the running program ended (attempt
// limit on an unlock or close, link dialog cancelled) runs the shut-down as a close does.
void ShutDownAfterLoop();
// Frees the foundation objects; each reference is emptied first, so a second call does nothing.
void FreeFoundation();
// Closes the start screen (the main window calls it when destroyed).
void CloseStartScreen();

// The controller type table (step "loadingData" to "DesUser").
extern TAllControlType *AllControlType;
// The main window (step "loadingMainForm"; owned by the application).
extern TFrmLiveEventMain *FrmMain;

#pragma once
// What the data layer registers in the start-up and shut-down steps: the debug queue, the
// event data module, the alarm query list, the event dispatcher with its last-event load, the
// device look-up's stand-in, and the release of the poller, the dispatcher, the debug queue and
// the operation log. Also the one poller of the program's life.

class TStartSteps;

// Registers the hooks once (a second call does nothing).
void RegisterEventRoad(TStartSteps &Steps);
// Creates the program-wide poller when none exists yet, starting from the dispatcher's last
// event (the main window's start timer calls this at every show).
void StartEventLiveGet();
// Frees the poller, the dispatcher, the alarm query list and the debug queue, in this order
// (each only when it exists; references are emptied first).
void FreeEventLiveGet();
void FreeEventDsp();
void FreeAllAlarmEvent();
void FreeDebug();

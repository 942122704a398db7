#pragma once

// The map's work in the start-up and shut-down sequences, registered in the step tables:
// stores read at "loadingDatabase", the event type window at "loadingEventType", placement,
// objects and windows at "loadingMap"; places saved at "StopEvent", timers and video stopped at
// "StopVideo", objects freed at "Desvideo", the window list at "DesMap", stores at "Desfinish".

class TStartSteps;

void RegisterMapSteps(TStartSteps &Steps);

// The work of "loadingMap": first map and placement of controllers and doors without an item,
// the map object menus, the map object list, the map window list, the map manager and map
// main windows.
void CreateMapWindows();

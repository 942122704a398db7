#pragma once

// The access managers' hooks in the start-up and shut-down sequences.

class TStartSteps;

// The evaluator at "loadingData" (freed at "DesDev"); the access levels at "loadingTimeZone"
// after the door time zones (freed at "Desvideo"); the face terminal class in the controller
// factory.
void RegisterAccessSteps(TStartSteps &Steps);

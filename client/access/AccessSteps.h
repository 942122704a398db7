#pragma once

// The access managers' hooks in the start-up and shut-down sequences.

class TStartSteps;

// The card event query list at "loadingEvent" (freed at "StopEvent"); the evaluator at
// "loadingData" (freed at "DesDev" before the employee cache); the access levels at "loadingTimeZone"
// after the door time zones (freed at "Desvideo"); the face terminal class in the controller
// factory.
void RegisterAccessSteps(TStartSteps &Steps);

#pragma once

// Registers the video layer: the video map object (kind 8) with the map object factory, the
// handle table as the map object list's ResetVideoTimer, and the camera list in the start-up
// step "loadingController" (after the controller manager) and the shut-down step "Desvideo"
// (before the map object list); the sounds are cut in "Desvideo" after the map objects.

class TStartSteps;

void RegisterVideoSteps(TStartSteps &Steps);
// Kind 8 and the video timer rule alone (tests and tools without the sequences).
void RegisterVideoKinds();

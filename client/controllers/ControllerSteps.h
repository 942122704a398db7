#pragma once

// Registers the controller layer's managers in the start-up and shut-down step tables: each
// is created in its start-up step and freed in its shut-down step, and while they live the
// device look-up is answered by them.

class TStartSteps;

void RegisterControllerSteps(TStartSteps &Steps);

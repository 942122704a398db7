#pragma once

// The employee side of the access change tracker: what an employee's access holds on every
// controller, computed through the evaluation.

#include "controllers/TMyAcsList.h"

class TEmployee;

TMyAcsList::REmpAccessState EmpAccessState(const TEmployee &Emp);
// Makes the tracker ask EmpAccessState (the employee manager does at creation).
void InstallEmpAccessState();

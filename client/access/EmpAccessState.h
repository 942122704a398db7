#pragma once

// What an employee's access holds on each controller, computed through the evaluation: the
// access change tracker's employee side and the downloads' entries.

#include "controllers/TMyAcsList.h"

class TAcsEval;
class TAcsItemList;
class TEmployee;
class TKVControl;

// An employee's share of one controller (his level AccessID, else his own items).
RAcsCover CoverOf(const TAcsEval &Eval, qint32 AccessID, const TAcsItemList &Items, const TKVControl &Control);
bool CoversSomething(const RAcsCover &Cover);
TMyAcsList::REmpAccessState EmpAccessState(const TEmployee &Emp);
// Makes the tracker ask EmpAccessState (the employee manager does at creation).
void InstallEmpAccessState();

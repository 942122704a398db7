#pragma once

// Sending employees to the controllers directly (not through pull commands): one employee to
// every controller, and the download jobs of all or of selected employees on the controller
// manager's worker thread, over copies of the records taken before the job starts.

#include <QList>

class TEmployee;

// The employee's entry to every enabled network controller in the operator's areas that his
// access reaches (and, when he is deleted or disabled, his removal from them). False when such
// a controller was skipped or failed.
bool DownloadEmp(const TEmployee &Emp);
// Starts the job: every employee who holds access on a controller, in packs. False when no
// job could start (one runs already, no controller manager or employee cache).
bool DownAllEmp();
// Starts the job for these employees (EmployeeIDs): each gets his entry, or his removal.
bool DownSelectEmp(const QList<qint32> &IDs);

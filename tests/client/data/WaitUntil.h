#pragma once
// Turns the event loop until a condition holds, waking at once for every posted event (unlike
// QTest::qWait, which sleeps between turns and would pace the dispatcher's handovers).
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace vmtest {

template <class Condition> bool WaitUntil(Condition done, int timeoutMs = 5000)
{
    QDeadlineTimer deadline(timeoutMs);
    QTimer tick; // wakes the wait below even when nothing is posted
    tick.start(10);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

} // namespace vmtest

// The viewer-control families' waits.
#include "video/ViewerWaits.h"

#include <QCoreApplication>
#include <QThread>

std::function<void()> &ViewerWaits::CapFileWait()
{
    static std::function<void()> wait = [] { QThread::msleep(300); };
    return wait;
}

std::function<void()> &ViewerWaits::TickWait()
{
    // Events come first, then the sleep, which keeps a loop over this wait from taking a whole
    // processor core.
    static std::function<void()> wait = [] {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::msleep(1);
    };
    return wait;
}

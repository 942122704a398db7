// Idle thread priority through the per-thread nice value.
#include "platform/IdlePriority.h"

#include <cerrno>
#include <sys/resource.h>
#include <unistd.h>

bool SetCurrentThreadIdle()
{
    return SetCurrentThreadNice(19);
}

bool SetCurrentThreadNice(int ANice)
{
    return setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), ANice) == 0;
}

int CurrentThreadNice()
{
    // The value -1 is a valid nice value and also the failure result; clearing errno lets a caller
    // tell them apart.
    errno = 0;
    return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
}

// Library load and unload hooks of libMorvane.so.

#include "api/DeferredRelease.h"
#include "api/SessionHeartBeat.h"
#include "base/SystemRunningFlag.h"

// Runs when the library is unloaded (dlclose or process exit). Clearing the
// running flag makes every library thread that is still looping end at its next
// check instead of running on in code that is about to be unmapped; the logins'
// keep-alive thread is also woken and joined here, and the closes that callbacks
// asked for are finished. Hidden: not part of the exported interface.
extern "C" __attribute__((destructor)) void morvane_library_unload()
{
    clearSystemRunningFlagForUnload();
    SessionHeartBeat::stopForUnload();
    finishDeferredReleases();
}

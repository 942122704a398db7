#pragma once

#include <atomic>

// Program-wide state flags, written on the user-interface thread only.

// Set when the main window has accepted to close; never set back. Read without a lock by
// the event dispatcher, the controller manager (also from the controllers' worker threads)
// and the map object list, which then stop their loops and answer none.
extern std::atomic<bool> AppExiting;

// Set right after a successful login; the first YW family controller object creates the YW
// configuration tables and clears it.
extern bool YwTablesPending;

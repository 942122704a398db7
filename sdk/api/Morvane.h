// Morvane: the network video device library's exported interface.
//
// One header for the library and for the programs that load it. Only what is
// marked MORVANE_API (functions) or MORVANE_CLASS (the exported class) is
// visible outside libMorvane.so; everything else is built hidden.
#ifndef MORVANE_H
#define MORVANE_H

#include <stdint.h>

#if defined(__GNUC__)
#define MORVANE_VISIBLE __attribute__((visibility("default")))
#else
#define MORVANE_VISIBLE
#endif

#ifdef __cplusplus
#define MORVANE_API extern "C" MORVANE_VISIBLE
#else
#define MORVANE_API MORVANE_VISIBLE
#endif

// An exported C++ class (the IP tools class).
#define MORVANE_CLASS MORVANE_VISIBLE

#endif  // MORVANE_H

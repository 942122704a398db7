// The debugger output of the library: lines written whatever the print level (to the
// library log, or standard error when VM_MORVANE_STDERR asks), with a sink that tests may
// install to read them.
#ifndef MORVANE_PLATFORM_DEBUGGEROUTPUT_H
#define MORVANE_PLATFORM_DEBUGGEROUTPUT_H

using DebuggerSink = void (*)(const char *text);

void debuggerOutput(const char *format, ...) __attribute__((format(printf, 1, 2)));
// Null restores the default. Returns the previous sink.
DebuggerSink setDebuggerSink(DebuggerSink sink);

#endif

// Debugger output: to the installed sink, else a diagnostic line (the library log, or standard
// error when asked).
#include "platform/DebuggerOutput.h"

#include "base/DebugPrint.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace {
std::atomic<DebuggerSink> g_sink{nullptr};
}

void debuggerOutput(const char *format, ...)
{
    char text[1024];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (DebuggerSink sink = g_sink.load())
        sink(text);
    else
        writeDiagnostic(text);
}

DebuggerSink setDebuggerSink(DebuggerSink sink)
{
    return g_sink.exchange(sink);
}

// Debug output of the library: a level- and file-filtered print to standard
// output, the trace sinks (which write nothing) and the error print.
#ifndef MORVANE_BASE_DEBUGPRINT_H
#define MORVANE_BASE_DEBUGPRINT_H

#include <string>

struct DebugPrintState
{
    static constexpr int MaxFilters = 50;

    bool enabled = true;
    int level = 0;
    const char *filter[MaxFilters] = {};
    int filterCount = 0;
};

// The process-wide print state. The library never changes it: with the
// shipped values nothing above level 0 is printed.
DebugPrintState &debugPrintState();

// Prints the formatted text (at most 2047 characters) when printing is
// enabled, level <= the threshold and, with a filter set, file is listed.
// Returns the formatted length, or 0 when nothing was printed.
int debugPrint(int level, const char *file, const char *format, ...) __attribute__((format(printf, 3, 4)));

// Sinks of the library's trace points: they write nothing.
void traceLog(const char *text, const char *file, int line);
void trace(const std::string &text, const char *file, int line);

// Writes "<function>: " and the formatted message as a diagnostic (below); returns 0.
int printError(const char *function, const char *format, ...) __attribute__((format(printf, 2, 3)));

// The library's own diagnostics (error prints, the debugger output) never reach the host's
// standard error unasked: they are lines of "Morvane.log" in the library's log folder, and go
// to standard error only when the environment variable VM_MORVANE_STDERR is set to anything
// but "" or "0" (read at each line).
void writeDiagnostic(const char *text);
bool diagnosticsToStandardError();

#endif

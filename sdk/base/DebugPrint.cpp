#include "base/DebugPrint.h"

#include "base/ZQLogger.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
constexpr const char *kDiagnosticLog = "Morvane.log";
constexpr int kDiagnosticLogLimit = 1 << 20;
} // namespace

DebugPrintState &debugPrintState()
{
    // Never destroyed: threads stopped during static destruction may still print.
    static DebugPrintState *state = new DebugPrintState;
    return *state;
}

int debugPrint(int level, const char *file, const char *format, ...)
{
    const DebugPrintState &state = debugPrintState();
    if (!state.enabled || state.level < level || !format)
        return 0;

    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int needed = vsnprintf(nullptr, 0, format, args);
    va_end(args);
    if (needed <= 0) {
        va_end(again);
        return needed;
    }
    char text[2048] = {};
    const int length = vsnprintf(text, sizeof text, format, again);
    va_end(again);

    bool print = state.filterCount == 0;
    for (int i = 0; !print && i < state.filterCount && i < DebugPrintState::MaxFilters; ++i) {
        if (!state.filter[i])
            break;
        if (file && strcmp(state.filter[i], file) == 0)
            print = true;
    }
    if (print) {
        fputs(text, stdout);
        fflush(stdout);
    }
    return length;
}

void traceLog(const char *, const char *, int)
{
}

void trace(const std::string &, const char *, int)
{
}

int printError(const char *function, const char *format, ...)
{
    char combined[512] = {};
    snprintf(combined, sizeof combined, "%s: %s", function ? function : "", format ? format : "");
    char text[2048] = {};
    va_list args;
    va_start(args, format);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    vsnprintf(text, sizeof text, combined, args);
#pragma GCC diagnostic pop
    va_end(args);
    writeDiagnostic(text);
    return 0;
}

bool diagnosticsToStandardError()
{
    const char *value = std::getenv("VM_MORVANE_STDERR");
    return value && *value && std::strcmp(value, "0") != 0;
}

void writeDiagnostic(const char *text)
{
    if (!text || !*text)
        return;
    if (diagnosticsToStandardError()) {
        fputs(text, stderr);
        return;
    }
    // One log line per text: its line feeds become blanks, trailing blanks go.
    std::string line(text);
    for (char &c : line)
        if (c == '\n' || c == '\r')
            c = ' ';
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    ensureLibraryLogFolder();
    writeLog(libraryLogPath(kDiagnosticLog).c_str(), "Morvane", line.c_str(), kDiagnosticLogLimit, 2);
}

// Random bytes up to a whole message body (16 MiB) as a received XML text, timed through the
// element handle's parse (the cost scan, then TinyXML): an input that costs more than the line
// below is a finding. The slowest input so far is printed with its time per MiB.

#include "domain/DomainXmlNode.h"
#include "domain/XmlNesting.h"

#include <time.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
// The line, in CPU time of the parsing thread (a loaded machine moves it less than wall time): a
// fixed part for the bound's fixed work, and a part a MiB for the bytes and the work that grows
// with them. Under the fuzz lane's sanitizers the dearest texts the bound lets through measured
// about 200 ms (24 KB: one element of 2,800 attributes) and 460 ms a MiB (8 MiB of tiny elements;
// 16 MiB at the bound, an element of 8,500 attributes or 1,000 levels over 36,000 elements, about
// 300 ms a MiB); the line is ten and twice those. One element of 80,000 attributes (0.8 MB),
// which took 26 s to parse before the bound counted attributes, is far over it.
constexpr double kLineFixedMs = 2000;
constexpr double kLineMsPerMiB = 1000;

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double parseMs(const std::string &text)
{
    const double start = cpuMs();
    {
        SafePointer<DomainXmlNode> node;
        DomainXmlNode::parse(text, node);
    } // the tree's deletion is part of the cost
    return cpuMs() - start;
}

// The slowest inputs so far: time a MiB from 64 KiB (below, the fixed part rules), time below.
double g_slowestPerMiB = 0;
double g_slowestSmallMs = 0;

void printSlowest(const char *what, const std::string &text, double ms)
{
    const std::string padded = text + std::string(8, '\0');
    std::fprintf(stderr, "slowest %s: %zu bytes, %.1f ms, %.0f ms a MiB, work %lld of %lld\n", what,
                 text.size(), ms, ms / (double(text.size()) / (1024 * 1024)),
                 xmlParseWork(padded.c_str(), text.size(), xmlReadsAsUtf8(padded.c_str())),
                 xmlParseWorkLimit(text.size()));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const double mib = double(size) / (1024 * 1024);
    const double line = kLineFixedMs + kLineMsPerMiB * mib;
    double ms = parseMs(text);
    // Over the line once may be the sanitizer's own upkeep: the cheapest of three counts.
    for (int again = 0; again < 2 && ms > line; ++again)
        ms = std::min(ms, parseMs(text));
    if (size >= 64 * 1024 && ms / mib > g_slowestPerMiB) {
        g_slowestPerMiB = ms / mib;
        printSlowest("a MiB", text, ms);
    } else if (size < 64 * 1024 && ms > g_slowestSmallMs) {
        g_slowestSmallMs = ms;
        printSlowest("below 64 KiB", text, ms);
    }
    if (ms > line) {
        std::fprintf(stderr, "the parse of %zu bytes cost %.1f ms, over the line of %.1f ms\n", size, ms,
                     line);
        std::abort();
    }
    return 0;
}

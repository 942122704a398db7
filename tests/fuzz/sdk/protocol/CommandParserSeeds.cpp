// Writes the seeds of CommandParserFuzz: every sample message whole (first byte odd: the
// raw road with its header checks) and each payload behind the first byte that picks its
// command id in the target's list (even: the body parsers behind a built header).
// Usage: seeds_CommandParser <corpus folder> <dictionary file>

#include "../../SeedFiles.h"
#include "ProtocolSamples.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <corpus folder> <dictionary file>\n", argv[0]);
        return 2;
    }
    // The command ids of the target's even road, in its order.
    const int32_t ids[] = {14006, 15020, 47005, 31026, 33019, 33026, 10000, 11002};
    fuzzseeds::Seeds seeds;
    for (const fuzzseeds::SampleMessage &m : fuzzseeds::sampleMessages()) {
        if (m.bytes.empty()) {
            std::fprintf(stderr, "sample %d could not be built\n", m.commandId);
            return 1;
        }
        seeds.add('\x01' + m.bytes);
        for (uint8_t i = 0; i < sizeof ids / sizeof ids[0]; ++i)
            if (ids[i] == m.commandId)
                seeds.add(char(i << 1) + m.bytes.substr(kCommandHeadLength));
    }
    for (const std::string &w : fuzzseeds::protocolWords())
        seeds.word(w);
    if (!seeds.write(argv[1], argv[2], "# Written by seeds_CommandParser from the library's messages.\n"))
        return 1;
    std::printf("%zu seeds\n", seeds.size());
    return 0;
}

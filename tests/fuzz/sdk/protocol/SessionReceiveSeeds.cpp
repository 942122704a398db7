// Writes the seeds of SessionReceiveFuzz: device streams as the target builds them (first
// byte the road, then pieces of control byte, length and payload) holding the replies of the
// sample messages: the awaited reply alone, behind a stray reply or one of another session,
// and a binary reply.
// Usage: seeds_SessionReceive <corpus folder> <dictionary file>

#include "../../SeedFiles.h"
#include "ProtocolSamples.h"

#include <cstdio>
#include <map>

namespace {
// A control byte that makes the target's head for this reply id with protocol type 1 (3 when
// binary), session 0 and sequence 0, or -1 when there is none.
int controlFor(int32_t replyId, bool binary)
{
    const int32_t ids[] = {11002, 10000, 33005, 10001, 30542, 14006}; // the target's list
    for (int c = 0; c < 0x80; ++c)
        if (ids[c % 6] == replyId && (c & 0x0C) == 0 && ((c & 0x10) != 0) == binary)
            return c;
    return -1;
}
} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <corpus folder> <dictionary file>\n", argv[0]);
        return 2;
    }
    std::map<int32_t, std::string> payloads; // reply id -> payload, first sample wins
    for (const fuzzseeds::SampleMessage &m : fuzzseeds::sampleMessages())
        if (m.bytes.size() > kCommandHeadLength && m.bytes.size() - kCommandHeadLength <= 255)
            payloads.emplace(m.commandId, m.bytes.substr(kCommandHeadLength));
    auto piece = [&](int control, int32_t replyId) {
        const std::string &p = payloads.at(replyId);
        return std::string{char(control), char(p.size())} + p;
    };

    fuzzseeds::Seeds seeds;
    const int login = controlFor(11002, false), result = controlFor(10000, false);
    const int binary = controlFor(33005, true), ptz = controlFor(14006, false);
    if (login < 0 || result < 0 || binary < 0 || ptz < 0 || payloads.size() < 4) {
        std::fprintf(stderr, "the sample replies do not fit the target's stream\n");
        return 1;
    }
    // Road 0: login (11001 awaits 11002); road 2: 11003 awaits 10000; road 1: binary.
    seeds.add('\x00' + piece(login, 11002));
    seeds.add('\x00' + piece(result, 10000) + piece(ptz, 14006) + piece(login, 11002));
    seeds.add('\x00' + piece(login | 0x08, 11002) + piece(login, 11002)); // another session first
    seeds.add('\x02' + piece(result, 10000));
    seeds.add('\x02' + piece(login, 11002) + piece(result, 10000));
    seeds.add('\x01' + piece(binary, 33005));
    seeds.add('\x01' + piece(binary | 0x04, 33005) + piece(binary, 33005)); // another sequence first

    for (const std::string &w : fuzzseeds::protocolWords())
        seeds.word(w);
    if (!seeds.write(argv[1], argv[2], "# Written by seeds_SessionReceive from the library's messages.\n"))
        return 1;
    std::printf("%zu seeds\n", seeds.size());
    return 0;
}

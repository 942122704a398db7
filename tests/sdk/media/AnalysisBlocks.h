// Builds analysis data blocks for the tests: targets (measurement items) and
// rules (region items) in the block form, with the checksum and end marker.
#ifndef TESTS_SDK_MEDIA_ANALYSISBLOCKS_H
#define TESTS_SDK_MEDIA_ANALYSISBLOCKS_H

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace analysis {

using Points = std::vector<std::pair<uint8_t, uint8_t>>;

// An aggregate that the tests fill by position, so the field order is part of each call; the
// defaults let kind and outline be left off.
struct Target
{
    uint32_t id;
    uint8_t cx, cy;                  // centre, percent
    uint8_t left, top, right, bottom; // box, percent
    uint8_t kind = 1;
    Points outline = {};
};

struct Rule
{
    uint32_t id;
    uint8_t attribute; // 0xFF clears everything
    uint8_t kind;      // 1 rule with targets, 2 rule ended
    std::vector<int32_t> targets;
    Points points = {};
};

inline void be32(std::vector<uint8_t> &b, uint32_t v)
{
    for (int s = 24; s >= 0; s -= 8)
        b.push_back(uint8_t(v >> s));
}

// The version is written unchecked, so 3 gives a block whose other bytes still fit. Each count
// takes one byte: keep targets, rules, outline points, rule points and listed ids to 255 apiece.
inline std::vector<uint8_t> block(uint8_t version, const std::vector<Target> &targets, const std::vector<Rule> &rules)
{
    std::vector<uint8_t> body;
    body.push_back(uint8_t(targets.size()));
    uint8_t n = 0;
    for (const Target &t : targets) {
        // Items are numbered from 1, and the rules below start again at 1.
        body.insert(body.end(), {0xFA, ++n});
        be32(body, t.id);
        // The pairs 1, 50 and 2, 25 are a whole part and hundredths: the parser test reads them
        // back as 1.5 and 2.25.
        body.insert(body.end(), {t.kind, 1, 50, 2, 25, t.cx, t.cy, t.left, t.top, 0, 0, t.right, t.bottom, 0, 0,
                                 uint8_t(t.outline.size())});
        for (auto p : t.outline)
            body.insert(body.end(), {p.first, p.second});
        body.push_back(0xFB);
    }
    body.push_back(uint8_t(rules.size()));
    n = 0;
    for (const Rule &r : rules) {
        body.insert(body.end(), {0xFC, ++n});
        be32(body, r.id);
        body.insert(body.end(), {r.attribute, r.kind, uint8_t(r.points.size())});
        for (auto p : r.points)
            body.insert(body.end(), {p.first, p.second});
        body.push_back(uint8_t(r.targets.size()));
        for (int32_t id : r.targets)
            be32(body, uint32_t(id));
        body.push_back(0xFD);
    }
    // The length counts the body alone, high byte first: two zero counts give 0x00, 0x02.
    std::vector<uint8_t> b = {0xFE, version, uint8_t(body.size() >> 8), uint8_t(body.size())};
    b.insert(b.end(), body.begin(), body.end());
    uint8_t sum = 0;
    // Starts past the 0xFE, so version, length and body are summed modulo 256.
    for (size_t i = 1; i < b.size(); ++i)
        sum = uint8_t(sum + b[i]);
    b.push_back(sum);
    b.push_back(0xFF);
    return b;
}

} // namespace analysis

#endif

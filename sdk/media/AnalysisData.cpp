// parseAnalysisData: the frame checks, then the two sections into a scratch
// result, appended to the caller's only when the whole block is sound.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "media/AnalysisData.h"

namespace {

struct Reader
{
    const uint8_t *p;
    size_t n;
    size_t at = 0;

    bool has(size_t k) const { return k <= n - at; }
    uint8_t u8() { return p[at++]; }
    uint32_t u32()
    {
        const uint32_t v = uint32_t(p[at]) << 24 | uint32_t(p[at + 1]) << 16 | uint32_t(p[at + 2]) << 8 | p[at + 3];
        at += 4;
        return v;
    }
};

// Measurement section; false on any wrong marker, number or short item.
bool readAreas(Reader &r, std::vector<AnalysisAreaItem> *out)
{
    if (!r.has(1))
        return false;
    const unsigned count = r.u8();
    for (unsigned i = 0; i < count; ++i) {
        if (!r.has(22))
            return false;
        if (r.u8() != 0xFA || r.u8() > count)
            return false;
        AnalysisAreaItem item;
        item.setId(r.u32());
        item.setKind(r.u8());
        const uint8_t w1 = r.u8(), f1 = r.u8(), w2 = r.u8(), f2 = r.u8();
        item.setFirstValue(float(w1) + float(f1) / 100.0f);
        item.setSecondValue(float(w2) + float(f2) / 100.0f);
        const uint8_t px = r.u8(), py = r.u8();
        item.setPoint(ZQPoint(px, py));
        const uint8_t left = r.u8(), top = r.u8();
        r.at += 2;
        const uint8_t right = r.u8(), bottom = r.u8();
        r.at += 2;
        DetectionArea rect;
        rect.setTopX(left);
        rect.setTopY(top);
        rect.setWidth(int32_t(right) - int32_t(left));
        rect.setHigh(int32_t(bottom) - int32_t(top));
        item.setRect(rect);
        const unsigned points = r.u8();
        if (!r.has(size_t(points) * 2 + 1))
            return false;
        for (unsigned k = 0; k < points; ++k) {
            const uint8_t x = r.u8(), y = r.u8();
            item.getOutline().emplace_back(x, y);
        }
        if (r.u8() != 0xFB)
            return false;
        out->push_back(item);
    }
    return true;
}

// Region section.
bool readRegions(Reader &r, std::vector<AnalysisRegionItem> *out)
{
    if (!r.has(1))
        return false;
    const unsigned count = r.u8();
    for (unsigned i = 0; i < count; ++i) {
        if (!r.has(9))
            return false;
        if (r.u8() != 0xFC || r.u8() > count)
            return false;
        AnalysisRegionItem item;
        item.setId(r.u32());
        item.setControlA(r.u8());
        item.setControlB(r.u8());
        const unsigned points = r.u8();
        if (!r.has(size_t(points) * 2 + 1))
            return false;
        for (unsigned k = 0; k < points; ++k) {
            const uint8_t x = r.u8(), y = r.u8();
            item.getPolygon().addPoint(x, y);
        }
        const unsigned values = r.u8();
        if (!r.has(size_t(values) * 4 + 1))
            return false;
        for (unsigned k = 0; k < values; ++k)
            item.getValues().push_back(int32_t(r.u32()));
        if (r.u8() != 0xFD)
            return false;
        out->push_back(item);
    }
    return true;
}

} // namespace

bool parseAnalysisData(const uint8_t *block, size_t length, AnalysisDataResult *result)
{
    if (!block || !result || length < 6)
        return false;
    if (block[0] != 0xFE || (block[1] != 1 && block[1] != 2))
        return false;
    // The length is read as a signed 16-bit number: 32768 or more fails.
    const int16_t signedLength = int16_t(uint16_t(block[2] << 8 | block[3]));
    if (signedLength < 0)
        return false;
    const size_t L = size_t(signedLength);
    if (length < L + 6)
        return false;
    uint8_t sum = 0;
    for (size_t i = 1; i <= 3 + L; ++i)
        sum = uint8_t(sum + block[i]);
    if (sum != block[4 + L] || block[5 + L] != 0xFF)
        return false;
    AnalysisDataResult scratch;
    Reader r{block + 4, L};
    if (!readAreas(r, &scratch.getAreas()) || !readRegions(r, &scratch.getRegions()) || r.at != L)
        return false;
    for (const AnalysisAreaItem &a : scratch.getAreas())
        result->getAreas().push_back(a);
    for (const AnalysisRegionItem &g : scratch.getRegions())
        result->getRegions().push_back(g);
    return true;
}

// A stream whose parameter set declares a picture above the decoders' limit: the baseline clip
// with its SPS rewritten to 12000 x 12000 (inside FFmpeg's own size check, far above ours) is
// refused in both open modes without a picture and without FFmpeg's 216 MB picture buffers;
// the clip rewritten to 320 x 240 still decodes.
#include "MediaClips.h"

#include "media/DecoderSupport.h"
#include "media/H264Decoder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace {
using Bytes = std::vector<uint8_t>;

class BitReader
{
public:
    explicit BitReader(const Bytes &b) : m_b(b) {}
    uint32_t bit()
    {
        return m_pos < m_b.size() * 8 ? (m_b[m_pos / 8] >> (7 - m_pos++ % 8)) & 1 : (m_pos++, 0);
    }
    uint32_t bits(int n)
    {
        uint32_t v = 0;
        while (n-- > 0)
            v = v << 1 | bit();
        return v;
    }
    uint32_t ue()
    {
        int zeros = 0;
        while (bit() == 0 && zeros < 32)
            ++zeros;
        return (1u << zeros) - 1 + bits(zeros);
    }

private:
    const Bytes &m_b;
    size_t m_pos = 0;
};

class BitWriter
{
public:
    void bits(uint32_t v, int n)
    {
        while (n-- > 0)
            bit((v >> n) & 1);
    }
    void ue(uint32_t v)
    {
        const uint32_t x = v + 1;
        int n = 0;
        while ((x >> n) > 1)
            ++n;
        bits(0, n);
        bits(x, n + 1);
    }
    Bytes finish()
    {
        bit(1); // stop bit
        while (m_n % 8 != 0)
            bit(0);
        return m_out;
    }

private:
    void bit(uint32_t b)
    {
        if (m_n % 8 == 0)
            m_out.push_back(0);
        m_out.back() |= uint8_t(b << (7 - m_n++ % 8));
    }
    Bytes m_out;
    size_t m_n = 0;
};

// A baseline SPS (NAL payload without emulation prevention) with another picture size and no
// cropping or VUI.
Bytes resizedSps(const Bytes &rbsp, uint32_t widthMbs, uint32_t heightMbs)
{
    BitReader in(rbsp);
    BitWriter out;
    const uint32_t profile = in.bits(8);
    out.bits(profile, 8);
    out.bits(in.bits(16), 16); // constraint flags, level
    out.ue(in.ue());           // SPS id
    EXPECT_EQ(profile, 66u) << "the clip is baseline";
    out.ue(in.ue()); // log2 max frame number - 4
    const uint32_t pocType = in.ue();
    out.ue(pocType);
    EXPECT_NE(pocType, 1u);
    if (pocType == 0)
        out.ue(in.ue());
    out.ue(in.ue());       // reference frames
    out.bits(in.bit(), 1); // gaps allowed
    in.ue(), in.ue();      // the old size
    out.ue(widthMbs - 1);
    out.ue(heightMbs - 1);
    const uint32_t frameMbsOnly = in.bit();
    out.bits(frameMbsOnly, 1);
    if (!frameMbsOnly)
        out.bits(in.bit(), 1);
    out.bits(in.bit(), 1); // direct 8x8
    out.bits(0, 1);        // no cropping
    out.bits(0, 1);        // no VUI
    return out.finish();
}

// The access unit with its SPS NAL unit replaced.
Bytes withSps(const Bytes &au, uint32_t widthMbs, uint32_t heightMbs)
{
    Bytes out;
    size_t i = 0;
    auto startAt = [&](size_t at) {
        return at + 3 <= au.size() && au[at] == 0 && au[at + 1] == 0 && au[at + 2] == 1;
    };
    while (i < au.size()) {
        if (!startAt(i)) {
            out.push_back(au[i++]);
            continue;
        }
        size_t end = i + 3;
        while (end < au.size() && !startAt(end))
            ++end;
        // A four-byte start code leaves its first zero behind the previous unit.
        size_t stop = end;
        if (end < au.size() && stop > i + 3 && au[stop - 1] == 0)
            --stop;
        Bytes nal(au.begin() + long(i + 3), au.begin() + long(stop));
        out.insert(out.end(), {0, 0, 1});
        if (!nal.empty() && (nal[0] & 0x1F) == 7) {
            Bytes rbsp;
            for (size_t k = 1; k < nal.size(); ++k) {
                if (k >= 3 && nal[k] == 3 && nal[k - 1] == 0 && nal[k - 2] == 0)
                    continue;
                rbsp.push_back(nal[k]);
            }
            const Bytes sps = resizedSps(rbsp, widthMbs, heightMbs);
            out.push_back(nal[0]);
            int zeros = 0;
            for (uint8_t b : sps) {
                if (zeros == 2 && b <= 3) {
                    out.push_back(3);
                    zeros = 0;
                }
                out.push_back(b);
                zeros = b == 0 ? zeros + 1 : 0;
            }
        } else {
            out.insert(out.end(), nal.begin(), nal.end());
        }
        out.insert(out.end(), au.begin() + long(stop), au.begin() + long(end));
        i = end;
    }
    return out;
}

long peakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

struct Decoded
{
    int opened;
    int pictures;
    int32_t width, height;
};

Decoded decodeAll(const std::vector<clips::AccessUnit> &units, uint32_t widthMbs, uint32_t heightMbs,
                  int mode)
{
    std::vector<Bytes> frames;
    for (const clips::AccessUnit &u : units)
        frames.push_back(withSps(u.bytes, widthMbs, heightMbs));
    H264Decoder d(0);
    d.setOpenMode(mode);
    Bytes ring;
    for (const Bytes &f : frames)
        ring.insert(ring.end(), f.begin(), f.end());
    d.inputData(ring.data(), int32_t(ring.size()));
    Decoded r{d.open(nullptr, 0, false), 0, 0, 0};
    if (r.opened != 0)
        return r;
    for (const Bytes &f : frames) {
        DecodedPicture *p = nullptr;
        d.decode(f.data(), int32_t(f.size()), &p);
        if (p != nullptr) {
            ++r.pictures;
            r.width = d.getWidth();
            r.height = d.getHeight();
        }
    }
    return r;
}

TEST(DecoderPictureLimitTest, PicturesAboveTheLimitAreRefusedBeforeTheyAreAllocated)
{
    const auto units = clips::cut(clips::make(clips::byName("h264-baseline")));
    ASSERT_GE(units.size(), 10u);
    ASSERT_GT(int64_t(12000) * 12000, kMaxDecodePixels);
    for (int mode : {int(RealtimeMode), int(SmoothMode)}) {
        // A size under the limit, changed the same way, still decodes: the rewrite is sound.
        const Decoded small = decodeAll(units, 20, 15, mode);
        EXPECT_EQ(small.opened, 0) << mode;
        EXPECT_GT(small.pictures, 0) << mode;
        EXPECT_EQ(small.width, 320) << mode;
        EXPECT_EQ(small.height, 240) << mode;

        const long before = peakRssKb();
        const Decoded huge = decodeAll(units, 750, 750, mode);
        EXPECT_EQ(huge.pictures, 0) << mode << ": " << huge.width << " x " << huge.height;
        // One 12000 x 12000 picture alone is 216 MB.
        EXPECT_LT(peakRssKb() - before, 100 * 1024) << mode;
    }
}
} // namespace

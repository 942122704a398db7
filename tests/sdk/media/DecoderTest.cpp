// The decoders against ffmpeg's own decoding of clips made at test time: every
// picture equals its framemd5 line, converted layouts lie within PSNR 40 dB of
// ffmpeg's conversion; only pictures rightly held back at the end may be missing; the
// pictures and the byte ring come from mapped memory, not from malloc's arenas.
#include "MediaClips.h"

#include "media/H264Decoder.h"
#include "media/HisiDecoder.h"
#include "media/PictureConverter.h"

#include <gtest/gtest.h>

#include <malloc.h>

namespace {

enum class Road { Realtime, Smooth, Hisi };

struct Case
{
    const char *clip;
    Road road;
    int heldBack; // pictures a decoder rightly keeps at the end of the clip
};

std::vector<std::vector<uint8_t>> decodeAll(IDecoder &d, const clips::Clip &c, const std::vector<clips::AccessUnit> &aus,
                                            int mode)
{
    d.inputData(aus[0].bytes.data(), int32_t(aus[0].bytes.size()));
    d.setOpenMode(mode);
    d.setMjpeg(c.codecCode == 2);
    d.setPictureSize(clips::kWidth, clips::kHeight);
    EXPECT_EQ(d.open(aus[0].bytes.data(), int32_t(aus[0].bytes.size()), false), 0);
    EXPECT_FALSE(d.isHardwareDecode());
    std::vector<std::vector<uint8_t>> out;
    for (const clips::AccessUnit &au : aus) {
        DecodedPicture *p = nullptr;
        const int r = d.decode(au.bytes.data(), int32_t(au.bytes.size()), &p);
        if (p) {
            EXPECT_EQ(d.getWidth(), clips::kWidth);
            EXPECT_EQ(d.getHeight(), clips::kHeight);
            out.push_back(clips::pack(*p, d.getWidth(), d.getHeight()));
        } else if (mode != SmoothMode) {
            EXPECT_TRUE(r == 0 || r == kVideoDecodeFailed) << r;
        }
    }
    return out;
}

class FrameExact : public ::testing::TestWithParam<Case>
{
};

TEST_P(FrameExact, PicturesEqualFfmpegInOrder)
{
    const Case k = GetParam();
    const clips::Clip &c = clips::byName(k.clip);
    const std::string path = clips::make(c);
    const auto aus = clips::cut(path);
    ASSERT_EQ(aus.size(), size_t(clips::kFrames));
    std::unique_ptr<IDecoder> d;
    if (k.road == Road::Hisi)
        d = std::make_unique<HisiDecoder>();
    else
        d = std::make_unique<H264Decoder>(0);
    const auto pictures = decodeAll(*d, c, aus, k.road == Road::Smooth ? SmoothMode : RealtimeMode);
    EXPECT_EQ(pictures.size(), size_t(clips::kFrames - k.heldBack)) << "pictures held back at the end";
    if (c.nativeI420) {
        const auto ref = clips::frameMd5(path);
        ASSERT_EQ(ref.size(), size_t(clips::kFrames));
        for (size_t i = 0; i < pictures.size(); ++i)
            EXPECT_EQ(clips::md5(pictures[i]), ref[i]) << "picture " << i;
    } else {
        const auto ref = clips::converted(path, "-sws_flags bicubic -pix_fmt yuv420p",
                                          size_t(clips::kWidth) * clips::kHeight * 3 / 2);
        ASSERT_EQ(ref.size(), size_t(clips::kFrames));
        for (size_t i = 0; i < pictures.size(); ++i)
            EXPECT_GE(clips::psnr(pictures[i], ref[i]), 40.0) << "picture " << i;
    }
    d->close();
    EXPECT_FALSE(d->isOpened());
}

INSTANTIATE_TEST_SUITE_P(Clips, FrameExact,
                         ::testing::Values(Case{"h264-baseline", Road::Realtime, 0}, Case{"h264-baseline", Road::Smooth, 1},
                                           Case{"h264-high-b", Road::Realtime, 2}, Case{"h264-high-b", Road::Smooth, 3},
                                           Case{"h265-8bit", Road::Realtime, 2}, Case{"h265-8bit", Road::Smooth, 3},
                                           Case{"h265-8bit", Road::Hisi, 3}, Case{"h265-10bit", Road::Realtime, 2},
                                           Case{"h265-10bit", Road::Smooth, 3}, Case{"h265-10bit", Road::Hisi, 3},
                                           Case{"mjpeg-420", Road::Realtime, 0}, Case{"mjpeg-422", Road::Realtime, 0},
                                           Case{"mpeg4", Road::Realtime, 0}, Case{"mpeg4", Road::Smooth, 1}),
                         [](const ::testing::TestParamInfo<Case> &i) {
                             std::string n = std::string(i.param.clip) + "_" +
                                             (i.param.road == Road::Realtime ? "realtime"
                                              : i.param.road == Road::Smooth ? "smooth"
                                                                             : "hisi");
                             for (char &ch : n)
                                 if (ch == '-')
                                     ch = '_';
                             return n;
                         });

// Bytes malloc has handed out (every arena, and its own mappings).
size_t mallocInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// Decoders are made and freed on pool threads that come and go: pictures and the byte ring
// kept in the allocator's per-thread arenas stayed resident after the players closed. They are
// mapped for the decoder instead: while it holds several 720p pictures, what malloc handed out
// grows by less than six of them (the codec's own tables, one set a picture, remain).
TEST(DecoderMemory, PicturesAndTheByteRingAreNotTakenFromTheAllocator)
{
    const auto aus = clips::cut(clips::make(clips::byName("h264-baseline"), 1280, 720, 12));
    ASSERT_EQ(aus.size(), 12u);
    const size_t picture = 1280 * 720 * 3 / 2;
    for (int mode : {RealtimeMode, SmoothMode}) {
        SCOPED_TRACE(mode == RealtimeMode ? "realtime" : "smooth");
        const size_t before = mallocInUse();
        H264Decoder d(0);
        d.inputData(aus[0].bytes.data(), int32_t(aus[0].bytes.size()));
        d.setOpenMode(mode);
        d.setPictureSize(1280, 720);
        ASSERT_EQ(d.open(aus[0].bytes.data(), int32_t(aus[0].bytes.size()), false), 0);
        int pictures = 0;
        for (const clips::AccessUnit &au : aus) {
            DecodedPicture *p = nullptr;
            d.decode(au.bytes.data(), int32_t(au.bytes.size()), &p);
            pictures += p != nullptr;
        }
        EXPECT_GE(pictures, 10);
        const size_t during = mallocInUse();
        EXPECT_LT(during - std::min(during, before), 6 * picture) << (during - before) / 1024 << " KiB";
        d.close();
    }
}

} // namespace

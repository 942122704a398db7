// Decoder edge cases: open failures and their log lines, hardware fall-backs,
// partial frames, the one-late H.265 kit, layout changes, the hardware path's
// source rectangle.
#include "HardDecodeLog.h"
#include "MediaClips.h"

#include "media/DecoderSupport.h"
#include "media/H264Decoder.h"
#include "media/HisiDecoder.h"
#include "media/ffmpeg_dxva2.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <gtest/gtest.h>

namespace {

using clips::AccessUnit;

std::vector<AccessUnit> clipUnits(const char *name, int w = clips::kWidth, int h = clips::kHeight, int frames = 12)
{
    return clips::cut(clips::make(clips::byName(name), w, h, frames));
}

TEST(H264Decoder, HardwareFlagAndOpenModes)
{
    H264Decoder d(0);
    EXPECT_TRUE(d.isHardwareDecode());
    EXPECT_EQ(d.queryKind(), 1);
    const auto aus = clipUnits("h264-baseline");
    d.inputData(aus[0].bytes.data(), int32_t(aus[0].bytes.size()));
    d.setOpenMode(3);
    EXPECT_EQ(d.open(nullptr, 0, false), kIncorrectFormat);
    DecodedPicture *p = reinterpret_cast<DecodedPicture *>(1);
    EXPECT_EQ(d.decode(aus[0].bytes.data(), int32_t(aus[0].bytes.size()), &p), kIncorrectFormat);
    EXPECT_EQ(p, nullptr);
    d.setOpenMode(RealtimeMode);
    EXPECT_EQ(d.open(nullptr, 0, false), 0);
    EXPECT_FALSE(d.isHardwareDecode());
    EXPECT_EQ(d.decodeType(), H264Decoder::DEC_TYPE_BY_FFMPEG);
}

TEST(H264Decoder, SmoothOpenWithoutDecodableDataFailsAndLogs)
{
    HardDecodeLogMark mark;
    struct Case {
        std::vector<uint8_t> ring;
    } cases[] = {{{}}, {std::vector<uint8_t>(4000, 0x5a)}};
    for (const Case &c : cases) {
        H264Decoder d(0);
        d.inputData(c.ring.data(), int32_t(c.ring.size()));
        EXPECT_EQ(d.open(nullptr, 0, false), kInvalidEnvironment);
        EXPECT_FALSE(d.isOpened());
    }
    EXPECT_TRUE(mark.has(",[ffmpegDxva ] openBySmoothMode av_probe_input_buffer failed\n"));
}

TEST(H264Decoder, SmoothModeGivesNothingUntilAFrameIsComplete)
{
    const auto aus = clipUnits("h264-baseline");
    H264Decoder d(0);
    d.inputData(aus[0].bytes.data(), int32_t(aus[0].bytes.size()));
    ASSERT_EQ(d.open(nullptr, 0, false), 0);
    int pictures = 0;
    for (const AccessUnit &au : aus) {
        // every frame in two halves: the first half never completes a frame
        const int32_t half = int32_t(au.bytes.size() / 2);
        DecodedPicture *p = nullptr;
        EXPECT_EQ(d.decode(au.bytes.data(), half, &p), 0);
        pictures += p != nullptr;
        EXPECT_GE(d.decode(au.bytes.data() + half, int32_t(au.bytes.size()) - half, &p), 0);
        pictures += p != nullptr;
    }
    EXPECT_EQ(pictures, int(aus.size()) - 1);
}

// Lossless noise at 1080p: each frame is over 3 MB, more than the smooth-mode byte ring holds
// and many times the parser's chunk. Every picture is still exactly ffmpeg's.
TEST(H264Decoder, SmoothModeTakesFramesLargerThanItsRingWhole)
{
    const std::string path = clips::folder() + "/noise-1080p-lossless-3.h264";
    clips::makeOnce(path, "ffmpeg -v error -nostdin -f lavfi -i "
                          "\"nullsrc=s=1920x1080:r=25,geq=lum='random(1)*255':cb='random(2)*255':cr='random(3)*255'\" "
                          "-frames:v 3 -c:v libx264 -qp 0 -pix_fmt yuv420p -x264-params repeat-headers=1:log-level=error "
                          "-f h264 -y @OUT@");
    const auto aus = clips::cut(path);
    ASSERT_EQ(aus.size(), 3u);
    for (const AccessUnit &au : aus)
        ASSERT_GT(au.bytes.size(), size_t(CCycleBuffer::m_nBufSize));
    const auto ref = clips::frameMd5(path);
    H264Decoder d(0);
    d.inputData(aus[0].bytes.data(), int32_t(aus[0].bytes.size()));
    d.setPictureSize(1920, 1080);
    ASSERT_EQ(d.open(nullptr, 0, false), 0);
    std::vector<std::string> sums;
    for (const AccessUnit &au : aus) {
        DecodedPicture *p = nullptr;
        d.decode(au.bytes.data(), int32_t(au.bytes.size()), &p);
        if (p)
            sums.push_back(clips::md5(clips::pack(*p, 1920, 1080)));
    }
    ASSERT_EQ(sums.size(), 2u); // the last one waits for the next frame's start
    for (size_t i = 0; i < sums.size(); ++i)
        EXPECT_EQ(sums[i], ref[i]) << "picture " << i;
}

TEST(H264Decoder, HardwareWithoutAWindowFallsBack)
{
    const auto aus = clipUnits("h264-baseline");
    HardDecodeLogMark mark;
    {
        H264Decoder smooth(0);
        smooth.inputData(aus[0].bytes.data(), int32_t(aus[0].bytes.size()));
        EXPECT_EQ(smooth.open(nullptr, 0, true), kDecoderNotFound);
        EXPECT_TRUE(smooth.isOpened());
        EXPECT_FALSE(smooth.isHardwareDecode());
        EXPECT_EQ(smooth.decodeType(), H264Decoder::DEC_TYPE_BY_FFMPEG);
        EXPECT_TRUE(mark.has("openBySmoothMode dxva2_init failed"));
    }
    H264Decoder realtime(0);
    realtime.inputData(aus[0].bytes.data(), int32_t(aus[0].bytes.size()));
    realtime.setOpenMode(RealtimeMode);
    EXPECT_EQ(realtime.open(nullptr, 0, true), 0);
    EXPECT_FALSE(realtime.isHardwareDecode());
    ASSERT_TRUE(decoderMutex().try_lock());
    decoderMutex().unlock();
    DecodedPicture *p = nullptr;
    EXPECT_EQ(realtime.decode(aus[0].bytes.data(), int32_t(aus[0].bytes.size()), &p), 0);
    EXPECT_NE(p, nullptr);
}

TEST(H264Decoder, MjpegRealtimeNeedsNoProbe)
{
    const auto aus = clipUnits("mjpeg-420");
    H264Decoder d(0);
    d.setOpenMode(RealtimeMode);
    d.setMjpeg(true);
    // nothing in the ring: no probing happens
    ASSERT_EQ(d.open(nullptr, 0, false), 0);
    EXPECT_EQ(d.codecId(), AV_CODEC_ID_MJPEG);
    DecodedPicture *p = nullptr;
    EXPECT_EQ(d.decode(aus[3].bytes.data(), int32_t(aus[3].bytes.size()), &p), 0);
    ASSERT_NE(p, nullptr);
    d.close();
    EXPECT_FALSE(d.isOpened());
}

TEST(H264Decoder, ScreenShotSavesTheLastPicture)
{
    TempFolder tmp;
    H264Decoder d(0);
    EXPECT_EQ(d.screenShot(tmp.path("a.jpg").c_str()), -1); // no codec yet
    const auto aus = clipUnits("h264-baseline");
    d.inputData(aus[0].bytes.data(), int32_t(aus[0].bytes.size()));
    d.setOpenMode(RealtimeMode);
    ASSERT_EQ(d.open(nullptr, 0, false), 0);
    EXPECT_EQ(d.screenShot(tmp.path("a.jpg").c_str()), kInvalidEnvironment);
    DecodedPicture *p = nullptr;
    d.decode(aus[0].bytes.data(), int32_t(aus[0].bytes.size()), &p);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(d.screenShot(std::string(261, 'a').c_str()), -1);
    EXPECT_EQ(d.screenShot("/dev/full"), kVideoDecodeFailed);
    EXPECT_EQ(d.screenShot(tmp.path("a.jpg").c_str()), 0);
    const std::string probe =
        clips::run("ffprobe -v error -show_entries stream=codec_name,width,height -of csv=p=0 " + tmp.path("a.jpg"));
    EXPECT_EQ(probe, "mjpeg,160,120\n");
}

TEST(HisiDecoder, FirstPictureComesOutOneFrameLateAndNewSizesRealloc)
{
    HisiDecoder d;
    EXPECT_FALSE(d.isHardwareDecode());
    EXPECT_EQ(d.queryKind(), 0);
    EXPECT_EQ(d.screenShot("x.jpg"), 1);
    ASSERT_EQ(d.open(nullptr, 0, false), 0);
    const auto small = clipUnits("h265-8bit", 160, 120, 12);
    const auto large = clipUnits("h265-8bit", 320, 240, 12);
    const auto largeRef = clips::frameMd5(clips::make(clips::byName("h265-8bit"), 320, 240, 12));
    std::vector<int> results;
    for (size_t i = 0; i < small.size(); ++i) {
        DecodedPicture *p = nullptr;
        results.push_back(d.decode(small[i].bytes.data(), int32_t(small[i].bytes.size()), &p));
        EXPECT_EQ(p != nullptr, results.back() == 0);
    }
    // the first decoded picture gives -607; the next hands it out
    const auto firstOk = std::find(results.begin(), results.end(), 0);
    ASSERT_NE(firstOk, results.end());
    // a larger picture mid-stream: the slots grow, the pictures stay exact
    std::vector<std::string> sums;
    for (const AccessUnit &au : large) {
        DecodedPicture *p = nullptr;
        if (d.decode(au.bytes.data(), int32_t(au.bytes.size()), &p) == 0 && d.getWidth() == 320)
            sums.push_back(clips::md5(clips::pack(*p, 320, 240)));
    }
    ASSERT_FALSE(sums.empty());
    // pictures of the new size come out in order from the new clip's first
    for (size_t i = 0; i < sums.size(); ++i)
        EXPECT_EQ(sums[i], largeRef[i]) << i;
}

// The decoder hands the kit's planes out one picture late without copying them, so a picture
// must stay as it was through the next picture's decoding, also where the kit converted it
// (10-bit) instead of handing out the codec's own planes.
TEST(HisiDecoder, TheKitKeepsEachPictureThroughTheNextOne)
{
    for (const char *name : {"h265-8bit", "h265-10bit"}) {
        SCOPED_TRACE(name);
        const auto units = clipUnits(name);
        IHW265D_INIT_PARAM param{};
        param.iMaxWidth = clips::kWidth;
        param.iMaxHeight = clips::kHeight;
        IH265DEC_HANDLE kit = nullptr;
        ASSERT_EQ(IHW265D_Create(&kit, &param), 0);
        DecodedPicture previous;
        std::vector<uint8_t> previousBytes;
        int checked = 0;
        for (const AccessUnit &au : units) {
            IHW265D_INARGS in{au.bytes.data(), uint32_t(au.bytes.size()), {0, 0, 0, 0}};
            IHW265D_OUTARGS out{};
            ASSERT_EQ(IHW265D_Decode(kit, &in, &out), 0);
            if (out.eDecodeStatus != 0)
                continue;
            if (!previousBytes.empty()) {
                EXPECT_EQ(clips::pack(previous, clips::kWidth, clips::kHeight), previousBytes) << "picture " << checked;
                ++checked;
            }
            previous.y = out.pucOutYUV[0];
            previous.u = out.pucOutYUV[1];
            previous.v = out.pucOutYUV[2];
            previous.yStride = int32_t(out.uiYStride);
            previous.uStride = previous.vStride = int32_t(out.uiUVStride);
            previousBytes = clips::pack(previous, clips::kWidth, clips::kHeight);
        }
        EXPECT_GE(checked, 8);
        IHW265D_Delete(kit);
    }
}

TEST(HardwareDecode, ProfileAndCodecChecks)
{
    struct Case {
        AVCodecID codec;
        int profile;
        const char *logLine; // written when the check refuses
    } cases[] = {
        {AV_CODEC_ID_H264, 122, "Unsupported H.264 profile for DXVA2 HWAccel"},
        {AV_CODEC_ID_H264, 66 | 0x200, nullptr},
        {AV_CODEC_ID_H264, 100, nullptr},
        {AV_CODEC_ID_HEVC, 2, nullptr},
        {AV_CODEC_ID_HEVC, 3, "Unsupported HEVC profile for DXVA2 HWAccel"},
        {AV_CODEC_ID_MJPEG, 0, "No decoder device for codec found"},
        {AV_CODEC_ID_MPEG4, 0, "No decoder device for codec found"},
    };
    for (const Case &c : cases) {
        HardDecodeLogMark mark;
        AVCodecContext *ctx = avcodec_alloc_context3(nullptr);
        ctx->codec_id = c.codec;
        ctx->profile = c.profile;
        DxvaStream stream;
        EXPECT_EQ(dxva2_init(ctx, 0, &stream), -22) << "no window";
        const int r = dxva2_init(ctx, 1, &stream);
        if (c.logLine) {
            EXPECT_EQ(r, -22);
            EXPECT_TRUE(mark.has(c.logLine)) << c.logLine;
        } else {
            // the profile passes; what follows depends on the machine's card
            EXPECT_FALSE(mark.has("Unsupported")) << c.profile;
            EXPECT_TRUE(r == 0 || mark.has("create Direct3D device Failed"));
        }
        dxvaTeardown(ctx, &stream);
        avcodec_free_context(&ctx);
    }
}

TEST(H264Decoder, SourceRectangleSteps)
{
    using R = H264Decoder::Rect;
    H264Decoder d(0);
    EXPECT_EQ(d.zoomTo(0, 0, 0, 10), kInvalidParameter);
    EXPECT_EQ(d.zoomTo(0, 0, 10, 10), kInvalidEnvironment); // no hardware picture yet
    // zoom in on a square picture: 200 x 200 moves each edge by 20, then stops at 20 px
    d.hardwarePictureSize(200, 200);
    const std::vector<R> inSteps = {{20, 20, 180, 180}, {36, 36, 164, 164}, {48, 48, 151, 151}};
    for (const R &want : inSteps) {
        d.zoomIn();
        EXPECT_EQ(d.sourceRect(), want);
    }
    for (int i = 0; i < 40; ++i)
        d.zoomIn();
    const R smallest = d.sourceRect();
    EXPECT_GT(smallest.right - smallest.left, 20);
    EXPECT_LE((smallest.right - smallest.left) * 0.8, 21.0);
    EXPECT_EQ(d.zoomWidth(), smallest.right - smallest.left);
    // zoom out walks back to the whole picture and stays there
    for (int i = 0; i < 60; ++i)
        d.zoomOut();
    EXPECT_EQ(d.sourceRect(), (R{0, 0, 200, 200}));
    // a window selection on a 4:3 picture shown in a 400 x 300 display
    d.hardwarePictureSize(640, 480);
    d.setDisplayRect(0, 0, 400, 300);
    struct Case {
        int x, y, w, h;
        int result;
        R source;
    } cases[] = {
        {100, 75, 200, 150, 0, {160, 120, 480, 360}},  // the middle quarter
        {0, 0, 10, 10, kInvalidParameter, {160, 120, 480, 360}}, // too small: unchanged
        {350, 250, 100, 100, 0, {433, 320, 485, 360}}, // clipped at the display edge, grown to 4:3
    };
    for (const Case &c : cases) {
        EXPECT_EQ(d.zoomTo(c.x, c.y, c.w, c.h), c.result);
        EXPECT_EQ(d.sourceRect(), c.source) << c.x;
    }
    EXPECT_EQ(d.outerRect(), (R{0, 0, 640, 480}));
    d.resetZoom();
    EXPECT_EQ(d.sourceRect(), (R{0, 0, 640, 480}));
    EXPECT_EQ(d.zoomWidth(), 640);
}

} // namespace

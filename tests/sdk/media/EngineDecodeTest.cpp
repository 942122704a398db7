// The engine fed as a live stream without a window: the decode callback's
// packed I420 against ffmpeg, decoder re-creation, hardware fall-back and the
// hardware switch delay, picture levels and snapshots.
#include "EngineSupport.h"
#include "HardDecodeLog.h"

#include <cstring>
#include <fstream>

namespace {

// Frames of clips made at test time are pushed into a player and decoded straight away on a manual
// clock, and what reaches the decode callback is judged by MD5 sums, sizes and counts. The fixture
// holds one open player, and feed() returns the next free time stamp so that successive clips form
// a single stream. Tests that need a decoder count or picture list of their own build a local
// player for each table row. The tests rest on the smooth mode keeping back the last picture, so
// counts are compared with one less than the frames pushed.
class EngineDecode : public ManualClockTest
{
protected:
    void SetUp() override
    {
        ManualClockTest::SetUp();
        // Opening comes before any push: a player that is not open also answers 0 to
        // pushVideoFrame but queues nothing, so feed() would pass its check and yield no picture.
        m_player.open();
        m_player.setMaxDelayTime(0); // zero-buffer: every frame due at once
        m_pictures.attach(m_player);
    }
    // Pushes the clip's frames (from time stamp start) and decodes each at once.
    int64_t feed(const char *clip, int codec, int w, int h, int frames, int64_t start, int64_t stepUs = 40000)
    {
        const auto aus = clips::cut(clips::make(clips::byName(clip), w, h, frames));
        // The access units are kept until the fixture goes, because frames are made from pointers
        // to their bytes. When m_keep grows, the inner vectors are moved and their buffers stay
        // where they are.
        m_keep.push_back(aus);
        int64_t ts = start;
        for (const clips::AccessUnit &au : m_keep.back()) {
            // Type 1 marks a key frame and 2 a P frame. The sequence number runs on over
            // successive calls, so a second clip does not start again at 1.
            AVData f = makeFrame(codec, au.key ? 1 : 2, ts, ++m_sequence, w, h, &au.bytes);
            EXPECT_EQ(m_player.pushVideoFrame(&f), 0);
            while (m_player.queueCount() > 0)
                m_player.decodeOneFrame();
            // Stream time moves on by 40 ms whatever stepUs is; stepUs changes only how far the
            // clock moves between frames.
            ts += 40000;
            m_clock.advance(stepUs);
        }
        return ts;
    }

    H264VideoPlayer m_player;
    Pictures m_pictures;
    std::vector<std::vector<clips::AccessUnit>> m_keep;
    int m_sequence = 0;
};

TEST_F(EngineDecode, CallbackPicturesMatchFfmpeg)
{
    struct Case {
        const char *clip;
        int codec;
        int mode;
        size_t heldBack;
    } cases[] = {{"h264-baseline", 1, SmoothMode, 1}, {"h264-baseline", 1, RealtimeMode, 0}, {"mpeg4", 0, SmoothMode, 1}};
    for (const Case &c : cases) {
        // A new player for each row starts the decoder count and the picture list from nothing,
        // which the checks for one decoder and for an exact number of pictures need.
        H264VideoPlayer player;
        Pictures pictures;
        player.open();
        player.setMaxDelayTime(0);
        player.setDecoderOpenMode(c.mode);
        pictures.attach(player);
        const std::string path = clips::make(clips::byName(c.clip));
        const auto aus = clips::cut(path);
        int64_t ts = 0;
        for (const auto &au : aus) {
            ts += 40000;
            AVData f = makeFrame(c.codec, au.key ? 1 : 2, ts, int(ts / 40000), 160, 120, &au.bytes);
            ASSERT_EQ(player.pushVideoFrame(&f), 0);
            while (player.queueCount() > 0)
                player.decodeOneFrame();
        }
        const auto ref = clips::frameMd5(path);
        // Pictures arrive in order and only the end may be missing, so index i means the same
        // picture in both lists. The size is asserted first because the loop indexes ref by it.
        ASSERT_EQ(pictures.sums.size(), ref.size() - c.heldBack) << c.clip;
        for (size_t i = 0; i < pictures.sums.size(); ++i)
            EXPECT_EQ(pictures.sums[i], ref[i]) << c.clip << " picture " << i;
        EXPECT_EQ(pictures.infos[0].width, 160);
        EXPECT_EQ(pictures.infos[0].format, 5);
        EXPECT_EQ(player.decodersCreated(), 1);
        EXPECT_GE(player.getLastDecodedSequence(), 1);
    }
}

TEST_F(EngineDecode, DecoderIsRecreatedAtTheNextKeyFrame)
{
    int64_t ts = feed("h264-baseline", 1, 160, 120, 12, 0);
    EXPECT_EQ(m_player.decodersCreated(), 1);
    // codec change: H.265 on the kit decoder, from its first key frame
    ts = feed("h265-8bit", 7, 160, 120, 12, ts);
    EXPECT_EQ(m_player.decodersCreated(), 2);
    // size change
    const size_t before = m_pictures.sums.size();
    // Codec and size change together here, from 7 back to 1 and from 160x120 to 320x240, and one
    // new decoder serves both: the count goes from 2 to 3.
    ts = feed("h264-baseline", 1, 320, 240, 12, ts);
    EXPECT_EQ(m_player.decodersCreated(), 3);
    // Without a new picture, infos.back() would still describe one from the clip before.
    EXPECT_GT(m_pictures.sums.size(), before);
    EXPECT_EQ(m_pictures.infos.back().width, 320);
    // open mode change: the P frames still decode, the next key frame re-creates
    m_player.setDecoderOpenMode(RealtimeMode);
    // Codec and size are those of the clip before, so the open mode is the one reason left for a
    // fourth decoder.
    const auto aus = clips::cut(clips::make(clips::byName("h264-baseline"), 320, 240, 12));
    for (size_t i = 0; i < aus.size(); ++i) {
        AVData f = makeFrame(1, aus[i].key ? 1 : 2, ts += 40000, ++m_sequence, 320, 240, &aus[i].bytes);
        m_player.pushVideoFrame(&f);
        m_player.decodeOneFrame();
    }
    EXPECT_EQ(m_player.decodersCreated(), 4);
    // 50 failed decodes: undecodable bytes, then a good key frame
    std::vector<uint8_t> junk(64, 0x11);
    for (int i = 0; i < 50; ++i) {
        AVData f = makeFrame(1, 2, ts += 40000, ++m_sequence, 320, 240, &junk);
        m_player.pushVideoFrame(&f);
        EXPECT_FALSE(m_player.decodeOneFrame());
    }
    // Codec, size and mode are unchanged, so the step from 4 to 5 decoders can come only from the
    // failures counted before this key frame.
    feed("h264-baseline", 1, 320, 240, 12, ts);
    EXPECT_EQ(m_player.decodersCreated(), 5);
}

TEST_F(EngineDecode, UndecodableCodecsAndTheH26xFamily)
{
    // 3 (SVC) and 101 (audio) are never decoded; 4 and 5 are H.264, 8 and 9 H.265
    struct Case {
        const char *clip;
        int codec;
        bool decoded;
    } cases[] = {{"h264-baseline", 3, false}, {"h264-baseline", 101, false}, {"h264-baseline", 4, true},
                 {"h264-baseline", 5, true},  {"h265-8bit", 8, true},        {"h265-8bit", 9, true}};
    for (const Case &c : cases) {
        H264VideoPlayer player;
        Pictures pictures;
        player.open();
        player.setMaxDelayTime(0);
        pictures.attach(player);
        const auto aus = clips::cut(clips::make(clips::byName(c.clip), 160, 120, 12));
        int64_t ts = 0;
        for (const auto &au : aus) {
            ts += 40000;
            AVData f = makeFrame(c.codec, au.key ? 1 : 2, ts, int(ts / 40000), 160, 120, &au.bytes);
            player.pushVideoFrame(&f);
            // The results of push and decode are left unchecked, since some rows must not decode;
            // the row is judged by whether a picture reached the callback.
            player.decodeOneFrame();
        }
        EXPECT_EQ(!pictures.sums.empty(), c.decoded) << c.codec;
    }
}

TEST_F(EngineDecode, HardwareRequestedFallsBackToSoftware)
{
    // The mark is made before feed(), during which the decoder is opened and the lines looked for
    // below are written.
    HardDecodeLogMark mark;
    m_player.setHardwareDecode(1);
    m_player.play(); // takes the player number
    feed("h264-baseline", 1, 160, 120, 12, 0);
    // Twelve frames less the one kept back at the end give 11, so the fall-back itself costs no
    // picture.
    EXPECT_EQ(m_pictures.sums.size(), 11u);
    EXPECT_FALSE(m_player.decoderIsHardware());
    const std::string id = "m_nCurrentPlayerID=" + std::to_string(m_player.playerNumber());
    EXPECT_TRUE(mark.has("openBySmoothMode dxva2_init failed"));
    // The player number ties the line to this player, and the closing newline ends the number: -1
    // cannot match the start of -10.
    EXPECT_TRUE(mark.has(id + " open hardDecode Fail nRet=-1\n"));
    EXPECT_TRUE(mark.has(id + " HisiDecoder Success =0\n"));
    m_player.stop();
}

TEST_F(EngineDecode, HardwareSwitchHoldsThePictureForMoreThanSixSeconds)
{
    int64_t ts = feed("h264-baseline", 1, 160, 120, 10, 0);
    const size_t before = m_pictures.sums.size();
    ASSERT_GT(before, 0u);
    const int64_t switchAt = m_clock.now();
    m_player.setHardwareDecode(1);
    // eight seconds of frames (key frame every 10)
    std::vector<int64_t> pictureTimes;
    // Each round is 10 frames of 40 ms, 0.4 s, and starts with a key frame; 20 rounds make 8 s. A
    // time is noted at the end of a round, so the limits below admit 6.4, 6.8, 7.2 and 7.6 s: the
    // first picture must come in round 16 to 19.
    for (int round = 0; round < 20; ++round) {
        const size_t n = m_pictures.sums.size();
        ts = feed("h264-baseline", 1, 160, 120, 10, ts);
        if (m_pictures.sums.size() > n)
            pictureTimes.push_back(m_clock.now());
    }
    ASSERT_FALSE(pictureTimes.empty());
    EXPECT_GT(pictureTimes.front() - switchAt, 6000000);
    EXPECT_LT(pictureTimes.front() - switchAt, 8000000);
}

TEST_F(EngineDecode, LevelsAdjustThePicture)
{
    struct Case {
        int level;
        int stored;
        double factor;
    } cases[] = {{60, 120, 1.2}, {50, 100, 1.0}, {0, 0, 0.0}, {101, 100, 1.0}, {-1, 100, 1.0}};
    for (const Case &c : cases) {
        m_player.setVideoBrightness(c.level);
        EXPECT_EQ(m_player.getVideoBrightness(), c.stored / 2);
        EXPECT_DOUBLE_EQ(m_player.adjustParams().brightness, c.factor);
    }
    struct HueCase {
        int level;
        int hue;
    } hues[] = {{50, 0}, {0, 180}, {25, 270}, {100, 180}};
    for (const HueCase &h : hues) {
        m_player.setVideoHue(h.level);
        EXPECT_EQ(m_player.adjustParams().hue, h.hue) << h.level;
    }
    m_player.setVideoSaturation(75);
    // Saturation does not follow the brightness rule, by which 75 would give 1.5.
    EXPECT_DOUBLE_EQ(m_player.adjustParams().saturation, 2.0);
    m_player.resetVideoEffect();
    // a darker picture reaches the callback: its sum differs from ffmpeg's
    m_player.setVideoBrightness(30);
    // The same clip, size and frame count as in the feed below, so the brightness is all that can
    // set the two first pictures apart.
    const std::string path = clips::make(clips::byName("h264-baseline"), 160, 120, 12);
    feed("h264-baseline", 1, 160, 120, 12, 0);
    ASSERT_FALSE(m_pictures.sums.empty());
    EXPECT_NE(m_pictures.sums[0], clips::frameMd5(path)[0]);
}

TEST_F(EngineDecode, SnapshotsAsJpegAndBmp)
{
    TempFolder tmp;
    EXPECT_EQ(m_player.snapShot(tmp.path("a.jpg").c_str(), "JPG"), -6); // no picture yet
    // JPEG of an H.264 picture
    const std::string h264 = clips::make(clips::byName("h264-baseline"), 160, 120, 4);
    int64_t ts = feed("h264-baseline", 1, 160, 120, 4, 0);
    ASSERT_FALSE(m_pictures.sums.empty());
    // Index of the last picture delivered, the one a snapshot takes. With one of the four frames
    // kept back it is 2, and its RGB reference starts at byte 2 x 57600 = 115200.
    const size_t shown = m_pictures.sums.size() - 1;
    // The format name is matched by case: "jpg" is refused with the same code as the unsupported
    // PNG.
    EXPECT_EQ(m_player.snapShot(tmp.path("a.jpg").c_str(), "jpg"), -7);
    EXPECT_EQ(m_player.snapShot(tmp.path("a.png").c_str(), "PNG"), -7);
    // On Linux /dev/full can be opened but every write to it fails for lack of space, so this
    // reaches the write error and not the open error.
    EXPECT_EQ(m_player.snapShot("/dev/full", "JPG"), -607);
    ASSERT_EQ(m_player.snapShot(tmp.path("a.jpg").c_str(), "JPG"), 0);
    EXPECT_EQ(clips::run("ffprobe -v error -show_entries stream=codec_name,width,height -of csv=p=0 " + tmp.path("a.jpg")),
              "mjpeg,160,120\n");
    const size_t rgbSize = 160 * 120 * 3;
    const std::string rgb = clips::run("ffmpeg -v error -nostdin -i " + h264 +
                                       " -sws_flags bicubic -pix_fmt rgb24 -f rawvideo -");
    const std::string shownRgb = rgb.substr(shown * rgbSize, rgbSize);
    const std::string jpgBack = clips::run("ffmpeg -v error -nostdin -i " + tmp.path("a.jpg") +
                                           " -sws_flags bicubic -pix_fmt rgb24 -f rawvideo -");
    // Both sides went through the same bicubic conversion to RGB. The bound is lower than the 40
    // dB asked of the BMP because JPEG compression loses detail.
    EXPECT_GE(clips::psnr({shownRgb.begin(), shownRgb.end()}, {jpgBack.begin(), jpgBack.end()}), 30.0);

    // BMP of an odd width: MJPEG 101 x 75
    const std::string path = clips::make(clips::byName("mjpeg-420"), 101, 75, 2);
    feed("mjpeg-420", 2, 101, 75, 2, ts);
    EXPECT_EQ(m_pictures.infos.back().width, 101);
    EXPECT_EQ(m_player.snapShot("", "BMP"), -8);
    // The folder does not exist, so the file cannot be created.
    EXPECT_EQ(m_player.snapShot(tmp.path("no/dir/a.bmp").c_str(), "BMP"), -103);
    ASSERT_EQ(m_player.snapShot(tmp.path("a.bmp").c_str(), "BMP"), 0);
    const std::string bmp = TempFolder::read(tmp.path("a.bmp"));
    // BMP numbers are little-endian. Each char passes through uint8_t first, since a signed char
    // of 0x80 or more would spread its sign over the upper bytes. The image size 22800 is stored
    // as 10 59 00 00.
    auto u32 = [&](size_t at) { return uint32_t(uint8_t(bmp[at])) | uint32_t(uint8_t(bmp[at + 1])) << 8 |
                                       uint32_t(uint8_t(bmp[at + 2])) << 16 | uint32_t(uint8_t(bmp[at + 3])) << 24; };
    auto u16 = [&](size_t at) { return uint32_t(uint8_t(bmp[at])) | uint32_t(uint8_t(bmp[at + 1])) << 8; };
    const uint32_t row = 304; // 303 bytes and one padding byte
    struct Field {
        size_t at;
        uint32_t value;
        int bytes;
    } fields[] = {{2, 54 + row * 75, 4}, {6, 0, 4}, {10, 54, 4}, {14, 40, 4}, {18, 101, 4}, {22, 75, 4},
                  {26, 1, 2},           {28, 24, 2}, {30, 0, 4}, {34, row * 75, 4}, {38, 0, 4}, {42, 0, 4},
                  {46, 0, 4},           {50, 0, 4}};
    // Asserted before any offset is read, because the header and row checks index the string
    // without a bounds check. The size is 14 + 40 header bytes and 75 rows of 304, 22854 in all.
    ASSERT_EQ(bmp.size(), 54 + row * 75);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    for (const Field &f : fields)
        EXPECT_EQ(f.bytes == 4 ? u32(f.at) : u16(f.at), f.value) << "offset " << f.at;
    // rows bottom-up in B, G, R with a zero padding byte
    std::vector<uint8_t> ours, ref;
    const std::string bgr = clips::run("ffmpeg -v error -nostdin -i " + path +
                                       " -sws_flags bicubic -pix_fmt bgr24 -f rawvideo -");
    // The clip has two frames of 22725 bytes each; the tail is the second, the last one fed.
    const std::string lastBgr = bgr.substr(bgr.size() - 101 * 75 * 3);
    for (int r = 0; r < 75; ++r) {
        // Picture row 0 is the last in the file: 54 + 74 x 304 = 22550, and its padding byte at
        // 22853 ends the file. Only the 303 pixel bytes are copied, as ffmpeg's raw rows have no
        // padding.
        const size_t at = 54 + size_t(74 - r) * row;
        EXPECT_EQ(bmp[at + 303], '\0');
        ours.insert(ours.end(), bmp.begin() + long(at), bmp.begin() + long(at + 303));
    }
    ref.assign(lastBgr.begin(), lastBgr.end());
    EXPECT_GE(clips::psnr(ours, ref), 40.0);
}

} // namespace

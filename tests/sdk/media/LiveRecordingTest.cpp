// Live recording to files: ZQLiveRecorder's TS and PS files from H.264 and H.265 clips checked by
// the independent checker, ffprobe and ffmpeg's framemd5; the recording cases (P frames and
// audio first, codec change, audio only, a frame above the old buffer, path limits, a format
// change); the bounded queue; a full disk (/dev/full and a tiny tmpfs in a private mount
// namespace); and the live player's recorder against the simulator.
#include "LiveSupport.h"
#include "RecordingCheck.h"
#include "TSStreamSupport.h"

#include "media/DecodeTsToAVData.h"
#include "media/LiveRecorder.h"
#include "media/Mepg2TSRecorder.h"
#include "media/RemoteLivePlayer.h"
#include "media/ZQLiveRecorder.h"

#include <unistd.h>

#include <cstdlib>
#include <random>
#include <functional>

namespace {
using namespace recordingtest;
using namespace livetest;

// Cuts generated clips into AVData frames, records them, and reads the files back through an
// independent checker, the ffmpeg tools and the library's own DecodeTsToAVData. Most tests use
// helpers that build frames, start a recorder and compare payloads by MD5, so a file is judged by
// the frames it holds. Recorders write on their own thread, so a test stops the recorder, or waits
// for it to end by itself, before it opens the file. The last tests drive the same recording
// through RemoteLivePlayer, whose frames come from the device simulator. The header length below
// doubles as the offset at which checks of headed files begin.
constexpr int kHeaderSize = 64;

// A clip's access units as live frames: 25 per second from time0 (microseconds), numbered from 0.
std::vector<AVData> clipFrames(const clips::Clip &clip, std::string *path = nullptr, int frames = clips::kFrames)
{
    const std::string file = clips::make(clip, clips::kWidth, clips::kHeight, frames);
    if (path)
        *path = file;
    std::vector<AVData> out;
    int i = 0;
    for (const clips::AccessUnit &u : clips::cut(file)) {
        AVData f;
        f.setMediaType(1);
        f.setEncoderType(clip.codecCode);
        f.setFrameType(u.key ? 1 : 2);
        // 40000 microseconds is one frame at 25 per second: frame 10 gets 400000. A 30-frame clip
        // therefore covers 1200000, the shift used wherever a second run of frames must follow on
        // without a jump in time.
        f.setTimeStamp(int64_t(i) * 40000);
        f.setSequenceId(i);
        f.setWidth(clips::kWidth);
        f.setHeight(clips::kHeight);
        f.setFrameRate(25);
        f.allocData(int32_t(u.bytes.size()));
        f.setData(u.bytes.data(), int32_t(u.bytes.size()));
        out.push_back(f);
        ++i;
    }
    return out;
}

// A 20 ms G.711 A-law block.
AVData audioFrame(int64_t time, int codec = 102)
{
    AVData f;
    f.setMediaType(2);
    f.setEncoderType(codec);
    f.setFrameType(0);
    f.setTimeStamp(time);
    // Every block carries the same 160 bytes, 20 ms at 8000 samples a second, so audio frames
    // cannot be told apart by MD5; the tests only count them.
    std::vector<uint8_t> samples(160, 0xD5);
    f.allocData(160);
    f.setData(samples.data(), 160);
    return f;
}

// Hashes the payload alone. Time, key flag and size are not covered and need their own checks.
std::string md5Of(const AVData &f)
{
    return clips::md5(std::vector<uint8_t>(f.getData(), f.getData() + f.getDataLength()));
}


std::string header()
{
    std::string h;
    // The bytes run from 0x80 to 0xBF, so the header holds neither the transport stream sync byte
    // 0x47 nor a zero byte that could begin a start code.
    for (int i = 0; i < kHeaderSize; ++i)
        h.push_back(char(0x80 + i));
    return h;
}

// Everything is set before start(), and a refused name short-circuits so that start() is not
// called. The header stays with the recorder: cases that stop and start it again check their
// second file at the same 64-byte offset. Without a header the file begins with its first packet,
// as playBack's callers need.
bool startRecorder(ZQLiveRecorder &rec, const std::string &path, int format, bool withHeader = true)
{
    const std::string h = header();
    if (withHeader)
        rec.setHeader(reinterpret_cast<const uint8_t *>(h.data()), int(h.size()));
    rec.setFormat(format);
    return rec.setFileName(path.c_str()) && rec.start();
}

// The result serves both as file extension and as the checker's kind. Anything but 1 answers "ps",
// so only formats 1 and 4 should be passed.
const char *kindOf(int format)
{
    return format == 1 ? "ts" : "ps";
}

TEST(ZQLiveRecorderTest, WritesPlayableFilesBehindTheHeader)
{
    TempFolder folder;
    const struct
    {
        const char *clip;
        int format;
        const char *probe;
        int psVideoType;
    } cases[] = {
        {"h264-baseline", 1, "h264,160,120", 0},
        {"h264-baseline", 4, "h264,160,120", 0x1B},
        {"h265-8bit", 1, "hevc,160,120", 0},
        {"h265-8bit", 4, "hevc,160,120", 0x24},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.clip) + " format " + std::to_string(c.format));
        std::string clipPath;
        const std::vector<AVData> frames = clipFrames(clips::byName(c.clip), &clipPath);
        const std::string path = folder.path(std::string(c.clip) + "." + kindOf(c.format));
        ZQLiveRecorder rec;
        ASSERT_TRUE(startRecorder(rec, path, c.format));
        EXPECT_EQ(1, rec.recordState());
        for (const AVData &f : frames) {
            ASSERT_EQ(0, rec.write(f));
            ASSERT_EQ(0, rec.write(audioFrame(f.getTimeStamp() + 20000)));
        }
        rec.stop();
        EXPECT_EQ(2, rec.recordState());

        const std::string bytes = TempFolder::read(path);
        ASSERT_GT(bytes.size(), size_t(kHeaderSize));
        EXPECT_EQ(header(), bytes.substr(0, kHeaderSize));
        const Checked checked = check(kindOf(c.format), path, kHeaderSize);
        ASSERT_EQ(0, checked.status) << checked.errorText();
        const std::vector<CheckedFrame> video = checked.of(0xE0);
        ASSERT_EQ(frames.size(), video.size());
        for (size_t i = 0; i < frames.size(); ++i) {
            const AVData &f = frames[i];
            EXPECT_EQ(md5Of(f), video[i].md5) << i;
            EXPECT_EQ(f.getFrameType() == 1, video[i].key) << i;
            // The checker reports 90 kHz ticks: 40000 microseconds are 3600 ticks, so frame 29 is
            // expected at 104400.
            EXPECT_EQ(int64_t(i) * 3600, video[i].time) << i;
            // In a TS file the sequence number, picture size and block time are checked at key
            // frames only, the block time in 90 kHz ticks. The PS branch below checks every frame,
            // and there the block time keeps the microseconds of the AVData.
            if (c.format == 1 && video[i].key) {
                EXPECT_EQ(int64_t(i), video[i].seq);
                EXPECT_EQ(160, video[i].width);
                EXPECT_EQ(120, video[i].height);
                EXPECT_EQ(int64_t(i) * 3600, video[i].blockTime);
            }
            if (c.format == 4) {
                EXPECT_EQ(f.getTimeStamp(), video[i].blockTime) << i;
            }
        }
        EXPECT_EQ(frames.size(), checked.of(0xC0).size()) << "audio";
        if (c.format == 4) {
            // Asserted first because the next line indexes the first map; an empty list would be
            // read out of bounds.
            ASSERT_FALSE(checked.maps.empty());
            EXPECT_EQ(c.psVideoType, checked.maps[0][1]);
        }
        EXPECT_EQ(c.probe, probe(path, kHeaderSize));
        // Compares decoded pictures of the source clip and of the recording, so it also catches
        // damage that lies in the container rather than in the payloads hashed above.
        EXPECT_EQ(clips::frameMd5(clipPath), frameMd5(path, kHeaderSize));
        // The command sdk/media/README.md gives for such a file: its video copied out whole.
        const std::string mp4 = path + ".mp4";
        std::string out;
        EXPECT_EQ(0, runCommand("ffmpeg -nostdin -v error -skip_initial_bytes " + std::to_string(kHeaderSize) + " -i " +
                                    shellQuoted(path) + " -map 0:v -c copy -y " + shellQuoted(mp4) + " 2>&1",
                                out))
            << out;
        runCommand("ffprobe -v error -count_packets -select_streams v:0 -show_entries stream=nb_read_packets -of csv=p=0 " +
                       shellQuoted(mp4),
                   out);
        // ffprobe ends its count with a newline, so 30 frames must read back as "30\n".
        EXPECT_EQ(std::to_string(frames.size()) + "\n", out);
    }
}

// One case: what is fed, then what the file must show.
struct RecordingCase
{
    const char *name;
    int format;
    // Gets a recorder already running on path, with the header set. It may stop it and start it
    // again on another file; the loop below stops whatever is still running.
    std::function<void(ZQLiveRecorder &, const std::string &path)> feed;
    // Called after the last stop, when the file is complete.
    std::function<void(const std::string &path)> verify;
};

TEST(ZQLiveRecorderTest, RecordingCases)
{
    TempFolder folder;
    const std::vector<AVData> h264 = clipFrames(clips::byName("h264-baseline"));
    const std::vector<AVData> h265 = clipFrames(clips::byName("h265-8bit"));
    // Write results are ignored here, because some cases feed frames that are not meant to reach
    // the file; verify decides what had to arrive.
    const auto feedAll = [](ZQLiveRecorder &rec, const std::vector<AVData> &frames, size_t from = 0) {
        for (size_t i = from; i < frames.size(); ++i)
            rec.write(frames[i]);
    };
    const std::string longPath = pathOfLength(folder.path(), 511);
    ASSERT_EQ(511u, longPath.size());

    const RecordingCase cases[] = {
        {"P frames and audio first: only the header until the first I frame, then a discontinuity", 1,
         [&](ZQLiveRecorder &rec, const std::string &) {
             for (size_t i = 1; i < 10; ++i) {
                 rec.write(h264[i]);
                 rec.write(audioFrame(h264[i].getTimeStamp()));
             }
             feedAll(rec, h264, 10);
         },
         [&](const std::string &path) {
             const Checked c = check("ts", path, kHeaderSize);
             ASSERT_EQ(0, c.status) << c.errorText();
             ASSERT_FALSE(c.frames.empty());
             EXPECT_TRUE(c.frames[0].key);
             EXPECT_EQ(10, c.frames[0].seq);
             // The gap is marked on the first written frame only. A mark on the second as well
             // would announce a break that is not there.
             EXPECT_EQ(1, c.frames[0].discontinuity);
             EXPECT_EQ(0, c.frames[1].discontinuity);
             EXPECT_EQ(20u, c.of(0xE0).size());
             EXPECT_TRUE(c.of(0xC0).empty());
         }},
        {"codec change: new PID, PMT version raised", 1,
         [&](ZQLiveRecorder &rec, const std::string &) {
             feedAll(rec, h264);
             for (const AVData &f : h265) {
                 AVData later = f;
                 // The last H.264 frame is at 1160000, so the first H.265 frame at 1200000 follows
                 // one frame later and only the codec changes.
                 later.setTimeStamp(f.getTimeStamp() + 1200000);
                 rec.write(later);
             }
         },
         [&](const std::string &path) {
             const Checked c = check("ts", path, kHeaderSize);
             ASSERT_EQ(0, c.status) << c.errorText();
             EXPECT_EQ(std::vector<int>({1, 2}), c.pmtVersions);
             EXPECT_EQ((std::map<int, int>{{0x1012, 0x24}}), c.streams) << "the last PMT";
             const std::vector<CheckedFrame> video = c.of(0xE0);
             ASSERT_EQ(60u, video.size());
             // Indexes 29 and 30 are the two sides of the change. of(0xE0) returns the video of
             // both stream ids, which is how 30 and 30 frames add up to 60.
             EXPECT_EQ(0xE0, video[29].streamId);
             EXPECT_EQ(0xE1, video[30].streamId);
             EXPECT_EQ(md5Of(h265[0]), video[30].md5);
         }},
        {"audio only, TS: the writer waits for video, the file is the header", 1,
         [&](ZQLiveRecorder &rec, const std::string &) {
             for (int i = 0; i < 20; ++i)
                 rec.write(audioFrame(i * 20000));
         },
         [&](const std::string &path) { EXPECT_EQ(header(), TempFolder::read(path)); }},
        {"audio only, PS: audio PES only, no pack header", 4,
         [&](ZQLiveRecorder &rec, const std::string &) {
             for (int i = 0; i < 20; ++i)
                 rec.write(audioFrame(i * 20000));
         },
         [&](const std::string &path) {
             const Checked c = check("ps", path, kHeaderSize);
             ASSERT_EQ(0, c.status) << c.errorText();
             EXPECT_EQ(20u, c.of(0xC0).size());
             // The same number as the audio count above, which proves that the file holds no other
             // frame.
             EXPECT_EQ(20u, c.frames.size());
         }},
        {"a frame above 2,073,600 bytes is written whole (TS and PS)", 1,
         [&](ZQLiveRecorder &rec, const std::string &path) {
             AVData big = h264[0];
             std::vector<uint8_t> bytes(3 * 1024 * 1024 + 7);
             // The shift by i >> 12 moves the pattern on at every 4096 bytes: byte 0 is 0 and byte
             // 4096 is 1. Neighbouring blocks thus differ, and a swapped block changes the MD5.
             for (size_t i = 0; i < bytes.size(); ++i)
                 bytes[i] = uint8_t(i * 31 + (i >> 12));
             big.freeData();
             big.allocData(int32_t(bytes.size()));
             big.setData(bytes.data(), int32_t(bytes.size()));
             rec.write(big);
             rec.write(h264[1]);
             // The same recorder goes on to the PS file. Format and name are set between stop and
             // start, because a format takes effect only at a start.
             rec.stop();
             rec.setFormat(4);
             rec.setFileName((path + ".ps").c_str());
             // A failed assertion leaves only this lambda; the loop still stops the recorder and
             // runs verify, which then reports the PS file too.
             ASSERT_TRUE(rec.start());
             rec.write(big);
             rec.write(h264[1]);
         },
         [&](const std::string &path) {
             // Builds the payload a second time with the same formula, since the vector in feed is
             // gone by now. The two loops must stay identical.
             const std::string bigMd5 = [] {
                 std::vector<uint8_t> bytes(3 * 1024 * 1024 + 7);
                 for (size_t i = 0; i < bytes.size(); ++i)
                     bytes[i] = uint8_t(i * 31 + (i >> 12));
                 return clips::md5(bytes);
             }();
             for (const char *kind : {"ts", "ps"}) {
                 const Checked c = check(kind, std::string(kind) == "ps" ? path + ".ps" : path, kHeaderSize);
                 ASSERT_EQ(0, c.status) << kind << c.errorText();
                 ASSERT_EQ(2u, c.frames.size()) << kind;
                 EXPECT_EQ(3 * 1024 * 1024 + 7, c.frames[0].size) << kind;
                 EXPECT_EQ(bigMd5, c.frames[0].md5) << kind;
                 EXPECT_EQ(md5Of(h264[1]), c.frames[1].md5) << kind;
             }
         }},
        {"a 511-byte path is kept, a 512-byte one refused (the old path stays)", 1,
         [&](ZQLiveRecorder &rec, const std::string &) {
             // The loop has already started a recording on the case's own path, so it is ended
             // before the name changes.
             rec.stop();
             EXPECT_TRUE(rec.setFileName(longPath.c_str()));
             // The refused name must leave the 511-byte one in force: the start below writes to
             // longPath, and verify makes sure that no file with the extra letter exists.
             EXPECT_FALSE(rec.setFileName((longPath + "q").c_str()));
             ASSERT_TRUE(rec.start());
             feedAll(rec, h264);
         },
         [&](const std::string &) {
             const Checked c = check("ts", longPath, kHeaderSize);
             ASSERT_EQ(0, c.status) << c.errorText();
             EXPECT_EQ(30u, c.frames.size());
             EXPECT_FALSE(std::filesystem::exists(longPath + "q"));
             LiveRecorder live;
             EXPECT_EQ(0, live.setRecordFile(longPath.c_str()));
             // LiveRecorder keeps the same limit but answers with a code: 0 for 511 bytes, -8 for
             // 512.
             EXPECT_EQ(-8, live.setRecordFile((longPath + "q").c_str()));
         }},
        {"a format change applies at the next start: the TS file is kept whole", 1,
         [&](ZQLiveRecorder &rec, const std::string &path) {
             feedAll(rec, h264);
             rec.setFormat(4);
             // This extra frame is the 31st of the TS file. Had the new format been applied at
             // once, the file would hold 30 frames or fail the checker.
             EXPECT_EQ(0, rec.write(h264[0])) << "the TS writer goes on";
             EXPECT_EQ(1, rec.recordState());
             rec.stop();
             rec.setFileName((path + ".ps").c_str());
             ASSERT_TRUE(rec.start());
             feedAll(rec, h264);
         },
         [&](const std::string &path) {
             const Checked ts = check("ts", path, kHeaderSize);
             ASSERT_EQ(0, ts.status) << ts.errorText();
             EXPECT_EQ(31u, ts.frames.size());
             const Checked ps = check("ps", path + ".ps", kHeaderSize);
             ASSERT_EQ(0, ps.status) << ps.errorText();
             EXPECT_EQ(30u, ps.frames.size());
         }},
    };
    int index = 0;
    for (const RecordingCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own file and its own recorder, so no header, format or name carries
        // over to the next one.
        const std::string path = folder.path("case" + std::to_string(index++));
        ZQLiveRecorder rec;
        ASSERT_TRUE(startRecorder(rec, path, c.format));
        c.feed(rec, path);
        rec.stop();
        c.verify(path);
    }
}

// What a record-by-date playback of a file gives: the reader's answer when the playback opens,
// then the payload of every frame its thread queues up to the end of the data.
struct PlayedBack
{
    // What probe() answered. Anything but 0 means that the thread was never started, and md5s
    // stays empty.
    int opened = 0;
    std::vector<std::string> md5s;
};

// A playback whose device answers every read with an error.
class FailingController : public SDK_RecordDataController
{
public:
    int read(uint8_t *, int) override { return -10; }
};

// Takes the bytes rather than a path, so cut or invented data can be played without a file. Its
// checks are EXPECTs because an ASSERT cannot be used in a function that returns a value.
PlayedBack playBack(const std::string &bytes)
{
    PlayedBack p;
    tsstreams::BlockController controller(std::vector<uint8_t>(bytes.begin(), bytes.end()), 65536 + 5);
    // Declared after the controller and so destroyed before it: the reader holds a pointer to the
    // controller.
    DecodeTsToAVData reader;
    reader.setController(&controller);
    p.opened = reader.probe();
    if (p.opened != 0)
        return p;
    EXPECT_EQ(0, reader.start());
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (;;) {
        // Asked before the queue is emptied, not after. Frames the thread queues just before it
        // ends are then still fetched by the loop below; asked afterwards, a thread ending in
        // between would leave its last frames unread.
        const bool running = reader.isRunning();
        AVData record;
        std::unique_ptr<uint8_t[]> payload;
        while (reader.readFrame(record, payload) == 0)
            p.md5s.push_back(md5Of(record));
        // The 20 second limit turns a reader that never ends into a failed check below instead of
        // a test that hangs.
        if (!running || std::chrono::steady_clock::now() > end)
            break;
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_FALSE(reader.isRunning()) << "the thread ends at the end of the data";
    reader.stop();
    return p;
}

// The library's own TS recording of frames, without a header.
std::string recordOurs(const std::vector<AVData> &frames, const std::string &path)
{
    ZQLiveRecorder rec;
    EXPECT_TRUE(startRecorder(rec, path, 1, false));
    for (const AVData &f : frames)
        EXPECT_EQ(0, rec.write(f));
    rec.stop();
    return TempFolder::read(path);
}

// A video-only recording plays back whole, its last frame too, and a recording cut anywhere
// plays up to its cut: every frame the independent checker finds whole before the cut, in order.
TEST(RecordedPlaybackTest, ARecordingPlaysToItsEndOrItsCut)
{
    TempFolder folder;
    const std::vector<AVData> frames = clipFrames(clips::byName("h264-baseline"), nullptr, 102);
    ASSERT_EQ(102u, frames.size());
    const std::string whole = recordOurs(frames, folder.path("whole.ts"));
    const PlayedBack all = playBack(whole);
    ASSERT_EQ(0, all.opened);
    ASSERT_EQ(102u, all.md5s.size()) << "the last frame plays too";
    for (size_t i = 0; i < frames.size(); ++i)
        EXPECT_EQ(md5Of(frames[i]), all.md5s[i]) << i;

    // Packets from half-way: the first that starts a unit (a frame's first packet) and the first
    // that goes on with one.
    const size_t half = whole.size() / 2 / 188 * 188;
    auto firstPacket = [&](bool unitStart) {
        size_t at = half;
        // 0x40 in a packet's second byte is the transport stream's payload unit start flag. The
        // search steps by whole packets from half-way and stops at the last one if none matches.
        while (at + 188 < whole.size() && ((uint8_t(whole[at + 1]) & 0x40) != 0) != unitStart)
            at += 188;
        return at;
    };
    const size_t starting = firstPacket(true), goingOn = firstPacket(false);
    const struct
    {
        const char *what;
        size_t length;
    } cuts[] = {
        {"at a packet edge half-way", half},
        {"after the sync byte of a frame's first packet", starting + 1},
        {"after the head of a frame's first packet", starting + 4},
        {"inside a frame's first packet", starting + 100},
        {"inside a packet that goes on with a frame", goingOn + 100},
        {"a packet short of the end", whole.size() - 188},
        {"a byte short of the end", whole.size() - 1},
    };
    for (const auto &c : cuts) {
        const std::string path = folder.path("cut.ts");
        TempFolder::write(path, whole.substr(0, c.length));
        const Checked checked = check("ts", path, 0, true);
        ASSERT_EQ(0, checked.status) << c.what << ": " << checked.errorText();
        // The expected number comes from the independent checker, not from a constant, so the
        // reader is held to exactly the frames that survive each cut.
        const size_t wholeFrames = checked.of(0xE0).size();
        // These bounds keep the comparison meaningful: enough frames remain to be worth playing,
        // and even the cut of a single byte must cost the last frame.
        ASSERT_GT(wholeFrames, 10u) << c.what;
        ASSERT_LT(wholeFrames, 102u) << c.what;
        const PlayedBack cut = playBack(whole.substr(0, c.length));
        EXPECT_EQ(0, cut.opened) << c.what;
        // Comparing with the beginning of the full playback checks number, order and content
        // together; a broken extra frame at the cut would fail it.
        EXPECT_EQ(std::vector<std::string>(all.md5s.begin(), all.md5s.begin() + long(wholeFrames)), cut.md5s)
            << c.what;
    }
}

// A file the reader cannot play is refused when the playback opens, with the reason: no bytes,
// bytes that are no transport stream (random bytes, a text), a transport stream without the
// information blocks of this library's recordings (ffmpeg's), one of ours cut before its first
// frame ended, and a device whose reads fail.
TEST(RecordedPlaybackTest, TheOpenRefusesAFileTheReaderCannotPlay)
{
    TempFolder folder;
    const std::string ffmpegTs = folder.path("ffmpeg.ts");
    std::string out;
    ASSERT_EQ(0, runCommand("ffmpeg -nostdin -v error -f lavfi -i testsrc=size=160x120:rate=25 -t 2 -c:v libx264 "
                            "-f mpegts -y " +
                                shellQuoted(ffmpegTs) + " 2>&1",
                            out))
        << out;
    const std::string ours =
        recordOurs(clipFrames(clips::byName("h264-baseline"), nullptr, 10), folder.path("ours.ts"));
    TempFolder::write(folder.path("first.ts"), ours.substr(0, 188 * 4));
    // Confirms that 752 bytes, four packets, really end before the first frame is whole; otherwise
    // the last case below would expect the wrong answer.
    ASSERT_TRUE(check("ts", folder.path("first.ts"), 0, true).frames.empty()) << "the cut is inside the first frame";
    // The fixed seed gives the same noise in every run, so a failure can be repeated.
    std::mt19937 random(11);
    std::string noise(300000, '\0');
    for (char &c : noise)
        c = char(random());
    const struct
    {
        const char *what;
        std::string bytes;
        int refused;
    } cases[] = {
        {"no bytes", "", DecodeTsToAVData::kNoRecordData},
        {"random bytes", noise, DecodeTsToAVData::kNotATransportStream},
        {"a text", TempFolder::read(vmtest::sourcePath("sdk/media/README.md")), DecodeTsToAVData::kNotATransportStream},
        {"ffmpeg's transport stream", TempFolder::read(ffmpegTs), DecodeTsToAVData::kNoFrame},
        {"ours cut inside its first frame", ours.substr(0, 188 * 4), DecodeTsToAVData::kNoFrame},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.refused, playBack(c.bytes).opened) << c.what;
    // A read that fails gives its own error.
    FailingController failing;
    DecodeTsToAVData reader;
    reader.setController(&failing);
    // The controller's -10 must come out of probe() unchanged, so that a device error is not
    // reported as a bad file.
    EXPECT_EQ(-10, reader.probe());
}

TEST(ZQLiveRecorderTest, StartAndWriteErrors)
{
    TempFolder folder;
    ZQLiveRecorder rec;
    EXPECT_EQ(-4, rec.write(audioFrame(0))) << "write before start";
    EXPECT_EQ(2, rec.recordState());
    // Setting the name does not look at the folder; the missing folder only shows when start()
    // opens the file.
    rec.setFileName(folder.path("missing/x.ts").c_str());
    EXPECT_FALSE(rec.start()) << "a folder that is not there";
    EXPECT_EQ(2, rec.recordState());
    rec.setFileName(folder.path("x.ts").c_str());
    // The name is valid again by now, so the format is the only reason left for the start to fail.
    rec.setFormat(3);
    EXPECT_FALSE(rec.start()) << "unknown format";
    rec.setFormat(1);
    ASSERT_TRUE(rec.start());
    EXPECT_FALSE(rec.start()) << "already recording";
    // The refused second start must not disturb the recording in progress.
    EXPECT_EQ(1, rec.recordState());
    EXPECT_FALSE(rec.setFileName(nullptr));
}

TEST(ZQLiveRecorderTest, AFullQueueDropsFramesUpToTheNextIFrame)
{
    TempFolder folder;
    const std::vector<AVData> frames = clipFrames(clips::byName("h264-baseline"));
    Mepg2TSRecorder writer;
    // Room for the largest frame and a half: each group of pictures overflows the queue before
    // the writer's first batch; the queue is let drain between groups.
    int64_t largest = 0;
    for (const AVData &f : frames)
        largest = std::max<int64_t>(largest, f.getDataLength());
    // With a largest frame of 4000 bytes the limit is 6000: any single frame fits an empty queue,
    // but two of the largest do not.
    writer.setQueueLimit(largest * 3 / 2);
    ASSERT_TRUE(writer.setFileName(folder.path("q.ts").c_str()));
    ASSERT_TRUE(writer.start());
    for (size_t i = 0; i < frames.size(); ++i) {
        if (frames[i].getFrameType() == 1) {
            ASSERT_TRUE(eventually([&] { return writer.queuedBytes() == 0; }));
        }
        // A dropped frame also answers 0, so losses can be seen only in droppedFrames() and in the
        // file.
        EXPECT_EQ(0, writer.pushFrame(frames[i])) << "the producer is never refused or blocked";
    }
    writer.stop();
    EXPECT_GT(writer.droppedFrames(), 0);
    const Checked c = check("ts", folder.path("q.ts"));
    ASSERT_EQ(0, c.status) << c.errorText();
    // Every run of frames after a gap starts with an I frame.
    ASSERT_FALSE(c.frames.empty());
    int64_t expected = -1;
    int gaps = 0;
    for (const CheckedFrame &f : c.frames) {
        // Recovers the frame's index from its time: 72000 ticks are frame 20. This finds the
        // source frame however many were dropped before it.
        const size_t seq = size_t(f.time / 3600);
        if (int64_t(seq) != expected) {
            // Since expected starts at -1, the first frame in the file already counts as a gap.
            // Two gaps therefore mean at least one real loss with recording resumed after it.
            ++gaps;
            EXPECT_EQ(1, frames[seq].getFrameType()) << "a run starting at frame " << seq;
        }
        EXPECT_EQ(md5Of(frames[seq]), f.md5);
        expected = int64_t(seq) + 1;
    }
    EXPECT_GE(gaps, 2) << "frames were dropped and recording went on at a later I frame";
    EXPECT_EQ(-105, [&] {
        writer.stop();
        return writer.pushFrame(frames[0]);
    }()) << "a stopped writer refuses frames";
}

// Feeds the frames over and over, times running on, until the writer stops by itself; answers
// how many were accepted.
int feedUntilStopped(ZQLiveRecorder &rec, const std::vector<AVData> &frames)
{
    int accepted = 0;
    // The state is read once a round, so writes may still be refused in the round in which the
    // writer stops; those are not counted. The limit of 2000 rounds ends the loop if it never
    // stops.
    for (int round = 0; round < 2000 && rec.recordState() == 1; ++round) {
        for (const AVData &f : frames) {
            AVData later = f;
            // Each round is moved on by the clip's length: frame 5 of round 3 gets 3600000 +
            // 200000 = 3800000, so times keep rising across rounds.
            later.setTimeStamp(f.getTimeStamp() + int64_t(round) * 1200000);
            if (rec.write(later) == 0)
                ++accepted;
        }
        // Gives the writer thread time to empty its queue and meet the full disk.
        std::this_thread::sleep_for(2ms);
    }
    return accepted;
}

TEST(ZQLiveRecorderTest, DevFullPostsMinus108OnceAndStops)
{
    NotifyRecorder posted;
    const std::vector<AVData> frames = clipFrames(clips::byName("h264-baseline"));
    for (const bool withHeader : {true, false}) {
        SCOPED_TRACE(withHeader ? "header write fails" : "frame write fails");
        ZQLiveRecorder rec;
        // Window and message are passed by address, so both have to stay in scope until the
        // recorder has been stopped.
        const uint64_t window = 0x55;
        const uint32_t message = 0x401;
        rec.setNotify(&window, &message, 9);
        // On Linux /dev/full opens normally and fails each write for lack of space. The start
        // therefore succeeds and the error comes later, on the header in the first round and on a
        // frame in the second.
        ASSERT_TRUE(startRecorder(rec, "/dev/full", 1, withHeader));
        feedUntilStopped(rec, frames);
        EXPECT_EQ(2, rec.recordState());
        // A writer that ended by itself answers -105, unlike the -4 of a recorder that was never
        // started.
        EXPECT_EQ(-105, rec.write(frames[0]));
        rec.stop();
    }
    const std::vector<Posted> all = posted.all();
    ASSERT_EQ(2u, all.size()) << "exactly one a recording";
    for (const Posted &p : all) {
        EXPECT_EQ(0x55u, p.window);
        EXPECT_EQ(0x401u, p.message);
        EXPECT_EQ(-108, p.state);
        EXPECT_EQ(9, p.lParam);
    }
}

// Runs inside the namespace the next test makes: VM_TINY_TMPFS names a 256 KiB tmpfs.
TEST(ZQLiveRecorderTest, TinyTmpfsInsideItsNamespace)
{
    const char *dir = std::getenv("VM_TINY_TMPFS");
    if (!dir)
        GTEST_SKIP() << "runs inside TinyTmpfsKeepsEveryWholePacket's mount namespace";
    NotifyRecorder posted;
    const std::vector<AVData> frames = clipFrames(clips::byName("h264-baseline"));
    for (const int format : {1, 4}) {
        const std::string path = std::string(dir) + "/rec." + kindOf(format);
        ZQLiveRecorder rec;
        const uint64_t window = 1;
        const uint32_t message = 0x402;
        rec.setNotify(&window, &message, 0);
        ASSERT_TRUE(startRecorder(rec, path, format));
        feedUntilStopped(rec, frames);
        EXPECT_EQ(2, rec.recordState());
        rec.stop();
        // The file ends on its last whole frame: no packet or unit cut short.
        const Checked c = check(kindOf(format), path, kHeaderSize);
        EXPECT_EQ(0, c.status) << c.errorText();
        EXPECT_GT(c.frames.size(), 10u);
        if (format == 1) {
            // 256 KiB less the header has room for 1394 whole packets and 8 bytes more. The
            // remainder must be 0, so a partly written packet may not stay at the end.
            EXPECT_EQ(0u, (std::filesystem::file_size(path) - kHeaderSize) % 188);
        }
        EXPECT_EQ(header(), TempFolder::read(path).substr(0, kHeaderSize));
        // Frees the space for the next format, which would otherwise start on a full disk.
        std::filesystem::remove(path);
    }
    EXPECT_EQ(std::vector<int64_t>({-108, -108}), posted.states());
}

TEST(ZQLiveRecorderTest, TinyTmpfsKeepsEveryWholePacket)
{
    // Keeps the inner process from starting another one.
    if (std::getenv("VM_TINY_TMPFS"))
        GTEST_SKIP() << "the inner run";
    TempFolder folder;
    std::string out;
    if (runCommand("unshare -rm true 2>&1", out) != 0)
        GTEST_SKIP() << "no private mount namespace here (unshare -rm: " << out << ")";
    char self[4096] = {};
    // readlink writes no terminating zero; the cleared array and the byte held back supply it.
    ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
    const std::string dir = folder.path();
    // The mount covers the temporary folder only inside the private namespace and goes away with
    // it, so nothing has to be unmounted. The command is quoted once more below, as it passes
    // through a second shell.
    const std::string inner = "mount -t tmpfs -o size=256k tmpfs " + shellQuoted(dir) + " && VM_TINY_TMPFS=" + shellQuoted(dir) +
                              " " + shellQuoted(self) + " --gtest_filter=ZQLiveRecorderTest.TinyTmpfsInsideItsNamespace";
    const int rc = runCommand("unshare -rm sh -c " + shellQuoted(inner) + " 2>&1", out);
    EXPECT_EQ(0, rc) << out;
    // The exit code is also 0 when the inner test is skipped, so the count of passed tests is what
    // proves that it ran.
    EXPECT_NE(std::string::npos, out.find("[  PASSED  ] 1 test")) << out;
}

class LivePlayerRecording : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string clip = makeClip("h264", "bars");
        ASSERT_FALSE(clip.empty());
        m_device = std::make_unique<servicetest::LiveDevice>(std::vector<std::string>{"--media", clip, "--fps", "50"});
        ASSERT_TRUE(m_device->login());
        RemotePlayerParam param;
        m_player.setup(m_device->sessionId, param);
        ASSERT_EQ(0, m_player.open());
        m_player.setNotifyWindow(0x66, 0x403, 4);
    }

    TempFolder m_folder;
    // Installed before the player's session thread starts posting, removed after it ended.
    NotifyRecorder m_posted;
    std::unique_ptr<servicetest::LiveDevice> m_device;
    // Declared last and so destroyed first, while the device it is connected to and the recorder
    // of its notifications still exist.
    RemoteLivePlayer m_player;
};

TEST_F(LivePlayerRecording, MissingFolderAnswersMinus6AndAFullDiskStopsWithOneMinus108)
{
    int32_t status = 0;
    ASSERT_EQ(0, m_player.setRecordFile(m_folder.path("none/rec.ts").c_str(), 1));
    // The folder is not checked by setRecordFile, which answers 0; the failure belongs to the
    // start, and the status stays at 2.
    EXPECT_EQ(-6, m_player.startRecord());
    EXPECT_EQ(0, m_player.getRecordStatus(&status));
    EXPECT_EQ(2, status);

    ASSERT_EQ(0, m_player.setRecordFile("/dev/full", 4));
    ASSERT_EQ(0, m_player.startRecord());
    // startRecord has already answered 0, because the disk error happens while frames are written;
    // only the status tells the caller that the recording ended.
    ASSERT_TRUE(eventually([&] {
        m_player.getRecordStatus(&status);
        return status == 2;
    })) << "the recording ends by itself";
    std::this_thread::sleep_for(300ms); // frames keep arriving: no second notification
    int fulls = 0;
    for (const Posted &p : m_posted.all())
        if (p.state == -108) {
            ++fulls;
            EXPECT_EQ(0x66u, p.window);
            EXPECT_EQ(0x403u, p.message);
            EXPECT_EQ(4, p.lParam);
        }
    EXPECT_EQ(1, fulls);
    // Stopping a recording that has already ended by itself is no error.
    EXPECT_EQ(0, m_player.stopRecord());
}
// The recording switched on and off while the session thread hands frames over, the format
// changing each time: each stop leaves a file the checker passes whole, the longer recordings
// hold frames, and a stop is never taken for a full disk.
TEST_F(LivePlayerRecording, StartsAndStopsWhileFramesArrive)
{
    const struct
    {
        int format;
        std::chrono::milliseconds length;
    } cycles[] = {{1, 700ms}, {4, 0ms}, {1, 15ms}, {4, 700ms}, {1, 0ms}, {4, 40ms}, {1, 700ms}};
    // The short cycles may stop before any frame has arrived, and their files must still pass the
    // checker. At 50 frames a second 700 ms bring about 35 frames, more than the 25 between key
    // frames, so only those cycles must contain video.
    int index = 0;
    for (const auto &c : cycles) {
        SCOPED_TRACE("cycle " + std::to_string(index));
        const std::string path = m_folder.path("cycle" + std::to_string(index++) + "." + kindOf(c.format));
        ASSERT_EQ(0, m_player.setRecordFile(path.c_str(), c.format));
        ASSERT_EQ(0, m_player.startRecord());
        int32_t status = 0;
        EXPECT_EQ(0, m_player.getRecordStatus(&status));
        EXPECT_EQ(1, status);
        std::this_thread::sleep_for(c.length);
        EXPECT_EQ(0, m_player.stopRecord());
        EXPECT_EQ(0, m_player.getRecordStatus(&status));
        EXPECT_EQ(2, status);
        const Checked checked = check(kindOf(c.format), path);
        EXPECT_EQ(0, checked.status) << checked.errorText();
        if (c.length >= 700ms) {
            EXPECT_FALSE(checked.of(0xE0).empty()) << "frames of a longer recording";
        }
    }
    for (const int64_t state : m_posted.states())
        EXPECT_NE(-108, state);
}
} // namespace

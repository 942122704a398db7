// Audio codecs: G.711 against an independent reference table for every sample
// and code, the framing edge cases of each codec, and the outside checks (our
// AMR, ADTS and G.723.1 output opened by ffprobe and decoded by ffmpeg's own
// decoders back to the test tone).
#include "../base/TempFolder.h"
#include "AudioSupport.h"
#include "media/AACCodec.h"
#include "media/AMRCodec.h"
#include "media/G711Codec.h"
#include "media/G7231Codec.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <cstring>

using audiotest::run;

namespace {

// Hands each test a codec already created, initialised and opened, in that order. The primary
// template has no body, so the two specialisations below are the only interface types a test can
// ask for.
template <class Codec> SafePointer<Codec> opened(int code);
template <> SafePointer<IAudioEncoder> opened(int code)
{
    SafePointer<IAudioEncoder> c;
    // For an unknown code the factory leaves c as it was constructed, so callers pass supported
    // codes: the next lines call straight through the pointer.
    EXPECT_TRUE(createAudioEncoder(code, c));
    c->init();
    c->open();
    return c;
}
template <> SafePointer<IAudioDecoder> opened(int code)
{
    SafePointer<IAudioDecoder> c;
    EXPECT_TRUE(createAudioDecoder(code, c));
    c->init();
    c->open();
    return c;
}

// Encodes pcm in blocks of the given size; all output appended.
std::string encodeAll(IAudioEncoder &enc, const std::string &pcm, int block)
{
    std::string out;
    std::vector<char> buf(8192);
    // Feeds whole blocks and leaves out a shorter tail: 32000 bytes in blocks of 2048 make 15
    // calls, and the last 1280 bytes are not encoded.
    for (size_t pos = 0; pos + block <= pcm.size(); pos += block) {
        int n = -1;
        EXPECT_TRUE(enc.encode(pcm.data() + pos, block, buf.data(), static_cast<int>(buf.size()), &n));
        // An encoder that is still collecting input reports 0 bytes, which appends nothing.
        out.append(buf.data(), static_cast<size_t>(n));
    }
    return out;
}

std::string decodeAll(IAudioDecoder &dec, const std::string &coded)
{
    std::vector<char> buf(102400);
    int n = -1;
    EXPECT_TRUE(dec.decode(coded.data(), static_cast<int>(coded.size()), buf.data(), static_cast<int>(buf.size()), &n));
    // A refused decode may leave n at -1; the clamp turns that into an empty string instead of a
    // huge length.
    return std::string(buf.data(), static_cast<size_t>(std::max(n, 0)));
}

// The tone came back: same dominant frequency, level within 3 dB.
void expectTone(const std::string &pcm, double hertz, double reference, size_t skip)
{
    // skip counts samples, not bytes. It drops the start of the signal, where codec delay and
    // settling would pull the level down.
    const auto s = audiotest::samplesOf(pcm, skip);
    // At least a tenth of a second must remain at 8000 Hz. This also stops the helper before it
    // measures an empty signal.
    ASSERT_GT(s.size(), 800u);
    EXPECT_NEAR(audiotest::dominantHertz(s), hertz, 10.0);
    // The difference counts in both directions: 3 dB allows a level between about 0.71 and 1.41
    // times the reference. Silence gives an infinite difference and fails.
    EXPECT_LT(std::abs(audiotest::decibels(audiotest::rms(s), reference)), 3.0);
}

} // namespace

TEST(G711Test, EverySampleAndEveryCodeEqualsTheReference)
{
    TempFolder tmp;
    // run waits for the script to end and throws when it fails, so the reads below see finished
    // files.
    run("python3 " + vmtest::sourcePath("tests/sdk/media/g711_reference.py") + " " + tmp.path());
    const std::string aEnc = TempFolder::read(tmp.path("alaw.enc")), uEnc = TempFolder::read(tmp.path("ulaw.enc"));
    const std::string aDec = TempFolder::read(tmp.path("alaw.dec")), uDec = TempFolder::read(tmp.path("ulaw.dec"));
    // One code per 16-bit sample value makes 65536 bytes; 256 codes at two bytes each make the 512
    // of the decoding table.
    ASSERT_EQ(aEnc.size(), 65536u);
    ASSERT_EQ(aDec.size(), 512u);

    std::string pcm(131072, '\0');
    for (int i = 0; i < 65536; ++i) {
        // Position i in the table stands for sample i - 32768, so i = 0 is the lowest sample,
        // stored as bytes 00 80, and i = 32768 is silence.
        const int s = i - 32768;
        pcm[2 * i] = static_cast<char>(s & 0xFF);
        pcm[2 * i + 1] = static_cast<char>((s >> 8) & 0xFF);
    }
    std::string codes(256, '\0');
    for (int c = 0; c < 256; ++c)
        codes[c] = static_cast<char>(c);

    // The tables are held by reference, which works because the strings outlive the loop.
    struct Law { int code; const std::string &enc, &dec; };
    for (const Law &law : {Law{102, aEnc, aDec}, Law{103, uEnc, uDec}}) {
        SCOPED_TRACE(law.code);
        std::string out(65536, '\0');
        int n = 0;
        // The temporary pointer from opened lives until the end of the statement, so the codec
        // exists for the whole call. 131072 bytes in give 65536 codes, exactly the room offered.
        ASSERT_TRUE(opened<IAudioEncoder>(law.code)->encode(pcm.data(), 131072, out.data(), 65536, &n));
        EXPECT_EQ(n, 65536);
        // Compared one by one with ASSERT so that the first wrong sample is named and the test
        // stops there, rather than dumping two 64 KB strings.
        for (int i = 0; i < 65536; ++i)
            ASSERT_EQ(static_cast<uint8_t>(out[i]), static_cast<uint8_t>(law.enc[i])) << "sample " << i - 32768;
        std::string lin(512, '\0');
        ASSERT_TRUE(opened<IAudioDecoder>(law.code)->decode(codes.data(), 256, lin.data(), 512, &n));
        EXPECT_EQ(n, 512);
        EXPECT_EQ(lin, law.dec);
    }
}

TEST(G711Test, FramingRules)
{
    const char in[6] = {1, 2, 3, 4, 5, 6};
    char out[16];
    int n = -1;
    for (int code : {102, 103}) {
        SCOPED_TRACE(code);
        auto enc = opened<IAudioEncoder>(code);
        // Five bytes hold two whole samples, whose two codes exactly fill the capacity of 2.
        EXPECT_TRUE(enc->encode(in, 5, out, 2, &n)); // odd last byte ignored
        EXPECT_EQ(n, 2);
        // Three samples need three bytes, so a capacity of 2 is refused; the output is not cut
        // short.
        EXPECT_FALSE(enc->encode(in, 6, out, 2, &n));
        auto dec = opened<IAudioDecoder>(code);
        // Each code expands to two bytes: 4 codes need 8, so 7 is refused and 8 is just enough.
        EXPECT_FALSE(dec->decode(in, 4, out, 7, &n)); // 2 x inBytes - 1
        EXPECT_TRUE(dec->decode(in, 4, out, 8, &n));
        EXPECT_EQ(n, 8);
    }
}

TEST(AudioCodecFactoryTest, UnknownCodesLeaveThePointerAlone)
{
    for (int code : {104, 105, 106, 109, 1, 0, 204}) {
        SCOPED_TRACE(code);
        // The pointer starts with a live codec, so a factory that cleared or replaced it before
        // refusing would show up in the address comparison.
        SafePointer<IAudioEncoder> enc(new PcmEncoder);
        IAudioEncoder *before = enc.get();
        EXPECT_FALSE(createAudioEncoder(code, enc));
        EXPECT_EQ(enc.get(), before);
        SafePointer<IAudioDecoder> dec(new PcmDecoder);
        IAudioDecoder *beforeDec = dec.get();
        EXPECT_FALSE(createAudioDecoder(code, dec));
        EXPECT_EQ(dec.get(), beforeDec);
    }
    // The counterpart: each supported code must work for both directions, here starting from empty
    // pointers.
    for (int code : {101, 102, 103, 107, 108, 110}) {
        SafePointer<IAudioEncoder> enc;
        SafePointer<IAudioDecoder> dec;
        EXPECT_TRUE(createAudioEncoder(code, enc)) << code;
        EXPECT_TRUE(createAudioDecoder(code, dec)) << code;
    }
}

TEST(AudioCodecTest, EncoderCarriesAcrossCalls)
{
    // {codec, input sizes of consecutive calls, bytes out of each call}
    struct Case { int code; std::vector<int> in, out; };
    // Codec 101 turns 480 bytes into a 24-byte frame, so 100 + 380 gives nothing and then one
    // frame. Codec 107 turns 320 bytes into 18: 300 gives nothing, 20 more complete a frame, and
    // 319 + 1 repeat that. Codec 108 passes even an odd count straight through. For 110 the seven
    // calls add up to 2240 bytes, past the first 2048-byte frame.
    const std::vector<Case> cases = {
        {101, {100, 380}, {0, 24}},
        {101, {1000, 440}, {48, 24}},  // 40 bytes carried into the second call
        {107, {640}, {36}},
        {107, {300, 20, 319, 1}, {0, 18, 0, 18}},
        {108, {7, 320}, {7, 320}},
        {110, {320, 320, 320, 320, 320, 320, 320}, {0, 0, 0, 0, 0, 0, 0}}, // library delay: first frame gives nothing yet
    };
    const std::string pcm = audiotest::tone(700, 4000);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        // One encoder serves all calls of a case, because the bytes carried over live inside it.
        auto enc = opened<IAudioEncoder>(c.code);
        size_t pos = 0;
        std::vector<char> out(4096);
        for (size_t i = 0; i < c.in.size(); ++i) {
            const std::string before = pcm.substr(pos, static_cast<size_t>(c.in[i]));
            // The encoder gets its own copy, so a write into the input shows up against before and
            // cannot damage the tone used by later calls.
            std::string input = before;
            int n = -1;
            ASSERT_TRUE(enc->encode(input.data(), c.in[i], out.data(), 4096, &n)) << "call " << i;
            EXPECT_EQ(n, c.out[i]) << "call " << i;
            EXPECT_EQ(input, before) << "the encoder wrote into its input";
            // The two lowest bits of a G.723.1 frame's first byte give its kind, and 0 is the
            // 24-byte frame.
            if (c.code == 101 && n > 0) {
                EXPECT_EQ(out[0] & 3, 0); // 6.3 kbit/s frames only
            }
            if (c.code == 107) {
                // Steps from one 18-byte frame to the next and looks at its header byte, where
                // this bit is the AMR quality flag of a good frame.
                for (int f = 0; f < n; f += 18) {
                    EXPECT_EQ(out[f] & 4, 4);
                }
            }
            pos += static_cast<size_t>(c.in[i]);
        }
    }
}

TEST(AudioCodecTest, EncodersRefuseSmallCapacitiesAndEmptyInput)
{
    const std::string pcm = audiotest::tone(500, 2048);
    char out[2048];
    int n = 0;
    struct Case { int code; int in; int capacity; };
    // The first four capacities are one byte short: 960 bytes at 101 need 48, 640 at 107 need 36,
    // 100 at 108 need 100 and 100 at 102 need 50. The 110 case offers 1535 bytes for two 2048-byte
    // frames. A fresh encoder per case keeps carried bytes out of the sums.
    for (const Case &c : {Case{101, 960, 47}, Case{107, 640, 35}, Case{108, 100, 99}, Case{102, 100, 49}, Case{110, 4096, 1535}}) {
        SCOPED_TRACE(c.code);
        EXPECT_FALSE(opened<IAudioEncoder>(c.code)->encode(pcm.data(), c.in, out, c.capacity, &n));
    }
    // There is ample room here, so the refusal comes from the empty input alone.
    for (int code : {101, 107})
        EXPECT_FALSE(opened<IAudioEncoder>(code)->encode(pcm.data(), 0, out, 2048, &n)) << code;
    SafePointer<IAudioEncoder> unopened;
    ASSERT_TRUE(createAudioEncoder(107, unopened));
    // An opened encoder takes the same 640 bytes and gives 36, so what is refused here is the
    // skipped init and open.
    EXPECT_FALSE(unopened->encode(pcm.data(), 640, out, 2048, &n));
}

TEST(G7231Test, DecoderWalksFrameKinds)
{
    // 480 samples are 960 bytes, two blocks of 480, hence two coded frames of 24 bytes.
    auto enc = opened<IAudioEncoder>(101);
    const std::string coded = encodeAll(*enc, audiotest::tone(440, 480), 480);
    // The low two bits of the first byte choose the frame length: 0 means 24 bytes, 2 a 4-byte SID
    // and 3 a single untransmitted byte.
    ASSERT_EQ(coded.size(), 48u);
    // {payload, bytes out or -1 for refusal}
    const std::string sid("\x02\x11\x22\x33", 4);
    struct Case { std::string in; int out; int capacity; };
    // Every kind of frame decodes to 240 samples, 480 bytes, even one that carries no speech. 24 +
    // 1 bytes therefore give 960, and a capacity of 959 is one byte short for two frames.
    const std::vector<Case> cases = {
        {coded.substr(0, 24) + std::string(1, '\x03'), 960, 102400}, // active then untransmitted
        {sid, 480, 480},                                             // hand-made SID
        {std::string(1, '\x03'), 480, 480},                          // untransmitted alone
        {coded.substr(0, 23), -1, 102400},                           // runs past the end
        {coded, -1, 959},                                            // no room for the second frame
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        auto dec = opened<IAudioDecoder>(101);
        // The buffer is exactly as large as the stated capacity, so a write beyond it would leave
        // the allocation.
        std::vector<char> out(static_cast<size_t>(cases[i].capacity), 'x');
        int n = -1;
        const bool ok = dec->decode(cases[i].in.data(), static_cast<int>(cases[i].in.size()), out.data(), cases[i].capacity, &n);
        EXPECT_EQ(ok, cases[i].out >= 0);
        if (ok) {
            EXPECT_EQ(n, cases[i].out);
        }
    }
    G7231Codec raw;
    const uint8_t frame[480] = {};
    EXPECT_FALSE(raw.codeFrame(frame, 480)); // no output buffer before open
}

TEST(AACTest, DecoderFindsFramesSafely)
{
    auto enc = opened<IAudioEncoder>(110);
    // 65536 samples are 64 blocks of 2048 bytes, enough to get well past the encoder's delay.
    const std::string adts = encodeAll(*enc, audiotest::tone(1000, 8192 * 8), 2048);
    ASSERT_GT(adts.size(), 100u);
    int pos = 0, length = 0;
    ASSERT_TRUE(findAdtsFrame(reinterpret_cast<const uint8_t *>(adts.data()), static_cast<int>(adts.size()), pos, length));

    auto dec = opened<IAudioDecoder>(110);
    std::vector<char> out(102400);
    int n = -1;
    ASSERT_TRUE(dec->decode(adts.data(), static_cast<int>(adts.size()), out.data(), 102400, &n));
    EXPECT_EQ(n, 0); // the first call only initialises, whatever it holds
    ASSERT_TRUE(dec->decode(adts.data(), static_cast<int>(adts.size()), out.data(), 102400, &n));
    EXPECT_GT(n, 0);
    // A decoded frame is 1024 mono samples of two bytes, and n counts whole frames.
    EXPECT_EQ(n % 2048, 0);

    // A zero frame length is no frame: the search moves on and ends.
    const std::string zeroLength("\xFF\xF1\x2C\x40\x00\x1F\xFC\xFF\xF1\x2C\x40\x00\x1F\xFC", 14);
    // The input is two 7-byte headers whose length bits are all zero. Finding no frame counts as
    // success with 0 bytes, not as a refusal.
    EXPECT_TRUE(dec->decode(zeroLength.data(), 14, out.data(), 102400, &n));
    EXPECT_EQ(n, 0);
    // A capacity for two frames' PCM: decoding stops there instead of overrunning.
    std::vector<char> small(4096 + 100);
    ASSERT_TRUE(dec->decode(adts.data(), static_cast<int>(adts.size()), small.data(), static_cast<int>(small.size()), &n));
    // Two frames take 4096 of the 4196 bytes, and the remaining 100 cannot hold a third.
    EXPECT_LE(n, 4096);
    EXPECT_GT(n, 0);
}

// A frame FAAD2 cannot initialise from, twice in a row (the second attempt starts from a fresh
// handle, found by the decoder fuzz target as a leak), and the decoder still takes a good stream.
TEST(AACTest, FailedInitialisationsLeaveTheDecoderUsable)
{
    // The length field says 8, matching the bytes given, so the frame is found whole and the
    // failure comes from initialising.
    const std::string bad("\xFF\xF1\xFC\x40\x01\x1F\xFC\x00", 8); // sampling index 15: none
    auto dec = opened<IAudioDecoder>(110);
    std::vector<char> out(102400);
    int n = -1;
    EXPECT_FALSE(dec->decode(bad.data(), 8, out.data(), 102400, &n));
    EXPECT_FALSE(dec->decode(bad.data(), 8, out.data(), 102400, &n));
    auto enc = opened<IAudioEncoder>(110);
    const std::string adts = encodeAll(*enc, audiotest::tone(1000, 8192 * 4), 2048);
    // After the two failures the decoder is still uninitialised, so this call uses the stream to
    // initialise and the next one yields the PCM.
    ASSERT_TRUE(dec->decode(adts.data(), static_cast<int>(adts.size()), out.data(), 102400, &n));
    ASSERT_TRUE(dec->decode(adts.data(), static_cast<int>(adts.size()), out.data(), 102400, &n));
    EXPECT_GT(n, 0);
}

TEST(AMRTest, DecoderTakesWholeFrames)
{
    auto enc = opened<IAudioEncoder>(107);
    // 960 bytes in blocks of 640 make one call, and the last 320 bytes are not encoded: two
    // frames, 36 bytes.
    const std::string coded = encodeAll(*enc, audiotest::tone(600, 480), 640);
    ASSERT_EQ(coded.size(), 36u);
    auto dec = opened<IAudioDecoder>(107);
    std::vector<char> out(640);
    int n = -1;
    // The three extra bytes are too few for a frame and are ignored; the two whole frames still
    // give 2 x 320 bytes.
    EXPECT_TRUE(dec->decode((coded + "abc").data(), 39, out.data(), 640, &n));
    EXPECT_EQ(n, 640);
    EXPECT_FALSE(dec->decode(coded.data(), 36, out.data(), 639, &n));
}

// Outside checks: files of our coded frames read by ffprobe and decoded by
// ffmpeg's own decoders (not the libraries we code with).
TEST(AudioCodecOutsideTest, FfmpegDecodesOurFramesToTheTone)
{
    TempFolder tmp;
    const double hertz = 1000, amplitude = 8000;
    const std::string pcm = audiotest::tone(hertz, 8000 * 2, amplitude);
    // The RMS level of a sine is its amplitude divided by the square root of 2, here about 5657.
    const double reference = amplitude / std::sqrt(2.0);
    struct Case { int code; int block; const char *file; const char *header; const char *probe; const char *decode; };
    // The encoder's AMR frames come without the file header, so it is put in front. ADTS frames
    // describe themselves. The bare G.723.1 frames have an empty probe field, which skips ffprobe,
    // and ffmpeg is told their format.
    const std::vector<Case> cases = {
        {107, 640, "a.amr", "#!AMR\n", "amr_nb,unknown,8000,1", "-c:a amrnb -i"},
        {110, 2048, "a.aac", "", "aac,Main,8000,1", "-i"},
        {101, 480, "a.g723", "", "", "-f g723_1 -i"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        auto enc = opened<IAudioEncoder>(c.code);
        const std::string file = tmp.path(c.file);
        TempFolder::write(file, c.header + encodeAll(*enc, pcm, c.block));
        if (*c.probe) {
            std::string probe = run("ffprobe -v error -show_entries stream=codec_name,profile,sample_rate,channels -of csv=p=0 " + file);
            probe.erase(probe.find_last_not_of("\n") + 1);
            EXPECT_EQ(probe, c.probe);
        }
        // All codecs come out as 8000 Hz mono 16-bit samples, the layout expectTone reads; -y
        // replaces the previous case's file.
        run(std::string("ffmpeg -v error -nostdin ") + c.decode + " " + file + " -f s16le -ac 1 -ar 8000 -y " + tmp.path("out.raw"));
        expectTone(TempFolder::read(tmp.path("out.raw")), hertz, reference, 2400);
    }
    // And our own decoders give the tone back too.
    for (int code : {101, 102, 103, 107, 110}) {
        SCOPED_TRACE(code);
        auto enc = opened<IAudioEncoder>(code);
        auto dec = opened<IAudioDecoder>(code);
        // Block sizes follow the frames: one AAC frame, two AMR frames or one G.723.1 frame. G.711
        // has no frame size and takes the 480 as well.
        const std::string coded = encodeAll(*enc, pcm, code == 110 ? 2048 : code == 107 ? 640 : 480);
        if (code == 110)
            decodeAll(*dec, coded); // initialises only
        expectTone(decodeAll(*dec, coded), hertz, reference, 2400);
    }
}

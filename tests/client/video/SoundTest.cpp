// Sound playback through real ALSA into a file PCM over the null device, with WAVs made by
// ffmpeg at test time: formats, the play count and duration loop, file resolution, files that
// are not WAVs or lie about their sizes; concurrency with a counting sink.
#include "VideoTestEnv.h"

#include "video/TAllPlaySound.h"
#include "video/WavReader.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <atomic>
#include <condition_variable>

#include <gtest/gtest.h>

namespace {

// WAVs made by ffmpeg in one run from a sine, one per (codec, channels): codec pcm_u8, pcm_s16le
// or pcm_s24le (ffmpeg writes the 24-bit ones as extensible WAVs with a 40-byte "fmt " chunk).
std::vector<QByteArray> MakeWavs(const QString &ADir, const std::vector<std::pair<QString, int>> &AKinds, double ASeconds)
{
    // One sine input feeds every output of the run, and -y lets a later call in the same folder
    // replace the earlier madeN.wav files.
    QStringList args = {"-v", "error", "-y", "-f", "lavfi", "-i",
                        QStringLiteral("sine=frequency=440:sample_rate=8000:duration=%1").arg(ASeconds)};
    // ffmpeg applies options to the output file that follows them, so -ac and -c:a must come
    // before the path. The index in the name ties each file to its entry in AKinds.
    for (size_t i = 0; i < AKinds.size(); ++i)
        args << "-ac" << QString::number(AKinds[i].second) << "-c:a" << AKinds[i].first
             << ADir + QStringLiteral("/made%1.wav").arg(i);
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), args);
    std::vector<QByteArray> out(AKinds.size());
    // On a failed start, a timeout or an error exit the caller still gets one entry per kind, each
    // empty. That keeps the [0] in MakeWav valid and lets the tests detect the failure with
    // isEmpty().
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return out;
    for (size_t i = 0; i < AKinds.size(); ++i) {
        QFile f(ADir + QStringLiteral("/made%1.wav").arg(i));
        f.open(QIODevice::ReadOnly);
        out[i] = f.readAll();
    }
    return out;
}

QByteArray MakeWav(const QString &ADir, const QString &ACodec, int AChannels, double ASeconds)
{
    return MakeWavs(ADir, {{ACodec, AChannels}}, ASeconds)[0];
}

// Needs four readable bytes from at. The quint8 casts stop a signed char from spreading its sign
// bit, and the top byte is widened to quint32 before the shift by 24. Bytes 40 1F 00 00 give
// 0x1F40, which is 8000.
quint32 Le32(const QByteArray &b, qsizetype at)
{
    return quint8(b[at]) | quint8(b[at + 1]) << 8 | quint8(b[at + 2]) << 16 | quint32(quint8(b[at + 3])) << 24;
}

// The inverse of Le32: overwrites four bytes in place, so the array keeps its length and offsets
// found earlier stay valid. 0x7FFFFFF0 is stored as F0 FF FF 7F.
void SetLe32(QByteArray &b, qsizetype at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

// The offset of chunk AId's header in a WAV made above (a plain walk for the tests' own files).
qsizetype ChunkAt(const QByteArray &AWav, const char *AId)
{
    // Chunks start after the 12 bytes of "RIFF", the size and "WAVE".
    qsizetype pos = 12;
    while (pos + 8 <= AWav.size()) {
        if (AWav.mid(pos, 4) == AId)
            return pos;
        // The stored size leaves out the 8-byte header and the pad byte that follows an odd-sized
        // body: a 3-byte chunk moves pos by 8 + 3 + 1 = 12.
        pos += 8 + Le32(AWav, pos + 4) + (Le32(AWav, pos + 4) & 1);
    }
    return -1;
}

// The sample bytes alone, without header or pad byte, which is what the raw output file must hold
// after one play. Empty when there is no "data" chunk.
QByteArray DataChunk(const QByteArray &AWav)
{
    const qsizetype at = ChunkAt(AWav, "data");
    return at < 0 ? QByteArray() : AWav.mid(at + 8, Le32(AWav, at + 4));
}

class SoundTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        raw = folder.Path(QStringLiteral("out.raw"));
        sounds = std::make_unique<TAllPlaySound>(folder.Path());
        // ALSA's file PCM over null: what is played lands in out.raw.
        sounds->PcmDevice = QStringLiteral("file:FILE=%1,FORMAT=raw").arg(raw);
        makes = 0;
        // Counts the sinks asked for, so a test can tell that a rejected file never got as far as
        // a device. The rule captures the fixture, so TearDown has to replace it before the
        // fixture goes.
        TAllPlaySound::SinkRule() = [this](const QString &device) {
            ++makes;
            return MakeAlsaSink(device);
        };
    }
    void TearDown() override
    {
        // The player goes first, because its destructor cuts and joins the sound threads. After
        // that no thread can be using the two program-wide rules while they are replaced.
        sounds.reset();
        TAllPlaySound::SinkRule() = [](const QString &device) { return MakeAlsaSink(device); };
        TAllPlaySound::ClockRule() = [] { return qint64(0); };
    }
    // Replaces a file of the same name. The QFile closes on return, so all bytes are on disk
    // before the caller plays the path.
    QString Write(const QString &AName, const QByteArray &ABytes)
    {
        const QString path = folder.Path(AName);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(ABytes);
        return path;
    }
    // Call it only once the sounds have ended, or the file may still be incomplete. The tests
    // compare it with the latest sound alone, so they rely on the file PCM starting out.raw afresh
    // at every open.
    QByteArray Played()
    {
        QFile f(raw);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    // A clock that moves AStepMs further at every reading (the first reading is the request).
    static void StepClock(qint64 AStepMs)
    {
        // The rule outlives this call and may be copied or read from several threads, hence a
        // shared atomic counter. fetch_add returns the old value, so the readings are 0, AStepMs,
        // 2 * AStepMs and so on.
        auto calls = std::make_shared<std::atomic<qint64>>(0);
        TAllPlaySound::ClockRule() = [calls, AStepMs] { return calls->fetch_add(1) * AStepMs; };
    }

    vmtest::VideoFolder folder;
    QString raw;
    std::unique_ptr<TAllPlaySound> sounds;
    std::atomic<int> makes{0};
};

TEST_F(SoundTest, EveryPcmWidthAndChannelCountPlaysItsDataChunkOnce)
{
    struct Case
    {
        const char *codec;
        int channels, bits, fmtSize;
    };
    const Case cases[] = {{"pcm_u8", 1, 8, 16},     {"pcm_u8", 2, 8, 16},     {"pcm_s16le", 1, 16, 16},
                          {"pcm_s16le", 2, 16, 16}, {"pcm_s24le", 1, 24, 40}, {"pcm_s24le", 2, 24, 40}};
    std::vector<std::pair<QString, int>> kinds;
    for (const Case &c : cases)
        kinds.emplace_back(QString::fromLatin1(c.codec), c.channels);
    const std::vector<QByteArray> wavs = MakeWavs(folder.Path(), kinds, 0.25);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case &c = cases[i];
        const QByteArray &wav = wavs[i];
        ASSERT_FALSE(wav.isEmpty()) << c.codec;
        const qsizetype fmt = ChunkAt(wav, "fmt ");
        ASSERT_GE(fmt, 0);
        EXPECT_EQ(Le32(wav, fmt + 4), quint32(c.fmtSize)) << c.codec;
        RWavFormat format;
        ASSERT_TRUE(WavReader::GetWaveFmt(reinterpret_cast<const uint8_t *>(wav.constData()), size_t(wav.size()), format));
        // The 24-bit files carry the Extensible tag, yet IsPCM must hold for them too, so it can't
        // be a mere comparison with the PCM tag.
        EXPECT_TRUE(format.IsPCM()) << c.codec << c.channels;
        EXPECT_EQ(format.wFormatTag, c.fmtSize == 40 ? RWavFormat::Extensible : RWavFormat::PCM);
        EXPECT_EQ(format.nChannels, c.channels);
        EXPECT_EQ(format.wBitsPerSample, c.bits);
        EXPECT_EQ(format.nSamplesPerSec, 8000u);
        const QString file = Write(QStringLiteral("s.wav"), wav);
        sounds->play(file);
        sounds->WaitAll();
        EXPECT_EQ(Played(), DataChunk(wav)) << c.codec << " " << c.channels;
    }
}

TEST_F(SoundTest, CountsAndDurationsGiveTheirNumberOfPlays)
{
    const QByteArray wav = MakeWav(folder.Path(), QStringLiteral("pcm_s16le"), 1, 0.25);
    ASSERT_FALSE(wav.isEmpty());
    const QString file = Write(QStringLiteral("s.wav"), wav);
    const QByteArray data = DataChunk(wav);
    struct Case
    {
        const char *what;
        std::function<void()> play;
        qint64 clockStep;
        int plays;
    };
    // The clock is simulated, so the lengths in the names come from clockStep and not from the
    // 0.25 s file. For 2 s with a step of 500 the request reads 0 and the ends of the plays read
    // 500, 1000, 1500 and 2000, so the fourth play is the last. With a step of 3000 the first end
    // is already past 1 s.
    const Case cases[] = {
        {"count 3", [&] { sounds->play(file, 3); }, 0, 3},
        {"count 0: one play, then the thread ends", [&] { sounds->play(file, 0); }, 0, 1},
        {"count -2", [&] { sounds->play(file, -2); }, 0, 1},
        {"once", [&] { sounds->play(file); }, 0, 1},
        // The duration is looked at only when a play has ended, from the request on.
        {"1 s with a 3 s sound", [&] { sounds->play(1, file); }, 3000, 1},
        {"2 s with a 0.5 s sound", [&] { sounds->play(2, file); }, 500, 4},
    };
    for (const Case &c : cases) {
        // A new clock per case, so that each request reads 0 again.
        StepClock(c.clockStep);
        c.play();
        // Each ends by itself.
        ASSERT_TRUE(QTest::qWaitFor([&] { return sounds->Playing() == 0; }, 10000)) << c.what;
        // Repeats follow one another in the same output file, which holds only if the sink stays
        // open between the plays of one sound.
        EXPECT_EQ(Played(), data.repeated(c.plays)) << c.what;
    }
}

TEST_F(SoundTest, TheFileBesideTheProgramWinsOverTheCurrentFolder)
{
    // The two lengths tell the files apart in the output: 0.5 s of 8-bit mono at 8000 Hz is 4000
    // bytes, 0.1 s is 800.
    const QByteArray longer = MakeWav(folder.Path(), QStringLiteral("pcm_u8"), 1, 0.5);
    const QByteArray shorter = MakeWav(folder.Path(), QStringLiteral("pcm_u8"), 1, 0.1);
    Write(QStringLiteral("alarm.wav"), longer);
    QDir here(folder.Path(QStringLiteral("cwd")));
    here.mkpath(QStringLiteral("."));
    QFile::remove(here.filePath(QStringLiteral("alarm.wav")));
    {
        // The scope closes both files, which flushes them before they are looked up.
        QFile f(here.filePath(QStringLiteral("alarm.wav")));
        f.open(QIODevice::WriteOnly);
        f.write(shorter);
        QFile g(here.filePath(QStringLiteral("only.wav")));
        g.open(QIODevice::WriteOnly);
        g.write(shorter);
    }
    // The current folder belongs to the whole process, so it is put back before the test ends.
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(here.path());
    QString name = QStringLiteral("alarm.wav");
    // CheckFile rewrites its argument: the full path when the file is beside the program, the name
    // unchanged when it is only in the current folder, empty when it is in neither.
    EXPECT_TRUE(sounds->CheckFile(name));
    EXPECT_EQ(name, folder.Path(QStringLiteral("alarm.wav")));
    name = QStringLiteral("only.wav");
    EXPECT_TRUE(sounds->CheckFile(name));
    EXPECT_EQ(name, QStringLiteral("only.wav"));
    name = QStringLiteral("none.wav");
    EXPECT_FALSE(sounds->CheckFile(name));
    EXPECT_TRUE(name.isEmpty());
    name = QStringLiteral("   ");
    EXPECT_FALSE(sounds->CheckFile(name));
    // Played by its bare name while the other folder is still current, so the longer data show
    // that play resolves names by the same order.
    sounds->play(QStringLiteral("alarm.wav"));
    sounds->WaitAll();
    QDir::setCurrent(cwd);
    EXPECT_EQ(Played(), DataChunk(longer));
}

TEST_F(SoundTest, WhatIsNotAPlayableWavStartsNoThread)
{
    const QByteArray wav = MakeWav(folder.Path(), QStringLiteral("pcm_s16le"), 2, 0.25);
    ASSERT_FALSE(wav.isEmpty());
    const qsizetype data = ChunkAt(wav, "data"), fmt = ChunkAt(wav, "fmt ");
    // Each change works on its own copy of the good file, so a case has just the one defect. The
    // changes keep the length, so the offsets data and fmt fit every copy.
    auto with = [&](auto change) {
        QByteArray b = wav;
        change(b);
        return b;
    };
    struct Case
    {
        const char *what;
        QByteArray bytes;
    };
    // The sizes probe the bounds checks. With "fmt " at offset 12, 12 + 8 + 0xFFFFFFF0 would wrap
    // to 4 in 32 bits and seem to lie inside the file. In the float case, fmt + 8 is the low byte
    // of the format tag, where 3 means IEEE float.
    const Case cases[] = {
        {"empty", QByteArray()},
        {"text", QByteArray("not a sound at all")},
        {"RIFF but not WAVE", with([](QByteArray &b) { b.replace(8, 4, "AVI "); })},
        {"cut inside the data chunk", wav.left(wav.size() - 10)},
        {"cut inside the headers", wav.left(30)},
        {"data size past the end", with([&](QByteArray &b) { SetLe32(b, data + 4, 0x7FFFFFF0); })},
        {"fmt size past the end", with([&](QByteArray &b) { SetLe32(b, fmt + 4, 0xFFFFFFF0); })},
        {"no data chunk", with([&](QByteArray &b) { b.replace(data, 4, "dat_"); })},
        {"IEEE float", with([&](QByteArray &b) { b[fmt + 8] = 3; })},
    };
    for (const Case &c : cases) {
        sounds->play(Write(QStringLiteral("bad.wav"), c.bytes));
        // Looked at straight after play, without waiting: the file is refused in the call itself
        // and not later on a thread.
        EXPECT_EQ(sounds->Playing(), 0) << c.what;
        EXPECT_EQ(makes.load(), 0) << c.what;
    }
    sounds->play(folder.Path(QStringLiteral("missing.wav")));
    EXPECT_EQ(makes.load(), 0);
}

TEST_F(SoundTest, OddChunksBeforeTheDataAndALyingFormSizeStillPlay)
{
    const QByteArray wav = MakeWav(folder.Path(), QStringLiteral("pcm_u8"), 1, 0.25);
    ASSERT_FALSE(wav.isEmpty());
    const qsizetype data = ChunkAt(wav, "data");
    // A 3-byte chunk (with its pad byte) and an empty one before "data".
    QByteArray extra = QByteArray("junk") + QByteArray::fromHex("03000000") + "abc" + '\0' + "none" + QByteArray(4, '\0');
    QByteArray b = wav;
    // Adds 12 + 8 = 20 bytes. A reader that skipped the pad byte would look for the next header
    // one byte too early and miss "data". The offset data still refers to wav, not to b.
    b.insert(data, extra);
    // The RIFF size doesn't count its own first 8 bytes.
    SetLe32(b, 4, quint32(b.size() - 8));
    sounds->play(Write(QStringLiteral("odd.wav"), b));
    sounds->WaitAll();
    EXPECT_EQ(Played(), DataChunk(wav));
    // A RIFF size larger than the file is bounded by the file.
    SetLe32(b, 4, 0xFFFFFFF0);
    sounds->play(Write(QStringLiteral("riff.wav"), b));
    sounds->WaitAll();
    EXPECT_EQ(Played(), DataChunk(wav));
    // An odd-sized data chunk of 8-bit mono plays all its bytes.
    QByteArray odd = wav;
    // Turns the 2000 data bytes into 1999 plus a pad byte. The chunk still takes up 2000 bytes,
    // but the pad is not a sample and must not be played.
    const quint32 size = Le32(odd, data + 4);
    SetLe32(odd, data + 4, size - 1);
    odd.truncate(data + 8 + size - 1);
    odd.append('\0');
    SetLe32(odd, 4, quint32(odd.size() - 8));
    sounds->play(Write(QStringLiteral("oddsize.wav"), odd));
    sounds->WaitAll();
    EXPECT_EQ(Played(), DataChunk(wav).left(size - 1));
}

// A sink that counts plays and holds each play until every sound is inside one.
class GateSink : public TSoundSink
{
public:
    // Shared by all sinks of one test, with Lock guarding every field while sounds run.
    struct Gate
    {
        std::mutex Lock;
        std::condition_variable Changed;
        int Inside = 0, MostInside = 0, Plays = 0, Opens = 0, Closes = 0;
        // Plays are held until MostInside reaches this; 0 holds nothing.
        int Want = 0;
    };
    explicit GateSink(std::shared_ptr<Gate> AGate) : G(std::move(AGate)) {}
    bool Open(const RWavFormat &, QString &) override
    {
        std::lock_guard<std::mutex> lock(G->Lock);
        ++G->Opens;
        return true;
    }
    bool Play(const uint8_t *, size_t, const std::atomic<bool> &ACut) override
    {
        std::unique_lock<std::mutex> lock(G->Lock);
        ++G->Inside;
        ++G->Plays;
        // The wait tests this highest count and not Inside, since the first play to leave lowers
        // Inside and the others would then miss the moment. Once Want is reached, later plays pass
        // without waiting.
        G->MostInside = std::max(G->MostInside, G->Inside);
        G->Changed.notify_all();
        // A cut comes without a notification: look every 10 ms, give up after 5 s.
        for (int i = 0; i < 500 && !(G->MostInside >= G->Want || ACut.load()); ++i)
            G->Changed.wait_for(lock, std::chrono::milliseconds(10));
        --G->Inside;
        // False reports a cut to the player; a wait that merely ran out still counts as a finished
        // play.
        return !ACut.load();
    }
    void Close() override
    {
        std::lock_guard<std::mutex> lock(G->Lock);
        ++G->Closes;
    }

private:
    std::shared_ptr<Gate> G;
};

TEST_F(SoundTest, SeveralSoundsPlayAtOnceAndShutdownCutsThem)
{
    const QString file = Write(QStringLiteral("s.wav"), MakeWav(folder.Path(), QStringLiteral("pcm_s16le"), 1, 0.1));
    auto gate = std::make_shared<GateSink::Gate>();
    gate->Want = 3;
    TAllPlaySound::SinkRule() = [gate](const QString &) { return std::make_unique<GateSink>(gate); };
    sounds->play(file, 2);
    sounds->play(file);
    sounds->play(file, 3);
    sounds->WaitAll();
    // The fields are read without the lock because WaitAll has let every sound end. Six plays with
    // three opens show one sink per sound, and a peak of 3 shows that repeats of one sound don't
    // overlap.
    EXPECT_EQ(gate->MostInside, 3);
    EXPECT_EQ(gate->Plays, 2 + 1 + 3);
    EXPECT_EQ(gate->Opens, 3);
    EXPECT_EQ(gate->Closes, 3);

    // Sounds asked to play for an hour end when the player goes.
    auto hold = std::make_shared<GateSink::Gate>();
    hold->Want = 1000; // never reached: each play waits for the cut
    TAllPlaySound::SinkRule() = [hold](const QString &) { return std::make_unique<GateSink>(hold); };
    sounds->play(3600, file);
    sounds->play(3600, file);
    // Both sounds must be inside their first play before the player goes, or a cut could come
    // before a play was counted.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        std::lock_guard<std::mutex> lock(hold->Lock);
        return hold->Inside == 2;
    }, 5000));
    EXPECT_EQ(sounds->Playing(), 2);
    sounds.reset(); // cuts and joins
    EXPECT_EQ(hold->Closes, 2);
    // One play each: after a cut the sound ends instead of starting its next repeat.
    EXPECT_EQ(hold->Plays, 2);
}

TEST(SoundGetterTest, OneProgramWideInstanceReadsItsDeviceSetting)
{
    vmtest::VideoFolder folder;
    {
        // Written before the first GetAllPlaySound call, so that the setting is there when the
        // instance is made.
        QFile f(folder.Path(QStringLiteral("Config.ini")));
        f.open(QIODevice::WriteOnly);
        f.write("[Sound]\r\nPcmDevice=null\r\n");
    }
    TAllPlaySound *one = GetAllPlaySound();
    EXPECT_EQ(GetAllPlaySound(), one);
    EXPECT_EQ(one->PcmDevice, QStringLiteral("null"));
    EXPECT_EQ(one->ExePath, folder.Path());
    // Frees the shared instance so that its null device doesn't carry over into later tests.
    FreeAllPlaySound();
    TAllPlaySound plain(folder.Path(QStringLiteral("nowhere/")));
    EXPECT_EQ(plain.PcmDevice, QStringLiteral("default"));
}

} // namespace

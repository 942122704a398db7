#pragma once

// One sound request: the WAV loaded on the caller's thread (a file that is not a playable WAV
// starts nothing), then a thread of its own that opens the audio device, plays the data chunk
// as often or as long as asked, and closes the device again.

#include "video/SoundSink.h"
#include "video/WavReader.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

class TPlaySound
{
public:
    using TClock = std::function<qint64()>; // milliseconds

    // APlayLong: seconds to keep replaying (0: not by time); APlayTimes: plays (0 or less: not
    // by count). With neither, the sound plays once.
    TPlaySound(const QString &Afile, quint32 APlayLong, qint32 APlayTimes, TClock AClock);
    ~TPlaySound();
    TPlaySound(const TPlaySound &) = delete;
    TPlaySound &operator=(const TPlaySound &) = delete;

    // Reads the file; false (and one debug line for a format that is not PCM) when there is
    // nothing to play.
    bool Load();
    // Starts the thread that plays into ASink.
    void Start(std::unique_ptr<TSoundSink> ASink);
    // Cuts the sound short; Join waits for the thread.
    void Cut() { FCut.store(true); }
    void Join();
    bool Finished() const { return FFinished.load(); }
    qint32 PlaysDone() const { return vPlayTimes.load(); }

    QString FFile;
    RWavFormat wavFormat;
    std::vector<uint8_t> wavData;
    qint64 BeginTime = 0;
    quint32 PlayLong = 0;
    qint32 PlayTimes = 0;

private:
    void Execute(std::unique_ptr<TSoundSink> ASink);

    TClock FClock;
    std::atomic<qint32> vPlayTimes{0};
    std::atomic<bool> FCut{false};
    std::atomic<bool> FFinished{false};
    std::thread FThread;
};

#pragma once

// The program's sound entry point: resolves a WAV file name (beside the program first) and
// starts one TPlaySound per request; many sounds may play at once. At shutdown every playing
// sound is cut and its thread joined. The PCM device is the setting PcmDevice of section
// [Sound] in Config.ini (default "default").

#include "video/SoundSink.h"
#include "video/TPlaySound.h"

#include <QString>

#include <functional>
#include <list>
#include <memory>
#include <mutex>

class TAllPlaySound
{
public:
    using TSinkMaker = std::function<std::unique_ptr<TSoundSink>(const QString &ADevice)>;

    explicit TAllPlaySound(const QString &AExePath);
    ~TAllPlaySound();
    TAllPlaySound(const TAllPlaySound &) = delete;
    TAllPlaySound &operator=(const TAllPlaySound &) = delete;

    // The file beside the program, else the name itself, else empty; true when not empty.
    bool CheckFile(QString &Afile) const;
    void play(const QString &Afile);                 // once
    void play(const QString &Afile, qint32 Times);   // Times times
    void play(quint32 TimeLong, const QString &Afile); // for TimeLong seconds

    // Sounds whose thread has not ended yet.
    int Playing();
    // Waits for every sound to end by itself (tests); CutAll ends them at once.
    void WaitAll();
    void CutAll();

    QString ExePath;
    QString PcmDevice = QStringLiteral("default");

    // Writes [Sound] PcmDevice=default into the program folder's Config.ini when the key is
    // missing, so that an operator finds it to edit; a value already there is kept.
    static void WriteDefaultDevice(const QString &AExePath);

    // How sinks and the millisecond clock are made; tests replace them.
    static TSinkMaker &SinkRule();
    static std::function<qint64()> &ClockRule();

private:
    void Start(const QString &Afile, quint32 APlayLong, qint32 APlayTimes);
    // Joins and drops the sounds that have ended. Call with FLock held.
    void Reap();

    std::mutex FLock;
    std::list<std::unique_ptr<TPlaySound>> FSounds;
};

// The program-wide instance, created on first use; freed (sounds cut) with the application.
TAllPlaySound *GetAllPlaySound();
void FreeAllPlaySound();

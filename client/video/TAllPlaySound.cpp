// The sound entry point: file resolution, one thread per request, shutdown.
#include "video/TAllPlaySound.h"

#include "platform/IniFile.h"
#include "platform/ProgramPath.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

// Turns each play request into a TPlaySound that runs by itself, so callers return without waiting
// for the sound. Start resolves and loads the file, gives the sound a sink and files it in
// FSounds. Ended sounds leave that list through Reap, on the next Start or Playing call; WaitAll
// and CutAll empty it at once. FLock guards the list, and the destructor cuts whatever still
// plays. The constructor keeps the default device when Config.ini is absent or its value is blank.
TAllPlaySound::TAllPlaySound(const QString &AExePath) : ExePath(AExePath)
{
    const QString config = ProgramPath::Resolve(ExePath + QStringLiteral("Config.ini"));
    if (QFile::exists(config)) {
        const QString device = IniFile(config).ReadString(QStringLiteral("Sound"), QStringLiteral("PcmDevice"), PcmDevice).trimmed();
        if (!device.isEmpty())
            PcmDevice = device;
    }
}

void TAllPlaySound::WriteDefaultDevice(const QString &AExePath)
{
    IniFile ini(ProgramPath::Resolve(AExePath + QStringLiteral("Config.ini")));
    if (!ini.ValueExists(QStringLiteral("Sound"), QStringLiteral("PcmDevice")))
        ini.WriteString(QStringLiteral("Sound"), QStringLiteral("PcmDevice"), QStringLiteral("default"));
}

TAllPlaySound::~TAllPlaySound()
{
    CutAll();
}

TAllPlaySound::TSinkMaker &TAllPlaySound::SinkRule()
{
    static TSinkMaker rule = [](const QString &device) { return MakeAlsaSink(device); };
    return rule;
}

std::function<qint64()> &TAllPlaySound::ClockRule()
{
    // Milliseconds since the first call, not a time of day, so only differences between two
    // readings mean anything. The once flag keeps two threads from both starting the timer.
    static std::function<qint64()> rule = [] {
        static QElapsedTimer since;
        static std::once_flag started;
        std::call_once(started, [] { since.start(); });
        return since.elapsed();
    };
    return rule;
}

// Rewrites Afile in place: a blank name or one found in neither place comes back empty, which is
// what Start tests.
bool TAllPlaySound::CheckFile(QString &Afile) const
{
    const QString beside = ProgramPath::Resolve(ExePath + Afile);
    const QString own = ProgramPath::Resolve(Afile);
    if (!Afile.trimmed().isEmpty() && QFile::exists(beside))
        Afile = beside;
    else if (!Afile.trimmed().isEmpty() && QFile::exists(own))
        Afile = own;
    else
        Afile.clear();
    Afile = Afile.trimmed();
    return !Afile.isEmpty();
}

void TAllPlaySound::play(const QString &Afile)
{
    Start(Afile, 0, 1);
}

void TAllPlaySound::play(const QString &Afile, qint32 Times)
{
    Start(Afile, 0, Times);
}

void TAllPlaySound::play(quint32 TimeLong, const QString &Afile)
{
    // The two limits exclude each other: a timed play passes 0 for the count, and the counted
    // overloads pass 0 for the time.
    Start(Afile, TimeLong, 0);
}

void TAllPlaySound::Start(const QString &Afile, quint32 APlayLong, qint32 APlayTimes)
{
    QString file = Afile;
    if (!CheckFile(file))
        return;
    auto sound = std::make_unique<TPlaySound>(file, APlayLong, APlayTimes, ClockRule());
    if (!sound->Load())
        return;
    // The sink is made only after Load succeeded, so an unusable file never gets as far as a
    // device. FLock is taken afterwards and covers just the list work.
    sound->Start(SinkRule()(PcmDevice));
    std::lock_guard<std::mutex> lock(FLock);
    // Without this the list would keep every ended sound until somebody asked Playing.
    Reap();
    FSounds.push_back(std::move(sound));
}

void TAllPlaySound::Reap()
{
    for (auto it = FSounds.begin(); it != FSounds.end();) {
        if ((*it)->Finished()) {
            (*it)->Join();
            it = FSounds.erase(it);
        } else {
            ++it;
        }
    }
}

int TAllPlaySound::Playing()
{
    std::lock_guard<std::mutex> lock(FLock);
    Reap();
    return int(FSounds.size());
}

void TAllPlaySound::WaitAll()
{
    std::lock_guard<std::mutex> lock(FLock);
    for (auto &sound : FSounds)
        sound->Join();
    FSounds.clear();
}

void TAllPlaySound::CutAll()
{
    std::lock_guard<std::mutex> lock(FLock);
    // Every sound is told to stop before the first Join, so they wind down together and the wait
    // is not the sum of them all.
    for (auto &sound : FSounds)
        sound->Cut();
    for (auto &sound : FSounds)
        sound->Join();
    FSounds.clear();
}

namespace {
std::unique_ptr<TAllPlaySound> g_allPlaySound;
}

TAllPlaySound *GetAllPlaySound()
{
    if (!g_allPlaySound) {
        g_allPlaySound = std::make_unique<TAllPlaySound>(ProgramPath::Folder());
        // Registered at creation, so Qt frees the instance while the application object goes down,
        // and a program that never played a sound registers nothing.
        qAddPostRoutine(FreeAllPlaySound);
    }
    return g_allPlaySound.get();
}

void FreeAllPlaySound()
{
    // The global is null before the destructor starts joining threads, and a second call finds
    // nothing to free.
    std::unique_ptr<TAllPlaySound> old = std::move(g_allPlaySound);
}

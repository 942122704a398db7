// Vendor library files, name tables, the missing-library log line and the families' helpers.
#include "video/VendorLibrary.h"

#include "foundation/RzControls.h"
#include "platform/IniFile.h"
#include "platform/ProgramPath.h"
#include "video/VideoLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QSet>
#include <QThread>

#include <mutex>

namespace {
// Guards the set behind Logged(); LogOnce and ForgetVendorLog both take it before they touch the
// set.
std::mutex LogLock;
QSet<QString> &Logged()
{
    // Built at the first call. The reference is to the set itself, so callers hold LogLock while
    // they use it.
    static QSet<QString> families;
    return families;
}

// Test and insert happen under one lock, so two threads failing at once give one line. The inner
// block ends before VideoLogLine, so the log is written without the lock. The family alone is the
// key: a second file of the same family stays silent.
void LogOnce(const QString &AFamily, const QString &AFile, const QString &AWhy)
{
    {
        std::lock_guard<std::mutex> guard(LogLock);
        if (Logged().contains(AFamily))
            return;
        Logged().insert(AFamily);
    }
    VideoLogLine(AFamily, QStringLiteral("LoadLibrary"),
                 QStringLiteral("%1 camera library %2 not usable: %3").arg(AFamily, AFile, AWhy));
}
} // namespace

QString VendorLibraryFile(const QString &AKey, const QString &ADefault)
{
    const IniFile ini(ProgramPath::Folder() + QStringLiteral("Config.ini"));
    const QString named = ini.ReadString(QStringLiteral("VideoDll"), AKey, QString()).trimmed();
    // A value of blanks only is trimmed to empty and counts as not set.
    if (named.isEmpty())
        return ProgramPath::File(ADefault);
    if (QDir::isAbsolutePath(named))
        return ProgramPath::Resolve(named);
    return ProgramPath::File(named);
}

bool LoadVendorLibrary(TDllBinder &ADll, const QString &AFamily, const QString &AFile,
                       std::initializer_list<RVendorEntry> AEntries)
{
    // Cleared before Load, so that a failed load leaves no slot with an address from an earlier
    // library.
    for (const RVendorEntry &e : AEntries)
        *e.Slot = nullptr;
    if (!ADll.Load(AFile)) {
        LogOnce(AFamily, AFile, ADll.Error());
        return false;
    }
    for (const RVendorEntry &e : AEntries) {
        *e.Slot = ADll.Symbol(e.Name);
        // An optional name that is missing leaves its slot null and the loop goes on; callers test
        // such a slot before calling through it.
        if (!*e.Slot && e.Required) {
            LogOnce(AFamily, AFile, QStringLiteral("missing function ") + QString::fromLatin1(e.Name));
            // Slots bound earlier in the loop would point into the library that Unload is about to
            // release.
            for (const RVendorEntry &f : AEntries)
                *f.Slot = nullptr;
            ADll.Unload();
            return false;
        }
    }
    return true;
}

void VendorLibraryFailed(const QString &AFamily, const QString &AFile, const QString &AWhy)
{
    LogOnce(AFamily, AFile, AWhy);
}

void ForgetVendorLog()
{
    std::lock_guard<std::mutex> guard(LogLock);
    Logged().clear();
}

quint64 PanelWindowOf(TRzPanel *APanel)
{
    // The platform is tested first because winId() makes Qt create a native window for the widget.
    if (!APanel || QGuiApplication::platformName() != QLatin1String("xcb"))
        return 0;
    return quint64(APanel->winId());
}

std::function<void(int)> &VendorPauseRule()
{
    static std::function<void(int)> rule = [](int ms) { QThread::msleep(ulong(ms)); };
    return rule;
}

void VendorPause(int AMs)
{
    VendorPauseRule()(AMs);
}

std::function<void()> &PendingMessagesRule()
{
    static std::function<void()> rule = [] { QCoreApplication::processEvents(); };
    return rule;
}

void ProcessPendingMessages()
{
    // An event handler run by the rule may call this again; that inner call returns at once.
    static bool running = false;
    if (running)
        return;
    running = true;
    PendingMessagesRule()();
    running = false;
}

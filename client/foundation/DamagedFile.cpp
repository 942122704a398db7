// Damaged files beside the program: the text check, the ".bad" copy and the one notice.
#include "foundation/DamagedFile.h"

#include "foundation/OperatorMessage.h"
#include "foundation/TConfig.h"
#include "foundation/TFormLang.h"
#include "platform/CodePage936.h"
#include "platform/ProgramPath.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QSet>
#include <QStringDecoder>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <mutex>

namespace {

// Guards the three values below; it is not recursive, so no box is shown and TellPending is not
// called while it is held.
std::mutex g_toldMutex;
QSet<QString> g_told;
QList<QPair<QString, QString>> g_pending;
// True from queueing the zero timer until TellPending runs, so a burst of Tell calls queues one
// timer.
bool g_flushQueued = false;

// Notices shown in one box at most; the rest are counted (all are in the warning output).
constexpr int MaxNoticesInABox = 5;

QString Text(const char *AKey, const char *ADefault)
{
    return GetAppLanguage()->LanguageStr(QString::fromLatin1(AKey), QString::fromUtf8(ADefault));
}

// Characters no text file of ours holds: C0 controls other than tab, line feed, form feed,
// carriage return and the end-of-file mark (0x1A), and the replacement of an unreadable byte.
int BadCharacters(const QString &AText, bool &ANul)
{
    int bad = 0;
    ANul = false;
    for (const QChar c : AText) {
        const char16_t u = c.unicode();
        if (u == 0)
            ANul = true;
        if ((u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0C && u != 0x0D && u != 0x1A) || u == 0xFFFD)
            ++bad;
    }
    return bad;
}

QByteArray ReadAll(const QString &APath, bool &AOk)
{
    // AOk separates an empty file (true, no bytes) from one that cannot be opened (false, no
    // bytes).
    QFile f(APath);
    AOk = f.open(QIODevice::ReadOnly);
    return AOk ? f.readAll() : QByteArray();
}

} // namespace

namespace DamagedFile {

QString TextDamage(const QByteArray &ABytes)
{
    QString text;
    if (ABytes.startsWith("\xFF\xFE")) {
        if (ABytes.size() % 2 != 0)
            return NotTextReason();
        QStringDecoder dec(QStringDecoder::Utf16LE);
        text = dec.decode(ABytes.mid(2));
        if (dec.hasError())
            return NotTextReason();
    } else {
        const QByteArray body = ABytes.startsWith("\xEF\xBB\xBF") ? ABytes.mid(3) : ABytes;
        // Stateless makes a sequence cut off at the end an error instead of a rest kept for a next
        // call. The conversion itself runs on the assignment to text, so hasError has to be asked
        // after it.
        QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = dec.decode(body);
        if (dec.hasError())
            text = CodePage936::decode(body);
    }
    bool nul = false;
    const int bad = BadCharacters(text, nul);
    // An odd character a text editor let in is not damage; random bytes hold many.
    if (nul || bad > 2 || (bad > 0 && bad * 200 > text.size()))
        return NotTextReason();
    return QString();
}

// Reads the source first, so that copies kept earlier can be compared with it; a source that
// cannot be opened gives an empty path.
QString KeepAside(const QString &APath, bool AMove)
{
    bool ok = false;
    const QByteArray bytes = ReadAll(APath, ok);
    if (!ok)
        return QString();
    for (int n = 1; n < 1000; ++n) {
        const QString name = APath + QStringLiteral(".bad") + (n == 1 ? QString() : QString::number(n));
        if (QFileInfo::exists(name)) {
            bool same = false;
            // The call on the left sets same before the right side reads it. The flag is needed
            // because an unreadable copy gives no bytes and would otherwise equal an empty source.
            if (ReadAll(name, same) != bytes || !same)
                continue;
            if (AMove)
                QFile::remove(APath);
            return name;
        }
        if (AMove ? QFile::rename(APath, name) : QFile::copy(APath, name))
            return name;
        return QString();
    }
    return QString();
}

bool SetAsideIfNotText(const QString &APath, QString &AReason, QString &AKept)
{
    AReason.clear();
    AKept.clear();
    const QString path = ProgramPath::Resolve(APath);
    bool ok = false;
    const QByteArray bytes = ReadAll(path, ok);
    if (!ok)
        return false;
    AReason = TextDamage(bytes);
    if (AReason.isEmpty())
        return false;
    AKept = KeepAside(path, true);
    return true;
}

// The move has already been tried when AWhatDone is called, so its text can tell what was done
// afterwards. AWhatDone must not be empty, since calling an empty std::function throws.
void SetAsideAndTellIfNotText(const QString &APath, const std::function<QString()> &AWhatDone)
{
    QString reason, kept;
    if (SetAsideIfNotText(APath, reason, kept))
        Tell(APath, Notice(APath, reason, kept, AWhatDone()), false);
}

// Records the text once per absolute path; a repeat for the same file returns before the warning
// output and before anything is shown, whatever its text or ANow.
void Tell(const QString &APath, const QString &AText, bool ANow)
{
    {
        std::lock_guard<std::mutex> lock(g_toldMutex);
        const QString key = QFileInfo(APath).absoluteFilePath();
        if (g_told.contains(key))
            return;
        g_told.insert(key);
        g_pending.append({key, AText});
    }
    qWarning().noquote() << AText;
    if (ANow) {
        TellPending();
        return;
    }
    // Told at the latest once the event loop runs, unless a caller shows it earlier.
    QCoreApplication *app = QCoreApplication::instance();
    // Without an application object no timer is queued, and the text waits in g_pending for a
    // later TellPending.
    std::lock_guard<std::mutex> lock(g_toldMutex);
    if (app && !g_flushQueued) {
        g_flushQueued = true;
        QTimer::singleShot(0, app, [] { TellPending(); });
    }
}

// Takes the whole list under the lock and shows it after release: the box runs an event loop in
// which Tell may be called again and would block on the held mutex.
void TellPending()
{
    QList<QPair<QString, QString>> pending;
    {
        std::lock_guard<std::mutex> lock(g_toldMutex);
        pending.swap(g_pending);
        g_flushQueued = false;
    }
    if (pending.isEmpty())
        return;
    // Several files found damaged together (a folder of object settings, say) make one box.
    QStringList texts;
    for (int i = 0; i < pending.size() && i < MaxNoticesInABox; ++i)
        texts << pending[i].second;
    // With seven waiting, five texts are joined and the last line counts 2.
    if (pending.size() > MaxNoticesInABox)
        texts << Text("DamagedFilesMore", "另有 %1 个文件已损坏，详见运行日志。")
                     .arg(pending.size() - MaxNoticesInABox);
    const QString caption = ProgramTitle();
    const QString text = texts.join(QStringLiteral("\n\n"));
    QCoreApplication *app = QCoreApplication::instance();
    // Widgets belong to the application's thread: from another thread the box is queued there with
    // its texts copied, and this call returns without waiting for it.
    if (app && QThread::currentThread() != app->thread())
        QMetaObject::invokeMethod(app, [caption, text] {
            OperatorMessage::Show(OperatorMessage::Icon::Warning, OperatorMessage::Buttons::Ok, caption,
                                  text);
        });
    else
        OperatorMessage::Show(OperatorMessage::Icon::Warning, OperatorMessage::Buttons::Ok, caption, text);
}

QString Notice(const QString &APath, const QString &AReason, const QString &AKept, const QString &AWhatDone)
{
    const QString kept = AKept.isEmpty() ? Text("DamagedFileNotKept", "原文件无法另存。")
                                         : Text("DamagedFileKept", "原文件已另存为 %1。").arg(AKept);
    // The two-argument arg fills both places in one pass, so a path that itself contains %2 stays
    // as it is.
    return Text("DamagedFile", "文件 %1 已损坏（%2）。").arg(QFileInfo(APath).absoluteFilePath(), AReason) +
           kept + AWhatDone;
}

QString NotTextReason()
{
    return Text("DamagedNotText", "不是文本文件");
}

QString XmlReason(const QString &ADetail)
{
    return Text("DamagedNotXml", "不是完整的 XML：%1").arg(ADetail);
}

QString ProgramTitle()
{
    const QString name = GetConfig()->Software().SoftwareName.trimmed();
    if (!name.isEmpty())
        return name;
    return Text("ProgramTitle", "门禁管理系统");
}

void ForgetTold()
{
    std::lock_guard<std::mutex> lock(g_toldMutex);
    g_told.clear();
    g_pending.clear();
    g_flushQueued = false;
}

} // namespace DamagedFile

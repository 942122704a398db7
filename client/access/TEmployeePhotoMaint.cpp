// Photo maintenance of the employee cache: every first photo to its file or to the database,
// and the reports of photos that do not load (database rows, files of the photo folder).
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSaveFile>
#include <QTextStream>
#include <QTimer>

#include <atomic>
#include <memory>

#include "access/AccessLog.h"
#include "access/TAllEmployee.h"
#include "data/ErrorBox.h"
#include "data/TMDCard.h"
#include "data/TReadThread.h"
#include "data/TUser.h"
#include "foundation/TConfig.h"
#include "foundation/TFormLang.h"
#include "foundation/TPublicObject.h"

namespace {
// The limits are exclusive: 1000 employees run without a progress window, 1001 with one.
constexpr int kEmployeesForProgress = 1000;
constexpr int kFilesForProgress = 100;

// Without a current user the answer is no.
bool mayEditEmployees()
{
    return CurUser && CurUser->HasPowr(QStringLiteral("EditEmployee"), true);
}

// Steps the progress window once per item when the job is long enough, and closes it at the end.
class Progress
{
public:
    // Whether progress is shown is settled once here, so Step() can call OnProgress without
    // testing it again.
    Progress(int All, int Above) : FAll(All), FOn(All > Above && TAllEmployee::OnProgress) {}
    // Closing in the destructor also covers early returns. Callers put the object in a block of
    // its own when a message follows, so that the window is gone before the message appears.
    ~Progress()
    {
        if (FOn && TAllEmployee::OnProgressClose)
            TAllEmployee::OnProgressClose();
    }
    void Step()
    {
        // Counted up before the call, so the first item is reported as 1 and the last as FAll.
        if (FOn)
            TAllEmployee::OnProgress(++FIndex, FAll);
    }

private:
    int FAll;
    bool FOn;
    int FIndex = 0;
};

QString photoFolder()
{
    QString dir = GetConfig()->EmpPhotoDir().FileDir;
    dir.replace(u'\\', u'/');
    return dir.isEmpty() ? QStringLiteral(".") : dir;
}

// The JPEG bytes of a photo (its stored bytes, or the picture encoded).
QByteArray jpegOf(const TEmpPhoto &p)
{
    // Stored bytes are preferred: encoding a decoded picture again would cost time and quality.
    return !p.Jpeg.isEmpty() ? p.Jpeg : TPublicObject::GetPhoto(p.Image).toByteArray();
}

// Writes a photo as Dir/Name.jpg (JPEG as stored, any other picture converted), through a
// temporary file renamed at the end; the reason when it fails, else empty.
QString writePhotoFile(const QByteArray &bytes, const QString &dir, const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("no file name");
    QByteArray jpeg = bytes;
    // Bytes that begin like a JPEG are written unchanged and are not decoded first. Anything else
    // must load as a picture and is then converted.
    if (!bytes.startsWith("\xFF\xD8\xFF")) {
        QImage img;
        if (!img.loadFromData(bytes))
            return QStringLiteral("not a picture");
        jpeg = TPublicObject::GetPhoto(img).toByteArray();
        if (jpeg.isEmpty())
            return QStringLiteral("not converted to JPEG");
    }
    // The target is replaced only by commit(). If opening, writing or committing fails, a file
    // already there under this name stays as it was.
    QSaveFile f(dir + u'/' + name + QStringLiteral(".jpg"));
    if (!f.open(QIODevice::WriteOnly) || f.write(jpeg) != jpeg.size() || !f.commit())
        return f.fileName() + QStringLiteral(": ") + f.errorString();
    return QString();
}

void askFinished()
{
    GetAppLanguage()->AskToDoFinish(QString(), QString());
}
} // namespace

// Hands out each file name once per run. An empty result is a refusal with its reason in Why;
// otherwise Why is empty. The first employee to ask gets the name, and later ones are told who
// holds it.
QString TPhotoNames::Take(const REmployee &e, QString &Why)
{
    TFormLang *lang = GetAppLanguage();
    Why.clear();
    // Under card naming, all employees without a card would otherwise compete for an empty name or
    // for "0".
    if (FType == 3 && (e.CardNo.trimmed().isEmpty() || e.CardNo.trimmed() == QLatin1String("0"))) {
        Why = lang->LanguageStr(QStringLiteral("PhotoNoCard"), QStringLiteral("没有卡号"));
        return QString();
    }
    const QString name = TEmployee::PhotoNameOf(e, FType);
    if (name.isEmpty()) {
        Why = lang->LanguageStr(QStringLiteral("PhotoNoName"), QStringLiteral("没有文件名"));
        return QString();
    }
    const QString who = QStringLiteral("%1 %2").arg(e.EmployeeID).arg(e.EmployeeCode);
    // The finished name is compared, so cards "A/1" and "A:1" clash here although the fields
    // differ.
    if (const auto it = FTaken.constFind(name); it != FTaken.cend()) {
        Why = lang->LanguageStr(QStringLiteral("PhotoNameTaken"), QStringLiteral("文件名已属于人员")) +
              QStringLiteral(" %1 (%2.jpg)").arg(it.value(), name);
        return QString();
    }
    // Entered only after all refusals, so a refused employee blocks nobody. The name stays taken
    // even if writing its file fails later.
    FTaken.insert(name, who);
    return name;
}

namespace {
// One employee of an export as the list held him when it started: the export reads nothing
// of the cache afterwards, so the cache may change or go meanwhile.
struct RPhotoJobItem
{
    REmployee Emp;
    QByteArray Bytes; // the photo in memory; empty: read from the row
};

// An export on a reader thread of its own: the event loop steps the progress every 100 ms and
// takes the outcome at the end.
class TPhotoJob : public QObject
{
public:
    // Held by shared pointer in both the job and the reader's function, so it lives as long as
    // either needs it. Done and Stop are atomic because both threads use them during the run.
    struct RState
    {
        std::atomic<int> Done{0};
        std::atomic<bool> Stop{false};
        // Written by the reader's thread, read on the user-interface thread once the read was
        // handed back.
        QStringList Failed, Logged;
        int Written = 0;
    };

    TPhotoJob(QList<RPhotoJobItem> Items, const REmpPhotoDir &Where, TDataSystem *System,
              std::function<void()> Finished)
        : FAll(int(Items.size())), FReader(QStringLiteral("photo export"), System), FFinished(std::move(Finished))
    {
        FTick.setInterval(100);
        connect(&FTick, &QTimer::timeout, this, [this] { step(); });
        QString dir = Where.FileDir;
        dir.replace(u'\\', u'/');
        if (dir.isEmpty())
            dir = QStringLiteral(".");
        FReader.Read(
            [state = FState, items = std::move(Items), dir, type = int(Where.FileNameType)](TReadThread::RModules &m) {
                TPhotoNames names(type);
                for (const RPhotoJobItem &it : items) {
                    // Stop is looked at between employees; files already written stay.
                    if (state->Stop)
                        break;
                    const REmployee &e = it.Emp;
                    const QString who = QStringLiteral("%1 %2").arg(e.EmployeeID).arg(e.EmployeeCode);
                    QByteArray bytes = it.Bytes;
                    // The database is asked only when no bytes were in memory. A failed read is
                    // noted for this employee, and the run goes on with the next.
                    if (bytes.isEmpty() && m.Card.GetEmpPhoto(e.EmployeeID, bytes) != 0) {
                        state->Failed << who + QStringLiteral(": database");
                        ++state->Done;
                        continue;
                    }
                    // Still empty after the database read means that he has no photo. He counts as
                    // done, is not reported, and takes no file name.
                    if (!bytes.isEmpty()) {
                        QString why;
                        const QString name = names.Take(e, why);
                        if (name.isEmpty())
                            state->Failed << who + QStringLiteral(": ") + why;
                        else if (why = writePhotoFile(bytes, dir, name); why.isEmpty())
                            ++state->Written;
                        else {
                            // The detailed reason goes to Logged and a short line to Failed;
                            // finish() writes both to the log, but only Failed reaches the
                            // message.
                            state->Logged << QStringLiteral("Photo of employee %1 was not written: %2")
                                                 .arg(e.EmployeeID)
                                                 .arg(why);
                            state->Failed << who + QStringLiteral(": ") + why;
                        }
                    }
                    ++state->Done;
                }
                return true;
            },
            [this](bool) { finish(); });
        // Shows the progress at once instead of after the first 100 ms.
        step();
        FTick.start();
    }
    ~TPhotoJob() override
    {
        // The reader cuts a statement under way and waits for its thread; no outcome follows.
        FState->Stop = true;
    }
    void Stop() { FState->Stop = true; }

private:
    void step()
    {
        // Kept between 1 and FAll, so a job of 50 starts as 1 of 50 while nothing is done yet. An
        // empty job shows no progress.
        if (TAllEmployee::OnJobProgress && FAll > 0)
            TAllEmployee::OnJobProgress(std::max(1, std::min<int>(FState->Done, FAll)), FAll);
    }
    void finish();

    int FAll;
    std::shared_ptr<RState> FState = std::make_shared<RState>();
    QTimer FTick;
    // Declared after FState and FTick, so it is destroyed before them and its thread has ended
    // while they still exist.
    TReadThread FReader;
    std::function<void()> FFinished;
};

// At most one export exists at a time; a non-null pointer is what counts as running.
std::unique_ptr<TPhotoJob> photoJob;

// Runs on the user-interface thread when the reader hands back. The job gives up its place in
// photoJob before any message, and from there on the code uses locals only.
void TPhotoJob::finish()
{
    FTick.stop();
    // A last step, since the timer may have stopped short of the final count.
    step();
    if (TAllEmployee::OnProgressClose)
        TAllEmployee::OnProgressClose();
    // Taken out of the job now because it is given away for deletion below.
    const std::shared_ptr<RState> state = FState;
    const std::function<void()> finished = std::move(FFinished);
    // The job is over before the message: the close of the console no longer waits for it. It
    // goes once its reader has handed back (this runs inside that hand-back).
    photoJob.release()->deleteLater();
    for (const QString &line : state->Logged)
        AccessLog(line);
    if (state->Failed.isEmpty()) {
        askFinished();
    } else {
        // The message names at most 20 employees to stay readable; the log receives all of them.
        constexpr int kListed = 20;
        TFormLang *lang = GetAppLanguage();
        QString text = lang->LanguageStr(QStringLiteral("Photo2FileErr"), QStringLiteral("照片未能存为文件：")) +
                       QString::number(state->Failed.size()) + u'\r' +
                       lang->LanguageStr(QStringLiteral("Photo2FileOk"), QStringLiteral("已存为文件：")) +
                       QString::number(state->Written);
        for (int i = 0; i < std::min<int>(kListed, state->Failed.size()); ++i)
            text += u'\r' + state->Failed.at(i);
        if (state->Failed.size() > kListed)
            text += QStringLiteral("\r...");
        for (const QString &f : state->Failed)
            AccessLog(QStringLiteral("Photo export: not written %1").arg(f));
        ShowErrorBox(text);
    }
    // Called last and also after failures. As photoJob is already empty, the callback may start
    // another export.
    if (finished)
        finished();
}
} // namespace

bool TAllEmployee::PhotoJobRunning()
{
    return photoJob != nullptr;
}

// The destructor waits for the reader, so the thread is over when this returns. finish() does not
// run after that: the progress window is closed here, and the Finished callback is not called.
void TAllEmployee::StopPhotoJob()
{
    if (!photoJob)
        return;
    photoJob->Stop();
    photoJob.reset();
    if (OnProgressClose)
        OnProgressClose();
}

bool TAllEmployee::Photo2File(std::function<void()> Finished)
{
    return Photo2File(GetConfig()->EmpPhotoDir(), std::move(Finished));
}

// True means only that the export has started; its outcome comes later through the message and
// Finished. False means that nothing was started, and Finished will not be called.
bool TAllEmployee::Photo2File(const REmpPhotoDir &Where, std::function<void()> Finished)
{
    if (photoJob || !mayEditEmployees())
        return false;
    QString dir = Where.FileDir;
    dir.replace(u'\\', u'/');
    if (dir.isEmpty())
        dir = QStringLiteral(".");
    // Made before the job starts, so a bad folder gives one message instead of a failure for each
    // employee. A folder that already exists counts as success.
    if (!QDir().mkpath(dir)) {
        AccessLog(QStringLiteral("Photo folder %1 could not be created").arg(dir));
        ShowErrorBox(GetAppLanguage()->LanguageStr(QStringLiteral("PhotoDirErr"),
                                                   QStringLiteral("照片文件夹无法创建：")) +
                     u'\r' + dir);
        return false;
    }
    QList<RPhotoJobItem> items;
    {
        // Records and photo bytes are copied under the lock; the slow writing then needs neither
        // the lock nor the list.
        std::shared_lock lock(FLock);
        items.reserve(FItems.size());
        for (TEmployee *e : std::as_const(FItems))
            if (e && !e->Emp().Deleted)
                items.append({e->Emp(), jpegOf(e->EmpPhoto())});
    }
    photoJob = std::make_unique<TPhotoJob>(std::move(items), Where, card()->DataSystem(), std::move(Finished));
    return true;
}

void TAllEmployee::Photo2DB()
{
    if (!mayEditEmployees())
        return;
    QList<TEmployee *> all;
    {
        std::shared_lock lock(FLock);
        // The lock covers only this copy of the list, so it is not held during the database calls.
        all = FItems;
    }
    {
        Progress progress(int(all.size()), kEmployeesForProgress);
        for (TEmployee *e : all) {
            progress.Step();
            // An employee with no photo in memory is passed over, which leaves whatever the
            // database holds for him.
            if (!e || e->EmpPhoto().isEmpty())
                continue;
            // A picture of 5 pixels or less in width is not worth keeping: empty bytes are stored
            // in its place.
            const QByteArray jpeg = e->EmpPhoto().Width() > 5 ? jpegOf(e->EmpPhoto()) : QByteArray();
            // A failure is logged and the loop goes on, so the closing question appears in either
            // case.
            if (card()->EditEmployeePhoto(e->Emp().EmployeeID, jpeg) != 0)
                AccessLog(QStringLiteral("Photo of employee %1 could not be stored").arg(e->Emp().EmployeeID));
        }
    }
    askFinished();
}

QString TAllEmployee::TestDBPhoto()
{
    if (!mayEditEmployees())
        return QString();
    QList<TEmployee *> all;
    {
        std::shared_lock lock(FLock);
        all = FItems;
    }
    QString report;
    int count = 0;
    {
        Progress progress(int(all.size()), kEmployeesForProgress);
        for (int p = 0; p < all.size(); ++p) {
            progress.Step();
            TEmployee *e = all.at(p);
            auto q = card()->GetEmployeeDataSetOne(p + 1);
            if (!e || !q || !q->next())
                continue;
            // The test also loads: a readable photo replaces the one in memory, and a row without
            // one clears it and counts as good. Only bytes that do not decode are reported.
            if (!e->LoadPhotoFrmDB(q->value(QStringLiteral("Photo")))) {
                // The number before the code is the position in the list, counted from 1, not the
                // EmployeeID.
                report += QStringLiteral(" \r%1 %2").arg(p + 1).arg(e->Emp().EmployeeCode);
                ++count;
            }
        }
    }
    const QString text = QStringLiteral("num:%1\r%2").arg(count).arg(report);
    ShowErrorBox(text);
    return text;
}

QString TAllEmployee::TestPhotofile()
{
    const QDir dir(photoFolder());
    if (!dir.exists())
        return QString();
    QFile list(QDir::current().filePath(QStringLiteral("PhotoErr.txt")));
    // The list file is emptied at each run, even when no bad photo follows. If it cannot be
    // opened, the check goes on and the message alone carries the result.
    const bool listed = list.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
    if (!listed)
        AccessLog(QStringLiteral("%1 could not be written").arg(list.fileName()));
    QTextStream out(&list);
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    QString report;
    int count = 0;
    {
        Progress progress(int(files.size()), kFilesForProgress);
        for (const QString &name : files) {
            progress.Step();
            // A file may have gone since the folder was listed; that is not a bad photo.
            if (!QFile::exists(dir.filePath(name)))
                continue;
            // The whole picture is decoded, so the run takes time in a large folder.
            if (!QImage(dir.filePath(name)).isNull())
                continue;
            ++count;
            report += QStringLiteral("\r ") + name;
            if (listed)
                out << name << '\n';
        }
    }
    // The stream buffers its text, so it has to be flushed while the file is still open.
    out.flush();
    list.close();
    const QString text = QStringLiteral("num:%1 %2").arg(count).arg(report);
    ShowErrorBox(text);
    return text;
}

void TAllEmployee::LoadAllPhotoFile()
{
    const QDir dir(photoFolder());
    if (!dir.exists())
        return;
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    Progress progress(int(files.size()), kFilesForProgress);
    for (const QString &name : files) {
        progress.Step();
        (void)QFile::exists(dir.filePath(name));
    }
}

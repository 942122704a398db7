// Photo maintenance of the employee cache: every first photo to its file or to the database,
// and the reports of photos that do not load (database rows, files of the photo folder).
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSaveFile>
#include <QTextStream>

#include "access/AccessLog.h"
#include "access/TAllEmployee.h"
#include "data/ErrorBox.h"
#include "data/TMDCard.h"
#include "data/TUser.h"
#include "foundation/TConfig.h"
#include "foundation/TFormLang.h"
#include "foundation/TPublicObject.h"

namespace {
constexpr int kEmployeesForProgress = 1000;
constexpr int kFilesForProgress = 100;

bool mayEditEmployees()
{
    return CurUser && CurUser->HasPowr(QStringLiteral("EditEmployee"), true);
}

// Steps the progress window once per item when the job is long enough, and closes it at the end.
class Progress
{
public:
    Progress(int All, int Above) : FAll(All), FOn(All > Above && TAllEmployee::OnProgress) {}
    ~Progress()
    {
        if (FOn && TAllEmployee::OnProgressClose)
            TAllEmployee::OnProgressClose();
    }
    void Step()
    {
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
    return !p.Jpeg.isEmpty() ? p.Jpeg : TPublicObject::GetPhoto(p.Image).toByteArray();
}

// Writes a photo as Dir/Name.jpg (JPEG as stored, any other picture converted), through a
// temporary file renamed at the end; the reason when it fails, else empty.
QString writePhotoFile(const QByteArray &bytes, const QString &dir, const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("no file name");
    QByteArray jpeg = bytes;
    if (!bytes.startsWith("\xFF\xD8\xFF")) {
        QImage img;
        if (!img.loadFromData(bytes))
            return QStringLiteral("not a picture");
        jpeg = TPublicObject::GetPhoto(img).toByteArray();
        if (jpeg.isEmpty())
            return QStringLiteral("not converted to JPEG");
    }
    QSaveFile f(dir + u'/' + name + QStringLiteral(".jpg"));
    if (!f.open(QIODevice::WriteOnly) || f.write(jpeg) != jpeg.size() || !f.commit())
        return f.fileName() + QStringLiteral(": ") + f.errorString();
    return QString();
}

void finished()
{
    GetAppLanguage()->AskToDoFinish(QString(), QString());
}
} // namespace

bool TAllEmployee::Photo2File()
{
    return Photo2File(GetConfig()->EmpPhotoDir());
}

bool TAllEmployee::Photo2File(const REmpPhotoDir &Where)
{
    if (!mayEditEmployees())
        return false;
    QString dir = Where.FileDir;
    dir.replace(u'\\', u'/');
    if (dir.isEmpty())
        dir = QStringLiteral(".");
    if (!QDir().mkpath(dir)) {
        AccessLog(QStringLiteral("Photo folder %1 could not be created").arg(dir));
        ShowErrorBox(GetAppLanguage()->LanguageStr(QStringLiteral("PhotoDirErr"),
                                                   QStringLiteral("照片文件夹无法创建：")) +
                     u'\r' + dir);
        return false;
    }
    QList<TEmployee *> all;
    {
        std::shared_lock lock(FLock);
        all = FItems;
    }
    // Each failure as "ID code: why", for the message at the end.
    QStringList failed;
    int written = 0;
    {
        Progress progress(int(all.size()), kEmployeesForProgress);
        for (TEmployee *e : all) {
            progress.Step();
            if (!e || e->Emp().Deleted)
                continue;
            // The photo in memory, or the row's photo when it was not loaded yet.
            QByteArray bytes = jpegOf(e->EmpPhoto());
            if (bytes.isEmpty() && card()->GetEmpPhoto(e->Emp().EmployeeID, bytes) != 0) {
                failed << QStringLiteral("%1 %2: %3").arg(e->Emp().EmployeeID).arg(e->Emp().EmployeeCode,
                                                                               QStringLiteral("database"));
                continue;
            }
            if (bytes.isEmpty())
                continue;
            const QString why = writePhotoFile(bytes, dir, e->PhotoName(Where.FileNameType));
            if (why.isEmpty()) {
                ++written;
                continue;
            }
            AccessLog(QStringLiteral("Photo of employee %1 was not written: %2").arg(e->Emp().EmployeeID).arg(why));
            failed << QStringLiteral("%1 %2: %3").arg(e->Emp().EmployeeID).arg(e->Emp().EmployeeCode, why);
        }
    }
    if (failed.isEmpty()) {
        finished();
        return true;
    }
    constexpr int kListed = 20;
    TFormLang *lang = GetAppLanguage();
    QString text = lang->LanguageStr(QStringLiteral("Photo2FileErr"), QStringLiteral("照片未能存为文件：")) +
                   QString::number(failed.size()) + u'\r' +
                   lang->LanguageStr(QStringLiteral("Photo2FileOk"), QStringLiteral("已存为文件：")) +
                   QString::number(written);
    for (int i = 0; i < std::min<int>(kListed, failed.size()); ++i)
        text += u'\r' + failed.at(i);
    if (failed.size() > kListed)
        text += QStringLiteral("\r...");
    ShowErrorBox(text);
    return false;
}

void TAllEmployee::Photo2DB()
{
    if (!mayEditEmployees())
        return;
    QList<TEmployee *> all;
    {
        std::shared_lock lock(FLock);
        all = FItems;
    }
    {
        Progress progress(int(all.size()), kEmployeesForProgress);
        for (TEmployee *e : all) {
            progress.Step();
            if (!e || e->EmpPhoto().isEmpty())
                continue;
            const QByteArray jpeg = e->EmpPhoto().Width() > 5 ? jpegOf(e->EmpPhoto()) : QByteArray();
            if (card()->EditEmployeePhoto(e->Emp().EmployeeID, jpeg) != 0)
                AccessLog(QStringLiteral("Photo of employee %1 could not be stored").arg(e->Emp().EmployeeID));
        }
    }
    finished();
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
            if (!e->LoadPhotoFrmDB(q->value(QStringLiteral("Photo")))) {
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
            if (!QFile::exists(dir.filePath(name)))
                continue;
            if (!QImage(dir.filePath(name)).isNull())
                continue;
            ++count;
            report += QStringLiteral("\r ") + name;
            if (listed)
                out << name << '\n';
        }
    }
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

// Employee photos: where they live (the photo column or files named by the settings), how
// they are stored, loaded and shown. Photo file names are made safe: nothing outside the
// employee's own files in the photo folder is ever written or removed.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>

#include <mutex>

#include "access/AccessLog.h"
#include "access/TAllEmployee.h"
#include "access/TEmployee.h"
#include "data/ErrorBox.h"
#include "data/TMDCard.h"
#include "foundation/DateTimeValue.h"
#include "foundation/TConfig.h"
#include "foundation/TFormLang.h"
#include "foundation/TPublicObject.h"

namespace {
// Bytes that are no readable picture give a null image, which the callers use as their validity
// test.
QImage decode(const QByteArray &jpeg)
{
    QImage img;
    img.loadFromData(jpeg);
    return img;
}

QByteArray encodeJpeg(const QImage &img)
{
    const QVariant v = TPublicObject::GetPhoto(img);
    return v.toByteArray();
}

// The photo folder (FileDir, "/" as separator) and, for the second photo, its "ID" folder.
QString photoDir(bool second)
{
    QString dir = GetConfig()->EmpPhotoDir().FileDir;
    dir.replace(u'\\', u'/');
    // An empty setting means the current directory of the process.
    if (dir.isEmpty())
        dir = QStringLiteral(".");
    return second ? dir + QStringLiteral("/ID") : dir;
}

// Removes the files of the folder named Name with any one extension (or none), by listing it.
void removeOwnFiles(const QString &dir, const QString &name)
{
    // An empty name would match files such as ".abc", since the test below would then look for a
    // leading dot.
    if (name.isEmpty())
        return;
    const QDir d(dir);
    if (!d.exists())
        return;
    for (const QString &f : d.entryList(QDir::Files | QDir::Hidden)) {
        // For the name "12" this takes "12", "12.jpg" and "12.bmp", but not "123.jpg" or
        // "12.a.jpg", which can belong to other employees.
        const bool own = f == name || (f.startsWith(name + u'.') && !f.mid(name.size() + 1).contains(u'.'));
        if (own && !QFile::remove(d.filePath(f)))
            AccessLog(QStringLiteral("Photo file %1 could not be removed").arg(d.filePath(f)));
    }
}
} // namespace

// Without a decoded image only the size in the picture's header is read, which is much cheaper
// than decoding. An unreadable header gives -1, which becomes 0.
int TEmpPhoto::Width() const
{
    if (!Image.isNull())
        return Image.width();
    if (Jpeg.isEmpty())
        return 0;
    // QBuffer wants a non-const pointer; the read-only mode keeps the bytes unchanged.
    QBuffer b(const_cast<QByteArray *>(&Jpeg));
    b.open(QIODevice::ReadOnly);
    QImageReader r(&b);
    return std::max(0, r.size().width());
}

// Nothing is cached: while Image is null, each call decodes the bytes again.
QImage TEmpPhoto::Picture() const
{
    return Image.isNull() ? decode(Jpeg) : Image;
}

QString TEmployee::PhotoName() const
{
    return PhotoName(GetConfig()->EmpPhotoDir().FileNameType);
}

QString TEmployee::PhotoName(int FileNameType) const
{
    return PhotoNameOf(FData.Emp, FileNameType);
}

// Works on the record alone, so names can also be formed for employees who are not loaded as
// objects. An unknown type falls back to the EmployeeID, and an empty result means that no file
// can be named.
QString TEmployee::PhotoNameOf(const REmployee &e, int FileNameType)
{
    QString name;
    switch (FileNameType) {
    case 1: name = e.EmployeeCode; break;
    case 2: name = e.EmployeeName; break;
    case 3: name = e.CardNo; break;
    case 4: name = e.PersonCode; break;
    default: name = QString::number(e.EmployeeID); break;
    }
    // Different values can end up equal: "A/1" and "A:1" both become "A_1". Clashes therefore have
    // to be looked for among the finished names, not among the fields.
    for (QChar &c : name)
        if (c.unicode() < 0x20 || c == u'/' || c == u'\\' || c == u':' || c == u'*' || c == u'?' || c == u'"' ||
            c == u'<' || c == u'>' || c == u'|' || c.unicode() == 0x7F)
            c = u'_';
    // These two would name a folder, not a file.
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    return name;
}

// Asking for the path also creates the photo folder, so a writer can open the file straight away.
QString TEmployee::EmpPhotofile() const
{
    const QString dir = photoDir(false), name = PhotoName();
    QDir().mkpath(dir);
    return name.isEmpty() ? QString() : dir + u'/' + name + QStringLiteral(".jpg");
}

QString TEmployee::EmpPhotofile2() const
{
    const QString dir = photoDir(true), name = PhotoName();
    QDir().mkpath(dir);
    return name.isEmpty() ? QString() : dir + u'/' + name + QStringLiteral(".jpg");
}

const TEmployee *TEmployee::PhotoNameHolder(const QString &AName) const
{
    if (!AllEmployee)
        return nullptr;
    const int type = GetConfig()->EmpPhotoDir().FileNameType;
    std::shared_lock lock(AllEmployee->Lock());
    for (int i = 0; i < AllEmployee->Count(); ++i) {
        const TEmployee *e = AllEmployee->Items(i);
        // Comparing the ID as well as the pointer keeps another object of the same employee from
        // counting as a rival. Deleted employees do not block a name.
        if (e && e != this && !e->Emp().Deleted && e->Emp().EmployeeID != Emp().EmployeeID &&
            PhotoNameOf(e->Emp(), type) == AName)
            return e;
    }
    return nullptr;
}

// The refusals come first, so a missing name, a missing card or a name clash leaves both the files
// and the photo in memory as they were. A null Picture means removal.
bool TEmployee::storePhotoFile(const QImage &Picture, TEmpPhoto &photo, const QString &file)
{
    const QString name = PhotoName();
    if (name.isEmpty() || file.isEmpty())
        return false;
    // Under the card naming an employee without a card has no file of his own ("0" is everyone's).
    const QString card = FData.Emp.CardNo.trimmed();
    if (GetConfig()->EmpPhotoDir().FileNameType == 3 && (card.isEmpty() || card == QLatin1String("0"))) {
        ShowErrorBox(GetAppLanguage()->LanguageStr(QStringLiteral("PhotoNoCardSave"),
                                                   QStringLiteral("人员没有卡号，照片文件无法以卡号命名，照片未保存。")));
        return false;
    }
    // A file name another employee's photo has too (one name, card or ID card number): his file
    // is neither overwritten nor removed.
    if (const TEmployee *other = PhotoNameHolder(name)) {
        ShowErrorBox(GetAppLanguage()->LanguageStr(QStringLiteral("PhotoFileTaken"),
                                                   QStringLiteral("照片文件名已属于另一人员，照片未保存：")) +
                     QStringLiteral("\r%1.jpg: %2 %3").arg(name).arg(other->Emp().EmployeeID).arg(other->Emp().EmployeeCode));
        return false;
    }
    // Files with other extensions go too, so an old "12.bmp" does not stay beside the new
    // "12.jpg".
    removeOwnFiles(QFileInfo(file).absolutePath(), name);
    if (Picture.isNull()) {
        photo.Clear();
        return true;
    }
    const QByteArray jpeg = encodeJpeg(Picture);
    QFile f(file);
    if (jpeg.isEmpty() || !f.open(QIODevice::WriteOnly) || f.write(jpeg) != jpeg.size() || !f.flush()) {
        AccessLog(QStringLiteral("Photo file %1 could not be written: %2").arg(file, f.errorString()));
        return false;
    }
    f.close();
    photo.Jpeg = jpeg;
    // With Image dropped, Picture() decodes the bytes just stored, so the photo shown is the one
    // in the file.
    photo.Image = QImage();
    return true;
}

bool TEmployee::EditEmpPhotox(const QImage &Picture)
{
    // SaveType 0 keeps the first photo in the database; any other value keeps it in a file.
    if (GetConfig()->EmpPhotoDir().SaveType != 0)
        return storePhotoFile(Picture, FEmpPhoto, EmpPhotofile());
    const QByteArray jpeg = Picture.isNull() ? QByteArray() : encodeJpeg(Picture);
    // Empty bytes tell the database to hold no photo, so a failed conversion must stop here or it
    // would pass for a removal.
    if (!Picture.isNull() && jpeg.isEmpty()) {
        ShowErrorBox(GetAppLanguage()->LanguageStr(QStringLiteral("SaveEmpPhotoErrR"),
                                                   QStringLiteral("保存人员照片出现错误!")) +
                     u'\r' + FData.Emp.EmployeeName);
        return false;
    }
    FData.Emp.TimeStamp = DateTimeValue::Now();
    if (card()->EditEmployeePhoto(FData.Emp.EmployeeID, jpeg) != 0)
        return false;
    // Reached only after the database accepted the photo; on failure the photo in memory stays the
    // old one.
    FEmpPhoto.Jpeg = jpeg;
    FEmpPhoto.Image = QImage();
    return true;
}

// The second photo goes to a file whatever SaveType says.
bool TEmployee::EditEmpPhotox2(const QImage &Picture)
{
    return storePhotoFile(Picture, FEmpPhoto2, EmpPhotofile2());
}

// True also covers a row without a photo, which clears the one held. False means unreadable bytes,
// and the photo held before remains.
bool TEmployee::LoadPhotoFrmDB(const QVariant &Photo)
{
    const QByteArray bytes = Photo.toByteArray();
    if (Photo.isNull() || bytes.isEmpty()) {
        FEmpPhoto.Clear();
        return true;
    }
    // The photo already held passed this check when it was loaded: the event road reloads the
    // same photo at every event of the employee, and decoding it again would cost each time.
    if (bytes == FEmpPhoto.Jpeg)
        return true;
    if (decode(bytes).isNull())
        return false;
    FEmpPhoto.Jpeg = bytes;
    FEmpPhoto.Image = QImage();
    return true;
}

void TEmployee::LoadPhotoFrmfile()
{
    const QString file = EmpPhotofile();
    // A missing file is no error and does not clear the photo in memory.
    if (file.isEmpty() || !QFileInfo::exists(file))
        return;
    QFile f(file);
    QByteArray bytes;
    if (f.open(QIODevice::ReadOnly))
        bytes = f.readAll();
    if (bytes.isEmpty() || decode(bytes).isNull()) {
        // A passing read error must not destroy the photo: the file stays.
        AccessLog(QStringLiteral("Photo file %1 could not be loaded; it is kept").arg(file));
        return;
    }
    FEmpPhoto.Jpeg = bytes;
    FEmpPhoto.Image = QImage();
}

void TEmployee::RefreshPhoto(const REmpRows *Rows)
{
    if (GetConfig()->EmpPhotoDir().SaveType != 0)
        LoadPhotoFrmfile();
    else
        RefreshEmpFrmDB(Rows);
    // The second photo is read only while none of at least 5 pixels in width is held; once loaded,
    // it is not read again here.
    if (FEmpPhoto2.Width() < 5) {
        const QString file = EmpPhotofile2();
        QFile f(file);
        if (!file.isEmpty() && f.exists() && f.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = f.readAll();
            if (!decode(bytes).isNull())
                FEmpPhoto2.Jpeg = bytes;
        }
    }
}

// Only the decoded picture of the first photo is released; its bytes stay, and Picture() can
// decode them again.
void TEmployee::FreePhoto()
{
    FEmpPhoto.Image = QImage();
}

void TEmployee::showPhoto(const TEmpPhoto &p, QLabel *AEmpImage) const
{
    if (!AEmpImage)
        return;
    // Cleared first, so an employee without a photo does not keep showing the previous one.
    AEmpImage->clear();
    const QImage img = p.Picture();
    if (img.width() > 5) {
        AEmpImage->setPixmap(QPixmap::fromImage(img));
        // Scaling is on only for pictures wider than the label; smaller ones keep their own size.
        AEmpImage->setScaledContents(img.width() > AEmpImage->width());
    } else {
        AEmpImage->setScaledContents(false);
    }
}

void TEmployee::ShowEmpPhotoX(QLabel *AEmpImage) const
{
    showPhoto(FEmpPhoto, AEmpImage);
}

void TEmployee::ShowEmpPhotoX2(QLabel *AEmpImage) const
{
    showPhoto(FEmpPhoto2, AEmpImage);
}

#include "foundation/TMyImage.h"

#include "foundation/TImageList.h"
#include "platform/ProgramPath.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <memory>

namespace {

std::unique_ptr<TMyImage> g_myImage;

bool WriteJpeg(const QImage &AImage, const QString &AFile)
{
    if (AImage.isNull())
        return false;
    QSaveFile f(AFile);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QImageWriter w(&f, "jpeg");
    if (!w.write(AImage.hasAlphaChannel() ? AImage.convertToFormat(QImage::Format_RGB32) : AImage))
        return false;
    return f.commit();
}

} // namespace

TMyImage *GetMyImage()
{
    if (!g_myImage)
        g_myImage = std::make_unique<TMyImage>();
    return g_myImage.get();
}

void FreeMyImage()
{
    std::unique_ptr<TMyImage> old = std::move(g_myImage);
}

QString TMyImage::FullName(const QString &AFile)
{
    QString p = AFile;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::isAbsolutePath(p) ? ProgramPath::Resolve(p) : ProgramPath::File(p);
}

void TMyImage::FitToMaxSize()
{
    // Each dimension is fitted on its own (proportions may change), nearest neighbour.
    if (FMaxSize <= 0 || FWICImage.Empty())
        return;
    QImage img = FWICImage.Image;
    if (img.width() > FMaxSize)
        img = img.scaled(FMaxSize, img.height(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (img.height() > FMaxSize)
        img = img.scaled(img.width(), FMaxSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (img.size() != FWICImage.Image.size()) {
        const QString format = FWICImage.Format;
        FWICImage.Assign(img);
        FWICImage.Format = format; // the picture keeps its own format, encoded anew
    }
}

void TMyImage::Loadfile(const QString &fileName)
{
    FWICImage = TPicture();
    const QString f = ProgramPath::File(fileName);
    if (QFileInfo(f).isFile())
        FWICImage.LoadFromFile(f);
}

void TMyImage::ShowPhoto(int heigh, TImage *Image)
{
    FMaxSize = heigh;
    FitToMaxSize();
    ShowPhoto(Image);
}

void TMyImage::ShowPhoto(TImage *Image)
{
    if (!Image)
        return;
    Image->Picture() = FWICImage;
    Image->PictureChanged();
}

void TMyImage::ShowPhoto(int heigh, const TPicture &EmpImage, TImage *Image)
{
    FWICImage = EmpImage;
    ShowPhoto(heigh, Image);
}

void TMyImage::AddPngList(const QString &fileName, TImageList *Imagelist)
{
    const QString f = FullName(fileName);
    if (!Imagelist || !QFileInfo(f).isFile())
        return;
    if (!FWICImage.LoadFromFile(f))
        return;
    FitToMaxSize();
    Imagelist->Add(FWICImage.Image.convertToFormat(QImage::Format_ARGB32));
}

void TMyImage::AddPngList(const QString &fileName, const QString &Dfile, TImageList *Imagelist)
{
    AddPngList(QFileInfo(FullName(fileName)).isFile() ? fileName : Dfile, Imagelist);
}

int TMyImage::SetPngImageListSize(const QString &fileName, TImageList *Imagelist)
{
    const QString f = FullName(fileName);
    if (!Imagelist || !QFileInfo(f).isFile())
        return 0;
    if (FWICImage.LoadFromFile(f)) {
        FitToMaxSize();
        Imagelist->Width = FWICImage.Width();
        Imagelist->Height = FWICImage.Height();
        AddPngList(fileName, Imagelist);
    }
    return 0;
}

QString TMyImage::GetImagefileExt(const TImage *AImage) const
{
    return AImage ? GetImagefileExt(AImage->Picture()) : QString();
}

QString TMyImage::GetImagefileExt(const TPicture &AImage) const
{
    if (AImage.Empty())
        return QString();
    const QByteArray data = AImage.SaveToStream();
    if (data.size() < 2)
        return QString();
    const auto b0 = static_cast<unsigned char>(data[0]);
    const auto b1 = static_cast<unsigned char>(data[1]);
    struct Sig
    {
        unsigned char a, b;
        const char *ext;
    };
    static const Sig sigs[] = {{0x0A, 0x05, ".PCX"},  {0x38, 0x42, ".PSD"}, {0x47, 0x49, ".GIF"},
                               {0x49, 0x49, ".TIFF"}, {0x42, 0x4D, ".BMP"}, {0x89, 0x50, ".PNG"},
                               {0x59, 0xA6, ".RAS"},  {0xFF, 0xD8, ".JPG"}, {0x01, 0xDA, ".SGI"}};
    for (const Sig &s : sigs)
        if (s.a == b0 && s.b == b1)
            return QString::fromLatin1(s.ext);
    return QString();
}

QVariant TMyImage::GetPhoto(const TImage *vImage)
{
    if (!vImage || vImage->Picture().Empty() || GetImagefileExt(vImage).isEmpty())
        return QVariant();
    FWICImage = vImage->Picture();
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    const QImage &img = FWICImage.Image;
    if (!QImageWriter(&buf, "jpeg")
             .write(img.hasAlphaChannel() ? img.convertToFormat(QImage::Format_RGB32) : img))
        return QVariant();
    return QVariant(out);
}

void TMyImage::Bmp2Jpg(const QString &FName, const QString &TName)
{
    QImage img;
    if (!img.load(FullName(FName)))
        return;
    WriteJpeg(img, FullName(TName));
}

bool TMyImage::Save2Jpg(const TImage *Image, const QString &FName, QString &TName)
{
    TName = FName;
    if (GetImagefileExt(Image).toUpper() == QLatin1String(".JPG"))
        return true;
    const QString source = FullName(FName);
    if (!FWICImage.LoadFromFile(source))
        return false;
    const QFileInfo fi(source);
    const QString suffix = fi.suffix().toLower();
    TName = (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
                ? source
                : fi.dir().filePath(fi.completeBaseName() + QStringLiteral(".jpg"));
    return WriteJpeg(FWICImage.Image, TName);
}

bool TMyImage::Save2Jpg(const QString &FName, const QString &TName)
{
    if (!FWICImage.LoadFromFile(FullName(FName)))
        return false;
    return WriteJpeg(FWICImage.Image, FullName(TName));
}

#include <gtest/gtest.h>

#include "StyleFixture.h"

#include "foundation/TImageList.h"

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>

namespace {

QByteArray Head(const QString &AFile)
{
    QFile f(AFile);
    return f.open(QIODevice::ReadOnly) ? f.read(2) : QByteArray();
}

// ffprobe's view of a written file: codec and size.
QString Probe(const QString &AFile)
{
    QProcess p;
    p.start(QStringLiteral("ffprobe"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
             QStringLiteral("stream=codec_name,width,height"), QStringLiteral("-of"),
             QStringLiteral("csv=p=0"), AFile});
    p.waitForFinished(20000);
    return QString::fromLatin1(p.readAllStandardOutput()).trimmed();
}

} // namespace

TEST(TMyImage, ScalesEachDimensionToMaxSize)
{
    StyleFixture f(false);
    struct Case
    {
        int w, h, max, ew, eh;
    };
    const Case cases[] = {
        {64, 32, 40, 40, 32}, {100, 100, 40, 40, 40}, {20, 80, 40, 20, 40}, {30, 30, 40, 30, 30}};
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(c.w).arg(c.h).toStdString());
        StyleFixture::WritePng(f.Path(QStringLiteral("pic.png")), c.w, c.h, Qt::red);
        TMyImage *m = GetMyImage();
        m->Loadfile(QStringLiteral("pic.png"));
        TImage image;
        m->ShowPhoto(c.max, &image);
        EXPECT_EQ(m->MaxSize(), c.max);
        EXPECT_EQ(image.Picture().Width(), c.ew);
        EXPECT_EQ(image.Picture().Height(), c.eh);
    }
    // Icon lists: each picture scaled down, a strip cut into images of the list's width.
    TImageList list;
    GetMyImage()->SetMaxSize(40);
    StyleFixture::WritePng(f.Path(QStringLiteral("big.png")), 80, 80, Qt::blue);
    EXPECT_EQ(GetMyImage()->SetPngImageListSize(QStringLiteral("big.png"), &list), 0);
    EXPECT_EQ(list.Width, 40);
    EXPECT_EQ(list.Count(), 1);
    GetMyImage()->AddPngList(QStringLiteral("missing.png"), QStringLiteral("big.png"), &list);
    EXPECT_EQ(list.Count(), 2);
}

TEST(TMyImage, FileSignaturesAndJpegConversion)
{
    StyleFixture f(false);
    TMyImage *m = GetMyImage();
    const QString png = f.Path(QStringLiteral("photo.png"));
    StyleFixture::WritePng(png, 64, 48, QColor(10, 200, 30));
    TImage image;
    ASSERT_TRUE(image.Picture().LoadFromFile(png));
    EXPECT_EQ(m->GetImagefileExt(&image), QStringLiteral(".PNG"));
    TPicture tiff;
    tiff.Image = QImage(2, 2, QImage::Format_RGB32);
    tiff.Data = QByteArray("MM\0*", 4);
    EXPECT_EQ(m->GetImagefileExt(tiff), QString());
    tiff.Data = QByteArray("II*\0", 4);
    EXPECT_EQ(m->GetImagefileExt(tiff), QStringLiteral(".TIFF"));
    EXPECT_EQ(m->GetImagefileExt(TPicture()), QString());

    // GetPhoto: JPEG bytes of the shown picture, Null without one.
    const QVariant bytes = m->GetPhoto(&image);
    ASSERT_TRUE(bytes.isValid());
    EXPECT_TRUE(bytes.toByteArray().startsWith("\xFF\xD8"));
    TImage empty;
    EXPECT_FALSE(m->GetPhoto(&empty).isValid());

    // A PNG photo: the original stays, the JPEG is written beside it.
    QString written;
    ASSERT_TRUE(m->Save2Jpg(&image, png, written));
    EXPECT_EQ(written, f.Path(QStringLiteral("photo.jpg")));
    EXPECT_EQ(Head(png), QByteArray("\x89P"));
    EXPECT_EQ(Head(written), QByteArray("\xFF\xD8"));
    // A file named ".jpg" that holds PNG data is re-encoded in place.
    const QString misnamed = f.Path(QStringLiteral("emp.jpg"));
    QFile::copy(png, misnamed);
    ASSERT_TRUE(m->Save2Jpg(&image, misnamed, written));
    EXPECT_EQ(written, misnamed);
    EXPECT_EQ(Head(misnamed), QByteArray("\xFF\xD8"));
    // A control already showing a JPEG: nothing written.
    TImage jpeg;
    ASSERT_TRUE(jpeg.Picture().LoadFromFile(misnamed));
    const QString other = f.Path(QStringLiteral("other.png"));
    StyleFixture::WritePng(other, 4, 4, Qt::red);
    ASSERT_TRUE(m->Save2Jpg(&jpeg, other, written));
    EXPECT_EQ(written, other);
    EXPECT_FALSE(QFile::exists(f.Path(QStringLiteral("other.jpg"))));
    EXPECT_FALSE(m->Save2Jpg(&image, f.Path(QStringLiteral("none.png")), written));

    // Snapshots: bitmap to JPEG, checked by ffprobe.
    QImage bmp(320, 240, QImage::Format_RGB32);
    bmp.fill(QColor(40, 50, 60));
    ASSERT_TRUE(bmp.save(f.Path(QStringLiteral("cap.bmp")), "BMP"));
    m->Bmp2Jpg(f.Path(QStringLiteral("cap.bmp")), f.Path(QStringLiteral("cap.jpg")));
    EXPECT_TRUE(m->Save2Jpg(f.Path(QStringLiteral("cap.bmp")), f.Path(QStringLiteral("cap2.jpg"))));
    m->Bmp2Jpg(f.Path(QStringLiteral("missing.bmp")), f.Path(QStringLiteral("never.jpg")));
    EXPECT_FALSE(QFile::exists(f.Path(QStringLiteral("never.jpg"))));
    if (QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty())
        GTEST_FAIL() << "ffprobe is needed to check the written JPEG files";
    EXPECT_EQ(Probe(f.Path(QStringLiteral("cap.jpg"))), QStringLiteral("mjpeg,320,240"));
    EXPECT_EQ(Probe(f.Path(QStringLiteral("cap2.jpg"))), QStringLiteral("mjpeg,320,240"));
    EXPECT_EQ(Probe(f.Path(QStringLiteral("photo.jpg"))), QStringLiteral("mjpeg,64,48"));
}

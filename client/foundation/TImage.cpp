#include "foundation/TImage.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QMovie>

namespace {

QString FormatOf(const QByteArray &data)
{
    QBuffer buf;
    buf.setData(data);
    buf.open(QIODevice::ReadOnly);
    const QByteArray f = QImageReader::imageFormat(&buf).toUpper();
    if (f == "JPEG")
        return QStringLiteral("JPG");
    if (f == "TIF")
        return QStringLiteral("TIFF");
    return QString::fromLatin1(f);
}

} // namespace

bool TPicture::LoadFromFile(const QString &AFileName)
{
    QFile f(AFileName);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return LoadFromData(f.readAll());
}

bool TPicture::LoadFromData(const QByteArray &AData)
{
    QImage img;
    if (!img.loadFromData(AData))
        return false;
    Image = img;
    Data = AData;
    Format = FormatOf(AData);
    return true;
}

void TPicture::Assign(const QImage &AImage)
{
    Image = AImage;
    Data.clear();
    Format = AImage.isNull() ? QString() : QStringLiteral("BMP");
}

void TPicture::Clear()
{
    Image = QImage();
    Data.clear();
    Format.clear();
}

QByteArray TPicture::SaveToStream() const
{
    if (!Data.isEmpty())
        return Data;
    if (Image.isNull())
        return {};
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    Image.save(&buf, Format.isEmpty() ? "BMP" : Format.toLatin1().constData());
    return out;
}

TImage::TImage(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TImage::PictureChanged()
{
    if (m_movie) {
        setMovie(nullptr);
        delete m_movie;
        m_movie = nullptr;
    }
    if (m_picture.Empty()) {
        clear();
        return;
    }
    if (Animate && m_picture.Format == QLatin1String("GIF") && !m_picture.Data.isEmpty()) {
        auto *buf = new QBuffer(this);
        buf->setData(m_picture.Data);
        m_movie = new QMovie(buf, QByteArray("gif"), this);
        buf->setParent(m_movie);
        m_movie->setSpeed(AnimationSpeed);
        setMovie(m_movie);
        m_movie->start();
        return;
    }
    setScaledContents(Stretch && !Proportional);
    QPixmap pm = QPixmap::fromImage(m_picture.Image);
    if (Stretch && Proportional && !size().isEmpty())
        pm = pm.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    setPixmap(pm);
}

#pragma once

#include <QByteArray>
#include <QImage>
#include <QLabel>
#include <QString>

class QMovie;

// A picture as an image control holds it: the decoded image together with the
// bytes and the format it was loaded from, so that it can be written back in
// its own format.
class TPicture
{
public:
    QImage Image;
    QByteArray Data; // encoded bytes as loaded; empty for a picture made in memory
    QString Format;  // "BMP", "PNG", "JPG", "GIF", "TIFF" ... as detected from the bytes

    bool LoadFromFile(const QString &AFileName);
    bool LoadFromData(const QByteArray &AData);
    void Assign(const QImage &AImage); // a bitmap made in memory
    void Clear();
    bool Empty() const { return Image.isNull(); }
    int Width() const { return Image.width(); }
    int Height() const { return Image.height(); }
    // The picture in its own format (the loaded bytes, else a bitmap).
    QByteArray SaveToStream() const;
};

// An image control: shows its picture, optionally stretched; a GIF picture can animate.
class TImage : public QLabel
{
    Q_OBJECT
public:
    explicit TImage(QWidget *parent = nullptr);

    TPicture &Picture() { return m_picture; }
    const TPicture &Picture() const { return m_picture; }
    bool Stretch = false;
    bool Proportional = false;
    bool Animate = false;
    int AnimationSpeed = 100; // percent of the picture's own speed
    // Takes a changed picture or setting into the shown control.
    void PictureChanged();

private:
    TPicture m_picture;
    QMovie *m_movie = nullptr;
};

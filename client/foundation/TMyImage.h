#pragma once

#include "foundation/TImage.h"

#include <QString>
#include <QVariant>

class TImageList;

// Converts, scales and saves photos and pictures through one working picture.
class TMyImage
{
public:
    TPicture &WICImage() { return FWICImage; }
    QImage &pngimage() { return FPngImage; }
    int MaxSize() const { return FMaxSize; }
    void SetMaxSize(int AValue) { FMaxSize = AValue; }

    // Replaces the working picture with the file below the program folder, when it exists.
    void Loadfile(const QString &fileName);
    void ShowPhoto(int heigh, TImage *Image);
    void ShowPhoto(TImage *Image);
    void ShowPhoto(int heigh, const TPicture &EmpImage, TImage *Image);
    void AddPngList(const QString &fileName, TImageList *Imagelist);
    void AddPngList(const QString &fileName, const QString &Dfile, TImageList *Imagelist);
    int SetPngImageListSize(const QString &fileName, TImageList *Imagelist);
    // ".JPG", ".PNG" ... from the first two bytes of the picture's own encoding; empty when unknown.
    QString GetImagefileExt(const TImage *AImage) const;
    QString GetImagefileExt(const TPicture &AImage) const;
    // The control's picture as JPEG bytes (a QByteArray), or a null variant.
    QVariant GetPhoto(const TImage *vImage);
    void Bmp2Jpg(const QString &FName, const QString &TName);
    // When the control does not show a JPEG, converts the file FName to JPEG. A file
    // already named ".jpg"/".jpeg" is re-encoded in place; any other file is left as it
    // is and the JPEG is written beside it under the same name with ".jpg". TName
    // gives the file that holds the photo afterwards.
    bool Save2Jpg(const TImage *Image, const QString &FName, QString &TName);
    bool Save2Jpg(const QString &FName, const QString &TName);

private:
    void FitToMaxSize();
    static QString FullName(const QString &AFile);

    TPicture FWICImage;
    QImage FPngImage;
    int FMaxSize = 0;
};

TMyImage *GetMyImage();
void FreeMyImage();

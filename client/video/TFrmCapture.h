#pragma once

// The capture dialogs of the video layer: TFrmCapture (one of the configured cameras live in a
// panel; OK takes one still picture as a JPEG file) and TFrmVideoCaptureOption (a video map
// object's capture options: sounds after a capture, recording). RegisterCaptureDialogs lets the
// employee dialog reach the two camera capture instances.

#include "foundation/TKVBEditFrm.h"
#include "foundation/UDataTypeMap.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class TMapBVideo;
class TVideoBase;

class TFrmCapture : public TKVBEditFrm
{
    Q_OBJECT
public:
    explicit TFrmCapture(QWidget *parent = nullptr);
    ~TFrmCapture() override;

    qint32 LastID = 0;
    TVideoBase *VideoBase = nullptr; // owned by the dialog (through PanelPhoto)
    QString FileName;

    QComboBox *Cbox_Type;
    TRzPanel *PanelPhoto;
    TRzButton *BT_Test, *ButtonStopTest;

    // Opens the camera of the selected item: a new camera object when there is none or it
    // shows another camera; then connects it. Nothing without a selected camera.
    void OpenChosen();

protected:
    void showEvent(QShowEvent *e) override;
    void BitBtn_OKClick() override;

private:
    void FillCameras();
};

class TFrmVideoCaptureOption : public TKVBEditFrm
{
    Q_OBJECT
public:
    explicit TFrmVideoCaptureOption(QWidget *parent = nullptr);

    TMapBVideo *MapVideoObj = nullptr;

    QLineEdit *EditID, *Edit_Soundfile1, *Edit_Soundfile2, *EditRecTime;
    TRzButton *BT_SFile1, *BT_SFile2;
    QCheckBox *CheckBoxRecVideo, *CheckUseMainStream;

    // Chooses a sound file into edit 1 or 2, copied into "map\" below the program folder.
    void ChooseSound(int Which);
    // The sound file chooser (tests replace it): the preset name in, the chosen file out
    // (empty: cancelled).
    static std::function<QString(QWidget *Parent, const QString &Preset)> AskSoundFile;

protected:
    void showEvent(QShowEvent *e) override;
    void BitBtn_OKClick() override;
};

TFrmCapture *GetFrmCapture();
TFrmCapture *GetFrmCapture2();
TFrmVideoCaptureOption *GetFrmVideoCaptureOption();
// Frees these dialogs and the USB capture dialog.
void FreeCaptureDialogs();
// Sets the employee dialog's capture hooks: the two camera capture instances and the USB
// capture dialog.
void RegisterCaptureDialogs();

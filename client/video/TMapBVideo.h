#pragma once

// The video map object (kind 8): a TVideoFrame showing the camera whose VideoID is the item's
// ObjID, connected and disconnected by the map object list (StartVideo, enabled cameras only),
// with its capture options kept in its settings file under "VideoOption" and copied into the
// device. A live event that passes the object's filters takes a clip (when asked) and a
// picture, and plays the sound of a saved or a failed capture. Its pop-up menu holds
// "Option...", the capture options dialog.

#include "maps/TMapBObject.h"

#include <QPointer>

class TVideoFrame;

class TMapBVideo : public TMapBObject
{
    Q_OBJECT
public:
    explicit TMapBVideo(const RMapItemData &AData);
    ~TMapBVideo() override;

    // Keeps the options, writes them to the settings file and gives them to the device.
    void SetVideoOption(const RVideoOption &Value);
    const RVideoOption &VideoOption() const { return FVideoOption; }

    // On a live event that passes the filters, for a camera of the list whose record is enabled
    // (connected or not, its panel drawn or not): the clip (RecVideo,
    // RecTime seconds) and the picture, both named after the event and the camera (a name
    // already taken gets "-2", "-3"); answers whether either was taken or is on its way. The
    // capture sound plays once the picture's outcome is known.
    bool EventDsp(const REventDsp &AData) override;
    // The capture name of an event: the event file name + "!" + the camera's VideoID.
    static QString CaptureName(const REventDsp &AData, qint32 VideoID);
    // AName when no picture (on disk or still being fetched) and no clip (when AVideoDir is
    // given) has it, else AName + "-2", "-3", ...: two events of one card in one second keep
    // both pictures.
    static QString FreeCaptureName(const QString &AName, const QString &APhotoDir, const QString *AVideoDir);

    bool HasVideoDevice() const override;
    qint32 VideoRealHandle() const override;
    void ResetVideoTimer() override;
    // Connects (act) or disconnects the device's live video; nothing for a camera whose record
    // is not enabled.
    void StartVideo(bool act) override;
    void SetVideoReConnect() override;
    // Hands the login handle to the device when the report comes from the device's family.
    void DoDisConnect(qint32 LoginHandle, qint32 Family) override;
    void BeforeDelete() override;
    QSize PanelSize() const override;

    // The frame (created with the panel).
    TVideoFrame *Frame();

    RVideoOption FVideoOption;

protected:
    void BuildPanel(TMPanel *APanel) override;

private:
    void LoadVideoOption();
    void PlayCaptureSound(bool ASaved);
    QPointer<TVideoFrame> FFrame;
    // The object's camera is in the camera list (an unknown one gets an empty device).
    bool FConfigured = false;
};

// Registers kind 8 with the map object factory and its pop-up menu item "Option...".
void RegisterMapBVideo();
// Opens the capture options dialog of a video map object, modal.
void ShowVideoCaptureOption(TMapBVideo *AObject);

#pragma once

// The frame a video map object shows on a map: PanelLevel0 holding the caption bar PanelTool
// (the camera's VideoName and ButtonMin) above the video area PanelVideo, a native window the
// device's library draws into, and the one device playing there. Freeing the frame hands the
// device's close to it (StartLink: a family whose library may wait on the device closes in the
// background).

#include "foundation/RzControls.h"
#include "maps/TBFrame.h"

#include <QImage>
#include <QPointer>

class TVideoBase;

// The video area: a native window that Qt never paints, so what a library draws stays. A
// camera without live view (snapshots only) makes it paint itself instead: its last picture,
// or its background with the camera's state text, at every expose.
class TVideoPanel : public TRzPanel
{
    Q_OBJECT
public:
    explicit TVideoPanel(QWidget *AParent);
    QPaintEngine *paintEngine() const override;

    // From now on the panel paints itself (before the first picture: AState on its background).
    void PaintSnapshots(const QString &AState);
    bool PaintsSnapshots() const { return FSnapshots; }
    // The picture shown from now on (a null image: none, the state text again).
    void SetPicture(const QImage &APicture);
    void SetState(const QString &AState);
    const QImage &Picture() const { return FPicture; }
    const QString &State() const { return FState; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    bool FSnapshots = false;
    QImage FPicture;
    QString FState;
};

class TVideoFrame : public TBFrame
{
    Q_OBJECT
public:
    static constexpr const char *SavePictureFilter = "JPEG Image File (*.jpg)|*.jpg";

    TVideoFrame(TMPanel *AOwner, const RMapItemData &AData);
    ~TVideoFrame() override;

    // Makes the device of the camera record in PanelVideo (not connected) and shows its name.
    void CreateVideo(const RCameraInfo &value);
    // Asks the device (a frame without one answers true).
    bool CanDelete();
    void BeforeDelete() override;
    // Opens the owner panel's map object's pop-up menu at the cursor; false when the owner
    // panel carries no map object or no menu opened.
    bool ButtonMinClick();

    TVideoBase *Video() const { return FVideo; }

    TRzPanel *PanelVideo = nullptr;

private:
    QPointer<TVideoBase> FVideo;
};

#pragma once

// The frame a video map object shows on a map: PanelLevel0 holding the caption bar PanelTool
// (the camera's VideoName and ButtonMin) above the video area PanelVideo, a native window the
// device's library draws into, and the one device playing there. Freeing the frame hands the
// device's close to it (StartLink: a family whose library may wait on the device closes in the
// background).

#include "foundation/RzControls.h"
#include "maps/TBFrame.h"

#include <QPointer>

class TVideoBase;

// The video area: a native window that Qt never paints, so what a library draws stays.
class TVideoPanel : public TRzPanel
{
    Q_OBJECT
public:
    explicit TVideoPanel(QWidget *AParent);
    QPaintEngine *paintEngine() const override { return nullptr; }

protected:
    void paintEvent(QPaintEvent *) override {}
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

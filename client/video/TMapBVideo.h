#pragma once

// The video map object (kind 8): a TVideoFrame showing the camera whose VideoID is the item's
// ObjID, connected and disconnected by the map object list (StartVideo), with its capture
// options kept in its settings file under "VideoOption" and copied into the device.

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

    bool HasVideoDevice() const override;
    qint32 VideoRealHandle() const override;
    void ResetVideoTimer() override;
    // Connects (act) or disconnects the device's live video.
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
    QPointer<TVideoFrame> FFrame;
};

// Registers kind 8 with the map object factory.
void RegisterMapBVideo();

// The video frame: caption bar over a native video area owning one device.
#include "video/TVideoFrame.h"

#include "foundation/RzControls.h"
#include "maps/TMapBObject.h"
#include "maps/TMapObjectMenu.h"
#include "video/CreateVideoDev.h"
#include "video/TVideoBase.h"

#include <QCursor>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

TVideoPanel::TVideoPanel(QWidget *AParent) : TRzPanel(AParent)
{
    setAttribute(Qt::WA_NativeWindow);
    setAttribute(Qt::WA_PaintOnScreen);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
}

TVideoFrame::TVideoFrame(TMPanel *AOwner, const RMapItemData &AData) : TBFrame(AOwner, AData)
{
    LabelCaption->clear();
    PanelVideo = new TVideoPanel(PanelLevel0);
    PanelVideo->setObjectName(QStringLiteral("PanelVideo"));
    // The frame's body holds the caption bar above the video area.
    if (layout())
        layout()->removeWidget(PanelTool);
    PanelTool->setParent(PanelLevel0);
    auto *lay = new QVBoxLayout(PanelLevel0);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    lay->addWidget(PanelTool);
    lay->addWidget(PanelVideo, 1);
    // The caption button opens the object's menu; it does not fold the frame as well.
    ButtonMin->setCheckable(false);
    connect(ButtonMin, &QToolButton::clicked, this, [this] { ButtonMinClick(); });
}

TVideoFrame::~TVideoFrame()
{
    // A family whose library may wait on the device closes in the background.
    if (FVideo)
        FVideo->StartLink(false);
}

void TVideoFrame::CreateVideo(const RCameraInfo &value)
{
    FVideo = CreateVideoDev(PanelVideo, value);
    if (FVideo)
        LabelCaption->setText(FVideo->CameraInfo().VideoName);
}

bool TVideoFrame::CanDelete()
{
    return FVideo ? FVideo->BeforeDelete() : true;
}

void TVideoFrame::BeforeDelete()
{
    CanDelete();
}

bool TVideoFrame::ButtonMinClick()
{
    TMPanel *owner = OwnerPanel();
    if (!owner || !owner->MapObject())
        return false;
    return ShowMapObjectMenu(owner->MapObject(), QCursor::pos());
}

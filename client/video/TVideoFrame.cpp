// The video frame: caption bar over a native video area owning one device.
#include "video/TVideoFrame.h"

#include "foundation/RzControls.h"
#include "maps/TMapBObject.h"
#include "maps/TMapObjectMenu.h"
#include "video/CreateVideoDev.h"
#include "video/TVideoBase.h"

#include <QCursor>
#include <QLabel>
#include <QPainter>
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

QPaintEngine *TVideoPanel::paintEngine() const
{
    return FSnapshots ? TRzPanel::paintEngine() : nullptr;
}

void TVideoPanel::PaintSnapshots(const QString &AState)
{
    FSnapshots = true;
    FState = AState;
    // Painted through Qt like any widget: every expose and scroll draws it again.
    setAttribute(Qt::WA_PaintOnScreen, false);
    setAttribute(Qt::WA_NoSystemBackground, false);
    update();
}

void TVideoPanel::SetPicture(const QImage &APicture)
{
    FPicture = APicture;
    update();
}

void TVideoPanel::SetState(const QString &AState)
{
    FState = AState;
    update();
}

void TVideoPanel::paintEvent(QPaintEvent *)
{
    if (!FSnapshots)
        return; // the library's picture stays
    QPainter p(this);
    if (!FPicture.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(rect(), FPicture);
        return;
    }
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(rect().adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap, FState);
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

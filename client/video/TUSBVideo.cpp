// The USB capture object: capture window, preview control, panel grabs to JPEG.
#include "video/TUSBVideo.h"

#include "foundation/RzControls.h"
#include "video/TUSBCaptureWindow.h"
#include "video/V4L2FrameSource.h"

#include <QCoreApplication>
#include <QFile>

TUSBVideo::TUSBVideo() = default;

TUSBVideo::~TUSBVideo()
{
    CloseVideo();
}

TUSBVideo::TSourceMaker &TUSBVideo::SourceRule()
{
    static TSourceMaker rule = [] { return std::unique_ptr<TUSBFrameSource>(new TV4L2FrameSource); };
    return rule;
}

bool TUSBVideo::OpenVideo()
{
    if (hWndC)
        return false;
    if (!FPanel)
        return false;
    // Over the panel, in its parent; a panel without a parent holds the window itself.
    QWidget *parent = FPanel->parentWidget();
    auto *window = new TUSBCaptureWindow(SourceRule()(), parent ? parent : FPanel.data());
    window->setObjectName(QStringLiteral("Capture Window") + QString::number(FID));
    window->setWindowTitle(window->objectName());
    window->setGeometry(parent ? FPanel->geometry() : FPanel->rect());
    // Over a native video area (a map's video frame) only a native window stays on top.
    if (parent && FPanel->testAttribute(Qt::WA_NativeWindow))
        window->setAttribute(Qt::WA_NativeWindow);
    window->show();
    window->raise();
    hWndC = window;
    return window->DriverConnect(FID);
}

void TUSBVideo::CloseVideo()
{
    if (!hWndC)
        return;
    TUSBCaptureWindow *window = hWndC;
    hWndC = nullptr;
    window->DriverDisconnect();
    delete window;
}

bool TUSBVideo::StartShow()
{
    if (!hWndC)
        return false;
    QCoreApplication::processEvents();
    hWndC->StartSequence();
    QCoreApplication::processEvents();
    return true;
}

void TUSBVideo::PauseShow()
{
    if (hWndC)
        hWndC->SetPreview(false);
}

bool TUSBVideo::Capture(const QString &fileName)
{
    if (!FPanel)
        return false;
    // The panel's area of its parent, where the capture window lies over the panel.
    QWidget *area = FPanel->parentWidget();
    bitmap = area ? area->grab(FPanel->geometry()).toImage() : FPanel->grab().toImage();
    if (bitmap.isNull())
        return false;
    FVideoPhoto.Assign(bitmap);
    FCapJpg.Assign(bitmap);
    if (!FCapJpg.Image.save(fileName, "JPG"))
        return false;
    if (!FVideoPhoto.LoadFromFile(fileName))
        return false;
    QCoreApplication::processEvents();
    return true;
}

bool TUSBVideo::Get1Frame()
{
    return Capture(QStringLiteral("CaptureNow.jpg"));
}

void TUSBVideo::ShowOneFrame(TImage *Image)
{
    if (!Image)
        return;
    if (Image->Picture().LoadFromFile(QStringLiteral("CaptureNow.jpg")))
        Image->PictureChanged();
}

TUSBVideo *GetUSBVideo()
{
    // A child of the application object, freed with it.
    static QPointer<TUSBVideo> instance;
    if (!instance) {
        instance = new TUSBVideo;
        instance->setParent(QCoreApplication::instance());
    }
    return instance;
}

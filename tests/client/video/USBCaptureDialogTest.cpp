// The USB capture dialog over the program-wide USB capture object and the fake frame source
// under the offscreen platform: showing opens and starts the preview over the dialog's panel,
// OK grabs the shown frame into VideoPhoto and closes with OK, a frame that cannot be grabbed
// closes with Cancel, Close only pauses, and the frame reaches the employee dialog's photo.
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>
#include <QTimer>

#include <iostream>

#include "FakeUSBFrameSource.h"
#include "VideoTestEnv.h"
#include "access/TFrmEditEmployee.h"
#include "video/TFrmCapture.h"
#include "video/TFrmUSBCapture.h"
#include "video/TUSBVideo.h"

namespace {

class USBCaptureDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fake = vmtest::FakeUSB::Install();
        cwd = QDir::currentPath();
        QDir::setCurrent(folder.Path());
    }
    void TearDown() override
    {
        GetUSBVideo()->CloseVideo();
        FreeFrmUSBCapture();
        FreeFrmEditEmployee();
        TFrmEditEmployee::USBCapture = {};
        QDir::setCurrent(cwd);
    }
    bool showNext()
    {
        const quint64 want = fake->TakenCount() + 1;
        fake->Push();
        TUSBVideo *usb = GetUSBVideo();
        return QTest::qWaitFor([&] { return usb->CaptureWindow() && usb->CaptureWindow()->ShownSequence() == want; }, 5000);
    }
    vmtest::VideoFolder folder;
    QString cwd;
    std::shared_ptr<vmtest::FakeUSBState> fake;
};

} // namespace

TEST_F(USBCaptureDialogTest, OkGrabsTheShownFrameIntoVideoPhoto)
{
    TFrmUSBCapture *d = GetFrmUSBCapture();
    d->show();
    TUSBVideo *usb = GetUSBVideo();
    ASSERT_TRUE(usb->CaptureWindow()) << "showing opens the capture window";
    EXPECT_EQ(usb->Panel(), d->PanelPhoto);
    ASSERT_TRUE(showNext());
    ASSERT_TRUE(showNext());
    const QString png = QDir(cwd).filePath(QStringLiteral("usb-capture-dialog.png"));
    ASSERT_TRUE(d->grab().toImage().save(png, "PNG"));
    std::cout << "picture: " << png.toStdString() << std::endl;
    d->setResult(0);
    d->BitBtn_OK->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(vmtest::FakeUSB::ReadCounter(usb->VideoPhoto().Image), 2) << "the frame shown reaches VideoPhoto";
    EXPECT_EQ(vmtest::ProbeSize(folder.Path(QStringLiteral("CaptureNow.jpg"))).section(u',', 0, 0), QStringLiteral("mjpeg"));

    // Close pauses: the window stays until the stop button.
    d->show();
    d->BitBtn_Cancel->click();
    EXPECT_TRUE(usb->CaptureWindow());
    d->ButtonStopTest->click();
    EXPECT_FALSE(usb->CaptureWindow());

    // No window to grab from: Cancel.
    d->setResult(0);
    usb->SetPanel(nullptr);
    d->ButtonCpClick();
    EXPECT_EQ(d->result(), QDialog::Rejected);
}

TEST_F(USBCaptureDialogTest, TheFrameReachesTheEmployeePhoto)
{
    RegisterCaptureDialogs();
    ASSERT_TRUE(TFrmEditEmployee::USBCapture);
    TFrmEditEmployee *e = GetFrmEditEmployee();
    e->Employee = nullptr;
    e->show();
    e->PageControlPhoto->setCurrentIndex(1);
    // Inside the dialog's own modal loop, without waiting in it: once the preview runs, one
    // frame; once it is shown, the grab.
    QTimer step;
    bool pushed = false;
    QObject::connect(&step, &QTimer::timeout, [&] {
        TUSBVideo *usb = GetUSBVideo();
        TFrmUSBCapture *d = GetFrmUSBCapture();
        if (!d->isVisible() || !usb->CaptureWindow())
            return;
        if (!pushed) {
            fake->Push();
            pushed = true;
        } else if (usb->CaptureWindow()->ShownSequence() == 1) {
            step.stop();
            d->ButtonCp->click();
        }
    });
    step.start(20);
    // Should the preview never show the frame, the dialog is closed all the same: checked again
    // and again, since on a slow machine the dialog may open after a first check.
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (GetFrmUSBCapture()->isVisible())
            GetFrmUSBCapture()->reject();
    });
    guard.start(30000);
    e->CaptureUSB();
    EXPECT_TRUE(e->PhotoChang);
    EXPECT_EQ(vmtest::FakeUSB::ReadCounter(e->Photo(1)), 1);
    EXPECT_TRUE(e->Photo(0).isNull());
    e->hide();
}

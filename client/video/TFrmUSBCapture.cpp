// The USB capture dialog.
#include "video/TFrmUSBCapture.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "video/TUSBVideo.h"

namespace {
// One dialog, created on first use, shows the program-wide USB camera object in its own panel.
// Each showing binds the panel, opens the camera and starts the preview, in that order; a grab
// then closes the dialog with its result. The camera object is shared state that lives outside the
// dialog, so closing the dialog does not free it.
TFrmUSBCapture *frmUSBCapture = nullptr;
} // namespace

TFrmUSBCapture::TFrmUSBCapture(QWidget *parent) : TKVBEditFrm(parent)
{
    setObjectName(QStringLiteral("TFrmUSBCapture"));
    setWindowTitle(QStringLiteral("抓拍"));
    auto *body = new QWidget(PanelBack);
    auto *row = new QHBoxLayout(body);
    // The capture window is placed over the panel inside the panel's parent: a holder of its own.
    auto *holder = new QWidget(body);
    holder->setFixedSize(375, 283);
    PanelPhoto = new TRzPanel(holder);
    PanelPhoto->setObjectName(QStringLiteral("PanelPhoto"));
    PanelPhoto->setGeometry(0, 0, 375, 283);
    row->addWidget(holder);
    auto *side = new QVBoxLayout;
    auto button = [body, side](const char *name, const char *caption) {
        auto *b = new TRzButton(body);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(QString::fromUtf8(caption));
        side->addWidget(b);
        return b;
    };
    ButtonCp = button("ButtonCp", "抓拍");
    BT_Test = button("BT_Test", "连接");
    ButtonStopTest = button("ButtonStopTest", "停止");
    side->addStretch(1);
    row->addLayout(side);
    BodyLayout()->addWidget(body);
    BitBtn_OK->setText(QStringLiteral("抓拍(&O)"));

    connect(ButtonCp, &QPushButton::clicked, this, &TFrmUSBCapture::ButtonCpClick);
    connect(BT_Test, &QPushButton::clicked, this, [this] {
        TUSBVideo *usb = GetUSBVideo();
        usb->SetPanel(PanelPhoto);
        QApplication::processEvents();
        usb->OpenVideo();
        usb->StartShow();
    });
    connect(ButtonStopTest, &QPushButton::clicked, this, [] { GetUSBVideo()->CloseVideo(); });
    // Removes the connections made so far from this button to the dialog, so that a click runs
    // just the handler connected next.
    BitBtn_Cancel->disconnect(this);
    connect(BitBtn_Cancel, &QPushButton::clicked, this, [this] {
        reject();
        GetUSBVideo()->PauseShow();
    });
    FormCreate();
}

void TFrmUSBCapture::showEvent(QShowEvent *e)
{
    TKVBEditFrm::showEvent(e);
    TUSBVideo *usb = GetUSBVideo();
    usb->SetPanel(PanelPhoto);
    usb->OpenVideo();
    usb->StartShow();
}

void TFrmUSBCapture::ButtonCpClick()
{
    if (GetUSBVideo()->Get1Frame())
        accept();
    else
        reject();
}

void TFrmUSBCapture::BitBtn_OKClick()
{
    // OK goes through the same grab as the capture button, so its result also depends on a frame
    // being taken.
    ButtonCpClick();
}

TFrmUSBCapture *GetFrmUSBCapture()
{
    if (!frmUSBCapture)
        frmUSBCapture = new TFrmUSBCapture();
    return frmUSBCapture;
}

void FreeFrmUSBCapture()
{
    // The pointer is cleared before the destructor runs. A second call then deletes null, which
    // does nothing, and a later GetFrmUSBCapture builds a new dialog.
    delete std::exchange(frmUSBCapture, nullptr);
}

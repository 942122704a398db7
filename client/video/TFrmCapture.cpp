// The camera capture dialog and the capture options dialog.
#include "video/TFrmCapture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include "access/TFrmEditEmployee.h"
#include "foundation/OperatorMessage.h"
#include "foundation/TFormLang.h"
#include "foundation/TPublicFun.h"
#include "foundation/TPublicObjectUI.h"
#include "video/CreateVideoDev.h"
#include "video/TAllVideoDev.h"
#include "video/TFrmUSBCapture.h"
#include "video/TMapBVideo.h"
#include "video/TUSBVideo.h"
#include "video/TVideoBase.h"

// Runs two modal dialogs: one takes a picture from a chosen camera, the other edits the capture
// options of the map video object. Each show of the capture dialog refills the camera list and
// opens the chosen camera; OK asks the device for a picture and leaves its path in FileName, which
// the callback set by RegisterCaptureDialogs returns to the employee form. The options dialog
// loads its fields on show and writes them back on OK only. The dialogs are built by their getters
// on first use and live in file-level pointers until FreeCaptureDialogs.
std::function<QString(QWidget *, const QString &)> TFrmVideoCaptureOption::AskSoundFile =
    [](QWidget *parent, const QString &preset) {
        // A cancelled file dialog gives an empty string, which ChooseSound takes as no change.
        return QFileDialog::getOpenFileName(parent, QString(), preset, QStringLiteral("wav (*.wav)"));
    };

namespace {

// Null before the first request and again after FreeCaptureDialogs, so a later getter call builds
// a fresh dialog.
TFrmCapture *frmCapture = nullptr;
TFrmCapture *frmCapture2 = nullptr;
TFrmVideoCaptureOption *frmOption = nullptr;

// The parent owns the new widget, so it needs no delete of its own.
template <class W> W *make(QWidget *parent, const char *name)
{
    auto *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Holds the live picture panel and paints its drop shadow: 5 pixels, black, along the right
// and bottom edges.
class TShadowBox : public QWidget
{
public:
    static constexpr int Depth = 5;
    explicit TShadowBox(QWidget *parent) : QWidget(parent) {}
    // Set after the panel is made; until then nothing is painted. The box reads its geometry at
    // each paint.
    QWidget *Inner = nullptr;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!Inner)
            return;
        QPainter p(this);
        const QRect r = Inner->geometry();
        // QRect::right() is left + width - 1, hence the + 1. For a panel at 0,0 of 330 x 235 this
        // strip covers x 330 to 334 and y 5 to 239; the next covers x 5 to 334 and y 235 to 239.
        // The shift by Depth leaves the top right and bottom left corners unshaded.
        p.fillRect(QRect(r.right() + 1, r.top() + Depth, Depth, r.height()), Qt::black);
        p.fillRect(QRect(r.left() + Depth, r.bottom() + 1, r.width(), Depth), Qt::black);
    }
};

} // namespace

// ---- TFrmCapture ----

TFrmCapture::TFrmCapture(QWidget *parent) : TKVBEditFrm(parent)
{
    setObjectName(QStringLiteral("TFrmCapture"));
    setWindowTitle(QStringLiteral("抓拍"));
    auto *body = new QWidget(PanelBack);
    auto *g = new QGridLayout(body);
    g->addWidget(new QLabel(QStringLiteral("摄像头:"), body), 0, 0);
    Cbox_Type = make<QComboBox>(body, "Cbox_Type");
    g->addWidget(Cbox_Type, 0, 1);
    auto *box = new TShadowBox(body);
    // 335 x 240: the extra Depth leaves room beside the panel, as a child widget covers what its
    // parent paints beneath it.
    box->setFixedSize(330 + TShadowBox::Depth, 235 + TShadowBox::Depth);
    PanelPhoto = make<TRzPanel>(box, "PanelPhoto");
    PanelPhoto->setGeometry(0, 0, 330, 235);
    box->Inner = PanelPhoto;
    g->addWidget(box, 1, 0, 1, 2);
    auto *side = new QVBoxLayout;
    BT_Test = make<TRzButton>(body, "BT_Test");
    BT_Test->setText(QStringLiteral("连接"));
    ButtonStopTest = make<TRzButton>(body, "ButtonStopTest");
    ButtonStopTest->setText(QStringLiteral("停止"));
    side->addWidget(BT_Test);
    side->addWidget(ButtonStopTest);
    side->addStretch(1);
    g->addLayout(side, 1, 2);
    BodyLayout()->addWidget(body);
    BitBtn_OK->setText(QStringLiteral("抓拍(&O)"));

    // VideoBase stays null until a camera has been opened, so the button handlers test it first.
    connect(BT_Test, &QPushButton::clicked, this, [this] {
        if (VideoBase)
            VideoBase->Connect();
    });
    connect(ButtonStopTest, &QPushButton::clicked, this, [this] {
        if (VideoBase)
            VideoBase->DisConnect();
    });
    // Drops the button's existing connections to this form, so that a click runs only the handler
    // below and the camera is disconnected before the dialog closes.
    BitBtn_Cancel->disconnect(this);
    connect(BitBtn_Cancel, &QPushButton::clicked, this, [this] {
        if (VideoBase)
            VideoBase->DisConnect();
        reject();
    });
    FillCameras();
    if (Cbox_Type->count() > 0) {
        Cbox_Type->setCurrentIndex(0);
        LastID = Cbox_Type->currentData().toInt();
    }
    // activated comes from the user's choice only, so filling the list or setting its index in
    // code does not open a camera.
    connect(Cbox_Type, &QComboBox::activated, this, [this] { OpenChosen(); });
    FormCreate();
}

TFrmCapture::~TFrmCapture()
{
    // Runs before the base destructor deletes the child widgets, so the panel handed to the device
    // still exists here.
    delete std::exchange(VideoBase, nullptr);
}

void TFrmCapture::FillCameras()
{
    if (AllVideoDev)
        AllVideoDev->ShowVideo(false, LastID, Cbox_Type);
    else
        Cbox_Type->clear();
}

// The list is read again on each show, so cameras changed since the last one appear. OK and Cancel
// both disconnect, so the camera must be connected again here.
void TFrmCapture::showEvent(QShowEvent *e)
{
    TKVBEditFrm::showEvent(e);
    FillCameras();
    OpenChosen();
}

void TFrmCapture::OpenChosen()
{
    if (Cbox_Type->currentIndex() < 0)
        return; // no camera configured: nothing to show, nothing to take
    const qint32 id = Cbox_Type->currentData().toInt();
    // The device object is kept while the choice is the same: with camera 3 open, choosing 3 only
    // connects again, choosing 5 replaces it.
    const bool renew = !VideoBase || VideoBase->CameraInfo().VideoID != id;
    RCameraInfo info;
    if (AllVideoDev)
        AllVideoDev->GeTVideoDev(id, info);
    LastID = id;
    if (renew) {
        if (VideoBase) {
            VideoBase->DisConnect();
            // Lets events already queued run while the old device object still exists.
            QApplication::processEvents();
            delete std::exchange(VideoBase, nullptr);
        }
        VideoBase = CreateVideoDev(PanelPhoto, info);
    }
    // Reached for a kept device as well as for a new one.
    if (VideoBase)
        VideoBase->Connect();
}

// Closes the dialog as accepted only when the device reports a picture.
void TFrmCapture::BitBtn_OKClick()
{
    if (!VideoBase || !VideoBase->GetImageTemp()) {
        // The dialog stays open for another try; the operator is told why nothing was taken.
        const QString name = Cbox_Type->currentIndex() >= 0 ? Cbox_Type->currentText() : QString();
        // An empty name, as with no camera selected, gives the message that no camera is
        // available; otherwise the message ends with the camera's name.
        OperatorMessage::Show(
            OperatorMessage::Icon::Warning, OperatorMessage::Buttons::Ok, windowTitle(),
            name.isEmpty() ? GetAppLanguage()->LanguageStr(QStringLiteral("CaptureNoCamera"), QStringLiteral("没有可用的摄像头"))
                           : GetAppLanguage()->LanguageStr(QStringLiteral("CaptureNoPicture"),
                                                           QStringLiteral("摄像头没有给出图片：")) + name);
        return;
    }
    // Read before the disconnect. Cancel leaves an earlier path in FileName, so callers must check
    // the dialog's result first.
    FileName = VideoBase->CapTureFile();
    VideoBase->DisConnect();
    accept();
}

// ---- TFrmVideoCaptureOption ----

TFrmVideoCaptureOption::TFrmVideoCaptureOption(QWidget *parent) : TKVBEditFrm(parent)
{
    setObjectName(QStringLiteral("TFrmVideoCaptureOption"));
    setWindowTitle(QStringLiteral("抓拍选项"));
    Sizeable = false; // a small form of fixed size: no maximise, no sizing edges
    auto *body = new QWidget(PanelBack);
    auto *g = new QGridLayout(body);
    EditID = make<QLineEdit>(body, "EditID");
    EditID->setMaxLength(6);
    Edit_Soundfile1 = make<QLineEdit>(body, "Edit_Soundfile1");
    Edit_Soundfile2 = make<QLineEdit>(body, "Edit_Soundfile2");
    BT_SFile1 = make<TRzButton>(body, "BT_SFile1");
    BT_SFile2 = make<TRzButton>(body, "BT_SFile2");
    BT_SFile1->setText(QStringLiteral("..."));
    BT_SFile2->setText(QStringLiteral("..."));
    CheckBoxRecVideo = make<QCheckBox>(body, "CheckBoxRecVideo");
    CheckBoxRecVideo->setText(QStringLiteral("启动录像"));
    EditRecTime = make<QLineEdit>(body, "EditRecTime");
    EditRecTime->setMaxLength(6);
    EditRecTime->setText(QStringLiteral("5"));
    CheckUseMainStream = make<QCheckBox>(body, "CheckUseMainStream");
    CheckUseMainStream->setText(QStringLiteral("Main Stream"));
    // Hidden, yet still loaded on show and read on OK, so the stored setting survives an edit of
    // the others.
    CheckUseMainStream->setVisible(false);
    g->addWidget(new QLabel(QStringLiteral("视频ID:"), body), 0, 0);
    g->addWidget(EditID, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("抓拍成功声音提示："), body), 1, 0);
    g->addWidget(Edit_Soundfile1, 1, 1);
    g->addWidget(BT_SFile1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("抓拍不成功声音提示："), body), 2, 0);
    g->addWidget(Edit_Soundfile2, 2, 1);
    g->addWidget(BT_SFile2, 2, 2);
    g->addWidget(CheckBoxRecVideo, 3, 0);
    g->addWidget(new QLabel(QStringLiteral("录像时间(秒)："), body), 4, 0);
    g->addWidget(EditRecTime, 4, 1);
    g->addWidget(CheckUseMainStream, 5, 0);
    BodyLayout()->addWidget(body);
    connect(BT_SFile1, &QPushButton::clicked, this, [this] { ChooseSound(1); });
    connect(BT_SFile2, &QPushButton::clicked, this, [this] { ChooseSound(2); });
    FormCreate();
}

void TFrmVideoCaptureOption::showEvent(QShowEvent *e)
{
    TKVBEditFrm::showEvent(e);
    // Without a map video object the fields keep what they held, at first the 5 seconds set in the
    // constructor.
    if (!MapVideoObj)
        return;
    const RVideoOption &o = MapVideoObj->FVideoOption;
    EditID->setText(o.ID);
    Edit_Soundfile1->setText(o.SoundFileSaveOK);
    Edit_Soundfile2->setText(o.SoundFileSaveErr);
    CheckBoxRecVideo->setChecked(o.RecVideo);
    EditRecTime->setText(QString::number(o.RecTime));
    CheckUseMainStream->setChecked(o.UseMainStream);
}

void TFrmVideoCaptureOption::ChooseSound(int Which)
{
    // 2 means the sound for a failed capture; other values mean the one for success.
    QLineEdit *edit = Which == 2 ? Edit_Soundfile2 : Edit_Soundfile1;
    QString preset;
    // The preset is the stored option, not the field's text, so a file chosen but not yet
    // confirmed with OK is not offered.
    if (MapVideoObj)
        preset = Which == 2 ? MapVideoObj->FVideoOption.SoundFileSaveErr : MapVideoObj->FVideoOption.SoundFileSaveOK;
    const QString file = AskSoundFile ? AskSoundFile(this, preset) : QString();
    if (file.isEmpty())
        return;
    // Only the field changes here; the option itself is stored on OK.
    edit->setText(GetPublicFun()->FileSetCopy(file, QStringLiteral("map\\")));
}

void TFrmVideoCaptureOption::BitBtn_OKClick()
{
    const QString rec = EditRecTime->text().trimmed();
    bool ok = false;
    // Base 10 whole numbers only: "12" gives 12, while "5.5" or an empty field sets ok to false,
    // and the dialog stays open with nothing stored.
    const int seconds = rec.toInt(&ok, 10);
    if (!ok) {
        TPublicObjectUI::VarIsNumeric(rec, GetAppLanguage()->LanguageStr(QStringLiteral("RecTime"),
                                                                          QStringLiteral("录像时间(秒)")));
        return;
    }
    // Built from scratch, not from the current options: a field added to RVideoOption must be
    // filled here too, or each OK puts it back to its default.
    RVideoOption o;
    o.SoundFileSaveOK = Edit_Soundfile1->text().trimmed();
    o.SoundFileSaveErr = Edit_Soundfile2->text().trimmed();
    o.ID = EditID->text().trimmed();
    o.RecVideo = CheckBoxRecVideo->isChecked();
    o.RecTime = seconds;
    o.UseMainStream = CheckUseMainStream->isChecked();
    if (MapVideoObj)
        MapVideoObj->SetVideoOption(o);
    accept();
}

// ---- getters ----

TFrmCapture *GetFrmCapture()
{
    if (!frmCapture)
        frmCapture = new TFrmCapture();
    return frmCapture;
}

TFrmCapture *GetFrmCapture2()
{
    if (!frmCapture2)
        frmCapture2 = new TFrmCapture();
    return frmCapture2;
}

TFrmVideoCaptureOption *GetFrmVideoCaptureOption()
{
    if (!frmOption)
        frmOption = new TFrmVideoCaptureOption();
    return frmOption;
}

// Each pointer is null before its dialog is deleted, and deleting a dialog never built does
// nothing, so a second call is harmless for these three.
void FreeCaptureDialogs()
{
    FreeFrmUSBCapture();
    delete std::exchange(frmCapture, nullptr);
    delete std::exchange(frmCapture2, nullptr);
    delete std::exchange(frmOption, nullptr);
}

// The callbacks fetch their dialog when called, so registering builds none. A cancelled dialog
// gives a null image or an empty file name.
void RegisterCaptureDialogs()
{
    TFrmEditEmployee::USBCapture = [] {
        TFrmUSBCapture *d = GetFrmUSBCapture();
        return d->exec() == QDialog::Accepted ? GetUSBVideo()->VideoPhoto().Image : QImage();
    };
    TFrmEditEmployee::CameraCapture = [](int Which) {
        // 1 selects the second dialog, other values the first; each instance keeps its own camera,
        // LastID and FileName.
        TFrmCapture *d = Which == 1 ? GetFrmCapture2() : GetFrmCapture();
        return d->exec() == QDialog::Accepted ? d->FileName : QString();
    };
}

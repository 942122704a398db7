// The abstract video device: construction, capture naming, recording timer, watchdog fields.
#include "video/TVideoBase.h"

#include "video/ViewerRegistry.h"

#include "foundation/DateTimeValue.h"
#include "foundation/RzControls.h"
#include "foundation/TConfig.h"
#include "foundation/TFormLang.h"
#include "foundation/TMyImage.h"
#include "foundation/TPublicObject.h"
#include "maps/TXMLVideoItem.h"
#include "platform/ProgramPath.h"
#include "video/TVideoHandleTable.h"

#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QRandomGenerator>
#include <QTimer>
#include <QVBoxLayout>

TVideoBase::TVideoBase(TRzPanel *AOwner, const RCameraInfo &ACameraInfo) : QObject(AOwner)
{
    FIPInfo = ACameraInfo;
    FConnected = false;
    FReConnect = false;
    nums = 1;
    FOwner = AOwner;
    TimerRec = new QTimer(this);
    TimerRec->setSingleShot(false);
    connect(TimerRec, &QTimer::timeout, this, &TVideoBase::TimerRecTimer);
    setObjectName(QStringLiteral("Video%1").arg(ACameraInfo.VideoID));
}

void TVideoBase::AfterConstruction()
{
    SetVideoType();
    InitVideo();
    FKeep = 0;
    // The owner panel's paint no longer marks the device connected: Connected follows the
    // family's real state (set when its live view starts, cleared by DisConnect).
}

TVideoBase::~TVideoBase()
{
    FNetStatusEvent = nullptr; // nothing is told of a device going away
    LeaveHandleTable();
    FreeSelfObj();
    TimerRec->stop();
}

void TVideoBase::LeaveHandleTable()
{
    TVideoHandleTable::Instance().Remove(this);
}

void TVideoBase::SetRealHandle(qint32 AHandle)
{
    FRealHandle.store(AHandle, std::memory_order_release);
    TVideoHandleTable::Instance().Set(this, AHandle);
}

bool TVideoBase::CaptureJPG(const QString &FileName)
{
    Q_UNUSED(FileName);
    return true;
}

bool TVideoBase::StartRecVideo(const QString &FileName, qint32 Seconds)
{
    Q_UNUSED(FileName);
    Q_UNUSED(Seconds);
    return true;
}

void TVideoBase::SetConnected(bool Value)
{
    FConnected = Value;
}

void TVideoBase::SetCameraInfo(const RCameraInfo &Value)
{
    FIPInfo = Value;
    if (FConnected)
        DisConnect();
    InitVideo();
}

bool TVideoBase::SetView(qint32 Height, qint32 width)
{
    Q_UNUSED(Height);
    Q_UNUSED(width);
    return false;
}

bool TVideoBase::GetImage(TImage *Image)
{
    Q_UNUSED(Image);
    return false;
}

bool TVideoBase::GetImage(const QString &Afile)
{
    const QString name = Afile + QStringLiteral(".jpg");
    return CaptureJPG(name) && QFile::exists(name);
}

bool TVideoBase::CaptureEventImage(const QString &Afile, std::function<void(bool)> AOutcome)
{
    const bool saved = GetImage(Afile);
    if (AOutcome)
        AOutcome(saved);
    return saved;
}

void TVideoBase::StartLink(bool AAct)
{
    if (AAct)
        Connect();
    else
        DisConnect();
}

bool TVideoBase::GetVideo(const QString &Afile, qint32 Seconds)
{
    if (TimerRec->isActive())
        return true;
    const QString name = Afile + QStringLiteral(".avi");
    return StartRecVideo(name, Seconds) && QFile::exists(name);
}

QString TVideoBase::TempCaptureName()
{
    return QStringLiteral("TempCapture") + TPublicObject::FormtDateTimeX(ClockRule()()) + QStringLiteral("T-") +
           QString::number(RandomRule()());
}

QString TVideoBase::TempCaptureFile(bool VideoRule, const QString &Extension)
{
    const QString dir = GetConfig()->RunConfig().PhotoFileDir;
    const QString name = VideoRule ? TPublicObject::GetVideofullFileName(dir, TempCaptureName())
                                   : TPublicObject::GetPhotofullFileName(dir, TempCaptureName());
    return name.isEmpty() ? QString() : name + Extension;
}

bool TVideoBase::TempCaptureUnderVideoRule(const QString &Extension)
{
    FCapTureFile.clear();
    const QString file = TempCaptureFile(true, Extension);
    if (file.isEmpty())
        return false;
    const bool r = CaptureJPG(file);
    if (r && QFile::exists(file)) {
        FCapTureFile = file;
        return true;
    }
    return r;
}

bool TVideoBase::GetImageTemp()
{
    FCapTureFile.clear();
    const QString jpeg = TempCaptureFile(false, QStringLiteral(".jpg"));
    if (jpeg.isEmpty())
        return false;
    const QString bmp = ProgramPath::Folder() + QString::number(FIPInfo.VideoID) + QStringLiteral("CaptureT.bmp");
    // A picture left by an earlier capture must not pass for this one.
    QFile::remove(bmp);
    const bool captured = CaptureJPG(bmp);
    if (QFile::exists(bmp)) {
        GetMyImage()->Bmp2Jpg(bmp, jpeg);
        FCapTureFile = jpeg;
        return true;
    }
    return captured;
}

void TVideoBase::ResetVideoTimer()
{
    FOnLineOutTimer.store(0, std::memory_order_release);
}

void TVideoBase::SetVideoReConnect()
{
    FReConnect = true;
}

void TVideoBase::SetOnlineStatus()
{
    if (FNetStatusEvent)
        FNetStatusEvent(this, FConnected, !FConnected);
}

bool TVideoBase::EditItem(const RVideoLink &AData)
{
    if (GetXMLVideoItem()->EditVideItem(AData) != 0)
        return false;
    FVideoLink = AData;
    return true;
}

void TVideoBase::StartRecTimer(qint32 Seconds)
{
    TimerRec->setInterval(Seconds * 1000);
    TimerRec->start();
}

void TVideoBase::TimerRecTimer()
{
    TimerRec->stop();
    StopRecVideo();
}

void TVideoBase::ShowUnavailable()
{
    if (!FOwner)
        return;
    if (!FUnavailable) {
        FUnavailable = new QLabel(FOwner);
        FUnavailable->setObjectName(QStringLiteral("LabelUnavailable"));
        FUnavailable->setAlignment(Qt::AlignCenter);
        FUnavailable->setWordWrap(true);
        // The line fills the video area as it grows: families are made before the first layout.
        ViewerRegistry::AlignClient(FUnavailable);
    }
    FUnavailable->setText(GetAppLanguage()->LanguageStr(QStringLiteral("VideoUnavailable"),
                                                       QStringLiteral("此类摄像机在本机不可用")));
    FUnavailable->show();
}

void TVideoBase::FollowPanelWindow()
{
    if (!FOwner || FFollowWindow)
        return;
    FFollowWindow = true;
    FOwner->installEventFilter(this);
}

void TVideoBase::MarkConnectedOnPaint()
{
    if (!FOwner || FPaintConnects)
        return;
    FPaintConnects = true;
    FOwner->installEventFilter(this);
}

bool TVideoBase::eventFilter(QObject *AWatched, QEvent *AEvent)
{
    if (FPaintConnects && AWatched == FOwner && AEvent->type() == QEvent::Paint)
        FConnected = true;
    if (FFollowWindow && AWatched == FOwner && AEvent->type() == QEvent::WinIdChange &&
        QGuiApplication::platformName() == QLatin1String("xcb"))
        PanelWindowChanged(quint64(FOwner->internalWinId()));
    return QObject::eventFilter(AWatched, AEvent);
}

void TVideoBase::HideUnavailable()
{
    if (FUnavailable)
        FUnavailable->hide();
}

std::function<TDateTime()> &TVideoBase::ClockRule()
{
    static std::function<TDateTime()> rule = [] { return DateTimeValue::Now(); };
    return rule;
}

std::function<int()> &TVideoBase::RandomRule()
{
    static std::function<int()> rule = [] { return int(QRandomGenerator::global()->bounded(1000)); };
    return rule;
}

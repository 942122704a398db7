#pragma once

// The abstract video device: one object per camera shown in a video area (its owner panel,
// which owns and frees it). Fixes what every camera family does (connect, disconnect, capture a
// picture, record a clip, reconnect hooks) and how captures are named; each family derives from
// it and is made only by CreateVideoDev. Runs on the UI thread, except ResetVideoTimer, which
// vendor library threads reach through TVideoHandleTable.

#include "foundation/UDataTypeMap.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>

class QLabel;
class QTimer;
class TImage;
class TRzPanel;

class TVideoBase : public QObject
{
    Q_OBJECT
public:
    // Sender, Online, stop.
    using TNetStatusEvent = std::function<void(TVideoBase *, bool, bool)>;

    // Construction steps 1 to 4; Make runs the rest (the family's SetVideoType and InitVideo,
    // which C++ cannot reach from inside a constructor).
    TVideoBase(TRzPanel *AOwner, const RCameraInfo &ACameraInfo);
    ~TVideoBase() override;

    // Creates a device of class T owned by AOwner, set up and not connected.
    template <class T> static T *Make(TRzPanel *AOwner, const RCameraInfo &ACameraInfo)
    {
        T *device = new T(AOwner, ACameraInfo);
        device->AfterConstruction();
        return device;
    }

    // The 28 operations every family may override, in this order.
    virtual void StopRecVideo() {}
    virtual void SetVideoType() {}
    virtual void FreeSelfObj() {}
    virtual bool CaptureJPG(const QString &FileName);
    virtual bool StartRecVideo(const QString &FileName, qint32 Seconds);
    virtual void SetConnected(bool Value);
    virtual void SetCameraInfo(const RCameraInfo &Value);
    virtual void InitVideo() {}
    virtual void SetTime() {}
    virtual bool SetView(qint32 Height, qint32 width);
    virtual bool Search() { return false; }
    virtual void Start() {}
    virtual void stop() {}
    virtual void Keep(bool AStart) { Q_UNUSED(AStart); }
    virtual bool Connect() { return false; }
    virtual bool DisConnect() { return false; }
    virtual bool RestCamera() { return false; }
    virtual bool GetImage(TImage *Image);
    virtual bool GetImage(const QString &Afile);
    virtual bool GetVideo(const QString &Afile, qint32 Seconds);
    virtual bool GetImageTemp();
    virtual QString GetCapFile() { return QString(); }
    virtual void ShowPhoto() {}
    virtual void ShowSetup() {}
    // May run on any thread: writes one atomic field.
    virtual void ResetVideoTimer();
    virtual void SetVideoReConnect();
    // A disconnect reported for the login handle Ahand (the caller has checked the family).
    virtual void DoDisConnect(qint32 Ahand) { Q_UNUSED(Ahand); }
    virtual bool BeforeDelete() { return true; }

    // The event picture Afile + ".jpg" (as GetImage), and AOutcome(saved) once its fate is
    // known: at once for families that capture on the spot, at the end of the fetch for those
    // whose capture only starts one (no failure is told while the picture is still coming).
    // Answers whether a picture was taken or is on its way.
    virtual bool CaptureEventImage(const QString &Afile, std::function<void(bool)> AOutcome);
    // Connects (AAct) or disconnects for the camera list, the map objects and the frame: a
    // family whose library may wait on the device does it in the background, in the order
    // asked, and answers at once; the others as Connect and DisConnect.
    virtual void StartLink(bool AAct);

    void SetOnlineStatus();
    // Saves AData through the video link store; on success keeps it in FVideoLink.
    bool EditItem(const RVideoLink &AData);
    // For families: arms the recording timer for Seconds.
    void StartRecTimer(qint32 Seconds);
    // For families whose kind cannot run here (library missing): one line of text in the video
    // area, from the language pair "VideoUnavailable"; HideUnavailable takes it away.
    void ShowUnavailable();
    void HideUnavailable();
    // For families whose library draws into the owner panel's native window: from now on a
    // change of that window (Qt destroys and re-creates it when the panel moves between a
    // child and a top-level window) calls PanelWindowChanged. Only on X11, where the window
    // is handed to the library; elsewhere the libraries get no window and nothing changes.
    void FollowPanelWindow();
    // For families without a live view: each paint of the owner panel marks the device
    // connected, as a shown camera is one that can take pictures.
    void MarkConnectedOnPaint();
    QLabel *UnavailableLabel() const { return FUnavailable; }

    const RCameraInfo &CameraInfo() const { return FIPInfo; }
    bool Connected() const { return FConnected; }
    TCameraConnectType ConnectType() const { return Tcp; }
    qint32 RealHandle() const { return FRealHandle.load(std::memory_order_acquire); }
    qint32 OnLineOutTimer() const { return FOnLineOutTimer.load(std::memory_order_acquire); }
    bool ReConnect() const { return FReConnect; }
    const RVideoOption &VideoOption() const { return FVideoOption; }
    void SetVideoOption(const RVideoOption &AValue) { FVideoOption = AValue; }
    const RVideoLink &VideoLink() const { return FVideoLink; }
    const QString &CapTureFile() const { return FCapTureFile; }
    TNetStatusEvent &NetStatusEvent() { return FNetStatusEvent; }
    TRzPanel *Owner() const { return FOwner; }
    qint32 KeepState() const { return FKeep; }
    QTimer *RecTimer() const { return TimerRec; }

    bool DllisReady() const { return FDllisReady; }
    void SetDllisReady(bool AValue) { FDllisReady = AValue; }
    bool ReImage() const { return FReImage; }
    void SetReImage(bool AValue) { FReImage = AValue; }

    // The capture name "TempCapture" + fourteen digits of the time + "T-" + 0 to 999.
    static QString TempCaptureName();
    // A temporary capture's file: TempCaptureName below the photo folder (photo rule) or its
    // video fallback (video rule) of the run configuration, + Extension. Empty when that folder
    // cannot be made: the capture then fails instead of writing Extension alone.
    static QString TempCaptureFile(bool VideoRule, const QString &Extension);
    // GetImageTemp of the families whose capture writes the file itself: CaptureJPG into
    // TempCaptureFile (video rule, Extension); true, with CapTureFile set, when the file is
    // there, else the capture's own answer.
    bool TempCaptureUnderVideoRule(const QString &Extension);
    // The time and the random number of capture names; tests replace them.
    static std::function<TDateTime()> &ClockRule();
    static std::function<int()> &RandomRule();

protected:
    // The owner panel's native window changed to AWindow (0: it went). A family with a live
    // view there closes it, and opens it again on a new window, keeping its login.
    virtual void PanelWindowChanged(quint64 AWindow) { Q_UNUSED(AWindow); }
    bool eventFilter(QObject *AWatched, QEvent *AEvent) override;

    // Sets the live view handle and files the device under it for library threads.
    void SetRealHandle(qint32 AHandle);
    // Takes the device out of the handle table; a family's destructor calls it first, so that
    // no library thread reaches a half-destroyed device. The base destructor calls it again.
    void LeaveHandleTable();
    void SetOnLineOutTimer(qint32 AValue) { FOnLineOutTimer.store(AValue, std::memory_order_release); }
    void SetReConnectFlag(bool AValue) { FReConnect = AValue; }
    void SetKeepState(qint32 AValue) { FKeep = AValue; }

    TNetStatusEvent FNetStatusEvent;
    QString FlastFileName;
    RVideoLink FVideoLink;
    bool FReImage = false;
    qint32 nums = 0;
    QString FCapTureFile;
    QTimer *TimerRec = nullptr;
    bool FDllisReady = false;
    RVideoOption FVideoOption;
    RCameraInfo FIPInfo;
    bool FConnected = false;
    TRzPanel *FOwner = nullptr;
    qint32 FKeep = 0;

private:
    void AfterConstruction();
    void TimerRecTimer();

    std::atomic<qint32> FRealHandle{-1};
    std::atomic<qint32> FOnLineOutTimer{0};
    bool FReConnect = false;
    QLabel *FUnavailable = nullptr;
    bool FFollowWindow = false;
    bool FPaintConnects = false;
};

// The video map object: frame, device by camera, capture options, video requests.
#include "video/TMapBVideo.h"

#include "controllers/TAllDoor.h"
#include "foundation/TConfig.h"
#include "foundation/TPublicObject.h"
#include "maps/TMapObjectFactory.h"
#include "maps/TMapObjectMenu.h"
#include "maps/TXMitemObject.h"
#include "video/TAllPlaySound.h"
#include "video/TAllVideoDev.h"
#include "video/TEventCaptures.h"
#include "video/TFrmCapture.h"
#include "video/THttpPictureGet.h"
#include "video/TVideoBase.h"
#include "video/TVideoFrame.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMenu>

#include <algorithm>

namespace {
const QString Section = QStringLiteral("VideoOption");

TMapBObject *MakeVideo(const RMapItemData &AData)
{
    return new TMapBVideo(AData);
}

void FillVideoMenu(TMapBObject *AObject, QMenu *AMenu)
{
    QPointer<TMapBVideo> video = qobject_cast<TMapBVideo *>(AObject);
    if (!video)
        return;
    QAction *option = AMenu->addAction(QStringLiteral("Option..."));
    option->setObjectName(QStringLiteral("MenuVideoOption"));
    QObject::connect(option, &QAction::triggered, AMenu, [video] {
        if (video)
            ShowVideoCaptureOption(video);
    });
}
} // namespace

void RegisterMapBVideo()
{
    RegisterMapObjectKind(mdVideo, &MakeVideo);
    RegisterMapObjectMenu(mdVideo, &FillVideoMenu);
}

void ShowVideoCaptureOption(TMapBVideo *AObject)
{
    if (!AObject)
        return;
    TFrmVideoCaptureOption *d = GetFrmVideoCaptureOption();
    d->MapVideoObj = AObject;
    d->exec();
    d->MapVideoObj = nullptr;
}

TMapBVideo::TMapBVideo(const RMapItemData &AData) : TMapBObject(AData)
{
    LoadVideoOption();
    // The frame and its device come with the object, so the list can connect it at start.
    Panel();
}

TMapBVideo::~TMapBVideo() = default;

void TMapBVideo::LoadVideoOption()
{
    TXMitemObject *s = Settings();
    FVideoOption.SoundFileSaveOK = s->GetString(Section, QStringLiteral("SoundFileSaveOK"));
    FVideoOption.SoundFileSaveErr = s->GetString(Section, QStringLiteral("SoundFileSaveErr"));
    FVideoOption.ID = s->GetString(Section, QStringLiteral("ID"));
    bool ok = false;
    const int rec = s->GetString(Section, QStringLiteral("RecTime")).trimmed().toInt(&ok);
    FVideoOption.RecTime = ok ? rec : 5;
    auto flag = [&](const char *key) {
        const QString v = s->GetString(Section, QString::fromLatin1(key)).trimmed();
        return v == QLatin1String("1") || v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    };
    FVideoOption.RecVideo = flag("RecVideo");
    FVideoOption.UseMainStream = flag("UseMainStream");
}

void TMapBVideo::SetVideoOption(const RVideoOption &Value)
{
    FVideoOption = Value;
    TXMitemObject *s = Settings();
    s->SetString(Section, QStringLiteral("SoundFileSaveOK"), Value.SoundFileSaveOK);
    s->SetString(Section, QStringLiteral("SoundFileSaveErr"), Value.SoundFileSaveErr);
    s->SetString(Section, QStringLiteral("ID"), Value.ID);
    s->SetString(Section, QStringLiteral("RecTime"), QString::number(Value.RecTime));
    s->SetString(Section, QStringLiteral("RecVideo"), Value.RecVideo ? QStringLiteral("1") : QStringLiteral("0"));
    s->SetString(Section, QStringLiteral("UseMainStream"),
                 Value.UseMainStream ? QStringLiteral("1") : QStringLiteral("0"));
    if (FFrame && FFrame->Video())
        FFrame->Video()->SetVideoOption(Value);
}

QSize TMapBVideo::PanelSize() const
{
    auto *self = const_cast<TMapBVideo *>(this);
    const int w = self->Settings()->GetInt(QStringLiteral("Width"));
    const int h = self->Settings()->GetInt(QStringLiteral("Height"));
    return QSize(w > 0 ? w : 352, h > 0 ? h : 288);
}

void TMapBVideo::BuildPanel(TMPanel *APanel)
{
    RMapItemData item = FData;
    item.MapItemID = -1;
    FFrame = new TVideoFrame(APanel, item);
    FFrame->resize(APanel->size());
    RCameraInfo camera;
    FConfigured = AllVideoDev && AllVideoDev->GeTVideoDevByID(FData.ObjID);
    if (AllVideoDev)
        AllVideoDev->GeTVideoDev(FData.ObjID, camera);
    FFrame->CreateVideo(camera);
    if (FFrame->Video())
        FFrame->Video()->SetVideoOption(FVideoOption);
}

TVideoFrame *TMapBVideo::Frame()
{
    Panel();
    return FFrame;
}

bool TMapBVideo::HasVideoDevice() const
{
    return FFrame && FFrame->Video();
}

qint32 TMapBVideo::VideoRealHandle() const
{
    return HasVideoDevice() ? FFrame->Video()->RealHandle() : -1;
}

void TMapBVideo::ResetVideoTimer()
{
    if (HasVideoDevice())
        FFrame->Video()->ResetVideoTimer();
}

QString TMapBVideo::CaptureName(const REventDsp &AData, qint32 VideoID)
{
    const QString door = TDoor::GetGataName(AData.Control.ControlType, 0, AData.Door.DoorName);
    return TPublicObject::GetVideoFileName(AData.IsAlarm, AData.Event.EventTime, AData.Control.ControlName, door,
                                           AData.Event.Card) +
           u'!' + QString::number(VideoID);
}

namespace {
// The next suffix of each capture name handed out lately (photo and clip path), so that many
// events of one card in one second do not probe every name before theirs. Forgotten as a whole
// when it grows: a name met again is then looked up on disk once.
QHash<QString, int> &NextSuffix()
{
    static QHash<QString, int> next;
    return next;
}
constexpr int MaxRemembered = 4096;

// The day folder (with its closing "/") of a capture name under the photo (APhoto) or video
// rule, made when missing; empty when it cannot be made. Remembered while it exists: finding
// and making it walks every part of the path, once per event and camera otherwise.
QString CaptureFolder(const QString &ADir, const QString &AName, bool APhoto)
{
    static QHash<QString, QString> made;
    const QString key = (APhoto ? QStringLiteral("P") : QStringLiteral("V")) + AName.left(8) + u'|' + ADir;
    const auto known = made.constFind(key);
    if (known != made.constEnd() && QFileInfo::exists(*known))
        return *known;
    const QString file = APhoto ? TPublicObject::GetPhotofullFileName(ADir, AName)
                                : TPublicObject::GetVideofullFileName(ADir, AName);
    if (file.isEmpty() || !file.endsWith(AName))
        return QString();
    const QString folder = file.left(file.size() - AName.size());
    if (made.size() > 64)
        made.clear();
    made.insert(key, folder);
    return folder;
}

// The highest N of the files AName + "-N" + AExtension in AFolder, 1 when there is none: one
// reading of the folder.
int HighestSuffix(const QString &AFolder, const QString &AName, const QString &AExtension)
{
    int highest = 1;
    const QString head = AName + u'-';
    QDirIterator it(AFolder, QDir::Files);
    while (it.hasNext()) {
        it.next();
        const QString f = it.fileName();
        if (!f.startsWith(head) || !f.endsWith(AExtension, Qt::CaseInsensitive))
            continue;
        bool ok = false;
        const int n = QStringView(f).sliced(head.size(), f.size() - head.size() - AExtension.size()).toInt(&ok);
        if (ok && n > highest)
            highest = n;
    }
    return highest;
}
} // namespace

QString TMapBVideo::FreeCaptureName(const QString &AName, const QString &APhotoDir, const QString *AVideoDir)
{
    // Every suffix of a name lies in the folder of its day.
    const QString photoFolder = CaptureFolder(APhotoDir, AName, true);
    const QString clipFolder = AVideoDir ? CaptureFolder(*AVideoDir, AName, false) : QString();
    const QString photo = photoFolder.isEmpty() ? QString() : photoFolder + AName;
    const QString clip = clipFolder.isEmpty() ? QString() : clipFolder + AName;
    // A picture still being taken or fetched has not written its file yet: its target counts as
    // taken.
    const auto inUse = [&](const QString &ACandidate) {
        if (!photoFolder.isEmpty()) {
            const QString file = photoFolder + ACandidate + QStringLiteral(".jpg");
            if (QFile::exists(file) || THttpPictureGet::Pending(file) || TEventCaptures::Pending(file))
                return true;
        }
        return !clipFolder.isEmpty() && QFile::exists(clipFolder + ACandidate + QStringLiteral(".avi"));
    };
    // The first capture keeps the plain name; the next ones add "-2", "-3" after the camera,
    // where the name reader stops, so the camera is still found.
    QHash<QString, int> &next = NextSuffix();
    if (next.size() > MaxRemembered)
        next.clear();
    const QString key = photo + u'\n' + clip;
    auto known = next.find(key);
    if (!inUse(AName)) {
        if (known == next.end())
            next.insert(key, 2);
        return AName;
    }
    if (known == next.end())
        known = next.insert(key, 2);
    QString name = AName + u'-' + QString::number(*known);
    if (inUse(name)) {
        // Someone else wrote under these names: one look at the folders finds the end.
        int highest = photo.isEmpty() ? 1 : HighestSuffix(QFileInfo(photo).path(), AName, QStringLiteral(".jpg"));
        if (!clip.isEmpty())
            highest = std::max(highest, HighestSuffix(QFileInfo(clip).path(), AName, QStringLiteral(".avi")));
        *known = std::max(*known, highest + 1);
        name = AName + u'-' + QString::number(*known);
    }
    ++*known;
    return name;
}

bool TMapBVideo::EventDsp(const REventDsp &AData)
{
    // A replayed last event (not live) is no moment to capture. A camera of the list that the
    // operator enabled takes its picture whether its panel was ever drawn or its live view runs:
    // a device that cannot take it tells the failure as for any capture.
    TVideoBase *device = HasVideoDevice() ? FFrame->Video() : nullptr;
    if (!device || !AData.isLive || !FConfigured || !device->CameraInfo().Enable || !EventInFilter(AData))
        return false;
    const RRunConfig &run = GetConfig()->RunConfig();
    const QString name =
        FreeCaptureName(CaptureName(AData, device->CameraInfo().VideoID), run.PhotoFileDir,
                        FVideoOption.RecVideo ? &run.VideoFileDir : nullptr);
    bool recorded = false;
    if (FVideoOption.RecVideo) {
        // A folder that cannot be made names no file: nothing is recorded.
        const QString folder = CaptureFolder(run.VideoFileDir, name, false);
        const QString clip = folder.isEmpty() ? QString() : folder + name;
        if (!clip.isEmpty())
            recorded = device->GetVideo(clip, FVideoOption.RecTime > 0 ? FVideoOption.RecTime : 5);
    }
    const QString folder = CaptureFolder(run.PhotoFileDir, name, true);
    const QString photo = folder.isEmpty() ? QString() : folder + name;
    if (photo.isEmpty()) {
        PlayCaptureSound(false);
        return recorded;
    }
    // A fetched picture tells its outcome when it arrives (or is given up), not before.
    QPointer<TMapBVideo> self(this);
    const bool taken = device->CaptureEventImage(photo, [self](bool ASaved) {
        if (self)
            self->PlayCaptureSound(ASaved);
    });
    return taken || recorded;
}

void TMapBVideo::PlayCaptureSound(bool ASaved)
{
    const QString file = (ASaved ? FVideoOption.SoundFileSaveOK : FVideoOption.SoundFileSaveErr).trimmed();
    if (!file.isEmpty())
        GetAllPlaySound()->play(file);
}

void TMapBVideo::StartVideo(bool act)
{
    TVideoBase *device = Frame() ? FFrame->Video() : nullptr;
    // Only cameras the operator enabled are connected (and so disconnected).
    if (!device || !device->CameraInfo().Enable)
        return;
    device->StartLink(act);
}

void TMapBVideo::SetVideoReConnect()
{
    if (HasVideoDevice())
        FFrame->Video()->SetVideoReConnect();
}

void TMapBVideo::DoDisConnect(qint32 LoginHandle, qint32 Family)
{
    if (HasVideoDevice() && FFrame->Video()->CameraInfo().VideoType == Family)
        FFrame->Video()->DoDisConnect(LoginHandle);
}

void TMapBVideo::BeforeDelete()
{
    if (FFrame)
        FFrame->BeforeDelete();
    TMapBObject::BeforeDelete();
}

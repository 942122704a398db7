// The JBNVOCX camera of video type 5: snapshots through the capture folder.
#include "video/TVideoJBN.h"

#include "foundation/DateTimeValue.h"
#include "foundation/RzControls.h"
#include "foundation/TConfig.h"
#include "foundation/TPublicObject.h"
#include "platform/ProgramPath.h"
#include "video/ViewerControls.h"
#include "video/ViewerRegistry.h"
#include "video/ViewerWaits.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <algorithm>

// Takes snapshots in two stages: CaptureJPG triggers the control and queues the wanted file name,
// and 1500 ms after the last request TimerTimer moves the files from the capture folder onto the
// queued names. GetImageTemp waits for that timer, while GetCapFile bypasses the queue and returns
// a file straight from the folder. InitVideo must run before a capture, because it creates the
// timer.
TVideoJBN::~TVideoJBN()
{
    LeaveHandleTable();
    SelfisLink = false;
    delete Timer;
    Timer = nullptr;
}

void TVideoJBN::StopRecVideo()
{
    TVideoBase::StopRecVideo();
}

void TVideoJBN::SetVideoType()
{
    SelfisLink = false;
    FIPInfo.VideoType = JBN;
    // The control goes beside the panel, on the panel's parent, and on the panel itself only when
    // there is no parent.
    QWidget *owner = FOwner ? FOwner->parentWidget() : nullptr;
    JBNVOCX1 = ViewerRegistry::CreateAs<TJBNVOCX>(ViewerRegistry::JBNVOCXClass, owner ? owner : FOwner);
    if (!JBNVOCX1) {
        ShowUnavailable();
        ViewerRegistry::AlignClient(UnavailableLabel()); // the line fills the video area as it grows
    } else {
        // The control takes no space of its own; Connect gives it one pixel and passes FOwner to
        // OpenChannel.
        JBNVOCX1->setGeometry(0, 0, 0, 0);
        JBNVOCX1->lower();
        try {
            JBNVOCX1->CloseServer();
        } catch (...) {
        }
    }
    TVideoBase::SetVideoType();
}

QString TVideoJBN::GetCaptureDir() const
{
    // Built anew on each call, since the day is part of the path and the folder changes at
    // midnight. For port 80 the last folder is the IP followed by "(80)".
    return ProgramPath::Resolve(FIPInfo.Location + QStringLiteral("\\Capture\\") +
                                DateTimeValue::ToQt(ClockRule()()).date().toString(QStringLiteral("yyyy-MM-dd")) +
                                QStringLiteral("\\") + FIPInfo.IP + u'(' + QString::number(FIPInfo.Port) +
                                QStringLiteral(")\\"));
}

bool TVideoJBN::CaptureJPG(const QString &FileName)
{
    if (!JBNVOCX1)
        return false;
    JBNVOCX1->SnapShot(-1);
    FilenameList << FileName;
    // Starting a running timer begins its 1500 ms again, so captures in quick succession are
    // served together by one TimerTimer run.
    Timer->start();
    return true;
}

bool TVideoJBN::StartRecVideo(const QString &FileName, qint32 Seconds)
{
    Q_UNUSED(FileName);
    Q_UNUSED(Seconds);
    // This family records no clips, so the answer is always false.
    return false;
}

void TVideoJBN::InitVideo()
{
    // The timer is created and connected once; a second connection would run TimerTimer twice per
    // tick.
    if (!Timer) {
        Timer = new QTimer(this);
        connect(Timer, &QTimer::timeout, this, &TVideoJBN::TimerTimer);
    }
    TVideoBase::InitVideo();
    Timer->stop();
    Timer->setInterval(1500);
}

bool TVideoJBN::Connect()
{
    if (!JBNVOCX1)
        return false;
    try {
        SelfisLink = true;
        JBNVOCX1->OpenServer(FIPInfo.IP, FIPInfo.Port, FIPInfo.UserName, FIPInfo.PassWord);
        JBNVOCX1->OpenChannel(-1, FOwner);
        JBNVOCX1->setGeometry(0, 0, 1, 1);
        QCoreApplication::processEvents();
        if (FOwner)
            FOwner->repaint();
        FKeep = 2;
        return true;
    } catch (...) {
        return false;
    }
}

bool TVideoJBN::DisConnect()
{
    if (!JBNVOCX1)
        return false;
    JBNVOCX1->CloseChannel(-1);
    return true;
}

void TVideoJBN::TimerTimer()
{
    const QDir dir(GetCaptureDir());
    if (dir.exists()) {
        // Oldest first: by modification time, then by name.
        QFileInfoList files = dir.entryInfoList({QStringLiteral("*.JPG")}, QDir::Files, QDir::Name);
        std::stable_sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
            return a.lastModified() < b.lastModified();
        });
        // Files and names are matched by position. With three files and two names, the two oldest
        // are moved and the third stays; with one file and two names, the second name gets no
        // picture.
        const qsizetype pairs = std::min(files.size(), FilenameList.size());
        for (qsizetype i = 0; i < pairs; ++i) {
            const QString target = FilenameList[i];
            // QFile::copy does not overwrite, so an existing target has to go first. The source is
            // removed only after a successful copy, so a failed one leaves the picture in the
            // folder.
            QFile::remove(target);
            if (QFile::copy(files[i].filePath(), target))
                QFile::remove(files[i].filePath());
        }
    }
    // Names are dropped whether or not a file was found for them, so they cannot be matched with
    // later pictures. Stopping the timer makes this a single run and ends the wait in
    // GetImageTemp.
    FilenameList.clear();
    Timer->stop();
}

bool TVideoJBN::GetImageTemp()
{
    FCapTureFile.clear();
    if (!JBNVOCX1)
        return false;
    const QString file = TempCaptureFile(true, QStringLiteral(".jpg"));
    if (file.isEmpty())
        return false;
    const bool captured = CaptureJPG(file);
    if (captured) {
        // The wait runs the event loop: the device may be freed meanwhile (its window closed).
        const QPointer<TVideoJBN> self(this);
        // An inactive timer is the sign that TimerTimer has run. self is tested first on every
        // round, because Timer is a member of the device that may be gone.
        while (self && self->Timer->isActive())
            ViewerWaits::TickWait()();
        if (!self)
            return false;
    }
    if (QFile::exists(file)) {
        FCapTureFile = file;
        return true;
    }
    return captured;
}

QString TVideoJBN::GetCapFile()
{
    if (!JBNVOCX1 || !JBNVOCX1->SnapShot(-1))
        return QString();
    const QDir dir(GetCaptureDir());
    if (!dir.exists())
        return QString();
    // Gives the control time to write the picture before the folder is listed; a missing folder
    // has already been answered without waiting.
    ViewerWaits::CapFileWait()();
    const QStringList files = dir.entryList({QStringLiteral("*.JPG")}, QDir::Files, QDir::Name);
    // Walks the name-sorted list backwards, so the last name wins. The folder filter ignores case,
    // hence the extra test that accepts only an upper-case ".JPG".
    for (auto it = files.crbegin(); it != files.crend(); ++it)
        if (it->endsWith(QStringLiteral(".JPG"), Qt::CaseSensitive) && QFile::exists(dir.filePath(*it)))
            return dir.filePath(*it);
    return QString();
}

void TVideoJBN::ShowSetup()
{
    TVideoBase::ShowSetup();
    if (JBNVOCX1)
        JBNVOCX1->ShowSetup(1, JBNVOCX1->GetSelectChannel(), QStringLiteral(" "));
}

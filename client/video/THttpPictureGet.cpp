// HTTP picture fetch: one GET per attempt, status 200 saved through a temporary file, bounded
// retries, abort with the owner or at exit.
#include "video/THttpPictureGet.h"

#include "data/ProgramFlags.h"
#include "video/VideoLog.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>

// Start leads to Attempt, which sends a GET and returns to the event loop; ReplyDone then saves
// the body, arms FRetryTimer for another Attempt, or gives up. These endings and Abort meet in
// Finish, where FRunning lets Finished go out only once per Start. The targets of running fetches
// are counted in one hash shared by the objects, so Pending can answer for a file that is not
// written yet. WaitFor and WhenDone take the outcome from the Finished signal.
THttpPictureGet::THttpPictureGet(QNetworkAccessManager *AManager, RRequest ARequest, QObject *AParent)
    : QObject(AParent), FManager(AManager), FRequest(std::move(ARequest)), FRetryTimer(new QTimer(this))
{
    FRetryTimer->setSingleShot(true);
    connect(FRetryTimer, &QTimer::timeout, this, &THttpPictureGet::Attempt);
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &THttpPictureGet::Abort);
}

namespace {
// Targets of running fetches (UI thread only), counted: two fetches may share one.
QHash<QString, int> &PendingTargets()
{
    static QHash<QString, int> targets;
    return targets;
}
} // namespace

THttpPictureGet::~THttpPictureGet()
{
    FRetryTimer->stop();
    DropReply();
    // A fetch destroyed while running emits no Finished, but its share of the target count must
    // still be given back.
    SetPending(false);
}

bool THttpPictureGet::WhenDone(THttpPictureGet *AFetch, std::function<void(bool)> AOutcome)
{
    if (!AFetch) {
        if (AOutcome)
            AOutcome(false);
        return false;
    }
    if (AOutcome) {
        const QString file = AFetch->FRequest.FileName;
        // The fetch is also the receiver, so the connection ends with it. The outcome comes only
        // from a later Finished, so this has to be called before the fetch ends.
        connect(AFetch, &THttpPictureGet::Finished, AFetch, [file, AOutcome](bool ASaved) {
            if (!AppExiting.load())
                AOutcome(ASaved && QFile::exists(file));
        });
    }
    return true;
}

bool THttpPictureGet::Pending(const QString &AFileName)
{
    return PendingTargets().contains(AFileName);
}

void THttpPictureGet::SetPending(bool APending)
{
    // FPending holds each fetch to one share of the count, so a repeated call changes nothing. Two
    // fetches for one file count 2, then 1, and the entry goes at 0, because Pending tests only
    // whether the entry exists.
    if (APending == FPending || FRequest.FileName.isEmpty())
        return;
    FPending = APending;
    QHash<QString, int> &targets = PendingTargets();
    if (APending)
        ++targets[FRequest.FileName];
    else if (--targets[FRequest.FileName] <= 0)
        targets.remove(FRequest.FileName);
}

std::vector<qint32> &THttpPictureGet::RetryPauses()
{
    // About a minute in all after the first attempt.
    static std::vector<qint32> pauses{1000, 2000, 4000, 8000, 15000, 30000};
    return pauses;
}

void THttpPictureGet::Start()
{
    if (FRunning)
        return;
    FRunning = true;
    FSaved = false;
    FAttempts = 0;
    SetPending(true);
    Attempt();
}

void THttpPictureGet::Attempt()
{
    if (!FRunning)
        return;
    if (AppExiting.load()) {
        Finish(false);
        return;
    }
    ++FAttempts;
    QNetworkRequest request(FRequest.Url);
    for (const auto &header : FRequest.Headers)
        request.setRawHeader(header.first, header.second);
    // A transfer that stalls this long is aborted by Qt and reaches ReplyDone as an error, so it
    // counts as a failed attempt.
    request.setTransferTimeout(FRequest.ReadTimeoutMs);
    // A redirect is not a picture (and would carry the credentials elsewhere).
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QNetworkReply *reply = FManager->get(request);
    FReply = reply;
    connect(reply, &QNetworkReply::finished, this, &THttpPictureGet::ReplyDone);
    // abort() emits finished at once, so ReplyDone runs inside this call; it deletes the reply
    // with deleteLater, which keeps the pointer valid until control is back here.
    connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 AReceived, qint64) {
        if (AReceived > MaxBody)
            reply->abort();
    });
}

void THttpPictureGet::ReplyDone()
{
    QNetworkReply *reply = FReply.data();
    if (!reply || reply != sender())
        return;
    FReply.clear();
    reply->deleteLater();
    // Without an HTTP answer the attribute is empty and toInt gives 0.
    FLastStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    bool saved = false;
    if (reply->error() == QNetworkReply::NoError && FLastStatus == 200) {
        const QByteArray body = reply->readAll();
        saved = !body.isEmpty() && body.size() <= MaxBody && SaveBody(body);
    }
    if (saved) {
        Finish(true);
        return;
    }
    const std::vector<qint32> &pauses = RetryPauses();
    // FAttempts already counts the attempt that just failed: after the first, pauses[0] = 1000 ms
    // is used, after the sixth pauses[5] = 30000 ms. With these six pauses the seventh failure
    // gives up.
    if (FRequest.Retry && !AppExiting.load() && size_t(FAttempts) <= pauses.size()) {
        FRetryTimer->start(pauses[size_t(FAttempts) - 1]);
        return;
    }
    if (FRequest.Retry)
        VideoLogLine(FRequest.LogClass, QStringLiteral("CaptureJPG"),
                     QStringLiteral("camera %1: picture fetch given up after %2 attempts (last HTTP status %3)")
                         .arg(FRequest.Camera)
                         .arg(FAttempts)
                         .arg(FLastStatus));
    Finish(false);
}

bool THttpPictureGet::SaveBody(const QByteArray &ABody)
{
    if (FRequest.FileName.isEmpty())
        return false;
    // QSaveFile replaces the target only in commit(), so a failed write leaves an earlier file of
    // that name as it was.
    QSaveFile file(FRequest.FileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(ABody) != ABody.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void THttpPictureGet::Finish(bool ASaved)
{
    if (!FRunning)
        return;
    // The state is settled before the signal, so a handler already sees Running() false and may
    // call Start again. The emit stays last because a handler may also destroy the fetch.
    FRunning = false;
    FSaved = ASaved;
    SetPending(false);
    FRetryTimer->stop();
    emit Finished(ASaved);
}

void THttpPictureGet::DropReply()
{
    if (QNetworkReply *reply = FReply.data()) {
        FReply.clear();
        // Disconnected before abort(), whose finished signal would otherwise reach ReplyDone and
        // could arm a new retry.
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
    }
}

void THttpPictureGet::Abort()
{
    FRetryTimer->stop();
    DropReply();
    Finish(false);
}

bool THttpPictureGet::WaitFor(THttpPictureGet *AFetch, qint32 AMaxMs)
{
    static bool waiting = false;
    if (!AFetch || waiting)
        return false;
    QPointer<THttpPictureGet> fetch(AFetch);
    // For a fetch that has already ended this is the answer, and no loop is run. For a running one
    // it is false, and stays so on a timeout or when the fetch is destroyed.
    bool saved = AFetch->Saved();
    if (fetch->Running()) {
        waiting = true;
        QEventLoop loop;
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        // The result is taken from the signal: the fetch may be deleted inside the loop.
        QObject::connect(fetch, &THttpPictureGet::Finished, &loop, [&](bool ASaved) {
            saved = ASaved;
            loop.quit();
        });
        QObject::connect(fetch, &QObject::destroyed, &loop, &QEventLoop::quit);
        limit.start(AMaxMs);
        loop.exec();
        waiting = false;
    }
    if (fetch && fetch->Running())
        fetch->Abort();
    return saved;
}

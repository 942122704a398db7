#pragma once

// One picture fetched over HTTP for a camera family without live view: a GET on the UI thread's
// network manager (no thread per fetch), only an answer with status 200 and a body is a picture,
// written under a temporary name and then renamed. Optional retries with a growing pause, given
// up after the last pause. Destroying the object (with its device) or quitting the program
// aborts the request; nothing writes a file afterwards. The address is never logged: it may
// carry the camera's password.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

class THttpPictureGet : public QObject
{
    Q_OBJECT
public:
    struct RRequest
    {
        QUrl Url;
        QList<QPair<QByteArray, QByteArray>> Headers;
        qint32 ReadTimeoutMs = 3000;
        QString FileName;
        bool Retry = false;
        // Family class name and the camera (number and name, never the address) for the
        // software log line of a fetch given up.
        QString LogClass;
        QString Camera;
    };

    // Largest body taken as a picture; a longer answer is dropped.
    static constexpr qint64 MaxBody = 32 * 1024 * 1024;

    THttpPictureGet(QNetworkAccessManager *AManager, RRequest ARequest, QObject *AParent);
    ~THttpPictureGet() override;

    void Start();
    // Stops the request and any pending retry; Finished(false) when it was still running.
    void Abort();
    bool Running() const { return FRunning; }
    bool Saved() const { return FSaved; }
    qint32 Attempts() const { return FAttempts; }
    // HTTP status of the last answer, 0 when none came.
    qint32 LastStatus() const { return FLastStatus; }

    // Tells AOutcome(saved) when AFetch ends (saved: its file is there); false, with
    // AOutcome(false) at once, when there is no fetch. An aborted fetch tells nothing while the
    // program ends.
    static bool WhenDone(THttpPictureGet *AFetch, std::function<void(bool)> AOutcome);

    // True while a running fetch will write AFileName.
    static bool Pending(const QString &AFileName);

    // Pauses before the second, third ... attempt of a retrying fetch, in milliseconds; after the
    // last one the fetch is given up. Tests shorten them.
    static std::vector<qint32> &RetryPauses();

    // Waits (processing events) until AFetch ends or AMaxMs passed, then aborts it if it still
    // runs; true when it saved its file. False at once when a wait is already running (a
    // nested wait from inside the event loop).
    static bool WaitFor(THttpPictureGet *AFetch, qint32 AMaxMs);

signals:
    void Finished(bool ASaved);

private:
    void Attempt();
    void ReplyDone();
    bool SaveBody(const QByteArray &ABody);
    void Finish(bool ASaved);
    void DropReply();
    void SetPending(bool APending);

    QNetworkAccessManager *FManager;
    RRequest FRequest;
    QPointer<QNetworkReply> FReply;
    QTimer *FRetryTimer;
    bool FRunning = false;
    bool FPending = false;
    bool FSaved = false;
    qint32 FAttempts = 0;
    qint32 FLastStatus = 0;
};

// The HTTP picture families against the loopback HTTP camera (tools/httpcam): the requests as
// the cameras expect them (credentials percent-encoded or as basic credentials, the four
// headers), pictures saved only from status 200, bounded retries that stop with the device or
// at exit, temporary captures true only with a file, and freed devices that abort their
// requests. Pictures are checked with ffprobe.
#include "HttpCam.h"
#include "VideoTestEnv.h"

#include "data/ProgramFlags.h"
#include "foundation/DateTimeValue.h"
#include "foundation/RzControls.h"
#include "video/CreateVideoDev.h"
#include "video/THttpPictureGet.h"
#include "video/TVideoHttp.h"
#include "video/TVideoHttpVarnu.h"
#include "video/TVideoVarnu.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The list is a local static because the message handler is a plain function with no object to
// keep state in. The handler and the tests reach the same lines through this function.
QStringList &Warnings()
{
    static QStringList lines;
    return lines;
}

// Takes messages of every type, not only warnings, and prints none of them while it is installed.
// A stray debug line would therefore count too where a test expects exactly one line.
void KeepWarning(QtMsgType, const QMessageLogContext &, const QString &AMsg)
{
    Warnings() << AMsg;
}

// The camera and its picture live for the whole suite. The folder, the panel and the request
// offset belong to one test, so a test sees its own files and its own part of the request log.
class HttpCameraTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Has to come first, because JpegPath() reads the folder through this pointer, and both
        // ffmpeg and the camera are given that path.
        FJpeg = new QTemporaryDir;
        QProcess p;
        p.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                                           QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                           QStringLiteral("testsrc=size=160x120"), QStringLiteral("-frames:v"),
                                           QStringLiteral("1"), JpegPath()});
        // The result is not looked at here. A missing ffmpeg or a failed run shows up in SetUp,
        // which asserts that the picture exists.
        p.waitForFinished(30000);
        // One camera for the suite (starting Python is the slow part); each test resets it.
        cam = new vmtest::HttpCam(JpegPath());
        // Qt's network stack starts its thread and loads its plug-ins at a program's first
        // request; under the thread sanitizer on a busy machine that alone can outlast a
        // camera's read time-out. One untimed request first, so that the tests time their own.
        QNetworkAccessManager net;
        // Declared after the manager, so the reply is destroyed before the manager that made it.
        // The wait asks only that the request has ended, whatever the status, and anything it
        // leaves in the log lies before the offset SetUp takes.
        std::unique_ptr<QNetworkReply> reply(
            net.get(QNetworkRequest(QUrl(QStringLiteral("http://%1/warm-up").arg(cam->Address())))));
        ASSERT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, 60000)) << "the warm-up request";
    }
    static void TearDownTestSuite()
    {
        // The camera goes before the folder: its destructor waits for the Python process to end,
        // so the process does not outlive the picture it serves.
        delete std::exchange(cam, nullptr);
        delete std::exchange(FJpeg, nullptr);
    }
    static QString JpegPath() { return FJpeg->path() + QStringLiteral("/camera.jpg"); }

    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(JpegPath())) << "ffmpeg made no picture";
        ASSERT_GT(cam->Port(), 0) << "the HTTP camera did not start";
        // A test may leave the camera in a failing, late or silent mode, so mode and failure count
        // are both put back here. Control returns only after the acknowledgement, so the new mode
        // is in force before the test asks for anything.
        ASSERT_TRUE(cam->Control("mode ok"));
        ASSERT_TRUE(cam->Control("fail 0"));
        // The log grows over the whole suite. If it already holds 9 requests, Requests() returns
        // those from index 9 on, which are this test's own.
        base = cam->Requests().size();
        // With the clock and the random number fixed, the name of a temporary capture is known
        // beforehand: TempCapture20260304050607T-7.
        TVideoBase::ClockRule() = [] { return DateTimeValue::FromQt(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7))); };
        TVideoBase::RandomRule() = [] { return 7; };
        // Two pauses mean three attempts at most: the first, one after 40 ms and one after 80 ms.
        // The request counts expected below depend on the length of this list.
        THttpPictureGet::RetryPauses() = {40, 80};
        Warnings().clear();
        previous = qInstallMessageHandler(KeepWarning);
    }
    // Runs even when an assertion in SetUp failed; the saved handler may then still be null, which
    // gives Qt its default handler back. AppExiting is cleared because one test sets it, and it
    // would stop the retries of the tests that follow.
    void TearDown() override
    {
        qInstallMessageHandler(previous);
        THttpPictureGet::RetryPauses() = {1000, 2000, 4000, 8000, 15000, 30000};
        AppExiting = false;
    }

    // The address carries the port as host:port. The number 12 and the name are what the give-up
    // log line is expected to show.
    RCameraInfo Camera(quint8 AType, const QString &AUser = QStringLiteral("admin"),
                       const QString &APassword = QStringLiteral("secret"))
    {
        RCameraInfo info;
        info.VideoID = 12;
        info.VideoName = QStringLiteral("门厅");
        info.VideoType = TCameraType(AType);
        info.IP = cam->Address();
        info.UserName = AUser;
        info.PassWord = APassword;
        return info;
    }

    // Waits (events running) until the condition holds or AMs passed.
    template <class F> static bool WaitFor(F ACondition, int AMs = 20000) { return QTest::qWaitFor(ACondition, AMs); }

    // The requests of this test.
    QList<QJsonObject> Requests() const { return cam->Requests().mid(base); }

    static inline QTemporaryDir *FJpeg = nullptr;
    static inline vmtest::HttpCam *cam = nullptr;
    qsizetype base = 0;
    vmtest::VideoFolder folder;
    // Handed to each device made here. The devices are locals of the test bodies, so they are
    // freed before this member is.
    TRzPanel panel;
    QtMessageHandler previous = nullptr;
};

TEST_F(HttpCameraTest, FactoryMakesTheHttpFamilies)
{
    const struct
    {
        quint8 Type;
        const char *Class;
        // Expected before Connect, and again after Connect and DisConnect. Both calls answer true,
        // yet the state ends where it began: false for type 4, true for type 10.
        bool Connected;
    } rows[] = {{4, "TVideoHttp", false}, {10, "TVideoHttpVarnu", true}};
    for (const auto &row : rows) {
        std::unique_ptr<TVideoBase> d(CreateVideoDev(&panel, Camera(row.Type)));
        // The class name tells the families apart, since the type in the camera record is the same
        // for both afterwards.
        EXPECT_STREQ(d->metaObject()->className(), row.Class);
        // Both families record type 4 in the camera record.
        EXPECT_EQ(d->CameraInfo().VideoType, VHttp) << row.Class;
        EXPECT_EQ(d->Connected(), row.Connected) << row.Class;
        EXPECT_TRUE(d->Connect());
        EXPECT_TRUE(d->DisConnect());
        EXPECT_EQ(d->Connected(), row.Connected) << row.Class;
    }
    EXPECT_TRUE(Requests().isEmpty()) << "connecting asks the camera nothing";
}

TEST_F(HttpCameraTest, RequestsCarryTheCredentialsAsEachFamilyExpects)
{
    // Characters that would change the query if inserted as they stand.
    const QString user = QStringLiteral("ad min&cameraID=9");
    // Left unencoded, the & in the user name would end it at "ad min" and add a second cameraID of
    // 9, and the # here would cut off the rest of the address as a fragment.
    const QString password = QStringLiteral("p@ss/w#rd=1%?");
    const struct
    {
        quint8 Type;
        const char *Path;
    } rows[] = {{4, "/cgi-bin/image.cgi"}, {10, "/jpgimage/1/image.jpg"}};
    // Both rows share one log, so the expected total is 1 after the first row and 2 after the
    // second.
    int seen = 0;
    for (const auto &row : rows) {
        std::unique_ptr<TVideoBase> d(CreateVideoDev(&panel, Camera(row.Type, user, password)));
        const QString file = folder.Path(QStringLiteral("shot%1.jpg").arg(row.Type));
        // True says only that the fetch was started. The file appears later, while WaitFor runs
        // the event loop.
        ASSERT_TRUE(d->CaptureJPG(file));
        ASSERT_TRUE(WaitFor([&] { return QFile::exists(file); })) << row.Path;
        EXPECT_EQ(vmtest::ProbeSize(file), QStringLiteral("mjpeg,160,120"));
        const QList<QJsonObject> requests = Requests();
        // A client that sent credentials only after a 401 challenge would need two requests and
        // fail here.
        ASSERT_EQ(requests.size(), seen + 1) << "one request, credentials on the first";
        const QJsonObject r = requests.last();
        ++seen;
        EXPECT_EQ(r[QStringLiteral("path")].toString(), QLatin1String(row.Path));
        const QJsonObject query = r[QStringLiteral("query")].toObject();
        const QJsonObject headers = r[QStringLiteral("headers")].toObject();
        if (row.Type == 4) {
            // Query values are logged as lists, since a parameter may occur more than once; the
            // first one is compared.
            EXPECT_EQ(query[QStringLiteral("userName")].toArray().first().toString(), user);
            EXPECT_EQ(query[QStringLiteral("password")].toArray().first().toString(), password);
            EXPECT_EQ(query[QStringLiteral("cameraID")].toArray().first().toString(), QStringLiteral("1"));
            EXPECT_EQ(query.keys().size(), 3);
            EXPECT_EQ(headers[QStringLiteral("Accept")].toString(),
                      QStringLiteral("image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, "
                                     "application/x-shockwave-flash, */*"));
            EXPECT_EQ(headers[QStringLiteral("Accept-Language")].toString(), QStringLiteral("zh-cn"));
            EXPECT_EQ(headers[QStringLiteral("Content-Type")].toString(),
                      QStringLiteral("application/x-www-form-urlencoded"));
            EXPECT_EQ(headers[QStringLiteral("User-Agent")].toString(),
                      QStringLiteral("Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; SV1; Maxthon; .NET CLR "
                                     "1.1.4322)"));
            EXPECT_FALSE(headers.contains(QStringLiteral("Authorization")));
        } else {
            // Basic credentials are the user name, a colon and the password in UTF-8, then Base64.
            // Nothing may appear in the query.
            EXPECT_TRUE(query.isEmpty());
            EXPECT_EQ(headers[QStringLiteral("Authorization")].toString(),
                      QStringLiteral("Basic ") + QString::fromLatin1((user + u':' + password).toUtf8().toBase64()));
        }
    }
    for (const QString &line : Warnings())
        EXPECT_FALSE(line.contains(password)) << "logged: " << line.toStdString();
}

TEST_F(HttpCameraTest, OnlyStatus200IsAPicture)
{
    // Varnu asks once; the snapshot family asks again (here: twice more) and then gives up
    // with one log line that names neither address nor password.
    for (const char *mode : {"401", "404", "500"}) {
        ASSERT_TRUE(cam->Control(QByteArray("mode ") + mode));
        for (quint8 type : {quint8(10), quint8(4)}) {
            // Requests add up over modes and types, so each round counts from here: for 401 the
            // total goes from 0 to 1 with type 10, then to 4 with type 4.
            const int before = Requests().size();
            Warnings().clear();
            std::unique_ptr<TVideoBase> d(CreateVideoDev(&panel, Camera(type)));
            const QString file = folder.Path(QStringLiteral("no%1-%2.jpg").arg(mode).arg(type));
            ASSERT_TRUE(d->CaptureJPG(file));
            // Type 4 makes its first attempt and one more for each of the two pauses set in SetUp.
            const int expected = type == 4 ? 3 : 1;
            EXPECT_TRUE(WaitFor([&] { return Requests().size() == before + expected; }))
                << mode << " type " << int(type);
            if (auto *http = qobject_cast<TVideoHttp *>(d.get())) {
                // The last request is logged before its answer has been handled. Only when no
                // fetch is pending has the device given up and written its log line.
                EXPECT_TRUE(WaitFor([&] { return http->PendingFetches() == 0; }));
            }
            // Longer than the longest pause of 80 ms, so an attempt too many would be in the log
            // by now.
            QTest::qWait(150);
            EXPECT_EQ(Requests().size(), before + expected) << "no more attempts";
            EXPECT_FALSE(QFile::exists(file)) << mode;
            // Looks for the name's beginning rather than the whole name, so a partly written file
            // with another ending is found as well.
            EXPECT_TRUE(QDir(folder.Path()).entryList(QDir::Files).filter(QStringLiteral("no")).isEmpty())
                << "no temporary file left";
            if (type == 4) {
                ASSERT_EQ(Warnings().size(), 1);
                EXPECT_TRUE(Warnings().first().contains(QStringLiteral("given up after 3 attempts")));
                EXPECT_TRUE(Warnings().first().contains(QStringLiteral("camera 12 (门厅)"))) << "names its camera";
                EXPECT_FALSE(Warnings().first().contains(QStringLiteral("secret")));
                EXPECT_FALSE(Warnings().first().contains(QStringLiteral("127.0.0.1")));
            }
        }
    }
}

TEST_F(HttpCameraTest, CameraBackAfterFailuresReceivesTheRetry)
{
    // Two failures use up both pauses, and the third attempt is the last one allowed. A third
    // failure would lose the picture.
    ASSERT_TRUE(cam->Control("fail 2"));
    std::unique_ptr<TVideoBase> d(CreateVideoDev(&panel, Camera(4)));
    const QString file = folder.Path(QStringLiteral("late.jpg"));
    ASSERT_TRUE(d->CaptureJPG(file));
    ASSERT_TRUE(WaitFor([&] { return QFile::exists(file); }));
    EXPECT_EQ(Requests().size(), 3);
    EXPECT_EQ(vmtest::ProbeSize(file), QStringLiteral("mjpeg,160,120"));
}

TEST_F(HttpCameraTest, RetriesStopWithTheDeviceAndAtExit)
{
    ASSERT_TRUE(cam->Control("mode 500"));
    // Long enough to free the device, or to set AppExiting, between the first answer and the next
    // attempt.
    THttpPictureGet::RetryPauses() = {300, 300};
    {
        std::unique_ptr<TVideoBase> d(CreateVideoDev(&panel, Camera(4)));
        ASSERT_TRUE(d->CaptureJPG(folder.Path(QStringLiteral("a.jpg"))));
        ASSERT_TRUE(WaitFor([&] { return Requests().size() == 1; }));
    }
    // Outlasts both pauses together (600 ms), so either retry would have shown.
    QTest::qWait(700);
    EXPECT_EQ(Requests().size(), 1) << "a freed device asks no more";

    std::unique_ptr<TVideoBase> d(CreateVideoDev(&panel, Camera(4)));
    ASSERT_TRUE(d->CaptureJPG(folder.Path(QStringLiteral("b.jpg"))));
    ASSERT_TRUE(WaitFor([&] { return Requests().size() == 2; }));
    // Set while the fetch is between attempts. It must end by itself within the 2 s below, without
    // sending a third request to this log.
    AppExiting = true;
    auto *http = static_cast<TVideoHttp *>(d.get());
    EXPECT_TRUE(WaitFor([&] { return http->PendingFetches() == 0; }, 2000));
    EXPECT_EQ(Requests().size(), 2) << "no attempt after the program started closing";
}

TEST_F(HttpCameraTest, FreedDeviceAbortsItsRequestsAndWritesNothing)
{
    ASSERT_TRUE(cam->Control("mode late 400"));
    for (quint8 type : {quint8(4), quint8(10)}) {
        const QString file = folder.Path(QStringLiteral("gone%1.jpg").arg(type));
        {
            std::unique_ptr<TVideoBase> d(CreateVideoDev(&panel, Camera(type)));
            ASSERT_TRUE(d->CaptureJPG(file));
            ASSERT_TRUE(WaitFor([&] { return !Requests().isEmpty(); }));
        }
        // Outlasts the camera's delay of 400 ms, so a request still running would have received
        // its picture by now.
        QTest::qWait(700);
        EXPECT_FALSE(QFile::exists(file)) << int(type);
    }
}

TEST_F(HttpCameraTest, TemporaryCaptureIsTrueOnlyWithAFile)
{
    const QString expected = folder.Path(QStringLiteral("EventPhoto/TempCapt/TempCapture20260304050607T-7.jpg"));
    const struct
    {
        const char *Mode;
        bool Saved;
    } rows[] = {{"ok", true}, {"404", false}, {"500", false}};
    for (quint8 type : {quint8(4), quint8(10)})
        for (const auto &row : rows) {
            // The fixed clock and random number give every round the same file name. A picture
            // left by the "ok" row would spoil the check that a failed capture leaves no file.
            QFile::remove(expected);
            ASSERT_TRUE(cam->Control(QByteArray("mode ") + row.Mode));
            std::unique_ptr<TVideoBase> d(CreateVideoDev(&panel, Camera(type)));
            const int before = Requests().size();
            // Unlike CaptureJPG, this call waits for the outcome, so its result, the file and the
            // request count can be checked at once.
            EXPECT_EQ(d->GetImageTemp(), row.Saved) << row.Mode << " type " << int(type);
            // Holds for the snapshot family too: the retry pauses set in SetUp are not used here,
            // even after a 500.
            EXPECT_EQ(Requests().size(), before + 1) << "one attempt for a temporary capture";
            if (row.Saved) {
                EXPECT_EQ(QDir::cleanPath(d->CapTureFile()), QDir::cleanPath(expected));
                EXPECT_EQ(vmtest::ProbeSize(d->CapTureFile()), QStringLiteral("mjpeg,160,120"));
            } else {
                EXPECT_TRUE(d->CapTureFile().isEmpty());
                EXPECT_FALSE(QFile::exists(expected));
            }
        }
}

TEST_F(HttpCameraTest, SilentOrUnreachableCameraFailsWithinTheTimeOut)
{
    ASSERT_TRUE(cam->Control("mode silence"));
    std::unique_ptr<TVideoBase> varnu(CreateVideoDev(&panel, Camera(10)));
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(varnu->GetImageTemp());
    // Bounded: the wait gives up at twice the time-out and a second (slack for a loaded machine).
    EXPECT_LT(clock.elapsed(), 2 * TVideoVarnu::ReadTimeoutMs + 4000);
    // The lower bound shows that the call really waited for an answer instead of failing at once;
    // 100 ms allows for a timer that fires a little early.
    EXPECT_GE(clock.elapsed(), TVideoVarnu::ReadTimeoutMs - 100);
    EXPECT_TRUE(varnu->CapTureFile().isEmpty());

    // Nobody listens: an event capture still starts (and answers true), nothing is written.
    RCameraInfo nowhere = Camera(4);
    nowhere.IP = QStringLiteral("127.0.0.1:1");
    std::unique_ptr<TVideoBase> http(CreateVideoDev(&panel, nowhere));
    const QString file = folder.Path(QStringLiteral("nowhere.jpg"));
    EXPECT_TRUE(http->CaptureJPG(file));
    // The refused connections go through the same retries, so the fetch is over only after the
    // pauses of 40 and 80 ms.
    EXPECT_TRUE(WaitFor([&] { return static_cast<TVideoHttp *>(http.get())->PendingFetches() == 0; }));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(http->GetImageTemp());
}

TEST_F(HttpCameraTest, CaptureRefusedWithoutFileNameOrUsableAddress)
{
    std::unique_ptr<TVideoBase> varnu(CreateVideoDev(&panel, Camera(10)));
    // The address is a good one here, so the missing file name alone causes the refusal.
    EXPECT_FALSE(varnu->CaptureJPG(QString()));
    // A slash would turn part of the address into a path, and a space cannot stand in a host name.
    for (const char *ip : {"", "host/other", "a b"}) {
        RCameraInfo info = Camera(4);
        info.IP = QString::fromLatin1(ip);
        std::unique_ptr<TVideoBase> d(CreateVideoDev(&panel, info));
        EXPECT_FALSE(d->CaptureJPG(folder.Path(QStringLiteral("x.jpg")))) << ip;
        info.VideoType = VVarnu;
        std::unique_ptr<TVideoBase> v(CreateVideoDev(&panel, info));
        EXPECT_FALSE(v->CaptureJPG(folder.Path(QStringLiteral("x.jpg")))) << ip;
    }
    // Gives a request that was started in spite of the refusal time to reach the log before it is
    // counted.
    QTest::qWait(100);
    EXPECT_TRUE(Requests().isEmpty());
}

TEST_F(HttpCameraTest, EventPictureIsAsynchronous)
{
    // GetImage checks for the file right after starting the fetch: false, and the picture
    // arrives a moment later.
    std::unique_ptr<TVideoBase> d(CreateVideoDev(&panel, Camera(4)));
    // Without an ending: GetImage adds ".jpg" itself, as the wait below shows.
    const QString name = folder.Path(QStringLiteral("event"));
    EXPECT_FALSE(d->GetImage(name));
    EXPECT_TRUE(WaitFor([&] { return QFile::exists(name + QStringLiteral(".jpg")); }));
}

} // namespace

// ThreadSanitizer: the tools these tests run (ffmpeg, ffprobe, Python) are started with QProcess
// once Qt's threads run; the child only sets up and executes the tool, which the sanitizer's
// check for threads started after a fork in a threaded parent would still stop.
extern "C" const char *__tsan_default_options()
{
    // The sanitizer's runtime looks this function up by its C name at start-up, so it must stay
    // outside the unnamed namespace. In a build without the sanitizer nothing calls it.
    return "die_after_fork=0";
}

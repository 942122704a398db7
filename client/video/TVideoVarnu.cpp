// Varnu library object: optional INFSDK binding shared by the process, picture fetches with
// basic credentials.
#include "video/TVideoVarnu.h"

#include "platform/CodePage936.h"
#include "platform/ProgramPath.h"
#include "platform/TDllBinder.h"
#include "video/THttpPictureGet.h"

#include <QHash>
#include <QNetworkAccessManager>
#include <QUrl>

#include <mutex>

namespace {
using TInfRealDataCallBack = void (*)(int32_t AHandle, uint16_t ADataType, const uint8_t *ABuffer, int32_t ASize,
                                      void *AUser);

// The one binding of both libraries for the whole process, with its users counted. The pointers,
// the count and the device table are read and changed under InfLock. A null pointer means that its
// library is not bound.
struct RInfSdk
{
    TDllBinder Net, Play;
    int32_t (*INFNET_Init)() = nullptr;
    int32_t (*INFNET_Cleanup)() = nullptr;
    int32_t (*INFNET_Login)(const char *, int32_t, const char *, const char *) = nullptr;
    int32_t (*INFNET_StartRealData)(int32_t, RInfRealDataParam *, TInfRealDataCallBack, void *) = nullptr;
    int32_t (*INFNET_Logout)(int32_t) = nullptr;
    int32_t (*INFNET_GetLastError)() = nullptr;
    int32_t (*INFPLAY_Init)() = nullptr;
    int32_t (*INFPLAY_Cleanup)() = nullptr;
    int32_t (*INFPLAY_OpenStream)(const uint8_t *, int32_t) = nullptr;
    int Users = 0;
    // Devices by the key given to the library as user value, for its data callback.
    QHash<quint32, TVideoVarnu *> Devices;
    quint32 NextKey = 1;
};

std::mutex &InfLock()
{
    static std::mutex lock;
    return lock;
}

RInfSdk &Inf()
{
    static RInfSdk sdk;
    return sdk;
}

// Binds one library's names; a library lacking one of them is not used at all.
template <class... F> void LoadOne(TDllBinder &ABinder, const QString &AName, std::pair<const char *, F *>... AEntries)
{
    // Runs for each new device; a library that is already loaded is left alone, and one that
    // failed to load is tried again.
    if (ABinder.IsLoaded() || !ABinder.Load(ProgramPath::File(QStringLiteral("VideoDll/VideoVarNu/lib") + AName + ".so")))
        return;
    // The fold stops at the first name that is missing. All pointers are then cleared, also those
    // already bound, since they would point into unloaded code after Unload.
    if (!(ABinder.Bind(AEntries.first, *AEntries.second) && ...)) {
        ((*AEntries.second = nullptr), ...);
        ABinder.Unload();
    }
}

void LoadInfSdk()
{
    RInfSdk &s = Inf();
    LoadOne(s.Net, QStringLiteral("INFSDK_Net"), std::pair{"INFNET_Init", &s.INFNET_Init},
            std::pair{"INFNET_Cleanup", &s.INFNET_Cleanup}, std::pair{"INFNET_Login", &s.INFNET_Login},
            std::pair{"INFNET_StartRealData", &s.INFNET_StartRealData}, std::pair{"INFNET_Logout", &s.INFNET_Logout},
            std::pair{"INFNET_GetLastError", &s.INFNET_GetLastError});
    LoadOne(s.Play, QStringLiteral("INFSDK_Play"), std::pair{"INFPLAY_Init", &s.INFPLAY_Init},
            std::pair{"INFPLAY_Cleanup", &s.INFPLAY_Cleanup}, std::pair{"INFPLAY_OpenStream", &s.INFPLAY_OpenStream});
}

// Handles packets of data type 0 and drops the others. The key comes back as the user value; a key
// no longer in the table finds no device, so a late packet for a destroyed object is ignored.
void InfRealDataCallBack(int32_t, uint16_t ADataType, const uint8_t *ABuffer, int32_t ASize, void *AUser)
{
    if (ADataType != 0)
        return;
    // Held until the handle is stored: the destructor needs the same lock to remove its key, so
    // the device can't go away in between.
    std::lock_guard<std::mutex> guard(InfLock());
    RInfSdk &s = Inf();
    TVideoVarnu *device = s.Devices.value(quint32(reinterpret_cast<quintptr>(AUser)), nullptr);
    if (device && s.INFPLAY_OpenStream)
        device->PlayHandle.store(s.INFPLAY_OpenStream(ABuffer, ASize));
}
} // namespace

TVideoVarnu::TVideoVarnu(QObject *AParent) : QObject(AParent)
{
    std::lock_guard<std::mutex> guard(InfLock());
    RInfSdk &s = Inf();
    LoadInfSdk();
    ++s.Users;
    FKey = s.NextKey++;
    s.Devices.insert(FKey, this);
}

TVideoVarnu::~TVideoVarnu()
{
    // The fetches use FNet, another child of this object, and report into FEvent. Deleting them
    // here ends them while both still exist.
    for (THttpPictureGet *fetch : findChildren<THttpPictureGet *>(Qt::FindDirectChildrenOnly))
        delete fetch;
    std::lock_guard<std::mutex> guard(InfLock());
    RInfSdk &s = Inf();
    s.Devices.remove(FKey);
    // Unloading while another device may still use them would pull the code from under it.
    if (--s.Users == 0) {
        // Cleared together with the unload, so that NetLoaded and PlayLoaded answer false and no
        // later call jumps into code that is gone.
        s.INFNET_Init = nullptr, s.INFNET_Cleanup = nullptr, s.INFNET_Login = nullptr;
        s.INFNET_StartRealData = nullptr, s.INFNET_Logout = nullptr, s.INFNET_GetLastError = nullptr;
        s.INFPLAY_Init = nullptr, s.INFPLAY_Cleanup = nullptr, s.INFPLAY_OpenStream = nullptr;
        s.Net.Unload();
        s.Play.Unload();
    }
}

bool TVideoVarnu::NetLoaded()
{
    std::lock_guard<std::mutex> guard(InfLock());
    return Inf().INFNET_Init != nullptr;
}

bool TVideoVarnu::PlayLoaded()
{
    std::lock_guard<std::mutex> guard(InfLock());
    return Inf().INFPLAY_Init != nullptr;
}

QUrl TVideoVarnu::ImageUrl(const QString &Ip)
{
    const QUrl url = QUrl::fromEncoded("http://" + Ip.toUtf8() + "/jpgimage/1/image.jpg", QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || url.path() != QLatin1String("/jpgimage/1/image.jpg"))
        return QUrl();
    return url;
}

THttpPictureGet *TVideoVarnu::GetImageHttp(const QString &Ip, const QString &User, const QString &Password,
                                           const QString &fileName)
{
    if (fileName.isEmpty())
        return nullptr;
    const QUrl url = ImageUrl(Ip);
    if (url.isEmpty())
        return nullptr;
    // Cleared before the start, so a true value seen later comes from a fetch that finished after
    // this point.
    FEvent.store(false);
    // Made at the first fetch and then shared by the later ones of this object.
    if (!FNet)
        FNet = new QNetworkAccessManager(this);
    THttpPictureGet::RRequest request;
    request.Url = url;
    // Basic credentials with the first request, not after a challenge.
    request.Headers = {{"Authorization", "Basic " + (User + u':' + Password).toUtf8().toBase64()}};
    request.ReadTimeoutMs = ReadTimeoutMs;
    request.FileName = fileName;
    request.LogClass = QStringLiteral("TVideoHttpVarnu");
    auto *fetch = new THttpPictureGet(FNet, request, this);
    connect(fetch, &THttpPictureGet::Finished, this, [this](bool ASaved) {
        if (ASaved)
            FEvent.store(true);
    });
    // The fetch deletes itself through the event loop once finished, so a caller must not keep the
    // returned pointer beyond that.
    connect(fetch, &THttpPictureGet::Finished, fetch, &QObject::deleteLater);
    fetch->Start();
    return fetch;
}

bool TVideoVarnu::Init()
{
    std::lock_guard<std::mutex> guard(InfLock());
    RInfSdk &s = Inf();
    // Any nonzero answer counts as success. The play library is not started when the net library
    // is missing or fails.
    if (!s.INFNET_Init || !s.INFNET_Init())
        return false;
    return s.INFPLAY_Init && s.INFPLAY_Init();
}

bool TVideoVarnu::Login(const QString &sDevIP, qint32 nDevPort, const QString &sUserName, const QString &sPassword)
{
    int32_t (*login)(const char *, int32_t, const char *, const char *) = nullptr;
    {
        // Only the pointer is copied under the lock; the call itself runs without it. The data
        // callback takes the same lock and would have to wait as long as a library call held it.
        std::lock_guard<std::mutex> guard(InfLock());
        login = Inf().INFNET_Login;
    }
    if (!login)
        return false;
    QByteArray pwd = CodePage936::encode(sPassword);
    // The encoded temporaries live until the end of this statement, so their pointers stay valid
    // during the call.
    UserID = login(CodePage936::encode(sDevIP).constData(), nDevPort, CodePage936::encode(sUserName).constData(),
                   pwd.constData());
    // Overwrites the encoded copy of the password as soon as the library has returned.
    pwd.fill('\0');
    if (UserID == -1)
        GetLastError();
    return UserID != -1;
}

bool TVideoVarnu::StartReal(qint64 value)
{
    Q_UNUSED(value);
    // UserID starts at -1, so a stream can't be started before a login.
    if (UserID <= 0)
        return false;
    int32_t (*start)(int32_t, RInfRealDataParam *, TInfRealDataCallBack, void *) = nullptr;
    {
        std::lock_guard<std::mutex> guard(InfLock());
        start = Inf().INFNET_StartRealData;
    }
    if (!start)
        return false;
    // The library's user value is this object's key, which its data callback looks up.
    RInfRealDataParam param;
    LastError = start(UserID, &param, &InfRealDataCallBack, reinterpret_cast<void *>(quintptr(FKey)));
    // Taken before GetLastError, which overwrites LastError, the variable that holds the result of
    // the start until then.
    const bool ok = LastError != -1;
    GetLastError();
    return ok;
}

// Takes InfLock itself, and the mutex is not recursive, so callers must have released it.
// LastError keeps its value when the name is not bound.
void TVideoVarnu::GetLastError()
{
    std::lock_guard<std::mutex> guard(InfLock());
    if (Inf().INFNET_GetLastError)
        LastError = Inf().INFNET_GetLastError();
}

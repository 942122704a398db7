// The face terminal client: the library binding, the blocking bridge over the callback, the
// operations and the Face folder.
#include "access/TFace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <unordered_map>

#include "access/AccessLog.h"
#include "access/XFaceSDK.h"
#include "platform/IniFile.h"
#include "platform/CodePage936.h"
#include "platform/ProgramPath.h"
#include "platform/TDllBinder.h"

namespace {

// ---- the library binding ----

TDllBinder sdkDll;

struct TFaceSDK
{
    PXF_InitSDK InitSDK = nullptr;
    PXF_UnInitSDK UnInitSDK = nullptr;
    PXF_Connect Connect = nullptr;
    PXF_DisConnect DisConnect = nullptr;
    PXF_GetDevInfo GetDevInfo = nullptr;
    PXF_GetUserCount GetUserCount = nullptr;
    PXF_GetUsers GetUsers = nullptr;
    PXF_GetUserResource GetUserResource = nullptr;
    PXF_SetUserResource SetUserResource = nullptr;
    PXF_SynUser SynUser = nullptr;
    PXF_DeleteUsers DeleteUsers = nullptr;
    PXF_DeleteUsersEx DeleteUsersEx = nullptr;
};

std::mutex sdkLock;
TFaceSDK sdk;
std::atomic<bool> sdkLoaded{false};

// ---- the registry of clients the callback may reach ----

std::mutex registryLock;
std::unordered_map<quintptr, std::weak_ptr<TFace::TBridge>> registry;
quintptr nextContext = 1;

const char *const kAttrLabel[13] = {"设备属性ID",       "设备属性名称",     "设备属性IP",
                                    "设备属性时间",     "设备属性版本",     "设备属性图片宽",
                                    "设备属性图片高",   "设备属性类型",     "韦根输出类型，wg26或wg34或wgcobber",
                                    "音量百分比，0-100", "防拆报警功能开关", "识别判别阈值，30-100",
                                    "关闭或开启按键音"};

constexpr uint32_t bit(uint32_t type)
{
    return 1u << type;
}

// Replies that name what they answer.
constexpr uint32_t kNamed = bit(XF_CB_DEVINFO) | bit(XF_CB_DEVINFO2) | bit(XF_CB_RESOURCE);

} // namespace

bool LoadFaceSDK(const QString &APath)
{
    std::lock_guard lock(sdkLock);
    if (sdkLoaded)
        return true;
    const QString path = APath.isEmpty() ? ProgramPath::File(QStringLiteral("libxfsdk.so")) : APath;
    if (!sdkDll.Load(path)) {
        qCWarning(lcAccess) << "face terminal library not loaded:" << sdkDll.Error();
        return false;
    }
    TDllBinder &d = sdkDll;
    d.Bind("XF_InitSDK", sdk.InitSDK);
    d.Bind("XF_UnInitSDK", sdk.UnInitSDK);
    d.Bind("XF_Connect", sdk.Connect);
    d.Bind("XF_DisConnect", sdk.DisConnect);
    d.Bind("XF_GetDevInfo", sdk.GetDevInfo);
    d.Bind("XF_GetUserCount", sdk.GetUserCount);
    d.Bind("XF_GetUsers", sdk.GetUsers);
    d.Bind("XF_GetUserResource", sdk.GetUserResource);
    d.Bind("XF_SetUserResource", sdk.SetUserResource);
    d.Bind("XF_SynUser", sdk.SynUser);
    d.Bind("XF_DeleteUsers", sdk.DeleteUsers);
    d.Bind("XF_DeleteUsersEx", sdk.DeleteUsersEx);
    if (sdk.InitSDK)
        sdk.InitSDK();
    sdkLoaded = true;
    return true;
}

void UnloadFaceSDK()
{
    std::lock_guard lock(sdkLock);
    if (!sdkLoaded)
        return;
    sdkLoaded = false;
    sdk = TFaceSDK();
    sdkDll.Unload();
}

bool FaceSDKLoaded()
{
    return sdkLoaded;
}

// ---- the bridge ----

struct TFace::TBridge
{
    quintptr Context = 0;
    std::mutex Serial; // one request at a time, whichever thread asks
    std::mutex Lock;
    std::condition_variable Wake;
    // The waiting request: the reply types it takes, its generation, and for attribute and
    // resource requests what the reply must name.
    uint32_t ExpectMask = 0;
    quint64 Gen = 0, DoneGen = 0;
    quint32 ExpectVType = 0;
    QByteArray ExpectNo;
    qint64 ExpectAbove = -1; // users: only IDs above this one are taken

    std::atomic<bool> Connected{false};
    std::atomic<quint32> Handle{0};
    // Reply fields, cleared before each request.
    qint32 ConnectStatus = -1;
    RDevAttr DevAttr;
    qint32 CountRet = 0;
    quint32 TotalNum = 0, OnceNum = 0;
    qint32 FaceNumofPekage = 0;
    qint32 FMaxID = 0;
    struct Resource
    {
        bool Got = false;
        qint32 ret = 0;
        QByteArray szNo;
        QByteArray Data;
    } Res[2];
    qint32 EditRet = 0;
    QList<QByteArray> EditNos;
    qint32 DeleteRet = 0;
    QList<XF_RFace> FaceList;
    QList<RDevAttr> DEVList;

    std::function<void(const QString &)> OnCallBackMsg; // user-interface thread only

    // Requests that timed out after the library accepted them: a reply of that kind arriving
    // before Until is theirs, not the next request's, and is dropped. Replies that name what
    // they answer (attributes, resources) are matched by content instead.
    struct Stale
    {
        uint32_t Mask;
        std::chrono::steady_clock::time_point Until;
    };
    std::deque<Stale> Owed;
    const int *StaleMs = nullptr; // the owner's Waits.Stale

    void clearReplies()
    {
        ConnectStatus = -1;
        DevAttr = RDevAttr();
        CountRet = 0;
        FaceNumofPekage = 0;
        FMaxID = 0;
        Res[0] = Res[1] = Resource();
        EditRet = 0;
        EditNos.clear();
        DeleteRet = 0;
    }

    // Posts a text to the user-interface thread. The closure owns the text outright (moved in,
    // not shared), so no reference count is released on two threads.
    void post(QString text)
    {
        QCoreApplication *app = QCoreApplication::instance();
        if (!app)
            return;
        std::weak_ptr<TBridge> self = selfRef;
        QMetaObject::invokeMethod(
            app,
            [self, text = std::move(text)] {
                if (auto b = self.lock(); b && b->OnCallBackMsg)
                    b->OnCallBackMsg(text);
            },
            Qt::QueuedConnection);
    }

    // Sends a request (call answers the library's acceptance) and waits for its reply.
    template <class Call>
    bool request(uint32_t mask, int waitMs, Call &&call, quint32 vtype = 0, const QByteArray &no = {},
                 qint64 above = -1)
    {
        std::lock_guard one(Serial);
        quint64 mine;
        {
            std::lock_guard lock(Lock);
            mine = ++Gen;
            ExpectMask = mask;
            ExpectVType = vtype;
            ExpectNo = no;
            ExpectAbove = above;
            clearReplies();
        }
        const int accepted = call();
        std::unique_lock lock(Lock);
        bool ok = false;
        if (accepted == 1)
            ok = Wake.wait_for(lock, std::chrono::milliseconds(waitMs), [&] { return DoneGen == mine; });
        if (Gen == mine) {
            if (accepted == 1 && !ok && !(mask & kNamed))
                Owed.push_back({mask, std::chrono::steady_clock::now() + std::chrono::milliseconds(StaleMs ? *StaleMs : 0)});
            ExpectMask = 0; // whatever comes from now on is stale
        }
        return ok;
    }

    void handle(uint32_t handle, uint32_t type, const void *reply);

    std::weak_ptr<TBridge> selfRef;
};

void TFace::TBridge::handle(uint32_t handle, uint32_t type, const void *reply)
{
    if (type == XF_CB_DISCONNECT)
        Connected = false; // the connection is gone whoever asked
    if (type >= 32)
        return;
    QString message;
    {
        std::lock_guard lock(Lock);
        const auto now = std::chrono::steady_clock::now();
        while (!Owed.empty() && Owed.front().Until < now)
            Owed.pop_front();
        for (auto it = Owed.begin(); it != Owed.end(); ++it)
            if (it->Mask & bit(type)) {
                Owed.erase(it);
                return; // the late reply of a request that already failed
            }
        if (!(ExpectMask & bit(type)) || DoneGen == Gen)
            return; // nobody waits for this reply: stale or unasked
        switch (type) {
        case XF_CB_CONNECT: {
            if (!reply)
                return;
            qint32 status;
            std::memcpy(&status, reply, sizeof status);
            ConnectStatus = status;
            Handle = 0;
            Connected = status == 0;
            if (status == 0)
                Handle = handle;
            message = QStringLiteral("连接：%1;handle:%2")
                          .arg(Connected ? QStringLiteral("True") : QStringLiteral("False"))
                          .arg(Handle.load());
            break;
        }
        case XF_CB_DISCONNECT:
            break;
        case XF_CB_DEVINFO:
        case XF_CB_DEVINFO2: {
            if (!reply)
                return;
            const auto *r = static_cast<const XF_DEV_ATT_RET *>(reply);
            if (r->vtype != ExpectVType)
                return;
            DevAttr.ret = r->ret;
            DevAttr.vtype = r->vtype;
            if (r->data && r->size > 0 && r->size <= 65536)
                DevAttr.data = QByteArray(reinterpret_cast<const char *>(r->data), int(r->size));
            break;
        }
        case XF_CB_USERCOUNT: {
            if (!reply)
                return;
            const auto *r = static_cast<const XF_GET_COUNT_RET *>(reply);
            CountRet = r->ret;
            TotalNum = r->totalNum;
            OnceNum = r->onceNum;
            message = QStringLiteral("用户数量：%1").arg(TotalNum);
            break;
        }
        case XF_CB_USERS: {
            if (!reply)
                return;
            const auto *r = static_cast<const XF_GET_USERS_RET *>(reply);
            if (r->count > MaxPackage)
                return; // a package larger than any terminal sends: refused whole
            FaceNumofPekage = qint32(r->count);
            if (r->count && r->userAry) {
                for (uint32_t i = 0; i < r->count; ++i) {
                    const XF_USER_INFO &u = r->userAry[i];
                    if (qint64(u.dwID) <= ExpectAbove)
                        continue; // a user of an earlier package again: not kept twice
                    XF_RFace f;
                    f.dwID = qint32(u.dwID);
                    f.Code = FromField(u.szNo, 33);
                    f.Name = FromField(u.szName, sizeof u.szName);
                    f.CardNo = FromField(u.szCardNo, sizeof u.szCardNo);
                    f.Dept = FromField(u.szDept, sizeof u.szDept);
                    FMaxID = std::max(FMaxID, f.dwID);
                    FaceList.append(f);
                }
            }
            break;
        }
        case XF_CB_RESOURCE: {
            if (!reply)
                return;
            const auto *r = static_cast<const XF_USER_RESOURCE_RET *>(reply);
            const quint32 vt = r->userRes.vtype;
            if ((vt != 1 && vt != 2) || vt != ExpectVType)
                return;
            const QByteArray no(r->szNo, int(strnlen(r->szNo, sizeof r->szNo)));
            if (no != ExpectNo)
                return;
            Resource &e = Res[vt - 1];
            e.Got = true;
            e.ret = r->ret;
            e.szNo = no;
            if (r->data && r->size > 0) {
                if (r->size > quint32(MaxResourceIn))
                    e.ret = -1; // refused: larger than any photo or feature file
                else
                    e.Data = QByteArray(reinterpret_cast<const char *>(r->data), int(r->size));
            }
            break;
        }
        case XF_CB_EDITUSERS:
        case XF_CB_EDITUSERS2: {
            if (!reply)
                return;
            const auto *r = static_cast<const XF_ADD_MOD_DEL_USERS_RET *>(reply);
            EditRet = r->ret;
            if (type == XF_CB_EDITUSERS && r->userNoAry && r->count <= MaxPackage)
                for (uint32_t i = 0; i < r->count; ++i)
                    if (r->userNoAry[i].userNo)
                        EditNos.append(QByteArray(r->userNoAry[i].userNo, int(strnlen(r->userNoAry[i].userNo, 36))));
            break;
        }
        case XF_CB_SETRESOURCE:
            break;
        case XF_CB_DELETE: {
            if (!reply)
                return;
            DeleteRet = static_cast<const XF_COMMON_RET *>(reply)->ret;
            message = QStringLiteral("Act :删除全部人ret:%1").arg(DeleteRet);
            break;
        }
        default:
            return;
        }
        DoneGen = Gen;
    }
    Wake.notify_all();
    if (!message.isEmpty())
        post(std::move(message));
}

// ---- TFace ----

TFace::TFace() : FBridge(std::make_shared<TBridge>())
{
    FBridge->selfRef = FBridge;
    FBridge->StaleMs = &Waits.Stale;
    std::lock_guard lock(registryLock);
    FBridge->Context = nextContext++;
    registry[FBridge->Context] = FBridge;
}

TFace::~TFace()
{
    std::lock_guard lock(registryLock);
    registry.erase(FBridge->Context);
}

void TFace::FaceSDKCallback(uint32_t handle, uint32_t type, const void *reply, void *context)
{
    std::shared_ptr<TBridge> b;
    {
        std::lock_guard lock(registryLock);
        auto it = registry.find(reinterpret_cast<quintptr>(context));
        if (it == registry.end())
            return;
        b = it->second.lock();
    }
    if (b)
        b->handle(handle, type, reply);
}

void TFace::HandleReply(uint32_t handle, uint32_t type, const void *reply)
{
    FBridge->handle(handle, type, reply);
}

void TFace::ExpectReply(uint32_t Mask, quint32 VType, const QByteArray &UserNo)
{
    std::lock_guard lock(FBridge->Lock);
    ++FBridge->Gen;
    FBridge->ExpectMask = Mask;
    FBridge->ExpectVType = VType;
    FBridge->ExpectNo = UserNo;
    FBridge->ExpectAbove = -1;
    FBridge->clearReplies();
}

bool TFace::Connected() const
{
    return FBridge->Connected;
}

quint32 TFace::Handle() const
{
    return FBridge->Handle;
}

void TFace::SetOnCallBackMsg(std::function<void(const QString &)> AHandler)
{
    FBridge->OnCallBackMsg = std::move(AHandler);
}

void TFace::report(const QString &Text) const
{
    FBridge->post(Text);
}

QString TFace::FaceFolder() const
{
    const QString base = FacePath.isEmpty() ? ProgramPath::Folder() : QFileInfo(FacePath).path() + QLatin1Char('/');
    return ProgramPath::Resolve(base + QStringLiteral("Face/"));
}

bool TFace::IsSafeCode(const QString &Code)
{
    static const QRegularExpression re(QStringLiteral("^[0-9A-Za-z_-]{1,35}$"));
    return re.match(Code).hasMatch();
}

QByteArray TFace::AnsiField(const QString &Text, int FieldSize)
{
    const QByteArray b = CodePage936::encode(Text);
    int n = 0;
    while (n < b.size()) {
        const int step = quint8(b[n]) >= 0x81 && n + 1 < b.size() ? 2 : 1;
        if (n + step > FieldSize - 1)
            break;
        n += step;
    }
    QByteArray out = b.left(n);
    out.append(QByteArray(FieldSize - n, '\0'));
    return out;
}

QString TFace::FromField(const char *AField, int FieldSize)
{
    return CodePage936::decode(QByteArray(AField, int(strnlen(AField, size_t(FieldSize)))));
}

QString TFace::DefaultPassword()
{
    return IniFile(ProgramPath::File(QStringLiteral("Config.ini")))
        .ReadString(QStringLiteral("AESKEY"), QStringLiteral("FacePassword"), QStringLiteral("907218"));
}

bool TFace::XFInitSDK()
{
    return sdk.InitSDK && sdk.InitSDK() == 1;
}

bool TFace::XFUnInitSDK()
{
    return sdk.UnInitSDK && sdk.UnInitSDK() == 1;
}

bool TFace::XFConnect(const QString &ip, const QString &password, int Port)
{
    if (Connected())
        return true;
    if (!sdk.Connect)
        return false;
    const QByteArray aip = CodePage936::encode(ip);
    const QByteArray apw = CodePage936::encode(password.isEmpty() ? DefaultPassword() : password);
    void *ctx = reinterpret_cast<void *>(FBridge->Context);
    const bool ok = FBridge->request(bit(XF_CB_CONNECT), Waits.Connect, [&] {
        return sdk.Connect(aip.constData(), apw.constData(), Port, Port, &TFace::FaceSDKCallback, ctx);
    });
    return ok && Connected();
}

bool TFace::XFDisConnect()
{
    bool ok = true;
    const quint32 h = Handle();
    if (h != 0) {
        void *ctx = reinterpret_cast<void *>(FBridge->Context);
        ok = sdk.DisConnect &&
             FBridge->request(bit(XF_CB_DISCONNECT), Waits.Connect, [&] { return sdk.DisConnect(h, ctx); });
    }
    FBridge->Handle = 0;
    FBridge->Connected = false;
    return ok;
}

bool TFace::XFGetDevInfo()
{
    {
        std::lock_guard lock(FBridge->Lock);
        FBridge->DEVList.clear();
    }
    if (!Connected() || !sdk.GetDevInfo)
        return false;
    void *ctx = reinterpret_cast<void *>(FBridge->Context);
    const quint32 h = Handle();
    for (quint32 a = 1; a <= 13; ++a) {
        if (!FBridge->request(bit(XF_CB_DEVINFO) | bit(XF_CB_DEVINFO2), Waits.DevInfo,
                              [&] { return sdk.GetDevInfo(h, a, ctx); }, a))
            return false;
        std::lock_guard lock(FBridge->Lock);
        FBridge->DEVList.append(FBridge->DevAttr);
    }
    report(QStringLiteral("设备属性：\r\n") + GetDevData());
    return true;
}

QString TFace::GetDevData() const
{
    QString out;
    int label = 0;
    for (const RDevAttr &a : DEVList()) {
        if (a.vtype >= 1 && a.vtype <= 13)
            label = int(a.vtype) - 1;
        out += QString::number(a.vtype) + QLatin1Char('.') + QString::fromUtf8(kAttrLabel[label]) +
               QLatin1Char('=') + QString::fromLatin1(a.data) + QStringLiteral("\r\n");
    }
    return out;
}

bool TFace::XFGetUserCount()
{
    if (!Connected() || !sdk.GetUserCount)
        return false;
    void *ctx = reinterpret_cast<void *>(FBridge->Context);
    const quint32 h = Handle();
    if (!FBridge->request(bit(XF_CB_USERCOUNT), Waits.Count, [&] { return sdk.GetUserCount(h, " id > 0 ", ctx); }))
        return false;
    report(QStringLiteral("数量：%1").arg(TotalNum()));
    return true;
}

bool TFace::XFGetUsers(qint32 maxIndex, qint32 &FaceNum, qint32 &MaxID)
{
    FaceNum = 0;
    MaxID = 0;
    if (!Connected() || !sdk.GetUsers)
        return false;
    void *ctx = reinterpret_cast<void *>(FBridge->Context);
    const quint32 h = Handle();
    const QByteArray cond = " id > " + QByteArray::number(maxIndex) + " ";
    const quint32 once = OnceNum();
    if (!FBridge->request(bit(XF_CB_USERS), Waits.Users, [&] { return sdk.GetUsers(h, cond.constData(), once, ctx); },
                          0, {}, maxIndex))
        return false;
    std::lock_guard lock(FBridge->Lock);
    FaceNum = FBridge->FaceNumofPekage;
    MaxID = FBridge->FMaxID;
    return true;
}

bool TFace::XFGetAllUsers(const std::function<bool()> &Broken)
{
    ResetDataList();
    if (!XFGetUserCount())
        return false;
    const quint32 total = TotalNum(), once = std::max<quint32>(OnceNum(), 1);
    const quint64 cap = (quint64(total) + once - 1) / once + 1;
    qint32 maxIndex = 0;
    for (quint64 pass = 0; pass < cap; ++pass) {
        if (Broken && Broken())
            return false;
        qint32 num = 0, maxID = 0;
        if (!XFGetUsers(maxIndex, num, maxID))
            return false;
        if (num == 0)
            return true;
        if (maxID <= maxIndex) {
            qCWarning(lcAccess) << "face terminal answered users not above" << maxIndex << "- reading stopped";
            return true;
        }
        maxIndex = maxID;
    }
    qCWarning(lcAccess) << "face terminal sent more packages than its count of" << total << "users allows";
    return true;
}

bool TFace::writeResource(const QString &Code, int vtype, const QByteArray &data)
{
    const QString folder = FaceFolder();
    if (!ProgramPath::MakeFolder(folder))
        return false;
    const QString file = QDir(folder).filePath(Code + (vtype == 1 ? QStringLiteral(".jpg") : QStringLiteral(".fea")));
    if (QFileInfo(file).absolutePath() != QFileInfo(QDir(folder).absolutePath()).absoluteFilePath())
        return false;
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit()) {
        qCWarning(lcAccess) << "face file not written:" << file;
        return false;
    }
    return true;
}

bool TFace::XFGetUserResource(const QString &Code)
{
    if (!Connected() || !sdk.GetUserResource)
        return false;
    if (!IsSafeCode(Code)) {
        qCWarning(lcAccess) << "face user number skipped, it cannot name a file:" << Code;
        report(QStringLiteral("用户编号无效，已跳过：") + Code);
        return false;
    }
    void *ctx = reinterpret_cast<void *>(FBridge->Context);
    const quint32 h = Handle();
    const QByteArray no = CodePage936::encode(Code);
    TBridge::Resource got[2];
    for (quint32 vt = 1; vt <= 2; ++vt) {
        XF_USER_RESOURCE res{};
        res.vtype = vt;
        const QByteArray id = AnsiField(Code, sizeof res.szResID);
        std::memcpy(res.szResID, id.constData(), sizeof res.szResID);
        if (!FBridge->request(bit(XF_CB_RESOURCE), Waits.Resource,
                              [&] { return sdk.GetUserResource(h, no.constData(), &res, ctx); }, vt, no))
            return false;
        std::lock_guard lock(FBridge->Lock);
        got[vt - 1] = FBridge->Res[vt - 1];
        if (got[vt - 1].ret < 0)
            return false;
    }
    QString photo, fea;
    if (got[0].Got && writeResource(Code, 1, got[0].Data))
        photo = Code + QStringLiteral(".jpg");
    if (got[1].Got && writeResource(Code, 2, got[1].Data))
        fea = Code + QStringLiteral(".fea");
    QList<XF_RFace> faces;
    {
        std::lock_guard lock(FBridge->Lock);
        for (XF_RFace &f : FBridge->FaceList)
            if (f.Code == Code) {
                if (!photo.isEmpty())
                    f.photoName = photo;
                if (!fea.isEmpty())
                    f.feaName = fea;
                faces.append(f);
            }
    }
    for (const XF_RFace &f : faces)
        report(QStringLiteral("   Code:%1\r\n   Name:%2\r\n   Dept:%3\r\n   CardNo:%4\r\n   photoName:%5\r\n   Fea:%6\r\n")
                   .arg(f.Code, f.Name, f.Dept, f.CardNo, f.photoName, f.feaName));
    return true;
}

bool TFace::sendResource(const QByteArray &UserNo, int vtype, const QString &File)
{
    QByteArray data;
    QFile f(File);
    if (f.exists()) {
        if (f.size() > MaxResourceOut) {
            qCWarning(lcAccess) << "face file larger than" << MaxResourceOut << "bytes, not sent:" << File;
            report(QStringLiteral("文件太大，未发送：") + File);
            return false;
        }
        if (f.open(QIODevice::ReadOnly))
            data = f.readAll();
    }
    if (data.isEmpty())
        data = QByteArray(1, '\0'); // a missing file goes as one zero byte
    void *ctx = reinterpret_cast<void *>(FBridge->Context);
    const quint32 h = Handle();
    return FBridge->request(bit(XF_CB_SETRESOURCE), Waits.SetResource, [&] {
        return sdk.SetUserResource(h, UserNo.constData(), quint32(vtype), 0,
                                   reinterpret_cast<const uint8_t *>(data.constData()), quint32(data.size()), ctx);
    });
}

bool TFace::XFSynUser(const XF_RFace &value)
{
    if (!Connected() || !sdk.SynUser || !sdk.SetUserResource)
        return false;
    if (!IsSafeCode(value.Code)) {
        qCWarning(lcAccess) << "employee code skipped, it cannot name a face file:" << value.Code;
        report(QStringLiteral("工号无效，已跳过：") + value.Code);
        return false;
    }
    XF_USER_INFO u{};
    u.dwID = quint32(value.dwID);
    auto put = [](char *field, int size, const QString &text) {
        const QByteArray b = AnsiField(text, size);
        std::memcpy(field, b.constData(), size_t(size));
    };
    put(u.szNo, sizeof u.szNo, value.Code);
    put(u.szName, sizeof u.szName, value.Name);
    put(u.szCardNo, sizeof u.szCardNo, value.CardNo);
    put(u.szDept, sizeof u.szDept, value.Dept);
    void *ctx = reinterpret_cast<void *>(FBridge->Context);
    const quint32 h = Handle();
    if (!FBridge->request(bit(XF_CB_EDITUSERS) | bit(XF_CB_EDITUSERS2), Waits.SynUser,
                          [&] { return sdk.SynUser(h, &u, ctx); }))
        return false;
    const QByteArray no = AnsiField(value.Code, 33);
    const QString folder = FaceFolder();
    return sendResource(no, 1, folder + value.Code + QStringLiteral(".jpg")) &&
           sendResource(no, 2, folder + value.Code + QStringLiteral(".fea"));
}

bool TFace::XFDeleteUsers(const QString &Code)
{
    if (!Connected() || !sdk.DeleteUsers)
        return false;
    const QByteArray no = AnsiField(Code, 32);
    const UserNoRec rec{no.constData()};
    void *ctx = reinterpret_cast<void *>(FBridge->Context);
    const quint32 h = Handle();
    if (!FBridge->request(bit(XF_CB_DELETE), Waits.Delete, [&] { return sdk.DeleteUsers(h, &rec, 1, ctx); }))
        return false;
    std::lock_guard lock(FBridge->Lock);
    return FBridge->DeleteRet == 1;
}

bool TFace::XFDeleteUsersEx()
{
    if (!Connected() || !sdk.DeleteUsersEx)
        return false;
    void *ctx = reinterpret_cast<void *>(FBridge->Context);
    const quint32 h = Handle();
    if (!FBridge->request(bit(XF_CB_DELETE), Waits.Delete, [&] { return sdk.DeleteUsersEx(h, " id > 0 ", ctx); }))
        return false;
    std::lock_guard lock(FBridge->Lock);
    return FBridge->DeleteRet == 1;
}

void TFace::ResetDataList()
{
    std::lock_guard lock(FBridge->Lock);
    FBridge->FaceList.clear();
}

int TFace::SearchFaceData(const QString &Code) const
{
    std::lock_guard lock(FBridge->Lock);
    for (int i = 0; i < FBridge->FaceList.size(); ++i)
        if (FBridge->FaceList[i].Code == Code)
            return i;
    return -1;
}

QList<XF_RFace> TFace::FaceList() const
{
    std::lock_guard lock(FBridge->Lock);
    return FBridge->FaceList;
}

int TFace::FacesNum() const
{
    std::lock_guard lock(FBridge->Lock);
    return FBridge->FaceList.size();
}

QList<RDevAttr> TFace::DEVList() const
{
    std::lock_guard lock(FBridge->Lock);
    return FBridge->DEVList;
}

quint32 TFace::TotalNum() const
{
    std::lock_guard lock(FBridge->Lock);
    return FBridge->TotalNum;
}

quint32 TFace::OnceNum() const
{
    std::lock_guard lock(FBridge->Lock);
    return FBridge->OnceNum;
}

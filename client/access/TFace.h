#pragma once

// The client of one face recognition terminal over the terminal library (XFaceSDK.h): each
// request becomes a blocking call with a time-out. A wait records the reply type it expects
// and a generation number; the library's callback (on its own thread) copies what it needs,
// wakes only the matching waiting request and posts its own copy of any message to the
// user-interface thread. Late and unexpected replies are dropped. Faces read are kept in
// FaceList; photos and feature data are files "<Code>.jpg" / "<Code>.fea" in the Face folder.

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

// One terminal user as the client keeps it.
struct XF_RFace
{
    qint32 dwID = 0;
    QString Code{}; // the terminal's user number, the employee code
    QString Name{};
    QString Dept{};
    QString CardNo{};
    QString photoName{};
    QString feaName{};
};

// One device attribute reply.
struct RDevAttr
{
    qint32 ret = 0;
    quint32 vtype = 0;
    QByteArray data;
};

// The process-wide binding of libxfsdk.so. APath empty: the program folder's libxfsdk.so.
// True when bound (also when it was bound already); a missing library gives false, a missing
// entry point leaves that operation answering false.
bool LoadFaceSDK(const QString &APath = QString());
// Frees the binding (tests; no TFace may be in use).
void UnloadFaceSDK();
bool FaceSDKLoaded();

class TFace
{
public:
    // Waits in ms, as the terminal protocol gives them; tests shorten them.
    struct TWaits
    {
        int Connect = 300, DevInfo = 300, Count = 300, Users = 2000, Resource = 3000, SetResource = 1500,
            SynUser = 300, Delete = 2000;
        // How long after a timed-out request its reply is still expected (and dropped).
        int Stale = 2000;
    };
    // Limits on what a reply may carry.
    static constexpr int MaxResourceOut = 327670;      // bytes of one resource sent
    static constexpr int MaxResourceIn = 4 * 1024 * 1024; // bytes of one resource received
    static constexpr quint32 MaxPackage = 10000;          // users of one package

    TFace();
    ~TFace();
    TFace(const TFace &) = delete;
    TFace &operator=(const TFace &) = delete;

    TWaits Waits;
    // Base path of the Face folder (its directory part); empty: the program folder.
    QString FacePath;
    QString FaceFolder() const;

    bool Connected() const;
    quint32 Handle() const;
    bool DllisOK() const { return FaceSDKLoaded(); }

    // Progress texts, called on the user-interface thread.
    void SetOnCallBackMsg(std::function<void(const QString &)> AHandler);

    bool XFInitSDK();
    bool XFUnInitSDK();
    // The password for a terminal that has none: Config.ini [AESKEY] FacePassword (never logged).
    static QString DefaultPassword();
    // An empty password takes the configured default.
    bool XFConnect(const QString &ip, const QString &password, int Port);
    bool XFDisConnect();
    bool XFGetDevInfo();
    QString GetDevData() const;
    bool XFGetUserCount();
    bool XFGetUsers(qint32 maxIndex, qint32 &FaceNum, qint32 &MaxID);
    // Every user: the count, then packages until one is empty, its IDs do not pass the last
    // one, or more packages than the count allows came; Broken ends it early.
    bool XFGetAllUsers(const std::function<bool()> &Broken = {});
    bool XFGetUserResource(const QString &Code);
    bool XFSynUser(const XF_RFace &value);
    bool XFDeleteUsers(const QString &Code);
    bool XFDeleteUsersEx();
    void ResetDataList();
    int SearchFaceData(const QString &Code) const;

    QList<XF_RFace> FaceList() const;
    int FacesNum() const;
    QList<RDevAttr> DEVList() const;
    quint32 TotalNum() const;
    quint32 OnceNum() const;

    // A user number that may name a file: 1 to 35 of [0-9A-Za-z_-].
    static bool IsSafeCode(const QString &Code);
    // Text in code page 936 for a fixed field: at most FieldSize - 1 bytes, never split inside
    // a two-byte character, zero-filled to FieldSize.
    static QByteArray AnsiField(const QString &Text, int FieldSize);
    // A fixed text field up to its first zero byte (or its end when it has none).
    static QString FromField(const char *AField, int FieldSize);

    // The library's callback (context: the client's registry number).
    static void FaceSDKCallback(uint32_t handle, uint32_t type, const void *reply, void *context);
    // The same for this client (tests and the fuzz target).
    void HandleReply(uint32_t handle, uint32_t type, const void *reply);
    // Opens a wait for a reply of the types in Mask (bit per type) naming VType and UserNo,
    // without a request (the fuzz target drives the callback handling with it).
    void ExpectReply(uint32_t Mask, quint32 VType, const QByteArray &UserNo);

    struct TBridge;

private:
    bool writeResource(const QString &Code, int vtype, const QByteArray &data);
    bool sendResource(const QByteArray &UserNo, int vtype, const QString &File);
    void report(const QString &Text) const;

    std::shared_ptr<TBridge> FBridge;
};

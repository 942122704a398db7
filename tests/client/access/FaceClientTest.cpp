// The face terminal client against the fake terminal library: every operation with success,
// refusal and time-out; late replies; user paging limits; resources to and from the Face
// folder (compared with cmp); unsafe user numbers; cut code page 936 texts; the attribute text;
// and the roads without the library or without an entry point.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>


#include "FakeXF.h"
#include "client/data/WaitUntil.h"
#include "access/TFace.h"
#include "platform/CodePage936.h"
#include "platform/ProgramPath.h"
#include "support/TestEnv.h"

namespace {

using vmtest::FakeXF;
enum Mode { Normal = vmtest::XFNormal, Refuse = vmtest::XFRefuse, Drop = vmtest::XFDrop, Late = vmtest::XFLate,
            WrongType = vmtest::XFWrongType, Fail = vmtest::XFFail };

const char *fakePath()
{
    return FakeXF::Path();
}

FakeXF &fake()
{
    return FakeXF::Get();
}

class FaceClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fake().Reset) << "VM_FAKE_XFSDK does not name the fake library";
        ASSERT_TRUE(dir.isValid());
        ProgramPath::SetFolder(dir.path());
        UnloadFaceSDK();
        ASSERT_TRUE(LoadFaceSDK(QString::fromLocal8Bit(fakePath())));
        fake().Reset();
        face = std::make_unique<TFace>();
        face->Waits = Generous();
        face->SetOnCallBackMsg([this](const QString &t) { messages << t; });
    }
    // Waits that a busy machine never exceeds for a reply the fake sends at once; the tests of
    // time-outs shorten the one they need.
    static TFace::TWaits Generous() { return TFace::TWaits{3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 2000}; }
    void TearDown() override
    {
        face.reset();
        fake().Drain();
        UnloadFaceSDK();
    }
    void connect()
    {
        ASSERT_TRUE(face->XFConnect(QStringLiteral("127.0.0.1"), QStringLiteral("pw"), 8000));
    }
    void users(int n)
    {
        for (int i = 1; i <= n; ++i)
            fake().AddUser(uint32_t(i * 10), QStringLiteral("E%1").arg(i).toLatin1(), "N", "100", "D");
    }
    void pump() { QCoreApplication::processEvents(); }
    QTemporaryDir dir;
    std::unique_ptr<TFace> face;
    QStringList messages;
};

} // namespace

TEST_F(FaceClientTest, EveryOperationSucceedsIsRefusedAndTimesOut)
{
    struct Op
    {
        const char *entry;
        std::function<bool(TFace &)> run;
    };
    const std::vector<Op> ops = {
        {"Connect", [](TFace &f) { return f.XFConnect(QStringLiteral("10.0.0.2"), {}, 8000); }},
        {"DisConnect", [](TFace &f) { return f.XFDisConnect(); }},
        {"GetDevInfo", [](TFace &f) { return f.XFGetDevInfo(); }},
        {"GetUserCount", [](TFace &f) { return f.XFGetUserCount(); }},
        {"GetUsers", [](TFace &f) { qint32 n, m; return f.XFGetUsers(0, n, m); }},
        {"GetUserResource", [](TFace &f) { return f.XFGetUserResource(QStringLiteral("E1")); }},
        {"SynUser", [](TFace &f) { return f.XFSynUser(XF_RFace{1, QStringLiteral("E1"), QStringLiteral("N")}); }},
        {"SetUserResource", [](TFace &f) { return f.XFSynUser(XF_RFace{1, QStringLiteral("E1"), QStringLiteral("N")}); }},
        {"DeleteUsers", [](TFace &f) { return f.XFDeleteUsers(QStringLiteral("E1")); }},
        {"DeleteUsersEx", [](TFace &f) { return f.XFDeleteUsersEx(); }},
    };
    users(1);
    for (const Op &op : ops) {
        for (int mode : {Normal, Refuse, Drop, Fail}) {
            SCOPED_TRACE(std::string(op.entry) + " mode " + std::to_string(mode));
            face = std::make_unique<TFace>();
            face->Waits = Generous();
            if (std::string(op.entry) != "Connect") {
                connect();
            }
            const int w = mode == Drop ? 100 : 3000;
            face->Waits = TFace::TWaits{w, w, w, w, w, w, w, w, 0};
            fake().Script(op.entry, mode, 0);
            const bool expect = mode == Normal || (mode == Fail && std::string(op.entry) != "Connect" &&
                                                   std::string(op.entry) != "DeleteUsers" &&
                                                   std::string(op.entry) != "DeleteUsersEx" &&
                                                   std::string(op.entry) != "GetUserResource");
            EXPECT_EQ(op.run(*face), expect);
            fake().Drain();
        }
    }
    // Not connected: every terminal operation answers false without a call; DisConnect true.
    face = std::make_unique<TFace>();
    const int before = fake().Lines().size();
    for (const Op &op : ops)
        if (std::string(op.entry) != "Connect") {
            EXPECT_EQ(op.run(*face), std::string(op.entry) == "DisConnect") << op.entry;
        }
    EXPECT_EQ(fake().Lines().size(), before) << "nothing reached the library";
    EXPECT_FALSE(face->Connected());
}

TEST_F(FaceClientTest, ConnectUsesConfiguredPasswordAndIsIdempotent)
{
    ASSERT_TRUE(face->XFConnect(QStringLiteral("10.0.0.2"), QString(), 9000));
    EXPECT_TRUE(face->Connected());
    EXPECT_EQ(face->Handle(), 77u);
    EXPECT_TRUE(face->XFConnect(QStringLiteral("10.0.0.2"), QString(), 9000));
    EXPECT_EQ(fake().Lines(), QStringList{QStringLiteral("Connect 10.0.0.2 907218 9000 9000")});
    // Posted from the library's thread after it woke the request: it may come a little later.
    EXPECT_TRUE(vmtest::WaitUntil([this] { return messages.contains(QStringLiteral("连接：True;handle:77")); }, 5000));
    EXPECT_TRUE(face->XFDisConnect());
    EXPECT_FALSE(face->Connected());
    EXPECT_EQ(face->Handle(), 0u);

    QFile ini(dir.filePath(QStringLiteral("Config.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[AESKEY]\nFacePassword=123456\n");
    ini.close();
    ASSERT_TRUE(face->XFConnect(QStringLiteral("10.0.0.3"), QString(), 9000));
    EXPECT_EQ(fake().Lines().last(), QStringLiteral("Connect 10.0.0.3 123456 9000 9000"));

    // A refused connection status leaves it unconnected.
    face = std::make_unique<TFace>();
    face->Waits = Generous();
    fake().Script("Connect", Fail, 0);
    EXPECT_FALSE(face->XFConnect(QStringLiteral("10.0.0.2"), QStringLiteral("x"), 1));
    EXPECT_FALSE(face->Connected());
}

TEST_F(FaceClientTest, LateAndWrongRepliesNeverAnswerTheNextRequest)
{
    connect();
    face->Waits.Delete = 60;
    // The first delete's reply comes after its wait; the second is never answered.
    fake().Script("DeleteUsers", Late, 150);
    fake().Script("DeleteUsers", Drop, 0);
    EXPECT_FALSE(face->XFDeleteUsers(QStringLiteral("E1")));
    face->Waits.Delete = 400;
    face->Waits.Stale = 0; // the second's reply is not awaited after its wait
    EXPECT_FALSE(face->XFDeleteUsers(QStringLiteral("E2"))) << "the first delete's late reply answered the second";
    fake().Drain();
    EXPECT_TRUE(face->XFDeleteUsers(QStringLiteral("E3")));

    // A reply of another type does not answer.
    fake().Script("GetUserCount", WrongType, 0);
    face->Waits.Count = 100;
    EXPECT_FALSE(face->XFGetUserCount());
    fake().Drain();

    // A late photo reply for one user does not answer the request for the next.
    users(2);
    face->Waits.Resource = 60;
    fake().Script("GetUserResource", Late, 150);
    EXPECT_FALSE(face->XFGetUserResource(QStringLiteral("E1")));
    face->Waits.Resource = 400;
    fake().Script("GetUserResource", Drop, 0);
    EXPECT_FALSE(face->XFGetUserResource(QStringLiteral("E2")));
    fake().Drain();
    EXPECT_FALSE(QFile::exists(face->FaceFolder() + QStringLiteral("E2.jpg")));
}

TEST_F(FaceClientTest, UserPagingEnds)
{
    connect();
    struct Case
    {
        const char *what;
        int users, once, totalClaim, repeat, expectFaces;
    } cases[] = {
        {"packages until an empty one", 5, 2, 0, 0, 5},
        {"no users: count 0 ends at once", 0, 2, 0, 0, 0},
        {"IDs not above the last one", 3, 2, 0, 1, 2},
        {"more packages than the count allows", 9, 1, 2, 0, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fake().Reset();
        users(c.users);
        fake().Set("onceNum", c.once);
        fake().Set("totalNum", c.totalClaim);
        fake().Set("repeatUsers", c.repeat);
        ASSERT_TRUE(face->XFGetAllUsers());
        EXPECT_EQ(face->FacesNum(), c.expectFaces);
    }
    qint32 n = -1, m = -1;
    fake().Reset();
    ASSERT_TRUE(face->XFGetUsers(0, n, m));
    EXPECT_EQ(n, 0);
    EXPECT_EQ(m, 0);
    face->ResetDataList();
    EXPECT_EQ(face->SearchFaceData(QStringLiteral("E1")), -1);
}

TEST_F(FaceClientTest, ResourcesToAndFromTheFaceFolder)
{
    connect();
    users(2);
    QByteArray photo(5000, '\0'), feature(700, '\0');
    for (int i = 0; i < photo.size(); ++i)
        photo[i] = char(i * 7);
    for (int i = 0; i < feature.size(); ++i)
        feature[i] = char(255 - i);
    fake().SetUserResource("E1", 1, reinterpret_cast<const uint8_t *>(photo.constData()), uint32_t(photo.size()));
    fake().SetUserResource("E1", 2, reinterpret_cast<const uint8_t *>(feature.constData()), uint32_t(feature.size()));
    ASSERT_TRUE(face->XFGetAllUsers());
    ASSERT_TRUE(face->XFGetUserResource(QStringLiteral("E1")));
    const QString folder = face->FaceFolder();
    EXPECT_EQ(folder, dir.path() + QStringLiteral("/Face/"));
    auto cmp = [this](const QString &file, const QByteArray &bytes) {
#ifdef __SANITIZE_THREAD__
        // ThreadSanitizer forbids new threads after a fork of this threaded process; compare here.
        QFile f(file);
        return f.open(QIODevice::ReadOnly) && f.readAll() == bytes ? 0 : 1;
#else
        const QString ref = dir.filePath(QStringLiteral("ref.bin"));
        QFile r(ref);
        EXPECT_TRUE(r.open(QIODevice::WriteOnly));
        r.write(bytes);
        r.close();
        return QProcess::execute(QStringLiteral("cmp"), {ref, file});
#endif
    };
    EXPECT_EQ(cmp(folder + QStringLiteral("E1.jpg"), photo), 0);
    EXPECT_EQ(cmp(folder + QStringLiteral("E1.fea"), feature), 0);
    const XF_RFace f = face->FaceList().at(face->SearchFaceData(QStringLiteral("E1")));
    EXPECT_EQ(f.photoName, QStringLiteral("E1.jpg"));
    EXPECT_EQ(f.feaName, QStringLiteral("E1.fea"));

    // Sending back: the files' bytes; a missing file as one zero byte.
    ASSERT_TRUE(face->XFSynUser(XF_RFace{1, QStringLiteral("E1"), QStringLiteral("N")}));
    EXPECT_EQ(fake().Got("E1", 1), photo);
    EXPECT_EQ(fake().Got("E1", 2), feature);
    ASSERT_TRUE(face->XFSynUser(XF_RFace{2, QStringLiteral("E9"), QStringLiteral("N")}));
    EXPECT_EQ(fake().Got("E9", 1), QByteArray(1, '\0'));
    EXPECT_EQ(fake().Got("E9", 2), QByteArray(1, '\0'));

    // Above the send buffer: refused with a message, nothing sent.
    QFile big(folder + QStringLiteral("E7.jpg"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(QByteArray(TFace::MaxResourceOut + 1, 'x'));
    big.close();
    EXPECT_FALSE(face->XFSynUser(XF_RFace{3, QStringLiteral("E7"), QStringLiteral("N")}));
    EXPECT_EQ(fake().Got("E7", 1), QByteArray());
    pump();
    EXPECT_TRUE(messages.filter(QStringLiteral("E7.jpg")).size() == 1) << messages.join('|').toStdString();

    // A reply of resource kind 0 or 3 stores nothing.
    for (int kind : {0, 3}) {
        fake().Set("resourceVType", 100 + kind);
        face->Waits.Resource = 80;
        EXPECT_FALSE(face->XFGetUserResource(QStringLiteral("E2")));
        EXPECT_FALSE(QFile::exists(folder + QStringLiteral("E2.jpg")));
        fake().Drain();
    }
}

TEST_F(FaceClientTest, UnsafeUserNumbersAreSkippedAndReported)
{
    connect();
    fake().AddUser(1, "../x", "N", "1", "D");
    fake().AddUser(2, "a/b", "N", "1", "D");
    fake().AddUser(3, "..", "N", "1", "D");
    const QByteArray bytes("jpeg");
    for (const char *no : {"../x", "a/b", ".."})
        fake().SetUserResource(no, 1, reinterpret_cast<const uint8_t *>(bytes.constData()), 4);
    ASSERT_TRUE(face->XFGetAllUsers());
    ASSERT_EQ(face->FacesNum(), 3);
    for (const char *no : {"../x", "a/b", ".."}) {
        EXPECT_FALSE(face->XFGetUserResource(QString::fromLatin1(no))) << no;
        EXPECT_FALSE(face->XFSynUser(XF_RFace{1, QString::fromLatin1(no), QStringLiteral("N")})) << no;
    }
    EXPECT_TRUE(fake().Lines().filter(QStringLiteral("GetUserResource")).isEmpty());
    EXPECT_TRUE(fake().Lines().filter(QStringLiteral("SynUser")).isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x.jpg"))));
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("Face/a"))).exists());
    pump();
    EXPECT_EQ(messages.filter(QStringLiteral("已跳过")).size(), 6);
    struct
    {
        const char *code;
        bool safe;
    } codes[] = {{"E-1_a", true}, {"", false}, {"a b", false}, {"../x", false}, {"..", false},
                 {"12345678901234567890123456789012345", true}, {"123456789012345678901234567890123456", false}};
    for (const auto &c : codes)
        EXPECT_EQ(TFace::IsSafeCode(QString::fromLatin1(c.code)), c.safe) << c.code;
}

TEST_F(FaceClientTest, LongTextsAreCutWithoutSplittingACharacter)
{
    struct
    {
        QString text;
        int field;
        int bytes; // kept before the zero fill
    } cases[] = {
        {QStringLiteral("abc"), 4, 3},
        {QStringLiteral("abcd"), 4, 3},
        {QString(40, u'张'), 65, 64},       // 32 characters of two bytes
        {QStringLiteral("a") + QString(40, u'张'), 65, 63}, // the 33rd two-byte character would split
        {QString(), 33, 0},
    };
    for (const auto &c : cases) {
        const QByteArray f = TFace::AnsiField(c.text, c.field);
        ASSERT_EQ(f.size(), c.field);
        EXPECT_EQ(int(qstrnlen(f.constData(), uint(f.size()))), c.bytes) << c.text.toStdString();
        EXPECT_TRUE(c.text.startsWith(CodePage936::decode(f.left(c.bytes))));
    }
    connect();
    const QString name = QStringLiteral("王") + QString(40, u'李');
    ASSERT_TRUE(face->XFSynUser(XF_RFace{5, QStringLiteral("E5"), name, QStringLiteral("部门"), QStringLiteral("123")}));
    const QString line = fake().Lines().filter(QStringLiteral("SynUser")).value(0);
    EXPECT_EQ(line, QStringLiteral("SynUser 5|E5|") + QStringLiteral("王") + QString(31, u'李') +
                        QStringLiteral("|123|部门"))
        << line.toStdString();
    // A terminal text filling its field without a terminator reads up to the field's end.
    fake().AddUser(1, "123456789012345678901234567890123456", "N", "1", "D");
    ASSERT_TRUE(face->XFGetAllUsers());
    EXPECT_EQ(face->FaceList().value(0).Code.size(), 33);
}

TEST_F(FaceClientTest, AttributeTextAndAnEighthAttributeTimingOut)
{
    connect();
    ASSERT_TRUE(face->XFGetDevInfo());
    const QStringList lines = face->GetDevData().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[0], QStringLiteral("1.设备属性ID=v1"));
    EXPECT_EQ(lines[8], QStringLiteral("9.韦根输出类型，wg26或wg34或wgcobber=v9"));
    EXPECT_EQ(lines[12], QStringLiteral("13.关闭或开启按键音=v13"));
    pump();
    EXPECT_EQ(messages.filter(QStringLiteral("设备属性：")).size(), 1);

    messages.clear();
    for (int i = 0; i < 7; ++i)
        fake().Script("GetDevInfo", Normal, 0);
    fake().Script("GetDevInfo", Drop, 0);
    face->Waits.DevInfo = 500;
    EXPECT_FALSE(face->XFGetDevInfo());
    EXPECT_EQ(face->DEVList().size(), 7);
    pump();
    EXPECT_TRUE(messages.filter(QStringLiteral("设备属性：")).isEmpty());
}

TEST_F(FaceClientTest, NoLibraryAndMissingEntryPoints)
{
    face.reset();
    UnloadFaceSDK();
    EXPECT_FALSE(LoadFaceSDK(dir.filePath(QStringLiteral("libxfsdk.so"))));
    EXPECT_FALSE(LoadFaceSDK()) << "no library in the program folder";
    TFace none;
    EXPECT_FALSE(none.DllisOK());
    EXPECT_FALSE(none.XFConnect(QStringLiteral("10.0.0.2"), {}, 1));
    EXPECT_FALSE(none.XFInitSDK());

    const char *partial = getenv("VM_FAKE_XFSDK_PARTIAL");
    ASSERT_TRUE(partial);
    ASSERT_TRUE(LoadFaceSDK(QString::fromLocal8Bit(partial)));
    TFace some;
    EXPECT_TRUE(some.DllisOK());
    ASSERT_TRUE(some.XFConnect(QStringLiteral("10.0.0.2"), {}, 1));
    EXPECT_FALSE(some.XFGetDevInfo()) << "no XF_GetDevInfo";
    EXPECT_FALSE(some.XFDeleteUsersEx()) << "no XF_DeleteUsersEx";
    EXPECT_TRUE(some.XFGetUserCount());
}

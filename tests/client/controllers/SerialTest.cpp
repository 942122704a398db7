// Serial controllers against a fake RS485 library built from its interface header: the net and
// RS-485 address of every command, a failed call, the port handed from one command to the
// next, the wait that runs out, and a program folder without the library.
#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <dlfcn.h>
#include <thread>

#include "ControllersTestEnv.h"
#include "controllers/TB485Control.h"
#include "platform/IniFile.h"
#include "platform/ProgramPath.h"

using namespace vmtest;

namespace {

// The test's own handle on the fake library and its control functions. The pointers are null until
// InstallFake has run, so Calls must not be used before that.
struct Fake
{
    void *lib = nullptr;
    void (*Reset)() = nullptr;
    void (*Fail)(const char *) = nullptr;
    void (*Hold)(int) = nullptr;
    int (*Log)(char *, int) = nullptr;

    QStringList Calls(bool startsOnly = true) const
    {
        // Log is called twice: first without a buffer to learn the length, then to fill one of
        // that size.
        const int n = Log(nullptr, 0);
        QByteArray b(n, '\0');
        Log(b.data(), n);
        QStringList out;
        // Each library call leaves a line at its start and one at its end. By default only the
        // starts are kept and the 6 characters of " start" cut off, so "OpenDoor 2 2 1 start"
        // becomes "OpenDoor 2 2 1".
        for (const QString &l : QString::fromLatin1(b.constData()).split(u'\n', Qt::SkipEmptyParts))
            if (!startsOnly || l.endsWith(QLatin1String(" start")))
                out << (startsOnly ? l.chopped(6) : l);
        return out;
    }
};

// The ID is used for the name and serial as well: controller 2 is called S2. ByIP is false, which
// is what puts it on a serial net.
QString control(int id, int net)
{
    return QStringLiteral("insert into TControl (ControlID, NetID, Name, Serial, Type, ByIP) values (%1, %2, 'S%1', "
                          "'S%1', 1, false)")
        .arg(id)
        .arg(net);
}

} // namespace

class SerialTest : public ControllersTest
{
protected:
    void SetUp() override
    {
        // The base goes first, since it starts the environment and the connection that the lines
        // below write to.
        ControllersTest::SetUp();
        IniFile(env.Folder() + QStringLiteral("/Config.ini"))
            .WriteInteger(QStringLiteral("RUNCONFIG"), QStringLiteral("RS485Delay"), 0);
        FreeConfig();
        // A shorter wait keeps the tests quick, but it has to fit the holds used below: 150 ms
        // must end within the wait and 600 ms must outlast it. The value is static, so TearDown
        // puts 1500 back for later tests.
        TCOM::WaitExtraMs = 300;
        Exec({QStringLiteral("insert into TNet (NetID, NetName, COMName, BaudRate, Enable) values (2, 'N2', "
                             "'/dev/ttyS2', 9600, true)"),
              QStringLiteral("insert into TNet (NetID, NetName, COMName, BaudRate, Enable) values (3, 'N3', "
                             "'/dev/ttyS3', 19200, false)"),
              control(1, 2), control(2, 2), control(3, 3)});
    }
    void TearDown() override
    {
        // The managers are freed first, while the library they may still call is loaded. Only then
        // is the test's handle closed.
        ControllersTest::TearDown();
        TCOM::WaitExtraMs = 1500;
        if (fake.lib)
            dlclose(fake.lib);
    }
    // Puts the fake library into the program folder and binds its test controls.
    void InstallFake()
    {
        const QString dest = ProgramPath::Folder() + QStringLiteral("libPordexa.so");
        // The build gives its path (tests/client/controllers/CMakeLists.txt).
        const QString built = qEnvironmentVariable("VM_FAKE_PORDEXA");
        ASSERT_FALSE(built.isEmpty()) << "VM_FAKE_PORDEXA is not set: run this test through ctest";
        // QFile::copy does not overwrite, so this fails if the program folder already holds the
        // library. InstallFake must also run before LoadAll, which is when the nets are opened.
        ASSERT_TRUE(QFile::copy(built, dest)) << built.toStdString();
        // Opened from the path inside the program folder: loading the same file twice gives the
        // same copy, so the controls bound here act on the library that the program calls.
        fake.lib = dlopen(dest.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(fake.lib, nullptr);
        fake.Reset = reinterpret_cast<void (*)()>(dlsym(fake.lib, "FakePordexa_Reset"));
        fake.Fail = reinterpret_cast<void (*)(const char *)>(dlsym(fake.lib, "FakePordexa_Fail"));
        fake.Hold = reinterpret_cast<void (*)(int)>(dlsym(fake.lib, "FakePordexa_Hold"));
        fake.Log = reinterpret_cast<int (*)(char *, int)>(dlsym(fake.lib, "FakePordexa_Log"));
        fake.Reset();
    }
    // Gives null for an unknown ID or a controller of another class. The tests use it with IDs 1
    // to 3 and only after LoadAll.
    TB485Control *Serial(int id) { return dynamic_cast<TB485Control *>(AllKVControl->GetControlByID(id)); }

    Fake fake;
};

TEST_P(SerialTest, CommandsCarryNetAndAddress)
{
    // An ASSERT inside the helper only leaves the helper, so this wrapper is needed to stop the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(InstallFake());
    Login({0});
    LoadAll();
    EXPECT_TRUE(AllCOM->LibraryLoaded());
    EXPECT_TRUE(AllCOM->GetCOMByID(2)->FCOMOpened);
    EXPECT_FALSE(AllCOM->GetCOMByID(3)->FCOMOpened) << "a disabled net is not opened";
    TB485Control *c = Serial(2);
    RDoor d;
    d.Address = 1;
    TChar10 a{}, b{};
    a[0] = 0x5A;
    EXPECT_TRUE(c->opendoor(d));
    EXPECT_TRUE(c->OpenLong(d));
    EXPECT_TRUE(c->CloseDoor(0));
    EXPECT_TRUE(c->LockDoor(d, true));
    EXPECT_TRUE(c->SetAlarm(2, true, false));
    EXPECT_TRUE(c->SetFire(true, false, true));
    EXPECT_TRUE(c->SetTime());
    EXPECT_TRUE(c->DelCard(TChar4{0xDE, 0xAD, 0xBE, 0xEF}));
    EXPECT_TRUE(c->SendEmpStatus(9, 1, a, b, 3));
    // Each command shows the net first, then the address. Here both are 2; the hand-over test uses
    // controller 1 and tells them apart. Only net 2 opened a port. SendEmpStatus passes the group
    // 3 ahead of the two data blocks, although the caller gives it last.
    EXPECT_EQ(fake.Calls(), (QStringList{"OpenPort 2 /dev/ttyS2 9600", "OpenDoor 2 2 1", "OpenDoorLong 2 2 1",
                                         "CloseDoor 2 2 0", "LockDoor 2 2 1 1", "SetAlarm 2 2 2 1 0", "SetFire 2 2 0 1",
                                         "SetTime 2 2 1", "DelCard 2 2 DEADBEEF",
                                         "SendEmpStatus 2 2 9 1 3 5A000000000000000000 00000000000000000000"}));
    // Only OpenDoor is made to fail. The command returns false and LastResult holds 6, while a
    // controller on a closed net gets 3, so the two causes can be told apart.
    fake.Fail("OpenDoor");
    EXPECT_FALSE(c->opendoor(0));
    EXPECT_EQ(c->LastResult.load(), 6);
    EXPECT_FALSE(Serial(3)->opendoor(0)) << "its net is closed";
    EXPECT_EQ(Serial(3)->LastResult.load(), 3);
}

TEST_P(SerialTest, PortHandOverAndTimeOut)
{
    ASSERT_NO_FATAL_FAILURE(InstallFake());
    Login({0});
    LoadAll();
    fake.Hold(150);
    bool first = false;
    std::thread t([&] { first = Serial(1)->opendoor(0); });
    // Waits until the first command really holds the port. Without this the second could start
    // first, and the order checked below would be left to chance.
    while (!AllCOM->GetCOMByID(2)->FisRun)
        QThread::yieldCurrentThread();
    EXPECT_TRUE(Serial(2)->opendoor(1)) << "waits for the port, then gets it";
    t.join();
    EXPECT_TRUE(first);
    // The first two lines belong to the opening of the port and are skipped. The first command
    // must end before the second starts, so the two never overlap on the line.
    EXPECT_EQ(fake.Calls(false).mid(2), (QStringList{"OpenDoor 2 1 0 start", "OpenDoor 2 1 0 end",
                                                      "OpenDoor 2 2 1 start", "OpenDoor 2 2 1 end"}));

    fake.Hold(600);
    std::thread u([&] { Serial(1)->opendoor(0); });
    while (!AllCOM->GetCOMByID(2)->FisRun)
        QThread::yieldCurrentThread();
    // The second command gives up while the first still runs, with result 4 and not the 3 of a
    // closed net.
    EXPECT_FALSE(Serial(2)->opendoor(1)) << "the port stayed taken beyond the wait";
    EXPECT_EQ(Serial(2)->LastResult.load(), 4);
    // The thread still uses the managers, so it has to finish before TearDown frees them.
    // Destroying a thread that was not joined would also end the program.
    u.join();
}

TEST_P(SerialTest, NoLibraryKeepsNetsClosed)
{
    // InstallFake is left out, so the program folder has no library. The three controllers are
    // still loaded, but their commands fail with 3, the same result as on a disabled net.
    Login({0});
    LoadAll();
    EXPECT_FALSE(AllCOM->LibraryLoaded());
    EXPECT_FALSE(AllCOM->GetCOMByID(2)->FCOMOpened);
    EXPECT_EQ(AllKVControl->Count(), 3);
    EXPECT_FALSE(Serial(1)->opendoor(0));
    EXPECT_EQ(Serial(1)->LastResult.load(), 3);
    EXPECT_FALSE(Serial(1)->GetActive());
}

INSTANTIATE_TEST_SUITE_P(Engines, SerialTest, ::testing::Values(0),
                         [](const auto &info) { return std::string(EngineName(info.param)); });

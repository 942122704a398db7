// The Varnu library object against fakes of INFSDK_Net and INFSDK_Play: what each call passes,
// the data callback from the fake's thread reaching the right object, the libraries shared by
// the devices of the process and unloaded with the last, and no call at all without them.
#include "VideoTestEnv.h"

#include "video/TVideoVarnu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// The calls the loaded fake logged; empty when it is not loaded.
std::vector<std::string> Calls(const char *AEnv)
{
    void *h = dlopen(qgetenv(AEnv).constData(), RTLD_NOW | RTLD_NOLOAD);
    if (!h)
        return {};
    using TCalls = std::vector<std::string> (*)();
    auto calls = reinterpret_cast<TCalls>(dlsym(h, "FakeInf_Calls"));
    std::vector<std::string> out = calls ? calls() : std::vector<std::string>{};
    dlclose(h);
    return out;
}

bool Loaded(const char *AEnv)
{
    void *h = dlopen(qgetenv(AEnv).constData(), RTLD_NOW | RTLD_NOLOAD);
    if (h)
        dlclose(h);
    return h != nullptr;
}

class VarnuLibraryTest : public ::testing::Test
{
protected:
    void Install()
    {
        const QString dir = folder.Path(QStringLiteral("VideoDll/VideoVarNu"));
        QDir().mkpath(dir);
        ASSERT_TRUE(QFile::link(qEnvironmentVariable("VM_FAKE_INFSDK_NET"), dir + "/libINFSDK_Net.so"));
        ASSERT_TRUE(QFile::link(qEnvironmentVariable("VM_FAKE_INFSDK_PLAY"), dir + "/libINFSDK_Play.so"));
    }
    vmtest::VideoFolder folder;
};

TEST_F(VarnuLibraryTest, CallsPassTheirArgumentsAndTheCallbackReachesItsObject)
{
    Install();
    auto first = std::make_unique<TVideoVarnu>();
    auto second = std::make_unique<TVideoVarnu>();
    ASSERT_TRUE(TVideoVarnu::NetLoaded());
    ASSERT_TRUE(TVideoVarnu::PlayLoaded());
    EXPECT_TRUE(first->Init());
    EXPECT_FALSE(first->StartReal(0)) << "no login yet";
    EXPECT_TRUE(first->Login(QStringLiteral("10.0.0.5"), 8000, QStringLiteral("admin"), QStringLiteral("pw")));
    EXPECT_EQ(first->UserID, 9);
    EXPECT_FALSE(second->Login(QStringLiteral("10.0.0.6"), 8000, QStringLiteral("admin"), QStringLiteral("wrong")));
    EXPECT_EQ(second->LastError, 77);
    EXPECT_TRUE(first->StartReal(0));
    // Type 0 from the fake's thread opened a stream for the first object only; type 1 did not.
    EXPECT_EQ(first->PlayHandle.load(), 516);
    EXPECT_EQ(second->PlayHandle.load(), 0);
    EXPECT_EQ(Calls("VM_FAKE_INFSDK_NET"),
              (std::vector<std::string>{"INFNET_Init", "INFNET_Login 10.0.0.5 8000 admin pw",
                                        "INFNET_Login 10.0.0.6 8000 admin wrong", "INFNET_GetLastError",
                                        "INFNET_StartRealData 9 1 1 1", "INFNET_GetLastError"}));
    EXPECT_EQ(Calls("VM_FAKE_INFSDK_PLAY"), (std::vector<std::string>{"INFPLAY_Init", "INFPLAY_OpenStream 16"}));

    // Shared: the first object gone, the second still uses them; the last one unloads them.
    first.reset();
    EXPECT_TRUE(TVideoVarnu::NetLoaded());
    second.reset();
    EXPECT_FALSE(TVideoVarnu::NetLoaded());
    EXPECT_FALSE(Loaded("VM_FAKE_INFSDK_NET"));
    EXPECT_FALSE(Loaded("VM_FAKE_INFSDK_PLAY"));
}

TEST_F(VarnuLibraryTest, WithoutTheLibrariesNothingIsCalled)
{
    TVideoVarnu varnu;
    EXPECT_FALSE(TVideoVarnu::NetLoaded());
    EXPECT_FALSE(varnu.Init());
    EXPECT_FALSE(varnu.Login(QStringLiteral("10.0.0.5"), 8000, QStringLiteral("admin"), QStringLiteral("pw")));
    EXPECT_FALSE(varnu.StartReal(0));
    EXPECT_FALSE(Loaded("VM_FAKE_INFSDK_NET"));
}

} // namespace

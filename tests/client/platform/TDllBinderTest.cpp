// Opening a library whose own dependency lies in its folder, not on the loader's path, and
// binding its functions by name.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/TDllBinder.h"
#include "support/TestEnv.h"

namespace {

TEST(TDllBinderTest, ADependencyBesideTheLibraryIsFoundThere)
{
    VM_ASSERT_ENV(base, "VM_TEST_DLLBASE");
    VM_ASSERT_ENV(top, "VM_TEST_DLLTOP");
    struct Case {
        const char *name;
        bool withBase; // the dependency is copied beside the library
        bool loads;
    };
    const Case cases[] = {{"dependency beside it", true, true}, {"dependency absent", false, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/VideoDll/Vendor/");
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString lib = folder + QStringLiteral("libvm_test_dlltop.so");
        ASSERT_TRUE(QFile::copy(QString::fromStdString(top), lib));
        if (c.withBase)
            ASSERT_TRUE(QFile::copy(QString::fromStdString(base), folder + QStringLiteral("libvm_test_dllbase.so")));
        TDllBinder binder;
        EXPECT_EQ(binder.Load(lib), c.loads) << binder.Error().toStdString();
        if (!c.loads) {
            EXPECT_TRUE(binder.Error().contains(QStringLiteral("libvm_test_dllbase.so")))
                << binder.Error().toStdString();
        }
        int (*value)() = nullptr;
        EXPECT_EQ(binder.Bind("vm_dll_top_value", value), c.loads);
        if (c.loads) {
            ASSERT_NE(value, nullptr);
            EXPECT_EQ(value(), 42);
        }
        binder.Unload();
        EXPECT_FALSE(binder.IsLoaded());
    }
}

TEST(TDllBinderTest, AMissingFileOrNameIsReported)
{
    TDllBinder binder;
    EXPECT_FALSE(binder.Load(QStringLiteral("/nonexistent/libnothing.so")));
    EXPECT_EQ(binder.Error(), QStringLiteral("file not found"));
    QTemporaryDir dir;
    const QString notElf = dir.path() + QStringLiteral("/libtext.so");
    QFile f(notElf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a library");
    f.close();
    EXPECT_FALSE(binder.Load(notElf));
    EXPECT_FALSE(binder.Error().isEmpty());
}

} // namespace

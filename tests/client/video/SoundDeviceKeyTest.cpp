// The sound device's key in Config.ini: written with its default when missing (the first start),
// never over an operator's value; the sound store then plays on the device the file names.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/IniFile.h"
#include "video/TAllPlaySound.h"

namespace {

TEST(SoundDeviceKey, WrittenWithItsDefaultOnlyWhenMissing)
{
    const struct
    {
        const char *file; // nullptr: no Config.ini yet
        const char *device;
    } cases[] = {
        {nullptr, "default"},
        {"[RUNCONFIG]\nUpTimeHour=2\n", "default"},
        {"[Sound]\nPcmDevice=plughw:1,0\n", "plughw:1,0"},
        {"[sound]\npcmdevice=file:FILE=/tmp/x\n", "file:FILE=/tmp/x"},
        {"[Sound]\nPcmDevice=\n", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file ? c.file : "no file");
        QTemporaryDir dir;
        const QString exe = dir.path() + u'/';
        const QString config = exe + QStringLiteral("Config.ini");
        if (c.file) {
            QFile f(config);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.file);
        }
        TAllPlaySound::WriteDefaultDevice(exe);
        IniFile ini(config);
        EXPECT_EQ(ini.ReadString(QStringLiteral("Sound"), QStringLiteral("PcmDevice"), QStringLiteral("<none>")),
                  QString::fromUtf8(c.device));
        if (c.file && QByteArray(c.file).contains("UpTimeHour")) {
            EXPECT_EQ(ini.ReadInteger(QStringLiteral("RUNCONFIG"), QStringLiteral("UpTimeHour"), 0), 2);
        }
        // An empty value means the default device to the store (as before).
        const QString want = *c.device ? QString::fromUtf8(c.device) : QStringLiteral("default");
        EXPECT_EQ(TAllPlaySound(exe).PcmDevice, want);
    }
}

} // namespace

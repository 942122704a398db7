// The options dialog over Config.ini: OK without changes leaves the file byte for byte, values
// that are not numbers fall back to their defaults, the photo storage choice enables its
// controls, and a colour picked on a panel is saved.
#include "client/data/DataTestEnv.h"

#include "app/TFrmConfig.h"
#include "foundation/TConfig.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Drives the options dialog as an operator would and checks the result in both the config object
// and Config.ini in the test environment's folder. Confirm fetches the dialog, lets a callback
// change its controls and clicks OK; the tests then read the values back through GetConfig. Dialog
// and config outlive a single call, so a test that writes the file directly frees them first or
// afterwards, which makes the next Get call start from the file.
class ConfigDialogTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(env.Start(0)); }
    // Runs before env is destroyed, so the dialog goes while its environment still exists.
    void TearDown() override { FreeFrmConfig(); }

    // A file that can't be opened gives an empty array, so a caller comparing two results must
    // first check that one isn't empty.
    QByteArray ConfigBytes()
    {
        QFile f(env.Folder() + QStringLiteral("/Config.ini"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Opens the dialog, lets Change work on it, presses OK.
    void Confirm(const std::function<void(TFrmConfig *)> &Change = {})
    {
        TFrmConfig *d = GetFrmConfig();
        d->show();
        if (Change)
            Change(d);
        d->BitBtn_OK->click();
        EXPECT_EQ(d->result(), QDialog::Accepted);
        d->hide();
    }

    vmtest::DataEnv env;
};

TEST_F(ConfigDialogTest, OkWithoutChangesLeavesConfigIniByteForByte)
{
    // Every key the dialog writes exists, some with values other than the defaults.
    Confirm();
    {
        IniFile ini(env.Folder() + QStringLiteral("/Config.ini"));
        ini.WriteInteger(QStringLiteral("RUNCONFIG"), QStringLiteral("ServerPort"), 9100);
        ini.WriteString(QStringLiteral("RUNCONFIG"), QStringLiteral("ServerHost"), QStringLiteral("10.0.0.7"));
        ini.WriteBool(QStringLiteral("RUNCONFIG"), QStringLiteral("AutoLogin"), true);
    }
    // Drops what the first Confirm left in memory; the port 9100 expected at the end can then only
    // come from the file.
    FreeConfig();
    FreeFrmConfig();
    REmpColor back;
    back.NoKQEmpColor = 0x123456;
    GetConfig()->SetEmpColor(back);
    RMapColor map;
    map.ColorMapObjBox = 0x00FF00;
    map.ShowMapObjBox = true;
    GetConfig()->SetMapColor(map);
    // Taken after both colour setters, so the comparison covers the second Confirm alone.
    const QByteArray before = ConfigBytes();
    ASSERT_FALSE(before.isEmpty());
    Confirm();
    EXPECT_EQ(ConfigBytes(), before);
    EXPECT_EQ(GetConfig()->EmpColor().NoKQEmpColor, 0x123456);
    EXPECT_EQ(GetConfig()->RunConfig().ServerPort, 9100);
}

TEST_F(ConfigDialogTest, TextsThatAreNotNumbersSaveTheDefaults)
{
    Confirm([](TFrmConfig *d) {
        d->EditPort->setText(QStringLiteral("abc"));
        d->MaxEventRecordNum->setText(QStringLiteral("x"));
        d->BeforeAutoLogin->setText(QString());
        d->EventBetweenPC->setText(QStringLiteral("q"));
        // A fraction counts as no number here: "1.5" ends as the default 5, not as 1.
        d->EventBetween->setText(QStringLiteral("1.5"));
        d->EditIP->setText(QStringLiteral("  server  "));
    });
    const RRunConfig run = GetConfig()->RunConfig();
    EXPECT_EQ(run.ServerPort, 8002);
    EXPECT_EQ(run.BeforeAutoLogin, 5);
    EXPECT_EQ(run.ServerHost, QStringLiteral("server"));
    EXPECT_EQ(GetConfig()->MaxEventRecordNum(), 1000);
    EXPECT_EQ(GetConfig()->EventBetweenPC(), 30);
    EXPECT_EQ(GetConfig()->EventBetween(), 5);
}

TEST_F(ConfigDialogTest, ReaderFormatOutsideTheListIsKeptUntilOneIsPicked)
{
    struct Case
    {
        int stored;
        int picked; // -1: the operator leaves the list alone
        // Expected value after OK: a stored 7 selects no entry (index -1) and stays 7 if nothing
        // is picked, but becomes 3 once entry 3 is picked.
        int after;
    } cases[] = {{7, -1, 7}, {-2, -1, -2}, {7, 3, 3}, {2, -1, 2}, {0, 1, 1}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.stored);
        FreeFrmConfig();
        FreeConfig();
        // The temporary IniFile is gone at the end of this statement, before Confirm opens the
        // dialog.
        IniFile(env.Folder() + QStringLiteral("/Config.ini"))
            .WriteInteger(QStringLiteral("CONFIG"), QStringLiteral("ReaderDataFormat"), k.stored);
        Confirm([&](TFrmConfig *d) {
            EXPECT_EQ(d->ReaderDataFormat->currentIndex(), k.stored >= 0 && k.stored <= 3 ? k.stored : -1);
            if (k.picked >= 0)
                d->ReaderDataFormat->setCurrentIndex(k.picked);
        });
        EXPECT_EQ(GetConfig()->ReaderDataFormat(), k.after);
        // Without this second free the next check would only repeat the value in memory.
        FreeConfig();
        EXPECT_EQ(GetConfig()->ReaderDataFormat(), k.after) << "in the file";
    }
}

TEST_F(ConfigDialogTest, PhotoStorageChoiceEnablesFileNameAndFolder)
{
    TFrmConfig *d = GetFrmConfig();
    d->show();
    // Going back to 0 shows that the controls are disabled again, not just disabled at first.
    for (const auto &[index, enabled] : {std::pair{0, false}, std::pair{1, true}, std::pair{0, false}}) {
        d->EmpPhotoFrm->setCurrentIndex(index);
        EXPECT_EQ(d->EmpPhotofileName->isEnabled(), enabled);
        EXPECT_EQ(d->EmpPhotoDir->isEnabled(), enabled);
    }
    EXPECT_FALSE(d->ButtonDB2File->isEnabled());
}

TEST_F(ConfigDialogTest, PickedColoursAreSaved)
{
    Confirm([](TFrmConfig *d) {
        // Replaces the colour question, so the clicks below return at once with a fixed answer.
        d->AskColor = [](TColor &c) {
            c = 0x0000FF;
            return true;
        };
        d->EmpColors[2].Back->click();
        d->LogColorErr.Fore->click();
        d->AskColor = [](TColor &) { return false; }; // cancelled: nothing changes
        d->EmpColors[3].Back->click();
    });
    EXPECT_EQ(GetConfig()->EmpColor().OutTimeEmpColor, 0x0000FF);
    EXPECT_EQ(GetConfig()->LogErrRecColor().ColorBefore, 0x0000FF);
    // A default-constructed REmpColor gives the expected value, as this test changes that colour
    // nowhere else.
    EXPECT_EQ(GetConfig()->EmpColor().ChangeEmpCardColor, REmpColor().ChangeEmpCardColor);
}

} // namespace

// A "保存" in the style editor without a change keeps the main window's look: the status bar,
// the empty background behind the map's tab strip and the caption buttons draw as before at the
// next start, and the editor shows the colours that draw. Pictures are left beside the test.
#include "AppTestEnv.h"
#include "client/data/DataTestEnv.h"

#include "app/TFrmLiveEventMain.h"
#include "data/TUser.h"
#include "foundation/FormMessages.h"
#include "foundation/RzControls.h"
#include "foundation/TAllStype.h"
#include "foundation/TFrmStypeConfig.h"
#include "platform/IniFile.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// The colour most of a picture shows (the bar behind its texts, which change with the clock).
QRgb Dominant(const QImage &img)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ++counts[img.pixel(x, y)];
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    return best;
}

class StyleSaveLookTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.Start(0));
        AllUser = new TAllUser();
        ASSERT_TRUE(AllUser->Login(QStringLiteral("admin"), QStringLiteral("admin")));
    }
    void TearDown() override
    {
        FreeFrmStypeConfig();
        FreeAllStype();
    }

    struct Look
    {
        QImage window, status, buttons;
        QColor body; // the empty background, in the window's middle
    };
    Look Grab(const char *name)
    {
        TFrmLiveEventMain w;
        w.resize(900, 600);
        w.show();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        Look l;
        l.window = w.grab().toImage();
        l.window.save(QDir(QString::fromStdString(vmtest::outputFolder())).filePath(QString::fromLatin1(name)));
        l.status = w.StatusBar->grab().toImage();
        l.body = l.window.pixelColor(l.window.width() / 2, l.window.height() / 2);
        l.buttons = w.ButtonMin->grab().toImage();
        return l;
    }

    vmtest::DataEnv env;
    vmtest::MessageLog messages;
};

TEST_F(StyleSaveLookTest, SaveWithoutAChangeKeepsTheLook)
{
    const Look before = Grab("style-save-before.png");
    {
        TFrmStypeConfig ed;
        ed.AskFont = [](QFont &) { return false; };
        ed.AskPicture = [](const QString &) { return QString(); };
        ed.show();
        QApplication::processEvents();
        // The editor names the colours the window draws: the empty background and the caption
        // buttons (a corner clear of the glyph).
        const QColor button = before.buttons.pixelColor(1, 1);
        auto shown = [&](const char *page, const char *key) {
            return ColorToQColor(
                ed.ItemAs<TRzColorComboBox>(QString::fromLatin1(page), QString::fromLatin1(key))
                    ->SelectedColor());
        };
        EXPECT_EQ(shown("Form", "FormOtherColor"), before.body);
        EXPECT_EQ(shown("MainTool", "ButtonGradientColorStart"), button);
        ed.BitBtn_OK->click();
        QApplication::processEvents();
    }
    FreeAllStype();
    const Look after = Grab("style-save-after.png");
    EXPECT_EQ(Dominant(before.status), Dominant(after.status)) << "status bar";
    EXPECT_EQ(before.body, after.body) << "empty background (behind the map's tab strip)";
    EXPECT_EQ(before.buttons, after.buttons) << "caption buttons";
}

// A set switched to at run time draws the window as a start with that set does, also where the
// set leaves the colours out (the previous set's black must not stay).
TEST_F(StyleSaveLookTest, SwitchAtRunTimeLooksLikeAStartWithTheSet)
{
    const QString root = env.Folder() + QStringLiteral("/Config/Stype");
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/Stype0")));
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/Stype1")));
    {
        IniFile list(root + QStringLiteral("/StypeConfig.ini"));
        list.WriteInteger(QStringLiteral("DefaultSType"), QStringLiteral("DefaultSType"), 1);
        list.WriteString(QStringLiteral("Stype"), QStringLiteral("0"), QStringLiteral("Dark"));
        list.WriteString(QStringLiteral("Stype"), QStringLiteral("1"), QStringLiteral("Plain"));
        IniFile dark(root + QStringLiteral("/Stype0/Stype.ini"));
        dark.WriteInteger(QStringLiteral("Form"), QStringLiteral("FormOtherColor"), 0);
        dark.WriteInteger(QStringLiteral("MainFormBox"), QStringLiteral("WboxColor"), 0);
        dark.WriteInteger(QStringLiteral("StatusBar"), QStringLiteral("VisualStyle"), 0);
        dark.WriteInteger(QStringLiteral("StatusBar"), QStringLiteral("FlatColor"), 0);
        IniFile plain(root + QStringLiteral("/Stype1/Stype.ini"));
        plain.WriteString(QStringLiteral("Software"), QStringLiteral("www"), QStringLiteral("x"));
    }
    FreeAllStype();
    const Look fresh = Grab("style-switch-fresh.png");
    GetAllStype()->SetDefaultStype(0);
    GetAllStype()->StypeLoad();
    FreeAllStype();
    TFrmLiveEventMain w;
    w.resize(900, 600);
    w.show();
    QApplication::processEvents();
    ASSERT_EQ(Dominant(w.StatusBar->grab().toImage()), qRgb(0, 0, 0)) << "the dark set's bar";
    GetAllStype()->SetDefaultStype(1);
    GetAllStype()->StypeLoad();
    SendToAllForms(WM_RELOADSTYPE);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    const QImage window = w.grab().toImage();
    window.save(
        QDir(QString::fromStdString(vmtest::outputFolder())).filePath(QStringLiteral("style-switch-after.png")));
    EXPECT_EQ(Dominant(w.StatusBar->grab().toImage()), Dominant(fresh.status)) << "status bar";
    EXPECT_EQ(window.pixelColor(window.width() / 2, window.height() / 2), fresh.body) << "empty background";
}

} // namespace

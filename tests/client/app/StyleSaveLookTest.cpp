// A "保存" in the style editor without a change keeps the main window's look: the status bar,
// the empty background behind the map's tab strip and the caption buttons draw as before at the
// next start, and the editor shows the colours that draw. Pictures are left beside the test.
#include "AppTestEnv.h"
#include "client/data/DataTestEnv.h"

#include "app/TFrmLiveEventMain.h"
#include "data/TUser.h"
#include "foundation/RzControls.h"
#include "foundation/TAllStype.h"
#include "foundation/TFrmStypeConfig.h"
#include "platform/IniFile.h"

#include <QApplication>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace {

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
        l.window.save(QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(name)));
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
    EXPECT_EQ(before.status, after.status) << "status bar";
    EXPECT_EQ(before.body, after.body) << "empty background (behind the map's tab strip)";
    EXPECT_EQ(before.buttons, after.buttons) << "caption buttons";
}

} // namespace

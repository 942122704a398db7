// What the dialogs and the main window show in their caption bars and standard texts: caption
// buttons without pictures draw their signs and work (the dialogs' maximise too, without a window
// manager), none stays lit after the main window maximised under a still pointer; the texts a form
// gives in English show in Chinese in the built-in language 0 and as given in another language;
// the password field masks with "*"; the options dialog's player picker lists programs one may
// run. Pictures beside the test: dialog-caption.png, main-caption-maximised.png, login-password.png,
// player-picker.png.
#include "AppTestEnv.h"
#include "client/data/DataTestEnv.h"

#include "app/TFrmConfig.h"
#include "app/TFrmLiveEventMain.h"
#include "data/TFrmDataLink.h"
#include "data/TFrmLogin.h"
#include "foundation/TAllStype.h"
#include "foundation/TFormLang.h"
#include "foundation/TLangType.h"
#include "support/SignMask.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

QString Out(const QString &AName)
{
    return QDir(QString::fromStdString(vmtest::outputFolder())).filePath(AName);
}

void Settle()
{
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
}

// The pixels of a button's picture that differ clearly from its corner (its fill colour).
QImage SignMask(QWidget *w)
{
    return vmtest::SignMask(w->grab().toImage());
}

using vmtest::Count;

class DialogCaptionsTest : public ::testing::Test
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
        FreeAllStype();
        FreeLangType();
    }
    // Makes language N the active one, its stores opened afresh.
    void UseLanguage(int N, const char *Name)
    {
        IniFile ini(env.Folder() + QStringLiteral("/config/LanguageConfig.ini"));
        ini.WriteInteger(QStringLiteral("DefaultLang"), QStringLiteral("DefaultLang"), N);
        ini.WriteString(QStringLiteral("Language"), QString::number(N + 1), QString::fromUtf8(Name));
        FreeLangType();
        GetAppLanguage()->refresh();
        GetFormLanguage()->refreshX();
    }

    vmtest::DataEnv env;
    vmtest::MessageLog messages;
};

TEST_F(DialogCaptionsTest, DialogCaptionButtonsDrawTheirSignsAndMaximise)
{
    // A dialog that sizes (the options dialog; the link dialog has a fixed size).
    TFrmConfig d;
    d.show();
    Settle();
    d.grab().save(Out(QStringLiteral("dialog-caption.png")));
    // A set without pictures: each shown caption button draws a sign of its own.
    QList<TRzToolButton *> shown;
    for (TRzToolButton *b : {d.ButtonMin, d.ButtonNamorl, d.ToolButtonClose})
        if (b->isVisible())
            shown << b;
    ASSERT_GE(shown.size(), 2);
    for (TRzToolButton *b : shown)
        EXPECT_GT(Count(SignMask(b)), 8) << qPrintable(b->objectName());
    EXPECT_NE(SignMask(shown[0]), SignMask(shown[1]));

    // Maximise fills the screen's free area and shows the restore sign; a second press gives the
    // place back.
    const QRect before = d.geometry();
    const QImage maxSign = SignMask(d.ButtonNamorl);
    d.ButtonNamorl->click();
    Settle();
    EXPECT_EQ(d.geometry(), d.screen()->availableGeometry());
    EXPECT_NE(SignMask(d.ButtonNamorl), maxSign);
    d.ButtonNamorl->click();
    Settle();
    EXPECT_EQ(d.geometry(), before);
    EXPECT_EQ(SignMask(d.ButtonNamorl), maxSign);
}

TEST_F(DialogCaptionsTest, MainWindowCaptionButtonsStayReadableAfterMaximising)
{
    TFrmLiveEventMain w;
    w.show();
    Settle();
    const QColor unlit = QColor(w.ButtonMin->grab().toImage().pixel(1, 1));
    for (TRzToolButton *b : {w.ButtonMin, w.ButtonNamorl})
        EXPECT_EQ(b->height(), w.ToolButtonClose->height()) << "caption buttons of one height";
    const QImage minSign = SignMask(w.ButtonMin), maxSign = SignMask(w.ButtonNamorl);
    EXPECT_GT(Count(minSign), 8);
    EXPECT_GT(Count(maxSign), 8);
    EXPECT_NE(minSign, maxSign);
    // The pointer was over the maximise button when it was pressed; after the window grew the
    // buttons moved away, and no leave event tells them so.
    w.ButtonNamorl->setAttribute(Qt::WA_UnderMouse, true);
    w.ButtonMin->setAttribute(Qt::WA_UnderMouse, true);
    w.ButtonNamorl->click();
    Settle();
    ASSERT_EQ(GetConfig()->MainFormSize().Mode, 1);
    w.grab().save(Out(QStringLiteral("main-caption-maximised.png")));
    for (TRzToolButton *b : {w.ButtonMin, w.ButtonNamorl})
        EXPECT_EQ(QColor(b->grab().toImage().pixel(1, 1)), unlit)
            << qPrintable(b->objectName()) << " stays lit";
    EXPECT_EQ(SignMask(w.ButtonMin), minSign);
    const QImage restore = SignMask(w.ButtonNamorl);
    EXPECT_GT(Count(restore), 8);
    EXPECT_NE(restore, maxSign) << "maximised, the button shows the restore sign";
    EXPECT_NE(restore, minSign);
    w.ButtonNamorl->click();
    Settle();
    EXPECT_EQ(SignMask(w.ButtonNamorl), maxSign);
}

TEST_F(DialogCaptionsTest, EnglishDesignTextsShowInChineseInLanguageZero)
{
    struct Texts
    {
        QString Ok, Close, Player, About, AboutEntry, Map, Tray;
    };
    auto read = [] {
        Texts t;
        TFrmDataLink d;
        d.show();
        Settle();
        t.Ok = d.BitBtn_OK->text();
        t.Close = d.BitBtn_Cancel->text();
        TFrmConfig c;
        t.Player = c.findChild<QLabel *>(QStringLiteral("LabelEditPlay"))->text();
        TFrmLiveEventMain w;
        t.About = w.Action_About->text();
        t.AboutEntry = w.findChild<QAction *>(QStringLiteral("About1"))->text();
        t.Map = w.map1->text();
        t.Tray = w.TrayHint;
        return t;
    };
    GetFormLanguage()->refreshX(); // the start-up opens the caption store
    const Texts zh = read();
    EXPECT_EQ(zh.Ok, QStringLiteral("确定(&O)"));
    EXPECT_EQ(zh.Close, QStringLiteral("关闭(&C)"));
    EXPECT_EQ(zh.Player, QStringLiteral("视频播放程序："));
    EXPECT_EQ(zh.About, QStringLiteral("关于"));
    EXPECT_EQ(zh.AboutEntry, QStringLiteral("关于"));
    EXPECT_EQ(zh.Map, QStringLiteral("地图"));
    EXPECT_EQ(zh.Tray, QStringLiteral("欢迎使用"));
    // Written to the language file, where a translator or operator changes them.
    IniFile lang(env.Folder() + QStringLiteral("/Language/Language0/FormLanguage.ini"));
    EXPECT_EQ(lang.ReadString(QStringLiteral("TFrmLiveEventMain"), QStringLiteral("Tray"), {}),
              QStringLiteral("欢迎使用"));
    lang.WriteString(QStringLiteral("TFrmLiveEventMain"), QStringLiteral("Tray"), QStringLiteral("门禁系统"));
    lang.WriteString(QStringLiteral("TFrmLiveEventMain"), QStringLiteral("map1"), QStringLiteral("显示地图"));
    GetFormLanguage()->refreshX();
    const Texts edited = read();
    EXPECT_EQ(edited.Tray, QStringLiteral("门禁系统"));
    EXPECT_EQ(edited.Map, QStringLiteral("显示地图"));

    // Another language starts from the form's own texts.
    UseLanguage(1, "English");
    const Texts en = read();
    EXPECT_EQ(en.Ok, QStringLiteral("&OK"));
    EXPECT_EQ(en.Close, QStringLiteral("&Close"));
    EXPECT_EQ(en.Player, QStringLiteral("Video Play Soft:"));
    EXPECT_EQ(en.About, QStringLiteral("About"));
    EXPECT_EQ(en.Map, QStringLiteral("map"));
    EXPECT_EQ(en.Tray, QStringLiteral("Welcome"));
}

TEST_F(DialogCaptionsTest, PasswordFieldMasksWithStars)
{
    TFrmLogin d;
    d.show();
    Settle();
    d.Edt_PassWard->setText(QStringLiteral("abc"));
    EXPECT_EQ(d.Edt_PassWard->displayText(), QStringLiteral("***"));
    d.Edt_PassWard->setCursorPosition(0);
    d.Edt_PassWard->clearFocus();
    Settle();
    const QImage masked = d.Edt_PassWard->grab().toImage();
    d.grab().save(Out(QStringLiteral("login-password.png")));
    // As drawn: the same field showing the plain text "***" looks alike.
    d.Edt_PassWard->setEchoMode(QLineEdit::Normal);
    d.Edt_PassWard->setText(QStringLiteral("***"));
    d.Edt_PassWard->setCursorPosition(0);
    Settle();
    EXPECT_EQ(masked, d.Edt_PassWard->grab().toImage());
    d.Edt_PassWard->setText(QStringLiteral("abc"));
    Settle();
    EXPECT_NE(masked, d.Edt_PassWard->grab().toImage()) << "the picture shows what the field holds";
}

TEST_F(DialogCaptionsTest, PlayerPickerListsProgramsOneMayRun)
{
    const QString folder = env.Folder() + QStringLiteral("/players");
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/more")));
    const auto make = [&](const char *name, bool exec) {
        QFile f(folder + u'/' + QString::fromLatin1(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        f.setPermissions(exec ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                              : QFile::ReadOwner | QFile::WriteOwner);
    };
    make("mpv", true);
    make("notes.txt", false);
    make("player.exe", false);
    TFrmConfig c;
    std::unique_ptr<QFileDialog> d = c.MakeExeDialog(folder);
    d->show();
    auto *view = d->findChild<QAbstractItemView *>(QStringLiteral("listView"));
    ASSERT_TRUE(view);
    const auto rows = [view] {
        QStringList names;
        for (int r = 0; r < view->model()->rowCount(view->rootIndex()); ++r)
            names << view->model()->index(r, 0, view->rootIndex()).data().toString();
        return names;
    };
    // The folder loads in the background: wait for its first rows, then a little longer.
    for (QDeadlineTimer until(10000); !until.hasExpired() && rows().isEmpty();)
        Settle();
    for (QDeadlineTimer more(500); !more.hasExpired();)
        Settle();
    QStringList listed = rows();
    d->grab().save(Out(QStringLiteral("player-picker.png")));
    listed.sort();
    EXPECT_EQ(listed, (QStringList{"more", "mpv"}));
}

} // namespace

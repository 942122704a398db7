// The database link dialog: controls filled from DataConfig.ini, the panels and login edits
// following the radio buttons, OK saving or refusing, the connection test against real SQLite
// files and the PostgreSQL cluster of ./test.sh, the file choice and the host name.
#include <gtest/gtest.h>

#include "client/foundation/StyleFixture.h"

#include "data/TFrmDataLink.h"
#include "foundation/FormMessages.h"
#include "foundation/OperatorMessage.h"
#include "foundation/TConfig.h"
#include "foundation/TFormLang.h"
#include "platform/IniFile.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <iostream>
#include <unistd.h>
#include <vector>

namespace {

// One message box as the handler in SetUp caught it, and also the form in which a test states the
// boxes it expects.
struct Box
{
    OperatorMessage::Icon Icon;
    // Left empty in an expected box: expectBoxes compares the caption with the program's name and
    // not with this field.
    QString Caption;
    QString Text;
};

constexpr auto Info = OperatorMessage::Icon::Information;
constexpr auto Error = OperatorMessage::Icon::Error;

// Looks the text up in the current language, so the expectations hold the number of a message and
// not its wording.
QString Pair(int n)
{
    return GetAppLanguage()->GetLanguageStr(n);
}

// What the operator types: the database kind, the login kind and the texts.
struct Input
{
    // False stands for the data file, true for the database server.
    bool Server = false;
    bool ServerLogin = false;
    // The defaults let a test name just the fields it needs; type() then writes the others as
    // empty texts.
    QString File = {}, DataBase = {}, ServerName = {}, User = {}, Password = {};
};

// The configuration, the link settings, the dialog and the message handler are shared by the whole
// program, so each test sets them up anew and drops the dialog, the handler and the link at its
// end. Message boxes are caught in a list and answered at once, as no operator is there to close
// them.
class DataLinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RSoftware sw = GetConfig()->Software();
        // The dialog shows this name as its window title and as the caption of its boxes, and the
        // tests compare with it.
        sw.SoftwareName = QStringLiteral("VelmoraTest");
        GetConfig()->SetSoftware(sw);
        // Drops link settings that may already be loaded, so that the next GetDBLink reads the
        // file again.
        FreeDBLink();
        OperatorMessage::SetHandler([this](OperatorMessage::Icon icon, OperatorMessage::Buttons,
                                           const QString &caption, const QString &text) {
            boxes.push_back({icon, caption, text});
            return true;
        });
    }
    void TearDown() override
    {
        // The dialog goes first, while the handler and the link settings it works with are still
        // in place. The handler captures the fixture, so it has to be cleared before the fixture
        // is destroyed.
        FreeFrmDataLink();
        OperatorMessage::SetHandler({});
        FreeDBLink();
    }

    QString ini() const { return f.Path(QStringLiteral("DataConfig.ini")); }
    // The settings file's bytes ("<none>" without one): the link settings write it with the
    // defaults when there is none.
    QByteArray iniBytes() const
    {
        QFile file(ini());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }
    // Writes the link settings as the program keeps them; the next GetDBLink reads them.
    void store(const RDBConfig &c)
    {
        TDBLink(f.Folder()).SaveConfig(c);
        FreeDBLink();
    }
    // The dialog as the operator opens it.
    TFrmDataLink *open()
    {
        TFrmDataLink *dlg = GetFrmDataLink();
        dlg->show();
        QApplication::processEvents();
        // Boxes raised while opening are dropped, so that a test counts those of its own clicks.
        boxes.clear();
        return dlg;
    }
    // Uses click() and not setChecked(), because only a click sends the clicked signal as an
    // operator's would. All five edits are written each time, also the ones on the hidden panel or
    // disabled, so nothing typed for an earlier case remains.
    static void type(TFrmDataLink *dlg, const Input &in)
    {
        (in.Server ? dlg->RadioButton2 : dlg->RadioButton1)->click();
        (in.ServerLogin ? dlg->RB_S : dlg->RB_W)->click();
        dlg->Edit_Accessfile->setText(in.File);
        dlg->Edit_DataBase->setText(in.DataBase);
        dlg->Edit_ServerName->setText(in.ServerName);
        dlg->Edit_User->setText(in.User);
        dlg->Edit_Password->setText(in.Password);
    }
    void expectBoxes(const std::vector<Box> &want, const std::string &where)
    {
        // A wrong count ends this method before the loop could read past the end of the caught
        // boxes. The calling test goes on.
        ASSERT_EQ(boxes.size(), want.size()) << where;
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(boxes[i].Icon, want[i].Icon) << where << " box " << i;
            EXPECT_EQ(boxes[i].Caption, QStringLiteral("VelmoraTest")) << where << " box " << i;
            EXPECT_EQ(boxes[i].Text, want[i].Text) << where << " box " << i;
        }
    }

    StyleFixture f;
    std::vector<Box> boxes;
};

TEST_F(DataLinkTest, ShowingFillsTheControlsFromTheSettings)
{
    struct Case
    {
        const char *Name;
        RDBConfig Config;
    };
    // The two cases differ in the database kind, the login kind and every text, so a control left
    // over from the first case shows up in the second. The user and password of the second contain
    // separators, quotes and a blank, which must come back from the file unchanged.
    const Case cases[] = {
        {"data file, no server login",
         {0, QStringLiteral("site.mdb"), QStringLiteral("sa"), QString(), QStringLiteral("LocalHost"),
          QStringLiteral("VQData"), false}},
        {"server with its own login",
         {1, QStringLiteral("VQData.mdb"), QStringLiteral("op;er'ator"), QStringLiteral("p@ss w;rd'"),
          QStringLiteral("db.example,6543"), QStringLiteral("VQ Data"), true}},
    };
    for (const Case &c : cases) {
        store(c.Config);
        TFrmDataLink *dlg = open(); // the same dialog each time: every show reads the settings again
        const bool server = c.Config.DBType == 1;
        EXPECT_EQ(dlg->RadioButton1->isChecked(), !server) << c.Name;
        EXPECT_EQ(dlg->RadioButton2->isChecked(), server) << c.Name;
        // isVisible() is true only when the parent window is shown as well, which is why open()
        // really shows the dialog.
        EXPECT_EQ(dlg->PanelAccess->isVisible(), !server) << c.Name;
        EXPECT_EQ(dlg->PanelSQL->isVisible(), server) << c.Name;
        EXPECT_EQ(dlg->RB_W->isChecked(), !c.Config.SQLindentify) << c.Name;
        EXPECT_EQ(dlg->RB_S->isChecked(), c.Config.SQLindentify) << c.Name;
        EXPECT_EQ(dlg->Edit_User->isEnabled(), c.Config.SQLindentify) << c.Name;
        EXPECT_EQ(dlg->Edit_Password->isEnabled(), c.Config.SQLindentify) << c.Name;
        EXPECT_EQ(dlg->Edit_Accessfile->text(), c.Config.AccessFile) << c.Name;
        EXPECT_EQ(dlg->Edit_DataBase->text(), c.Config.SQLDataBase) << c.Name;
        EXPECT_EQ(dlg->Edit_ServerName->text(), c.Config.SQLServerName) << c.Name;
        EXPECT_EQ(dlg->Edit_User->text(), c.Config.SQLUserCode) << c.Name;
        EXPECT_EQ(dlg->Edit_Password->text(), c.Config.SQLPassword) << c.Name; // deciphered
        // One asterisk for each character: the ten characters of the second password give ten, and
        // the empty password of the first gives an empty text.
        EXPECT_EQ(dlg->Edit_Password->displayText(), QString(c.Config.SQLPassword.size(), u'*')) << c.Name;
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("VelmoraTest")) << c.Name;
        EXPECT_TRUE(boxes.empty()) << c.Name;
        // show() does nothing on a window that is already visible, so without hiding it the next
        // case would not be filled in.
        dlg->hide();
        FreeDBLink();
    }
}

// One dialog is taken through a chain of clicks in which each step starts from the state the last
// one left, so the steps cannot be reordered.
TEST_F(DataLinkTest, RadioButtonsShowTheirPanelAndEnableTheLoginEdits)
{
    TFrmDataLink *dlg = open(); // no settings file: the data file with a login without password
    EXPECT_TRUE(dlg->PanelAccess->isVisible());
    EXPECT_FALSE(dlg->PanelSQL->isVisible());
    dlg->RadioButton2->click();
    EXPECT_FALSE(dlg->PanelAccess->isVisible());
    EXPECT_TRUE(dlg->PanelSQL->isVisible());
    // Choosing the server leaves the login pair alone: RB_W is still chosen, and the user edit
    // stays disabled.
    EXPECT_FALSE(dlg->Edit_User->isEnabled());
    dlg->RB_S->click();
    EXPECT_TRUE(dlg->Edit_User->isEnabled());
    EXPECT_TRUE(dlg->Edit_Password->isEnabled());
    EXPECT_FALSE(dlg->RB_W->isChecked());
    // Clicking the chosen database again keeps it, whatever the login buttons hold.
    dlg->RadioButton2->click();
    EXPECT_TRUE(dlg->RadioButton2->isChecked());
    EXPECT_TRUE(dlg->PanelSQL->isVisible());
    EXPECT_TRUE(dlg->RB_S->isChecked());
    dlg->RB_W->click();
    EXPECT_FALSE(dlg->Edit_User->isEnabled());
    EXPECT_FALSE(dlg->Edit_Password->isEnabled());
    dlg->RadioButton1->click();
    EXPECT_TRUE(dlg->PanelAccess->isVisible());
    EXPECT_FALSE(dlg->PanelSQL->isVisible());
    // The two pairs of radio buttons choose independently.
    EXPECT_TRUE(dlg->RB_W->isChecked());
}

TEST_F(DataLinkTest, OkSavesTheSevenKeysWithTheCipheredPassword)
{
    TFrmDataLink *dlg = open();
    // The data file name is filled in although the server is chosen, because OK must keep the
    // values of both kinds.
    const Input in{.Server = true,
                   .ServerLogin = true,
                   .File = QStringLiteral("other.db"),
                   .DataBase = QStringLiteral("VQ Data"),
                   .ServerName = QStringLiteral("db.example,6543"),
                   .User = QStringLiteral("op;er'ator"),
                   .Password = QStringLiteral("p@ss;w'rd")};
    type(dlg, in);
    dlg->BitBtn_OK->click();

    expectBoxes({{Info, {}, Pair(359)}}, "save");
    EXPECT_FALSE(dlg->isVisible());
    // The dialog reports its outcome through result() after it has closed; a refusal closes it
    // too, but with Rejected.
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    // The section is compared as a whole, names and order: seven keys for the seven fields of
    // Input, then DataFileMade.
    EXPECT_EQ(IniFile(ini()).ReadSection(QStringLiteral("System")),
              (QStringList{QStringLiteral("DBtype"), QStringLiteral("DataFile"), QStringLiteral("user"),
                           QStringLiteral("password"), QStringLiteral("SQLServerName"),
                           QStringLiteral("SQLDataBase"), QStringLiteral("SQLindentify"),
                           QStringLiteral("DataFileMade")}));
    QFile file(ini());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // Looks for the start of the typed password anywhere in the file, so a copy under another key
    // would be found too.
    EXPECT_FALSE(text.contains("p@ss")); // the password only in its ciphered form
    // The search above would also succeed if no password had been written at all, so the key must
    // hold something.
    EXPECT_FALSE(
        IniFile(ini()).ReadString(QStringLiteral("System"), QStringLiteral("password"), {}).isEmpty());

    // The current settings and a fresh read of the file both hold what was typed.
    for (const RDBConfig &c : {GetDBLink()->DBConif(), TDBLink(f.Folder()).DBConif()}) {
        EXPECT_EQ(c.DBType, 1);
        EXPECT_EQ(c.AccessFile, in.File);
        EXPECT_EQ(c.SQLDataBase, in.DataBase);
        EXPECT_EQ(c.SQLServerName, in.ServerName);
        EXPECT_EQ(c.SQLUserCode, in.User);
        EXPECT_EQ(c.SQLPassword, in.Password);
        EXPECT_TRUE(c.SQLindentify);
    }
}

TEST_F(DataLinkTest, OkChecksTheValuesTheChosenDatabaseNeeds)
{
    struct Case
    {
        const char *Name;
        Input In;
        std::vector<int> Pairs; // error boxes in order; none: saved
    };
    const QString db = QStringLiteral("VQData"), host = QStringLiteral("dbhost");
    // Blanks alone count as no name. Missing values are all reported, not just the first: with
    // neither database nor server, 361 comes before 362. The fourth case asks for a user because a
    // password was typed; the third has a user and lacks the server alone.
    const Case cases[] = {
        {"data file name of blanks", {.File = QStringLiteral("   ")}, {360}},
        {"neither database nor server", {.Server = true, .File = QStringLiteral("VQData.mdb")}, {361, 362}},
        {"server missing only",
         {.Server = true, .ServerLogin = true, .DataBase = db, .User = QStringLiteral("sa")},
         {362}},
        {"server login without user",
         {.Server = true,
          .ServerLogin = true,
          .DataBase = db,
          .ServerName = host,
          .Password = QStringLiteral("pw")},
         {363}},
        // Only the chosen kind is checked, and a login without a stored password needs no user.
        {"data file while server fields are empty",
         {.ServerLogin = true, .File = QStringLiteral("VQData.mdb")},
         {}},
        {"system login without user", {.Server = true, .DataBase = db, .ServerName = host}, {}},
    };
    for (const Case &c : cases) {
        // Without this a case that saves would hand its values to the next one. With the file gone
        // and the link dropped, each case starts from the defaults.
        QFile::remove(ini());
        FreeDBLink();
        TFrmDataLink *dlg = open();
        // Taken after opening, since loading the link settings may itself write the file with the
        // defaults. An earlier copy would differ even when OK saved nothing.
        const QByteArray before = iniBytes();
        type(dlg, c.In);
        dlg->BitBtn_OK->click();
        // A refusal shows one error box for each missing value, and a save shows the single box
        // 359.
        std::vector<Box> want;
        for (int p : c.Pairs)
            want.push_back({Error, {}, Pair(p)});
        if (c.Pairs.empty())
            want.push_back({Info, {}, Pair(359)});
        expectBoxes(want, c.Name);
        EXPECT_FALSE(dlg->isVisible()) << c.Name;
        EXPECT_EQ(dlg->result(), c.Pairs.empty() ? QDialog::Accepted : QDialog::Rejected) << c.Name;
        if (!c.Pairs.empty()) {
            EXPECT_EQ(iniBytes(), before) << c.Name; // nothing saved on a refusal
        }
    }
}

// A SQLite data file with one table.
void MakeDataFile(const QString &path)
{
    {
        // The inner block makes the query and the connection object go away before removeDatabase,
        // which Qt expects to find no longer in use. The connection has a name of its own, so the
        // default connection is left alone.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("create table TUser (UserID integer primary key, UserCode text)")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
}

TEST_F(DataLinkTest, TestButtonOpensTheDataFileAndReportsFailures)
{
    // An ASSERT inside a helper ends just the helper. This wrapper makes the test stop as well,
    // instead of going on without its data file.
    ASSERT_NO_FATAL_FAILURE(MakeDataFile(f.Path(QStringLiteral("VQData.mdb"))));
    QDir().mkpath(f.Path(QStringLiteral("sub")));
    ASSERT_NO_FATAL_FAILURE(MakeDataFile(f.Path(QStringLiteral("sub/site.db"))));
    {
        QFile notDb(f.Path(QStringLiteral("notes.mdb")));
        ASSERT_TRUE(notDb.open(QIODevice::WriteOnly));
        // Long enough to be read as a file with content, but without the header of a SQLite
        // database. Leaving the block closes the file, so the bytes are on disk before the dialog
        // opens it.
        notDb.write(QByteArray(2048, 'x'));
    }
    {
        // Opening for writing creates the file, and nothing is written, so its size stays 0.
        QFile empty(f.Path(QStringLiteral("empty.mdb")));
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    }
    struct Case
    {
        const char *Name;
        QString File;
        bool Ok;
    };
    const Case cases[] = {
        {"bare name in the program folder", QStringLiteral("VQData.mdb"), true},
        {"full path", f.Path(QStringLiteral("sub/site.db")), true},
        {"missing file", f.Path(QStringLiteral("sub/none.mdb")), false},
        {"not a database", f.Path(QStringLiteral("notes.mdb")), false},
        // Opened, an empty file would pass as an empty database.
        {"empty file", f.Path(QStringLiteral("empty.mdb")), false},
    };
    TFrmDataLink *dlg = open();
    const QByteArray before = iniBytes();
    for (const Case &c : cases) {
        // The dialog stays open over all cases, so the boxes of the last one have to be cleared by
        // hand.
        boxes.clear();
        type(dlg, {.File = c.File});
        dlg->Button_SQLTest->click();
        // Exactly one box: a failure must not be followed by a success box or by a second error.
        ASSERT_EQ(boxes.size(), 1u) << c.Name;
        EXPECT_EQ(boxes[0].Caption, QStringLiteral("VelmoraTest")) << c.Name;
        if (c.Ok) {
            EXPECT_EQ(boxes[0].Icon, Info) << c.Name;
            EXPECT_EQ(boxes[0].Text, Pair(365)) << c.Name;
        } else {
            EXPECT_EQ(boxes[0].Icon, Error) << c.Name;
            // Which file, and where to choose another.
            EXPECT_TRUE(boxes[0].Text.contains(c.File)) << boxes[0].Text.toStdString();
            EXPECT_TRUE(boxes[0].Text.contains(QStringLiteral("数据库配置"))) << boxes[0].Text.toStdString();
        }
        EXPECT_FALSE(QSqlDatabase::contains(dlg->ADOConnection)) << c.Name; // opened and removed again
        // Unlike OK, a test leaves the dialog open whatever its outcome, so that the values can be
        // corrected.
        EXPECT_TRUE(dlg->isVisible()) << c.Name;
    }
    // SQLite by default creates a missing file when it opens one. A plain open would therefore
    // report success for a mistyped name and leave an empty file behind.
    EXPECT_FALSE(QFile::exists(f.Path(QStringLiteral("sub/none.mdb")))); // a test creates no file
    // The file that is no database is read back to show that the attempt changed none of its
    // bytes.
    QFile notDb(f.Path(QStringLiteral("notes.mdb")));
    ASSERT_TRUE(notDb.open(QIODevice::ReadOnly));
    EXPECT_EQ(notDb.readAll(), QByteArray(2048, 'x'));
    EXPECT_EQ(iniBytes(), before); // testing saves nothing
}

TEST_F(DataLinkTest, TestButtonConnectsToTheServer)
{
    VM_ASSERT_ENV(host, "VELMORA_TEST_PGHOST");
    VM_ASSERT_ENV(port, "VELMORA_TEST_PGPORT");
    VM_ASSERT_ENV(database, "VELMORA_TEST_PGDATABASE");
    VM_ASSERT_ENV(user, "VELMORA_TEST_PGUSER");
    // The server edit takes host and port as one text with a comma between them: host dbhost and
    // port 6543 give "dbhost,6543".
    const QString server = QString::fromStdString(host) + u',' + QString::fromStdString(port);
    struct Case
    {
        const char *Name;
        QString DataBase;
        bool Ok;
    };
    // Both cases reach the same running server with the same user, so the second can fail only
    // over the name of the database.
    const Case cases[] = {
        {"existing database", QString::fromStdString(database), true},
        {"missing database", QStringLiteral("vmt_no_such_db"), false},
    };
    TFrmDataLink *dlg = open();
    for (const Case &c : cases) {
        boxes.clear();
        // No password is typed, so the first case needs a server that lets this user in without
        // one.
        type(dlg, {.Server = true,
                   .ServerLogin = true,
                   .DataBase = c.DataBase,
                   .ServerName = server,
                   .User = QString::fromStdString(user)});
        dlg->Button_SQLTest->click();
        if (c.Ok) {
            expectBoxes({{Info, {}, Pair(364)}}, c.Name);
        } else {
            // Only the database name is looked for in the error, not a whole text. Success has a
            // fixed text, 364, which differs from the 365 of a data file.
            ASSERT_EQ(boxes.size(), 1u) << c.Name;
            EXPECT_EQ(boxes[0].Icon, Error) << c.Name;
            EXPECT_EQ(boxes[0].Caption, QStringLiteral("VelmoraTest")) << c.Name;
            EXPECT_TRUE(boxes[0].Text.contains(QStringLiteral("vmt_no_such_db")))
                << boxes[0].Text.toStdString();
        }
        EXPECT_FALSE(QSqlDatabase::contains(dlg->ADOConnection)) << c.Name;
    }
}

TEST_F(DataLinkTest, BrowseStartsAtTheCurrentFileAndTakesTheChoiceTrimmed)
{
    ASSERT_NO_FATAL_FAILURE(MakeDataFile(f.Path(QStringLiteral("VQData.mdb"))));
    struct Case
    {
        const char *Name;
        // Edit is the text before the click, Start the path with which the file dialog must be
        // asked to open, Choice its answer (empty when cancelled) and After the text expected at
        // the end.
        QString Edit, Start, Choice, After;
    };
    const QString inFolder = f.Path(QStringLiteral("VQData.mdb"));
    const Case cases[] = {
        {"bare name found in the program folder", QStringLiteral("VQData.mdb"), inFolder,
         QStringLiteral("  /srv/data/site.mdb \t"), QStringLiteral("/srv/data/site.mdb")},
        {"full path of an existing file", inFolder, inFolder, inFolder, inFolder},
        {"missing file, choice cancelled", QStringLiteral("gone.mdb"), QString(), QString(),
         QStringLiteral("gone.mdb")},
    };
    TFrmDataLink *dlg = open();
    for (const Case &c : cases) {
        // The third case expects an empty start path, so an empty initial value could not tell it
        // from a dialog that was never asked for.
        QString start = QStringLiteral("<not asked>"), filter;
        // Takes the place of the real file dialog, which would wait for an operator. It is set
        // again for each case because it refers to that case and to the two strings above.
        dlg->AskOpenFile = [&](const QString &s, const QString &fl) {
            start = s;
            filter = fl;
            return c.Choice;
        };
        dlg->Edit_Accessfile->setText(c.Edit);
        dlg->Button4->click();
        EXPECT_EQ(start, c.Start) << c.Name;
        EXPECT_EQ(filter, QStringLiteral("Access file (*.mdb)|*.mdb")) << c.Name;
        // The first choice loses its leading blanks and the blank and tab at its end. A cancelled
        // one leaves "gone.mdb" as it was, although no such file exists.
        EXPECT_EQ(dlg->Edit_Accessfile->text(), c.After) << c.Name;
    }
}

TEST_F(DataLinkTest, LocalComputerButtonFillsTheHostName)
{
    // Zero-filled, and gethostname is given one byte less than the size, so the name is terminated
    // even if it had to be cut.
    char name[256] = {};
    ASSERT_EQ(gethostname(name, sizeof name - 1), 0);
    TFrmDataLink *dlg = open();
    dlg->RadioButton2->click();
    // A text that differs from the default, so the check below can pass only if the button
    // replaced it.
    dlg->Edit_ServerName->setText(QStringLiteral("elsewhere"));
    dlg->Button_GetName->click();
    EXPECT_EQ(dlg->Edit_ServerName->text(), QString::fromLocal8Bit(name));
}

TEST_F(DataLinkTest, ControlsCarryTheirNamesAndCaptionsAndRender)
{
    store({1, QStringLiteral("VQData.mdb"), QStringLiteral("sa"), QStringLiteral("secret"),
           QStringLiteral("LocalHost"), QStringLiteral("VQData"), true});
    TFrmDataLink *dlg = open();
    const std::pair<const char *, const char *> captions[] = {
        {"RadioButton1", "Access 数据库"},
        {"RadioButton2", "SQL Server数据库"},
        {"Button4", "..."},
        {"Button_GetName", "取本机电脑名称"},
        {"RB_W", "Windows 验证"},
        {"RB_S", "SQL＋windows 验证"},
        {"Button_SQLTest", "测试连接"},
    };
    for (const auto &[name, caption] : captions) {
        // findChild goes by the object name, so the loop checks names as well as captions.
        // QAbstractButton covers both the radio buttons and the push buttons of the list.
        auto *b = dlg->findChild<QAbstractButton *>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        EXPECT_EQ(b->text(), QString::fromUtf8(caption)) << name;
    }
    EXPECT_EQ(dlg->GroupBox1->title(), QStringLiteral("SQL Server 验证"));
    for (const char *name : {"PanelAccess", "PanelSQL", "Edit_Accessfile", "Edit_DataBase", "Edit_ServerName",
                             "Edit_User", "Edit_Password"})
        EXPECT_NE(dlg->findChild<QWidget *>(QString::fromLatin1(name)), nullptr) << name;

    // A new style or language keeps the masked password and the program's name in the caption.
    SendToAllForms(WM_RELOADSTYPE);
    SendToAllForms(WM_RELOADCAPTION);
    // Six asterisks for the six characters of "secret": the reload must neither show the password
    // nor empty the edit.
    EXPECT_EQ(dlg->Edit_Password->displayText(), QStringLiteral("******"));
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("VelmoraTest"));

    // grab() paints the dialog into a picture, which also works on the offscreen platform.
    const QImage img = dlg->grab().toImage();
    ASSERT_FALSE(img.isNull());
    // Written to the working directory and left there, so that the layout can be looked at after
    // the run.
    const QString png = QDir::current().filePath(QStringLiteral("data-link-dialog.png"));
    ASSERT_TRUE(img.save(png, "PNG"));
    std::cout << "data link dialog picture: " << png.toStdString() << std::endl;
}

} // namespace

int main(int argc, char **argv)
{
    // Has to come before the QApplication, which picks its platform while it is constructed. The
    // tests then need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Must exist before any widget is created and outlive the tests, so it is made here and not in
    // the fixture.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

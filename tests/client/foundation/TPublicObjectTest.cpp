/*
 * Tests the TPublicObject helpers for where clauses, event file names, formats, photos, sex texts
 * and result codes. The fixture gives each test an empty program folder and frees the shared
 * config, language and public objects on both sides of it, so they are built again from that
 * folder's files. Operator boxes go to a handler that records them in a list the tests read and
 * clear. Texts written back to the language files are saved on another thread, so a test flushes
 * them before it reads a file.
 */
#include "foundation/TPublicObject.h"
#include "foundation/DateTimeValue.h"
#include "foundation/OperatorMessage.h"
#include "foundation/TConfig.h"
#include "foundation/TFormLang.h"
#include "foundation/TLangType.h"
#include "platform/IniFile.h"
#include "platform/ProgramPath.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One recorded operator box. The buttons asked for are not kept, so no test here can check them.
struct Shown
{
    OperatorMessage::Icon icon;
    QString caption;
    QString text;
};

class PublicObjectTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QList<Shown> shown;
    void SetUp() override
    {
        // The folder is set before the shared objects are freed, so whatever is built next reads
        // its files from here and not from the folder of an earlier test.
        ProgramPath::SetFolder(dir.path());
        FreeConfig();
        FreeLanguages();
        FreeLangType();
        FreePublicObject();
        // Returning true answers each box as accepted. The handler holds this fixture's pointer,
        // which is why TearDown has to remove it.
        OperatorMessage::SetHandler([this](OperatorMessage::Icon icon, OperatorMessage::Buttons,
                                           const QString &caption, const QString &text) {
            shown.append({icon, caption, text});
            return true;
        });
    }
    void TearDown() override
    {
        OperatorMessage::SetHandler(nullptr);
        FreePublicObject();
        FreeLanguages();
        FreeLangType();
        FreeConfig();
    }
};

// Rebuilds the same four entries, which also undoes any setItemData made since. They cover an
// "all" entry with id 0, a text with a quote in it, a plain id 17, and a blank text that still has
// an id.
void fill(QComboBox &box, int selected)
{
    box.clear();
    box.addItem("All", 0);
    box.addItem("O'Neil", 1);
    box.addItem("Sales", 17);
    box.addItem(" ", 4);
    box.setCurrentIndex(selected);
}

TEST_F(PublicObjectTest, WhereClauseFragments)
{
    QComboBox box;
    box.setEditable(true);
    fill(box, 1);
    EXPECT_EQ(TPublicObject::GetStrField("Name", "", &box, false), "Name = 'O''Neil'");
    // The clauses are compared to the letter, spaces included: joined to an earlier clause there
    // are two spaces before the equals sign, standing alone there is one.
    EXPECT_EQ(TPublicObject::GetStrField("Name", "A = 1", &box), "A = 1 and Name  = 'O''Neil'");
    EXPECT_EQ(TPublicObject::GetStrFieldCard("Card", "", &box), "Card = 'O''Neil'");
    fill(box, 0);
    EXPECT_EQ(TPublicObject::GetStrField("Name", "X", &box, true), "X"); // "all" entry
    // With false the first entry loses its special meaning and its text is matched like any other.
    EXPECT_EQ(TPublicObject::GetStrField("Name", "X", &box, false), "X and Name  = 'All'");
    EXPECT_EQ(TPublicObject::GetStrFieldW("Name", "X", &box), "X");
    fill(box, 3);
    EXPECT_EQ(TPublicObject::GetStrField("Name", "X", &box), "X"); // blank text

    fill(box, 2);
    EXPECT_EQ(TPublicObject::GetStrFieldIndex("DeptID", "X", &box), "X and DeptID =17");
    EXPECT_EQ(TPublicObject::GetStrFieldIndex("DeptID", "", &box), "DeptID = 17");
    EXPECT_EQ(TPublicObject::GetStrFieldIndex(&box), 17);
    // True is written as -1, whatever the id: 17 and 1 give the same clause.
    EXPECT_EQ(TPublicObject::GetStrFieldIndexBoolA("Sex", "X", &box), "X and Sex =-1");
    fill(box, 1);
    EXPECT_EQ(TPublicObject::GetStrFieldIndexBoolA("Sex", "X", &box), "X and Sex =-1");
    box.setItemData(1, 256); // low byte 0: false
    EXPECT_EQ(TPublicObject::GetStrFieldIndexBoolA("Sex", "X", &box), "X and Sex =0");
    fill(box, 0);
    EXPECT_EQ(TPublicObject::GetStrFieldIndex("DeptID", "X", &box), "X");
    // The same "all" entry reads as 0 here but as -1 from the Boolean form, so callers cannot swap
    // the two.
    EXPECT_EQ(TPublicObject::GetStrFieldIndex(&box), 0);
    EXPECT_EQ(TPublicObject::GetStrFieldIndexBoolean(&box), -1);

    QLineEdit edit;
    // One typed text with its operator (ck), the clause built so far and the clause expected.
    // Numbers are quoted like text, and "0" or blanks leave the earlier clause as it was.
    struct Case
    {
        const char *text, *ck, *clause, *expected;
    } cases[] = {
        {"5", ">", "", "Num > '5'"},
        {"a' or '1'='1", "=", "X", "X and Num = 'a'' or ''1''=''1'"}, // quoted in both forms
        {"0", "=", "X", "X"},
        {"  ", "=", "X", "X"},
        {"5", "; drop table TUser; --", "X", "X"}, // operators outside the fixed list add nothing
        {"%ab%", "like", "", "Num like '%ab%'"},
    };
    for (const Case &c : cases) {
        edit.setText(c.text);
        EXPECT_EQ(TPublicObject::GetStrField("Num", c.clause, c.ck, &edit), QString(c.expected)) << c.text;
    }
    // The percent signs go inside the quotes for a like match, and the inner quote is doubled.
    EXPECT_EQ(TPublicObject::QuotedStrA("O'N"), "'%O''N%'");
    EXPECT_EQ(TPublicObject::QuotedStrX(DateTimeValue::FromQt(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)))),
              "#2024-01-02 03:04:05#");
    EXPECT_EQ(TPublicObject::GetStrFieldInteger("", 7), 7);
    EXPECT_EQ(TPublicObject::GetStrFieldInteger("x", 7), 7);
    // 4294967297 is 2^32 + 1. It wraps to its low 32 bits, giving 1, and does not fall back to the
    // default 7 as unreadable text does.
    EXPECT_EQ(TPublicObject::GetStrFieldInteger("4294967297", 7), 1);
}

TEST_F(PublicObjectTest, EventFileNamesAndFolders)
{
    const TDateTime t = DateTimeValue::FromQt(QDateTime(QDate(2019, 3, 15), QTime(8, 9, 10)));
    EXPECT_EQ(TPublicObject::FormtDateTimeX(t), "20190315080910");
    // With false the name is the time and the last argument, and "C" and "D" are dropped; with
    // true the two names are used.
    EXPECT_EQ(TPublicObject::GetVideoFileName(false, t, "C", "D", "12345"), "20190315080910-12345");
    EXPECT_EQ(TPublicObject::GetVideoFileName(true, t, "Ctrl 1", "Door A", ""),
              "20190315080910-Ctrl 1-Door A");
    // Names from the database cannot leave the day folder.
    EXPECT_EQ(TPublicObject::GetVideoFileName(true, t, "../../etc", "a/b\\c:d*e?f\"g<h>i|j", ""),
              "20190315080910-.._.._etc-a_b_c_d_e_f_g_h_i_j");
    // A name that is just dots is replaced as a whole, while the dots in "../../etc" above stay
    // because their slashes are gone. Line breaks become underscores too.
    EXPECT_EQ(TPublicObject::GetVideoFileName(true, t, "..", "x\ny", ""), "20190315080910-__-x_y");

    const QString name = "20190315080910-12345";
    // The first eight characters of the name, 20190315, choose the day folder. Asking for the path
    // also creates that folder.
    const QString full = TPublicObject::GetPhotofullFileName("", name);
    EXPECT_EQ(full, dir.path() + "/EventPhoto/20190315/" + name);
    EXPECT_TRUE(QDir(dir.path() + "/EventPhoto/20190315").exists());
    // Seven characters are too few for a day, so the result is empty and no folder is made.
    EXPECT_EQ(TPublicObject::GetPhotofullFileName("", "2019031"), "");
    EXPECT_FALSE(QDir(dir.path() + "/EventPhoto/2019031").exists());
    const QString other = dir.path() + "/Clips";
    // A given root is used as it is, without the EventVideo level that the default below the
    // program folder has.
    EXPECT_EQ(TPublicObject::GetVideofullFileName(other, name), other + "/20190315/" + name);
    EXPECT_EQ(TPublicObject::GetVideofullFileName("", name), dir.path() + "/EventVideo/20190315/" + name);

    // The id runs from the exclamation mark to the next dash or to the end of the name.
    EXPECT_EQ(TPublicObject::GetVideoIDFrmFileName("20190315080910!17-x"), "17");
    EXPECT_EQ(TPublicObject::GetVideoIDFrmFileName("20190315080910!17"), "17");
    EXPECT_EQ(TPublicObject::GetVideoIDFrmFileName("20190315080910-17"), "");
    // Both marks are present here and the answer is still empty, so finding the marks is not
    // enough.
    EXPECT_EQ(TPublicObject::GetVideoIDFrmFileName("1!2-"), "");
}

TEST_F(PublicObjectTest, Formats)
{
    // Values are rounded to one decimal and lose a leading or trailing zero: 0.5 gives ".5" and
    // 1.96 becomes 2.0, shown as "2". Zero and negative values give an empty text, and so does
    // 0.04, which rounds to zero.
    struct Case
    {
        double v;
        const char *text;
    } values[] = {{0, ""}, {-3, ""}, {0.5, ".5"}, {12, "12"}, {12.34, "12.3"}, {0.04, ""}, {1.96, "2"}};
    for (const Case &c : values)
        EXPECT_EQ(TPublicObject::FormatValue(c.v), QString(c.text)) << c.v;
    // Zero counts as no time and is not shown as midnight.
    EXPECT_EQ(GetPublicObject()->FormtTime(0), "");
    GetPublicObject()->SetTTimeFull("HH:mm");
    // A time is a fraction of a day, so 0.5 is noon.
    EXPECT_EQ(GetPublicObject()->FormtTime(0.5), "12:00");
    // Pads with zeros to four characters; an empty text stays empty and a longer one is not cut.
    EXPECT_EQ(TPublicObject::GetAddlen(""), "");
    EXPECT_EQ(TPublicObject::GetAddlen("7"), "0007");
    EXPECT_EQ(TPublicObject::GetAddlen("12345"), "12345");
    EXPECT_EQ(TPublicObject::Value2Hex(0xA5), "A5");
    EXPECT_EQ(TPublicObject::Value2Hex(7), "07");
    EXPECT_EQ(TPublicObject::GetWeekStr(1), QStringLiteral("星期一"));
    EXPECT_EQ(TPublicObject::GetWeekStr(7), QStringLiteral("星期日"));
    EXPECT_EQ(TPublicObject::CompareTime(2, 1), 1);
    EXPECT_EQ(TPublicObject::CompareTime(1, 1), 0);
    // Case is ignored: by character code "abc" would come after "ABD", since a small a is 97 and a
    // capital A is 65.
    EXPECT_LT(TPublicObject::CompareValue(QString("abc"), QString("ABD")), 0);
    EXPECT_EQ(TPublicObject::CompareValue(QString("abc"), QString("ABC")), 0);
    EXPECT_TRUE(TPublicObject::StrInOther("abc", "b"));
    // An empty text is not found even in another empty text, unlike with QString::contains.
    EXPECT_FALSE(TPublicObject::StrInOther("", ""));
}

TEST_F(PublicObjectTest, PhotosAndByteArrays)
{
    EXPECT_TRUE(TPublicObject::GetPhoto(QImage()).isNull());
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::red);
    const QVariant v = TPublicObject::GetPhoto(img);
    ASSERT_FALSE(v.isNull());
    EXPECT_TRUE(v.toByteArray().startsWith("\xFF\xD8")); // JPEG
    // The size is compared and not the pixels, because JPEG does not keep colours exactly.
    EXPECT_EQ(QImage::fromData(TPublicObject::VariantToStream(v)).size(), QSize(8, 8));
    EXPECT_TRUE(TPublicObject::ValueIsNill(QVariant()));
    // The second argument picks what replaces a null: 0 gives the number zero, 1 an empty text. A
    // value that is not null comes back unchanged.
    EXPECT_EQ(TPublicObject::ValueIsNill(QVariant(), 0), QVariant(0));
    EXPECT_EQ(TPublicObject::ValueIsNill(QVariant(), 1), QVariant(QString()));
    EXPECT_EQ(TPublicObject::ValueIsNill(QVariant(5), 1), QVariant(5));
}

TEST_F(PublicObjectTest, SexTextsComeFromTheirOwnKeys)
{
    // Without the keys: the built-in texts, written to the language file.
    GetAppLanguage()->refreshX();
    // False stands for male and true for female; the keys Sex0 and Sex1 follow the same order.
    EXPECT_EQ(GetPublicObject()->GetSex(false), QStringLiteral("男"));
    EXPECT_EQ(GetPublicObject()->GetSex(true), QStringLiteral("女"));
    GetAppLanguage()->FlushWrites(); // the write-backs are saved on the store's own thread
    const QString app = GetLangType()->LanguagePath() + QStringLiteral("/Application.ini");
    EXPECT_EQ(IniFile(app).ReadString("Application", "Sex1", ""), QStringLiteral("女"));

    // A translation under "Sex0"/"Sex1" shows; the keys of the text store's own sex texts
    // do not decide it.
    FreePublicObject();
    // The texts loaded so far are dropped before the file is edited, so the second half reads the
    // new entries and not the ones held in memory.
    FreeLanguages();
    {
        IniFile ini(app);
        ini.WriteString("Application", "Sex0", "Male");
        ini.WriteString("Application", "Sex1", "Female");
        ini.WriteString("Application", "M", "m-key");
    }
    GetAppLanguage()->refreshX();
    EXPECT_EQ(GetPublicObject()->EmpSex(false), QStringLiteral("Male"));
    EXPECT_EQ(GetPublicObject()->GetSex(true), QStringLiteral("Female"));
    // SetSex replaces one text in memory. EmpSex shows the new text, and the other sex keeps the
    // text from the file.
    GetPublicObject()->SetSex(true, QStringLiteral("F"));
    EXPECT_EQ(GetPublicObject()->EmpSex(true), QStringLiteral("F"));
    EXPECT_EQ(GetPublicObject()->GetSex(false), QStringLiteral("Male"));
}

TEST_F(PublicObjectTest, ResultCodesShownToTheOperator)
{
    GetAppLanguage()->refreshX();
    // The box caption is expected to come from this entry.
    IniFile(dir.path() + "/Config.ini").WriteString("CLIENT", "SoftwareName", "Velmora");
    EXPECT_TRUE(TPublicObject::DoTRSI(RSI_M_OK));
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(TPublicObject::DoTRSI(RSI_M_Exist));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text, QStringLiteral("有相同的数据存在！请检查重新输入！"));
    EXPECT_EQ(shown[0].icon, OperatorMessage::Icon::Error);
    EXPECT_EQ(shown[0].caption, "Velmora");
    GetAppLanguage()->FlushWrites();
    IniFile lang(dir.path() + "/Language/Language0/Application.ini");
    // Showing a code's built-in text also writes it to the language file, where a translator can
    // change it.
    EXPECT_EQ(lang.ReadString("Application", "RSI_STR5", ""),
              QStringLiteral("有相同的数据存在！请检查重新输入！"));
    lang.WriteString("Application", "RSI_STR3", "Gone");
    // The loaded texts have to go first, or the changed RSI_STR3 would not be seen.
    FreeLanguages();
    GetAppLanguage()->refresh();
    EXPECT_FALSE(TPublicObject::DoTRSI(RSI_M_NotExist));
    EXPECT_EQ(shown.back().text, "Gone");
    shown.clear();

    EXPECT_TRUE(TPublicObject::DoTRSI(true));
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(TPublicObject::DoTRSI(false));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text, QStringLiteral("失败"));
    // A plain false gives an Information box, while the result code above gave an Error box.
    EXPECT_EQ(shown[0].icon, OperatorMessage::Icon::Information);
    // The cast picks the integer form, where 0 means success, the reverse of the bool form.
    EXPECT_TRUE(TPublicObject::DoTRSI(qint32(0)));
    EXPECT_FALSE(TPublicObject::DoTRSI(qint32(4)));
    EXPECT_EQ(shown.size(), 2);
    shown.clear();

    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "rsi");
    db.setDatabaseName(":memory:");
    ASSERT_TRUE(db.open());
    {
        // The queries live in this inner block so that they are gone before the connection is
        // closed and removed.
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("create table T (a integer)"));
        QSqlQuery empty(db);
        ASSERT_TRUE(empty.exec("select a from T"));
        // Given a query, a false result is passed on without a box, unlike the form with one
        // argument.
        EXPECT_FALSE(TPublicObject::DoTRSI(false, &empty));
        EXPECT_TRUE(shown.isEmpty());
        EXPECT_FALSE(TPublicObject::DoTRSI(true, nullptr));
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].text, QStringLiteral("卡数据为空!"));
        ASSERT_TRUE(q.exec("insert into T values (1)"));
        QSqlQuery one(db);
        ASSERT_TRUE(one.exec("select a from T"));
        EXPECT_TRUE(TPublicObject::DoTRSI(&one));
        ASSERT_TRUE(one.next()); // the caller still reads from the first row
        EXPECT_EQ(one.value(0).toInt(), 1);
        // This query was run while the table had no rows and must go on reporting none after the
        // insert.
        EXPECT_FALSE(TPublicObject::DoTRSIX(&empty));
        EXPECT_EQ(shown.back().text, QStringLiteral("没有数据!"));

        // Forward-only queries (the data layer's bulk reads), run as text and prepared with a
        // bound value, tested by each form: the caller still reads every row after the test.
        ASSERT_TRUE(q.exec("insert into T values (2)"));
        using Check = bool (*)(QSqlQuery *);
        // Lambdas without captures turn into plain function pointers, and each fixes one overload,
        // so a single loop can run the three forms.
        const Check checks[] = {[](QSqlQuery *d) { return TPublicObject::DoTRSI(d); },
                                [](QSqlQuery *d) { return TPublicObject::DoTRSI(true, d); },
                                [](QSqlQuery *d) { return TPublicObject::DoTRSIX(d); }};
        for (bool prepared : {false, true}) {
            for (Check check : checks) {
                QSqlQuery f(db);
                // A forward-only query cannot step back. A check that moved to the first row and
                // left it there would cost the caller row 1, and the list read below would be {2}.
                f.setForwardOnly(true);
                if (prepared) {
                    ASSERT_TRUE(f.prepare("select a from T where a > :v order by a"));
                    // Both rows are above 0, so the prepared form must give the same {1, 2};
                    // losing the bound value would show up as missing rows.
                    f.bindValue(":v", 0);
                    ASSERT_TRUE(f.exec());
                } else {
                    ASSERT_TRUE(f.exec("select a from T order by a"));
                }
                EXPECT_TRUE(check(&f)) << "prepared " << prepared;
                QList<int> read;
                while (f.next())
                    read << f.value(0).toInt();
                EXPECT_EQ(read, (QList<int>{1, 2})) << "prepared " << prepared;
                // On a row already: answered without moving.
                QSqlQuery g(db);
                g.setForwardOnly(true);
                ASSERT_TRUE(g.exec("select a from T order by a"));
                ASSERT_TRUE(g.next());
                EXPECT_TRUE(check(&g));
                // Still on row 1 after the check, and the next step reaches row 2, so nothing was
                // skipped or read again.
                EXPECT_EQ(g.value(0).toInt(), 1);
                ASSERT_TRUE(g.next());
                EXPECT_EQ(g.value(0).toInt(), 2);
            }
        }
    }
    db.close();
    // The handle must be let go before removeDatabase, because Qt warns about a connection that is
    // still in use.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("rsi");
}

} // namespace

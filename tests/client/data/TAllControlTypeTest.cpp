// Controller, camera and ESD type tables from the language folder's ini files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>

#include "data/TAllControlType.h"
#include "foundation/TFormLang.h"
#include "platform/ProgramPath.h"

namespace {

// Builds the type tables from ini files written into a fresh temporary folder and compares what
// lookups and combo boxes give back. SetUp makes that folder the program folder before a test
// builds its first table, and TearDown frees the languages after each test. The tests write a
// file, hand its path to a table, then read the filled boxes back as plain numbers through
// objects().
class ControlTypeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ProgramPath::SetFolder(dir.path());
    }
    void TearDown() override { FreeLanguages(); }

    // Returns the path for the table's constructor. The file is flushed and closed when f goes out
    // of scope, so the caller can read it at once. EXPECT is used because ASSERT cannot stand in a
    // function that returns a value.
    QString write(const char *name, const QByteArray &text)
    {
        const QString path = dir.path() + u'/' + QLatin1String(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path;
    }
    static QList<int> objects(const QComboBox &box)
    {
        QList<int> out;
        for (int i = 0; i < box.count(); ++i)
            out << box.itemData(i).toInt();
        return out;
    }

    QTemporaryDir dir;
};

TEST_F(ControlTypeTest, ModelsAndCameraFamilies)
{
    const QString file = write("ControlType.ini", "[ControlType]\n"
                                                  "Hidden model=0\n"
                                                  "Four doors=3\n"
                                                  "Broken=x\n"
                                                  "YW 6100=10\n"
                                                  "[VideoType]\n"
                                                  "Dome=4\n"
                                                  " =5\n"
                                                  "Negative=-1\n"
                                                  "Box=0\n");
    TAllControlType types(file);
    // Of four entries two remain: the one with 0 and the one whose value is no number are left
    // out.
    ASSERT_EQ(types.size(), 2);
    EXPECT_EQ(types[0].Name, QStringLiteral("Four doors"));
    // Controller numbers are held one below the file's: 3 becomes 2, and 10 becomes 9, which is
    // why 9 finds YW 6100 below.
    EXPECT_EQ(types[0].ControlType, 2);
    EXPECT_EQ(types.GetTypeStr(9), QStringLiteral("YW 6100"));
    EXPECT_TRUE(types.GetTypeStr(0).isEmpty());
    // Camera numbers are kept as written and 0 is valid here; the blank name and the negative
    // number drop out, leaving Dome and Box.
    EXPECT_EQ(types.VideoList().size(), 2);
    EXPECT_EQ(types.GetVideoTypeStr(4), QStringLiteral("Dome"));
    EXPECT_EQ(types.GetVideoTypeStr(7), QStringLiteral("-"));
    // 256 stands in no entry, yet the answer is the name stored under 0.
    EXPECT_EQ(types.GetVideoTypeName(256), QStringLiteral("Box"));

    QComboBox box;
    types.ShowInCBox(true, &box);
    EXPECT_EQ(objects(box), (QList<int>{-1, 2, 9}));
    EXPECT_EQ(box.currentIndex(), -1);
    box.setCurrentIndex(2);
    // The refill drops the leading -1 item, so 9 moves from index 2 to index 1 and is still the
    // current value.
    types.ShowInCBox(false, &box);
    EXPECT_EQ(objects(box), (QList<int>{2, 9}));
    EXPECT_EQ(box.currentData().toInt(), 9);
    // The earlier selection, 9, is no camera number, so the box ends on the -1 item. The items
    // keep the file's order, 4 before 0.
    types.ShowVideoType(true, &box);
    EXPECT_EQ(objects(box), (QList<int>{-1, 4, 0}));
    EXPECT_EQ(box.currentIndex(), 0);
    TAllControlType::ShowCardsOpenInCBox(&box);
    EXPECT_EQ(objects(box), (QList<int>{1, 2, 3}));
    EXPECT_EQ(box.itemText(2), QStringLiteral("进出"));

    TAllControlType missing(dir.path() + QStringLiteral("/none.ini"));
    EXPECT_TRUE(missing.isEmpty());
    EXPECT_TRUE(missing.VideoList().isEmpty());
}

TEST_F(ControlTypeTest, EsdTypesAndResults)
{
    const QString file = write("ESDType.ini", "[ESD]\nNone=0\nWrist=3\nFull=7\n"
                                              "[ESDVALUE]\nPass=1\nFail=3\nHand ok=14\nFoot ok=6\n");
    TAllESDType esd(file);
    EXPECT_EQ(esd.size(), 3);
    EXPECT_EQ(esd.ResultList().size(), 4);
    // Empty text and text that is no number both count as type 0; a number without an entry, such
    // as 5, gives an empty name.
    EXPECT_EQ(esd.GetTypeStr(QString()), QStringLiteral("None"));
    EXPECT_EQ(esd.GetTypeStr(QStringLiteral("abc")), QStringLiteral("None"));
    EXPECT_EQ(esd.GetTypeStr(QStringLiteral("3")), QStringLiteral("Wrist"));
    EXPECT_TRUE(esd.GetTypeStr(QStringLiteral("5")).isEmpty());
    // The type turns the raw value into a result code, which is then looked up in ESDVALUE: type 7
    // with raw 0 gives code 14, Hand ok. With a type text that is no number, raw 3 finds Fail=3
    // directly.
    struct Case
    {
        const char *type;
        int raw;
        const char *name;
    } cases[] = {{"7", 0, "Hand ok"}, {"x", 3, "Fail"}, {"3", 0, "Foot ok"}, {"", 1, "Pass"}, {"4", 9, ""}};
    for (const Case &c : cases)
        EXPECT_EQ(esd.GetResultStr(QLatin1String(c.type), c.raw), QString::fromUtf8(c.name))
            << c.type << c.raw;
    // Each row is type, raw value, expected code. The same raw value means something else per
    // type: raw 0 gives 6 for type 3 but 17 for type 5. The last three rows come back unchanged.
    const int table[][3] = {{3, 0, 6},  {3, 1, 5},  {3, 2, 4},  {4, 0, 2},  {4, 4, 1},  {5, 0, 17},
                            {5, 1, 16}, {5, 4, 15}, {5, 5, 18}, {6, 0, 21}, {6, 2, 20}, {6, 4, 19},
                            {6, 6, 22}, {7, 0, 14}, {7, 1, 8},  {7, 2, 10}, {7, 3, 12}, {7, 4, 9},
                            {7, 5, 13}, {7, 6, 11}, {7, 7, 7},  {7, 8, 8},  {4, 1, 1},  {2, 0, 0}};
    for (const auto &row : table)
        EXPECT_EQ(TAllESDType::ResultCode(row[0], row[1]), row[2]) << row[0] << ' ' << row[1];
    EXPECT_EQ(TAllESDType::GetEsd(QStringLiteral("12")), 12);
    // The whole text must be a number; leading digits are not enough.
    EXPECT_EQ(TAllESDType::GetEsd(QStringLiteral("1x")), 0);
    QComboBox box;
    esd.ShowInCBox(true, &box);
    EXPECT_EQ(objects(box), (QList<int>{-1, 0, 3, 7}));
}

} // namespace

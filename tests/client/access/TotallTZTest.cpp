// The people counter's time windows: windows over midnight, the current window stored once,
// inserts and deletes that leave exactly Items0..n in a file xmllint accepts, unreadable
// times skipped, and the editor dialog adding, changing and deleting under offscreen Qt.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTime>

#include <gtest/gtest.h>

#include "maps/TTotallTZ.h"
#include "maps/TXMitemObject.h"
#include "foundation/TVirtualStringTree.h"
#include "mapui/TFrmEditTotallTZ.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>

namespace {
TDateTime hm(int h, int m = 0)
{
    return QTime(h, m).msecsSinceStartOfDay() / 86400000.0;
}

RTotallTZ window(const QString &name, int from, int to, int clear)
{
    RTotallTZ w;
    w.Name = name;
    w.FrmTime = hm(from);
    w.ToTime = hm(to);
    w.ToClearTime = hm(clear);
    return w;
}

class TotallTZTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        File = Dir.path() + QStringLiteral("/7.xml");
        Store.reset(TXMitemObject::AtPath(File));
        TZ.FXMitemObject = Store.get();
    }
    // The "TZ" children's names in the written file, read back from disk.
    QStringList ItemsOnDisk()
    {
        std::unique_ptr<TXMitemObject> again(TXMitemObject::AtPath(File));
        QStringList out;
        const QDomElement tz = again->XMLDoc().documentElement().firstChildElement("TZ");
        for (QDomElement e = tz.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            out << e.tagName() + u'=' + e.firstChildElement("Name").text();
        return out;
    }
    static int Xmllint(const QString &file)
    {
        QProcess p;
        p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file});
        p.waitForFinished(20000);
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    QTemporaryDir Dir;
    QString File;
    std::unique_ptr<TXMitemObject> Store;
    TTotallTZ TZ;
};

TEST_F(TotallTZTest, WindowsOverMidnightAndTheCurrentWindow)
{
    TZ.AddItems(-1, window("night", 22, 6, 7));
    TZ.AddItems(-1, window("morning", 8, 12, 13));
    const struct { int h, m, want; } cases[] = {{23, 30, 0}, {5, 0, 0}, {9, 0, 1}, {7, 0, -1}, {22, 0, 0}, {12, 0, 1}};
    for (const auto &c : cases)
        EXPECT_EQ(TZ.WindowOf(hm(c.h, c.m)), c.want) << c.h << ":" << c.m;
    EXPECT_TRUE(TZ.CheckCardTimeValue(45000 + hm(9)));
    EXPECT_EQ(Store->GetInt("NowIndex"), 1);
    EXPECT_FALSE(TZ.CheckCardTimeValue(45000 + hm(7)));
    EXPECT_FALSE(TZ.CheckLiveTime(hm(14))) << "no current window";
    EXPECT_TRUE(TZ.CheckCardTimeValue(hm(10)));
    EXPECT_FALSE(TZ.CheckLiveTime(hm(12, 30)));
    EXPECT_TRUE(TZ.CheckLiveTime(hm(13, 1))) << "past the clear time";
}

TEST_F(TotallTZTest, WithoutWindowsEveryEventCountsAndNowIndexIsStoredOnce)
{
    Store->SetInt("NowIndex", 3);
    TZ.FNowIndex = 3;
    EXPECT_TRUE(TZ.CheckCardTimeValue(hm(3)));
    EXPECT_EQ(Store->GetInt("NowIndex"), -2);
    QFile::remove(File); // a second store would write the file again
    EXPECT_TRUE(TZ.CheckCardTimeValue(hm(4)));
    EXPECT_FALSE(QFile::exists(File));
}

TEST_F(TotallTZTest, InsertAndDeleteLeaveExactlyItems0ToN)
{
    for (const char *n : {"a", "b", "c"})
        TZ.AddItems(-1, window(n, 1, 2, 3));
    TZ.AddItems(0, window("first", 4, 5, 6));
    EXPECT_EQ(ItemsOnDisk(), (QStringList{"Items0=first", "Items1=a", "Items2=b", "Items3=c"}));
    TZ.DelItems(TZ.List.at(2));
    EXPECT_EQ(ItemsOnDisk(), (QStringList{"Items0=first", "Items1=a", "Items2=c"}));
    EXPECT_EQ(TZ.List.at(2).index, 2);
    EXPECT_EQ(Xmllint(File), 0);
    QFile f(File);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(2) == QByteArray("\xFF\xFE", 2)) << "UTF-16 with byte-order mark";
    f.close();
    // Reloaded: the times come back; a stored NowIndex beyond the windows is 0.
    Store->SetInt("NowIndex", 5);
    TTotallTZ again;
    std::unique_ptr<TXMitemObject> store(TXMitemObject::AtPath(File));
    again.FXMitemObject = store.get();
    again.LoadAllNode();
    ASSERT_EQ(again.List.size(), 3);
    EXPECT_NEAR(again.List.at(0).FrmTime, hm(4), 1e-7);
    EXPECT_EQ(again.FNowIndex, 0);
}

TEST_F(TotallTZTest, AnUnreadableTimeSkipsThatWindowOnly)
{
    TZ.AddItems(-1, window("good", 1, 2, 3));
    TZ.AddItems(-1, window("bad", 4, 5, 6));
    TZ.AddItems(-1, window("also good", 7, 8, 9));
    QDomElement bad = Store->Node("TZ").firstChildElement("Items1");
    SetChildNodeValue(bad, "ToTime", "quarter past");
    Store->SaveAllData();
    TTotallTZ again;
    std::unique_ptr<TXMitemObject> store(TXMitemObject::AtPath(File));
    again.FXMitemObject = store.get();
    again.LoadAllNode();
    ASSERT_EQ(again.List.size(), 2);
    EXPECT_EQ(again.List.at(1).Name, QStringLiteral("also good"));
    EXPECT_EQ(again.List.at(1).index, 1);
    // A change writes exactly the windows kept, Items0 and Items1: the unreadable one is gone
    // and no kept window lands on its old element.
    RTotallTZ w = again.List.at(1);
    w.Name = QStringLiteral("late");
    ASSERT_TRUE(again.EditItems(w));
    QStringList names;
    for (QDomElement e = store->Node("TZ").firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        names << e.tagName() + u'=' + ChildNodeValue(e, "Name");
    EXPECT_EQ(names, QStringList({"Items0=good", "Items1=late"}));
}

TEST_F(TotallTZTest, EditorAddsChangesAndDeletes)
{
    TFrmEditTotallTZ dlg;
    dlg.TotallTZ = &TZ;
    dlg.ShowInVTV();
    dlg.EditName->setText("day");
    dlg.EditFrom->setTime(QTime(8, 0));
    dlg.EditTo->setTime(QTime(17, 0));
    dlg.EditClear->setTime(QTime(18, 0));
    dlg.ButtonAdd->click();
    dlg.EditName->setText("night");
    dlg.ButtonAdd->click();
    ASSERT_EQ(dlg.MVTV->Model()->RootNodeCount(), 2u);
    dlg.Select(0);
    dlg.EditName->setText("early");
    dlg.ButtonEdit->click();
    EXPECT_EQ(ItemsOnDisk(), (QStringList{"Items0=early", "Items1=night"}));
    EXPECT_EQ(dlg.MVTV->Model()->Text(dlg.MVTV->Model()->GetFirst(), 2), QStringLiteral("08:00:00"));
    dlg.Select(0);
    dlg.ButtonDel->click();
    EXPECT_EQ(ItemsOnDisk(), (QStringList{"Items0=night"}));
    EXPECT_EQ(dlg.MVTV->Model()->RootNodeCount(), 1u);
}
} // namespace

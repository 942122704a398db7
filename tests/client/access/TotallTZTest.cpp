// The people counter's time windows: windows over midnight, the current window stored once,
// inserts and deletes that leave exactly Items0..n in a file xmllint accepts, unreadable
// times skipped, and the editor dialog adding, changing and deleting under offscreen Qt.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTime>

#include <cmath>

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
    EXPECT_FALSE(TZ.CheckLiveTime(45000 + hm(13, 30)));
    EXPECT_FALSE(TZ.CheckLiveTime(45000 + hm(14))) << "no current window";
}

// A day's count is cleared once, when the window's clear time comes after the window: the
// counter's once-a-second look, here once a minute over three days from midnight.
TEST_F(TotallTZTest, ACountIsClearedOnceAfterItsWindow)
{
    struct Case
    {
        const char *what;
        int from, to, clear;
        QList<double> clears; // day (0 to 2) + time of day of every true answer
    };
    auto at = [](int day, int h) { return day + hm(h); };
    const Case cases[] = {
        {"in a day, cleared after it", 8, 12, 13, {at(0, 13), at(1, 13), at(2, 13)}},
        {"in a day, cleared at its end", 8, 12, 12, {at(0, 12), at(1, 12), at(2, 12)}},
        {"in a day, cleared before it begins", 8, 12, 7, {at(0, 7), at(1, 7), at(2, 7)}},
        {"in a day, clear time inside: at its end", 8, 12, 10, {at(0, 12), at(1, 12), at(2, 12)}},
        {"over midnight, cleared the next morning", 22, 6, 7, {at(0, 7), at(1, 7), at(2, 7)}},
        {"over midnight, cleared the evening before it begins", 22, 6, 21, {at(0, 21), at(1, 21), at(2, 21)}},
        {"over midnight, clear time in its evening: at its end", 22, 6, 23, {at(0, 6), at(1, 6), at(2, 6)}},
        {"over midnight, clear time after midnight inside: at its end", 22, 6, 3, {at(0, 6), at(1, 6), at(2, 6)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TTotallTZ tz;
        tz.List = {window("w", c.from, c.to, c.clear)};
        tz.List[0].index = 0;
        tz.FNowIndex = 0;
        QList<double> got;
        for (int minute = 0; minute <= 3 * 1440 - 1; ++minute) {
            const TDateTime now = 45000 + minute / 1440.0;
            if (tz.CheckLiveTime(now))
                got << std::round((now - 45000) * 1440) / 1440;
        }
        QList<double> want;
        for (double m : c.clears)
            want << std::round(m * 1440) / 1440;
        EXPECT_EQ(got, want);
    }

    // Without a look for a day or more (the program was not running) the next look clears;
    // the clock set back clears nothing.
    TTotallTZ tz;
    tz.List = {window("w", 22, 6, 7)};
    tz.List[0].index = 0;
    tz.FNowIndex = 0;
    EXPECT_FALSE(tz.CheckLiveTime(45000 + hm(8))) << "the first look only notes the time";
    EXPECT_TRUE(tz.CheckLiveTime(45002 + hm(5)));
    EXPECT_FALSE(tz.CheckLiveTime(45001 + hm(5)));
    EXPECT_FALSE(tz.CheckLiveTime(45001 + hm(6, 30)));
    EXPECT_TRUE(tz.CheckLiveTime(45001 + hm(7, 1)));
    tz.FNowIndex = 3;
    EXPECT_FALSE(tz.CheckLiveTime(45003 + hm(8))) << "no current window";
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
    // Editing a window after the skip writes exactly the kept windows: the renumbered "also
    // good" never lands on the unreadable node beside its old one (a duplicate on the next load).
    RTotallTZ changed = again.List.at(1);
    changed.Name = QStringLiteral("changed");
    ASSERT_TRUE(again.EditItems(changed));
    EXPECT_EQ(ItemsOnDisk(), (QStringList{"Items0=good", "Items1=changed"}));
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

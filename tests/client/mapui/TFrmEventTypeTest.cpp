// The event type list window over a real installation database on both engines: one row per
// shown type with what it holds, the column captions from the "FormLanguage" store (keys VTV0 ...),
// the type's text drawn in its own colours. The window is left beside the test as
// event-type-list.png.
#include "client/data/DataTestEnv.h"

#include "data/TEventType.h"
#include "foundation/TFormLang.h"
#include "mapui/TFrmEventType.h"
#include "platform/IniFile.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QImage>

#include <gtest/gtest.h>

namespace {

class FrmEventTypeTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.Start(GetParam()));
        ASSERT_TRUE(GetDataSystem()->Connect());
        struct Row
        {
            int ID, Level;
            const char *Text;
            bool Visible, Alarm, Affirm;
        };
        const Row rows[] = {
            {0, 0, "刷卡开门", true, false, false},
            {1, 2, "门被强行打开", true, true, true},
            {2, 1, "胁迫报警", true, true, false},
            {3, 0, "内部事件", false, false, false},
        };
        for (const Row &r : rows)
            ASSERT_TRUE(
                env.PeerExec(QStringLiteral("insert into TEventType (EventID, Level, Event, Visible, Alarm, "
                                            "affirm, Event0) values (%1, %2, '%3', %4, %5, %6, '%3')")
                                 .arg(r.ID)
                                 .arg(r.Level)
                                 .arg(QString::fromUtf8(r.Text))
                                 .arg(r.Visible ? "true" : "false")
                                 .arg(r.Alarm ? "true" : "false")
                                 .arg(r.Affirm ? "true" : "false")));
        env.ClosePeer();
        IniFile(env.Folder() + QStringLiteral("/Language/Language0/FormLanguage.ini"))
            .WriteString(QStringLiteral("TFrmEventType"), QStringLiteral("VTV0"), QStringLiteral("Event"));
        GetFormLanguage()->refreshX();
        GetEventType()->Refresh();
    }
    void TearDown() override
    {
        FreeFrmEventType();
        FreeEventType();
    }
    vmtest::DataEnv env;
};

int ColourOf(const QColor &c) // a settings file's colour: red in the low byte
{
    return c.red() | c.green() << 8 | c.blue() << 16;
}

} // namespace

TEST_P(FrmEventTypeTest, RowsHoldEachTypeInItsColoursUnderStoredCaptions)
{
    TEventType *types = GetEventType();
    ASSERT_EQ(types->size(), 4);
    const QColor Fore(255, 255, 255), Back(0, 0, 160);
    REventType forced = types->at(1);
    forced.BeforeColor = ColourOf(Fore);
    forced.BackColor = ColourOf(Back);
    types->EditEventTypeColor(forced);
    REventType duress = types->at(2);
    duress.TTS = true;
    duress.SoundOut = false;
    duress.SoundFile = QStringLiteral("alarm.wav");
    types->EditEventSoundfile(duress);

    TFrmEventType w;
    const QStandardItemModel *m = w.Model;
    // Captions: the stored one, and the designed ones written to the store for translators.
    const QString designed[] = {"Event", "编号", "级别", "报警", "需确认", "语音", "播放声音", "声音文件"};
    ASSERT_EQ(m->columnCount(), TFrmEventType::ColumnCount);
    for (int c = 0; c < TFrmEventType::ColumnCount; ++c)
        EXPECT_EQ(m->headerData(c, Qt::Horizontal).toString(), designed[c]) << c;
    EXPECT_EQ(IniFile(env.Folder() + QStringLiteral("/Language/Language0/FormLanguage.ini"))
                  .ReadString(QStringLiteral("TFrmEventType"), QStringLiteral("VTV7"), QString()),
              QStringLiteral("声音文件"));

    TFormLang *app = GetAppLanguage();
    const QString yes = app->BoolStr(true), no = app->BoolStr(false);
    // The type that is not shown is left out.
    const QStringList expected[] = {
        {"刷卡开门", "0", "0", no, no, no, yes, ""},
        {"门被强行打开", "1", "2", yes, yes, no, yes, ""},
        {"胁迫报警", "2", "1", yes, no, yes, no, "alarm.wav"},
    };
    ASSERT_EQ(m->rowCount(), 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < TFrmEventType::ColumnCount; ++c)
            EXPECT_EQ(m->item(r, c)->text(), expected[r][c]) << r << "," << c;
    EXPECT_EQ(w.RecordNum(), 3);

    w.resize(900, 300);
    w.show();
    QApplication::processEvents();
    const QImage img = w.grab().toImage();
    if (GetParam() == 0)
        img.save(
            QDir(QString::fromStdString(vmtest::outputFolder())).filePath(QStringLiteral("event-type-list.png")));
    // The event text cell of the forced-open type: its background colour beside the text and
    // text pixels in its text colour; the cells beside it keep the grid's colours.
    const QRect cell = w.VTV->visualRect(m->index(1, TFrmEventType::ColEvent))
                           .translated(w.VTV->viewport()->mapTo(&w, QPoint(0, 0)));
    ASSERT_TRUE(img.rect().contains(cell));
    EXPECT_EQ(QColor(img.pixel(cell.right() - 3, cell.center().y())), Back);
    int text = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            text += qRed(img.pixel(x, y)) > 200 && qGreen(img.pixel(x, y)) > 200; // antialiased white
    EXPECT_GT(text, 10);
    const QRect level = w.VTV->visualRect(m->index(1, TFrmEventType::ColLevel))
                            .translated(w.VTV->viewport()->mapTo(&w, QPoint(0, 0)));
    EXPECT_NE(QColor(img.pixel(level.right() - 3, level.center().y())), Back);
    // The header as drawn: the stored caption, not the designed one.
    EXPECT_EQ(w.VTV->header()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Event"));
}

INSTANTIATE_TEST_SUITE_P(Engines, FrmEventTypeTest, ::testing::Values(0, 1),
                         [](const auto &info) { return std::string(vmtest::EngineName(info.param)); });

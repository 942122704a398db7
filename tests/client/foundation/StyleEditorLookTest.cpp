// The style editor as a user sees it on a 1366x768 screen: its tall tabs scroll instead of
// crushing their rows, the three title bar previews show a bar with its caption and signed
// buttons, "右击测试" opens the test menu, and the colour choosers name their colours and take a
// custom one. Pictures beside the test: style-editor-standard.png, style-editor-title<N>.png,
// style-editor-test-menu.png, colour-chooser.png.
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include "StyleFixture.h"

#include "foundation/TFrmStypeConfig.h"
#include "platform/IniFile.h"
#include "support/SignMask.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFormLayout>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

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

using vmtest::Count;
using vmtest::SignMask;

class StyleEditorLookTest : public ::testing::Test
{
protected:
    void TearDown() override { FreeFrmStypeConfig(); }
    // A set with dialog and login captions and red caption buttons.
    void WriteSet()
    {
        const QString root = f.Path(QStringLiteral("Config/Stype"));
        QDir().mkpath(root + QStringLiteral("/Stype0"));
        IniFile list(root + QStringLiteral("/StypeConfig.ini"));
        list.WriteInteger(QStringLiteral("DefaultSType"), QStringLiteral("DefaultSType"), 0);
        list.WriteString(QStringLiteral("Stype"), QStringLiteral("0"), QStringLiteral("Test"));
        IniFile ini(root + QStringLiteral("/Stype0/Stype.ini"));
        ini.WriteString(QStringLiteral("CFormTool"), QStringLiteral("Name"), QStringLiteral("对话框标题"));
        ini.WriteBool(QStringLiteral("CFormTool"), QStringLiteral("ShowCloseICO"), true);
        ini.WriteBool(QStringLiteral("LoginTool"), QStringLiteral("ShowCloseICO"), true);
        ini.WriteInteger(QStringLiteral("MainTool"), QStringLiteral("ButtonGradientColorStart"), 0x0000C0);
        FreeAllStype();
    }
    TFrmStypeConfig *Open()
    {
        TFrmStypeConfig *e = CreateFrmStypeConfig();
        e->show();
        Settle();
        return e;
    }
    StyleFixture f{false};
};

TEST_F(StyleEditorLookTest, TallTabsScrollInsteadOfCrushingTheirRows)
{
    TFrmStypeConfig *e = Open();
    EXPECT_LE(e->height(), 768);
    EXPECT_LE(e->width(), 1366);
    EXPECT_GE(e->height(), e->minimumSizeHint().height());
    bool someScroll = false;
    for (int t = 0; t < e->PageControl1->count(); ++t) {
        e->PageControl1->setCurrentIndex(t);
        Settle();
        auto *scroll = e->PageControl1->widget(t)->findChild<QScrollArea *>();
        ASSERT_TRUE(scroll) << t;
        // The content keeps the height its rows need; the rest scrolls.
        EXPECT_GE(scroll->widget()->height(), scroll->widget()->minimumSizeHint().height()) << t;
        someScroll |= scroll->verticalScrollBar()->maximum() > 0;
    }
    EXPECT_TRUE(someScroll) << "at 768 pixels at least the standard tab is taller than the window";

    // "标准界面": the rows of the left table group lie one below the other at their own height.
    e->PageControl1->setCurrentIndex(e->PageControl1->count() - 1);
    Settle();
    auto *group = e->findChild<QGroupBox *>(QStringLiteral("GBox_VTVLeft"));
    ASSERT_TRUE(group);
    auto *form = qobject_cast<QFormLayout *>(group->layout());
    ASSERT_TRUE(form);
    int bottom = -1;
    for (int r = 0; r < form->rowCount(); ++r) {
        QLayoutItem *field = form->itemAt(r, QFormLayout::FieldRole);
        if (!field || !field->widget())
            continue;
        QWidget *w = field->widget();
        EXPECT_GE(w->height(), w->minimumSizeHint().height()) << qPrintable(w->objectName());
        EXPECT_GE(w->y(), bottom) << qPrintable(w->objectName()) << " overlaps the row above";
        bottom = w->y() + w->height();
    }
    e->grab().save(Out(QStringLiteral("style-editor-standard.png")));
}

TEST_F(StyleEditorLookTest, TitleBarPreviewsShowABarWithCaptionAndSignedButtons)
{
    WriteSet();
    TFrmStypeConfig *e = Open();
    for (int i = 0; i < 3; ++i) {
        e->PageControl1->setCurrentIndex(i);
        Settle();
        TFrmStypeConfig::TTitleGroup &g = e->TitleGroup(i);
        ASSERT_TRUE(g.Bar->isVisible()) << i;
        e->grab().save(Out(QStringLiteral("style-editor-title%1.png").arg(i)));
        // Each visible caption button draws its sign on the tool button colour; the signs differ.
        QList<QImage> masks;
        for (TRzToolButton *b : {g.SMin, g.SMax, g.SClose}) {
            if (!b->isVisible())
                continue;
            const QImage img = b->grab().toImage();
            EXPECT_EQ(QColor(img.pixel(1, 1)), QColor(0xC0, 0, 0))
                << i << " the buttons take the tool button colour";
            masks << SignMask(img);
            EXPECT_GT(Count(masks.last()), 8) << i << " a button without a sign";
        }
        // The main preview shows its close button as the set says ("ShowCloseICO", off here).
        ASSERT_EQ(masks.size(), i == 0 ? 2 : 3) << i;
        for (int a = 0; a < masks.size(); ++a)
            for (int b = a + 1; b < masks.size(); ++b)
                EXPECT_NE(masks[a], masks[b]) << i << ": two buttons draw the same sign";
    }
    // The dialog preview shows its stored caption.
    EXPECT_EQ(e->TitleGroup(1).Caption->Caption, QStringLiteral("对话框标题"));
}

TEST_F(StyleEditorLookTest, RightClickOnTheTestAreaOpensTheTestMenu)
{
    TFrmStypeConfig *e = Open();
    e->PageControl1->setCurrentIndex(4);
    Settle();
    const QPoint at(40, 30);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(e->MenuTestArea->mapToGlobal(at)),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(e->MenuTestArea, &press);
    Settle();
    ASSERT_TRUE(e->TestMenu->isVisible());
    QStringList texts;
    for (QAction *a : e->TestMenu->actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text() + (a->isEnabled() ? "" : "(off)"));
    EXPECT_EQ(texts, (QStringList{"测试1", "测试2", "-", "测试3", "屏蔽(off)"}));
    const QImage menu = e->TestMenu->grab().toImage();
    menu.save(Out(QStringLiteral("style-editor-test-menu.png")));
    EXPECT_GT(Count(SignMask(menu)), 50) << "the menu's texts are drawn";
    e->TestMenu->hide();
    // The mouse's menu request after the press opens nothing more; the left button opens nothing.
    QMouseEvent left(QEvent::MouseButtonPress, QPointF(at), QPointF(e->MenuTestArea->mapToGlobal(at)),
                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(e->MenuTestArea, &left);
    Settle();
    EXPECT_FALSE(e->TestMenu->isVisible());
}

// The shipped set's publisher lines stand in the rows whose captions name them: a row's title
// field, when the set fills it, says what the row's caption says.
TEST_F(StyleEditorLookTest, ShippedPublisherTitlesMatchTheirRows)
{
    const QString set = f.Path(QStringLiteral("Config/Stype/Stype0"));
    QDir().mkpath(set);
    ASSERT_TRUE(QFile::copy(QString::fromStdString(vmtest::sourcePath("client/stype/Stype0/Stype.ini")),
                            set + QStringLiteral("/Stype.ini")));
    IniFile list(f.Path(QStringLiteral("Config/Stype/StypeConfig.ini")));
    list.WriteInteger(QStringLiteral("DefaultSType"), QStringLiteral("DefaultSType"), 0);
    list.WriteString(QStringLiteral("Stype"), QStringLiteral("0"), QStringLiteral("Default"));
    FreeAllStype();
    TFrmStypeConfig *e = Open();
    QWidget *cap1 = e->findChild<QWidget *>(QStringLiteral("Published_Cap1"));
    ASSERT_TRUE(cap1);
    for (int t = 0; t < e->PageControl1->count(); ++t)
        if (e->PageControl1->widget(t)->isAncestorOf(cap1))
            e->PageControl1->setCurrentIndex(t);
    Settle();
    int filled = 0;
    for (int i = 1; i <= 8; ++i) {
        auto *label = e->findChild<QLabel *>(QStringLiteral("Label_Published%1").arg(i));
        auto *cap = e->findChild<QLineEdit *>(QStringLiteral("Published_Cap%1").arg(i));
        ASSERT_TRUE(label && cap) << i;
        ASSERT_TRUE(cap->isVisible()) << i;
        if (cap->text().trimmed().isEmpty())
            continue;
        ++filled;
        EXPECT_EQ(cap->text().trimmed().toStdString(), label->text().toStdString()) << "row " << i;
    }
    EXPECT_GT(filled, 0) << "the shipped set names its publisher";
    e->grab().save(Out(QStringLiteral("style-editor-publisher.png")));
}

TEST(ColourChooserTest, NamesItsColoursAndTakesACustomOne)
{
    TRzColorComboBox c;
    ASSERT_EQ(c.count(), 17);
    EXPECT_EQ(c.itemText(0), QStringLiteral("黑色"));
    EXPECT_EQ(c.itemText(9), QStringLiteral("红色"));
    EXPECT_EQ(c.itemData(9).toInt(), 0x0000FF); // stored red in the low byte
    EXPECT_EQ(c.itemText(c.CustomIndex()), QStringLiteral("自定义..."));
    int changes = 0;
    TColor last = -1;
    QObject::connect(&c, &TRzColorComboBox::ColorChanged, [&](TColor v) {
        ++changes;
        last = v;
    });

    // A custom colour: asked for, listed before the custom entry by its code, and selected.
    const auto saved = TRzColorComboBox::AskCustomColor;
    TColor offered = -1;
    TRzColorComboBox::AskCustomColor = [&](QWidget *, TColor &v) {
        offered = v;
        v = 0x336699;
        return true;
    };
    c.SetSelectedColor(0x00FF00);
    changes = 0;
    emit c.activated(c.CustomIndex());
    EXPECT_EQ(offered, 0x00FF00) << "the dialog starts at the shown colour";
    EXPECT_EQ(c.SelectedColor(), 0x336699);
    EXPECT_EQ(last, 0x336699);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(c.currentText(), QStringLiteral("#996633"));
    EXPECT_EQ(c.currentIndex(), c.CustomIndex() - 1);
    EXPECT_EQ(c.itemText(c.CustomIndex()), QStringLiteral("自定义..."));
    // Cancelled: nothing changes.
    TRzColorComboBox::AskCustomColor = [](QWidget *, TColor &) { return false; };
    changes = 0;
    c.setCurrentIndex(c.CustomIndex());
    emit c.activated(c.CustomIndex());
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(c.SelectedColor(), 0x336699);
    EXPECT_EQ(c.currentText(), QStringLiteral("#996633"));
    TRzColorComboBox::AskCustomColor = saved;

    // As drawn: the swatch of the shown colour beside its name.
    c.resize(180, 26);
    c.SetSelectedColor(0x0000FF);
    const QImage img = c.grab().toImage();
    img.save(Out(QStringLiteral("colour-chooser.png")));
    int red = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width() / 3; ++x)
            red += QColor(img.pixel(x, y)) == QColor(255, 0, 0);
    EXPECT_GT(red, 40) << "the red swatch";
}

} // namespace

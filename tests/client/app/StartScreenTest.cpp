// The start screen: the step bar's percentages over the start-up and shut-down sequences, the
// employee bar, clicks that close it only in about mode, and the publisher lines.
#include "client/data/DataTestEnv.h"

#include "data/TFrmStart.h"
#include "data/TStartSteps.h"
#include "foundation/TAllStype.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

// Every case works on the one start screen that GetFrmStart hands out, over a data environment
// started anew with engine 0. The cases drive it through ShowStartStep or its own methods and then
// read its public bars and labels. TearDown frees the screen, so mode, percentages and texts set
// by one case do not reach the next.
class StartScreenTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(env.Start(0)); }
    void TearDown() override { FreeFrmStart(); }
    vmtest::DataEnv env;
};

// Sends a left press straight to the widget and no release, so only a reaction to the press itself
// counts. processEvents then runs whatever the press queued.
void Click(QWidget *w)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::processEvents();
}

TEST_F(StartScreenTest, StepBarOverBothSequences)
{
    TStartSteps steps;
    QList<int> percents;
    QStringList labels;
    // Reads the bar and its label right after each step, giving one entry per announcement.
    auto announce = [&](const QString &text, int &counter, int max) {
        ShowStartStep(text, counter, max);
        percents << GetFrmStart()->StepBar.Percent();
        labels << GetFrmStart()->LabelPerent->text();
    };
    steps.RunStartUp(announce, {});
    QList<int> start;
    // Sixteen announcements against a total of twenty: the first gives 5, the sixteenth 80.
    for (int i = 1; i <= 16; ++i)
        start << 5 * i;
    EXPECT_EQ(percents, start);
    EXPECT_EQ(labels.last(), QStringLiteral("80%"));

    // The same lambda appends to this list, so the start-up values must go first.
    percents.clear();
    steps.RunShutDown(announce, {});
    EXPECT_EQ(percents, (QList<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 100, 100, 100}));
    EXPECT_EQ(GetFrmStart()->LabelStart->text(), QStringLiteral("卸载完成"));
}

TEST_F(StartScreenTest, EmployeeBarCountsAndDropsBackAtTheNextStep)
{
    TFrmStart *s = GetFrmStart();
    // Three of four employees: 3 * 100 / 4 = 75, in both the bar's value and the widget that shows
    // it.
    for (int i = 1; i <= 3; ++i)
        s->OnLoadingEmp(i, 4);
    EXPECT_EQ(s->EmpBar.Percent(), 75);
    EXPECT_EQ(s->ProgressBarEmp->Percent, 75);
    s->OnLoadingEmp(4, 4);
    s->OnLoadingEmp(5, 4); // beyond the total stays full
    EXPECT_EQ(s->EmpBar.Percent(), 100);
    int counter = 0;
    ShowStartStep(QStringLiteral("next"), counter, 20);
    EXPECT_EQ(s->EmpBar.Percent(), 0);
    EXPECT_EQ(s->ProgressBarEmp->Percent, 0);
}

TEST_F(StartScreenTest, ClicksCloseItOnlyInAboutMode)
{
    TFrmStart *s = GetFrmStart();
    s->First = true;
    s->SetValue(true);
    s->show();
    EXPECT_TRUE(s->LabelStart->isVisibleTo(s));
    EXPECT_FALSE(s->ToolButtonClose->isVisibleTo(s));
    // Visibility is checked once after all three clicks, so a close by any of them fails the case.
    for (QWidget *w : QList<QWidget *>{s->ImageICO, s->PanelInfo, s->PanelBack})
        Click(w);
    EXPECT_TRUE(s->isVisible());
    // The minimise button closes it in any mode.
    s->ButtonMin->click();
    EXPECT_FALSE(s->isVisible());

    // The minimise click hid the screen, so it is shown again after the mode change.
    s->First = false;
    s->SetValue(false);
    s->show();
    EXPECT_FALSE(s->LabelStart->isVisibleTo(s));
    EXPECT_TRUE(s->ToolButtonClose->isVisibleTo(s));
    Click(s->ImageICO);
    EXPECT_FALSE(s->isVisible());
}

TEST_F(StartScreenTest, PublisherLinesFromTheStyle)
{
    TFrmStart *s = GetFrmStart();
    s->resize(480, 330);
    s->show();
    for (TRzLabel *v : s->ValueLabels)
        EXPECT_FALSE(v->isVisibleTo(s)) << v->objectName().toStdString();
    // Key number 2 fills index 1 of the label lists; the padding must be gone from the label.
    GetAllStype()->SaveString(QStringLiteral("Published"), QStringLiteral("Txt2"), QStringLiteral("  Acme Ltd  "));
    GetAllStype()->SaveString(QStringLiteral("Published"), QStringLiteral("Cap2"), QStringLiteral("Maker:"));
    // The screen existed before these strings were saved, so they are loaded again.
    s->loadStype();
    EXPECT_EQ(s->ValueLabels[1]->text(), QStringLiteral("Acme Ltd"));
    EXPECT_TRUE(s->ValueLabels[1]->isVisibleTo(s));
    EXPECT_TRUE(s->CaptionLabels[1]->isVisibleTo(s));
    EXPECT_EQ(s->CaptionLabels[1]->text(), QStringLiteral("Maker:"));
    EXPECT_FALSE(s->ValueLabels[0]->isVisibleTo(s));
}

} // namespace

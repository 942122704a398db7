/*
 * Tests the input checks, list fillers and tree helpers of TPublicObjectUI. The input checks
 * report through operator boxes, so a Boxes object takes over the box handler while they run, and
 * the recorded texts are compared with those from the language store. The fillers and tree helpers
 * are judged by the state they leave in the combo box and the tree nodes, each step starting from
 * the one before.
 */
#include <gtest/gtest.h>

#include "StyleFixture.h"

#include "foundation/OperatorMessage.h"
#include "foundation/TPublicObjectUI.h"

#include <QApplication>
#include <QComboBox>

namespace {

// One recorded box; the caption and the buttons are dropped.
struct Shown
{
    OperatorMessage::Icon icon;
    QString text;
};

// Captures the boxes instead of showing them.
struct Boxes
{
    QList<Shown> shown;
    // What the code under test gets back from a box; set to false to play an operator who
    // declines.
    bool answer = true;
    Boxes()
    {
        // The handler points at this object, so a Boxes must stay where it was built and not be
        // copied.
        OperatorMessage::SetHandler(
            [this](OperatorMessage::Icon i, OperatorMessage::Buttons, const QString &, const QString &t) {
                shown.append({i, t});
                return answer;
            });
    }
    // Clears the handler and does not put an earlier one back, so two Boxes must not overlap. The
    // loop below ends each of its own before the outer one is made.
    ~Boxes() { OperatorMessage::SetHandler({}); }
};

} // namespace

TEST(InputChecks, TableOfGoodAndBadInputsWithTheirMessages)
{
    StyleFixture f(false);
    using P = TPublicObjectUI;
    // The check is stored as a function because it must run later, once the loop has a Boxes in
    // place to catch its message.
    struct Case
    {
        const char *name;
        std::function<bool()> check;
        bool passes;
        QString message; // empty: no box
    };
    // The texts of the built-in pairs as the "Application" store gives them.
    auto pair = [](int n) { return GetAppLanguage()->GetLanguageStr(n); };
    const QString num255 = pair(14);
    const QString mustNum = pair(16);
    const QString maxNum = pair(22);
    // The rows sit on the edges of the ranges: 254 passes and 255 fails, 100 passes and 101 fails.
    // The messages are exact too: CheckVarIsNumeric joins the name and the text directly, while
    // VarIsNumeric, VarIsFloat, VarIsZero and VarSLong put a space between them. The limit or
    // length, where there is one, comes last.
    const Case cases[] = {
        {"1 to 254: 1",
         [&] { return P::CheckVarIsNumeric(QStringLiteral("1"), QStringLiteral("Port")); },
         true,
         {}},
        {"1 to 254: 254",
         [&] { return P::CheckVarIsNumeric(QStringLiteral("254"), QStringLiteral("Port")); },
         true,
         {}},
        {"1 to 254: 255", [&] { return P::CheckVarIsNumeric(QStringLiteral("255"), QStringLiteral("Port")); },
         false, QStringLiteral("Port") + num255},
        {"1 to 254: 0", [&] { return P::CheckVarIsNumeric(QStringLiteral("0"), QStringLiteral("Port")); },
         false, QStringLiteral("Port") + num255},
        {"1 to 254: abc", [&] { return P::CheckVarIsNumeric(QStringLiteral("abc"), QStringLiteral("Port")); },
         false, QStringLiteral("Port") + num255},
        {"integer: -5", [&] { return P::VarIsNumeric(QStringLiteral("-5"), QStringLiteral("N")); }, true, {}},
        {"integer: 1.5", [&] { return P::VarIsNumeric(QStringLiteral("1.5"), QStringLiteral("N")); }, false,
         QStringLiteral("N ") + mustNum},
        {"0 to 100: 100",
         [&] { return P::VarIsNumeric(QStringLiteral("100"), QStringLiteral("M"), 100); },
         true,
         {}},
        {"0 to 100: 101", [&] { return P::VarIsNumeric(QStringLiteral("101"), QStringLiteral("M"), 100); },
         false, QStringLiteral("M ") + maxNum + QStringLiteral("100")},
        {"0 to 100: -1", [&] { return P::VarIsNumeric(QStringLiteral("-1"), QStringLiteral("M"), 100); },
         false, QStringLiteral("M ") + maxNum + QStringLiteral("100")},
        {"float: 2.5", [&] { return P::VarIsFloat(QStringLiteral("2.5"), QStringLiteral("F")); }, true, {}},
        {"float: -0.5", [&] { return P::VarIsFloat(QStringLiteral("-0.5"), QStringLiteral("F")); }, false,
         QStringLiteral("F ") + mustNum},
        {"not zero: 0", [&] { return P::VarIsZero(QStringLiteral("0"), QStringLiteral("Z")); }, false,
         QStringLiteral("Z ") + pair(20)},
        {"not zero: 7", [&] { return P::VarIsZero(QStringLiteral("7"), QStringLiteral("Z")); }, true, {}},
        {"length 4: 123", [&] { return P::VarSLong(4, QStringLiteral("123"), QStringLiteral("PIN")); }, false,
         QStringLiteral("PIN ") + pair(19) + QStringLiteral("4")},
        {"length 4: 1234",
         [&] { return P::VarSLong(4, QStringLiteral("1234"), QStringLiteral("PIN")); },
         true,
         {}},
        {"delete 1", [&] { return P::DoCheckDelete(1); }, false, pair(8)},
        {"delete 2", [&] { return P::DoCheckDelete(2); }, true, {}},
        {"time range", [&] { return P::CheckTime(2.0, 1.0); }, false, pair(12)},
        {"time equal", [&] { return P::CheckDate(1.0, 1.0); }, true, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Boxes boxes;
        EXPECT_EQ(c.check(), c.passes);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(boxes.shown.isEmpty());
        } else {
            // ASSERT stops here when the count is wrong, so the reads of the first entry below
            // stay in range.
            ASSERT_EQ(boxes.shown.size(), 1);
            EXPECT_EQ(boxes.shown[0].text, c.message);
            EXPECT_EQ(boxes.shown[0].icon, OperatorMessage::Icon::Error);
        }
    }
    Boxes boxes;
    // Without a name the check refuses "-5", which the named form in the table accepts, and it
    // shows no box.
    EXPECT_FALSE(P::VarIsNumeric(QStringLiteral("-5")));
    EXPECT_TRUE(P::VarIsNumeric(QStringLiteral("5")));
    // A blank text gives the fallback 9.
    EXPECT_EQ(P::VarGetNumeric(QStringLiteral(" "), 9), 9);
    EXPECT_EQ(P::VarGetNumeric(QStringLiteral("12"), 9), 12);
    // True means the text is empty and a box was shown, the reverse of the checks in the table,
    // where true means passed.
    EXPECT_TRUE(P::CheckStrIsNill(QString(), QStringLiteral("Name is empty")));
    EXPECT_FALSE(P::CheckStrIsNill(QStringLiteral("x"), QStringLiteral("Name is empty")));
    P::CheckSameName(QStringLiteral("门"), QStringLiteral("A"));
    boxes.answer = false;
    EXPECT_FALSE(P::IsReadDelete(QStringLiteral("Delete?")));
    // Three boxes for all the calls since the loop: the empty name, the same name and the delete
    // question. The other calls must stay silent.
    ASSERT_EQ(boxes.shown.size(), 3);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Name is empty"));
    EXPECT_EQ(boxes.shown[1].text, GetAppLanguage()->GetLanguageStr(13) + QStringLiteral("门A!"));
    EXPECT_EQ(boxes.shown[2].icon, OperatorMessage::Icon::Question);
}

TEST(ListFillers, FixedChoices)
{
    StyleFixture f(false);
    QComboBox box;
    TPublicObjectUI::ShowEventLinkInBox(&box);
    // The second call shows that the filler empties the box first; otherwise the count would be
    // 84.
    TPublicObjectUI::ShowEventLinkInBox(&box);
    EXPECT_EQ(box.count(), 42);
    EXPECT_EQ(box.itemData(0).toInt(), -1);
    EXPECT_EQ(box.itemText(0), QStringLiteral("实时时钟"));
    TPublicObjectUI::ShowAlarmActionInBox(&box);
    EXPECT_EQ(box.count(), 9);
    EXPECT_EQ(box.itemText(8), QStringLiteral("关闭火警"));
    TPublicObjectUI::ShowSex(true, &box);
    // With true, an entry with data -1 comes before the two sexes.
    EXPECT_EQ(box.count(), 3);
    EXPECT_EQ(box.itemData(0).toInt(), -1);
    EXPECT_EQ(box.itemData(2).toInt(), 1);
}

TEST(TreeHelpers, ExpandCheckAndSortByHeaderClicks)
{
    // The nodes form one chain, a over b over c over d, with z as a second root, so depth and root
    // order can be tested together.
    TVirtualStringTree vtv;
    TVTVModel *m = vtv.Model();
    m->AddColumn(QStringLiteral("Name"));
    TVirtualNode *a = m->AddChild(nullptr);
    a->Texts << QStringLiteral("a");
    TVirtualNode *b = m->AddChild(a);
    b->Texts << QStringLiteral("b");
    TVirtualNode *c = m->AddChild(b);
    c->Texts << QStringLiteral("c");
    TVirtualNode *d = m->AddChild(c);
    TVirtualNode *z = m->AddChild(nullptr);
    z->Texts << QStringLiteral("z");
    // False opens the first two levels and leaves c closed; true opens c as well. The last node,
    // d, has no children and stays unexpanded.
    TPublicObjectUI::ExpVTV(&vtv, false);
    EXPECT_TRUE(a->Expanded);
    EXPECT_TRUE(b->Expanded);
    EXPECT_FALSE(c->Expanded);
    TPublicObjectUI::ExpVTV(&vtv, true);
    EXPECT_TRUE(c->Expanded);
    EXPECT_FALSE(d->Expanded);
    TPublicObjectUI::CheckAllChild(a, &vtv, true);
    // The node passed in keeps its own state; the check reaches its descendants down to d.
    EXPECT_EQ(a->CheckState, csUncheckedNormal);
    EXPECT_EQ(d->CheckState, csCheckedNormal);

    TPublicObjectUI::DoHeaderClick(&vtv, {0, mbLeft});
    EXPECT_EQ(m->SortColumn, 0);
    EXPECT_EQ(m->Text(m->GetFirst(), 0), QStringLiteral("z")); // first click: descending
    // A right click is ignored. The next left click on the same column turns the order round to
    // ascending, which puts a first.
    TPublicObjectUI::DoHeaderClick(&vtv, {0, mbRight});
    EXPECT_EQ(m->Text(m->GetFirst(), 0), QStringLiteral("z"));
    TPublicObjectUI::DoHeaderClick(&vtv, {0, mbLeft});
    EXPECT_EQ(m->Text(m->GetFirst(), 0), QStringLiteral("a"));
    // Column -1 takes the sort column away but leaves MainColumn as it was.
    TPublicObjectUI::DoHeaderClick(&vtv, {-1, mbLeft});
    EXPECT_EQ(m->SortColumn, -1);
    EXPECT_EQ(m->MainColumn, 0);
}

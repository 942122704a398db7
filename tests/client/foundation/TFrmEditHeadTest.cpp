/*
 * Drives the column header editor and its one-column sub-dialog through their real widgets, then
 * checks the result in three places: the dialog's own rows, the owner's grid, and the ini files
 * below the fixture's folder. Each test declares the fixture first and the Owner second, because
 * the Owner's constructor already loads captions and layout. Owner::Open then points the shared
 * dialog at that grid and its stores, and edits reach the grid through Apply or OK.
 */
#include <gtest/gtest.h>

#include "StyleFixture.h"

#include "foundation/OperatorMessage.h"
#include "foundation/TFrmEditHead.h"
#include "foundation/TFrmEditHeadData.h"
#include "platform/IniFile.h"

#include <QApplication>
#include <QTimer>

#include <stdexcept>

namespace {

// A minimal client window: one grid with three columns (widths 100, 80 and 60) and a single row.
// The tests rely on these numbers, for instance the last dialog row showing "60".
struct Owner
{
    TVirtualStringTree grid;
    TVTVHeadManager store{QStringLiteral("TFrmOwner")};
    Owner()
    {
        // The object name becomes part of the stored keys: section "VTVDoorVisible" for the layout
        // and key "VTVDoor0" for the caption of column 0. Renaming the grid here breaks the file
        // checks below.
        grid.setObjectName(QStringLiteral("VTVDoor"));
        grid.Model()->SetColumns({{QStringLiteral("Door"), {}, 100},
                                  {QStringLiteral("Area"), {}, 80},
                                  {QStringLiteral("State"), {}, 60}});
        grid.Model()->AddChild(nullptr)->Texts << QStringLiteral("Front") << QStringLiteral("Main")
                                               << QStringLiteral("On");
        GetFormLanguage()->refreshX();
        GetFormLanguage()->LoadVTV(QStringLiteral("TFrmOwner"), &grid);
        store.LoadVTV(&grid);
    }
    // The owner fields are set before show(), since the rows the tests read straight afterwards
    // come from this grid and its stores. It can be called again after OK has closed the dialog,
    // as the height test does.
    TFrmEditHead *Open()
    {
        TFrmEditHead *d = GetFrmEditHead();
        d->OwnerFormName = QStringLiteral("TFrmOwner");
        d->VTVFormLang = GetFormLanguage();
        d->VTVC = &grid;
        d->VTVHeadManager = &store;
        d->show();
        return d;
    }
};

struct DialogsFixture : StyleFixture
{
    // Runs before the StyleFixture base is destroyed, so both shared dialogs are gone while the
    // fixture still exists, and the next test starts with new ones.
    ~DialogsFixture()
    {
        FreeFrmEditHead();
        FreeFrmEditHeadData();
    }
};

} // namespace

TEST(TFrmEditHead, ShowsTheStoredLayoutAndClearAllThenOkHidesEveryColumn)
{
    DialogsFixture f;
    Owner o;
    TFrmEditHead *d = o.Open();
    TVTVModel *m = d->VTV->Model();
    // One dialog row stands for one grid column. The first cell counts from 1, so the row of
    // column 0 reads "1".
    ASSERT_EQ(m->RootNodeCount(), 3u);
    EXPECT_EQ(m->Text(m->GetFirst(), 0), QStringLiteral("1"));
    EXPECT_EQ(m->Text(m->GetFirst(), 1), QStringLiteral("Door"));
    EXPECT_EQ(m->Text(m->GetFirst(), 2), GetAppLanguage()->BoolStr(true));
    EXPECT_EQ(m->Text(m->GetLast(), 3), QStringLiteral("60"));
    EXPECT_EQ(m->GetFirst()->CheckState, csCheckedNormal);
    EXPECT_EQ(d->Edit_Heigh->text(), QStringLiteral("20"));
    EXPECT_EQ(m->Column(0).Text,
              GetAppLanguage()->LanguageStr(QStringLiteral("FrmEditHead_STR0"), QStringLiteral("Index")));

    d->ButtonClearAll->click();
    EXPECT_EQ(m->GetFirst()->CheckState, csUncheckedNormal);
    EXPECT_EQ(m->data(m->IndexOf(m->GetFirst(), 2), Qt::BackgroundRole).value<QColor>(),
              ColorToQColor(0xECF2FF));
    d->BitBtn_OK->click();
    EXPECT_FALSE(d->isVisible());
    IniFile layout(f.Path(QStringLiteral("config/Table/TFrmOwner.ini")));
    for (int i = 0; i < 3; ++i) {
        // The default passed is true, the opposite of the expected value, so a key that was never
        // written fails the check.
        EXPECT_FALSE(layout.ReadBool(QStringLiteral("VTVDoorVisible"), QStringLiteral("V%1").arg(i), true));
        EXPECT_FALSE(o.grid.Model()->Column(i).Visible);
    }
}

TEST(TFrmEditHead, HeightCaptionsAndBadInput)
{
    DialogsFixture f;
    Owner o;
    TFrmEditHead *d = o.Open();
    // A height that is not a number: OK keeps the dialog open; Apply sets the captions, then
    // raises the conversion error, which the button shows to the operator.
    QString shown;
    // The handler writes to a local variable by reference, so it has to be removed again before
    // this test returns.
    OperatorMessage::SetHandler(
        [&](OperatorMessage::Icon icon, OperatorMessage::Buttons, const QString &, const QString &text) {
            if (icon == OperatorMessage::Icon::Error)
                shown = text;
            return true;
        });
    d->Edit_Heigh->setText(QStringLiteral("abc"));
    d->VTV->Model()->GetLast()->GetData<RHeadData>()->Caption = QStringLiteral("状态");
    // A direct call lets the exception reach the test. The click further down takes the same path
    // through the button, which turns the exception into a message holding the bad text.
    EXPECT_THROW(d->ButtonApplyClick(), std::invalid_argument);
    EXPECT_EQ(o.grid.Model()->Column(2).Text, QStringLiteral("状态"));
    d->ButtonApply->click();
    EXPECT_TRUE(shown.contains(QStringLiteral("abc"))) << shown.toStdString();
    OperatorMessage::SetHandler(nullptr);
    d->BitBtn_OK->click();
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(o.grid.Model()->DefaultNodeHeight(), 20);

    // A new caption, then OK with a height above 200: rows become 30 pixels high.
    TVirtualNode *first = d->VTV->Model()->GetFirst();
    first->GetData<RHeadData>()->Caption = QStringLiteral("门");
    d->Edit_Heigh->setText(QStringLiteral("250"));
    d->BitBtn_OK->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(o.grid.Model()->Column(0).Text, QStringLiteral("门"));
    EXPECT_EQ(o.grid.Model()->Column(0).Hint, QStringLiteral("门"));
    EXPECT_EQ(o.grid.Model()->DefaultNodeHeight(), 30);
    // The height used instead of 250 goes to the layout store as well as to the grid.
    EXPECT_EQ(o.store.GetHeigh(QStringLiteral("VTVDoor")), 30);
    IniFile lang(f.Path(QStringLiteral("Language/Language0/FormLanguage.ini")));
    EXPECT_EQ(lang.ReadString(QStringLiteral("TFrmOwner"), QStringLiteral("VTVDoor0"), {}),
              QStringLiteral("门"));

    // Apply with a good height: the grid follows at once.
    d = o.Open();
    d->Edit_Heigh->setText(QStringLiteral("44"));
    d->ButtonApply->click();
    EXPECT_EQ(o.grid.Model()->DefaultNodeHeight(), 44);
    // Rows that already exist take the new height too, not just rows added later.
    EXPECT_EQ(o.grid.Model()->GetFirst()->NodeHeight, 44);
}

// A language picked in this run takes effect at the next start: until then the forms read the
// store opened at start, and the dialog's captions must land there.
TEST(TFrmEditHead, OkWritesCaptionsToTheStoreTheFormsRead)
{
    DialogsFixture f;
    Owner o;
    GetLangType()->SetDefaultLang(1);
    TFrmEditHead *d = o.Open();
    d->VTV->Model()->GetFirst()->GetData<RHeadData>()->Caption = QStringLiteral("门名");
    d->BitBtn_OK->click();
    ASSERT_FALSE(d->isVisible());
    EXPECT_EQ(GetFormLanguage()->GetVTVColumnCaption(QStringLiteral("TFrmOwner"), &o.grid, 0),
              QStringLiteral("门名"));
    IniFile other(f.Path(QStringLiteral("Language/Language1/FormLanguage.ini")));
    // Reading "none" back proves that the key is absent from the newly picked language's file.
    EXPECT_EQ(
        other.ReadString(QStringLiteral("TFrmOwner"), QStringLiteral("VTVDoor0"), QStringLiteral("none")),
        QStringLiteral("none"));
}

TEST(TFrmEditHeadData, EditsOneColumn)
{
    DialogsFixture f;
    Owner o;
    TFrmEditHead *d = o.Open();
    d->VTV->setCurrentIndex(d->VTV->Model()->IndexOf(d->VTV->Model()->GetLast()));
    // The column dialog runs modally: answer it once it shows.
    QTimer::singleShot(0, [] {
        // This runs inside the modal loop that NEditClick starts. The timer must be set before
        // that call, which doesn't return until the column dialog closes.
        TFrmEditHeadData *e = GetFrmEditHeadData();
        EXPECT_EQ(e->LabeledEditwide->text(), QStringLiteral("60"));
        e->LabeledEditwide->setText(QStringLiteral("wide"));
        e->BitBtn_OK->click(); // not a number: stays open
        EXPECT_TRUE(e->isVisible());
        e->LabeledEditwide->setText(QStringLiteral("75"));
        e->CheckBoxVisible->setChecked(false);
        e->BitBtn_OK->click();
    });
    d->NEditClick();
    TVirtualNode *last = d->VTV->Model()->GetLast();
    EXPECT_EQ(last->GetData<RHeadData>()->Wide, 75);
    EXPECT_EQ(last->CheckState, csUncheckedNormal);
    // The sub-dialog's OK already changes the store. The grid's own width and visibility are
    // checked after the main dialog's OK.
    EXPECT_EQ(o.store[2].Wide, 75);
    d->BitBtn_OK->click();
    EXPECT_EQ(o.grid.Model()->Column(2).Width, 75);
    EXPECT_FALSE(o.grid.Model()->Column(2).Visible);
}

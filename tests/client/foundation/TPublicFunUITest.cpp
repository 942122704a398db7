/*
 * Drives the TPublicFunUI helpers against real widgets in two independent tests. The first writes
 * a 48 by 24 picture below the fixture's folder and sends it through the picture, size, image list
 * and folder helpers. The second builds a small tree and expands, filters, checks and sorts it.
 * Inside a test the steps build on each other, so moving one changes what the later expectations
 * see.
 */
#include <gtest/gtest.h>

#include "StyleFixture.h"

#include "foundation/TImage.h"
#include "foundation/TImageList.h"
#include "foundation/TPublicFunUI.h"

#include <QApplication>

TEST(TPublicFunUI, PicturesBelowTheProgramFolder)
{
    StyleFixture f(false);
    StyleFixture::WritePng(f.Path(QStringLiteral("Images/door.png")), 48, 24, Qt::red);
    TImage image;
    // The file was written through f.Path with a forward slash; here it is found by a relative
    // name with a backslash.
    EXPECT_TRUE(TPublicFunUI::ShowImage(&image, QStringLiteral("Images\\door.png")));
    EXPECT_EQ(image.Picture().Width(), 48);
    // A missing file must also clear the picture, or the door from the call before would stay on
    // show.
    EXPECT_FALSE(TPublicFunUI::ShowImage(&image, QStringLiteral("Images\\none.png")));
    EXPECT_TRUE(image.Picture().Empty());
    EXPECT_FALSE(TPublicFunUI::ShowGifImage(nullptr, QStringLiteral("Images\\door.png")));
    EXPECT_EQ(TPublicFunUI::GetImageFilseSize(QStringLiteral("Images\\door.png"), 5), 48);
    // A missing file answers 24, not the 5 passed in.
    EXPECT_EQ(TPublicFunUI::GetImageFilseSize(QStringLiteral("none.png"), 5), 24);
    TPublicFunUI::SetImageSize(QStringLiteral("Images\\door.png"), &image);
    EXPECT_EQ(image.size(), QSize(48, 24));
    TImage ground;
    EXPECT_FALSE(TPublicFunUI::ShowGround(&ground, QStringLiteral("none.png")));
    EXPECT_TRUE(ground.isHidden());

    TImageList list;
    // Both calls return 24, so the return value does not tell whether a picture was loaded; Width
    // and Count do.
    EXPECT_EQ(TPublicFunUI::SetPngImageListSize(QStringLiteral("none.png"), &list), 24);
    EXPECT_EQ(TPublicFunUI::SetPngImageListSize(QStringLiteral("Images\\door.png"), &list), 24);
    EXPECT_EQ(list.Width, 32);
    EXPECT_EQ(list.Count(), 1); // a 48 pixel strip holds one whole 32 pixel image
    // This call takes the full path, sets the width to 48 and empties the list, so the AddPngList
    // below cuts the strip into 48 / 48 = 1 image.
    EXPECT_EQ(TPublicFunUI::SetImageListSize(f.Path(QStringLiteral("Images/door.png")), &list), 24);
    EXPECT_EQ(list.Width, 48);
    EXPECT_EQ(list.Count(), 0);
    TPublicFunUI::AddPngList(QStringLiteral("Images\\door.png"), &list);
    EXPECT_EQ(list.Count(), 1);
    QImage bmp(48, 24, QImage::Format_RGB32);
    bmp.fill(Qt::blue);
    bmp.save(f.Path(QStringLiteral("Images/plain.bmp")), "BMP");
    TPublicFunUI::AddImageList(QStringLiteral("Images\\plain.bmp"), &list);
    EXPECT_EQ(list.Count(), 1); // a plain bitmap adds nothing

    QString chosen;
    // An empty answer from the asker counts as no choice.
    TPublicFunUI::SetFolderAsker([](QWidget *, const QString &) { return QString(); });
    EXPECT_FALSE(TPublicFunUI::BrowseForFolder(nullptr, QStringLiteral("t"), QString(), chosen));
    TPublicFunUI::SetFolderAsker([&](QWidget *, const QString &old) { return old; });
    EXPECT_TRUE(TPublicFunUI::BrowseForFolder(nullptr, QStringLiteral("t"), f.Path(QStringLiteral("Images")),
                                              chosen));
    EXPECT_EQ(chosen, f.Path(QStringLiteral("Images")));
    // The asker hands back a folder that does not exist: the call fails and wipes the earlier
    // choice.
    EXPECT_FALSE(
        TPublicFunUI::BrowseForFolder(nullptr, QStringLiteral("t"), f.Path(QStringLiteral("gone")), chosen));
    EXPECT_TRUE(chosen.isEmpty());
    // The asker is set through a static call and would otherwise outlast this test.
    TPublicFunUI::SetFolderAsker({});
}

TEST(TPublicFunUI, TreeGridHelpers)
{
    TVirtualStringTree vtv;
    TVTVModel *m = vtv.Model();
    m->AddColumn(QStringLiteral("Name"));
    m->AddColumn(QStringLiteral("Code"));
    TVirtualNode *top = m->AddChild(nullptr);
    top->Texts << QStringLiteral("b") << QStringLiteral("2");
    TVirtualNode *plain = m->AddChild(top); // no check box
    plain->Texts << QStringLiteral("x");
    TVirtualNode *boxed = m->AddChild(top);
    boxed->CheckType = ctCheckBox;
    boxed->Texts << QStringLiteral("y");
    TVirtualNode *other = m->AddChild(nullptr);
    other->CheckType = ctCheckBox;
    other->Texts << QStringLiteral("a") << QStringLiteral("1");
    m->SetSelected(top, true);

    TPublicFunUI::ExpVTVTree(&vtv, true);
    EXPECT_TRUE(top->Expanded);
    EXPECT_TRUE(vtv.isExpanded(m->IndexOf(top)));
    TPublicFunUI::ClearVTVSelected(&vtv);
    EXPECT_FALSE(top->Selected);

    // The selection was cleared just above, so showing selected nodes hides them all.
    TPublicFunUI::ShowSelectNode(&vtv, true);
    EXPECT_FALSE(top->Visible);
    EXPECT_FALSE(plain->Visible);
    TPublicFunUI::ShowSelectNode(&vtv, false);
    EXPECT_TRUE(top->Visible);
    m->SetCheckState(boxed, csCheckedNormal);
    TPublicFunUI::OnlyShowVTVTreeChecked(&vtv, true);
    EXPECT_TRUE(plain->Visible);  // no box
    EXPECT_TRUE(boxed->Visible);  // checked
    EXPECT_FALSE(other->Visible); // unchecked box
    // The view's row must follow the node's flag; other is the second root, hence row 1.
    EXPECT_TRUE(vtv.isRowHidden(1, QModelIndex()));
    TPublicFunUI::SelectAllVTV(&vtv, true);
    EXPECT_EQ(other->CheckState, csCheckedNormal);

    // Column 1 differs from the clicked column 0, which lets the test tell a restored MainColumn
    // from one left on the clicked column.
    m->MainColumn = 1;
    TPublicFunUI::DoHeaderClick(&vtv, {0, mbLeft});
    EXPECT_EQ(m->SortColumn, 0);
    EXPECT_EQ(m->MainColumn, 1); // set back after sorting
    const QString first = m->Text(m->GetFirst(), 0);
    TPublicFunUI::DoHeaderClickMain(&vtv, {0, mbLeft});
    EXPECT_EQ(m->MainColumn, 0);
    EXPECT_NE(m->Text(m->GetFirst(), 0), first); // direction reversed
    TPublicFunUI::DoHeaderClick(&vtv, {-1, mbLeft});
    EXPECT_EQ(m->SortColumn, -1);
}

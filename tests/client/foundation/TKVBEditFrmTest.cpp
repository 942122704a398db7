#include <gtest/gtest.h>

#include "StyleFixture.h"

#include "foundation/FormMessages.h"
#include "foundation/TKVBEditFrm.h"
#include "foundation/TVirtualStringTree.h"
#include "platform/IniFile.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QVBoxLayout>

namespace {

// A small dialog as the client's dialogs are built: a tool bar and a tree grid in the body.
class TFrmDemo : public TKVBEditFrm
{
    Q_OBJECT
public:
    explicit TFrmDemo(QWidget *parent = nullptr) : TKVBEditFrm(parent)
    {
        setWindowTitle(QStringLiteral("Doors"));
        resize(480, 380);
        ToolBar1 = new TRzToolbar(PanelBack);
        ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
        ToolBar1->setFixedHeight(34);
        const QStyle *st = style();
        ToolBar1->AddButton(QStringLiteral("ToolButtonAdd"), QStringLiteral("Add"),
                            st->standardIcon(QStyle::SP_FileDialogNewFolder));
        ToolBar1->AddButton(QStringLiteral("ToolButtonEdit"), QStringLiteral("Edit"),
                            st->standardIcon(QStyle::SP_FileDialogDetailedView));
        ToolBar1->AddButton(QStringLiteral("ToolButtonDel"), QStringLiteral("Delete"),
                            st->standardIcon(QStyle::SP_TrashIcon));
        BodyLayout()->addWidget(ToolBar1);
        VTV = new TVirtualStringTree(PanelBack);
        VTV->setObjectName(QStringLiteral("VTV"));
        TVTVModel *m = VTV->Model();
        m->SetColumns({{QStringLiteral("Name"), {}, 140},
                       {QStringLiteral("Controller"), {}, 110},
                       {QStringLiteral("State"), {}, 90}});
        const char *areas[][3] = {
            {"Main building", "", ""}, {"Front door", "KV-01", "Online"}, {"Back door", "KV-01", "Offline"}};
        TVirtualNode *top = m->AddChild(nullptr);
        top->Texts = {QString::fromLatin1(areas[0][0]), QString(), QString()};
        top->CheckType = ctTriStateCheckBox;
        for (int i = 1; i < 3; ++i) {
            TVirtualNode *n = m->AddChild(top);
            n->Texts = {QString::fromLatin1(areas[i][0]), QString::fromLatin1(areas[i][1]),
                        QString::fromLatin1(areas[i][2])};
            n->CheckType = ctTriStateCheckBox;
        }
        m->UserCheck(top->Child(0), csCheckedNormal);
        m->SetExpanded(top, true);
        // Radio buttons, one of them disabled.
        TVirtualNode *mode = m->AddChild(nullptr);
        mode->Texts = {QStringLiteral("Entry mode"), QString(), QString()};
        for (const char *t : {"Card", "Card and PIN", "Face"}) {
            TVirtualNode *n = m->AddChild(mode);
            n->Texts = {QString::fromLatin1(t), QString(), QString()};
            n->CheckType = ctRadioButton;
        }
        m->UserCheck(mode->Child(1), csCheckedNormal);
        m->SetEnabled(mode->Child(2), false);
        m->SetExpanded(mode, true);
        BodyLayout()->addWidget(VTV, 1);
        Edit1 = new TRzEdit(PanelBack);
        Edit1->setObjectName(QStringLiteral("Edit1"));
        BodyLayout()->addWidget(Edit1);
        FormCreate();
        LoadVTVLayout(VTV);
    }

    void loadStype() override
    {
        TKVBEditFrm::loadStype();
        TAllStype *s = GetAllStype();
        s->ShowToolPaStype(QStringLiteral("MainTool"), ToolBar1);
        s->ShowStypteVTV(QStringLiteral("VTV"), VTV);
        ++StyleLoads;
    }

    int OkClicks = 0;
    int StyleLoads = 0;
    bool Valid = false;
    TRzToolbar *ToolBar1;
    TVirtualStringTree *VTV;
    TRzEdit *Edit1;

protected:
    void BitBtn_OKClick() override
    {
        ++OkClicks;
        if (Valid)
            accept();
    }
};

QColor Pixel(const QImage &img, QWidget *root, QWidget *w, QPoint at)
{
    return QColor(img.pixel(w->mapTo(root, at)));
}

void WriteLanguage(const StyleFixture &f, const QString &key, const QString &value)
{
    IniFile ini(f.Path(QStringLiteral("Language/Language0/FormLanguage.ini")));
    ini.WriteString(QStringLiteral("TFrmDemo"), key, value);
}

} // namespace

TEST(TKVBEditFrm, AppliesStyleCaptionsAndStoredLayout)
{
    StyleFixture f;
    WriteLanguage(f, QStringLiteral("Caption"), QStringLiteral("门禁"));
    WriteLanguage(f, QStringLiteral("BitBtn_OK"), QStringLiteral("保存"));
    WriteLanguage(f, QStringLiteral("VTV0"), QStringLiteral("门"));
    IniFile layout(f.Path(QStringLiteral("config/Table/TFrmDemo.ini")));
    layout.WriteInteger(QStringLiteral("VTVWide"), QStringLiteral("W0"), 150);
    layout.WriteInteger(QStringLiteral("VTVWide"), QStringLiteral("W1"), 70);
    layout.WriteInteger(QStringLiteral("VTVWide"), QStringLiteral("W2"), 60);
    layout.WriteBool(QStringLiteral("VTVVisible"), QStringLiteral("V2"), false);
    layout.WriteInteger(QStringLiteral("VTV"), QStringLiteral("Heigh"), 250);
    GetFormLanguage()->refreshX();

    TFrmDemo dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("门禁"));
    EXPECT_EQ(dlg.BitBtn_OK->text(), QStringLiteral("保存"));
    EXPECT_EQ(dlg.VTV->Model()->Column(0).Text, QStringLiteral("门"));
    EXPECT_EQ(dlg.VTV->Model()->Column(0).Hint, QStringLiteral("门"));
    // Missing caption keys are written back under the form's class name (language 0 is the
    // built-in Chinese: the close button's "&Close" starts as "关闭(&C)" there).
    IniFile lang(f.Path(QStringLiteral("Language/Language0/FormLanguage.ini")));
    EXPECT_EQ(lang.ReadString(QStringLiteral("TFrmDemo"), QStringLiteral("BitBtn_Cancel"), {}),
              QStringLiteral("关闭(&C)"));
    EXPECT_EQ(lang.ReadString(QStringLiteral("TFrmDemo"), QStringLiteral("VTV1"), {}),
              QStringLiteral("Controller"));

    EXPECT_EQ(dlg.VTVHeadManager()->FileName(), QStringLiteral("TFrmDemo"));
    EXPECT_EQ(dlg.VTV->Model()->Column(0).Width, 150);
    EXPECT_EQ(dlg.VTV->Model()->Column(1).Width, 70);
    EXPECT_FALSE(dlg.VTV->Model()->Column(2).Visible);
    EXPECT_EQ(dlg.VTV->Model()->DefaultNodeHeight(), 30); // a stored height above 200 gives 30
    EXPECT_EQ(dlg.VTV->Model()->GetFirst()->NodeHeight, 30);

    // Style: edit on the body, lines, caption bar, tool bar, grid.
    EXPECT_EQ(dlg.Edit1->Look.Color, 224 | (255 << 8) | (224 << 16));
    EXPECT_EQ(dlg.LineTop->Color, 80 << 8);
    EXPECT_EQ(dlg.cntHeader->VisualStyle, 2);
    // The name picture is hidden, so the name panel shows the form's caption in "CFormToolName".
    EXPECT_EQ(dlg.PanelSoftNameX->Caption, QStringLiteral("门禁"));
    EXPECT_EQ(dlg.PanelSoftNameX->Font.Size, 11);
    EXPECT_EQ(dlg.CloseImages.Count(), 3);
    EXPECT_EQ(dlg.PanelSystemICO->width(), 3 * 16 + 1);
    EXPECT_FALSE(dlg.ToolButtonClose->isHidden());
    EXPECT_EQ(dlg.ToolButtonClose->SelectionFrameColor, 80 << 8);
    EXPECT_EQ(dlg.VTV->Color, 240 | (255 << 8) | (240 << 16));

    // OK leaves the result at none and the dialog open until the dialog accepts itself.
    dlg.show();
    dlg.BitBtn_OK->click();
    EXPECT_EQ(dlg.OkClicks, 1);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), 0);
    dlg.Valid = true;
    dlg.BitBtn_OK->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);

    // 0x416 reloads the captions.
    WriteLanguage(f, QStringLiteral("BitBtn_OK"), QStringLiteral("确定"));
    SendToAllForms(WM_RELOADCAPTION);
    EXPECT_EQ(dlg.BitBtn_OK->text(), QStringLiteral("确定"));
}

TEST(TKVBEditFrm, FirstOpeningStoresTheDesignedLayout)
{
    StyleFixture f;
    TFrmDemo dlg;
    IniFile layout(f.Path(QStringLiteral("config/Table/TFrmDemo.ini")));
    EXPECT_EQ(layout.ReadInteger(QStringLiteral("VTVWide"), QStringLiteral("W0"), 0), 140);
    EXPECT_EQ(layout.ReadInteger(QStringLiteral("VTVWide"), QStringLiteral("W2"), 0), 90);
    EXPECT_TRUE(layout.ReadBool(QStringLiteral("VTVVisible"), QStringLiteral("V1"), false));
    EXPECT_EQ(dlg.VTV->Model()->DefaultNodeHeight(), 20);

    // A stored layout of more columns than the grid has changes only the grid's columns.
    TVirtualStringTree two;
    two.setObjectName(QStringLiteral("VTV"));
    two.Model()->SetColumns({{QStringLiteral("A"), {}, 10}, {QStringLiteral("B"), {}, 10}});
    TVTVHeadManager store(QStringLiteral("TFrmDemo"));
    store.LoadVTV(&two);
    EXPECT_EQ(store.size(), 3);
    EXPECT_EQ(two.Model()->Column(0).Width, 140);
    EXPECT_EQ(two.Model()->Column(1).Width, 110);

    // "Clear All" then save: every column hidden; the editor shows unchecked boxes.
    TVirtualStringTree editor;
    store.LoadFrmVTV(dlg.VTV);
    store.ResetVTVHead(&editor, false);
    store.SaveToFile(dlg.VTV);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(layout.ReadBool(QStringLiteral("VTVVisible"), QStringLiteral("V%1").arg(i), true));
    ASSERT_EQ(editor.Model()->RootNodeCount(), 3u);
    EXPECT_EQ(editor.Model()->GetFirst()->CheckState, csUncheckedNormal);
    EXPECT_EQ(editor.Model()->GetFirst()->GetData<RHeadData>()->Caption, QStringLiteral("Name"));
    store.SetHeigh(QStringLiteral("VTV"), 200);
    EXPECT_EQ(store.GetHeigh(QStringLiteral("VTV")), 200);
}

TEST(TKVBEditFrm, SwitchingTheStyleSetRestylesEveryOpenWindow)
{
    StyleFixture f;
    TFrmDemo a;
    TFrmDemo b;
    a.show();
    b.show();
    const int before = a.StyleLoads;
    TAllStype *s = GetAllStype();
    s->SetDefaultStype(1);
    s->StypeLoad();
    SendToAllForms(WM_RELOADSTYPE);
    EXPECT_EQ(a.StyleLoads, before + 1);
    for (TFrmDemo *d : {&a, &b}) {
        EXPECT_EQ(d->VTV->Color, 240 | (245 << 8) | (255 << 16));
        EXPECT_EQ(d->ToolBar1->GradientColorStart, 160 | (190 << 8) | (255 << 16));
        EXPECT_EQ(d->cntHeader->GradientColorStart, 110 << 16);
        EXPECT_EQ(d->Edit1->Look.Color, 225 | (235 << 8) | (255 << 16));
    }
}

TEST(TKVBEditFrm, ReportsAndExports)
{
    StyleFixture f;
    TFrmDemo dlg;
    QStringList got;
    dlg.OnShowNum = [&](int n) { got << QStringLiteral("num %1").arg(n); };
    dlg.OnShowMessage2 = [&](const QString &t) { got << t; };
    dlg.ShowNum(3);
    dlg.ShowSelectNum(2); // no handler: only stored
    dlg.ShowMsg(QStringLiteral("unheard"));
    dlg.ShowMsg2(QStringLiteral("heard"));
    dlg.RepainNumShow();
    EXPECT_EQ(got, QStringList({QStringLiteral("num 3"), QStringLiteral("heard"), QStringLiteral("num 3")}));
    EXPECT_EQ(dlg.NumSelectShow, 2);

    int asked = 0;
    dlg.AskFileName = [&](const QString &filter, const QString &ext) {
        ++asked;
        EXPECT_EQ(filter, QStringLiteral("(*.TXT)|*.txt"));
        EXPECT_EQ(ext, QStringLiteral("txt"));
        return f.Path(QStringLiteral("out.txt"));
    };
    dlg.printVTV(5, dlg.VTV, 0);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(QDir(f.Folder()).entryList({QStringLiteral("out*")}).size(), 0);
    dlg.printVTV(2, dlg.VTV, 1);
    EXPECT_EQ(asked, 1);
    QFile out(f.Path(QStringLiteral("out.txt")));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_TRUE(out.readAll().startsWith(QByteArray("N\0a\0m\0e\0\t\0", 10)));
}

TEST(TKVBEditFrm, DemoDialogRendersInTheStyleColours)
{
    StyleFixture f;
    TFrmDemo dlg;
    dlg.show();
    QApplication::processEvents();
    const QImage img = dlg.grab().toImage();
    const QString png = QDir::current().filePath(QStringLiteral("demo-dialog.png"));
    ASSERT_TRUE(img.save(png, "PNG"));
    std::cout << "demo dialog picture: " << png.toStdString() << std::endl;

    // Caption bar: gradient from dark green on the left (vertical end direction).
    EXPECT_TRUE(
        Near(Pixel(img, &dlg, dlg.cntHeader, QPoint(dlg.cntHeader->width() / 2, 1)), Rgb(0, 120, 0), 25));
    // Tool bar: light green at the top, towards the main green at the bottom.
    EXPECT_TRUE(
        Near(Pixel(img, &dlg, dlg.ToolBar1, QPoint(dlg.ToolBar1->width() - 3, 1)), Rgb(144, 238, 144), 12));
    // Grid: the header captions on the main green, the body in its own colour below the rows.
    QHeaderView *h = dlg.VTV->header();
    EXPECT_TRUE(Near(Pixel(img, &dlg, h->viewport(), QPoint(3, 2)), Rgb(0, 160, 0)));
    QWidget *body = dlg.VTV->viewport();
    EXPECT_EQ(Pixel(img, &dlg, body, QPoint(body->width() - 10, body->height() - 5)), Rgb(240, 255, 240));
}

namespace {

// A dialog whose style step shows its own text in the caption bar (as the login dialog does).
class TFrmOwnCaption : public TKVBEditFrm
{
    Q_OBJECT
public:
    TFrmOwnCaption()
    {
        setWindowTitle(QStringLiteral("Title"));
        FormCreate();
    }
    void loadStype() override
    {
        TKVBEditFrm::loadStype();
        PanelSoftNameX->Caption = QStringLiteral("Own text");
    }
};

} // namespace

// The drawn caption of a frameless dialog follows its title whenever the title changes, also
// after it was first shown; a caption bar the dialog fills itself keeps its text.
TEST(TKVBEditFrm, DrawnCaptionFollowsTheTitle)
{
    StyleFixture f;
    TFrmDemo demo;
    TFrmOwnCaption own;
    struct Case
    {
        TKVBEditFrm *Dialog;
        QString Before, After; // the drawn caption before and after the title change
    };
    const Case cases[] = {
        {&demo, QStringLiteral("Doors"), QStringLiteral("New title")},
        {&own, QStringLiteral("Own text"), QStringLiteral("Own text")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Dialog->metaObject()->className());
        c.Dialog->show();
        EXPECT_EQ(c.Dialog->PanelSoftNameX->Caption, c.Before);
        c.Dialog->setWindowTitle(QStringLiteral("New title"));
        EXPECT_EQ(c.Dialog->PanelSoftNameX->Caption, c.After);
        // A style change draws the title again (or the dialog's own text).
        c.Dialog->loadStype();
        EXPECT_EQ(c.Dialog->PanelSoftNameX->Caption, c.After);
        c.Dialog->close();
    }
}

#include "TKVBEditFrmTest.moc"

// The style editor's load: every item and sample shows the active style set,
// read through the style manager; "detached" values are set with the
// control's signals blocked so that they do not count as edits.

#include "foundation/TAllStype.h"
#include "foundation/TConfig.h"
#include "foundation/TFrmStypeConfig.h"
#include "foundation/TPublicFunUI.h"
#include "foundation/TVirtualStringTree.h"

#include <QSignalBlocker>
#include <vector>

namespace {

// Sets the box without its handlers hearing of it. LoadStype and LoadToolbar use this for colours,
// so that filling an item from the set is not taken for a choice by the operator.
void SetColor(TRzColorComboBox *ABox, TColor AValue)
{
    const QSignalBlocker blocker(ABox);
    ABox->SetSelectedColor(AValue);
}

void SetChecked(QCheckBox *ABox, bool AValue)
{
    // The blocker restores the box's earlier signal state when it goes out of scope, so this also
    // works inside code that has already blocked the same box.
    const QSignalBlocker blocker(ABox);
    ABox->setChecked(AValue);
}

void SetIndex(QComboBox *ABox, int AValue)
{
    const QSignalBlocker blocker(ABox);
    // A stored number can lie beyond the entries of the list. With 4 entries, 3 selects the last
    // one, while 5 becomes -1 and leaves the box with no selection.
    ABox->setCurrentIndex(AValue < ABox->count() ? AValue : -1);
}

} // namespace

void TFrmStypeConfig::LoadPanel(const QString &APage)
{
    TAllStype *s = GetAllStype();
    TPanelGroup *g = PanelGroup(APage);
    // One call dresses the sample and the next fills the items that edit it. Both are needed,
    // because SaveItems writes the page from g->Sample and not from the items.
    s->ShowPanelStypte(APage, g->Sample);
    // The nullptr arguments stand for parts of the panel style that this group has no control for.
    s->ShowPanelStypte(APage, g->Style, g->Dir, nullptr, g->Begin, g->End, nullptr);
}

void TFrmStypeConfig::LoadLine(const QString &APage)
{
    TAllStype *s = GetAllStype();
    TLineGroup *g = LineGroup(APage);
    // As with panels, the sample is what SaveItems passes to SaveLine, so it has to be loaded
    // along with the items.
    s->ShowLine(APage, g->Sample);
    s->ShowLine(APage, g->Mode, g->Begin, g->End, g->Visible);
}

// Fills both halves of a title bar group, the sample and the fields, from a single reading of the
// page. LoadStype runs it for each of the three groups and later replaces some of the names with
// the settings texts, so those steps must stay in that order.
void TFrmStypeConfig::LoadTitle(TTitleGroup &G)
{
    TAllStype *s = GetAllStype();
    const RToolPaStype r = s->ReadToolPaStype(G.Page);
    // The sample.
    G.IcoBox->setVisible(r.ShowICO);
    s->ShowImage(G.IcoImage, r.ICO);
    s->ShowImage(G.NameView, r.NameImage);
    G.NameView->setVisible(r.NameFrmImage);
    // The group keeps its list between loads. Without the clearing, pictures of the previously
    // shown set would still hold the first positions, which the buttons below read.
    G.PngList.Clear();
    s->SetPngImageListSize(r.CloseICO, &G.PngList);
    // Pictures are matched to buttons by position: the loop gives 0 to SClose, 1 to SMin and 2 to
    // SMax. "MaxICO" therefore goes in before "MinICO", in line with the crossed fields further
    // down.
    s->AddPngList(r.MaxICO, &G.PngList);
    s->AddPngList(r.MinICO, &G.PngList);
    TRzToolButton *buttons[] = {G.SClose, G.SMin, G.SMax};
    for (int i = 0; i < 3; ++i) {
        // A list with fewer than three pictures leaves the remaining buttons with an empty icon
        // instead of the one from the last load. With Count() at 2, SClose and SMin get pictures
        // and SMax is cleared.
        buttons[i]->setIcon(i < G.PngList.Count() ? QIcon(QPixmap::fromImage(G.PngList.Image(i))) : QIcon());
        // As on the windows: the caption buttons take the tool button look of "MainTool".
        s->GetToolButtonStype(QStringLiteral("MainTool"), buttons[i]);
    }
    // When the name is drawn as a picture, the text is emptied so that the two do not appear
    // together.
    G.Caption->Caption = r.NameFrmImage ? QString() : r.Name;
    G.Caption->update();
    // This visibility is also the stored state: SaveTitle derives the close button flag from
    // SClose->isHidden() and the icon flag from IcoBox->isHidden(), not from the check boxes.
    G.SClose->setVisible(r.ShowCloseICO);
    // The fields; the maximize field shows "MinICO" and the minimize field "MaxICO".
    G.Ico->setText(r.ICO);
    // Only the main window's group has these two fields, so the pointers must not be used for the
    // dialog and login groups.
    if (G.Main) {
        G.MaxField->setText(r.MinICO);
        G.MinField->setText(r.MaxICO);
    }
    G.Close->setText(r.CloseICO);
    G.NameImage->setText(r.NameImage);
    G.Name->setText(r.Name);
    // Kept for the groups without maximize and minimize fields. When the look is saved as a new
    // set, SaveTitle passes these names on; in an ordinary save it passes empty strings for those
    // groups.
    G.LoadedMin = r.MinICO;
    G.LoadedMax = r.MaxICO;
    // ShowClose and HideIco are optional and may be null in a group, whereas FromImage is used
    // without a test and must exist.
    if (G.ShowClose)
        SetChecked(G.ShowClose, r.ShowCloseICO);
    // The item asks the opposite of the stored flag: ShowICO true leaves the box unchecked.
    if (G.HideIco)
        SetChecked(G.HideIco, !r.ShowICO);
    SetChecked(G.FromImage, r.NameFrmImage);
    G.PreviewRan = false;
    // The caption's own Font is filled here, and SaveItems later writes that same object back
    // under FontKey.
    s->GetFont(G.Caption->Font, G.FontKey);
    G.Caption->ApplyLook();
}

void TFrmStypeConfig::LoadToolbar()
{
    TAllStype *s = GetAllStype();
    const QString t = QStringLiteral("MainTool");
    const int h = s->Readnteger(t, QStringLiteral("Heigh"));
    // A height of zero or less leaves the panel as it is.
    if (h > 0)
        ToolPanel->setFixedHeight(h);
    const char *controls[] = {"VisualStyle",      "GradientDirection",        "GradientColorStart",
                              "GradientColorStop", "ButtonVisualStyle",        "ButtonGradientColorStyle",
                              "ButtonGradientColorStart", "ButtonGradientColorStop", "SelectionFrameColor",
                              "TextOptions",       "HideImage"};
    // A vector is used so that all the blocks can be lifted together by clear() in the middle of
    // the method, before the steps that follow the filling.
    std::vector<QSignalBlocker> blockers;
    // Room for all of them is made first, so the vector does not have to move blockers while it
    // grows.
    blockers.reserve(std::size(controls));
    for (const char *k : controls)
        blockers.emplace_back(Item(t, QString::fromLatin1(k)));
    auto list = [&](const char *k) { return ItemAs<TRzComboBox>(t, QString::fromLatin1(k)); };
    auto color = [&](const char *k) { return ItemAs<TRzColorComboBox>(t, QString::fromLatin1(k)); };
    // The style manager fills these controls itself, so the SetColor and SetIndex helpers cannot
    // shield them; the blockers taken above do.
    s->ShowToolPaStype(t, ToolSample);
    s->ShowToolPaStype(t, list("VisualStyle"), list("GradientDirection"), list("TextOptions"),
                       color("GradientColorStart"), color("GradientColorStop"));
    s->ShowToolPaButtonStype(t, ToolSample, list("ButtonVisualStyle"), list("ButtonGradientColorStyle"),
                             color("ButtonGradientColorStart"), color("ButtonGradientColorStop"),
                             color("SelectionFrameColor"));
    const bool hide = s->ReadBool(t, QStringLiteral("HideImage"));
    // No helper is needed here, since "HideImage" is among the controls blocked above.
    ItemAs<QCheckBox>(t, QStringLiteral("HideImage"))->setChecked(hide);
    // Signals raised while a control was blocked are dropped, not delivered now. The icons are
    // therefore switched by an explicit call next, with the flag inverted: HideImage true means
    // icons not shown.
    blockers.clear();
    ToolIconsShown(!hide);
    s->GetToolPaHeight(ToolSample, ToolPanel);
    FToolBound = true; // from now on every control of the tool bar groups refreshes the whole sample
    // Shows the height the panel really has after GetToolPaHeight, not the stored number, so a set
    // whose "Heigh" is 0 still gets the panel's current height here. CheckBeforeSave refuses a
    // save when this text is not a whole number of at least 0.
    ItemAs<QLineEdit>(t, QStringLiteral("Heigh"))->setText(QString::number(ToolPanel->height()));
    // The font colour item belongs to a page of its own, "MainToolFont", and takes its value from
    // the sample's font, so it must come after the sample has been dressed.
    SetColor(ItemAs<TRzColorComboBox>(QStringLiteral("MainToolFont"), QStringLiteral("Color")),
             ToolSample->Font.Color);
}

// Brings the whole editor in line with the active set. It runs when the window is shown, after a
// switch of sets and after saving as a new set; values that were changed but not saved are
// overwritten.
void TFrmStypeConfig::LoadStype()
{
    TAllStype *s = GetAllStype();
    // Stays set until the last line. The fields below are filled by plain setText calls, which
    // emit textChanged, so signal blocking alone does not cover the whole load.
    FLoading = true;
    auto color = [&](const QString &page, const QString &key) { return ItemAs<TRzColorComboBox>(page, key); };
    auto check = [&](const QString &page, const QString &key) { return ItemAs<QCheckBox>(page, key); };
    auto field = [&](const QString &page, const QString &key) { return ItemAs<QLineEdit>(page, key); };

    // Main window title bar.
    TTitleGroup &main = FTitles[0];
    LoadPanel(main.Page);
    s->ShowPanelStypte(QStringLiteral("PanelMainICO"), main.IcoBox);
    LoadLine(QStringLiteral("MainFormTopLine"));
    LoadLine(QStringLiteral("MainFormTopLine2"));
    LoadTitle(main);
    for (const char *k : {"LeftBackImage", "RightBackImage", "BackImage"})
        field(main.Page, QString::fromLatin1(k))->setText(s->ReadImage(main.Page, QString::fromLatin1(k)));
    SetChecked(check(main.Page, QStringLiteral("BackUseImage")), s->ReadBool(main.Page, QStringLiteral("BackUseImage")));

    // Main window lines, main menu, frames, tool bar.
    LoadLine(QStringLiteral("MainTopLine"));
    LoadLine(QStringLiteral("MainTopLine2"));
    const QString menu = QStringLiteral("MainMenu");
    s->ShowMainMenu(menu, color(menu, QStringLiteral("SelectionColorStart")),
                    color(menu, QStringLiteral("SelectionColorEnd")));
    SetColor(color(menu, QStringLiteral("FlatColor")), s->Readnteger(menu, QStringLiteral("FlatColor")));
    const QString box = QStringLiteral("MainFormBox");
    // Each stored key is paired with the frame that previews it. The outer frame's row is
    // recognised by its sample pointer in the loop, so "WboxColor" must stay with MainOuterFrame.
    const std::pair<const char *, TRzPanel *> frames[] = {{"FlatColor", MainInnerFrame}, {"WboxColor", MainOuterFrame}};
    for (const auto &[key, sample] : frames) {
        // The window colour as the main window draws it, also when the set leaves it out.
        const TColor c =
            sample == MainOuterFrame ? s->MainWindowColor() : s->Readnteger(box, QString::fromLatin1(key));
        // SaveItems stores what this box shows. A set that leaves "WboxColor" out thus receives
        // the colour actually drawn at its next save.
        SetColor(color(box, QString::fromLatin1(key)), c);
        sample->FlatColor = c;
        sample->update();
    }
    LoadToolbar();

    // Dialog and login title bars.
    for (TTitleGroup *g : {&FTitles[1], &FTitles[2]}) {
        LoadPanel(g->Page);
        LoadTitle(*g);
    }
    LoadLine(QStringLiteral("FormTopLine"));
    LoadLine(QStringLiteral("FormLoginTopLine"));

    // Login window.
    const QString login = QStringLiteral("FormLogin");
    const bool topHide = s->ReadBool(login, QStringLiteral("TopToolBarHide"));
    SetChecked(check(login, QStringLiteral("TopToolBarHide")), topHide);
    // This flag says hide, so it is inverted for the sample; "BToolBarVisible" further down says
    // show and is used as it is.
    LoginTop->setVisible(!topHide);
    LoadPanel(login);
    const std::pair<const char *, TImage *> loginPictures[] = {
        {"FormLoginICO", LoginLogo}, {"FormLoginBackImage", LoginBack}, {"FormLoginBottomBackImage", LoginBottomBack}};
    for (const auto &[key, view] : loginPictures) {
        const QString file = s->ReadImage(login, QString::fromLatin1(key));
        field(login, QString::fromLatin1(key))->setText(file);
        s->ShowImageTemp(view, file);
    }
    const bool bottom = s->ReadBool(login, QStringLiteral("BToolBarVisible"));
    LoginBottom->setVisible(bottom);
    SetChecked(check(login, QStringLiteral("BToolBarVisible")), bottom);
    LoadPanel(QStringLiteral("FormBLogin"));
    LoadLine(QStringLiteral("FormLingLine"));
    LoginFrame->FlatColor = s->Readnteger(QStringLiteral("FormLingLine"), QStringLiteral("FlatColor"));
    // The box copies the colour from the frame instead of reading the key again, so item and
    // sample cannot differ.
    SetColor(color(QStringLiteral("FormLingLine"), QStringLiteral("FlatColor")), LoginFrame->FlatColor);
    LoginFrame->update();

    // About window.
    LoadPanel(QStringLiteral("FormAbort"));
    const QString aboutBox = QStringLiteral("FormAbortBox");
    const bool top = s->ReadBool(aboutBox, QStringLiteral("AbortTop"));
    // SaveItems derives "AbortTop" from AboutTop->isHidden() and not from the check box, so the
    // sample's visibility has to be set as well.
    AboutTop->setVisible(top);
    SetChecked(check(aboutBox, QStringLiteral("AbortTop")), top);
    LoadLine(QStringLiteral("FormAbortLine"));
    LoadLine(QStringLiteral("FormAbortTopLine"));
    AboutFrame->FlatColor = s->Readnteger(aboutBox, QStringLiteral("FlatColor"));
    SetColor(color(aboutBox, QStringLiteral("FlatColor")), AboutFrame->FlatColor);
    AboutFrame->update();
    const std::pair<const char *, TImage *> aboutPictures[] = {{"FormAboutLog", AboutLogo},
                                                                {"FormAboutBack", AboutBack}};
    for (const auto &[key, view] : aboutPictures) {
        const QString file = s->ReadImage(QStringLiteral("FormAbout"), QString::fromLatin1(key));
        field(QStringLiteral("FormAbout"), QString::fromLatin1(key))->setText(file);
        TPublicFunUI::ShowImage(view, file);
    }

    // Settings texts, over what the title bar readings put there.
    const RSoftware sw = GetConfig()->Software();
    field(QStringLiteral("Software"), QStringLiteral("FrmLoginStr1"))->setText(sw.FrmLoginStr1);
    main.Name->setText(sw.SoftwareName);
    field(QStringLiteral("Software"), QStringLiteral("ver"))->setText(sw.ver);
    TTitleGroup &loginTitle = FTitles[2];
    loginTitle.Name->setText(sw.FrmLoginCaption);
    // Repeats the rule from LoadTitle for the replaced text: no caption when the name comes from a
    // picture. FromImage already holds this set's value, because LoadTitle has run for the group.
    loginTitle.Caption->Caption = loginTitle.FromImage->isChecked() ? QString() : sw.FrmLoginCaption;
    loginTitle.Caption->update();

    // Dialog body.
    LoadLine(QStringLiteral("FormBLine"));
    DialogFrame->FlatColor = s->Readnteger(QStringLiteral("FormBox"), QStringLiteral("FlatColor"));
    SetColor(color(QStringLiteral("FormBox"), QStringLiteral("FlatColor")), DialogFrame->FlatColor);
    DialogFrame->update();
    LoadPanel(QStringLiteral("FormPanel"));
    LoadPanel(QStringLiteral("FormBPanel"));

    // Menus.
    const QString pop = QStringLiteral("PopMenuStype");
    // Each word serves both as the item's key and as the stored key, so a changed spelling would
    // miss the item as well as the value.
    for (const char *k : {"color", "DisabledColor", "SelectColor", "SelectBorderColor", "SelectFontColor",
                          "IconBackColor", "SeparatorColor", "MenuBarColor"})
        SetColor(color(pop, QString::fromLatin1(k)), s->Readnteger(pop, QString::fromLatin1(k)));
    for (const char *k : {"Gradient", "UseSystemColors", "UseSystemStype"})
        SetChecked(check(pop, QString::fromLatin1(k)), s->ReadBool(pop, QString::fromLatin1(k)));
    // The items were set with their signals blocked, so the menu painter is refreshed once here,
    // after all its colours and switches are in place.
    RefreshMenuPainter();

    // Buttons, other colours, page frames, default font, edit boxes, status and progress bars.
    s->ShowStypte(ButtonSample);
    const QString b = QStringLiteral("Button");
    SetColor(color(b, QStringLiteral("Color")), ButtonSample->Color);
    SetColor(color(b, QStringLiteral("HotTrackColor")), ButtonSample->HotTrackColor);
    SetChecked(check(b, QStringLiteral("HotTrack")), ButtonSample->HotTrack);
    SetChecked(check(b, QStringLiteral("ThemeAware")), ButtonSample->ThemeAware);
    SetColor(color(QStringLiteral("Form"), QStringLiteral("FormOtherColor")), s->FormOtherColor());
    SetColor(color(QStringLiteral("Form"), QStringLiteral("FormDoorColor")),
             s->Readnteger(QStringLiteral("Form"), QStringLiteral("FormDoorColor")));
    s->ShowStypte(PageSample);
    const QString p = QStringLiteral("PageControl");
    SetColor(color(p, QStringLiteral("FlatColor")), PageSample->FlatColor);
    // The colour of the first sheet stands for the tab colour, so the sample must have at least
    // one sheet: first() requires a list that is not empty.
    SetColor(color(p, QStringLiteral("TabColor")), PageSample->Sheets().first()->Color);
    SetColor(color(p, QStringLiteral("Unselected")), PageSample->UnselectedTabColor);
    s->GetFont(OtherText->Font, QStringLiteral("FormFont"));
    OtherText->ApplyLook();
    s->GetEditStype(EditSample);
    const QString e = QStringLiteral("TEdit");
    // Here the stored number is the position in the list, so the order of the entries is part of
    // the format of the set.
    SetIndex(ItemAs<QComboBox>(e, QStringLiteral("FrameStyle")), EditSample->Look.FrameStyle);
    SetIndex(ItemAs<QComboBox>(e, QStringLiteral("FrameHotStyle")), EditSample->Look.FrameHotStyle);
    SetColor(color(e, QStringLiteral("BColor")), EditSample->Look.Color);
    SetColor(color(e, QStringLiteral("FrameColor")), EditSample->Look.FrameColor);
    SetColor(color(e, QStringLiteral("FrameHotColor")), EditSample->Look.FrameHotColor);
    SetColor(color(e, QStringLiteral("FocusColor")), EditSample->Look.FocusColor);
    s->GetStatusBarStype(StatusSample);
    const QString sb = QStringLiteral("StatusBar");
    s->ShowStatusBarStype(ItemAs<TRzComboBox>(sb, QStringLiteral("VisualStyle")),
                          ItemAs<TRzComboBox>(sb, QStringLiteral("GradientDirection")),
                          color(sb, QStringLiteral("GradientColorStart")), color(sb, QStringLiteral("GradientColorStop")));
    s->GetProgressStype(ProgressSample);
    const QString g = QStringLiteral("Progress");
    s->ShowProgressStype(ItemAs<TRzComboBox>(g, QStringLiteral("BarStyle")),
                         ItemAs<TRzComboBox>(g, QStringLiteral("GradientDirection")), color(g, QStringLiteral("BarColor")),
                         color(g, QStringLiteral("BarColorStop")), color(g, QStringLiteral("BackColor")),
                         color(g, QStringLiteral("BackColorStop")), color(g, QStringLiteral("BorderColor")),
                         color(g, QStringLiteral("FlatColor")));

    // Icons.
    for (const QString &page : {QStringLiteral("MainTool"), QStringLiteral("MainMenu")})
        for (int i = 1; i <= 18; ++i)
            field(page, QStringLiteral("ICO%1").arg(i))->setText(s->ReadImage(page, QStringLiteral("ICO%1").arg(i)));
    for (const char *k : {"485Online", "Dis485", "UnLink485", "Tcpip", "ControlOnline", "ControlDis", "ControlUnline",
                          "DoorOnlineB", "DoorOnlineM", "DoorOnlineS", "DoorUnlineB", "DoorUnlineM", "DoorUnlineS",
                          "DoorDislineB", "DoorDislineM", "DoorDislineS"})
        field(QStringLiteral("Hardware"), QString::fromLatin1(k))
            ->setText(s->ReadImage(QStringLiteral("Hardware"), QString::fromLatin1(k)));
    // Read once and used twice, for the field and for the picture beside it.
    const QString ico = s->ReadImage(QStringLiteral("Software"), QStringLiteral("ICO"));
    field(QStringLiteral("Software"), QStringLiteral("ICO"))->setText(ico);
    s->ShowImage(SoftIcon, ico);

    // Publisher.
    for (const char *k : {"www", "ThirdExe"})
        field(QStringLiteral("Software"), QString::fromLatin1(k))
            ->setText(s->ReadString(QStringLiteral("Software"), QString::fromLatin1(k)));
    // Sixteen fields in two columns, where each column shares one font. For i = 3 and "Cap" the
    // text key is "Cap3", but the font key is "PublishedCapFont" for every row. SaveItems takes
    // the two fonts from "Cap1" and "Txt1" alone.
    for (int i = 1; i <= 8; ++i) {
        for (const char *col : {"Txt", "Cap"}) {
            const QString key = QString::fromLatin1(col) + QString::number(i);
            auto *edit = ItemAs<TRzEdit>(QStringLiteral("Published"), key);
            edit->setText(s->ReadString(QStringLiteral("Published"), key));
            s->GetFont(edit->Look.Font, QStringLiteral("Published%1Font").arg(QString::fromLatin1(col)));
            edit->ApplyLook();
        }
    }

    // Standard window and tables.
    for (const char *k : {"FormLineLeft1", "FormLineLeft2", "FormLineLeft3", "FormLineM1", "FormLineM2", "FormLineBT1",
                          "FormLineBT2"})
        LoadLine(QString::fromLatin1(k));
    for (const auto &[page, sample] : {std::pair{QStringLiteral("VTVLeft"), LeftTableSample},
                                       std::pair{QStringLiteral("VTV"), TableSample}}) {
        // The left table's page has no items for the two selection colours, so null is passed for
        // them and only the "VTV" page looks them up.
        const bool left = sample == LeftTableSample;
        s->ShowStypteVTV(page, sample);
        s->ShowStypteVTVLeft(page, color(page, QStringLiteral("HeadBackColor")), color(page, QStringLiteral("Background")),
                             color(page, QStringLiteral("Color")), color(page, QStringLiteral("GridLineColor")),
                             color(page, QStringLiteral("BorderColor")),
                             left ? nullptr : color(page, QStringLiteral("FocusedSelectionColor")),
                             left ? nullptr : color(page, QStringLiteral("UnfocusedSelectionColor")),
                             ItemAs<TRzCheckBox>(page, QStringLiteral("BorderWidth")));
        TablePreview(sample, left); // the frame box was set last, without a refresh
    }
    const QString leftPage = QStringLiteral("FormPanelLeft");
    LeftPanel->Color = s->Readnteger(leftPage, QStringLiteral("LeftPanelColor"));
    LeftPanel->FlatColor = s->Readnteger(leftPage, QStringLiteral("LeftPanelFlameColor"));
    // The panel receives the stored number even when the list has no such entry. The box then
    // shows nothing, but the save reads LeftPanel->BorderOuter and keeps the number.
    const int outer = s->Readnteger(leftPage, QStringLiteral("BorderOuter"));
    SetIndex(ItemAs<QComboBox>(leftPage, QStringLiteral("BorderOuter")), outer);
    LeftPanel->BorderOuter = outer;
    LeftPanel->ApplyLook();
    // Copied back from the panel, which SaveItems also reads for both colours.
    SetColor(color(leftPage, QStringLiteral("LeftPanelFlameColor")), LeftPanel->FlatColor);
    SetColor(color(leftPage, QStringLiteral("LeftPanelColor")), LeftPanel->Color);

    // Switches: two from the file, the rest from the style manager's memory.
    const QString m = QStringLiteral("Manager");
    // The item is filed under "Manager" while the value lies in section "Config", so the two page
    // names differ on purpose.
    SetChecked(check(m, QStringLiteral("CloseOpenDoorNemu")),
               s->ReadBool(QStringLiteral("Config"), QStringLiteral("CloseOpenDoorNemu")));
    SetChecked(check(m, QStringLiteral("OpenDoorAskUser")),
               s->ReadBool(QStringLiteral("Config"), QStringLiteral("OpenDoorAskUser")));
    SetChecked(check(m, QStringLiteral("UseKQ")), s->UseKQ());
    SetColor(color(m, QStringLiteral("Elevate_Open")), s->ColorConfig().Elevate_Open);
    SetColor(color(m, QStringLiteral("Elevate_Close")), s->ColorConfig().Elevate_Close);
    // This is the only place that clears the flag, so an early return added above would have to
    // clear it too.
    FLoading = false;
}

// Application of style sections to the controls of a window, and the writing
// of a sample control's look back into its section.

#include "foundation/RzControls.h"
#include "foundation/TAllStype.h"
#include "foundation/TLangType.h"
#include "foundation/TConfig.h"
#include "foundation/TImage.h"
#include "foundation/TImageList.h"
#include "foundation/TVirtualStringTree.h"

#include "platform/IniFile.h"
#include "platform/ProgramPath.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>

namespace {

// Section shared by the edit, memo, combo box, button edit and date picker methods below. A change
// to one of its keys therefore reaches all five kinds of control, while SaveEditStype writes it
// from a TRzEdit alone.
const QString TEditSection = QStringLiteral("TEdit");

// Lays a record's font over the font a control already has. A null AFont returns AKeep unchanged.
// Otherwise name and style are replaced and whatever else AKeep holds stays, so a caller passes
// the control's current font as AKeep and assigns the result back.
TFont FromQFont(const TFontRef &AFont, const TFont &AKeep)
{
    if (!AFont)
        return AKeep;
    TFont f = AKeep;
    f.Name = AFont->family();
    // QFont::pointSize() returns -1 for a font whose size was set in pixels. Such a font takes
    // over its family and style but leaves the size of AKeep: with AKeep at 9, a 16 pixel font
    // still gives 9.
    f.Size = AFont->pointSize() > 0 ? AFont->pointSize() : AKeep.Size;
    // The style set is built from nothing and not merged with AKeep: a bold AKeep combined with a
    // plain AFont ends up plain, and a bold italic AFont gives fsBold | fsItalic.
    f.Style = (AFont->bold() ? fsBold : 0u) | (AFont->italic() ? fsItalic : 0u) |
              (AFont->underline() ? fsUnderline : 0u) | (AFont->strikeOut() ? fsStrikeOut : 0u);
    return f;
}

// Turns a name into a resolved path, or into an empty string when the name is empty, nothing is
// there, or the path is a directory. The picture methods below rely on empty meaning "no file" and
// test nothing else before loading.
QString ExistingFile(const QString &AName)
{
    if (AName.isEmpty())
        return QString();
    const QString p = ProgramPath::Resolve(AName);
    return QFileInfo(p).isFile() ? p : QString();
}

} // namespace

// ---------------------------------------------------------------- edits

void TAllStype::ApplyFrame(TRzFrameLook &Look, bool AEdit) const
{
    const IniFile &ini = *FSaveInifiles;
    if (AEdit) {
        Look.Ctl3D = true;
        Look.FrameStyle = ini.ReadInteger(TEditSection, QStringLiteral("FrameStyle"), 1);
        Look.FrameHotStyle = ini.ReadInteger(TEditSection, QStringLiteral("FrameHotStyle"), 1);
    } else {
        Look.FrameHotStyle = 1;
    }
    // These three are set by code for both kinds of control and have no key in the section, so a
    // value set on the control beforehand is overwritten each time a style is applied.
    Look.FrameHotTrack = true;
    Look.FrameVisible = true;
    Look.FramingPreference = 0;
    GetFont(Look.Font, TEditSection);
    // The last argument is the value used when the key is absent. An edit section without any
    // colour keys thus gives colour number 100 to all four colours.
    Look.Color = ini.ReadInteger(TEditSection, QStringLiteral("BColor"), 100);
    Look.FrameColor = ini.ReadInteger(TEditSection, QStringLiteral("FrameColor"), 100);
    Look.FrameHotColor = ini.ReadInteger(TEditSection, QStringLiteral("FrameHotColor"), 100);
    Look.FocusColor = ini.ReadInteger(TEditSection, QStringLiteral("FocusColor"), 100);
}

void TAllStype::GetEditStype(TRzEdit *Edit) const
{
    if (!Edit)
        return;
    ApplyFrame(Edit->Look, true);
    Edit->ApplyLook();
}

void TAllStype::GetMemoStype(TRzMemo *Memo) const
{
    if (!Memo)
        return;
    ApplyFrame(Memo->Look, true);
    Memo->ApplyLook();
}

// Passes false, so a combo box keeps its own FrameStyle and Ctl3D while font and colours still
// come from the edit section.
void TAllStype::GetComboxStype(TRzComboBox *Combox) const
{
    if (!Combox)
        return;
    ApplyFrame(Combox->Look, false);
    Combox->ApplyLook();
}

void TAllStype::GetButtonEditStype(TRzButtonEdit *ButtonEdit) const
{
    if (!ButtonEdit)
        return;
    ApplyFrame(ButtonEdit->Look, false);
    ButtonEdit->ApplyLook();
}

// The picker has no frame look record here, so only the font and the background colour are taken
// from the edit section. The colour uses the same key and default as ApplyFrame, which keeps a
// picker in line with the edits beside it.
void TAllStype::GetPickerStype(TDateTimePicker *Picker) const
{
    if (!Picker)
        return;
    GetFont(Picker->Font, TEditSection);
    Picker->Color = FSaveInifiles->ReadInteger(TEditSection, QStringLiteral("BColor"), 100);
    Picker->ApplyLook();
}

namespace {

// The controls placed directly on a container, by their exact class (subclasses are skipped).
template <class F> void ForDirectChildren(QWidget *AContainer, F &&AFun)
{
    for (QObject *o : AContainer->children())
        if (o->isWidgetType())
            AFun(static_cast<QWidget *>(o), QByteArray(o->metaObject()->className()));
}

} // namespace

// Dispatches each direct child by class name to the method that styles that kind. Classes without
// a branch are left alone. The exact name match is what makes each static_cast valid, so the
// string and the cast type of a branch must be changed together.
void TAllStype::ShowAllEditStype(TRzPanel *Panel) const
{
    if (!Panel)
        return;
    ForDirectChildren(Panel, [this](QWidget *w, const QByteArray &cls) {
        if (cls == "TRzEdit")
            GetEditStype(static_cast<TRzEdit *>(w));
        else if (cls == "TRzButton")
            ShowStypte(static_cast<TRzButton *>(w));
        else if (cls == "TRzComboBox")
            GetComboxStype(static_cast<TRzComboBox *>(w));
        else if (cls == "TDateTimePicker")
            GetPickerStype(static_cast<TDateTimePicker *>(w));
        else if (cls == "TRzButtonEdit")
            GetButtonEditStype(static_cast<TRzButtonEdit *>(w));
        else if (cls == "TRzMemo")
            GetMemoStype(static_cast<TRzMemo *>(w));
    });
}

// Same dispatch for a tab sheet, kept as a separate list of branches: a control kind added to the
// panel overload is not picked up here by itself. TRzMemo has no branch here, so a memo placed
// directly on a sheet keeps its look.
void TAllStype::ShowAllEditStype(TRzTabSheet *Panel) const
{
    if (!Panel)
        return;
    ForDirectChildren(Panel, [this](QWidget *w, const QByteArray &cls) {
        if (cls == "TRzEdit")
            GetEditStype(static_cast<TRzEdit *>(w));
        else if (cls == "TRzButton")
            ShowStypte(static_cast<TRzButton *>(w));
        else if (cls == "TRzComboBox")
            GetComboxStype(static_cast<TRzComboBox *>(w));
        else if (cls == "TDateTimePicker")
            GetPickerStype(static_cast<TDateTimePicker *>(w));
        else if (cls == "TRzButtonEdit")
            GetButtonEditStype(static_cast<TRzButtonEdit *>(w));
    });
}

// Writes the six values that ApplyFrame reads for an edit, plus the font. The values ApplyFrame
// fixes by itself, such as FrameVisible, are not stored.
void TAllStype::SaveEditStype(TRzEdit *Edit)
{
    if (!Edit)
        return;
    {
        // The inner block ends the batch's life before SaveFont runs, so the font is written
        // outside of it.
        IniFile::Batch batch(*FSaveInifiles);
        FSaveInifiles->WriteInteger(TEditSection, QStringLiteral("BColor"), Edit->Look.Color);
        FSaveInifiles->WriteInteger(TEditSection, QStringLiteral("FrameColor"), Edit->Look.FrameColor);
        FSaveInifiles->WriteInteger(TEditSection, QStringLiteral("FrameHotColor"), Edit->Look.FrameHotColor);
        FSaveInifiles->WriteInteger(TEditSection, QStringLiteral("FocusColor"), Edit->Look.FocusColor);
        FSaveInifiles->WriteInteger(TEditSection, QStringLiteral("FrameHotStyle"), Edit->Look.FrameHotStyle);
        FSaveInifiles->WriteInteger(TEditSection, QStringLiteral("FrameStyle"), Edit->Look.FrameStyle);
    }
    SaveFont(TEditSection, Edit->Look.Font);
}

// ---------------------------------------------------------------- buttons and page controls

void TAllStype::ShowStypte(TRzButton *Button) const
{
    if (!Button)
        return;
    Button->Color = Readnteger(QStringLiteral("Button"), QStringLiteral("Color"));
    Button->HotTrackColor = Readnteger(QStringLiteral("Button"), QStringLiteral("HotTrackColor"));
    GetFont(Button->Font, QStringLiteral("ButtonFont"));
    Button->ThemeAware = ReadBool(QStringLiteral("Button"), QStringLiteral("ThemeAware"));
    Button->HotTrack = ReadBool(QStringLiteral("Button"), QStringLiteral("HotTrack"));
    Button->ApplyLook();
}

void TAllStype::Savetypte(TRzButton *Button)
{
    if (!Button)
        return;
    {
        IniFile::Batch batch(*FSaveInifiles);
        SaveInteger(QStringLiteral("Button"), QStringLiteral("Color"), Button->Color);
        SaveInteger(QStringLiteral("Button"), QStringLiteral("HotTrackColor"), Button->HotTrackColor);
        SaveBool(QStringLiteral("Button"), QStringLiteral("ThemeAware"), Button->ThemeAware);
        SaveBool(QStringLiteral("Button"), QStringLiteral("HotTrack"), Button->HotTrack);
    }
    SaveFont(QStringLiteral("ButtonFont"), Button->Font);
}

// Applies the page control look. The style holds a single tab colour, so sheets that had different
// colours all end up with the same one.
void TAllStype::ShowStypte(TRzPageControl *Pages) const
{
    if (!Pages)
        return;
    Pages->FlatColor = Readnteger(QStringLiteral("PageControl"), QStringLiteral("FlatColor"));
    Pages->UnselectedTabColor = Readnteger(QStringLiteral("PageControl"), QStringLiteral("Unselected"));
    // Read once before the loop, then given to each sheet. The sheets are coloured before
    // ApplyLook() so that the redraw already finds the new values.
    const TColor tab = Readnteger(QStringLiteral("PageControl"), QStringLiteral("TabColor"));
    for (TRzTabSheet *s : Pages->Sheets())
        s->Color = tab;
    Pages->ApplyLook();
}

// Stores the page control look, with the first sheet standing for all of them because only one tab
// colour is kept.
void TAllStype::Savetypte(TRzPageControl *Pages)
{
    if (!Pages)
        return;
    IniFile::Batch batch(*FSaveInifiles);
    const QList<TRzTabSheet *> sheets = Pages->Sheets();
    // Without sheets there is no colour to take. The TabColor key is then not written and keeps
    // its earlier value, while the other two keys are still updated.
    if (!sheets.isEmpty())
        SaveInteger(QStringLiteral("PageControl"), QStringLiteral("TabColor"), sheets.first()->Color);
    SaveInteger(QStringLiteral("PageControl"), QStringLiteral("FlatColor"), Pages->FlatColor);
    SaveInteger(QStringLiteral("PageControl"), QStringLiteral("Unselected"), Pages->UnselectedTabColor);
}

// ---------------------------------------------------------------- panels and lines

void TAllStype::GetPanelStype(const QString &Key, TRzPanel *Panel) const
{
    if (!Panel)
        return;
    Panel->VisualStyle = FSaveInifiles->ReadInteger(Key, QStringLiteral("VisualStyle"), 0);
    Panel->GradientDirection = FSaveInifiles->ReadInteger(Key, QStringLiteral("GradientDirection"), 0);
    Panel->GradientColorStart = FSaveInifiles->ReadInteger(Key, QStringLiteral("GradientColorStart"), 0);
    Panel->GradientColorStop = FSaveInifiles->ReadInteger(Key, QStringLiteral("GradientColorStop"), 500);
    Panel->ApplyLook();
}

// The fuller panel variant: besides the gradient it sets the flat colour, and the font from the
// same section as the colours. BorderOuter, which SavePaneltypte stores, is not applied here; the
// overload that fills the editor boxes reads it.
void TAllStype::ShowPanelStypte(const QString &page, TRzPanel *Panel) const
{
    if (!Panel)
        return;
    Panel->VisualStyle = Readnteger(page, QStringLiteral("VisualStyle"));
    Panel->GradientDirection = Readnteger(page, QStringLiteral("GradientDirection"));
    Panel->GradientColorStart = Readnteger(page, QStringLiteral("GradientColorStart"));
    Panel->GradientColorStop = Readnteger(page, QStringLiteral("GradientColorStop"));
    Panel->FlatColor = Readnteger(page, QStringLiteral("FlatColor"));
    GetFont(Panel->Font, page);
    Panel->ApplyLook();
}

// Sets the gradient straight from the arguments and reads no section, so a later call of
// GetPanelStype or ShowPanelStypte on the same panel replaces these values.
void TAllStype::SetPanelStype(TRzPanel *Panel, int VStype, int GradientDirection, TColor BeginColor,
                              TColor StopColor) const
{
    if (!Panel)
        return;
    Panel->VisualStyle = VStype;
    Panel->GradientDirection = GradientDirection;
    Panel->GradientColorStart = BeginColor;
    Panel->GradientColorStop = StopColor;
    Panel->ApplyLook();
}

// Applies a ready style record instead of a section. The panel's own font fills in whatever the
// record's font does not give, through FromQFont.
void TAllStype::ShowStyptePanel(const RPanelStyle &AStyle, TRzPanel *APanel) const
{
    if (!APanel)
        return;
    APanel->VisualStyle = AStyle.VisualStyle;
    APanel->GradientDirection = AStyle.GradientDirection;
    APanel->GradientColorStart = AStyle.GradientColorStart;
    APanel->GradientColorStop = AStyle.GradientColorStop;
    APanel->Font = FromQFont(AStyle.Font, APanel->Font);
    // A height of 0 or less means that the record sets none, and the panel keeps its current size
    // limits. A positive value fixes the height, so a layout can no longer stretch the panel.
    if (AStyle.Height > 0)
        APanel->setFixedHeight(AStyle.Height);
    APanel->BorderWidth = 0;
    APanel->BorderInner = 0;
    APanel->BorderOuter = 0;
    // Both plain colours take the start colour of the gradient, so the panel has that same colour
    // wherever it is painted without the gradient.
    APanel->FlatColor = AStyle.GradientColorStart;
    APanel->Color = AStyle.GradientColorStart;
    APanel->ApplyLook();
}

void TAllStype::SavePanelStype(const QString &Key, TRzPanel *Panel)
{
    if (!Panel)
        return;
    IniFile::Batch batch(*FSaveInifiles);
    SaveInteger(Key, QStringLiteral("VisualStyle"), Panel->VisualStyle);
    SaveInteger(Key, QStringLiteral("GradientDirection"), Panel->GradientDirection);
    SaveInteger(Key, QStringLiteral("GradientColorStart"), Panel->GradientColorStart);
    SaveInteger(Key, QStringLiteral("GradientColorStop"), Panel->GradientColorStop);
}

// Extends SavePanelStype, which writes the four gradient keys, by the flat colour, the outer
// border and the font. SavePanelStype opens a batch of its own, so two batches on the same ini
// file are nested here and must stay allowed.
void TAllStype::SavePaneltypte(const QString &page, TRzPanel *Panel)
{
    if (!Panel)
        return;
    IniFile::Batch batch(*FSaveInifiles);
    SavePanelStype(page, Panel);
    SaveInteger(page, QStringLiteral("FlatColor"), Panel->FlatColor);
    SaveInteger(page, QStringLiteral("BorderOuter"), Panel->BorderOuter);
    SaveFont(page, Panel->Font);
}

void TAllStype::ShowLine(const QString &page, TRzSeparator *ALine) const
{
    if (!ALine)
        return;
    // Visibility is part of the style, so this can show a line that the window had hidden.
    // SaveLine stores the same key from the control.
    ALine->setVisible(ReadBool(page, QStringLiteral("Visible")));
    ALine->HighlightLocation = Readnteger(page, QStringLiteral("HighlightLocation"));
    ALine->Color = Readnteger(page, QStringLiteral("color"));
    ALine->HighlightColor = Readnteger(page, QStringLiteral("HighlightColor"));
    ALine->ApplyLook();
}

void TAllStype::SaveLine(const QString &page, TRzSeparator *ALine)
{
    if (!ALine)
        return;
    IniFile::Batch batch(*FSaveInifiles);
    // isHidden() reports only the line's own hidden state. isVisible() would also be false while a
    // parent is not on screen, for instance when the line lies on a tab that is not in front, and
    // the style would then be stored with the line switched off.
    SaveBool(page, QStringLiteral("Visible"), !ALine->isHidden());
    SaveInteger(page, QStringLiteral("HighlightLocation"), ALine->HighlightLocation);
    SaveInteger(page, QStringLiteral("color"), ALine->Color);
    SaveInteger(page, QStringLiteral("HighlightColor"), ALine->HighlightColor);
}

// ---------------------------------------------------------------- status and progress bars

void TAllStype::GetStatusBarStype(TRzStatusBar *StatusBar) const
{
    if (!StatusBar)
        return;
    const QString s = QStringLiteral("StatusBar");
    // A set without a status bar look gives a plain bar in the empty background's colour (the
    // stored default, colour number 500, would paint it red); its editor sample shows the same.
    if (!FSaveInifiles->ValueExists(s, QStringLiteral("VisualStyle")) &&
        !FSaveInifiles->ValueExists(s, QStringLiteral("FlatColor"))) {
        // All five values are set, not just the colour, so that nothing is left over from a style
        // applied to the same bar earlier.
        StatusBar->VisualStyle = 0;
        StatusBar->GradientDirection = 0;
        StatusBar->GradientColorStart = 0;
        StatusBar->GradientColorStop = 500;
        StatusBar->FlatColor = FormOtherColor();
        StatusBar->ApplyLook();
        return;
    }
    StatusBar->VisualStyle = FSaveInifiles->ReadInteger(s, QStringLiteral("VisualStyle"), 0);
    StatusBar->GradientDirection = FSaveInifiles->ReadInteger(s, QStringLiteral("GradientDirection"), 0);
    StatusBar->GradientColorStart = FSaveInifiles->ReadInteger(s, QStringLiteral("GradientColorStart"), 0);
    StatusBar->GradientColorStop = FSaveInifiles->ReadInteger(s, QStringLiteral("GradientColorStop"), 500);
    StatusBar->FlatColor = FSaveInifiles->ReadInteger(s, QStringLiteral("FlatColor"), 500);
    StatusBar->ApplyLook();
}

// Writes VisualStyle and FlatColor along with the gradient. Once saved, the section holds the keys
// that GetStatusBarStype tests for, so the bar is drawn from stored values from then on and no
// longer from FormOtherColor().
void TAllStype::SaveStatusBarStype(TRzStatusBar *StatusBar)
{
    if (!StatusBar)
        return;
    const QString s = QStringLiteral("StatusBar");
    IniFile::Batch batch(*FSaveInifiles);
    SaveInteger(s, QStringLiteral("VisualStyle"), StatusBar->VisualStyle);
    SaveInteger(s, QStringLiteral("GradientDirection"), StatusBar->GradientDirection);
    SaveInteger(s, QStringLiteral("GradientColorStart"), StatusBar->GradientColorStart);
    SaveInteger(s, QStringLiteral("GradientColorStop"), StatusBar->GradientColorStop);
    SaveInteger(s, QStringLiteral("FlatColor"), StatusBar->FlatColor);
}

// Start colours default to 0, while stop, flat and border colours default to 500.
// ShowProgressStype repeats these defaults for the editor boxes, so a change here must be made
// there too, or the boxes would show other values than the bar uses.
void TAllStype::GetProgressStype(TRzProgressBar *Progress) const
{
    if (!Progress)
        return;
    const QString s = QStringLiteral("Progress");
    const IniFile &ini = *FSaveInifiles;
    Progress->BarStyle = ini.ReadInteger(s, QStringLiteral("BarStyle"), 0);
    Progress->GradientDirection = ini.ReadInteger(s, QStringLiteral("GradientDirection"), 0);
    Progress->BarColor = ini.ReadInteger(s, QStringLiteral("BarColor"), 0);
    Progress->BarColorStop = ini.ReadInteger(s, QStringLiteral("BarColorStop"), 500);
    Progress->BackColor = ini.ReadInteger(s, QStringLiteral("BackColor"), 0);
    Progress->BackColorStop = ini.ReadInteger(s, QStringLiteral("BackColorStop"), 500);
    Progress->FlatColor = ini.ReadInteger(s, QStringLiteral("FlatColor"), 500);
    Progress->BorderColor = ini.ReadInteger(s, QStringLiteral("BorderColor"), 500);
    Progress->ApplyLook();
}

void TAllStype::SaveProgressBarStype(TRzProgressBar *Progress)
{
    if (!Progress)
        return;
    const QString s = QStringLiteral("Progress");
    IniFile::Batch batch(*FSaveInifiles);
    SaveInteger(s, QStringLiteral("BarStyle"), Progress->BarStyle);
    SaveInteger(s, QStringLiteral("GradientDirection"), Progress->GradientDirection);
    SaveInteger(s, QStringLiteral("BarColor"), Progress->BarColor);
    SaveInteger(s, QStringLiteral("BarColorStop"), Progress->BarColorStop);
    SaveInteger(s, QStringLiteral("BackColor"), Progress->BackColor);
    SaveInteger(s, QStringLiteral("BackColorStop"), Progress->BackColorStop);
    SaveInteger(s, QStringLiteral("FlatColor"), Progress->FlatColor);
    SaveInteger(s, QStringLiteral("BorderColor"), Progress->BorderColor);
}

// ---------------------------------------------------------------- tool bars

void TAllStype::ShowToolPaStype(const QString &Key, TRzToolbar *ToolPa) const
{
    if (!ToolPa)
        return;
    const IniFile &ini = *FSaveInifiles;
    ToolPa->TextOptions = ini.ReadInteger(Key, QStringLiteral("TextOptions"), 0);
    ToolPa->VisualStyle = ini.ReadInteger(Key, QStringLiteral("VisualStyle"), 0);
    ToolPa->GradientDirection = ini.ReadInteger(Key, QStringLiteral("GradientDirection"), 0);
    ToolPa->GradientColorStart = ini.ReadInteger(Key, QStringLiteral("GradientColorStart"), 0);
    ToolPa->GradientColorStop = ini.ReadInteger(Key, QStringLiteral("GradientColorStop"), 500);
    // The plain colour is taken from the key of the gradient start, so there is no key of its own
    // to look for.
    ToolPa->Color = ini.ReadInteger(Key, QStringLiteral("GradientColorStart"), 0);
    GetFont(ToolPa->Font, Key + QStringLiteral("Font"));
    ToolPa->ApplyLook();
    for (QObject *o : ToolPa->children())
        if (o->isWidgetType() && QByteArray(o->metaObject()->className()) == "TRzToolButton")
            GetToolButtonStype(Key, static_cast<TRzToolButton *>(o));
}

void TAllStype::GetToolButtonStype(const QString &Key, TRzToolButton *ToolButton) const
{
    if (!ToolButton)
        return;
    const IniFile &ini = *FSaveInifiles;
    ToolButton->VisualStyle = ini.ReadInteger(Key, QStringLiteral("ButtonVisualStyle"), 0);
    ToolButton->Color = ini.ReadInteger(Key, QStringLiteral("ButtonGradientColorStart"), 500);
    // Fixed here and not read from the section. SaveToolPaStype writes the button's value under
    // ButtonGradientColorStyle, and ShowToolPaButtonStype shows that stored number.
    ToolButton->GradientColorStyle = 2;
    // One key gives both colours and the save writes the selection colour back: the same default
    // for both keeps the buttons as they were drawn after a save.
    ToolButton->SelectionColorStart = ini.ReadInteger(Key, QStringLiteral("ButtonGradientColorStart"), 500);
    ToolButton->SelectionColorStop = ini.ReadInteger(Key, QStringLiteral("ButtonGradientColorStop"), 500);
    ToolButton->SelectionFrameColor = ini.ReadInteger(Key, QStringLiteral("SelectionFrameColor"), 500);
    ToolButton->ApplyLook();
}

// Sizes the buttons of a tool bar from the height the bar really gets inside Panel. It runs the
// event loop several times, so timers, paints and other handlers of the program can run before it
// returns, and a caller must not be in the middle of a change they could disturb.
void TAllStype::GetToolPaHeight(TRzToolbar *ToolPa, QWidget *Panel) const
{
    if (!ToolPa || !Panel)
        return;
    const int h = Readnteger(QStringLiteral("MainTool"), QStringLiteral("Heigh"));
    // A stored height of 0 or less leaves the panel's height alone; the buttons are then sized
    // from the bar as it stands.
    if (h > 0)
        Panel->setFixedHeight(h);
    // Lets the layout pass on the new panel height. Without this the next line could still read
    // the bar's old height.
    QCoreApplication::processEvents();
    // A bar that has no height yet falls back to the stored one. With a bar 40 high the buttons
    // become 39 x 39 and the row height 39; with a bar of height 0 and a stored 32 they become 31
    // x 31.
    const int barHeight = ToolPa->height() > 0 ? ToolPa->height() : h;
    ToolPa->ButtonHeight = barHeight - 1;
    ToolPa->ButtonWidth = barHeight - 1;
    ToolPa->RowHeight = ToolPa->ButtonHeight;
    for (TRzToolButton *b : ToolPa->Buttons()) {
        // Subclasses reported by Buttons() keep their own hot image and tool tip.
        if (QByteArray(b->metaObject()->className()) != "TRzToolButton")
            continue;
        b->HotIndex = -1;
        // The caption doubles as the tool tip, so the button's text can be read even where the bar
        // does not show it.
        b->setToolTip(b->Caption);
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    // Automatic sizing is switched on only after the button and row sizes are set, and ApplyLook()
    // comes last so that it sees all of them together.
    ToolPa->AutoSize = true;
    ToolPa->AutoResize = true;
    ToolPa->AutoStyle = false;
    ToolPa->ApplyLook();
}

// Stores a sample tool bar under the keys that ShowToolPaStype and GetToolButtonStype read. If the
// bar has no TRzToolButton, the button keys are not written and keep their earlier values.
void TAllStype::SaveToolPaStype(const QString &Key, TRzToolbar *ToolPa)
{
    if (!ToolPa)
        return;
    {
        IniFile::Batch batch(*FSaveInifiles);
        SaveInteger(Key, QStringLiteral("TextOptions"), ToolPa->TextOptions);
        SaveInteger(Key, QStringLiteral("VisualStyle"), ToolPa->VisualStyle);
        SaveInteger(Key, QStringLiteral("GradientDirection"), ToolPa->GradientDirection);
        SaveInteger(Key, QStringLiteral("GradientColorStart"), ToolPa->GradientColorStart);
        SaveInteger(Key, QStringLiteral("GradientColorStop"), ToolPa->GradientColorStop);
        SaveInteger(Key, QStringLiteral("ButtonHeight"), ToolPa->ButtonHeight);
        SaveFont(Key + QStringLiteral("Font"), ToolPa->Font);
        for (QObject *o : ToolPa->children()) {
            if (!o->isWidgetType() || QByteArray(o->metaObject()->className()) != "TRzToolButton")
                continue;
            auto *b = static_cast<TRzToolButton *>(o);
            SaveInteger(Key, QStringLiteral("ButtonVisualStyle"), b->VisualStyle);
            SaveInteger(Key, QStringLiteral("ButtonGradientColorStyle"), b->GradientColorStyle);
            // Stores the selection colour and not the button's Color, since GetToolButtonStype
            // derives both from this one key. A Color set separately on the sample button is not
            // kept.
            SaveInteger(Key, QStringLiteral("ButtonGradientColorStart"), b->SelectionColorStart);
            SaveInteger(Key, QStringLiteral("ButtonGradientColorStop"), b->SelectionColorStop);
            SaveInteger(Key, QStringLiteral("SelectionFrameColor"), b->SelectionFrameColor);
            break; // the first tool button stands for all
        }
    }
}

// Note the differing names: the key SelectionColorEnd fills SelectionColorStop. The overload for
// the colour boxes and SaveMainMenu use the same two keys, and both readers take 100 for a missing
// one.
void TAllStype::ShowMainMenu(const QString &page, TRzToolButton *CMainMenu) const
{
    if (!CMainMenu)
        return;
    CMainMenu->SelectionColorStart =
        FSaveInifiles->ReadInteger(page, QStringLiteral("SelectionColorStart"), 100);
    CMainMenu->SelectionColorStop =
        FSaveInifiles->ReadInteger(page, QStringLiteral("SelectionColorEnd"), 100);
    CMainMenu->ApplyLook();
}

// Applies the title area of a window from its stored record. Each control may be null and is then
// skipped, so a window passes just the parts it has.
void TAllStype::ApplyToolPa(const QString &Key, TRzPanel *Panel, TImage *Ico, TImage *NameImage,
                            TImageList *PngList, QWidget *SClose) const
{
    const RToolPaStype t = ReadToolPaStype(Key);
    if (Ico) {
        // The icon's parent is shown or hidden, not the icon itself, so the space the parent takes
        // up goes with it.
        if (Ico->parentWidget())
            Ico->parentWidget()->setVisible(t.ShowICO);
        ShowImage(Ico, t.ICO);
    }
    if (NameImage) {
        ShowImage(NameImage, t.NameImage);
        NameImage->setVisible(t.NameFrmImage);
    }
    if (PngList) {
        // The close picture must come first, because SetPngImageListSize empties the list and sets
        // its picture size before adding it. When all three files load, index 0 is close, 1 is
        // maximise and 2 is minimise; a picture that fails to load takes no index, and those after
        // it move down by one.
        SetPngImageListSize(t.CloseICO, PngList);
        AddPngList(t.MaxICO, PngList);
        AddPngList(t.MinICO, PngList);
    }
    if (Panel) {
        Panel->Caption = t.Name;
        // The opposite of the name picture's visibility above: the window name appears either as a
        // picture or as the panel's text, never both.
        Panel->setVisible(!t.NameFrmImage);
        Panel->update();
    }
    if (SClose)
        SClose->setVisible(t.ShowCloseICO);
}

// ---------------------------------------------------------------- tree grids

void TAllStype::ShowStypteVTV(const QString &page, TVirtualStringTree *VTV) const
{
    if (!VTV)
        return;
    VTV->ThemeAware = false;
    VTV->Header.Background = Readnteger(page, QStringLiteral("Background"));
    VTV->Header.HeadColor = Readnteger(page, QStringLiteral("HeadBackColor"));
    VTV->Colors.GridLineColor = Readnteger(page, QStringLiteral("GridLineColor"));
    VTV->Colors.BorderColor = Readnteger(page, QStringLiteral("BorderColor"));
    // The configured line colour is used for both selection states, so the selected row looks the
    // same whether or not the tree has the focus. The FocusedSelectionColor and
    // UnfocusedSelectionColor keys are not read here.
    const TColor selected = GetConfig()->ColorLineSelect();
    VTV->Colors.FocusedSelectionColor = selected;
    VTV->Colors.UnfocusedSelectionColor = selected;
    VTV->Color = Readnteger(page, QStringLiteral("Color"));
    // A fixed section name, whatever page is given, whereas the body font on the next line belongs
    // to the page: page "VTV" reads "VTVFont".
    GetFont(VTV->Header.Font, QStringLiteral("VTVHeaderFont"));
    GetFont(VTV->Font, page + QStringLiteral("Font"));
    VTV->BorderWidth = Readnteger(page, QStringLiteral("BorderWidth"));
    VTV->ApplyLook();
}

// Applies a ready record, which unlike the section variant brings its own selection colours, both
// fonts and the column alignment. A null font in the record leaves the tree's current one in
// place.
void TAllStype::ShowStypteVTV(const RVTVStyle &VTVStyle, TVirtualStringTree *VTV) const
{
    if (!VTV)
        return;
    VTV->ThemeAware = false;
    VTV->Header.HeadColor = VTVStyle.HeadColor;
    VTV->Header.Background = VTVStyle.Background;
    VTV->Colors.GridLineColor = VTVStyle.GridLineColor;
    VTV->Colors.BorderColor = VTVStyle.BorderColor;
    VTV->Colors.FocusedSelectionColor = VTVStyle.FocusedSelectionColor;
    VTV->Colors.UnfocusedSelectionColor = VTVStyle.UnfocusedSelectionColor;
    VTV->Color = VTVStyle.Color;
    VTV->Header.Font = FromQFont(VTVStyle.HeadFont, VTV->Header.Font);
    VTV->Font = FromQFont(VTVStyle.Font, VTV->Font);
    // The record knows only frame or no frame, which becomes a border 1 or 0 wide. The section
    // variant can take any stored width.
    VTV->BorderWidth = VTVStyle.ShowFrame ? 1 : 0;
    TVTVModel *m = VTV->Model();
    // Alignment belongs to each column, so this reaches just the columns that exist now: add the
    // columns before applying the style. The tree must already have a model, as the pointer is
    // used without a check.
    for (int i = 0; i < m->ColumnCount(); ++i)
        m->SetColumnAlignment(i, VTVStyle.Alignment, VTVStyle.CaptionAlignment);
    VTV->ApplyLook();
}

void TAllStype::SavetypteVTV(const QString &page, TVirtualStringTree *VTV)
{
    if (!VTV)
        return;
    {
        IniFile::Batch batch(*FSaveInifiles);
        SaveInteger(page, QStringLiteral("Background"), VTV->Header.Background);
        SaveInteger(page, QStringLiteral("HeadBackColor"), VTV->Header.HeadColor);
        SaveInteger(page, QStringLiteral("GridLineColor"), VTV->Colors.GridLineColor);
        SaveInteger(page, QStringLiteral("Color"), VTV->Color);
        SaveInteger(page, QStringLiteral("BorderColor"), VTV->Colors.BorderColor);
        SaveInteger(page, QStringLiteral("BorderWidth"), VTV->BorderWidth);
        // The selection colours go to the fixed section "VTV" and not to the given page, so the
        // tree saved last decides them for all pages.
        SaveInteger(QStringLiteral("VTV"), QStringLiteral("FocusedSelectionColor"),
                    VTV->Colors.FocusedSelectionColor);
        SaveInteger(QStringLiteral("VTV"), QStringLiteral("UnfocusedSelectionColor"),
                    VTV->Colors.UnfocusedSelectionColor);
        // For page "VTV" this makes "VTVHeaderFont", the section from which ShowStypteVTV reads
        // the header font.
        SaveFont(page + QStringLiteral("HeaderFont"), VTV->Header.Font);
        SaveFont(page + QStringLiteral("Font"), VTV->Font);
    }
}

// Changes only the header background, from its own key in "VTV", and leaves the rest of the tree's
// look as it is. The unnamed string argument has no influence on the result.
void TAllStype::DoHeadBackColor(TVirtualStringTree *VTV, const QString &) const
{
    if (!VTV)
        return;
    VTV->ThemeAware = false;
    VTV->Header.Background = Readnteger(QStringLiteral("VTV"), QStringLiteral("TBHeadBColor"));
    VTV->ApplyLook();
}

// ---------------------------------------------------------------- pictures and image lists

bool TAllStype::ShowImage(TImage *Image, const QString &filsName) const
{
    if (!Image)
        return false;
    Image->Picture().Clear();
    QString file = ExistingFile(filsName);
    // The name is tried as given first and then inside the folder of the current style. A style
    // can therefore store a bare file name or a longer path, and a file found under the name as
    // given wins over one in the style folder.
    if (file.isEmpty() && !filsName.isEmpty())
        file = ExistingFile(GetSTypePath() + filsName);
    bool loaded = !file.isEmpty() && Image->Picture().LoadFromFile(file);
    if (loaded && Image->Picture().Format == QLatin1String("GIF")) {
        Image->Animate = true;
        Image->AnimationSpeed = 500;
    }
    // Called on failure as well, so that the control also redraws when it has just become empty.
    Image->PictureChanged();
    return loaded;
}

// Returns false only for a null control. A picture that could not be loaded still gives true; call
// ShowImage where that result matters.
bool TAllStype::ShowImageTemp(TImage *Image, const QString &filsName) const
{
    if (!Image)
        return false;
    ShowImage(Image, filsName);
    return true;
}

// Takes a chosen picture into the style folder and shows the copy from there, so the style no
// longer depends on where the file was picked. The result is true in every case, also when the
// source does not exist and nothing was done.
bool TAllStype::ApplyImage(TImage *Image, const QString &filsName) const
{
    const QString source = ExistingFile(filsName);
    if (!source.isEmpty()) {
        QString bare = filsName;
        // QFileInfo treats a backslash as a separator only on Windows. Replacing it first makes
        // "pics\\logo.png" yield "logo.png" on other platforms too.
        bare.replace(QLatin1Char('\\'), QLatin1Char('/'));
        bare = QFileInfo(bare).fileName();
        const QString target = ProgramPath::Resolve(GetSTypePath() + bare);
        // If the chosen file already is the one in the style folder, removing the target would
        // delete the source itself, so both steps are skipped and the file is just shown.
        if (source != target) {
            // QFile::copy() does not overwrite and fails if the target exists, so an earlier
            // picture of the same name has to be removed first.
            QFile::remove(target);
            QFile::copy(source, target);
        }
        ShowImageTemp(Image, target);
    }
    return true;
}

// Starts an image list anew with the given PNG as its first picture and returns the picture
// height. If the file is missing, is no PNG or the list is null, the result is 24 and the list
// keeps its old pictures and size, so the caller still gets a usable height.
int TAllStype::SetPngImageListSize(const QString &fileName, TImageList *Imagelist) const
{
    const QString file = ExistingFile(fileName);
    if (file.isEmpty() || !Imagelist)
        return 24;
    QImage img;
    if (!img.load(file, "PNG"))
        return 24;
    // Cleared only after the file has loaded, so a bad file does not cost the list its present
    // pictures. A 20 x 16 PNG gives a list of 20 x 16 and the result 16; one of 48 x 48 gives 32 x
    // 32 and the result 32.
    Imagelist->Clear();
    // Only the top-left part of at most 32 x 32 pixels sets the size; nothing is scaled.
    Imagelist->Width = std::min(32, img.width());
    Imagelist->Height = std::min(32, img.height());
    AddPngList(fileName, Imagelist);
    return Imagelist->Height;
}

// Appends one PNG and leaves the list's size alone. A missing or unreadable file adds nothing, not
// even an empty place, so later pictures get lower indexes than their position in the calls
// suggests.
void TAllStype::AddPngList(const QString &fileName, TImageList *Imagelist) const
{
    const QString file = ExistingFile(fileName);
    if (file.isEmpty() || !Imagelist)
        return;
    QImage img;
    if (!img.load(file, "PNG"))
        return;
    Imagelist->Add(img.convertToFormat(QImage::Format_ARGB32));
}

// Looks only in the style folder, unlike AddPngList, which resolves the name as given. Other
// formats than PNG are accepted here, but a file recognised as BMP is left out.
void TAllStype::AddImageList(const QString &fileName, TImageList *Imagelist) const
{
    const QString file = ExistingFile(GetSTypePath() + fileName);
    if (file.isEmpty() || !Imagelist)
        return;
    TPicture pic;
    if (!pic.LoadFromFile(file) || pic.Format == QLatin1String("BMP"))
        return;
    Imagelist->Add(pic.Image.convertToFormat(QImage::Format_ARGB32));
}

// ---------------------------------------------------------------- style editor views

namespace {

// Selects the item whose value is AValue (the item index when items carry no value).
void SetComboValue(QComboBox *ABox, int AValue, bool ABlock)
{
    if (!ABox)
        return;
    // A QSignalBlocker on a null pointer does nothing, so ABlock false lets the box's change
    // handlers run as if the user had chosen the item.
    const QSignalBlocker blocker(ABlock ? ABox : nullptr);
    // Item data and position can differ from the label: in the list of ShowPanelColorDirInCbox the
    // value 3 selects the item labelled "4". If no item carries the value, it is used as an index;
    // a value of 7 in a box of three items gives -1, which clears the selection.
    const int i = ABox->findData(AValue);
    ABox->setCurrentIndex(i >= 0 ? i : (AValue < ABox->count() ? AValue : -1));
}

void SetColorValue(TRzColorComboBox *ABox, TColor AValue, bool ABlock)
{
    if (!ABox)
        return;
    const QSignalBlocker blocker(ABlock ? ABox : nullptr);
    ABox->SetSelectedColor(AValue);
}

} // namespace

// Fills the style editor's boxes for a line. The check box and the location box are set silently,
// while the colour boxes do send their signals, so handlers connected to them run during this
// call.
void TAllStype::ShowLine(const QString &page, TRzComboBox *CBox, TRzColorComboBox *CBegin,
                         TRzColorComboBox *CEnd, TRzCheckBox *vCbox) const
{
    if (vCbox) {
        const QSignalBlocker blocker(vCbox);
        vCbox->setChecked(ReadBool(page, QStringLiteral("Visible")));
    }
    SetComboValue(CBox, Readnteger(page, QStringLiteral("HighlightLocation")), true);
    // The first colour box stands for HighlightColor and the second for color, the two keys that
    // the separator overload reads into the line itself.
    SetColorValue(CBegin, Readnteger(page, QStringLiteral("HighlightColor")), false);
    SetColorValue(CEnd, Readnteger(page, QStringLiteral("color")), false);
}

void TAllStype::ShowMainMenu(const QString &page, TRzColorComboBox *CBegin, TRzColorComboBox *CEnd) const
{
    SetColorValue(CBegin, FSaveInifiles->ReadInteger(page, QStringLiteral("SelectionColorStart"), 100),
                  false);
    SetColorValue(CEnd, FSaveInifiles->ReadInteger(page, QStringLiteral("SelectionColorEnd"), 100), false);
}

// Stores only the boxes that were passed; the key of a null box keeps its value.
void TAllStype::SaveMainMenu(const QString &page, TRzColorComboBox *CBegin, TRzColorComboBox *CEnd)
{
    IniFile::Batch batch(*FSaveInifiles);
    if (CBegin)
        SaveInteger(page, QStringLiteral("SelectionColorStart"), CBegin->SelectedColor());
    if (CEnd)
        SaveInteger(page, QStringLiteral("SelectionColorEnd"), CEnd->SelectedColor());
}

// Shows a panel section in the editor with all signals blocked, so filling the boxes does not run
// the handlers that answer a user's choice. Any box may be null, since the two helpers skip it.
void TAllStype::ShowPanelStypte(const QString &page, TRzComboBox *CboxTy, TRzComboBox *dir,
                                TRzComboBox *FrameType, TRzColorComboBox *CBegin, TRzColorComboBox *CEnd,
                                TRzColorComboBox *CBox) const
{
    SetComboValue(CboxTy, Readnteger(page, QStringLiteral("VisualStyle")), true);
    SetComboValue(dir, Readnteger(page, QStringLiteral("GradientDirection")), true);
    SetColorValue(CBegin, Readnteger(page, QStringLiteral("GradientColorStart")), true);
    SetColorValue(CEnd, Readnteger(page, QStringLiteral("GradientColorStop")), true);
    SetColorValue(CBox, Readnteger(page, QStringLiteral("FlatColor")), true);
    SetComboValue(FrameType, Readnteger(page, QStringLiteral("BorderOuter")), true);
}

// Silent, like the panel view. The bar's flat colour has no box among the parameters and so is not
// shown here.
void TAllStype::ShowStatusBarStype(TRzComboBox *VStype, TRzComboBox *ColorStype, TRzColorComboBox *SColor,
                                   TRzColorComboBox *EColor) const
{
    const QString s = QStringLiteral("StatusBar");
    SetComboValue(VStype, Readnteger(s, QStringLiteral("VisualStyle")), true);
    SetComboValue(ColorStype, Readnteger(s, QStringLiteral("GradientDirection")), true);
    SetColorValue(SColor, FSaveInifiles->ReadInteger(s, QStringLiteral("GradientColorStart"), 0), true);
    SetColorValue(EColor, FSaveInifiles->ReadInteger(s, QStringLiteral("GradientColorStop"), 500), true);
}

// Signals stay on for every box, so connected handlers run once per box whose value changes, at a
// time when the later boxes still show their old values.
void TAllStype::ShowProgressStype(TRzComboBox *VStype, TRzComboBox *ColorStype, TRzColorComboBox *SColor,
                                  TRzColorComboBox *EColor, TRzColorComboBox *SbColor,
                                  TRzColorComboBox *EbColor, TRzColorComboBox *WColor,
                                  TRzColorComboBox *CBox) const
{
    const QString s = QStringLiteral("Progress");
    const IniFile &ini = *FSaveInifiles;
    SetComboValue(VStype, ini.ReadInteger(s, QStringLiteral("BarStyle"), 0), false);
    SetComboValue(ColorStype, ini.ReadInteger(s, QStringLiteral("GradientDirection"), 0), false);
    SetColorValue(SColor, ini.ReadInteger(s, QStringLiteral("BarColor"), 0), false);
    SetColorValue(EColor, ini.ReadInteger(s, QStringLiteral("BarColorStop"), 500), false);
    SetColorValue(SbColor, ini.ReadInteger(s, QStringLiteral("BackColor"), 0), false);
    SetColorValue(EbColor, ini.ReadInteger(s, QStringLiteral("BackColorStop"), 500), false);
    SetColorValue(WColor, ini.ReadInteger(s, QStringLiteral("BorderColor"), 500), false);
    SetColorValue(CBox, ini.ReadInteger(s, QStringLiteral("FlatColor"), 500), false);
}

// Shows only the values of the bar itself, with the same defaults as the overload that styles the
// tool bar. The button keys of the same section are shown by ShowToolPaButtonStype.
void TAllStype::ShowToolPaStype(const QString &Key, TRzComboBox *VStype, TRzComboBox *ColorStype,
                                TRzComboBox *ImageLoc, TRzColorComboBox *SColor,
                                TRzColorComboBox *EColor) const
{
    const IniFile &ini = *FSaveInifiles;
    SetComboValue(ImageLoc, ini.ReadInteger(Key, QStringLiteral("TextOptions"), 0), true);
    SetComboValue(VStype, ini.ReadInteger(Key, QStringLiteral("VisualStyle"), 0), true);
    SetComboValue(ColorStype, ini.ReadInteger(Key, QStringLiteral("GradientDirection"), 0), true);
    SetColorValue(SColor, ini.ReadInteger(Key, QStringLiteral("GradientColorStart"), 0), true);
    SetColorValue(EColor, ini.ReadInteger(Key, QStringLiteral("GradientColorStop"), 500), true);
}

// Fills the button part of the editor, but only if the sample bar has a direct TRzToolButton
// child. Without one the boxes keep what they showed, because there is no sample button whose look
// they could describe.
void TAllStype::ShowToolPaButtonStype(const QString &Key, TRzToolbar *Tool, TRzComboBox *VStype,
                                      TRzComboBox *ColorStype, TRzColorComboBox *SColor,
                                      TRzColorComboBox *EColor, TRzColorComboBox *BoxColor) const
{
    if (!Tool)
        return;
    bool hasButton = false;
    for (QObject *o : Tool->children())
        hasButton =
            hasButton || (o->isWidgetType() && QByteArray(o->metaObject()->className()) == "TRzToolButton");
    if (!hasButton)
        return;
    const IniFile &ini = *FSaveInifiles;
    SetComboValue(VStype, ini.ReadInteger(Key, QStringLiteral("ButtonVisualStyle"), 0), false);
    SetComboValue(ColorStype, ini.ReadInteger(Key, QStringLiteral("ButtonGradientColorStyle"), 0), false);
    SetColorValue(SColor, ini.ReadInteger(Key, QStringLiteral("ButtonGradientColorStart"), 500), false);
    SetColorValue(EColor, ini.ReadInteger(Key, QStringLiteral("ButtonGradientColorStop"), 500), false);
    SetColorValue(BoxColor, ini.ReadInteger(Key, QStringLiteral("SelectionFrameColor"), 500), false);
}

// Shows a tree section in the editor. The selection colours come from the given page here, while
// ShowStypteVTV paints the tree with the configured line colour.
void TAllStype::ShowStypteVTVLeft(const QString &page, TRzColorComboBox *C1, TRzColorComboBox *C2,
                                  TRzColorComboBox *C3, TRzColorComboBox *C4, TRzColorComboBox *C5,
                                  TRzColorComboBox *C6, TRzColorComboBox *C7, TRzCheckBox *boxLine) const
{
    SetColorValue(C1, Readnteger(page, QStringLiteral("HeadBackColor")), false);
    SetColorValue(C2, Readnteger(page, QStringLiteral("Background")), false);
    SetColorValue(C3, Readnteger(page, QStringLiteral("Color")), false);
    SetColorValue(C4, Readnteger(page, QStringLiteral("GridLineColor")), false);
    SetColorValue(C5, Readnteger(page, QStringLiteral("BorderColor")), false);
    SetColorValue(C6, Readnteger(page, QStringLiteral("FocusedSelectionColor")), false);
    SetColorValue(C7, Readnteger(page, QStringLiteral("UnfocusedSelectionColor")), false);
    if (boxLine) {
        const QSignalBlocker blocker(boxLine);
        // The check box reduces the stored width to yes or no: widths 1 and 3 both show as
        // checked.
        boxLine->setChecked(Readnteger(page, QStringLiteral("BorderWidth")) > 0);
    }
}

// Previews a title area from the editor's present entries instead of a stored record, so nothing
// has to be saved first. It follows ApplyToolPa, including the close, maximise, minimise order of
// the image list.
void TAllStype::TestToolPaStype(TRzPanel *Panel, QWidget *SClose, TImage *Ico, TImage *NameImage,
                                TImageList *PngList, const QString &aico, const QString &aMin,
                                const QString &aMax, const QString &aClose, const QString &aNameImage,
                                const QString &aNameStr, bool vIco, bool vClose, bool frmImage) const
{
    if (NameImage) {
        ShowImage(NameImage, aNameImage);
        NameImage->setVisible(frmImage);
    }
    if (SClose)
        SClose->setVisible(vClose);
    if (PngList) {
        SetPngImageListSize(aClose, PngList);
        AddPngList(aMax, PngList);
        AddPngList(aMin, PngList);
    }
    if (Panel) {
        // The panel stays visible here and only its text is emptied when a picture carries the
        // name; ApplyToolPa hides the panel instead.
        Panel->Caption = frmImage ? QString() : aNameStr;
        Panel->update();
    }
    if (Ico) {
        QWidget *holder = Ico->parentWidget();
        if (vIco) {
            if (holder) {
                holder->show();
                // Makes the holder square, and also undoes the width of 0 set below when the icon
                // was switched off before.
                holder->setFixedWidth(holder->height());
            }
            ShowImage(Ico, aico);
        } else if (holder) {
            holder->hide();
            // Besides being hidden the holder is set to width 0, so it needs no room even where
            // its place is kept.
            holder->setFixedWidth(0);
        }
    }
}

// ---------------------------------------------------------------- choice lists and menus

void TAllStype::ShowSTypeInCbox(QComboBox *CBox) const
{
    if (!CBox)
        return;
    CBox->clear();
    for (const RStypte &s : StypeSet)
        CBox->addItem(s.StypeName);
}

// Offers 0 to 10, eleven items, each with its number as data so that SetComboValue can find it by
// value.
void TAllStype::ShowStyleInCbox(QComboBox *CBox) const
{
    if (!CBox)
        return;
    CBox->clear();
    for (int i = 0; i <= 10; ++i)
        CBox->addItem(QString::number(i), i);
    CBox->setCurrentIndex(0);
}

// The data numbers are what is stored as VisualStyle. Labels may be translated or reworded freely,
// but a changed number would give saved styles another meaning.
void TAllStype::ShowPanelSTypeInCbox(QComboBox *CBox) const
{
    if (!CBox)
        return;
    CBox->clear();
    // In the Chinese console (language 0) the choices read Chinese.
    CBox->addItem(DesignText("Classic", "经典"), 0);
    CBox->addItem(QStringLiteral("WinXP"), 1);
    CBox->addItem(DesignText("Gradient", "渐变"), 2);
    CBox->setCurrentIndex(0);
}

// Labels count from 1 and the data from 0: the item shown as "1" stands for the stored value 0,
// and "10" for 9.
void TAllStype::ShowPanelColorDirInCbox(QComboBox *CBox) const
{
    if (!CBox)
        return;
    CBox->clear();
    for (int i = 0; i < 10; ++i)
        CBox->addItem(QString::number(i + 1), i);
    CBox->setCurrentIndex(0);
}

// The numbers are the stored HighlightLocation values. The order is centre, right, left, so a
// position in the list must not be read as left to right.
void TAllStype::ShowLineColorDirInCbox(QComboBox *CBox) const
{
    if (!CBox)
        return;
    CBox->clear();
    CBox->addItem(DesignText("Center", "居中"), 0);
    CBox->addItem(DesignText("Right", "右"), 1);
    CBox->addItem(DesignText("Left", "左"), 2);
    CBox->setCurrentIndex(0);
}

// Rebuilds the menu with at most MaxNum styles and marks the current one. If FDefaultSType lies
// beyond that limit, as with index 6 and MaxNum 5, no entry is checked.
void TAllStype::ShowSTypeInMenu(int MaxNum, QMenu *PopupMenu,
                                const std::function<void(QAction *)> &OnClick) const
{
    if (!PopupMenu)
        return;
    PopupMenu->clear();
    auto *group = new QActionGroup(PopupMenu);
    group->setExclusive(true);
    for (int i = 0; i < StypeSet.size() && i < MaxNum; ++i) {
        QAction *a = PopupMenu->addAction(StypeSet.at(i).StypeName);
        a->setCheckable(true);
        a->setChecked(i == FDefaultSType);
        // The action carries its position in StypeSet, so a handler can tell which style was
        // chosen without comparing names, which need not be unique.
        a->setData(i);
        group->addAction(a);
        // The lambda holds its own copy of OnClick, so the caller may pass a temporary. With the
        // action as context object the connection ends when the menu is cleared and the action
        // deleted.
        if (OnClick)
            QObject::connect(a, &QAction::triggered, a, [a, OnClick] { OnClick(a); });
    }
}

void TAllStype::SetActMenu(QAction *Menu) const
{
    if (Menu)
        Menu->setVisible(FCloseOpenDoorNemu);
}

void TAllStype::LoadString(QLabel *ALabel, const QString &Key) const
{
    if (ALabel)
        ALabel->setText(GetCaption(Key));
}

void TAllStype::LoadString(TRzPanel *APanel, const QString &Key) const
{
    if (!APanel)
        return;
    APanel->Caption = GetCaption(Key);
    APanel->update();
}

// The text found under Key is used as a file name within the style folder, so each language or
// style can name its own picture.
void TAllStype::LoadImage(TImage *Image, const QString &Key) const
{
    ShowImageTemp(Image, GetSTypePath() + GetCaption(Key));
}

// Puts the full path of a style's picture into an edit field. The file is not looked up, so the
// text can name a picture that does not exist.
void TAllStype::ShowImage(const QString &Key, QLineEdit *AEdit) const
{
    if (AEdit)
        AEdit->setText(GetSTypePath() + GetCaption(Key));
}

/*
 * Runs the style editor window against a fixture folder holding two style sets, "Green" (0) and
 * "Blue" (1), and compares controls, live samples and files. A typical test writes values to the
 * set's ini file, opens the editor, which loads them, changes controls, saves by clicking OK and
 * reads the files back. Tables of section and key names drive writing, loading and checking alike,
 * and a running index gives neighbouring entries different values, so a control tied to the wrong
 * key is noticed. Dialogs and operator questions are replaced by callbacks, so no test waits for a
 * person.
 */
#include <gtest/gtest.h>

#include <functional>

#include "StyleFixture.h"

#include "foundation/OperatorMessage.h"
#include "foundation/TFrmEditStype.h"

#include <QKeyEvent>
#include "foundation/TFrmStypeConfig.h"
#include "foundation/TVirtualStringTree.h"
#include "platform/IniFile.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QMenu>
#include <QRandomGenerator>
#include <csignal>
#include <iostream>
#include <sys/resource.h>

namespace {

// Stored colours are red in the low byte.
TColor Bgr(int r, int g, int b)
{
    // Example: Bgr(200, 10, 0) is 200 + 10 * 256 = 2760. Each part must stay within 0 to 255, or
    // it spills into the next colour; the largest index-based part used in these tests is 160.
    return r | (g << 8) | (b << 16);
}

// The order counts: a page's position sets its stored colours, and EveryTabRendersItsSamples
// refers to the positions by number, such as start(3) for "FormLogin". Add new pages at the end.
const char *const PanelPages[] = {"MainFormTool", "CFormTool", "LoginTool", "FormLogin",
                                  "FormBLogin",   "FormPanel", "FormBPanel", "FormAbort"};
// Position decides the stored state here: pages at even positions are stored visible, those at odd
// positions hidden.
const char *const LinePages[] = {"MainFormTopLine", "MainFormTopLine2", "FormTopLine",   "FormLoginTopLine",
                                 "FormLingLine",    "FormBLine",        "MainTopLine",   "MainTopLine2",
                                 "FormAbortTopLine", "FormAbortLine",   "FormLineLeft1", "FormLineLeft2",
                                 "FormLineLeft3",   "FormLineM1",       "FormLineBT1",   "FormLineBT2",
                                 "FormLineM2"};

// Colour items read and written as they stand.
const std::pair<const char *, const char *> ColourItems[] = {
    {"MainMenu", "FlatColor"},           {"MainMenu", "SelectionColorStart"}, {"MainMenu", "SelectionColorEnd"},
    {"MainFormBox", "FlatColor"},        {"MainFormBox", "WboxColor"},        {"FormLingLine", "FlatColor"},
    {"FormBox", "FlatColor"},            {"FormAbortBox", "FlatColor"},       {"Form", "FormOtherColor"},
    {"Form", "FormDoorColor"},           {"PopMenuStype", "color"},           {"PopMenuStype", "DisabledColor"},
    {"PopMenuStype", "SelectColor"},     {"PopMenuStype", "SelectBorderColor"}, {"PopMenuStype", "SelectFontColor"},
    {"PopMenuStype", "IconBackColor"},   {"PopMenuStype", "SeparatorColor"},  {"PopMenuStype", "MenuBarColor"},
    {"FormPanelLeft", "LeftPanelFlameColor"}, {"FormPanelLeft", "LeftPanelColor"}};
// Flags whose default is true, stored false.
const std::pair<const char *, const char *> CheckItems[] = {
    {"MainFormTool", "BackUseImage"}, {"FormLogin", "BToolBarVisible"}, {"FormLogin", "TopToolBarHide"},
    {"PopMenuStype", "Gradient"},     {"PopMenuStype", "UseSystemColors"}, {"PopMenuStype", "UseSystemStype"},
    {"MainTool", "HideImage"},        {"FormAbortBox", "AbortTop"}};
// Picture items. WriteDistinctValues stores the key name plus ".png" for each, such as "ICO1.png",
// without creating such a file.
const std::pair<const char *, const char *> FileItems[] = {
    {"MainFormTool", "LeftBackImage"}, {"MainFormTool", "RightBackImage"}, {"MainFormTool", "BackImage"},
    {"FormLogin", "FormLoginICO"},     {"FormLogin", "FormLoginBackImage"}, {"FormLogin", "FormLoginBottomBackImage"},
    {"FormAbout", "FormAboutBack"},    {"FormAbout", "FormAboutLog"},      {"Software", "ICO"},
    {"MainTool", "ICO1"},              {"MainTool", "ICO18"},             {"MainMenu", "ICO7"},
    {"Hardware", "485Online"},         {"Hardware", "DoorDislineS"}};

QString S(const char *a)
{
    // Latin-1 suits the ASCII section and key names. Chinese text has to go through QStringLiteral
    // or fromUtf8 instead, as its UTF-8 bytes would each become a separate character here.
    return QString::fromLatin1(a);
}

QByteArray Bytes(const QString &AFile)
{
    QFile f(AFile);
    // A file that can't be opened gives the same empty result as an empty file. Comparisons of
    // content therefore mean something only where one side is known to exist.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray Sha256(const QString &AFile)
{
    return QCryptographicHash::hash(Bytes(AFile), QCryptographicHash::Sha256);
}

QString SetFolderPath(const StyleFixture &AFixture, int ANumber)
{
    // The trailing slash lets callers append a file name directly.
    return AFixture.Path(QStringLiteral("Config/Stype/Stype%1/").arg(ANumber));
}

QColor PixelOf(QWidget *AWidget, QPoint AAt)
{
    // The point is in widget coordinates but is used as an image pixel, so both agree at a device
    // pixel ratio of 1.
    return QColor(AWidget->grab().toImage().pixel(AAt));
}

// Every key of a style file: "Section/Key" -> value.
QMap<QString, QString> Keys(const QString &AFile)
{
    // Lookups in this map are case-sensitive, and a key that occurs twice in a section keeps its
    // last value.
    QMap<QString, QString> out;
    IniFile ini(AFile);
    for (const QString &s : ini.ReadSections())
        for (const IniFile::Pair &p : ini.ReadSectionValues(s))
            out.insert(s + QLatin1Char('/') + p.first, p.second);
    return out;
}

// Shared set-up for the editor tests. The members are public because the Spoil callbacks of
// FailureCase reach them through a plain reference to this class.
class StypeEditorTest : public ::testing::Test
{
public:
    StyleFixture f;
    QStringList Messages;
    std::unique_ptr<TFrmStypeConfig> ed;
    QString GreenIni, StypeConfigIni, ConfigIni;

    void SetUp() override
    {
        GreenIni = f.Path(QStringLiteral("Config/Stype/Stype0/Stype.ini"));
        StypeConfigIni = f.Path(QStringLiteral("Config/Stype/StypeConfig.ini"));
        ConfigIni = f.Path(QStringLiteral("Config.ini"));
        // Records each message and answers yes to every question. A test that needs a "no"
        // installs its own handler.
        OperatorMessage::SetHandler([this](OperatorMessage::Icon, OperatorMessage::Buttons, const QString &,
                                           const QString &text) {
            Messages.append(text);
            return true;
        });
    }
    void TearDown() override
    {
        // The editor goes first, while the name dialog and the message handler still exist. The
        // handler captures this test object, so it must not stay installed after the test.
        ed.reset();
        FreeFrmEditStype();
        OperatorMessage::SetHandler({});
    }

    // Distinct stored values for every family page and single item of set 0 ("Green").
    void WriteDistinctValues()
    {
        IniFile ini(GreenIni);
        IniFile::Batch batch(ini);
        // The index restarts for each table. For the second panel page, "CFormTool", i is 1 and
        // the start colour becomes Bgr(200, 30, 0).
        int i = 0;
        for (const char *p : PanelPages) {
            ini.WriteInteger(S(p), S("VisualStyle"), 2);
            ini.WriteInteger(S(p), S("GradientDirection"), 5);
            ini.WriteInteger(S(p), S("GradientColorStart"), Bgr(200, 10 + 20 * i, 0));
            ini.WriteInteger(S(p), S("GradientColorStop"), Bgr(0, 10 + 20 * i, 200));
            ++i;
        }
        i = 0;
        for (const char *p : LinePages) {
            // Visibility alternates true, false, and the highlight location alternates 1, 2, so
            // neighbouring lines never share either value.
            ini.WriteBool(S(p), S("Visible"), i % 2 == 0);
            ini.WriteInteger(S(p), S("HighlightLocation"), 1 + i % 2);
            ini.WriteInteger(S(p), S("color"), Bgr(i * 10, 0, 100));
            ini.WriteInteger(S(p), S("HighlightColor"), Bgr(100, i * 10, 0));
            ++i;
        }
        i = 0;
        // The comma expression raises i after each write: the first item gets Bgr(30, 60, 90), the
        // second Bgr(31, 62, 93), and the twentieth Bgr(49, 98, 147).
        for (const auto &[p, k] : ColourItems)
            ini.WriteInteger(S(p), S(k), Bgr(30 + i, 60 + 2 * i, 90 + 3 * i)), ++i;
        for (const auto &[p, k] : CheckItems)
            ini.WriteBool(S(p), S(k), false);
        ini.WriteInteger(S("FormPanelLeft"), S("BorderOuter"), 3);
        for (const auto &[p, k] : FileItems)
            ini.WriteString(S(p), S(k), QString::fromLatin1(k) + QStringLiteral(".png"));
        for (int n = 1; n <= 8; ++n) {
            ini.WriteString(S("Published"), QStringLiteral("Cap%1").arg(n), QStringLiteral("标题%1").arg(n));
            ini.WriteString(S("Published"), QStringLiteral("Txt%1").arg(n), QStringLiteral("内容%1").arg(n));
        }
        ini.WriteString(S("Software"), S("ThirdExe"), S("third.sh"));
        // This title loses to the SoftwareName written to Config.ini below: the load shows that
        // one, and a save puts it into this key.
        ini.WriteString(S("MainFormTool"), S("Name"), S("stored title"));
        IniFile config(ConfigIni);
        config.WriteString(S("CLIENT"), S("SoftwareName"), QStringLiteral("门禁系统"));
        config.WriteString(S("CLIENT"), S("ver"), S("V2.1"));
        // The blanks around the text are deliberate input: the load test expects the field to show
        // "bottom text" without them.
        config.WriteString(S("CLIENT"), S("FrmLoginStr1"), S("  bottom text "));
        config.WriteString(S("CLIENT"), S("FrmLoginCaption"), S("Login caption"));
    }

    void Open()
    {
        // Values meant for the editor must be in the files before this call. When a test opens the
        // editor repeatedly it should reset ed first, because the assignment builds the new window
        // before it destroys the old one.
        ed = std::make_unique<TFrmStypeConfig>();
        // Both callbacks act like a cancelled dialog: false for the font, an empty path for the
        // picture. Tests replace them where a choice is needed.
        ed->AskFont = [](QFont &) { return false; };
        ed->AskPicture = [](const QString &) { return QString(); };
        ed->show();
        // Lets the pending show and layout events run, so that sizes and pixels can be read
        // afterwards.
        QApplication::processEvents();
    }

    // The same section and key that address a value in the style file also find its control, which
    // lets one table drive both. The type asked for must be the control's own kind.
    TRzColorComboBox *Colour(const char *p, const char *k) { return ed->ItemAs<TRzColorComboBox>(S(p), S(k)); }
    QCheckBox *Check(const char *p, const char *k) { return ed->ItemAs<QCheckBox>(S(p), S(k)); }
    QLineEdit *Field(const char *p, const char *k) { return ed->ItemAs<QLineEdit>(S(p), S(k)); }
    QComboBox *List(const char *p, const char *k) { return ed->ItemAs<QComboBox>(S(p), S(k)); }
    // Folder of the set in use, ending in a slash. It changes after a set switch or a save-as, so
    // it is asked for anew each time.
    QString SetFolder() const { return GetAllStype()->GetSTypePath(); }
    // Picks a file through a field's "..." button.
    void Pick(QLineEdit *AField, const QString &AFile)
    {
        // The callback is swapped in just for this signal and put back to "cancelled" afterwards.
        // That works because the connected code runs within the emit. AField has to be a
        // TRzButtonEdit, as the cast isn't checked.
        ed->AskPicture = [AFile](const QString &) { return AFile; };
        emit static_cast<TRzButtonEdit *>(AField)->ButtonClick();
        ed->AskPicture = [](const QString &) { return QString(); };
    }
    // Brings the tab that holds a sample to the front, so that it is laid out.
    void ShowTabOf(QWidget *AWidget)
    {
        // Climbs from the sample to the window. The page sample has tab sheets of its own, so the
        // condition passes over those and accepts a sheet that PageControl1 itself holds.
        for (QWidget *w = AWidget; w; w = w->parentWidget())
            if (auto *sheet = qobject_cast<TRzTabSheet *>(w); sheet && w->parentWidget() != ed->PageSample &&
                                                              ed->PageControl1->indexOf(sheet) >= 0)
                ed->PageControl1->setCurrentWidget(sheet);
        QApplication::processEvents();
    }
    void Save()
    {
        // Goes through the real button, so the checks, the lock question and the messages take
        // part as they do for an operator.
        ed->BitBtn_OK->click();
        QApplication::processEvents();
    }
};

} // namespace

TEST_F(StypeEditorTest, LoadShowsEveryStoredValueInItsControlAndSample)
{
    WriteDistinctValues();
    Open();
    EXPECT_EQ(ed->windowTitle(), QStringLiteral("风格配置"));
    ASSERT_EQ(ed->PageControl1->count(), 13);
    EXPECT_EQ(ed->PageControl1->tabText(0), QStringLiteral("主界面标题栏"));
    EXPECT_EQ(ed->PageControl1->tabText(12), QStringLiteral("标准界面"));
    EXPECT_EQ(ed->PageControl1->currentIndex(), 0);
    // Pins object names of controls from different tabs, since findChild looks them up by exactly
    // these strings.
    for (const char *name : {"ComboBoxStype", "BitBtn_OK", "ButtonSaveas", "ButtonEditStype", "SB1_GBox1_Cbox1",
                             "Cbox_MainLine", "CBox_ST2_LineDir1", "ColorCBox_ST2_1", "TBHeadColor", "ComboBoxProgress",
                             "ComboBoxStatus", "ComboBoxToolbutton", "ColorEditPopMenuColor", "ColorComboBoxPageB",
                             "ColorComboBoxEditBox", "BottonColor"})
        EXPECT_NE(ed->findChild<QWidget *>(S(name)), nullptr) << name;

    int i = 0;
    for (const char *p : PanelPages) {
        SCOPED_TRACE(p);
        TFrmStypeConfig::TPanelGroup *g = ed->PanelGroup(S(p));
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->Style->currentIndex(), 2);
        EXPECT_EQ(g->Dir->currentIndex(), 5);
        // The expected values repeat the formulas of WriteDistinctValues with the same index, so
        // the two must be changed together. Control and sample are compared separately: the first
        // shows the load, the second the refresh.
        EXPECT_EQ(g->Begin->SelectedColor(), Bgr(200, 10 + 20 * i, 0));
        EXPECT_EQ(g->End->SelectedColor(), Bgr(0, 10 + 20 * i, 200));
        EXPECT_EQ(g->Sample->VisualStyle, 2);
        EXPECT_EQ(g->Sample->GradientColorStart, Bgr(200, 10 + 20 * i, 0));
        EXPECT_EQ(g->Sample->GradientColorStop, Bgr(0, 10 + 20 * i, 200));
        ++i;
    }
    i = 0;
    for (const char *p : LinePages) {
        SCOPED_TRACE(p);
        TFrmStypeConfig::TLineGroup *g = ed->LineGroup(S(p));
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->Visible->isChecked(), i % 2 == 0);
        // isHidden is used because it reports the widget's own flag. isVisible would be false for
        // every sample on a tab that isn't in front.
        EXPECT_EQ(g->Sample->isHidden(), i % 2 != 0);
        EXPECT_EQ(g->Mode->currentIndex(), 1 + i % 2);
        EXPECT_EQ(g->Sample->HighlightLocation, 1 + i % 2);
        EXPECT_EQ(g->End->SelectedColor(), Bgr(i * 10, 0, 100));
        EXPECT_EQ(g->Sample->Color, Bgr(i * 10, 0, 100));
        EXPECT_EQ(g->Begin->SelectedColor(), Bgr(100, i * 10, 0));
        EXPECT_EQ(g->Sample->HighlightColor, Bgr(100, i * 10, 0));
        ++i;
    }
    i = 0;
    for (const auto &[p, k] : ColourItems) {
        EXPECT_EQ(Colour(p, k)->SelectedColor(), Bgr(30 + i, 60 + 2 * i, 90 + 3 * i)) << p << "/" << k;
        ++i;
    }
    for (const auto &[p, k] : CheckItems)
        EXPECT_FALSE(Check(p, k)->isChecked()) << p << "/" << k;
    // The file holds a bare name while the field shows a full path: "ICO1.png" appears as the set
    // folder followed by "ICO1.png".
    for (const auto &[p, k] : FileItems)
        EXPECT_EQ(Field(p, k)->text(), SetFolder() + S(k) + QStringLiteral(".png")) << p << "/" << k;
    EXPECT_EQ(Field("Published", "Cap3")->text(), QStringLiteral("标题3"));
    EXPECT_EQ(Field("Published", "Txt8")->text(), QStringLiteral("内容8"));
    EXPECT_EQ(Field("Software", "www")->text(), S("http://example.invalid"));
    EXPECT_EQ(Field("Software", "ThirdExe")->text(), S("third.sh"));

    // Samples of single items.
    EXPECT_EQ(ed->LoginFrame->FlatColor, Colour("FormLingLine", "FlatColor")->SelectedColor());
    EXPECT_EQ(ed->DialogFrame->FlatColor, Colour("FormBox", "FlatColor")->SelectedColor());
    EXPECT_EQ(ed->AboutFrame->FlatColor, Colour("FormAbortBox", "FlatColor")->SelectedColor());
    // These three follow the flags stored as false: BToolBarVisible hides the bottom bar,
    // TopToolBarHide leaves the login top bar shown, and AbortTop hides the top of the about box.
    EXPECT_TRUE(ed->LoginBottom->isHidden());
    EXPECT_FALSE(ed->LoginTop->isHidden());
    EXPECT_TRUE(ed->AboutTop->isHidden());
    EXPECT_EQ(ed->LeftPanel->BorderOuter, 3);
    EXPECT_EQ(ed->LeftPanel->Color, Colour("FormPanelLeft", "LeftPanelColor")->SelectedColor());

    // Groups of one sample each, as the fixture stores them.
    EXPECT_EQ(ed->ToolSample->GradientColorStart, Bgr(0x90, 0xEE, 0x90));
    // The plain numbers are colours packed as in Bgr. For example, 9498256 is 0x90EE90, the same
    // value as Bgr(0x90, 0xEE, 0x90) just above, and 20480 is 0x5000, a green of 80.
    EXPECT_EQ(Colour("MainTool", "ButtonGradientColorStart")->SelectedColor(), 14745568);
    EXPECT_EQ(Colour("MainTool", "SelectionFrameColor")->SelectedColor(), 20480);
    EXPECT_EQ(List("MainTool", "TextOptions")->currentIndex(), 1);
    EXPECT_EQ(Field("MainTool", "Heigh")->text(), S("36"));
    EXPECT_EQ(Colour("MainToolFont", "Color")->SelectedColor(), 20480);
    EXPECT_EQ(List("StatusBar", "GradientDirection")->currentIndex(), 2);
    EXPECT_EQ(ed->StatusSample->GradientColorStart, 9498256);
    EXPECT_EQ(List("Progress", "BarStyle")->currentIndex(), 2);
    EXPECT_EQ(Colour("Progress", "BorderColor")->SelectedColor(), 20480);
    EXPECT_EQ(ed->ProgressSample->BackColorStop, 9498256);
    EXPECT_EQ(List("TEdit", "FrameHotStyle")->currentIndex(), 3);
    EXPECT_EQ(Colour("TEdit", "FocusColor")->SelectedColor(), 9498256);
    EXPECT_EQ(ed->EditSample->Look.FrameColor, 20480);
    EXPECT_EQ(Colour("Button", "Color")->SelectedColor(), 9498256);
    EXPECT_FALSE(Check("Button", "ThemeAware")->isChecked());
    EXPECT_EQ(Colour("PageControl", "Unselected")->SelectedColor(), 9498256);
    EXPECT_EQ(Colour("VTV", "FocusedSelectionColor")->SelectedColor(), 255);
    EXPECT_EQ(ed->TableSample->Colors.FocusedSelectionColor, 255);
    EXPECT_EQ(Colour("VTV", "HeadBackColor")->SelectedColor(), 40960);
    EXPECT_EQ(ed->TableSample->Header.HeadColor, 40960);
    EXPECT_EQ(Colour("VTVLeft", "Background")->SelectedColor(), 14745568);
    EXPECT_EQ(ed->LeftTableSample->Header.Background, 14745568);

    // Title bars: the dialog set's pictures and flags, the stored title text.
    const TFrmStypeConfig::TTitleGroup &dialog = ed->TitleGroup(1);
    EXPECT_EQ(dialog.Name->text(), S("Green dialog"));
    EXPECT_EQ(dialog.Close->text(), SetFolder() + S("close.png"));
    EXPECT_TRUE(dialog.ShowClose->isChecked());
    EXPECT_FALSE(dialog.SClose->isHidden());
    // Image 0 of this list belongs to the close button: EachGroupRefreshesItsSample picks a new
    // close picture and finds it at this index.
    EXPECT_EQ(dialog.PngList.Count(), 3);
    EXPECT_EQ(QColor(dialog.PngList.Image(0).pixel(2, 2)), QColor(200, 0, 0));
    EXPECT_EQ(dialog.Caption->Caption, S("Green dialog"));
    EXPECT_EQ(dialog.Caption->Font.Size, 11);

    // The settings texts replace the title fields.
    EXPECT_EQ(ed->TitleGroup(0).Name->text(), QStringLiteral("门禁系统"));
    // Title groups 0 and 2 take their text from Config.ini, here SoftwareName and FrmLoginCaption.
    // Group 1 keeps the name from the style file.
    EXPECT_EQ(ed->TitleGroup(2).Name->text(), S("Login caption"));
    EXPECT_EQ(ed->TitleGroup(2).Caption->Caption, S("Login caption"));
    EXPECT_EQ(Field("Software", "ver")->text(), S("V2.1"));
    EXPECT_EQ(Field("Software", "FrmLoginStr1")->text(), S("bottom text"));

    // The switches: two from the file, the rest from the manager's memory.
    EXPECT_FALSE(Check("Manager", "CloseOpenDoorNemu")->isChecked());
    EXPECT_TRUE(Check("Manager", "OpenDoorAskUser")->isChecked());
    EXPECT_TRUE(Check("Manager", "UseKQ")->isChecked());
    EXPECT_EQ(Colour("Manager", "Elevate_Open")->SelectedColor(), 9498256);
}

TEST_F(StypeEditorTest, MissingKeysGiveTheDefaults)
{
    // Cutting the file to zero bytes keeps it in place but removes every section, so each read
    // falls back to its default.
    QFile::resize(GreenIni, 0);
    Open();
    for (const auto &[p, k] : CheckItems)
        EXPECT_TRUE(Check(p, k)->isChecked()) << p << "/" << k;
    for (int t = 0; t < 3; ++t) {
        const TFrmStypeConfig::TTitleGroup &g = ed->TitleGroup(t);
        SCOPED_TRACE(g.Page.toStdString());
        EXPECT_FALSE(g.IcoBox->isHidden()); // "ShowICO" true
        EXPECT_TRUE(g.SClose->isHidden());  // "ShowCloseICO" false
        EXPECT_FALSE(g.FromImage->isChecked());
        EXPECT_TRUE(g.NameView->isHidden()); // "NameFrmImage" false
        // These two boxes are checked for the dialog and login title bars only; the main bar is
        // left out.
        if (!g.Main) {
            EXPECT_FALSE(g.HideIco->isChecked());
            EXPECT_FALSE(g.ShowClose->isChecked());
        }
        // An empty picture key gives the set folder itself.
        EXPECT_EQ(g.Close->text(), SetFolder());
    }
    // The opposite of the load test, because here the same three flags fall back to true.
    EXPECT_FALSE(ed->LoginBottom->isHidden());
    EXPECT_TRUE(ed->LoginTop->isHidden());
    EXPECT_FALSE(ed->AboutTop->isHidden());
    EXPECT_EQ(Colour("MainMenu", "SelectionColorStart")->SelectedColor(), 100);
    // Unlike an empty title bar picture, an empty tool picture leaves its field empty instead of
    // showing the set folder.
    EXPECT_EQ(Field("MainTool", "ICO1")->text(), QString());
}

TEST_F(StypeEditorTest, EachGroupRefreshesItsSample)
{
    WriteDistinctValues();
    Open();
    const QColor red(255, 0, 0), blue(0, 0, 255);
    // Panel looks: a left-to-right gradient from the start to the end colour.
    for (const char *p : PanelPages) {
        SCOPED_TRACE(p);
        TFrmStypeConfig::TPanelGroup *g = ed->PanelGroup(S(p));
        g->Begin->SetSelectedColor(Bgr(255, 0, 0));
        g->End->SetSelectedColor(Bgr(0, 0, 255));
        // A sample on a hidden tab may not have its final size yet, so its tab comes to the front
        // before the picture is taken.
        ShowTabOf(g->Sample);
        const QImage img = g->Sample->grab().toImage();
        // A title bar's right end holds its buttons.
        const int right = g->Sample->findChildren<TRzToolButton *>().isEmpty() ? img.width() - 2 : img.width() * 2 / 3;
        // One pixel in from the left the gradient has barely moved, so a tolerance of 12 per check
        // against pure red is enough.
        EXPECT_TRUE(Near(QColor(img.pixel(1, img.height() / 2)), red, 12));
        const QColor far(img.pixel(right, img.height() / 2));
        // The right-hand point can lie at two thirds of the width, where the colour is still
        // mixed. The test therefore asks for more blue than red, not for pure blue.
        EXPECT_GT(far.blue(), far.red());
        g->Style->setCurrentIndex(0); // classic: flat
        EXPECT_EQ(g->Sample->VisualStyle, 0);
    }
    // Separators: visibility and colours (mode "Right": end colour on the left, start colour on the right).
    TFrmStypeConfig::TLineGroup *line = ed->LineGroup(S("FormBLine"));
    // The separator may be stored hidden, so it is shown first; a grab of its colours needs a
    // visible, laid out sample.
    line->Visible->setChecked(true);
    line->Mode->setCurrentIndex(1);
    line->Begin->SetSelectedColor(Bgr(255, 0, 0));
    line->End->SetSelectedColor(Bgr(0, 0, 255));
    EXPECT_FALSE(line->Sample->isHidden());
    ShowTabOf(line->Sample);
    const QImage sep = line->Sample->grab().toImage();
    EXPECT_TRUE(Near(QColor(sep.pixel(0, 0)), blue, 12));
    EXPECT_TRUE(Near(QColor(sep.pixel(sep.width() - 1, 0)), red, 12));
    line->Visible->setChecked(false);
    EXPECT_TRUE(line->Sample->isHidden());

    // Title bar: typing refreshes nothing; a file confirmed through "..." or a click refreshes at once.
    TFrmStypeConfig::TTitleGroup &dialog = ed->TitleGroup(1);
    const QString green = f.Path(QStringLiteral("pictures/green.png"));
    // The picture must exist on disk before the refresh, which loads it from the path in the
    // field.
    StyleFixture::WritePng(green, 16, 16, QColor(0, 200, 0));
    dialog.Close->setText(green);
    EXPECT_EQ(QColor(dialog.PngList.Image(0).pixel(2, 2)), QColor(200, 0, 0));
    Pick(dialog.Close, green);
    EXPECT_EQ(QColor(dialog.PngList.Image(0).pixel(2, 2)), QColor(0, 200, 0));
    EXPECT_EQ(QColor(dialog.SClose->icon().pixmap(16, 16).toImage().pixel(2, 2)), QColor(0, 200, 0));
    // The close button was shown after the load, so this single click turns it off. click() is
    // used because it emits clicked as an operator's click does, which setChecked doesn't.
    dialog.ShowClose->click();
    EXPECT_TRUE(dialog.SClose->isHidden());
    dialog.NameImage->setText(green);
    dialog.FromImage->click();
    EXPECT_FALSE(dialog.NameView->isHidden());
    // With the name taken from a picture, the picture view appears and the caption text becomes
    // empty. Typing a name afterwards doesn't bring the text back.
    EXPECT_EQ(QColor(dialog.NameView->Picture().Image.pixel(1, 1)), QColor(0, 200, 0));
    EXPECT_EQ(dialog.Caption->Caption, QString());
    dialog.Name->setText(S("typed"));
    EXPECT_EQ(dialog.Caption->Caption, QString());
    // The main title bar's preview always shows the icon box and the close button.
    TFrmStypeConfig::TTitleGroup &main = ed->TitleGroup(0);
    // The temporary IniFile writes the flag behind the editor's back; LoadStype then reads the set
    // again, so the preview starts with the icon box hidden.
    IniFile(GreenIni).WriteBool(S("MainFormTool"), S("ShowICO"), false);
    ed->LoadStype();
    EXPECT_TRUE(main.IcoBox->isHidden());
    // Picking a picture runs the preview, which shows the icon box again even though the stored
    // flag is still false.
    Pick(main.Ico, green);
    EXPECT_FALSE(main.IcoBox->isHidden());
    EXPECT_FALSE(main.SClose->isHidden());
    EXPECT_EQ(main.IcoBox->width(), main.IcoBox->height());

    // Table, edit box, page frame and progress bar samples, rendered.
    ShowTabOf(ed->TableSample);
    Colour("VTV", "Color")->SetSelectedColor(Bgr(255, 0, 0));
    // Here an unchecked box means a border width of 0 on the sample.
    Check("VTV", "BorderWidth")->setChecked(false);
    EXPECT_EQ(ed->TableSample->BorderWidth, 0);
    // The point lies in the table area where no row or head covers the background, so the exact
    // colour is expected. Moving it or adding sample rows can break this.
    EXPECT_EQ(PixelOf(ed->TableSample, {150, 150}), red);
    ShowTabOf(ed->EditSample);
    Colour("TEdit", "BColor")->SetSelectedColor(Bgr(0, 0, 255));
    // Near the right edge and at half height, the point keeps clear of both the frame and the
    // text.
    EXPECT_EQ(PixelOf(ed->EditSample, {ed->EditSample->width() - 6, ed->EditSample->height() / 2}), blue);
    Colour("PageControl", "TabColor")->SetSelectedColor(Bgr(255, 0, 0));
    EXPECT_EQ(PixelOf(ed->PageSample->Sheets().first(), {10, 10}), red);
    // Style 0 gives flat colours, so the pixels can be compared exactly. The left end lies in the
    // filled part of the bar and the right end in the empty part.
    List("Progress", "BarStyle")->setCurrentIndex(0);
    Colour("Progress", "BackColor")->SetSelectedColor(Bgr(0, 0, 255));
    Colour("Progress", "BarColor")->SetSelectedColor(Bgr(255, 0, 0));
    EXPECT_EQ(PixelOf(ed->ProgressSample, {4, 10}), red);
    EXPECT_EQ(PixelOf(ed->ProgressSample, {ed->ProgressSample->width() - 4, 10}), blue);
    // Tool bar: after the load every control refreshes the whole sample.
    Colour("MainTool", "ButtonGradientColorStop")->SetSelectedColor(Bgr(1, 2, 3));
    EXPECT_EQ(ed->ToolSample->Buttons().first()->SelectionColorStop, Bgr(1, 2, 3));
    Check("MainTool", "HideImage")->setChecked(true);
    EXPECT_TRUE(ed->ToolSample->Buttons().first()->icon().isNull());
}

TEST_F(StypeEditorTest, SaveWithoutEditsChangesOnlyDerivedKeys)
{
    WriteDistinctValues();
    // Taken before the editor opens, so changes made by loading alone would be noticed as well as
    // those made by saving.
    const QMap<QString, QString> before = Keys(GreenIni);
    Open();
    Save();
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(ed->isVisible());
    EXPECT_TRUE(ed->LabelSaved->text().startsWith(QStringLiteral("已保存"))) << "a save leaves its sign";
    const QMap<QString, QString> after = Keys(GreenIni);
    // The keys a save computes from other values: the menu's WboxColor copies SelectionColorEnd,
    // and the two names come from the Config.ini texts.
    const QStringList derived = {S("MainMenu/WboxColor"), S("MainFormTool/Name"), S("LoginTool/Name")};
    // Walks the keys that existed before, so a key that the save adds is not compared. The lookup
    // of the new value is case-sensitive, so a key's spelling has to survive too.
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (!derived.contains(it.key(), Qt::CaseInsensitive)) {
            EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString();
        }
    EXPECT_EQ(after.value(S("MainMenu/WboxColor")), after.value(S("MainMenu/SelectionColorEnd")));
    EXPECT_EQ(after.value(S("MainFormTool/Name")), QStringLiteral("门禁系统"));
    EXPECT_EQ(after.value(S("LoginTool/Name")), S("Login caption"));
    IniFile config(ConfigIni);
    EXPECT_EQ(config.ReadString(S("CLIENT"), S("SoftwareName"), {}), QStringLiteral("门禁系统"));
}

TEST_F(StypeEditorTest, EachEditedItemReachesItsKey)
{
    WriteDistinctValues();
    Open();
    int i = 0;
    for (const char *p : PanelPages) {
        TFrmStypeConfig::TPanelGroup *g = ed->PanelGroup(S(p));
        g->Style->setCurrentIndex(1);
        g->Dir->setCurrentIndex(7);
        g->Begin->SetSelectedColor(Bgr(1, i, 3));
        ++i;
    }
    i = 0;
    for (const char *p : LinePages) {
        TFrmStypeConfig::TLineGroup *g = ed->LineGroup(S(p));
        // Inverts the state stored by WriteDistinctValues, so every separator really changes.
        g->Visible->setChecked(i % 2 != 0);
        g->End->SetSelectedColor(Bgr(7, i, 9));
        ++i;
    }
    i = 0;
    // Each item gets its own green part, 0 to 19, between the fixed 5 and 250. A value that lands
    // in another item's key is thus told apart.
    for (const auto &[p, k] : ColourItems)
        Colour(p, k)->SetSelectedColor(Bgr(5, i++, 250));
    for (const auto &[p, k] : CheckItems)
        Check(p, k)->setChecked(true);
    // A picture from outside the set folder: the save has to copy it there and store just
    // "blue.png".
    const QString outside = f.Path(QStringLiteral("pictures/blue.png"));
    StyleFixture::WritePng(outside, 8, 8, QColor(0, 0, 255));
    Field("MainTool", "ICO2")->setText(outside);
    // Input with blanks for the trimming rules: captions and the web address are stored trimmed,
    // while the login bottom text below keeps its blanks.
    Field("Published", "Cap2")->setText(S("  Cap  "));
    Field("Software", "www")->setText(S(" http://a.invalid "));
    Field("MainTool", "Heigh")->setText(S("44"));
    List("MainTool", "TextOptions")->setCurrentIndex(2);
    Colour("Progress", "BarColorStop")->SetSelectedColor(Bgr(9, 9, 9));
    Colour("VTV", "UnfocusedSelectionColor")->SetSelectedColor(Bgr(8, 8, 8));
    Colour("VTVLeft", "GridLineColor")->SetSelectedColor(Bgr(6, 6, 6));
    List("FormPanelLeft", "BorderOuter")->setCurrentIndex(7);
    Colour("Button", "HotTrackColor")->SetSelectedColor(Bgr(4, 4, 4));
    Colour("PageControl", "FlatColor")->SetSelectedColor(Bgr(3, 3, 3));
    List("TEdit", "FrameStyle")->setCurrentIndex(6);
    // One title goes to two files: Config.ini receives "Velmora" without the blanks, and the style
    // file's Name key keeps the leading blank.
    ed->TitleGroup(0).Name->setText(S(" Velmora "));
    ed->TitleGroup(2).Name->setText(S(" Sign in "));
    Field("Software", "FrmLoginStr1")->setText(S(" as typed "));
    Check("Manager", "UseKQ")->setChecked(false);
    Check("Manager", "CloseOpenDoorNemu")->setChecked(true);
    Colour("Manager", "Elevate_Close")->SetSelectedColor(Bgr(2, 2, 2));
    Save();
    ASSERT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n')).toStdString();

    IniFile ini(GreenIni);
    i = 0;
    for (const char *p : PanelPages) {
        // -1 is a value the editor was never given, so a missing key can't pass as a saved one.
        EXPECT_EQ(ini.ReadInteger(S(p), S("VisualStyle"), -1), 1) << p;
        EXPECT_EQ(ini.ReadInteger(S(p), S("GradientDirection"), -1), 7) << p;
        EXPECT_EQ(ini.ReadInteger(S(p), S("GradientColorStart"), -1), Bgr(1, i++, 3)) << p;
    }
    i = 0;
    for (const char *p : LinePages) {
        // The default is the state from before the edit, so a missing key reads as unchanged and
        // fails. The increment sits in the last check of the loop, after the other uses of i.
        EXPECT_EQ(ini.ReadBool(S(p), S("Visible"), i % 2 == 0), i % 2 != 0) << p;
        EXPECT_EQ(ini.ReadInteger(S(p), S("color"), -1), Bgr(7, i++, 9)) << p;
    }
    i = 0;
    for (const auto &[p, k] : ColourItems)
        EXPECT_EQ(ini.ReadInteger(S(p), S(k), -1), Bgr(5, i++, 250)) << p << "/" << k;
    for (const auto &[p, k] : CheckItems)
        EXPECT_TRUE(ini.ReadBool(S(p), S(k), false)) << p << "/" << k;
    // The two defaults differ, -1 and 0, so two missing keys wouldn't count as equal.
    EXPECT_EQ(ini.ReadInteger(S("MainMenu"), S("WboxColor"), -1), ini.ReadInteger(S("MainMenu"), S("SelectionColorEnd"), 0));
    EXPECT_EQ(ini.ReadString(S("MainTool"), S("ICO2"), {}), S("blue.png"));
    EXPECT_EQ(Sha256(SetFolder() + S("blue.png")), Sha256(outside));
    EXPECT_EQ(ini.ReadString(S("Published"), S("Cap2"), {}), S("Cap"));
    // The raw bytes are searched wherever blanks matter, since they show exactly what was written,
    // independent of how IniFile reads it.
    EXPECT_TRUE(Bytes(GreenIni).contains("www=http://a.invalid\n"));
    EXPECT_EQ(ini.ReadInteger(S("MainTool"), S("Heigh"), 0), 44);
    EXPECT_EQ(ed->ToolPanel->height(), 44);
    EXPECT_EQ(ini.ReadInteger(S("MainTool"), S("TextOptions"), 0), 2);
    EXPECT_EQ(ini.ReadInteger(S("Progress"), S("BarColorStop"), 0), Bgr(9, 9, 9));
    EXPECT_EQ(ini.ReadInteger(S("VTV"), S("UnfocusedSelectionColor"), 0), Bgr(8, 8, 8));
    EXPECT_EQ(ini.ReadInteger(S("VTVLeft"), S("GridLineColor"), 0), Bgr(6, 6, 6));
    EXPECT_EQ(ini.ReadInteger(S("FormPanelLeft"), S("BorderOuter"), 0), 7);
    EXPECT_EQ(ini.ReadInteger(S("Button"), S("HotTrackColor"), 0), Bgr(4, 4, 4));
    EXPECT_EQ(ini.ReadInteger(S("PageControl"), S("FlatColor"), 0), Bgr(3, 3, 3));
    EXPECT_EQ(ini.ReadInteger(S("TEdit"), S("FrameStyle"), 0), 6);
    EXPECT_TRUE(Bytes(GreenIni).contains("[MainFormTool]"));
    // Both forms are accepted: with the trailing blank kept or dropped.
    EXPECT_TRUE(Bytes(GreenIni).contains("Name= Velmora \n") || Bytes(GreenIni).contains("Name= Velmora\n"));
    const QByteArray config = Bytes(ConfigIni);
    EXPECT_TRUE(config.contains("SoftwareName=Velmora\n"));
    EXPECT_TRUE(config.contains("FrmLoginCaption=Sign in\n"));
    EXPECT_TRUE(config.contains("FrmLoginStr1= as typed \n"));
    // The switches act at once.
    TAllStype *s = GetAllStype();
    // Asks the running style manager without any reload, which shows that a save changes its
    // memory as well as the file.
    EXPECT_FALSE(s->UseKQ());
    EXPECT_TRUE(s->CloseOpenDoorNemu());
    EXPECT_EQ(s->ColorConfig().Elevate_Close, Bgr(2, 2, 2));
    EXPECT_EQ(ini.ReadBool(S("Config"), S("UseKQ"), true), false);
}

TEST_F(StypeEditorTest, TitleBarPicturesAndFlagsFollowTheirRules)
{
    WriteDistinctValues();
    {
        // The inner block ends the IniFile's life before the editor opens and reads the same file.
        IniFile ini(GreenIni);
        ini.WriteBool(S("MainFormTool"), S("ShowICO"), false);
        ini.WriteBool(S("MainFormTool"), S("ShowCloseICO"), false);
    }
    Open();
    const QString maxPic = f.Path(QStringLiteral("pictures/maxpic.png"));
    const QString minPic = f.Path(QStringLiteral("pictures/minpic.png"));
    StyleFixture::WritePng(maxPic, 16, 16, QColor(1, 1, 1));
    StyleFixture::WritePng(minPic, 16, 16, QColor(2, 2, 2));
    TFrmStypeConfig::TTitleGroup &main = ed->TitleGroup(0);
    // The two pictures are different files, so the crossed storage checked below can be
    // recognised.
    main.MaxField->setText(maxPic);
    main.MinField->setText(minPic);
    // A title bar picture that names a missing file keeps its key; another picture stores the bare name.
    ed->TitleGroup(1).Close->setText(f.Path(QStringLiteral("nowhere/gone.png")));
    Field("MainTool", "ICO3")->setText(f.Path(QStringLiteral("nowhere/lost.png")));
    Save();
    IniFile ini(GreenIni);
    // The maximize field is stored under MinICO and the minimize field under MaxICO. Swapping them
    // in one place alone would exchange the two pictures after the next load.
    EXPECT_EQ(ini.ReadString(S("MainFormTool"), S("MinICO"), {}), S("maxpic.png")); // the maximize picture
    EXPECT_EQ(ini.ReadString(S("MainFormTool"), S("MaxICO"), {}), S("minpic.png")); // the minimize picture
    // The close field of title bar 1 names a missing file, so its old key stays. The tool picture
    // ICO3 gets the bare name "lost.png" although that file doesn't exist either.
    EXPECT_EQ(ini.ReadString(S("CFormTool"), S("CloseICO"), {}), S("close.png"));
    EXPECT_EQ(ini.ReadString(S("CFormTool"), S("MaxICO"), {}), S("min.png"));
    EXPECT_EQ(ini.ReadString(S("MainTool"), S("ICO3"), {}), S("lost.png"));
    // Written as loaded until the preview ran once, then both true.
    EXPECT_FALSE(ini.ReadBool(S("MainFormTool"), S("ShowICO"), true));
    EXPECT_FALSE(ini.ReadBool(S("MainFormTool"), S("ShowCloseICO"), true));
    // This click turns on the name picture and also runs the preview for the first time, after
    // which the next save writes both show flags as true.
    main.FromImage->click();
    Save();
    EXPECT_TRUE(ini.ReadBool(S("MainFormTool"), S("ShowICO"), false));
    EXPECT_TRUE(ini.ReadBool(S("MainFormTool"), S("ShowCloseICO"), false));
    EXPECT_TRUE(ini.ReadBool(S("MainFormTool"), S("NameFrmImage"), false));
    // A cancelled picture or font dialog changes nothing.
    const QString before = main.Ico->text();
    // The picture callback from Open returns an empty path here, which counts as a cancelled
    // dialog.
    emit static_cast<TRzButtonEdit *>(main.Ico)->ButtonClick();
    EXPECT_EQ(main.Ico->text(), before);
    const TFont font = ed->ButtonSample->Font;
    ed->findChild<QPushButton *>(S("ButtonFont_Font"))->click();
    EXPECT_EQ(ed->ButtonSample->Font, font);
    // The parameter f is the font being edited and hides the fixture of the same name inside this
    // lambda. Returning true accepts the change.
    ed->AskFont = [](QFont &f) {
        f.setFamily(S("DejaVu Serif"));
        f.setPointSize(15);
        return true;
    };
    ed->findChild<QPushButton *>(S("PublishedCapFont_Font"))->click();
    // One button dresses the whole caption column; the last of its eight fields stands for all of
    // them.
    EXPECT_EQ(Field("Published", "Cap8")->font().pointSize(), 15);
    Save();
    EXPECT_EQ(ini.ReadInteger(S("PublishedCapFont"), S("Size"), 0), 15);
}

TEST_F(StypeEditorTest, SetSwitchSaveAsAndRename)
{
    const QString logo = SetFolderPath(f, 0) + S("logo.png");
    StyleFixture::WritePng(logo, 20, 10, QColor(10, 20, 30));
    // Two pictures really exist in the folder of set 0, while "notthere.png" below is named but
    // never created. The save-as has to cope with both kinds.
    StyleFixture::WritePng(SetFolderPath(f, 0) + S("tool1.png"), 16, 16, QColor(40, 50, 60));
    {
        IniFile ini(GreenIni);
        ini.WriteString(S("FormLogin"), S("FormLoginICO"), S("logo.png"));
        ini.WriteString(S("MainTool"), S("ICO1"), S("tool1.png"));
        ini.WriteString(S("MainTool"), S("ICO2"), S("notthere.png"));
    }
    TKVBEditFrm other; // another window: a set switch does not restyle it
    other.FormCreate();
    // Kept for comparison after the switch, to show that the other window's colours stay as they
    // were.
    const TColor otherBar = other.cntHeader->GradientColorStart;
    Open();
    ASSERT_EQ(ed->ComboBoxStype->count(), 2);

    // Switch: the set of the next start at once, the editor alone restyled, unsaved edits dropped.
    ed->TitleGroup(1).Name->setText(S("unsaved"));
    // Setting the index from code doesn't emit activated, which Qt keeps for choices made by the
    // user, so the signal is sent by hand.
    ed->ComboBoxStype->setCurrentIndex(1);
    emit ed->ComboBoxStype->activated(1);
    EXPECT_EQ(IniFile(StypeConfigIni).ReadInteger(S("DefaultSType"), S("DefaultSType"), -1), 1);
    // The name is now the one stored in set 1, which also proves that the text typed before the
    // switch is gone.
    EXPECT_EQ(ed->TitleGroup(1).Name->text(), S("Blue dialog"));
    EXPECT_EQ(ed->cntHeader->GradientColorStart, 7208960);
    EXPECT_EQ(other.cntHeader->GradientColorStart, otherBar);
    // Back to set 0, so that the save-as below copies Green.
    ed->ComboBoxStype->setCurrentIndex(0);
    emit ed->ComboBoxStype->activated(0);

    // Save as: a new set with its own copies of every named, existing picture and bare names only;
    // blanks around the name and a name already used are kept, once the operator said yes to the
    // question about it; the label and the sign beside the buttons name the new set.
    const QByteArray greenBefore = Bytes(GreenIni);
    // The name differs from "Green" only by its blanks, so it still counts as used and brings up
    // the question.
    ed->AskStypeName = [](QString &name) {
        name = S(" Green ");
        return true;
    };
    ed->ButtonSaveas->click();
    ASSERT_EQ(Messages.size(), 1) << Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Messages[0].contains(QStringLiteral("“Green”已存在"))) << Messages[0].toStdString();
    Messages.clear();
    // The two existing sets have numbers 0 and 1, so the new one gets 2 and becomes the default.
    // The sign beside the buttons shows (3) for it.
    EXPECT_EQ(GetAllStype()->DefaultStype(), 2);
    EXPECT_TRUE(Bytes(StypeConfigIni).contains("2= Green \n"));
    EXPECT_EQ(ed->LabelStypeName->text(), QStringLiteral("风格名称:  Green "));
    EXPECT_TRUE(ed->LabelSaved->text().startsWith(QStringLiteral("已另存为 Green (3)"))) << ed->LabelSaved->text().toStdString();
    ASSERT_EQ(ed->ComboBoxStype->count(), 3);
    EXPECT_EQ(ed->ComboBoxStype->currentIndex(), 2);
    // Saving as a new set leaves the source set byte for byte as it was.
    EXPECT_EQ(Bytes(GreenIni), greenBefore);
    // Folder of the new set 2, the copy made from Green.
    const QString blue2 = SetFolderPath(f, 2);
    for (const char *pic : {"logo.png", "tool1.png", "close.png", "min.png", "max.png"})
        EXPECT_EQ(Sha256(blue2 + S(pic)), Sha256(SetFolderPath(f, 0) + S(pic))) << pic;
    const QMap<QString, QString> keys = Keys(blue2 + S("Stype.ini"));
    for (const auto &[section, key] : {std::pair{"FormLogin", "FormLoginICO"}, std::pair{"MainTool", "ICO1"},
                                       std::pair{"MainTool", "ICO2"}, std::pair{"CFormTool", "CloseICO"},
                                       std::pair{"CFormTool", "MaxICO"}, std::pair{"CFormTool", "MinICO"}})
        EXPECT_FALSE(keys.value(S(section) + QLatin1Char('/') + S(key)).contains(QLatin1Char('/'))) << key;
    EXPECT_EQ(keys.value(S("FormLogin/FormLoginICO")), S("logo.png"));
    // A picture that doesn't exist keeps its name in the copy and doesn't stop the save-as.
    EXPECT_EQ(keys.value(S("MainTool/ICO2")), S("notthere.png"));
    // The crossed storage of the two size pictures must survive the copy: MaxICO still names
    // "min.png", as in the source set.
    EXPECT_EQ(keys.value(S("CFormTool/MaxICO")), S("min.png"));
    // After the save-as the fields point into the new set's folder, so later edits belong to the
    // copy.
    EXPECT_EQ(Field("FormLogin", "FormLoginICO")->text(), blue2 + S("logo.png"));

    // Rename: the label changes, the list keeps the old name.
    ed->AskStypeName = [](QString &name) {
        name = S("Renamed");
        return true;
    };
    ed->ButtonEditStype->click();
    EXPECT_EQ(ed->LabelStypeName->text(), QStringLiteral("风格名称: Renamed"));
    EXPECT_EQ(ed->ComboBoxStype->itemText(2), S("Green"));
    EXPECT_EQ(IniFile(StypeConfigIni).ReadString(S("Stype"), S("2"), {}), S("Renamed"));
    // A cancelled name dialog does nothing; nor does a "no" to the question about a used name.
    ed->AskStypeName = [](QString &) { return false; };
    // A cancelled name dialog returns before any question is asked, so Messages stays empty for
    // the count below.
    ed->ButtonSaveas->click();
    EXPECT_EQ(ed->ComboBoxStype->count(), 3);
    OperatorMessage::SetHandler([this](auto, auto, const QString &, const QString &text) {
        Messages.append(text);
        // False answers the question with "no".
        return false;
    });
    ed->AskStypeName = [](QString &name) {
        // Lower case on purpose: "green" still clashes with set 0, "Green", so the comparison of
        // names ignores case.
        name = S("green");
        return true;
    };
    ed->ButtonSaveas->click();
    EXPECT_EQ(Messages.size(), 1);
    EXPECT_EQ(ed->ComboBoxStype->count(), 3);
    EXPECT_EQ(GetAllStype()->DefaultStype(), 2);
}

// The client locks while the editor is open (its commands may come later than the lock, from a
// click already queued): each command asks the lock at the moment it acts, and a locked client
// writes nothing, neither the edited set nor the set list nor Config.ini.
TEST_F(StypeEditorTest, EveryCommandRefusesWhileTheClientIsLocked)
{
    Open();
    ASSERT_EQ(ed->ComboBoxStype->count(), 2);
    bool locked = true;
    int asked = 0;
    // This hook is static and captures two locals by reference. It is set back to nullptr at the
    // end, because it would otherwise outlive them and reach the next test.
    TFrmStypeConfig::Locked = [&] {
        ++asked;
        return locked;
    };
    ed->AskStypeName = [](QString &name) {
        name = S("While locked");
        return true;
    };
    // An unsaved edit, so that a save which slipped past the lock would change the style file.
    Field("Software", "www")->setText(S("http://locked.invalid"));
    // Copies of all three files, taken after the edit but before any command, for comparison after
    // each one.
    const QByteArray set = Bytes(GreenIni), list = Bytes(StypeConfigIni), config = Bytes(ConfigIni);
    struct
    {
        const char *what;
        std::function<void()> act;
    } commands[] = {
        {"保存", [&] { Save(); }},
        {"另存为...", [&] { ed->ButtonSaveas->click(); }},
        {"修改名称...", [&] { ed->ButtonEditStype->click(); }},
        {"switching the set",
         [&] {
             ed->ComboBoxStype->setCurrentIndex(1);
             emit ed->ComboBoxStype->activated(1);
         }},
    };
    for (const auto &c : commands) {
        SCOPED_TRACE(c.what);
        // Counting starts again for each command, so every one has to ask the lock itself and
        // can't profit from an earlier answer.
        asked = 0;
        c.act();
        EXPECT_GE(asked, 1);
        EXPECT_EQ(Bytes(GreenIni), set);
        EXPECT_EQ(Bytes(StypeConfigIni), list);
        EXPECT_EQ(Bytes(ConfigIni), config);
        EXPECT_EQ(GetAllStype()->DefaultStype(), 0);
        EXPECT_EQ(ed->ComboBoxStype->count(), 2);
    }
    // The last command picked entry 1 in the list, so the refusal must also move the list back to
    // the set in use.
    EXPECT_EQ(ed->ComboBoxStype->currentIndex(), 0) << "the list shows the set still in use";
    // Unlocked again, the same save goes through.
    locked = false;
    // The web address typed before the lock is still in its field, so this save writes it and the
    // file differs.
    Save();
    EXPECT_NE(Bytes(GreenIni), set);
    TFrmStypeConfig::Locked = nullptr;
}

TEST_F(StypeEditorTest, NameDialogKeepsBlankNamesOut)
{
    Open();
    TFrmEditStype *d = GetFrmEditStype();
    d->show();
    // The dialog offers the name of the current set as the starting text.
    EXPECT_EQ(d->Edit_Name->text(), S("Green"));
    d->Edit_Name->setText(S("   "));
    d->BitBtn_OK->click();
    EXPECT_TRUE(d->isVisible());
    // 0 is the value before any decision: refusing a blank name must not leave the dialog
    // accepted.
    EXPECT_EQ(d->result(), 0);
    d->Edit_Name->setText(S(" Spaced "));
    d->BitBtn_OK->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Accepted);
    // Blanks around a real name are kept as typed; only a name made of nothing but blanks is
    // refused.
    EXPECT_EQ(d->Edit_Name->text(), S(" Spaced "));
}

namespace {

// One way to make a save fail: whether to go through save-as, how to spoil the editor, and a part
// of the message the operator must see.
struct FailureCase
{
    const char *Name;
    bool SaveAs;
    // Takes the test object as a parameter because the editor is rebuilt for each case, so a
    // pointer to a control couldn't be stored in the table.
    std::function<void(StypeEditorTest &)> Spoil;
    const char *Message;
};

} // namespace

TEST_F(StypeEditorTest, RefusedSaveWritesNothing)
{
    const FailureCase cases[] = {
        {"height not a number", false, [](StypeEditorTest &t) { t.Field("MainTool", "Heigh")->setText(S("4x")); },
         "工具栏高度："},
        {"negative height", true, [](StypeEditorTest &t) { t.Field("MainTool", "Heigh")->setText(S("-1")); },
         "工具栏高度："},
        // A file that exists but cannot be read, even by root.
        {"unreadable picture", false,
         [](StypeEditorTest &t) { t.Field("Hardware", "Tcpip")->setText(S("/proc/self/clear_refs")); }, "TCP\\IP："},
        {"unreadable title picture", true,
         [](StypeEditorTest &t) { t.ed->TitleGroup(2).NameImage->setText(S("/proc/self/clear_refs")); },
         "标题文字图片文件："},
    };
    for (const FailureCase &c : cases) {
        SCOPED_TRACE(c.Name);
        // A new editor for each case, so a spoiled field from the case before can't cause this
        // one's message.
        Open();
        Messages.clear();
        // Needed for the save-as cases, where the name has to be accepted for the check of the
        // fields to be what stops the save.
        ed->AskStypeName = [](QString &name) {
            name = S("New");
            return true;
        };
        const QByteArray green = Bytes(GreenIni), list = Bytes(StypeConfigIni), config = Bytes(ConfigIni);
        c.Spoil(*this);
        if (c.SaveAs)
            ed->ButtonSaveas->click();
        else
            Save();
        // Exactly one message: the save stops at the first problem and reports it once.
        ASSERT_EQ(Messages.size(), 1);
        EXPECT_TRUE(Messages.first().contains(QString::fromUtf8(c.Message))) << Messages.first().toStdString();
        EXPECT_EQ(Bytes(GreenIni), green);
        EXPECT_EQ(Bytes(StypeConfigIni), list);
        EXPECT_EQ(Bytes(ConfigIni), config);
        // The next free number is 2, so an existing folder of that number would mean that a
        // refused save-as had already begun to write.
        EXPECT_FALSE(QFileInfo::exists(SetFolderPath(f, 2)));
        EXPECT_TRUE(ed->isVisible());
        ed.reset();
    }
}

TEST_F(StypeEditorTest, SaveAsThatFailsHalfWayRestoresThePreviousSet)
{
    // A picture larger than the file size limit passes the check but cannot be copied.
    const QString big = f.Path(QStringLiteral("pictures/big.png"));
    // Random opaque pixels hardly compress: 160 * 160 * 3 bytes are 76800, so the PNG stays far
    // above the 16 KB limit set below.
    QImage noise(160, 160, QImage::Format_ARGB32);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, QRandomGenerator::global()->generate() | 0xFF000000u);
    QDir().mkpath(QFileInfo(big).path());
    // Must happen before the limit is lowered, or this write would fail too.
    ASSERT_TRUE(noise.save(big, "PNG"));
    Open();
    ed->TitleGroup(0).NameImage->setText(big);
    ed->AskStypeName = [](QString &name) {
        name = S("Broken");
        return true;
    };
    const QByteArray green = Bytes(GreenIni), list = Bytes(StypeConfigIni), config = Bytes(ConfigIni);
    struct rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    struct rlimit small = old;
    // Only the soft limit is lowered; the hard limit stays, so the process may raise it again
    // afterwards.
    small.rlim_cur = 16 * 1024;
    // Without this, writing past the limit would end the whole test process by signal. Ignored,
    // the write just fails and the editor sees an error.
    auto *previous = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    ed->ButtonSaveas->click();
    // The limit holds for the whole process, so it is lifted straight after the click, before
    // anything else writes a file.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);

    ASSERT_EQ(Messages.size(), 1);
    EXPECT_EQ(GetAllStype()->DefaultStype(), 0);
    // The manager's memory must be rolled back as well as the disk: two sets, number 0 as the
    // default, and no folder left for set 2.
    EXPECT_EQ(GetAllStype()->StypeSet.size(), 2);
    EXPECT_EQ(Bytes(StypeConfigIni), list);
    EXPECT_EQ(Bytes(GreenIni), green);
    EXPECT_EQ(Bytes(ConfigIni), config);
    EXPECT_FALSE(QFileInfo::exists(SetFolderPath(f, 2)));
    EXPECT_EQ(ed->LabelStypeName->text(), QStringLiteral("风格名称:"));
    EXPECT_TRUE(ed->isVisible());
}

TEST_F(StypeEditorTest, EveryTabRendersItsSamples)
{
    WriteDistinctValues();
    {
        // WriteDistinctValues hides these two samples; they are switched on here because the
        // probes need them visible.
        IniFile ini(GreenIni);
        ini.WriteBool(S("FormLogin"), S("BToolBarVisible"), true);
        ini.WriteBool(S("FormAbortBox"), S("AbortTop"), true);
        ini.WriteInteger(S("FormPanelLeft"), S("LeftPanelColor"), Bgr(250, 250, 0));
    }
    Open();
    // Where each tab's samples are checked: a widget, a point in it and the colour expected there
    // (the start colour at the left edge of a left-to-right gradient, or a flat colour).
    auto start = [](int i) { return QColor(200, 10 + 20 * i, 0); };
    // One sample point. The position is relative to the widget and is mapped into the picture of
    // the whole window later.
    struct Probe
    {
        QWidget *W;
        QPoint At;
        QColor Expected;
    };
    // One inner list per tab, in tab order; tabs 4, 6 and 9 have nothing to check and get an empty
    // list. A new or moved tab needs the same change here.
    const QList<QList<Probe>> probes = {
        {{ed->TitleGroup(0).Bar, {1, 15}, start(0)}},
        {{ed->TitleGroup(1).Bar, {1, 15}, start(1)}},
        {{ed->TitleGroup(2).Bar, {1, 15}, start(2)}},
        {{ed->PanelGroup(S("FormLogin"))->Sample, {1, 50}, start(3)}, {ed->LoginBottom, {1, 39}, start(4)}},
        {},
        {{ed->PanelGroup(S("FormPanel"))->Sample, {1, 50}, start(5)},
         {ed->PanelGroup(S("FormBPanel"))->Sample, {1, 20}, start(6)}},
        {},
        {{ed->ToolSample, {ed->ToolSample->width() - 3, 1}, QColor(0x90, 0xEE, 0x90)},
         {ed->StatusSample, {ed->StatusSample->width() - 3, 1}, QColor(0x90, 0xEE, 0x90)}},
        {{ed->TableSample, {150, 150}, QColor(0xF0, 0xFF, 0xF0)}},
        {},
        {{ed->ProgressSample, {3, 10}, QColor(0, 0xA0, 0)}, {ed->EditSample, {150, 10}, QColor(0xE0, 0xFF, 0xE0)}},
        {{ed->PanelGroup(S("FormAbort"))->Sample, {1, 60}, start(7)}},
        {{ed->LeftPanel, {1, 1}, QColor(250, 250, 0)}},
    };
    // Guards the index below: with fewer lists than tabs, probes[t] would run past the end.
    ASSERT_EQ(probes.size(), ed->PageControl1->count());
    for (int t = 0; t < ed->PageControl1->count(); ++t) {
        SCOPED_TRACE(t);
        ed->PageControl1->setCurrentIndex(t);
        QApplication::processEvents();
        const QImage img = ed->grab().toImage();
        const QString png = QDir::current().filePath(QStringLiteral("stype-editor-tab%1.png").arg(t));
        // The pictures are left in the working directory and their paths printed, so a person can
        // look at them after the run.
        ASSERT_TRUE(img.save(png, "PNG"));
        std::cout << "style editor tab " << t << ": " << png.toStdString() << std::endl;
        for (const Probe &p : probes[t]) {
            ASSERT_TRUE(p.W->isVisible()) << p.W->objectName().toStdString();
            // The window is grabbed once per tab, so the point is translated from the sample to
            // the window. ed isn't hidden by other tabs here, as the tab was brought to the front
            // first.
            const QColor got(img.pixel(p.W->mapTo(ed.get(), p.At)));
            EXPECT_TRUE(Near(got, p.Expected, 16))
                << p.W->objectName().toStdString() << " " << got.name().toStdString() << " vs "
                << p.Expected.name().toStdString();
        }
    }
    // The menu tab's test area opens the test menu in the system's look.
    ed->PageControl1->setCurrentIndex(4);
    // The menu wants a global position, so the point in the test area is converted first.
    ed->ShowTestMenu(ed->MenuTestArea->mapToGlobal(QPoint(10, 10)));
    QApplication::processEvents();
    ASSERT_TRUE(ed->TestMenu->isVisible());
    QStringList entries;
    for (QAction *a : ed->TestMenu->actions())
        entries << (a->isSeparator() ? S("-") : a->text());
    EXPECT_EQ(entries, (QStringList{QStringLiteral("测试1"), QStringLiteral("测试2"), S("-"), QStringLiteral("测试3"),
                                    QStringLiteral("屏蔽")}));
    // The system's look means both signs at once: the own painter is inactive and the menu has no
    // style sheet.
    EXPECT_FALSE(ed->MenuPainter.Active);
    EXPECT_TRUE(ed->TestMenu->styleSheet().isEmpty());
    const QImage menu = ed->TestMenu->grab().toImage();
    ASSERT_TRUE(menu.save(QDir::current().filePath(QStringLiteral("stype-editor-menu.png")), "PNG"));
    // The menu has four entries with text besides the separator, so it must be taller than four
    // lines of its font.
    EXPECT_GT(menu.height(), 4 * ed->TestMenu->fontMetrics().height());
    ed->TestMenu->hide();
}

// Enter in the style name dialog confirms the name, as OK does; an empty name keeps it open.
TEST_F(StypeEditorTest, NameDialogTakesEnter)
{
    // The editor isn't opened here: the name dialog works by itself.
    TFrmEditStype *d = GetFrmEditStype();
    for (const auto &[name, accepted] : {std::pair{"Blue", true}, std::pair{"", false}}) {
        // The same dialog serves both rounds, and the first leaves Accepted behind. Without this
        // reset the empty name would seem to be confirmed.
        d->setResult(0);
        d->show();
        QApplication::processEvents();
        d->Edit_Name->setText(QString::fromUtf8(name));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // sendEvent delivers the key before it returns, so the result can be read on the next
        // line.
        QApplication::sendEvent(d->Edit_Name, &enter);
        EXPECT_EQ(d->result() == QDialog::Accepted, accepted) << name;
        // The empty name leaves the dialog open, so it is closed by hand.
        d->hide();
    }
}

// The publisher tab: the column heads stand over their columns, and each font button's row
// names the column it dresses.
TEST_F(StypeEditorTest, PublisherHeadsMatchTheirColumns)
{
    Open();
    ed->resize(1000, 700);
    ed->show();
    QWidget *tab = ed->findChild<QWidget *>(S("Published_Cap1"))->parentWidget();
    // Finds the tab that holds the fields. isAncestorOf is false for the widget itself, so the
    // case where the parent is the page is tested separately.
    for (int i = 0; i < ed->PageControl1->count(); ++i)
        if (ed->PageControl1->widget(i)->isAncestorOf(tab) || ed->PageControl1->widget(i) == tab)
            ed->PageControl1->setCurrentIndex(i);
    // The positions compared below are final only after the tab has been laid out.
    QApplication::processEvents();
    const auto left = [&](const QString &name) {
        QWidget *w = ed->findChild<QWidget *>(name);
        EXPECT_TRUE(w) << name.toStdString();
        // A missing widget is already recorded as a failure by the line above; -1 just avoids
        // following a null pointer.
        return w ? w->mapTo(ed.get(), QPoint(0, 0)).x() : -1;
    };
    // Head and first field are compared by their left edges in window coordinates, because they
    // may have different parents.
    EXPECT_EQ(left(QStringLiteral("Label_Published_标题")), left(S("Published_Cap1")));
    EXPECT_EQ(left(QStringLiteral("Label_Published_内容")), left(S("Published_Txt1")));
    for (const auto &[button, caption] : {std::pair{"PublishedCapFont_Font", "标题："}, std::pair{"PublishedTxtFont_Font", "内容："}}) {
        // The label's object name is built from the button's, "Label_" plus the button name, so
        // renaming a button means renaming its label too.
        auto *label = ed->findChild<QLabel *>(S("Label_") + S(button));
        ASSERT_TRUE(label) << button;
        EXPECT_EQ(label->text(), QString::fromUtf8(caption));
    }
}

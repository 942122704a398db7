/*
 * Runs the program-wide style object from GetAllStype against a temporary program folder and
 * checks three results: what it returns, what it writes to the ini files, and what it sets on
 * widgets. A StyleFixture comes first wherever that object is used, because it names the folder
 * and frees the shared objects of the test before. Tests with the fixture sets read the values of
 * "Green"; those that pass false write the ini entries they need themselves. Creating the object
 * reads the list of sets and the active set, StypeLoad reads the active set again after a switch
 * or a direct write to its file, and StypeInit brings the list up to date after a set was added.
 */
#include <gtest/gtest.h>

#include "StyleFixture.h"

#include "foundation/RzControls.h"
#include "foundation/TImage.h"
#include "foundation/TImageList.h"
#include "foundation/TVirtualStringTree.h"
#include "platform/IniFile.h"

#include <QApplication>
#include <QImage>

#include <QGroupBox>
#include <QMenu>
#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace {

// Red sits in the lowest byte and blue in the third, so C(1, 2, 3) is 1 + 2 * 256 + 3 * 65536 =
// 197121. QColor names run the other way, red first, so checks of style sheets and pixels use Rgb
// instead.
TColor C(int r, int g, int b)
{
    return r | (g << 8) | (b << 16);
}

// Opens the list by its path, apart from the style object, so a test checks what was stored and
// not what the object remembers.
IniFile SetList(const StyleFixture &f)
{
    return IniFile(f.Path(QStringLiteral("Config/Stype/StypeConfig.ini")));
}

} // namespace

// ---------------------------------------------------------------- installed sets and the active one

TEST(TAllStype, NoStyleFolderStartsWithSetZeroAndCreatesItsFolder)
{
    // Without fixtures there is no list and no set file, so each value below is a default.
    StyleFixture f(false);
    TAllStype *s = GetAllStype();
    EXPECT_EQ(s->DefaultStype(), 0);
    EXPECT_TRUE(s->StypeSet.isEmpty());
    EXPECT_TRUE(s->isEmpty());
    // The folder appears as a side effect of creating the object, so that a first save has a place
    // to write to.
    EXPECT_TRUE(QFileInfo(f.Path(QStringLiteral("Config/Stype/Stype0"))).isDir());
    // The defaults are not uniform: the first two options are on when their key is missing, UseKQ
    // is off.
    EXPECT_TRUE(s->CloseOpenDoorNemu());
    EXPECT_TRUE(s->OpenDoorAskUser());
    EXPECT_FALSE(s->UseKQ());
    // An empty list gives an empty name for set 0. The default name "Stype0" is used only for a
    // number within the list that has no key.
    EXPECT_EQ(s->DefaultStypeName(), QString());
}

// Covers the two ways of reading a value. Readers that take a section and a key go by the set
// file, and those that take only a key go by the key list filled on loading. They differ in letter
// case and in what a missing key gives.
TEST(TAllStype, ReadsInstalledSetsAndActiveSetFromFixtureTree)
{
    StyleFixture f;
    TAllStype *s = GetAllStype();
    ASSERT_EQ(s->StypeSet.size(), 2);
    EXPECT_EQ(s->StypeSet[0].StypeName, QStringLiteral("Green"));
    EXPECT_EQ(s->StypeSet[1].StypeName, QStringLiteral("Blue"));
    EXPECT_EQ(s->DefaultStype(), 0);
    EXPECT_EQ(s->DefaultStypeName(), QStringLiteral("Green"));
    EXPECT_EQ(s->STypePath(), f.Path(QStringLiteral("Config/Stype/Stype0/")));
    // The options of the set, read once.
    EXPECT_FALSE(s->CloseOpenDoorNemu());
    EXPECT_TRUE(s->OpenDoorAskUser());
    EXPECT_TRUE(s->UseKQ());
    EXPECT_EQ(s->ColorConfig().Elevate_Open, C(144, 238, 144));
    // Readers of the file and of the key list.
    EXPECT_EQ(s->Readnteger(QStringLiteral("tedit"), QStringLiteral("FRAMESTYLE")), 2);
    // A missing key gives 0 for an integer but true for a boolean, so an option stays on unless
    // the set turns it off.
    EXPECT_EQ(s->Readnteger(QStringLiteral("TEdit"), QStringLiteral("Missing")), 0);
    EXPECT_TRUE(s->ReadBool(QStringLiteral("TEdit"), QStringLiteral("Missing")));
    // Pictures are stored by bare name, and ReadImage puts the folder of the active set in front.
    // In the call after this one, the name passed as the third argument comes back unchanged,
    // without the folder.
    EXPECT_EQ(s->ReadImage(QStringLiteral("CFormTool"), QStringLiteral("CloseICO")),
              s->STypePath() + "close.png");
    EXPECT_EQ(s->ReadImage(QStringLiteral("Software"), QStringLiteral("ICO"), QStringLiteral("as given")),
              QStringLiteral("as given"));
    // A missing key gives the folder alone, so a result that is not empty does not prove that a
    // picture is set.
    EXPECT_EQ(s->GetFileNames(QStringLiteral("Software"), QStringLiteral("Missing")), s->STypePath());
    EXPECT_EQ(s->GetCaption(QStringLiteral("www")), QStringLiteral("http://example.invalid"));
    EXPECT_EQ(s->GetCaption(QStringLiteral("WWW")), QString()); // the key list matches letter case
    EXPECT_EQ(s->Getinteger(QStringLiteral("Missing")), 0);
    // GetCaptionIntx falls back to 5 where Getinteger falls back to 0, so the two cannot be
    // swapped for keys that may be missing.
    EXPECT_EQ(s->GetCaptionIntx(QStringLiteral("Missing")), 5);
    EXPECT_EQ(s->Getinteger(QStringLiteral("FrameStyle")), 2);

    // Switching the active set.
    s->SetDefaultStype(1);
    // SetDefaultStype changes the active number; the values of the new set are read after this
    // load.
    s->StypeLoad();
    EXPECT_EQ(s->DefaultStypeName(), QStringLiteral("Blue"));
    EXPECT_EQ(s->Readnteger(QStringLiteral("VTV"), QStringLiteral("Color")), C(240, 245, 255));
    // The fallback -1 is no valid set number, so a missing key cannot pass for a stored one.
    EXPECT_EQ(SetList(f).ReadInteger(QStringLiteral("DefaultSType"), QStringLiteral("DefaultSType"), -1), 1);
    // Read only at creation.
    EXPECT_FALSE(s->CloseOpenDoorNemu());
}

// The length of the list comes from the number of keys, but the names are looked up by position.
// The cases below show what follows when the keys are not 0, 1, 2 and so on.
TEST(TAllStype, SetNumbersAndNames)
{
    struct Case
    {
        const char *name;
        QList<QPair<QString, QString>> keys;
        int active;
        QStringList names;
        QString activeName;
    };
    // In the first case two keys give two entries, but neither "0" nor "1" exists, so both get the
    // default name. In the second, number 3 lies outside the two entries and has no name. In the
    // third, two keys give positions 0 and 1: position 1 has no key and gets the default name, and
    // "Three" under key 2 is not reached.
    const Case cases[] = {
        {"odd keys count as sets named by number",
         {{"a", "x"}, {"b", "y"}},
         0,
         {"Stype0", "Stype0"},
         "Stype0"},
        {"active number beyond the list", {{"0", "One"}, {"1", "Two"}}, 3, {"One", "Two"}, ""},
        {"gap reads the default name", {{"0", "One"}, {"2", "Three"}}, 1, {"One", "Stype0"}, "Stype0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StyleFixture f(false);
        // The list is written before GetAllStype is called, because the object reads it on
        // creation.
        IniFile list(f.Path(QStringLiteral("Config/Stype/StypeConfig.ini")));
        list.WriteInteger(QStringLiteral("DefaultSType"), QStringLiteral("DefaultSType"), c.active);
        for (const auto &k : c.keys)
            list.WriteString(QStringLiteral("Stype"), k.first, k.second);
        TAllStype *s = GetAllStype();
        QStringList names;
        for (const RStypte &r : s->StypeSet)
            names << r.StypeName;
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(s->DefaultStypeName(), c.activeName);
        // The path follows the active number even when the list has no such entry: number 3 with
        // two entries still gives Stype3/, and that folder is created.
        EXPECT_EQ(s->STypePath(), f.Path(QStringLiteral("Config/Stype/Stype%1/").arg(c.active)));
        EXPECT_TRUE(QFileInfo(s->STypePath()).isDir());
    }
}

// A set number counts as taken if it has a key or a folder. Counting the two keys would give 2,
// which belongs to "Two", and the gap at 1 has a folder, so the first number free in both respects
// is 3.
TEST(TAllStype, SaveAsNeverReusesAnExistingSet)
{
    // Keys 0 and 2, and a folder Stype1 without a key: the new set must not take any of them.
    StyleFixture f(false);
    IniFile list(f.Path(QStringLiteral("Config/Stype/StypeConfig.ini")));
    list.WriteString(QStringLiteral("Stype"), QStringLiteral("0"), QStringLiteral("Zero"));
    list.WriteString(QStringLiteral("Stype"), QStringLiteral("2"), QStringLiteral("Two"));
    IniFile two(f.Path(QStringLiteral("Config/Stype/Stype2/Stype.ini")));
    // A marker value in set 2: if the new set were given that number, the 99 saved below would
    // overwrite it.
    two.WriteInteger(QStringLiteral("VTV"), QStringLiteral("Color"), 1234);
    QDir().mkpath(f.Path(QStringLiteral("Config/Stype/Stype1")));

    TAllStype *s = GetAllStype();
    ASSERT_TRUE(s->SaveAsStype(QStringLiteral("Mine")));
    // Loading points the readers and writers at the new set, so the SaveInteger that follows goes
    // to Stype3.
    s->StypeLoad();
    s->SaveInteger(QStringLiteral("VTV"), QStringLiteral("Color"), 99);
    // Reads the list again; the checks on StypeSet and the active name below depend on it.
    s->StypeInit();
    EXPECT_EQ(s->DefaultStype(), 3);
    EXPECT_EQ(s->STypePath(), f.Path(QStringLiteral("Config/Stype/Stype3/")));
    // This IniFile was opened before the save, so the check also relies on it seeing what was
    // written to the same file through another object.
    EXPECT_EQ(list.ReadString(QStringLiteral("Stype"), QStringLiteral("2"), {}), QStringLiteral("Two"));
    EXPECT_EQ(list.ReadString(QStringLiteral("Stype"), QStringLiteral("3"), {}), QStringLiteral("Mine"));
    EXPECT_EQ(two.ReadInteger(QStringLiteral("VTV"), QStringLiteral("Color"), 0), 1234);
    // Every set up to the new one can be picked from the list.
    ASSERT_EQ(s->StypeSet.size(), 4);
    EXPECT_EQ(s->StypeSet[3].StypeName, QStringLiteral("Mine"));
    EXPECT_EQ(s->StypeSet[1].StypeName, QStringLiteral("Stype0"));
    EXPECT_EQ(s->DefaultStypeName(), QStringLiteral("Mine"));
}

// With keys 0 and 1 and no gap, the next number is simply 2.
TEST(TAllStype, SaveAsOnTheUsualListTakesTheNextNumber)
{
    StyleFixture f;
    TAllStype *s = GetAllStype();
    s->SaveAsStype(QStringLiteral("Third"));
    s->StypeLoad();
    s->StypeInit();
    EXPECT_EQ(s->DefaultStype(), 2);
    EXPECT_EQ(s->StypeSet.size(), 3);
    EXPECT_EQ(s->DefaultStypeName(), QStringLiteral("Third"));
    s->EditStypeName(QStringLiteral("Renamed"));
    // No StypeInit comes in between: EditStypeName changes the list in memory and the stored key
    // together.
    EXPECT_EQ(s->StypeSet[2].StypeName, QStringLiteral("Renamed"));
    EXPECT_EQ(SetList(f).ReadString(QStringLiteral("Stype"), QStringLiteral("2"), {}),
              QStringLiteral("Renamed"));
}

// A font is a section of its own in the set file, and GetFont takes the Name key as the sign that
// the section exists. Without it the caller's font is left alone, even if other keys are there.
TEST(TAllStype, Fonts)
{
    StyleFixture f(false);
    TAllStype *s = GetAllStype();
    // These entries go straight to the set file and pass by the key list. That is enough here,
    // because GetFont reads the file.
    IniFile *ini = s->SaveInifiles();
    ini->WriteString(QStringLiteral("F5"), QStringLiteral("Name"), QStringLiteral("DejaVu Serif"));
    // Only 0 to 3 are stored for a style, so 5 is read as no style. The font starts out bold to
    // show that the old style is cleared and not kept.
    ini->WriteInteger(QStringLiteral("F5"), QStringLiteral("Style"), 5);
    ini->WriteInteger(QStringLiteral("NoName"), QStringLiteral("Size"), 30);
    ini->WriteInteger(QStringLiteral("NoName"), QStringLiteral("Color"), 255);

    TFont font;
    font.Style = fsBold;
    s->GetFont(font, QStringLiteral("F5"));
    EXPECT_EQ(font.Name, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(font.Size, 18); // default size
    EXPECT_EQ(font.Style, 0u);

    // A size no screen holds is bounded.
    for (const auto &[stored, read] : {std::pair{100000, TAllStype::MaxFontSize}, std::pair{72, 72}, std::pair{9, 9}}) {
        // Each value replaces the one before, and the fresh TFont rules out a size left over from
        // the last round. Only 100000 is cut, to MaxFontSize; 72 and 9 come back unchanged.
        ini->WriteInteger(QStringLiteral("F5"), QStringLiteral("Size"), stored);
        TFont big;
        s->GetFont(big, QStringLiteral("F5"));
        EXPECT_EQ(big.Size, read) << stored;
    }

    TFont kept;
    kept.Name = QStringLiteral("Keep");
    kept.Size = 7;
    // The section has a size of 30 and a colour of 255 but no name, so neither is taken over: the
    // size stays 7 and the colour stays 0.
    s->GetFont(kept, QStringLiteral("NoName"));
    EXPECT_EQ(kept.Name, QStringLiteral("Keep"));
    EXPECT_EQ(kept.Size, 7);
    EXPECT_EQ(kept.Color, 0);

    // The file holds one choice, not a set of flags. Bold is stored as 0, so "no style" needs a
    // number of its own, -1. A combination such as bold with italic has no number either, is
    // stored as -1 and comes back plain.
    const struct
    {
        unsigned style;
        int stored;
        unsigned readBack;
    } styles[] = {{fsBold, 0, fsBold},           {fsItalic, 1, fsItalic},    {fsUnderline, 2, fsUnderline},
                  {fsStrikeOut, 3, fsStrikeOut}, {fsBold | fsItalic, -1, 0}, {0, -1, 0}};
    for (const auto &c : styles) {
        TFont w;
        w.Name = QStringLiteral("DejaVu Sans");
        w.Size = 12;
        w.Color = 77;
        w.Style = c.style;
        s->SaveFont(QStringLiteral("Round"), w);
        // The fallback 99 tells a missing key from the -1 that is stored for no style.
        EXPECT_EQ(ini->ReadInteger(QStringLiteral("Round"), QStringLiteral("Style"), 99), c.stored);
        TFont r;
        s->GetFont(r, QStringLiteral("Round"));
        EXPECT_EQ(r.Style, c.readBack);
        EXPECT_EQ(r.Size, 12);
        EXPECT_EQ(r.Color, 77);
    }
}

// The key list is a copy in memory of the entries in the set file. Some writers keep both in step,
// others change only the file, and then the list is stale until the next StypeLoad.
TEST(TAllStype, KeyListAndWriters)
{
    StyleFixture f(false);
    TAllStype *s = GetAllStype();
    IniFile *ini = s->SaveInifiles();
    ini->WriteString(QStringLiteral("A"), QStringLiteral("Same"), QStringLiteral("a1"));
    ini->WriteString(QStringLiteral("B"), QStringLiteral("Same"), QStringLiteral("b1"));
    // The two entries were written to the file directly, so the list does not know them before
    // this load.
    s->StypeLoad();
    ASSERT_EQ(s->size(), 2);

    // SaveString finds its entry by section and key, so it changes the one at position 1 and
    // leaves the entry of the same name in section A alone.
    s->SaveString(QStringLiteral("B"), QStringLiteral("Same"), QStringLiteral("b2"));
    EXPECT_EQ(s->at(1).Value, QStringLiteral("b2"));
    EXPECT_EQ(s->at(0).Value, QStringLiteral("a1"));
    // GetCaption is given no section and takes the first entry with that key, so "Same" gives the
    // value of section A even after the one in B was changed.
    EXPECT_EQ(s->GetCaption(QStringLiteral("Same")), QStringLiteral("a1"));
    // A key that is not in the list yet is appended: two entries become three.
    s->SaveString(QStringLiteral("C"), QStringLiteral("New"), QStringLiteral("n"));
    EXPECT_EQ(s->size(), 3);

    // SaveInteger writes to the file only. GetCaption does not find "Num" until StypeLoad has run,
    // and then returns it as text.
    s->SaveInteger(QStringLiteral("A"), QStringLiteral("Num"), 42);
    EXPECT_EQ(s->GetCaption(QStringLiteral("Num")), QString());
    s->StypeLoad();
    EXPECT_EQ(s->GetCaption(QStringLiteral("Num")), QStringLiteral("42"));

    // Boolean readers: a bad value is false for GetBool (reported through ok), true for GetCaptionBool.
    s->SaveString(QStringLiteral("A"), QStringLiteral("Bad"), QStringLiteral("maybe"));
    s->SaveString(QStringLiteral("A"), QStringLiteral("Word"), QStringLiteral("TRUE"));
    s->SaveString(QStringLiteral("A"), QStringLiteral("Zero"), QStringLiteral("0"));
    // Starts as true, so that the false after the next call must come from GetBool.
    bool ok = true;
    EXPECT_FALSE(s->GetBool(QStringLiteral("Bad"), &ok));
    EXPECT_FALSE(ok);
    EXPECT_TRUE(s->GetCaptionBool(QStringLiteral("Bad")));
    EXPECT_TRUE(s->GetBool(QStringLiteral("Word"), &ok));
    EXPECT_TRUE(ok);
    EXPECT_FALSE(s->GetBool(QStringLiteral("Zero")));
    // A missing key is treated like a bad value: GetBool says false and GetCaptionBool says true.
    EXPECT_FALSE(s->GetBool(QStringLiteral("Missing")));
    EXPECT_TRUE(s->GetCaptionBool(QStringLiteral("Missing")));

    // The option goes to the section Config of the set file, with false stored as the digit 0 and
    // not as a word.
    s->SetCloseOpenDoorNemu(false);
    EXPECT_EQ(
        s->SaveInifiles()->ReadString(QStringLiteral("Config"), QStringLiteral("CloseOpenDoorNemu"), {}),
        QStringLiteral("0"));
}

// Pictures belong to a set, so the writers copy the file into the set folder and store only its
// bare name. That way a set does not depend on files elsewhere.
TEST(TAllStype, PicturesAreCopiedIntoTheSetFolder)
{
    StyleFixture f(false);
    TAllStype *s = GetAllStype();
    const QString outside = f.Path(QStringLiteral("pics/Logo.png"));
    StyleFixture::WritePng(outside, 8, 8, Qt::red);
    s->SaveImage(QStringLiteral("Software"), QStringLiteral("ICO"), outside);
    EXPECT_TRUE(QFileInfo(s->STypePath() + "Logo.png").isFile());
    EXPECT_EQ(s->GetCaption(QStringLiteral("ICO")), QStringLiteral("Logo.png"));

    // Already in the set folder: only the bare name is written.
    const QString inside = s->STypePath() + "In.png";
    StyleFixture::WritePng(inside, 8, 8, Qt::blue);
    // The time stamp is taken before the save. A picture that already lies in the set folder must
    // not be copied onto itself, and an unchanged time shows that it was not written again.
    const QDateTime before = QFileInfo(inside).lastModified();
    s->SaveImage(QStringLiteral("X"), QStringLiteral("P"), inside);
    EXPECT_EQ(QFileInfo(inside).lastModified(), before);
    EXPECT_EQ(s->SaveInifiles()->ReadString(QStringLiteral("X"), QStringLiteral("P"), {}),
              QStringLiteral("In.png"));

    // A missing source still stores the name; SaveImageFile writes nothing then.
    s->SaveImage(QStringLiteral("X"), QStringLiteral("Q"), f.Path(QStringLiteral("nope.png")));
    // SaveImage stores the name although there was nothing to copy, whereas SaveImageFile, called
    // next with the same missing source, leaves the key out.
    EXPECT_EQ(s->GetCaption(QStringLiteral("Q")), QStringLiteral("nope.png"));
    s->SaveImageFile(QStringLiteral("X"), QStringLiteral("R"), f.Path(QStringLiteral("nope.png")));
    EXPECT_FALSE(s->SaveInifiles()->ValueExists(QStringLiteral("X"), QStringLiteral("R")));

    // A title bar section: pictures copied and stored by bare name, a missing one left out.
    s->SaveToolPanStype(QStringLiteral("LoginTool"), outside, QString(), f.Path(QStringLiteral("nope.png")),
                        inside, QString(), QStringLiteral("Login"), false, true, false);
    // Reading puts the set folder in front of the stored names again. MaxICO was left out because
    // its source is missing, so it comes back as the folder alone.
    const RToolPaStype t = s->ReadToolPaStype(QStringLiteral("LoginTool"));
    EXPECT_EQ(t.ICO, s->STypePath() + "Logo.png");
    EXPECT_EQ(t.CloseICO, s->STypePath() + "In.png");
    EXPECT_EQ(t.MaxICO, s->STypePath());
    EXPECT_EQ(t.Name, QStringLiteral("Login"));
    EXPECT_FALSE(t.ShowICO);
    EXPECT_TRUE(t.ShowCloseICO);
    EXPECT_FALSE(s->SaveInifiles()->ValueExists(QStringLiteral("LoginTool"), QStringLiteral("MaxICO")));
}

// A copy that fails half-way (here: the process may write only a few bytes per file) keeps the
// set's picture that was there; the three picture writers alike.
TEST(TAllStype, AFailedPictureCopyKeepsTheOldPicture)
{
    // The set folder holds an old Big.png and a larger picture of the same name is saved over it,
    // so each writer has something to lose if its copy fails.
    StyleFixture f(false);
    TAllStype *s = GetAllStype();
    const QString big = f.Path(QStringLiteral("pics/Big.png"));
    QDir().mkpath(QFileInfo(big).path());
    // Noise, so the picture does not compress below the limit.
    {
        QImage img(400, 400, QImage::Format_RGB32);
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 400; ++x)
                img.setPixel(x, y, qRgb((x * 7 + y * 13) % 256, (x * y) % 256, (x ^ y) % 256));
        ASSERT_TRUE(img.save(big, "PNG"));
    }
    const QString old = s->STypePath() + QStringLiteral("Big.png");
    StyleFixture::WritePng(old, 2, 2, Qt::red);
    // The lambda closes the file before the writers try to replace it, so no open handle gets in
    // their way.
    const QByteArray oldBytes = [&] {
        QFile in(old);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }();
    ASSERT_FALSE(oldBytes.isEmpty());
    // Twice the limit of 4096 bytes set below, so the copy is certain to run into it.
    ASSERT_GT(QFileInfo(big).size(), 8192);

    // All three run against the same old picture. Each must leave it as it was, otherwise the next
    // one would start from a damaged file.
    const std::function<void()> writers[] = {
        [&] { s->SaveImage(QStringLiteral("Software"), QStringLiteral("ICO"), big); },
        [&] { s->SaveImageFile(QStringLiteral("Software"), QStringLiteral("ICO"), big); },
        [&] {
            s->SaveToolPanStype(QStringLiteral("LoginTool"), big, {}, {}, {}, {}, QStringLiteral("L"), true,
                                true, false);
        },
    };
    for (size_t i = 0; i < std::size(writers); ++i) {
        SCOPED_TRACE(i);
        rlimit saved{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // By default SIGXFSZ ends the process when a write passes the limit. With the signal
        // ignored, the write fails with an error that the copying code can report.
        const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        // Only the soft limit is lowered. An unprivileged process may raise that again up to the
        // hard limit, which is what makes the restore below possible.
        small.rlim_cur = 4096;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        bool raised = false;
        try {
            writers[i]();
        } catch (const std::runtime_error &) {
            raised = true;
        }
        // The limit is lifted before any check runs, since it applies to every file this process
        // writes, including a redirected test log.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldSignal);
        EXPECT_TRUE(raised);
        QFile in(old);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        EXPECT_EQ(in.readAll(), oldBytes);
        // The half-written copy must be gone as well; left behind, it would stay in the set
        // folder.
        EXPECT_FALSE(QFile::exists(old + QStringLiteral(".part")));
    }
    // Without the limit the copy replaces it.
    s->SaveImage(QStringLiteral("Software"), QStringLiteral("ICO"), big);
    EXPECT_EQ(QFileInfo(old).size(), QFileInfo(big).size());
}

// ---------------------------------------------------------------- application to controls

// A disabled button of a style set looks disabled: its caption is drawn faint, not in the
// set's full text colour.
TEST(StyleApplication, ADisabledButtonLooksDisabled)
{
    // The darkest pixel inside the frame: the caption's.
    auto darkest = [](bool theme, bool enabled) {
        // Each call builds its own button, so no state passes from one combination of theme and
        // enabled to the next.
        TRzButton b;
        b.ThemeAware = theme;
        b.Color = C(255, 255, 255);
        b.Font.Name = QStringLiteral("DejaVu Sans");
        b.Font.Size = 14;
        b.Font.Color = C(0, 0, 0);
        b.setText(QStringLiteral("确定(O)"));
        b.resize(140, 40);
        b.setEnabled(enabled);
        // Called after the fields and the enabled state are set, so that the picture taken below
        // shows all of them.
        b.ApplyLook();
        const QImage img = b.grab().toImage();
        int least = 255;
        // Four pixels are skipped on each side, because a dark frame would otherwise be taken for
        // the caption. What remains is a white face with black text, so the lowest grey belongs to
        // the text.
        for (int y = 4; y < img.height() - 4; ++y)
            for (int x = 4; x < img.width() - 4; ++x)
                least = std::min(least, qGray(img.pixel(x, y)));
        return least;
    };
    for (const bool theme : {true, false}) {
        SCOPED_TRACE(theme ? "drawn by the desktop theme" : "drawn by the set's colours");
        const int on = darkest(theme, true), off = darkest(theme, false);
        EXPECT_LT(on, 40) << "the caption in black";
        // Together with the upper bound below this leaves a band: if the enabled caption is pure
        // black, grey 0, the disabled one must lie between 51 and 118.
        EXPECT_GT(off, on + 50) << "a disabled caption drawn like an enabled one";
        // Still legible on the white face (4.5:1 is a grey of 118 or darker).
        EXPECT_LE(off, 118);
    }
}

// The style is given by position in the widget tree as well as by type: only direct children of
// the panel are styled, each kind with the values meant for it. The edit inside the group box is
// there to show where this stops.
TEST(StyleApplication, EditsDirectlyOnAPanelTakeTheEditSection)
{
    StyleFixture f;
    TAllStype *s = GetAllStype();
    TRzPanel panel;
    // The controls are children of the panel and are deleted with it, so the test does not free
    // them.
    auto *direct = new TRzEdit(&panel);
    auto *memo = new TRzMemo(&panel);
    auto *combo = new TRzComboBox(&panel);
    auto *picker = new TDateTimePicker(&panel);
    auto *button = new TRzButton(&panel);
    auto *group = new QGroupBox(&panel);
    auto *nested = new TRzEdit(group);
    s->ShowAllEditStype(&panel);

    EXPECT_EQ(direct->Look.Color, C(224, 255, 224));
    EXPECT_EQ(direct->Look.FrameColor, C(0, 80, 0));
    EXPECT_EQ(direct->Look.FrameHotColor, C(0, 160, 0));
    EXPECT_EQ(direct->Look.FocusColor, C(144, 238, 144));
    EXPECT_EQ(direct->Look.FrameStyle, 2);
    EXPECT_EQ(direct->Look.FrameHotStyle, 3);
    EXPECT_EQ(direct->Look.FramingPreference, 0);
    EXPECT_EQ(direct->Look.Font.Name, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(direct->Look.Font.Size, 10);
    // Look.Font is only the stored description. This checks that the size has also reached the
    // font Qt draws with.
    EXPECT_EQ(direct->font().pointSize(), 10);
    // The colour must be in the style sheet too. Rgb(224, 255, 224).name() is "#e0ffe0", the form
    // in which Qt writes it.
    EXPECT_TRUE(direct->styleSheet().contains(Rgb(224, 255, 224).name()));
    EXPECT_EQ(memo->Look.Color, C(224, 255, 224));
    EXPECT_EQ(combo->Look.Color, C(224, 255, 224));
    EXPECT_EQ(combo->Look.FrameHotStyle, 1); // fixed for combo boxes
    EXPECT_EQ(combo->Look.FrameStyle, 1);    // not touched
    EXPECT_EQ(picker->Color, C(224, 255, 224));
    EXPECT_EQ(button->Color, C(144, 238, 144));
    // The set's colours apply only to a button that is not drawn by the desktop theme, so styling
    // it must turn this off.
    EXPECT_FALSE(button->ThemeAware);
    EXPECT_EQ(button->Font.Style, static_cast<unsigned>(fsBold));
    EXPECT_TRUE(button->font().bold());
    // Inside a group box: untouched.
    EXPECT_EQ(nested->Look.Color, TRzFrameLook().Color);
    EXPECT_TRUE(nested->styleSheet().isEmpty());

    // Saving a sample edit writes the section back.
    direct->Look.Color = C(1, 2, 3);
    // The sample edit is the source here: its look is written to the section TEdit, from which
    // other edits are styled.
    s->SaveEditStype(direct);
    EXPECT_EQ(s->Readnteger(QStringLiteral("TEdit"), QStringLiteral("BColor")), C(1, 2, 3));
}

// For each kind of widget the values of its section are checked in the fields. At the end two bars
// are drawn, to show that those fields really reach the screen.
TEST(StyleApplication, PanelsLinesBarsAndPages)
{
    StyleFixture f;
    TAllStype *s = GetAllStype();

    TRzPanel panel;
    s->GetPanelStype(QStringLiteral("CFormTool"), &panel);
    EXPECT_EQ(panel.VisualStyle, 2);
    EXPECT_EQ(panel.GradientDirection, 5);
    EXPECT_EQ(panel.GradientColorStart, C(0, 80, 0));
    EXPECT_EQ(panel.GradientColorStop, C(0, 160, 0));
    TRzPanel other;
    // The two panel readers differ when a section is missing: GetPanelStype sets the stop colour
    // to 500, ShowPanelStypte sets it to 0. The same panel is used for both, so the second call
    // must overwrite the 500.
    s->GetPanelStype(QStringLiteral("Nothing"), &other);
    EXPECT_EQ(other.GradientColorStop, 500);
    s->ShowPanelStypte(QStringLiteral("Nothing"), &other);
    EXPECT_EQ(other.GradientColorStop, 0);

    TRzSeparator line;
    s->ShowLine(QStringLiteral("FormBLine"), &line);
    EXPECT_EQ(line.HighlightLocation, 1);
    EXPECT_EQ(line.Color, C(0, 160, 0));
    EXPECT_EQ(line.HighlightColor, C(224, 255, 224));

    TRzStatusBar status;
    s->GetStatusBarStype(&status);
    EXPECT_EQ(status.VisualStyle, 2);
    EXPECT_EQ(status.GradientColorStart, C(144, 238, 144));

    TRzProgressBar progress;
    s->GetProgressStype(&progress);
    EXPECT_EQ(progress.BarStyle, 2);
    EXPECT_EQ(progress.BarColor, C(0, 160, 0));
    EXPECT_EQ(progress.BorderColor, C(0, 80, 0));

    TRzPageControl pages;
    pages.AddSheet(QStringLiteral("Tab1"), QStringLiteral("One"));
    pages.AddSheet(QStringLiteral("Tab2"), QStringLiteral("Two"));
    s->ShowStypte(&pages);
    EXPECT_EQ(pages.FlatColor, C(0, 80, 0));
    EXPECT_EQ(pages.UnselectedTabColor, C(144, 238, 144));
    // The page colour has to be set on each sheet, since the sheets carry palettes of their own.
    for (TRzTabSheet *t : pages.Sheets())
        EXPECT_EQ(t->palette().color(QPalette::Window), Rgb(224, 255, 224));

    // Rendered: a progress bar at 100 % shows its bar colours, the status bar its gradient start.
    progress.resize(100, 20);
    progress.SetPercent(100);
    const QImage pb = progress.grab().toImage();
    // Read close to the left end and halfway down, clear of the frame. Near allows 8 steps per
    // channel, as a gradient has already moved on a little by then.
    EXPECT_TRUE(Near(QColor(pb.pixel(2, 10)), Rgb(0, 160, 0)))
        << QColor(pb.pixel(2, 10)).name().toStdString();
    status.resize(100, 22);
    const QImage sb = status.grab().toImage();
    // The top row is where the gradient begins, so the start colour is expected there, whatever
    // the horizontal position.
    EXPECT_TRUE(Near(QColor(sb.pixel(50, 0)), Rgb(144, 238, 144)))
        << QColor(sb.pixel(50, 0)).name().toStdString();
}

// The section of a tool bar also holds the look of its buttons. Showing applies that look to each
// button, while saving takes it from the first one alone.
TEST(StyleApplication, ToolBarsAndTheirButtons)
{
    StyleFixture f;
    TAllStype *s = GetAllStype();
    TRzToolbar bar;
    TRzToolButton *first = bar.AddButton(QStringLiteral("ToolButton1"), QStringLiteral("Doors"));
    TRzToolButton *second = bar.AddButton(QStringLiteral("ToolButton2"), QStringLiteral("Maps"));
    s->ShowToolPaStype(QStringLiteral("MainTool"), &bar);
    EXPECT_EQ(bar.TextOptions, 1);
    EXPECT_EQ(bar.VisualStyle, 2);
    EXPECT_EQ(bar.Color, C(144, 238, 144));
    EXPECT_EQ(bar.Font.Color, C(0, 80, 0));
    // Both buttons are checked, because values set only on the first would still pass the save
    // test below.
    for (TRzToolButton *b : {first, second}) {
        EXPECT_EQ(b->VisualStyle, 2);
        EXPECT_EQ(b->GradientColorStyle, 2);
        EXPECT_EQ(b->SelectionColorStart, C(224, 255, 224));
        EXPECT_EQ(b->SelectionColorStop, C(144, 238, 144));
        EXPECT_EQ(b->SelectionFrameColor, C(0, 80, 0));
        EXPECT_EQ(b->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    }
    TRzPanel holder;
    // The height goes to the panel that holds the bar, not to the bar itself.
    s->GetToolPaHeight(&bar, &holder);
    EXPECT_EQ(holder.height(), 36);
    EXPECT_EQ(first->toolTip(), QStringLiteral("Doors"));

    // Saved from the first tool button only.
    first->SelectionColorStart = C(9, 9, 9);
    // The two buttons get different colours, so the value read back shows which of them was saved.
    second->SelectionColorStart = C(8, 8, 8);
    s->SaveToolPaStype(QStringLiteral("SavedTool"), &bar);
    EXPECT_EQ(s->Readnteger(QStringLiteral("SavedTool"), QStringLiteral("ButtonGradientColorStart")),
              C(9, 9, 9));
    // Without a button there is nothing to take the look from, so the button keys must be left out
    // and not written with made-up values.
    TRzToolbar empty;
    s->SaveToolPaStype(QStringLiteral("EmptyTool"), &empty);
    EXPECT_FALSE(
        s->SaveInifiles()->ValueExists(QStringLiteral("EmptyTool"), QStringLiteral("ButtonVisualStyle")));
}

// A grid takes its colours from two sources: the set gives the background and header, the user's
// settings give the colour of the selected line.
TEST(StyleApplication, TreeGridsUseTheSelectedLineColourOfTheSettings)
{
    StyleFixture f;
    // The setting is made before the grid is styled, because the colour is copied into the grid at
    // that moment.
    GetConfig()->SetColorLineSelect(C(255, 128, 0));
    TAllStype *s = GetAllStype();
    TVirtualStringTree vtv;
    s->ShowStypteVTV(QStringLiteral("VTV"), &vtv);
    EXPECT_FALSE(vtv.ThemeAware);
    EXPECT_EQ(vtv.Colors.FocusedSelectionColor, C(255, 128, 0));
    // The one setting serves both states, so the selected line does not change colour when the
    // grid loses the focus.
    EXPECT_EQ(vtv.Colors.UnfocusedSelectionColor, C(255, 128, 0));
    EXPECT_EQ(vtv.Color, C(240, 255, 240));
    EXPECT_EQ(vtv.Header.HeadColor, C(0, 160, 0));
    EXPECT_EQ(vtv.Header.Background, C(144, 238, 144));
    EXPECT_EQ(vtv.Header.Font.Color, C(255, 255, 255));
    EXPECT_EQ(vtv.BorderWidth, 1);
    EXPECT_TRUE(vtv.styleSheet().contains(Rgb(240, 255, 240).name()));

    // "VTVLeft": the header font is read from VTVHeaderFont, but written to VTVLeftHeaderFont,
    // and the selection colours go to section VTV.
    TVirtualStringTree left;
    s->ShowStypteVTV(QStringLiteral("VTVLeft"), &left);
    EXPECT_EQ(left.Header.Font.Color, C(255, 255, 255));
    left.Colors.FocusedSelectionColor = C(1, 1, 1);
    left.Header.Font.Name = QStringLiteral("DejaVu Serif");
    s->SavetypteVTV(QStringLiteral("VTVLeft"), &left);
    // The selection colour saved for the left grid lands in the section VTV, so it is shared with
    // the main grid and not kept for the left one alone.
    EXPECT_EQ(s->Readnteger(QStringLiteral("VTV"), QStringLiteral("FocusedSelectionColor")), C(1, 1, 1));
    EXPECT_EQ(s->ReadString(QStringLiteral("VTVLeftHeaderFont"), QStringLiteral("Name")),
              QStringLiteral("DejaVu Serif"));
    // The font section that is read for display must keep its old name, which proves that the save
    // went to the other section.
    EXPECT_EQ(s->ReadString(QStringLiteral("VTVHeaderFont"), QStringLiteral("Name")),
              QStringLiteral("DejaVu Sans"));

    // The header background was (144, 238, 144) until now. The section name passed here has no
    // effect on the colour chosen.
    s->DoHeadBackColor(&vtv, QStringLiteral("ignored"));
    EXPECT_EQ(vtv.Header.Background, C(0, 80, 0));

    // This overload takes its values from a record, so a look can be shown without being in the
    // set file.
    RVTVStyle rec;
    rec.Color = C(5, 6, 7);
    rec.ShowFrame = true;
    rec.Alignment = 1;
    // The alignment is set on columns, so one must exist before the record is applied.
    vtv.Model()->AddColumn(QStringLiteral("A"));
    s->ShowStypteVTV(rec, &vtv);
    EXPECT_EQ(vtv.Color, C(5, 6, 7));
    EXPECT_EQ(vtv.BorderWidth, 1);
    EXPECT_EQ(vtv.Model()->Column(0).Alignment, 1);
}

// Covers how picture files are found and what is left behind when they are missing. The calls
// differ in this: some clear the target, some leave it alone, and their return values do not mean
// the same.
TEST(StyleApplication, PicturesAndImageLists)
{
    StyleFixture f;
    TAllStype *s = GetAllStype();
    TImageList list;
    list.Width = list.Height = 10;
    list.Add(QImage(10, 10, QImage::Format_ARGB32));
    // A missing file gives the default height of 24 and leaves the list as it was, with its one
    // picture and its width of 10.
    EXPECT_EQ(s->SetPngImageListSize(f.Path(QStringLiteral("missing.png")), &list), 24);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Width, 10);

    const QString strip = f.Path(QStringLiteral("strip.png"));
    StyleFixture::WritePng(strip, 64, 16, Qt::green);
    // The strip is 64 by 16. Its height of 16 is returned, and the list is set to pictures of half
    // the strip's width, 32 by 16, so 64 / 32 = 2 of them are held.
    EXPECT_EQ(s->SetPngImageListSize(strip, &list), 16);
    EXPECT_EQ(list.Width, 32);
    EXPECT_EQ(list.Height, 16);
    EXPECT_EQ(list.Count(), 2);

    TImage image;
    EXPECT_TRUE(s->ShowImage(&image, QStringLiteral("close.png"))); // found in the set folder
    EXPECT_EQ(image.Picture().Format, QStringLiteral("PNG"));
    // A failed load empties the image, so the picture shown before does not stay on screen under
    // the wrong name.
    EXPECT_FALSE(s->ShowImage(&image, QStringLiteral("none.png")));
    EXPECT_TRUE(image.Picture().Empty());
    // For the same missing file ShowImageTemp returns true, so its result does not say whether a
    // picture was found. It is false here only when there is no image to show it in.
    EXPECT_TRUE(s->ShowImageTemp(&image, QStringLiteral("none.png")));
    EXPECT_FALSE(s->ShowImageTemp(nullptr, QStringLiteral("close.png")));

    // A title bar: icon list 0 close, 1 "MaxICO", 2 "MinICO"; caption and close button.
    TRzPanel namePanel;
    TImage ico, nameImage;
    QWidget close;
    TImageList png;
    s->ApplyToolPa(QStringLiteral("CFormTool"), &namePanel, &ico, &nameImage, &png, &close);
    ASSERT_EQ(png.Count(), 3);
    EXPECT_EQ(QColor(png.Image(0).pixel(1, 1)), Rgb(200, 0, 0));
    // StyleFixture paints close.png red and min.png blue, so entry 1, filled from the key MaxICO,
    // is the picture in min.png.
    EXPECT_EQ(QColor(png.Image(1).pixel(1, 1)), Rgb(0, 0, 200));
    EXPECT_EQ(namePanel.Caption, QStringLiteral("Green dialog"));
    // A QWidget is hidden until it is shown, so this proves that the call made the close button
    // visible.
    EXPECT_FALSE(close.isHidden());
}

// The editor watches its controls for changes, so filling them from the set would look like
// editing if their signals got through. The counter below records each signal that does.
TEST(StyleApplication, StyleEditorViewsShowValuesWithoutCountingThemAsEdits)
{
    StyleFixture f;
    TAllStype *s = GetAllStype();
    TRzComboBox type, dir, frame, loc;
    s->ShowPanelSTypeInCbox(&type);
    s->ShowPanelColorDirInCbox(&dir);
    s->ShowLineColorDirInCbox(&loc);
    EXPECT_EQ(type.count(), 3);
    EXPECT_EQ(dir.itemText(0), QStringLiteral("1"));
    // The Chinese console (language 0) shows its choices in Chinese.
    EXPECT_EQ(type.itemText(2), QStringLiteral("渐变"));
    EXPECT_EQ(loc.itemText(0), QStringLiteral("居中"));
    TRzColorComboBox begin, end, flat;
    int edits = 0;
    // Connected only after the boxes were filled, so adding the choices is not counted.
    for (QComboBox *b :
         {static_cast<QComboBox *>(&type), static_cast<QComboBox *>(&dir), static_cast<QComboBox *>(&loc)})
        QObject::connect(b, &QComboBox::currentIndexChanged, [&] { ++edits; });
    for (TRzColorComboBox *c : {&begin, &end, &flat})
        QObject::connect(c, &TRzColorComboBox::ColorChanged, [&] { ++edits; });

    // A null pointer stands for a control the caller does not have. This lets one call serve
    // editor pages with different controls.
    s->ShowPanelStypte(QStringLiteral("CFormTool"), &type, &dir, nullptr, &begin, &end, &flat);
    EXPECT_EQ(edits, 0);
    // The stored value is the data of the entry, not its position. For the direction box the two
    // differ, as its first entry is "1".
    EXPECT_EQ(type.currentData().toInt(), 2);
    EXPECT_EQ(dir.currentData().toInt(), 5);
    EXPECT_EQ(begin.SelectedColor(), C(0, 80, 0));
    EXPECT_EQ(end.SelectedColor(), C(0, 160, 0));

    // Lines: the location box and the check box are detached, the colour pickers are not.
    TRzCheckBox visible;
    QObject::connect(&visible, &QCheckBox::toggled, [&] { ++edits; });
    s->ShowLine(QStringLiteral("FormBLine"), &loc, &begin, &end, &visible);
    // The counter was 0 before this call. The check box went from off to on without being counted,
    // so both counts come from the colour pickers.
    EXPECT_EQ(edits, 2);
    EXPECT_EQ(loc.currentData().toInt(), 1);
    EXPECT_TRUE(visible.isChecked());
    EXPECT_EQ(begin.SelectedColor(), C(224, 255, 224));
    EXPECT_EQ(end.SelectedColor(), C(0, 160, 0));

    s->ShowMainMenu(QStringLiteral("MainMenu"), &begin, &end);
    EXPECT_EQ(begin.SelectedColor(), 100);
    end.SetSelectedColor(C(1, 2, 3));
    // The save reads the colours from the pickers, so the change made to the second one just
    // before is what ends up in the file.
    s->SaveMainMenu(QStringLiteral("MainMenu"), &begin, &end);
    EXPECT_EQ(s->Readnteger(QStringLiteral("MainMenu"), QStringLiteral("SelectionColorEnd")), C(1, 2, 3));

    TRzCheckBox line;
    TRzColorComboBox c[7];
    s->ShowStypteVTVLeft(QStringLiteral("VTV"), &c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &c[6], &line);
    EXPECT_EQ(c[0].SelectedColor(), C(0, 160, 0));
    EXPECT_EQ(c[5].SelectedColor(), 255);
    EXPECT_TRUE(line.isChecked());

    // The tool button keys are shown only for a bar that holds tool buttons.
    TRzToolbar empty;
    TRzColorComboBox frameColor;
    s->ShowToolPaButtonStype(QStringLiteral("MainTool"), &empty, nullptr, nullptr, nullptr, nullptr,
                             &frameColor);
    // A new picker is used for comparison, so the check does not depend on how many colours it
    // offers by default.
    EXPECT_EQ(frameColor.count(), TRzColorComboBox().count()) << "no colour was shown";
    // One button is enough to make the difference: the same call now shows the frame colour.
    empty.AddButton(QStringLiteral("B"), QStringLiteral("B"));
    s->ShowToolPaButtonStype(QStringLiteral("MainTool"), &empty, nullptr, nullptr, nullptr, nullptr,
                             &frameColor);
    EXPECT_EQ(frameColor.SelectedColor(), C(0, 80, 0));

    // Title bar preview from edited values.
    TRzPanel name;
    QWidget holder;
    auto *ico = new TImage(&holder);
    holder.resize(20, 20);
    TImageList png;
    // The values come from the arguments and not from a section, so a title bar can be tried out
    // before it is saved. The icon is switched off by the first of the three flags.
    s->TestToolPaStype(&name, nullptr, ico, nullptr, &png, QString(), s->STypePath() + "min.png",
                       s->STypePath() + "max.png", s->STypePath() + "close.png", QString(),
                       QStringLiteral("Preview"), false, true, false);
    EXPECT_EQ(name.Caption, QStringLiteral("Preview"));
    EXPECT_EQ(png.Count(), 3);
    EXPECT_TRUE(holder.isHidden());
    // The holder was never shown and would count as hidden anyway, so the width going from 20 to 0
    // is the real proof. It frees the space the icon would have taken.
    EXPECT_EQ(holder.width(), 0);
}

// The menu is rebuilt on each call, and old entries are removed first. Otherwise entries would
// pile up each time it is opened.
TEST(StyleApplication, StyleMenu)
{
    StyleFixture f;
    TAllStype *s = GetAllStype();
    QMenu menu;
    menu.addAction(QStringLiteral("old"));
    // With 0 the menu is emptied and nothing is added, so no callback is needed. With 10, further
    // down, the installed sets are listed.
    s->ShowSTypeInMenu(0, &menu, {});
    EXPECT_TRUE(menu.actions().isEmpty());
    int picked = -1;
    // Each entry carries its set number as data. The callback therefore learns which set was
    // picked without relying on the text, which need not be unique.
    s->ShowSTypeInMenu(10, &menu, [&](QAction *a) { picked = a->data().toInt(); });
    ASSERT_EQ(menu.actions().size(), 2);
    // The check mark follows the active set, number 0 here.
    EXPECT_TRUE(menu.actions()[0]->isChecked());
    EXPECT_FALSE(menu.actions()[1]->isChecked());
    EXPECT_EQ(menu.actions()[1]->text(), QStringLiteral("Blue"));
    menu.actions()[1]->trigger();
    EXPECT_EQ(picked, 1);
    QAction act(QStringLiteral("Open door"));
    s->SetActMenu(&act);
    // A new QAction is visible, so it was SetActMenu that hid it under the set "Green".
    EXPECT_FALSE(act.isVisible());
}

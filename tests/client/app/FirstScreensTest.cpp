// The first screens of a fresh install with the style set the program carries, rendered and
// checked by pixels: the login dialog, the start screen, the about box, the main window locked
// and unlocked, the options dialog's six tabs and a map with a door in each state and a
// controller online and offline. Every text meets 4.5:1 against what is drawn behind it, the
// caption bars show their texts and icons, and map objects draw their state pictures. Each
// screen is left beside the test program as first-<screen>.png for a person to look at.
#include "AppTestEnv.h"
#include "TextContrast.h"
#include "client/data/DataTestEnv.h"
#include "client/maps/FakeDevLookup.h"

#include "app/TFrmConfig.h"
#include "app/TFrmLiveEventMain.h"
#include "data/TFrmLogin.h"
#include "data/TFrmStart.h"
#include "data/TUser.h"
#include "foundation/FormMessages.h"
#include "foundation/TAllStype.h"
#include "foundation/TConfig.h"
#include "foundation/TFrmStypeConfig.h"
#include "foundation/TImage.h"
#include "maps/TAllMapObject.h"
#include "maps/TMapBHardware.h"
#include "maps/TMapBObject.h"
#include "maps/TXMLMap.h"
#include "maps/TXMLMapItem.h"
#include "maps/TXMitemObject.h"
#include "mapui/TFrmMapItem.h"
#include "platform/IniFile.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QSystemTrayIcon>

#include <gtest/gtest.h>

namespace {

using vmtest::PlaceIn;

constexpr double BodyText = 4.5;

const QStringList ColourSamples = {QStringLiteral("DisableEmpColor"),  QStringLiteral("EmpLeaveColor"),
                                   QStringLiteral("OutTimeEmpColor"),  QStringLiteral("ChangeEmpCardColor"),
                                   QStringLiteral("NoAccessEmpColor"), QStringLiteral("ChangeEmpAccessColor"),
                                   QStringLiteral("NoKQEmpColor"),     QStringLiteral("ControlDisable"),
                                   QStringLiteral("LogColorOk"),       QStringLiteral("LogColorErr")};

class FirstScreensTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.Start(0));
        SetShippedStypeFolder(QStringLiteral(":/stype/Stype0"));
        FreeAllStype();
        AllUser = new TAllUser();
        ASSERT_TRUE(AllUser->Login(QStringLiteral("admin"), QStringLiteral("admin")));
    }
    void TearDown() override
    {
        FreeFrmStart();
        FreeFrmConfig();
        FreeAllStype();
        SetShippedStypeFolder(QString());
    }

    static QImage Shot(QWidget &w, const char *name)
    {
        w.show();
        for (int i = 0; i < 4; ++i)
            QApplication::processEvents();
        const QImage img = w.grab().toImage();
        const QString out = QDir(QString::fromStdString(vmtest::outputFolder())).filePath(QString::fromLatin1(name));
        img.save(out);
        std::printf("%s: %s\n", name, qPrintable(out));
        return img;
    }

    // Every text of the window meets the ratio; Exempt names texts whose colour the program
    // fixes whatever the set says.
    static void CheckTexts(QWidget &w, const QImage &img, int minimum, const QStringList &exempt = {})
    {
        const QList<vmtest::TextPlace> texts = vmtest::TextsOf(&w);
        EXPECT_GE(texts.size(), minimum) << "texts found";
        for (const vmtest::TextPlace &t : texts) {
            if (exempt.contains(t.name))
                continue;
            const vmtest::TextLook look =
                vmtest::MeasureText(img, t.area, t.text.trimmed().size() <= 3 ? 1 : 3);
            EXPECT_GE(look.ratio, BodyText)
                << qPrintable(t.name) << " \"" << qPrintable(t.text) << "\": " << qPrintable(look.text.name())
                << " on " << qPrintable(look.back.name());
            // A few pixels per character at least (a lone "." has four or so).
            const int characters = int(QString(t.text).remove(QLatin1Char(' ')).size());
            EXPECT_GE(look.textPixels, 2 * characters)
                << qPrintable(t.name) << " \"" << qPrintable(t.text) << "\" is not drawn";
        }
    }

    // A caption bar's title is drawn whole, not cut by the room its bar gives it.
    static void ExpectWholeTitle(TRzPanel *ATitle)
    {
        ASSERT_TRUE(ATitle->isVisible());
        EXPECT_FALSE(ATitle->Caption.isEmpty());
        EXPECT_LE(QFontMetrics(ATitle->Font.ToQFont()).horizontalAdvance(ATitle->Caption), ATitle->width())
            << qPrintable(ATitle->Caption);
    }

    // A picture control shows a drawing (not nothing, not one flat colour).
    static void ExpectPicture(QWidget &w, const QImage &img, QWidget *picture, const char *what)
    {
        ASSERT_TRUE(picture->isVisibleTo(&w)) << what;
        EXPECT_GE(vmtest::ColourCount(img, PlaceIn(&w, picture)), 4) << what << " shows a picture";
    }

    vmtest::DataEnv env;
    vmtest::MessageLog messages;
};

TEST_F(FirstScreensTest, TheSetComesWithEveryPictureItNames)
{
    TAllStype *s = GetAllStype();
    ASSERT_EQ(s->DefaultStypeName(), QStringLiteral("Stype0"));
    ASSERT_TRUE(QFileInfo::exists(s->STypePath() + QStringLiteral("Stype.ini")));
    // Every picture key names a file of the set, and the set's files are installed beside it.
    IniFile ini(s->STypePath() + QStringLiteral("Stype.ini"));
    int pictures = 0;
    for (const QString &section : ini.ReadSections())
        for (const IniFile::Pair &p : ini.ReadSectionValues(section))
            if (p.second.endsWith(QLatin1String(".png"))) {
                ++pictures;
                EXPECT_TRUE(QFileInfo(s->STypePath() + p.second).isFile())
                    << qPrintable(section) << "/" << qPrintable(p.first) << " = " << qPrintable(p.second);
            }
    EXPECT_GE(pictures, 16 + 15 + 15) << "the hardware pictures and both icon strips at least";
}

TEST_F(FirstScreensTest, LoginDialog)
{
    TFrmLogin d;
    d.Edt_PassWard->setText(QStringLiteral("admin"));
    d.show();
    d.Edt_PassWard->deselect(); // the desktop's selection colours are not the set's
    const QImage img = Shot(d, "first-login.png");
    ExpectWholeTitle(d.PanelSoftNameX);
    const RSoftware soft = GetConfig()->Software();
    ASSERT_TRUE(d.PanelFormTop->isVisibleTo(&d)) << "the caption bar";
    EXPECT_EQ(d.PanelSoftNameX->Caption, soft.FrmLoginCaption);
    EXPECT_FALSE(soft.FrmLoginCaption.isEmpty());
    ASSERT_TRUE(d.PanelBCaption->isVisibleTo(&d));
    EXPECT_EQ(d.PanelBCaption->Caption, soft.FrmLoginStr1);
    CheckTexts(d, img, 7);
    ExpectPicture(d, img, d.MainImageICO, "caption icon");
    ExpectPicture(d, img, d.ImageLog, "logo");
    ExpectPicture(d, img, d.ToolButtonClose, "close button");
    // The fields are white-ish and the typed code dark: readable at a glance.
    const vmtest::TextLook code =
        vmtest::MeasureText(img, PlaceIn(&d, d.Edt_UserCode).adjusted(3, 3, -3, -3));
    EXPECT_GT(vmtest::Luminance(code.back), 0.8);
}

TEST_F(FirstScreensTest, StartScreenAndAboutBox)
{
    TFrmStart *s = GetFrmStart();
    s->First = true;
    s->SetValue(true);
    int counter = 0;
    for (int i = 0; i < 10; ++i) // half way
        ShowStartStep(QStringLiteral("加载控制器"), counter, 20);
    const QImage start = Shot(*s, "first-start.png");
    ExpectWholeTitle(s->PanelSoftNameX);
    EXPECT_FALSE(s->LabelSoftName->text().isEmpty());
    CheckTexts(*s, start, 4);
    ExpectPicture(*s, start, s->ImageICO, "logo");
    // The step bar's filled half stands out from its empty half (3:1, as for any graphic).
    const QRect bar = PlaceIn(s, s->ProgressBar).adjusted(2, 2, -2, -2);
    ASSERT_TRUE(s->ProgressBar->isVisibleTo(s));
    const QColor filled = start.pixelColor(bar.left() + bar.width() / 4, bar.center().y());
    const QColor empty = start.pixelColor(bar.right() - bar.width() / 4, bar.center().y());
    EXPECT_GE(vmtest::Contrast(filled, empty), 3.0)
        << qPrintable(filled.name()) << " / " << qPrintable(empty.name());
    s->hide();

    s->First = false;
    s->SetValue(false);
    const QImage about = Shot(*s, "first-about.png");
    CheckTexts(*s, about, 5);
    EXPECT_TRUE(s->ValueLabels.first()->isVisibleTo(s)) << "the publisher lines";
    // Each publisher line is whole: its text fits its field, and the field lies inside the box.
    for (TRzLabel *v : s->ValueLabels) {
        if (v->text().isEmpty() || !v->isVisibleTo(s))
            continue;
        EXPECT_LE(v->fontMetrics().horizontalAdvance(v->text()), v->width()) << qPrintable(v->text()) << " is cut";
        EXPECT_LE(v->mapTo(s, QPoint(v->width(), 0)).x(), s->width()) << qPrintable(v->text()) << " runs out of the box";
    }
    ExpectPicture(*s, about, s->ImageICO, "logo");
    ExpectPicture(*s, about, s->ToolButtonClose, "close button");
}

TEST_F(FirstScreensTest, MainWindowLockedAndUnlocked)
{
    TFrmLiveEventMain w;
    w.resize(1000, 680);
    w.StartForm(); // as the start-up does: the version field
    const QImage locked = Shot(w, "first-main-locked.png");
    EXPECT_EQ(w.PanelSoftNameX->Caption, GetConfig()->Software().SoftwareName);
    ExpectWholeTitle(w.PanelSoftNameX);
    ASSERT_TRUE(CurUser && CurUser->Lock());
    // The lock text is drawn in the pure red the program fixes for it.
    CheckTexts(w, locked, 4, {QStringLiteral("FieldStatusLoginStatus")});
    ExpectPicture(w, locked, w.MainImageICO, "caption icon");
    // The program's icon (task bar, tray) is the set's.
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    if (w.Tray) {
        EXPECT_FALSE(w.Tray->icon().isNull()) << "tray icon";
    }
    for (QWidget *b : QList<QWidget *>{w.ButtonMin, w.ButtonNamorl, w.ToolButtonClose})
        ExpectPicture(w, locked, b, qPrintable(b->objectName()));
    // Every entry of the system menu carries a drawing of the set.
    for (QAction *a : w.PopupMenuSystem->actions()) {
        if (a->isSeparator())
            continue;
        SCOPED_TRACE(a->text().toStdString());
        ASSERT_FALSE(a->icon().isNull());
        const QImage icon = a->icon().pixmap(16, 16).toImage();
        EXPECT_GE(vmtest::ColourCount(icon, icon.rect()), 4);
    }
    Shot(*w.PopupMenuSystem, "first-system-menu.png");
    w.PopupMenuSystem->hide();

    vmtest::AnswerLogin(QStringLiteral("admin"), QStringLiteral("admin"));
    w.SetLock(false);
    ASSERT_FALSE(CurUser->Lock());
    const QImage unlocked = Shot(w, "first-main-unlocked.png");
    CheckTexts(w, unlocked, 4);
}

TEST_F(FirstScreensTest, OptionsDialogAllSixTabs)
{
    TFrmConfig *d = GetFrmConfig();
    ASSERT_EQ(d->PageControl->count(), 6);
    for (int i = 0; i < d->PageControl->count(); ++i) {
        SCOPED_TRACE(d->PageControl->tabText(i).toStdString());
        d->PageControl->setCurrentIndex(i);
        const QImage img = Shot(*d, QStringLiteral("first-options-%1.png").arg(i + 1).toLatin1().constData());
        // The colour samples show the operator's own row colours (Config.ini), not the set's.
        CheckTexts(*d, img, 6, ColourSamples);
    }
}

TEST_F(FirstScreensTest, MapObjectsDrawTheirStatePictures)
{
    FakeDevLookup lookup;
    lookup.AddControl(7, QStringLiteral("控制器 1"));
    lookup.AddControl(8, QStringLiteral("控制器 2"));
    lookup.AddDoor(70, 7, 0, QStringLiteral("前门"));
    lookup.AddDoor(71, 7, 1, QStringLiteral("后门"));
    lookup.AddDoor(80, 8, 0, QStringLiteral("侧门"));
    RMapData map{0, QStringLiteral("地图1"), QString(), 0, 0, false, 0x00FFFFFF};
    TXMLMap maps;
    maps.AddMap(map);
    TXMLMapItem items;
    const std::pair<int, qint32> placed[] = {
        {mdDoor, 70}, {mdDoor, 71}, {mdDoor, 80}, {mdControl, 7}, {mdControl, 8}};
    QList<RMapItemData> list;
    int left = 20;
    for (const auto &[kind, id] : placed) {
        RMapItemData item{0, 0, kind, map.MapID, id, QString()};
        items.AddMapItem(item);
        TXMitemObject(item.MapItemID).SetInt(QStringLiteral("Left"), left);
        TXMitemObject(item.MapItemID).SetInt(QStringLiteral("Top"), 30);
        list << item;
        left += 150;
    }
    TAllMapObject objects(list);
    TFrmMapItem window(map);
    window.resize(left + 20, 260);
    window.ShowObjects(&objects);
    RControlStatusDsp status; // controller 7 online, its first door open and its second closed
    status.Control.ControlID = 7;
    status.Control.Enabled = true;
    status.ControlStatus.Online = true;
    status.ControlStatus.DoorStatus = 0x01;
    objects.ControlStatusEvent(status);
    window.show();
    QApplication::processEvents();
    const QImage img = window.Surface()->grab().toImage();
    img.save(QDir(QString::fromStdString(vmtest::outputFolder())).filePath(QStringLiteral("first-map.png")));

    ASSERT_EQ(objects.Objects().size(), 5);
    QList<QImage> faces;
    for (TMapBObject *o : objects.Objects()) {
        const QRect r(o->Panel()->mapTo(window.Surface(), QPoint(0, 0)), o->Panel()->size());
        // The picture part, above the caption line.
        const QRect pic = r.adjusted(0, 2, 0, -o->Panel()->fontMetrics().height() - 4);
        faces << img.copy(pic);
        auto *hardware = dynamic_cast<TMapBHardware *>(o);
        ASSERT_NE(hardware, nullptr);
        SCOPED_TRACE(hardware->PictureKey().toStdString());
        EXPECT_GE(vmtest::ColourCount(img, pic), 8) << "a drawn state picture, not a flat tile";
        // The set's picture of the state is what the object shows, centred in its picture part.
        const QImage state(GetAllStype()->ReadImage(QStringLiteral("Hardware"), hardware->PictureKey()));
        ASSERT_FALSE(state.isNull()) << "the set has the state's picture";
        ASSERT_TRUE(pic.width() >= state.width() && pic.height() >= state.height());
        // (the best place within a few pixels of the centre: the face's frame moves it a little)
        const QPoint centre(pic.center().x() - state.width() / 2, pic.center().y() - state.height() / 2);
        int opaque = 0, same = 0;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                int o = 0, m = 0;
                for (int y = 0; y < state.height(); ++y)
                    for (int x = 0; x < state.width(); ++x)
                        if (qAlpha(state.pixel(x, y)) == 255) {
                            ++o;
                            const QPoint at = centre + QPoint(dx + x, dy + y);
                            m += img.rect().contains(at) &&
                                 (img.pixel(at) | 0xFF000000u) == (state.pixel(x, y) | 0xFF000000u);
                        }
                opaque = o;
                same = std::max(same, m);
            }
        EXPECT_GT(opaque, 50);
        EXPECT_GE(same, opaque * 9 / 10) << "the picture's own pixels on the map";
        const vmtest::TextLook caption =
            vmtest::MeasureText(img, QRect(r.left(), pic.bottom() + 1, r.width(), r.bottom() - pic.bottom()));
        EXPECT_GE(caption.ratio, BodyText) << "the object's name";
    }
    // Open, closed and unknown doors, and online and offline controllers, look different.
    // Differing pixels, as a share of the pixels either picture draws on the map's white.
    auto differ = [](const QImage &a, const QImage &b) {
        int n = 0, drawn = 0;
        const QRgb white = qRgb(255, 255, 255);
        for (int y = 0; y < std::min(a.height(), b.height()); ++y)
            for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
                n += a.pixel(x, y) != b.pixel(x, y);
                drawn += (a.pixel(x, y) | 0xFF000000u) != white || (b.pixel(x, y) | 0xFF000000u) != white;
            }
        return drawn > 0 ? double(n) / drawn : 0.0;
    };
    EXPECT_GT(differ(faces[0], faces[1]), 0.2) << "open / closed";
    EXPECT_GT(differ(faces[1], faces[2]), 0.2) << "closed / unknown";
    EXPECT_GT(differ(faces[0], faces[2]), 0.2) << "open / unknown";
    EXPECT_GT(differ(faces[3], faces[4]), 0.1) << "online / offline";
}

// The style editor reads the shipped set and writes it back unchanged: a "保存" without a change
// keeps every value (and so the look), and the set holds every key the save writes. A "另存为"
// makes a set of the same values with its own copy of every picture.
TEST_F(FirstScreensTest, TheEditorSavesTheShippedSetAsItIs)
{
    auto values = [] {
        IniFile ini(GetAllStype()->STypePath() + QStringLiteral("Stype.ini"));
        QMap<QString, QString> out;
        for (const QString &section : ini.ReadSections())
            for (const IniFile::Pair &p : ini.ReadSectionValues(section))
                out.insert(section.toLower() + u'/' + p.first.toLower(), p.second);
        return out;
    };
    auto same = [](const QMap<QString, QString> &before, const QMap<QString, QString> &after) {
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            EXPECT_TRUE(before.contains(it.key()))
                << "the save adds " << qPrintable(it.key()) << "=" << qPrintable(it.value());
            if (before.contains(it.key())) {
                EXPECT_EQ(before.value(it.key()), it.value()) << qPrintable(it.key());
            }
        }
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            EXPECT_TRUE(after.contains(it.key())) << "the save leaves out " << qPrintable(it.key());
    };
    const QMap<QString, QString> before = values();
    const QString shippedFolder = GetAllStype()->STypePath();
    TFrmStypeConfig ed;
    ed.AskFont = [](QFont &) { return false; };
    ed.AskPicture = [](const QString &) { return QString(); };
    ed.AskStypeName = [](QString &name) {
        name = QStringLiteral("Mine");
        return true;
    };
    ed.show();
    QApplication::processEvents();
    ed.BitBtn_OK->click();
    QApplication::processEvents();
    {
        SCOPED_TRACE("保存");
        same(before, values());
    }

    ed.ButtonSaveas->click();
    QApplication::processEvents();
    ASSERT_EQ(GetAllStype()->DefaultStype(), 1);
    ASSERT_NE(GetAllStype()->STypePath(), shippedFolder);
    {
        SCOPED_TRACE("另存为");
        same(before, values());
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (it.value().endsWith(QLatin1String(".png"))) {
            QFile mine(GetAllStype()->STypePath() + it.value()), shipped(shippedFolder + it.value());
            ASSERT_TRUE(mine.open(QIODevice::ReadOnly) && shipped.open(QIODevice::ReadOnly))
                << qPrintable(it.value());
            EXPECT_EQ(mine.readAll(), shipped.readAll()) << qPrintable(it.value());
        }
}

// Picking another set in the style menu redraws every open window with that set's values at
// once (edits, caption bars, tab strips, status bar, the empty background), and picking the
// shipped set again brings back exactly the first look.
TEST_F(FirstScreensTest, SwitchingToAnotherSetAndBackRedrawsEveryOpenWindow)
{
    TAllStype *s = GetAllStype();
    // Set 1: the shipped set with other colours for the parts each window shows.
    const QString set1 = env.Folder() + QStringLiteral("/Config/Stype/Stype1/");
    ASSERT_TRUE(QDir().mkpath(set1));
    ASSERT_TRUE(
        QFile::copy(s->STypePath() + QStringLiteral("Stype.ini"), set1 + QStringLiteral("Stype.ini")));
    QFile::setPermissions(set1 + QStringLiteral("Stype.ini"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QColor edit(255, 242, 204), status(217, 234, 211), tab(244, 204, 204), body(252, 229, 205);
    const QColor caption(39, 78, 19);
    auto colour = [](const QColor &c) { return c.red() | c.green() << 8 | c.blue() << 16; };
    {
        IniFile ini(set1 + QStringLiteral("Stype.ini"));
        ini.WriteInteger(QStringLiteral("TEdit"), QStringLiteral("BColor"), colour(edit));
        ini.WriteInteger(QStringLiteral("StatusBar"), QStringLiteral("FlatColor"), colour(status));
        ini.WriteInteger(QStringLiteral("PageControl"), QStringLiteral("Unselected"), colour(tab));
        ini.WriteInteger(QStringLiteral("Form"), QStringLiteral("FormOtherColor"), colour(body));
        for (const char *bar : {"CFormTool", "LoginTool", "MainFormTool"}) {
            ini.WriteInteger(QLatin1String(bar), QStringLiteral("GradientColorStart"), colour(caption));
            ini.WriteInteger(QLatin1String(bar), QStringLiteral("GradientColorStop"), colour(caption));
        }
        IniFile list(env.Folder() + QStringLiteral("/Config/Stype/StypeConfig.ini"));
        list.WriteString(QStringLiteral("Stype"), QStringLiteral("1"), QStringLiteral("Green"));
    }
    FreeAllStype();

    TFrmLiveEventMain main;
    main.resize(1000, 680);
    TFrmLogin login;
    TFrmConfig *options = GetFrmConfig();
    TFrmStart *about = GetFrmStart();
    const QList<QWidget *> windows{&main, &login, options, about};
    auto grabAll = [&] {
        for (QWidget *w : windows)
            w->show();
        for (int i = 0; i < 4; ++i)
            QApplication::processEvents();
        QList<QImage> out;
        for (QWidget *w : windows)
            out << w->grab().toImage();
        return out;
    };
    grabAll(); // showing the main window locks the client: unlock it for the style menu
    vmtest::AnswerLogin(QStringLiteral("admin"), QStringLiteral("admin"));
    main.SetLock(false);
    ASSERT_FALSE(CurUser->Lock());
    const QList<QImage> first = grabAll();
    auto pick = [&](int set) {
        for (QAction *a : main.N_FrmStype->actions())
            if (a->data().toInt() == set)
                a->trigger();
        ASSERT_EQ(GetAllStype()->DefaultStype(), set);
    };

    // Where each window shows the parts the sets colour differently, clear of texts.
    struct Probe
    {
        int window;
        QWidget *child;
        QPoint at;
        QColor green;
        const char *what;
    };
    QTabBar *tabs = options->PageControl->tabBar();
    const QRect second = tabs->tabRect(1);
    QList<Probe> probes{{1, login.Edt_UserCode, {login.Edt_UserCode->width() - 4, 4}, edit, "login edit"},
                        {0,
                         main.StatusBar,
                         {main.StatusBar->width() - 3, main.StatusBar->height() / 2},
                         status,
                         "status bar"},
                        {0,
                         main.PanelClient,
                         {main.PanelClient->width() / 2, main.PanelClient->height() / 2},
                         body,
                         "empty background"},
                        {2, tabs, second.topLeft() + QPoint(3, second.height() - 4), tab, "unselected tab"}};
    const QList<TRzPanel *> bars{main.cntHeader, login.cntHeader, options->cntHeader, about->cntHeader};
    const QList<TRzPanel *> buttons{main.PanelSystemICO, login.PanelSystemICO, options->PanelSystemICO,
                                    about->PanelSystemICO};
    for (int i = 0; i < bars.size(); ++i) // between the title and the caption buttons
        probes.append({i, bars[i], {bars[i]->width() - buttons[i]->width() - 3, 3}, caption, "caption bar"});
    auto at = [&](const QList<QImage> &shots, const Probe &p) {
        return shots[p.window].pixelColor(PlaceIn(windows[p.window], p.child).topLeft() + p.at);
    };

    pick(1);
    const QList<QImage> green = grabAll();
    for (const Probe &p : probes)
        EXPECT_EQ(at(green, p), p.green) << qPrintable(windows[p.window]->objectName()) << " " << p.what;

    pick(0);
    const QList<QImage> back = grabAll();
    for (int i = 0; i < windows.size(); ++i) {
        const QString dir = QString::fromStdString(vmtest::outputFolder()) + QStringLiteral("/first-switch-");
        green[i].save(dir + windows[i]->objectName() + QStringLiteral("-green.png"));
        back[i].save(dir + windows[i]->objectName() + QStringLiteral("-back.png"));
    }
    for (const Probe &p : probes) {
        EXPECT_NE(at(first, p), p.green) << p.what;
        EXPECT_EQ(at(back, p), at(first, p)) << qPrintable(windows[p.window]->objectName()) << " " << p.what;
    }
    for (QWidget *w : windows)
        w->hide();
}

} // namespace

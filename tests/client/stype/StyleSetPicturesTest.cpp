// The default style set's pictures as the program embeds them (":/stype/Stype0/"): one per SVG
// source at the SVG's size, drawn rather than flat, the door states told apart by shape at every
// size, the strips of one size, caption glyphs readable on their faces and on the right keys.
// Leaves StyleSetContactSheet.png beside the test program for a person to look at.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QXmlStreamReader>

#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

const QString Res = QStringLiteral(":/stype/Stype0/");

QString SourceDir()
{
    return qEnvironmentVariable("VM_SOURCE_DIR") + QStringLiteral("/client/stype/Stype0");
}

// The names (without ".svg") of the SVG sources.
QStringList Sources()
{
    QStringList names;
    for (const QString &f : QDir(SourceDir()).entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name))
        names << f.chopped(4);
    return names;
}

// The width and height attributes of an SVG's root element.
QSize SvgSize(const QString &name)
{
    QFile f(SourceDir() + QLatin1Char('/') + name + QStringLiteral(".svg"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&f);
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("svg"))
            return QSize(xml.attributes().value(QLatin1String("width")).toInt(),
                         xml.attributes().value(QLatin1String("height")).toInt());
    }
    return {};
}

QImage Picture(const QString &name)
{
    QImage img(Res + name + QStringLiteral(".png"));
    return img.isNull() ? img : img.convertToFormat(QImage::Format_ARGB32);
}

// Relative luminance (0 ... 1) of a colour, as the contrast rules of text define it.
double Luminance(QRgb c)
{
    auto lin = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(qRed(c)) + 0.7152 * lin(qGreen(c)) + 0.0722 * lin(qBlue(c));
}

double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// One bit per pixel: covered (alpha at least half) or not.
QVector<bool> AlphaMask(const QImage &img)
{
    QVector<bool> m;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            m << (qAlpha(img.pixel(x, y)) >= 128);
    return m;
}

// One bit per pixel: dark or light when laid on white (what a grey-scale view shows).
QVector<bool> DarkMask(const QImage &img)
{
    QVector<bool> m;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            const int a = qAlpha(p);
            auto over = [a](int v) { return (v * a + 255 * (255 - a)) / 255; };
            m << (Luminance(qRgb(over(qRed(p)), over(qGreen(p)), over(qBlue(p)))) < 0.2);
        }
    return m;
}

double Differing(const QVector<bool> &a, const QVector<bool> &b)
{
    if (a.size() != b.size() || a.isEmpty())
        return 1;
    int n = 0;
    for (int i = 0; i < a.size(); ++i)
        n += a[i] != b[i];
    return double(n) / a.size();
}

// The bounding box of the pixels lighter than the given luminance.
QRect LightBox(const QImage &img, double above)
{
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) == 255 && Luminance(img.pixel(x, y)) > above)
                box |= QRect(x, y, 1, 1);
    return box;
}

const char *const Sizes[] = {"S", "M", "B"};
const char *const DoorStates[] = {"DoorOnline", "DoorUnline", "DoorDisline"};

TEST(StyleSetPictures, EveryPictureAWindowShowsShips)
{
    // The pictures the windows read, by the key's file name: a missing one shows nothing.
    QStringList wanted = {"Software_ICO",
                          "FormLogin_FormLoginICO",
                          "FormLogin_FormLoginBackImage",
                          "FormLogin_FormLoginBottomBackImage",
                          "FormAbout_FormAboutBack",
                          "FormAbout_FormAboutLog",
                          "MainFormTool_BackImage",
                          "MainFormTool_LeftBackImage",
                          "MainFormTool_RightBackImage",
                          "MainFormTool_EditMainFormICO"};
    for (const char *tool : {"CFormTool", "LoginTool", "MainFormTool"})
        for (const char *key : {"ICO", "MinICO", "MaxICO", "CloseICO", "NameImage"})
            wanted << QStringLiteral("%1_%2").arg(QLatin1String(tool), QLatin1String(key));
    for (int i = 1; i <= 15; ++i)
        wanted << QStringLiteral("MainTool_ICO%1").arg(i) << QStringLiteral("MainMenu_ICO%1").arg(i);
    for (const char *k :
         {"485Online", "ControlDis", "ControlOnline", "ControlUnline", "Dis485", "Tcpip", "UnLink485"})
        wanted << QStringLiteral("Hardware_%1").arg(QLatin1String(k));
    for (const char *state : DoorStates)
        for (const char *size : Sizes)
            wanted << QStringLiteral("Hardware_%1%2").arg(QLatin1String(state), QLatin1String(size));
    const QStringList have = Sources();
    for (const QString &w : wanted) {
        EXPECT_TRUE(have.contains(w)) << "no source " << qPrintable(w) << ".svg";
        EXPECT_TRUE(QFile::exists(Res + w + QStringLiteral(".png"))) << "not embedded: " << qPrintable(w);
    }
}

TEST(StyleSetPictures, EverySourceRendersDrawnAtItsSize)
{
    const QStringList names = Sources();
    ASSERT_FALSE(names.isEmpty()) << qPrintable(SourceDir());
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        const QImage img = Picture(name);
        ASSERT_FALSE(img.isNull());
        const QSize size = SvgSize(name);
        EXPECT_TRUE(size.isValid() && !size.isEmpty());
        EXPECT_EQ(img.size(), size);
        // Drawn: a fair part of it covered, and more than one shade where it is.
        int covered = 0;
        double lo = 1, hi = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb p = img.pixel(x, y);
                if (qAlpha(p) < 128)
                    continue;
                ++covered;
                lo = std::min(lo, Luminance(p));
                hi = std::max(hi, Luminance(p));
            }
        EXPECT_GE(covered, img.width() * img.height() / 10);
        EXPECT_GT(hi - lo, 0.04) << "a flat colour";
    }
    // Nothing embedded without a source (a picture left over from a removed drawing).
    for (const QString &f : QDir(Res).entryList({QStringLiteral("*.png")}, QDir::Files))
        EXPECT_TRUE(names.contains(f.chopped(4))) << qPrintable(f);
}

TEST(StyleSetPictures, DoorStatesDifferInShapeAtEverySize)
{
    for (const char *size : Sizes) {
        QVector<QVector<bool>> masks;
        for (const char *state : DoorStates)
            masks << AlphaMask(
                Picture(QStringLiteral("Hardware_%1%2").arg(QLatin1String(state), QLatin1String(size))));
        for (int a = 0; a < 3; ++a)
            for (int b = a + 1; b < 3; ++b)
                EXPECT_GE(Differing(masks[a], masks[b]), 0.06)
                    << "size " << size << ": " << DoorStates[a] << " and " << DoorStates[b]
                    << " share their outline";
    }
}

TEST(StyleSetPictures, SmallDoorsAreDrawnForTheirSize)
{
    // A big picture scaled down blurs into half-covered pixels; one drawn for 24 px keeps its
    // edges on the pixel grid.
    auto blurred = [](const QImage &img) {
        int partial = 0, covered = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const int a = qAlpha(img.pixel(x, y));
                covered += a > 0;
                partial += a > 40 && a < 215;
            }
        return covered ? double(partial) / covered : 1.0;
    };
    for (const char *state : DoorStates) {
        SCOPED_TRACE(state);
        const QImage small = Picture(QStringLiteral("Hardware_%1S").arg(QLatin1String(state)));
        const QImage big = Picture(QStringLiteral("Hardware_%1B").arg(QLatin1String(state)));
        ASSERT_EQ(small.size(), QSize(24, 24));
        const QImage scaled = big.scaled(small.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_LT(blurred(small), 0.25);
        EXPECT_LT(blurred(small), blurred(scaled));
    }
}

TEST(StyleSetPictures, ControllerAndLinkStatesDifferInGreyScale)
{
    // Told apart without colour: the dark and light parts differ, not only the hue.
    const QList<QStringList> groups = {
        {"Hardware_ControlOnline", "Hardware_ControlUnline", "Hardware_ControlDis"},
        {"Hardware_485Online", "Hardware_UnLink485", "Hardware_Dis485"}};
    for (const QStringList &g : groups)
        for (int a = 0; a < g.size(); ++a)
            for (int b = a + 1; b < g.size(); ++b)
                EXPECT_GE(Differing(DarkMask(Picture(g[a])), DarkMask(Picture(g[b]))), 0.03)
                    << qPrintable(g[a]) << " and " << qPrintable(g[b]);
}

TEST(StyleSetPictures, StripsHaveOneSizeAndNoRepeats)
{
    // A strip takes ICO1's size; a wider picture would be cut into several, a missing one would
    // move every later picture to the wrong action.
    for (const char *section : {"MainTool", "MainMenu"}) {
        SCOPED_TRACE(section);
        QList<QImage> strip;
        for (int i = 1; i <= 15; ++i)
            strip << Picture(QStringLiteral("%1_ICO%2").arg(QLatin1String(section)).arg(i));
        ASSERT_FALSE(strip[0].isNull());
        EXPECT_LE(strip[0].width(), 40);
        for (int i = 0; i < strip.size(); ++i) {
            EXPECT_EQ(strip[i].size(), strip[0].size()) << "ICO" << i + 1;
            for (int j = i + 1; j < strip.size(); ++j)
                EXPECT_NE(strip[i], strip[j]) << "ICO" << i + 1 << " and ICO" << j + 1;
        }
    }
}

TEST(StyleSetPictures, CaptionButtonsReadOnTheirFaceAndSitOnTheirKeys)
{
    for (const char *tool : {"CFormTool", "LoginTool", "MainFormTool"}) {
        SCOPED_TRACE(tool);
        const QString t = QLatin1String(tool);
        const QImage close = Picture(t + QStringLiteral("_CloseICO"));
        const QImage minimise = Picture(t + QStringLiteral("_MaxICO")); // shown on the minimise button
        const QImage maximise = Picture(t + QStringLiteral("_MinICO")); // shown on the maximise button
        ASSERT_FALSE(close.isNull() || minimise.isNull() || maximise.isNull());
        // One list holds the three: the close picture sizes it, cut to at most 32 x 32, and a
        // wider picture would be cut into several.
        EXPECT_LE(close.width(), 32);
        EXPECT_LE(close.height(), 32);
        EXPECT_EQ(minimise.size(), close.size());
        EXPECT_EQ(maximise.size(), close.size());
        for (const QImage *native : {&close, &minimise, &maximise}) {
            // As drawn, and shrunk to the small icon size a tool button without its own icon
            // size uses: the face beside the glyph against the glyph's lightest pixel.
            for (const QImage &img :
                 {*native, native->scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation)}) {
                const QRgb face = img.pixel(img.width() / 5, img.height() / 2);
                QRgb glyph = face;
                for (int y = img.height() / 4; y < img.height() * 3 / 4; ++y)
                    for (int x = img.width() / 4; x < img.width() * 3 / 4; ++x)
                        if (Luminance(img.pixel(x, y)) > Luminance(glyph))
                            glyph = img.pixel(x, y);
                EXPECT_EQ(qAlpha(face), 255) << img.width() << " px";
                EXPECT_GE(Contrast(face, glyph), 4.5) << img.width() << " px";
            }
        }
        // The minimise glyph is a flat bar, the maximise glyph a box.
        const QRect bar = LightBox(minimise, 0.7), box = LightBox(maximise, 0.7);
        EXPECT_LT(bar.height() * 3, bar.width()) << "MaxICO holds no minimise bar";
        EXPECT_GT(box.height() * 3, box.width() * 2) << "MinICO holds no maximise box";
        EXPECT_GE(Differing(DarkMask(close), DarkMask(maximise)), 0.05);
    }
}

TEST(StyleSetPictures, SetListNamesSetZero)
{
    ASSERT_TRUE(QFile::exists(QStringLiteral(":/stype/StypeConfig.ini")));
    QSettings list(QStringLiteral(":/stype/StypeConfig.ini"), QSettings::IniFormat);
    EXPECT_EQ(list.value(QStringLiteral("DefaultSType/DefaultSType")).toString(), QStringLiteral("0"));
    EXPECT_EQ(list.value(QStringLiteral("Stype/0")).toString(), QStringLiteral("Stype0"));
}

TEST(StyleSetPictures, StyleFileAndPicturesAgree)
{
    QFile f(Res + QStringLiteral("Stype.ini"));
    if (!f.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "no Stype.ini in the set";
    QStringList named;
    for (const QByteArray &raw : f.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        const int eq = line.indexOf(QLatin1Char('='));
        if (line.startsWith(QLatin1Char('[')) || line.startsWith(QLatin1Char(';')) || eq < 0)
            continue;
        const QString value = line.mid(eq + 1).trimmed();
        if (!value.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
            continue;
        named << value;
        EXPECT_TRUE(QFile::exists(Res + value)) << qPrintable(line) << ": no such picture in the set";
    }
    for (const QString &name : Sources())
        EXPECT_TRUE(named.contains(name + QStringLiteral(".png")))
            << qPrintable(name) << ".png: named by no key";
}

// All pictures at 1:1 on a light and on a dark ground, the small ones also three times larger.
TEST(StyleSetPictures, ContactSheet)
{
    const QStringList names = Sources();
    ASSERT_FALSE(names.isEmpty());
    constexpr int SheetWidth = 1500, Gap = 10, LabelH = 14, Zoom = 3;
    struct RCell
    {
        QString Name;
        QImage Img;
        QSize Size;
    };
    QList<RCell> cells;
    for (const QString &n : names) {
        const QImage img = Picture(n);
        if (img.isNull())
            continue;
        const bool small = img.width() <= 40 && img.height() <= 40;
        const int w = std::max(img.width() * (small ? 2 + Zoom : 1) + (small ? 2 * Gap : 0), 130);
        const int h = (small                ? img.height() * Zoom
                       : img.height() <= 40 ? 2 * img.height() + 2
                                            : img.height()) +
                      LabelH;
        cells << RCell{n, img, QSize(w, h)};
    }
    // Rows of cells, wrapped at the sheet's width.
    QList<QPoint> at;
    int x = Gap, y = Gap, rowH = 0;
    for (const RCell &c : cells) {
        if (x + c.Size.width() > SheetWidth && x > Gap) {
            x = Gap;
            y += rowH + Gap;
            rowH = 0;
        }
        at << QPoint(x, y);
        x += c.Size.width() + Gap;
        rowH = std::max(rowH, c.Size.height());
    }
    QImage sheet(SheetWidth, y + rowH + Gap, QImage::Format_RGB32);
    sheet.fill(QColor(0xF2, 0xF2, 0xF2));
    QPainter p(&sheet);
    QFont font = p.font();
    font.setPixelSize(10);
    p.setFont(font);
    for (int i = 0; i < cells.size(); ++i) {
        const RCell &c = cells[i];
        const QPoint o = at[i];
        const bool small = c.Img.width() <= 40 && c.Img.height() <= 40;
        p.drawImage(o, c.Img);
        if (c.Img.height() <= 40) {
            // Below (wide ones) or beside (small ones) on a dark ground.
            const QRect dark(small ? o.x() + c.Img.width() + Gap / 2 : o.x(),
                             small ? o.y() : o.y() + c.Img.height() + 2, c.Img.width(), c.Img.height());
            p.fillRect(dark, QColor(0x30, 0x30, 0x30));
            p.drawImage(dark.topLeft(), c.Img);
            if (small)
                p.drawImage(QRect(dark.right() + 1 + Gap, o.y(), c.Img.width() * Zoom, c.Img.height() * Zoom),
                            c.Img.scaled(c.Img.size() * Zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        }
        p.setPen(Qt::black);
        p.drawText(QRect(o.x(), o.y() + c.Size.height() - LabelH, c.Size.width(), LabelH),
                   Qt::AlignLeft | Qt::AlignVCenter, c.Name);
    }
    p.end();
    const QString file = QString::fromStdString(vmtest::outputFolder()) + QStringLiteral("/StyleSetContactSheet.png");
    ASSERT_TRUE(sheet.save(file));
    // The sheet holds the pictures as they are: the first cell's pixels are the first picture's.
    const QImage back(file);
    const QImage first = cells[0].Img;
    const QRgb inPicture = first.pixel(first.width() / 2, first.height() / 2);
    if (qAlpha(inPicture) == 255) {
        EXPECT_EQ(back.pixel(at[0] + QPoint(first.width() / 2, first.height() / 2)) & 0xFFFFFF,
                  inPicture & 0xFFFFFF);
    }
}

} // namespace

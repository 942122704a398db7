// Panel captions from the language files, checked on the rendered panel: the designed caption in
// language 0 (and written back for translators), the translated one in language 1, each drawn
// centred in the panel's own font.

#include "StyleFixture.h"

#include "foundation/RzControls.h"
#include "foundation/TFormLang.h"
#include "foundation/TLangType.h"
#include "platform/IniFile.h"

#include <QFontMetrics>
#include <QImage>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <iostream>

class TFrmPanelProbe : public QWidget
{
    Q_OBJECT
public:
    TFrmPanelProbe()
    {
        auto *lay = new QVBoxLayout(this);
        lay->setContentsMargins(0, 0, 0, 0);
        Title = new TRzPanel(this);
        Title->setObjectName(QStringLiteral("PanelTitle"));
        Title->Caption = QStringLiteral("设备管理");
        Title->Color = 0xFFFFFF;
        Title->Font.Name = QStringLiteral("WenQuanYi Micro Hei");
        Title->Font.Size = 16;
        Title->Font.Color = 0x000080; // dark red as stored
        Title->setFixedSize(360, 70);
        lay->addWidget(Title);
        auto *hidden = new TRzPanel(this);
        hidden->setObjectName(QStringLiteral("PanelHidden"));
        hidden->Caption = QStringLiteral("Hidden");
        hidden->hide();
        auto *blank = new TRzPanel(this);
        blank->setObjectName(QStringLiteral("PanelBlank"));
        lay->addWidget(blank);
        adjustSize();
    }
    TRzPanel *Title;
};

namespace {

// The box around every pixel that differs from the panel's corner.
QRect InkBox(const QImage &AImage)
{
    const QColor back = AImage.pixelColor(1, 1);
    QRect box;
    for (int y = 0; y < AImage.height(); ++y)
        for (int x = 0; x < AImage.width(); ++x)
            if (AImage.pixelColor(x, y) != back)
                box |= QRect(x, y, 1, 1);
    return box;
}

QImage Render(TRzPanel *APanel, const QString &AName)
{
    const QImage img = APanel->grab().toImage();
    const QString png = QDir::current().filePath(AName);
    img.save(png, "PNG");
    std::cout << "panel picture: " << png.toStdString() << std::endl;
    return img;
}

TEST(TRzPanelCaption, CaptionsComeFromTheLanguageAndAreDrawnCentredInThePanelFont)
{
    StyleFixture f(false);
    const QString chinese = QStringLiteral("设备管理"), english = QStringLiteral("Device management");
    struct Case
    {
        int Lang;
        QString Expected;
        const char *Picture;
    };
    // Language 1 holds a translation; language 0 keeps the designed caption and writes it back.
    IniFile(f.Path(QStringLiteral("Language/Language1/FormLanguage.ini")))
        .WriteString(QStringLiteral("TFrmPanelProbe"), QStringLiteral("PanelTitle"), english);
    QImage pictures[2];
    for (const Case &c :
         {Case{0, chinese, "panel-caption-lang0.png"}, Case{1, english, "panel-caption-lang1.png"}}) {
        StyleFixture::Reset();
        IniFile(f.Path(QStringLiteral("config/LanguageConfig.ini")))
            .WriteString(QStringLiteral("DefaultLang"), QStringLiteral("DefaultLang"),
                         QString::number(c.Lang));
        GetFormLanguage()->refreshX();
        TFrmPanelProbe form;
        form.show();
        GetFormLanguage()->LoadCaption(&form);
        ASSERT_EQ(form.Title->Caption, c.Expected) << c.Lang;

        const QImage img = Render(form.Title, QString::fromLatin1(c.Picture));
        pictures[c.Lang] = img;
        const QRect ink = InkBox(img);
        ASSERT_TRUE(ink.isValid()) << c.Lang;
        // Centred both ways, a pixel or two for the glyphs' own side bearings.
        EXPECT_NEAR(ink.left(), img.width() - 1 - ink.right(), 3) << c.Lang;
        EXPECT_NEAR(ink.top(), img.height() - 1 - ink.bottom(), 4) << c.Lang;
        // As wide as the caption in the panel's font (16 points, not the default 9).
        const int advance = QFontMetrics(form.Title->Font.ToQFont()).horizontalAdvance(c.Expected);
        EXPECT_NEAR(ink.width(), advance, advance / 10 + 2) << c.Lang;
        // In the font's colour.
        bool red = false;
        for (int y = ink.top(); y <= ink.bottom() && !red; ++y)
            for (int x = ink.left(); x <= ink.right() && !red; ++x)
                red = img.pixelColor(x, y) == QColor(0x80, 0, 0);
        EXPECT_TRUE(red) << c.Lang;
    }
    EXPECT_NE(pictures[0], pictures[1]);

    // Language 0 wrote the shown caption back; a hidden panel and one without a caption wrote nothing.
    IniFile ini(f.Path(QStringLiteral("Language/Language0/FormLanguage.ini")));
    EXPECT_EQ(ini.ReadString(QStringLiteral("TFrmPanelProbe"), QStringLiteral("PanelTitle"), QString()),
              chinese);
    EXPECT_FALSE(ini.ReadSection(QStringLiteral("TFrmPanelProbe")).contains(QStringLiteral("PanelHidden")));
    EXPECT_FALSE(ini.ReadSection(QStringLiteral("TFrmPanelProbe")).contains(QStringLiteral("PanelBlank")));
}

} // namespace

#include "TRzPanelCaptionTest.moc"

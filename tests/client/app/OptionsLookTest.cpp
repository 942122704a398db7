// The options dialog reads on any page colour a set gives: on a black page (a set without
// "PageControl") and on a white page with black unselected tabs, every tab caption and every
// label and check box of every page meets 4.5:1 against what is behind it, measured from the
// rendered picture; a field the dialog disables looks disabled. The pages are left beside the
// test as options-<set>-<tab>.png.
#include "AppTestEnv.h"
#include "client/data/DataTestEnv.h"

#include "app/TFrmConfig.h"
#include "TextContrast.h"
#include "foundation/TAllStype.h"
#include "foundation/TConfig.h"
#include "platform/IniFile.h"
#include "support/StyleSetFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QHash>
#include <QLabel>
#include <QTabBar>

#include <gtest/gtest.h>

namespace {

void Settle()
{
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
}

// The text's contrast in a picture of a caption: the most frequent colour is the ground, the
// pixel farthest from it in contrast is the text.
double TextContrast(const QImage &img)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ++counts[img.pixel(x, y) | 0xFF000000];
    QRgb ground = 0;
    int most = -1;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    double best = 1;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        best = std::max(best, ContrastRatio(QColor(ground), QColor(it.key())));
    return best;
}

class OptionsLookTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(env.Start(0)); }
    void TearDown() override
    {
        FreeFrmConfig();
        FreeAllStype();
    }
    void WriteSet(qint64 TabColor, qint64 Unselected)
    {
        IniFile ini(vmtest::WriteOwnStyleSet(env.Folder()));
        ini.WriteInteger(QStringLiteral("PageControl"), QStringLiteral("TabColor"), int(TabColor));
        ini.WriteInteger(QStringLiteral("PageControl"), QStringLiteral("Unselected"), int(Unselected));
        FreeAllStype();
    }
    vmtest::DataEnv env;
    vmtest::MessageLog messages;
};

TEST_F(OptionsLookTest, EveryCaptionReadsOnTheSetsPageColours)
{
    const struct
    {
        const char *Name;
        bool WithSet;
        qint64 TabColor, Unselected;
    } sets[] = {{"none", false, 0, 0}, {"white", true, 0xFFFFFF, 0}};
    for (const auto &set : sets) {
        SCOPED_TRACE(set.Name);
        if (set.WithSet)
            WriteSet(set.TabColor, set.Unselected);
        TFrmConfig *d = GetFrmConfig();
        d->show();
        Settle();
        QTabBar *bar = d->PageControl->tabBar();
        for (int t = 0; t < d->PageControl->count(); ++t) {
            d->PageControl->setCurrentIndex(t);
            Settle();
            const QImage shot = d->grab().toImage();
            shot.save(QDir(QString::fromStdString(vmtest::outputFolder()))
                          .filePath(QStringLiteral("options-%1-%2.png").arg(QLatin1String(set.Name)).arg(t)));
            // Every tab caption, selected or not.
            for (int i = 0; i < bar->count(); ++i) {
                const QRect r(bar->mapTo(d, bar->tabRect(i).topLeft()), bar->tabRect(i).size());
                EXPECT_GE(TextContrast(shot.copy(r.adjusted(2, 2, -2, -2))), 4.5)
                    << "tab " << i << (i == t ? " (selected)" : "");
            }
            // Every caption on the page.
            QWidget *page = d->PageControl->widget(t);
            for (QWidget *w : page->findChildren<QWidget *>()) {
                if (!w->isVisible() || !(qobject_cast<QLabel *>(w) || qobject_cast<QCheckBox *>(w)))
                    continue;
                const QString text = qobject_cast<QLabel *>(w) ? qobject_cast<QLabel *>(w)->text()
                                                               : qobject_cast<QCheckBox *>(w)->text();
                if (text.isEmpty())
                    continue;
                QRect r(w->mapTo(d, QPoint(0, 0)), w->size());
                if (auto *box = qobject_cast<QCheckBox *>(w)) // the caption beside the box only
                    r.setLeft(r.left() + box->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 6);
                EXPECT_GE(TextContrast(shot.copy(r)), 4.5) << qPrintable(text);
            }
        }
        d->hide();
        FreeFrmConfig();
    }
}

TEST_F(OptionsLookTest, DisabledFieldsLookDisabled)
{
    TFrmConfig *d = GetFrmConfig();
    d->show();
    d->PageControl->setCurrentIndex(4);
    d->EmpPhotoFrm->setCurrentIndex(1); // "File folder": the fields are on
    Settle();
    ASSERT_TRUE(d->EmpPhotoDir->isEnabled());
    const QImage on = d->EmpPhotoDir->grab().toImage();
    d->EmpPhotoFrm->setCurrentIndex(0); // "Database"
    Settle();
    ASSERT_FALSE(d->EmpPhotoDir->isEnabled());
    ASSERT_FALSE(d->EmpPhotofileName->isEnabled());
    const QImage off = d->EmpPhotoDir->grab().toImage();
    const QPoint inside(on.width() / 2, on.height() / 2);
    const QColor a(on.pixel(4, inside.y())), b(off.pixel(4, inside.y()));
    EXPECT_GT(std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()),
              30)
        << "enabled " << qPrintable(a.name()) << ", disabled " << qPrintable(b.name());
}

// A fresh installation takes the shipped settings: every colour sample and chooser of the dialog
// shows a readable colour (no black bar, no "黑色"), each sample's caption reads at 4.5:1 on its
// colours, and the photo store reads Chinese. An operator's own file is kept as it stands.
TEST_F(OptionsLookTest, ShippedSettingsGiveReadableColoursAndKeepTheOperatorsFile)
{
    const QString config = env.Folder() + QStringLiteral("/Config.ini");
    SetShippedConfigFile(QStringLiteral(":/installation/Config.ini"));
    struct Restore
    {
        ~Restore() { SetShippedConfigFile(QString()); }
    } restore;
    FreeConfig();
    QFile::remove(config);
    TFrmConfig *d = GetFrmConfig();
    d->show();
    Settle();
    ASSERT_TRUE(QFileInfo::exists(config)) << "the shipped settings were not written";
    QList<TFrmConfig::RColorPanel> panels{d->LogColorOk, d->LogColorErr, d->ControlDisable};
    panels << d->EmpColors;
    for (int t = 0; t < d->PageControl->count(); ++t) {
        d->PageControl->setCurrentIndex(t);
        Settle();
        const QImage shot = d->grab().toImage();
        for (const TFrmConfig::RColorPanel &p : panels) {
            if (!p.Panel->isVisible())
                continue;
            SCOPED_TRACE(p.Panel->objectName().toStdString());
            const QRect r(p.Panel->mapTo(d, QPoint(0, 0)), p.Panel->size());
            const vmtest::TextLook look = vmtest::MeasureText(shot, r.adjusted(2, 2, -2, -2));
            EXPECT_GT(vmtest::Luminance(look.back), 0.2) << "a dark sample " << qPrintable(look.back.name());
            EXPECT_GE(look.ratio, 4.5) << qPrintable(look.text.name()) << " on " << qPrintable(look.back.name());
        }
        for (TRzColorComboBox *c : d->PageControl->widget(t)->findChildren<TRzColorComboBox *>()) {
            SCOPED_TRACE(c->objectName().toStdString());
            EXPECT_NE(c->SelectedColor(), 0);
            EXPECT_NE(c->currentText(), QStringLiteral("黑色"));
        }
    }
    for (int i = 0; i < d->EmpPhotoFrm->count(); ++i)
        EXPECT_FALSE(d->EmpPhotoFrm->itemText(i).contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
            << qPrintable(d->EmpPhotoFrm->itemText(i));
    d->hide();
    FreeFrmConfig();

    // The operator's file: never replaced, its values win, keys it lacks keep their defaults.
    FreeConfig();
    QFile::remove(config);
    IniFile(config).WriteInteger(QStringLiteral("AcsColor"), QStringLiteral("ColorLineSelect"), 255);
    FreeConfig();
    EXPECT_EQ(GetConfig()->ColorLineSelect(), 255);
    EXPECT_EQ(GetConfig()->MapColor().ColorMapObjBox, 0);
    EXPECT_FALSE(IniFile(config).ValueExists(QStringLiteral("MapColor"), QStringLiteral("ColorMapObjBox")));
}

} // namespace

// Qt's own texts follow the active language: the locale chosen for a language, and, with Qt's
// catalogues loaded, an edit's context menu, a message box's button and the colour dialog in
// Chinese. The menus are left beside the test as qt-texts-menu-zh.png and qt-texts-menu-en.png.
#include "app/QtTranslations.h"
#include "app/TFrmConfig.h"
#include "foundation/TLangType.h"
#include "platform/IniFile.h"
#include "platform/ProgramPath.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QPushButton>
#include <QTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

TEST(QtTextsTest, LocaleOfALanguage)
{
    const struct
    {
        int Language;
        const char *Name;
        QLocale::Language Expected;
    } cases[] = {
        {0, "", QLocale::Chinese},        // no list: the built-in Chinese texts
        {0, "中文", QLocale::Chinese},    // a usual name that is no locale's native name
        {0, "English", QLocale::English}, // language 0 named otherwise follows its name
        {1, "简体中文", QLocale::Chinese},
        {1, "Deutsch", QLocale::German}, // native name
        {2, "french", QLocale::French},  // English name, any case
        {3, "zh_CN", QLocale::Chinese},  // a locale code
        {1, "", QLocale::C},             // a language without a name: Qt's English
        {4, "Klingonisch", QLocale::C},
    };
    for (const auto &c : cases)
        EXPECT_EQ(QtLocaleOfLanguage(c.Language, QString::fromUtf8(c.Name)).language(), c.Expected)
            << c.Language << " " << c.Name;
}

QStringList ActionTexts(QMenu *m)
{
    QStringList texts;
    for (QAction *a : m->actions())
        if (!a->isSeparator())
            texts << a->text();
    return texts;
}

// Renders an edit's own context menu, saved beside the test; answers its action texts.
QStringList RenderEditMenu(const char *file, QImage &picture)
{
    QLineEdit edit;
    edit.setText(QStringLiteral("admin"));
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    menu->adjustSize();
    picture = menu->grab().toImage();
    picture.save(QDir(QString::fromStdString(vmtest::outputFolder())).filePath(QString::fromLatin1(file)));
    return ActionTexts(menu.get());
}

int Ink(const QImage &img)
{
    int dark = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 110)
                ++dark;
    return dark;
}

TEST(QtTextsTest, StandardTextsInTheActiveLanguage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ProgramPath::SetFolder(dir.path());
    const auto writeLanguage = [&](int active, const char *name) {
        IniFile ini(dir.path() + QStringLiteral("/config/LanguageConfig.ini"));
        ini.WriteInteger(QStringLiteral("DefaultLang"), QStringLiteral("DefaultLang"), active);
        ini.WriteString(QStringLiteral("Language"), QString::number(active + 1), QString::fromUtf8(name));
        FreeLangType();
    };

    // A fresh program folder: language 0, the built-in Chinese.
    FreeLangType();
    const QString loaded = LoadQtTranslations();
    ASSERT_FALSE(loaded.isEmpty()) << "qtbase_zh_CN.qm not found: install qt6-translations-l10n";
    QImage zhMenu;
    const QStringList zh = RenderEditMenu("qt-texts-menu-zh.png", zhMenu);
    ASSERT_GE(zh.size(), 6);
    EXPECT_TRUE(zh.join(u'|').contains(QStringLiteral("复制"))) << qPrintable(zh.join(u'|'));
    EXPECT_TRUE(zh.join(u'|').contains(QStringLiteral("粘贴"))) << qPrintable(zh.join(u'|'));
    for (const QString &t : zh)
        EXPECT_FALSE(t.contains(QStringLiteral("Copy")) || t.contains(QStringLiteral("Paste")))
            << qPrintable(t);
    EXPECT_GT(Ink(zhMenu), 100); // the texts are drawn, not left out

    QMessageBox box(QMessageBox::Information, QStringLiteral("Velmora"), QStringLiteral("x"),
                    QMessageBox::Ok);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text().remove(u'&'), QStringLiteral("确定"));
    QColorDialog colours;
    QStringList labels;
    for (QLabel *l : colours.findChildren<QLabel *>())
        labels << l->text();
    EXPECT_TRUE(labels.join(u'|').contains(QStringLiteral("基本颜色"))) << qPrintable(labels.join(u'|'));

    // An English language: Qt's own texts again, and a picture that differs from the Chinese one.
    writeLanguage(1, "English");
    EXPECT_TRUE(LoadQtTranslations().isEmpty());
    QImage enMenu;
    const QStringList en = RenderEditMenu("qt-texts-menu-en.png", enMenu);
    EXPECT_TRUE(en.join(u'|').contains(QStringLiteral("Copy"))) << qPrintable(en.join(u'|'));
    EXPECT_NE(enMenu, zhMenu);

    // A Chinese language named in the list.
    writeLanguage(2, "简体中文");
    EXPECT_FALSE(LoadQtTranslations().isEmpty());
    QImage again;
    EXPECT_TRUE(RenderEditMenu("qt-texts-menu-zh.png", again).join(u'|').contains(QStringLiteral("复制")));
    FreeLangType();
}

// Threads of Qt's own translate through the installed catalogues (Qt Network's thread its error
// texts) and are ordered with the window's thread only by Qt's locks, which the thread sanitizer
// does not see: nothing of ours that such a thread read may be freed by the next language or the
// program's end unless a lock of ours orders the two. Its end is seen through Qt alone, and
// other threads work before the next language so that the sanitizer no longer holds the stack
// of that read (a suppression of Qt's library could then not hide it).
TEST(QtTextsTest, AQtThreadsTranslationLeavesNothingTheNextLanguageFrees)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ProgramPath::SetFolder(dir.path());
    FreeLangType();
    ASSERT_FALSE(LoadQtTranslations().isEmpty()) << "install qt6-translations-l10n";
    std::atomic<bool> translated{false};
    std::unique_ptr<QThread> network(QThread::create([&] {
        // A text of Qt's network module, and one the fallback finds under Qt 5's context.
        const QString said = QCoreApplication::translate("QHttp", "Connection closed");
        const QString folder = QCoreApplication::translate("QAbstractFileIconProvider", "Folder");
        translated.store(!said.isEmpty() && said != QLatin1String("Connection closed") &&
                             folder == QStringLiteral("文件夹"),
                         std::memory_order_relaxed);
    }));
    network->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return network->isFinished(); }, 60000));
    // Other threads come and go meanwhile, as in the program: the sanitizer reuses the finished
    // thread's history for theirs.
    {
        std::vector<std::thread> others;
        for (int t = 0; t < 32; ++t)
            others.emplace_back([] {
                std::vector<int> work(1 << 16);
                for (int round = 0; round < 50; ++round)
                    for (int &w : work)
                        w += round;
            });
        for (std::thread &t : others)
            t.join();
        std::vector<int> work(1 << 16);
        for (int round = 0; round < 50; ++round)
            for (int &w : work)
                w += round;
    }
    EXPECT_TRUE(translated.load(std::memory_order_relaxed)) << "Qt's network text was not translated";
    // The language again: the first catalogues go.
    EXPECT_FALSE(LoadQtTranslations().isEmpty());
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder"), QStringLiteral("文件夹"));
    network->wait();
    FreeLangType();
}

// The photo export's folder dialog in the Chinese console: its labels, buttons, column heads
// and the type of a folder in Chinese (Qt 6 asks for "Folder" under a context of its own that the
// catalogue does not carry), nothing left in Qt's English.
TEST(QtTextsTest, FileDialogOfThePhotoExportSpeaksChinese)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ProgramPath::SetFolder(dir.path());
    QDir(dir.path()).mkpath(QStringLiteral("photos/2026"));
    FreeLangType();
    ASSERT_FALSE(LoadQtTranslations().isEmpty()) << "install qt6-translations-l10n";
    TFrmConfig options;
    options.EmpPhotoDir->setText(dir.path() + QStringLiteral("/photos"));
    QStringList texts;
    QString folderType;
    bool seen = false;
    std::function<void()> read = [&] {
        auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!d) {
            QTimer::singleShot(20, read);
            return;
        }
        auto *model = d->findChild<QFileSystemModel *>();
        const QModelIndex sub = model ? model->index(dir.path() + QStringLiteral("/photos/2026"), 2) : QModelIndex();
        if (!model || !sub.isValid() || model->data(sub).toString().isEmpty()) {
            QTimer::singleShot(20, read); // the model fills in the background
            return;
        }
        seen = true;
        folderType = model->data(sub).toString();
        for (QLabel *l : d->findChildren<QLabel *>())
            if (l->isVisible() && !l->text().isEmpty())
                texts << l->text();
        for (QPushButton *b : d->findChildren<QPushButton *>())
            if (b->isVisible())
                texts << b->text();
        for (int c = 0; c < 4; ++c)
            texts << model->headerData(c, Qt::Horizontal).toString();
        d->reject();
    };
    QTimer::singleShot(20, read);
    options.ButtonEmpPhotoDir->click();
    ASSERT_TRUE(seen) << "no file dialog";
    EXPECT_EQ(folderType, QStringLiteral("文件夹"));
    const QString all = texts.join(u'|');
    for (const char *zh : {"名称", "类型", "修改日期", "取消"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(zh))) << zh << " in " << qPrintable(all);
    for (const char *en : {"Folder", "Name", "Type", "Date Modified", "Cancel", "Look in"})
        EXPECT_FALSE(all.contains(QString::fromLatin1(en))) << en << " in " << qPrintable(all);
    FreeFrmConfig();
    FreeLangType();
}

} // namespace

// Every top-level window and dialog of the program opens at least at the size its layout needs
// and fits a 1366x768 screen: each is shown as the program shows it and its size is compared
// with its layout's minimum size hint. A window found too small or too large is left beside the
// test as window-size-<class>.png.
#include "AppTestEnv.h"
#include "client/data/DataTestEnv.h"

#include "access/TFrmDoorTZ.h"
#include "access/TFrmEditEmployee.h"
#include "access/TFrmFaceList.h"
#include "app/ModalDialogGuard.h"
#include "app/TFrmConfig.h"
#include "app/TFrmLiveEventMain.h"
#include "data/TFrmDataLink.h"
#include "data/TFrmLogin.h"
#include "data/TFrmStart.h"
#include "foundation/TAllStype.h"
#include "foundation/TFrmEditHead.h"
#include "foundation/TFrmEditHeadData.h"
#include "foundation/TFrmEditStype.h"
#include "foundation/TFrmStypeConfig.h"
#include "mapui/TFrmEditTotallTZ.h"
#include "mapui/TFrmEventType.h"
#include "mapui/TFrmMapMain.h"
#include "video/TFrmCapture.h"
#include "video/TFrmUSBCapture.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QHeaderView>
#include <QLayout>
#include <QScrollBar>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

const QSize Screen(1366, 768);

class WindowSizesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.Start(0));
        AllUser = new TAllUser();
        ASSERT_TRUE(AllUser->Login(QStringLiteral("admin"), QStringLiteral("admin")));
    }
    void TearDown() override { FreeAllStype(); }

    // Shows the window, lets its layout settle and checks its size; answers what it found.
    static void Check(QWidget *w)
    {
        const QString name = QString::fromLatin1(w->metaObject()->className());
        w->show();
        for (QDeadlineTimer settle(300); !settle.hasExpired();)
            QApplication::processEvents(); // the window system's answers to the show too
        const QSize size = w->size(), need = w->minimumSizeHint();
        std::printf("%-22s opens %4dx%-4d needs %4dx%-4d\n", qPrintable(name), size.width(), size.height(),
                    need.width(), need.height());
        const bool fits = size.width() <= Screen.width() && size.height() <= Screen.height();
        const bool roomy = size.width() >= need.width() && size.height() >= need.height();
        EXPECT_TRUE(roomy) << qPrintable(name) << " opens smaller than its layout needs";
        EXPECT_TRUE(fits) << qPrintable(name) << " does not fit a 1366x768 screen";
        EXPECT_LE(need.width(), Screen.width()) << qPrintable(name);
        EXPECT_LE(need.height(), Screen.height()) << qPrintable(name);
        if (!fits || !roomy)
            w->grab().save(QDir(QString::fromStdString(vmtest::outputFolder()))
                               .filePath(QStringLiteral("window-size-%1.png").arg(name)));
        w->hide();
    }

    vmtest::DataEnv env;
    vmtest::MessageLog messages;
};

TEST_F(WindowSizesTest, EveryWindowOpensRoomyAndFitsTheScreen)
{
    const std::function<QWidget *()> windows[] = {
        [] { return new TFrmLogin; },
        [] { return new TFrmConfig; },
        [] { return new TFrmDataLink; },
        [] { return CreateFrmStypeConfig(); },
        [] {
            auto *s = new TFrmStart;
            s->First = false; // the about box
            return s;
        },
        [] { return new TFrmLiveEventMain; },
        [] { return new TFrmEventType; },
        [] { return new TFrmEditEmployee; },
        [] { return new TFrmDoorTZ; },
        [] { return new TFrmEditDoorTime; },
        [] { return new TFrmEdit32DoorTime; },
        [] { return new TFrmEditHead; },
        [] { return new TFrmEditHeadData; },
        [] { return new TFrmEditStype; },
        [] { return new TFrmFaceList; },
        [] { return new TFrmEditTotallTZ; },
        [] { return new TFrmMapMain; },
        [] { return new TFrmCapture; },
        [] { return new TFrmVideoCaptureOption; },
        [] { return new TFrmUSBCapture; },
    };
    for (const auto &make : windows) {
        QWidget *w = make();
        Check(w);
        if (w != GetFrmStypeConfig())
            delete w;
    }
    FreeFrmStypeConfig();
}

// The time-zone grids show their last column without scrolling sideways.
TEST_F(WindowSizesTest, TimeZoneGridsShowTheirLastColumn)
{
    const std::function<TKVBEditFrm *()> dialogs[] = {
        [] { return new TFrmDoorTZ; },
        [] { return new TFrmEditTotallTZ; },
    };
    for (const auto &make : dialogs) {
        std::unique_ptr<TKVBEditFrm> d(make());
        SCOPED_TRACE(d->metaObject()->className());
        d->show();
        for (QDeadlineTimer settle(300); !settle.hasExpired();)
            QApplication::processEvents();
        auto *grid = d->findChild<QTreeView *>(QStringLiteral("MVTV"));
        ASSERT_TRUE(grid);
        const QHeaderView *h = grid->header();
        const int last = h->logicalIndex(h->count() - 1);
        EXPECT_LE(h->sectionPosition(last) + h->sectionSize(last), grid->viewport()->width());
        EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
    }
}

// The small dialogs of fixed size (the capture options among them) neither maximise nor size:
// no maximise button, the caption's maximise leaves the place alone, no edge or corner sizes.
TEST_F(WindowSizesTest, SmallDialogsNeitherMaximiseNorSize)
{
    const std::function<TKVBEditFrm *()> dialogs[] = {
        [] { return new TFrmVideoCaptureOption; },
        [] { return new TFrmLogin; },
        [] { return new TFrmEditStype; },
        [] { return new TFrmEditHeadData; },
        [] { return new TFrmDataLink; },
    };
    for (const auto &make : dialogs) {
        std::unique_ptr<TKVBEditFrm> d(make());
        SCOPED_TRACE(d->metaObject()->className());
        d->show();
        QApplication::processEvents();
        const QRect place = d->geometry();
        EXPECT_FALSE(d->ButtonNamorl->isVisible());
        d->ToggleMaximised();
        EXPECT_EQ(d->geometry(), place);
        const int w = d->width(), h = d->height();
        for (const QPoint at : {QPoint(2, 2), QPoint(w - 3, h - 3), QPoint(2, h / 2), QPoint(w / 2, h - 3)}) {
            QWidget *under = d->childAt(at);
            const THitTest zone = d->Mover()->ZoneAt(under ? under : d.get(), at);
            EXPECT_TRUE(zone == THitTest::Client || zone == THitTest::Nowhere) << at.x() << "," << at.y();
        }
    }
}

// A modal dialog blocks the other windows: it offers no minimise, and a minimise asked of it
// (as a window manager's button asks) is undone, so it never stays hidden. Shown modeless
// again, the dialog offers its minimise again.
TEST_F(WindowSizesTest, AModalDialogIsNeverMinimised)
{
    ModalDialogGuard::Install();
    TFrmEditStype d;
    d.setWindowModality(Qt::ApplicationModal);
    d.show();
    QApplication::processEvents();
    EXPECT_TRUE(d.ButtonMin->isHidden());
    d.showMinimized();
    for (QDeadlineTimer settle(500); !settle.hasExpired() && d.isMinimized();)
        QApplication::processEvents();
    EXPECT_FALSE(d.isMinimized());
    EXPECT_TRUE(d.isVisible());
    d.hide();
    d.setWindowModality(Qt::NonModal);
    d.show();
    QApplication::processEvents();
    EXPECT_FALSE(d.ButtonMin->isHidden());
    d.showMinimized();
    for (QDeadlineTimer settle(200); !settle.hasExpired();)
        QApplication::processEvents();
    EXPECT_TRUE(d.isMinimized()) << "a modeless dialog minimises as asked";
}

// The style set's name dialog opens with the keys in its name, all of it chosen: typing
// replaces the name.
TEST_F(WindowSizesTest, TheStyleNameDialogTakesTheTypingAtOnce)
{
    TFrmEditStype d;
    d.show();
    d.activateWindow();
    for (QDeadlineTimer settle(300); !settle.hasExpired();)
        QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), d.Edit_Name);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("blue"));
    EXPECT_EQ(d.Edit_Name->text(), QStringLiteral("blue"));
}

} // namespace

// The operator's message box: titled even without a software name, buttons in the client's
// language.
#include "StyleFixture.h"

#include "foundation/OperatorMessage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>

#include <gtest/gtest.h>

TEST(OperatorMessage, BoxTitleAndButtonTexts)
{
    StyleFixture f(false);
    const struct
    {
        const char *caption;
        OperatorMessage::Buttons buttons;
        const char *title;
        std::vector<const char *> texts;
    } cases[] = {
        {"", OperatorMessage::Buttons::Ok, "提示", {"确定"}},
        {"  ", OperatorMessage::Buttons::YesNo, "提示", {"是", "否"}},
        {"门禁系统", OperatorMessage::Buttons::Ok, "门禁系统", {"确定"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption);
        auto box = OperatorMessage::MakeBox(OperatorMessage::Icon::Error, c.buttons,
                                            QString::fromUtf8(c.caption), QStringLiteral("密码错误！"));
        EXPECT_EQ(box->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(box->text(), QStringLiteral("密码错误！"));
        QStringList shown;
        for (QAbstractButton *b : box->buttons())
            shown << b->text();
        QStringList expected;
        for (const char *t : c.texts)
            expected << QString::fromUtf8(t);
        shown.sort();
        expected.sort();
        EXPECT_EQ(shown, expected);
    }
}

// Every box looks alike: no minimise or maximise, a fixed size wide enough for its whole title
// (a short text once gave a 175x84 box that cut it), its text whole and at a readable size.
TEST(OperatorMessage, BoxShowsItsWholeTitleAndTextAndNeitherMinimisesNorSizes)
{
    StyleFixture f(false);
    for (const char *caption : {"", "Velmora 门禁管理系统 - 控制器通讯"}) {
        SCOPED_TRACE(caption);
        auto box = OperatorMessage::MakeBox(OperatorMessage::Icon::Warning, OperatorMessage::Buttons::Ok,
                                            QString::fromUtf8(caption), QStringLiteral("系统被锁定!"));
        box->show();
        QApplication::processEvents();
        const Qt::WindowFlags flags = box->windowFlags();
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_EQ(box->minimumSize(), box->maximumSize()) << "a box does not size";
        QFont bold = box->font();
        bold.setBold(true);
        EXPECT_GE(box->width(), QFontMetrics(bold).horizontalAdvance(box->windowTitle()) +
                                    OperatorMessage::TitleRoom);
        EXPECT_GE(box->width(), OperatorMessage::MinimumWidth);
        EXPECT_GE(box->font().pointSizeF(), OperatorMessage::ReadablePointSize);
        for (QLabel *l : box->findChildren<QLabel *>())
            if (l->text() == QStringLiteral("系统被锁定!")) {
                EXPECT_GE(l->width(), l->sizeHint().width()) << "the text is cut";
            }
        box->close();
    }
}

// Without a window manager (as here, offscreen) nothing frames a box: it draws its own frame and
// a caption bar with its whole title and a close button, above its text.
TEST(OperatorMessage, BoxWithoutWindowManagerDrawsItsFrameAndTitle)
{
    StyleFixture f(false);
    const QString title = QStringLiteral("Velmora 门禁管理系统 - 控制器通讯");
    auto box = OperatorMessage::MakeBox(OperatorMessage::Icon::Warning, OperatorMessage::Buttons::YesNo, title,
                                        QStringLiteral("是否确认删除"));
    box->show();
    QApplication::processEvents();
    const QImage shot = box->grab().toImage();
    shot.save(QString::fromStdString(vmtest::outputFolder()) + QStringLiteral("/message-box-own-frame.png"));

    auto *bar = box->findChild<QWidget *>(QStringLiteral("OwnCaption"));
    auto *name = box->findChild<QLabel *>(QStringLiteral("OwnCaptionTitle"));
    auto *close = box->findChild<QAbstractButton *>(QStringLiteral("OwnCaptionClose"));
    ASSERT_TRUE(bar && name && close) << "no caption bar";
    ASSERT_TRUE(bar->isVisible() && name->isVisible() && close->isVisible());
    EXPECT_EQ(name->text(), title);
    EXPECT_GE(name->width(), name->sizeHint().width()) << "the title is cut";
    EXPECT_LE(bar->y(), 1);
    EXPECT_EQ(bar->width(), box->width() - 2);
    // Nothing of the box's own stands over the bar.
    for (QWidget *w : box->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w != bar && w->isVisible()) {
            EXPECT_GE(w->y(), bar->geometry().bottom()) << qPrintable(w->objectName()) << " under the caption";
        }

    // The pixels: a frame line round the box, the caption's colour across its top, the title's
    // text drawn on it.
    const QRgb frame = box->palette().color(QPalette::Shadow).rgb(), caption = box->palette().color(QPalette::Highlight).rgb();
    for (const QPoint &p : {QPoint(0, shot.height() / 2), QPoint(shot.width() - 1, shot.height() / 2),
                            QPoint(shot.width() / 2, shot.height() - 1), QPoint(shot.width() / 2, 0)})
        EXPECT_EQ(shot.pixel(p), frame) << p.x() << "," << p.y();
    EXPECT_EQ(shot.pixel(bar->x() + 2, bar->y() + 2), caption);
    const QRect titleAt(name->mapTo(box.get(), QPoint(0, 0)), name->size());
    int inked = 0;
    for (int y = titleAt.top(); y <= titleAt.bottom(); ++y)
        for (int x = titleAt.left(); x <= titleAt.right(); ++x)
            inked += shot.pixel(x, y) != caption;
    EXPECT_GT(inked, 100) << "the title's text is drawn";

    // Its close answers as the box's escape: No.
    close->click();
    QApplication::processEvents();
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(box->result(), QMessageBox::No);
}

// The operator's message box: titled even without a software name, buttons in the client's
// language.
#include "StyleFixture.h"

#include "foundation/OperatorMessage.h"

#include <QAbstractButton>
#include <QApplication>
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

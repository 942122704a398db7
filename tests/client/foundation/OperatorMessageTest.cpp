// The operator's message box: titled even without a software name, buttons in the client's
// language.
#include "StyleFixture.h"

#include "foundation/OperatorMessage.h"

#include <QAbstractButton>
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

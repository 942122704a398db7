// A Chinese caption draws glyphs, not empty boxes: the login dialog's two captions "用户：" and
// "密码：" are grabbed; boxes would draw both alike, glyphs differ and leave ink.
#include "client/data/DataTestEnv.h"

#include "data/TFrmLogin.h"

#include <QApplication>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace {

int Ink(const QImage &img)
{
    int dark = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128)
                ++dark;
    return dark;
}

TEST(ChineseCaptionTest, CaptionsOfTheLoginDialogDrawGlyphs)
{
    vmtest::DataEnv env;
    ASSERT_TRUE(env.Start(0));
    TFrmLogin d;
    d.show();
    QApplication::processEvents();
    ASSERT_EQ(d.Label1->text(), QStringLiteral("用户："));
    ASSERT_EQ(d.Label2->text(), QStringLiteral("密码："));
    const QImage user = d.Label1->grab().toImage(), password = d.Label2->grab().toImage();
    const QString out = QDir(QString::fromStdString(vmtest::outputFolder())).filePath(QStringLiteral("login-dialog.png"));
    d.grab().save(out);
    std::printf("login dialog picture: %s\n", qPrintable(out));
    ASSERT_FALSE(user.isNull());
    EXPECT_GT(Ink(user), 20);
    EXPECT_GT(Ink(password), 20);
    // The first two characters differ; boxes would leave the two pictures' left halves equal.
    const int w = std::min(user.width(), password.width()) / 2, h = std::min(user.height(), password.height());
    EXPECT_NE(user.copy(0, 0, w, h), password.copy(0, 0, w, h));
}

} // namespace

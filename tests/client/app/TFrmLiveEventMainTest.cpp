#include <gtest/gtest.h>

#include <QApplication>

#include "app/TFrmLiveEventMain.h"

TEST(TFrmLiveEventMain, ConstructsAndShowsOffscreen)
{
    TFrmLiveEventMain w;
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.objectName(), QStringLiteral("FrmLiveEventMain"));
    EXPECT_FALSE(w.grab().isNull());
}

int main(int argc, char **argv)
{
    // The tests run without a desktop.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

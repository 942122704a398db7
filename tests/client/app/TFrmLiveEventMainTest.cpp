/*
 * Shows the main window once and checks that it renders.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "app/TFrmLiveEventMain.h"

TEST(TFrmLiveEventMain, ConstructsAndShowsOffscreen)
{
    // A QApplication must already exist here, as Qt aborts when a widget is built without one.
    TFrmLiveEventMain w;
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.objectName(), QStringLiteral("FrmLiveEventMain"));
    EXPECT_FALSE(w.grab().isNull());
}

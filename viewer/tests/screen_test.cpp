// The viewer's first window on a small screen (this program runs on an offscreen screen of
// 1366 x 768): the whole window, the end of its scroll bar included, is on the screen, and the
// sheet is fitted to the width as on a large one.
#include "sheet_layout.h"
#include "viewer_fixture.h"
#include "viewer_window.h"

#include <gtest/gtest.h>

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace viewer;
using namespace viewer_test;

TEST(ViewerWindow, FirstWindowFitsASmallScreenAndTheSheetItsWidth) {
    qpx_test::TempDir d;
    put(d, "P.PFM", "P.PFM\n40\npage\n" + std::string(39, '\n'));
    put_list(d, "CW_00AAA.PDT", "一", "$M0 一章\n$0  P.PFM\n$0  P.PFM\n$E\n");
    ViewerWindow w(layout_report(d.path()));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QCoreApplication::processEvents();
    const QRect room = w.screen()->availableGeometry();
    ASSERT_EQ(room.size(), QSize(1366, 768));
    EXPECT_TRUE(room.contains(w.frameGeometry())) << w.frameGeometry().y() << " + " << w.frameGeometry().height();
    EXPECT_GT(w.height(), room.height() * 3 / 4);   // the room is used, not a small window
    EXPECT_LE(w.width(), 1000);

    auto* scroll = w.findChild<QScrollArea*>();
    ASSERT_TRUE(scroll);
    // The scroll bar's lower end is inside the window, so inside the screen.
    const QScrollBar* bar = scroll->verticalScrollBar();
    EXPECT_TRUE(bar->isVisible()) << w.width() << "x" << w.height() << ", sheet " << scroll->widget()->height()
                                  << " in " << scroll->viewport()->height();
    const QPoint end = bar->mapTo(&w, QPoint(0, bar->height() - 1));
    EXPECT_LT(end.y(), w.height());
    EXPECT_EQ(w.fit(), ViewerWindow::Fit::Width);
    const int sheet = scroll->widget()->width(), view = scroll->viewport()->width();
    EXPECT_LE(sheet, view);
    EXPECT_GE(sheet, view - 40);
}

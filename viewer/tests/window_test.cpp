// The painter's characters in their cells, and the window's paging, contents and zoom.
#include "sheet_layout.h"
#include "sheet_painter.h"
#include "viewer_fixture.h"
#include "viewer_window.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QTest>
#include <QTreeWidget>
#include <QWheelEvent>

#include <cstring>
#include <vector>

using namespace viewer;
using namespace viewer_test;

namespace {

// Dark pixels of the image inside and outside a rectangle (image pixels).
std::pair<int, int> ink(const QImage& img, const QRect& box) {
    int in = 0, out = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) (box.contains(x, y) ? in : out)++;
    return {in, out};
}

// One run of text on line 10 from grid column 20 (10 pixels a column at scale 0.2), painted on
// a white sheet.
QImage paint_run(const char* text, std::vector<unsigned char> cols, double scale, bool raised = false) {
    Sheet sheet;
    TextRun r;
    r.raised = raised;
    r.x = 1000, r.y = 1000 + geom::kTextBase, r.w = 100, r.h = geom::kTextH;
    r.text = text;
    r.cols = std::move(cols);
    sheet.texts.push_back(r);
    QImage img(geom::kSheetW * scale, geom::kSheetH * scale, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    paint_sheet(p, sheet, scale);
    p.end();
    return img;
}

}  // namespace

// The painter puts each character into its grid cell: the ink of a run of three double-byte
// characters lies in the box of three cells of its line, none of it outside.
TEST(ViewerPainter, CharactersStandInTheirCells) {
    const double scale = 0.2;   // 10 pixels a grid column
    const QImage img = paint_run("設計書", {2, 2, 2}, scale);
    const auto [in, out] = ink(img, QRect(200, 200, 60, 20));   // columns 20..25 of line 10
    EXPECT_GT(in, 60);
    EXPECT_EQ(out, 0);
    const auto [left, rest] = ink(img, QRect(200, 200, 20, 20));   // the first character's cell
    EXPECT_GT(left, 15);
    EXPECT_LT(left, in);
}

// Raised text is drawn from the face that lets a PDF read it as superscript characters: the
// sheet shows the same ink as it would with the text's usual face, whatever the text.
TEST(ViewerPainter, RaisedTextLooksAsPlainTextOfItsSizeDoes) {
    for (const char* text : {"3", "-1", "(n+2)=10", "1/3"}) {
        const std::vector<unsigned char> cols(std::strlen(text), 1);
        const QImage plain = paint_run(text, cols, 0.5), raised = paint_run(text, cols, 0.5, true);
        EXPECT_GT(ink(plain, plain.rect()).first, 20) << text;
        EXPECT_EQ(plain, raised) << text;
    }
}

// A run of half-width and double-byte characters drawn whole keeps every character in its
// column: each cell holds ink, and nothing spills past the run's last cell.
TEST(ViewerPainter, AMixedRunKeepsItsColumns) {
    const double scale = 0.2;   // 10 pixels a grid column
    const QImage img = paint_run("ab設計c", {1, 1, 2, 2, 1}, scale);
    const auto [in, out] = ink(img, QRect(200, 200, 70, 20));   // columns 20..27 of line 10
    EXPECT_EQ(out, 0);
    const int cells[][2] = {{0, 1}, {1, 1}, {2, 2}, {4, 2}, {6, 1}};   // first column, width
    for (const auto& [col, width] : cells) {
        const auto [cell, rest] = ink(img, QRect(200 + 10 * col, 200, 10 * width, 20));
        EXPECT_GT(cell, 5) << col;
    }
}

TEST(ViewerWindow, PagesThroughTheSheetsAndGoesToAChapter) {
    qpx_test::TempDir d;
    put(d, "P.PFM", "P.PFM\n40\npage\n" + std::string(39, '\n'));
    put_list(d, "CW_00AAA.PDT", "一", "$M0 一章\n$0  P.PFM\n$M1 一節\n$0  P.PFM\n$E\n");
    put_list(d, "CW_01BBB.PDT", "二", "$M0 二章\n$0  P.PFM\n$E\n");
    ViewerWindow w(layout_report(d.path()));
    ASSERT_EQ(w.sheetCount(), 3);
    EXPECT_EQ(w.currentSheet(), 0);
    w.previousSheet();
    EXPECT_EQ(w.currentSheet(), 0);
    w.nextSheet();
    w.nextSheet();
    w.nextSheet();
    EXPECT_EQ(w.currentSheet(), 2);
    auto* contents = w.findChild<QTreeWidget*>();
    ASSERT_TRUE(contents);
    ASSERT_EQ(contents->topLevelItemCount(), 2);
    QTreeWidgetItem* chapter = contents->topLevelItem(0);
    EXPECT_EQ(chapter->text(0), QStringLiteral("一章"));
    ASSERT_EQ(chapter->childCount(), 1);
    EXPECT_EQ(chapter->child(0)->text(0), QStringLiteral("一節"));
    emit contents->itemActivated(chapter->child(0), 0);
    EXPECT_EQ(w.currentSheet(), 1);
    emit contents->itemActivated(contents->topLevelItem(1), 0);
    EXPECT_EQ(w.currentSheet(), 2);
    w.setZoom(100);
    EXPECT_DOUBLE_EQ(w.zoom(), 4.0);
}

// The window opens with the sheet as wide as the room beside the contents list allows and keeps
// that fit as the window grows; the zoom keys step through the list, Ctrl+0 is the paper size,
// fit-page shows the whole sheet, and Ctrl with the wheel zooms instead of scrolling.
TEST(ViewerWindow, OpensFittedToTheWidthAndZoomsByKeysAndWheel) {
    qpx_test::TempDir d;
    put(d, "P.PFM", "P.PFM\n40\npage\n" + std::string(39, '\n'));
    put_list(d, "CW_00AAA.PDT", "一", "$M0 一章\n$0  P.PFM\n$0  P.PFM\n$E\n");
    ViewerWindow w(layout_report(d.path()));
    w.resize(1000, 900);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    auto* scroll = w.findChild<QScrollArea*>();
    ASSERT_TRUE(scroll);
    QWidget* sheet = scroll->widget();
    auto fits_width = [&] {
        const int room = scroll->viewport()->width();
        return sheet->width() <= room && sheet->width() >= room - 40;
    };
    EXPECT_EQ(w.fit(), ViewerWindow::Fit::Width);
    EXPECT_TRUE(fits_width()) << sheet->width() << " in " << scroll->viewport()->width();
    EXPECT_LT(w.zoom(), 1.0);   // A4 at its paper size would not fit beside the list
    w.resize(1400, 900);
    QCoreApplication::processEvents();
    EXPECT_TRUE(fits_width()) << sheet->width() << " in " << scroll->viewport()->width();

    const struct {
        QKeyCombination key;
        double zoom;
    } keys[] = {{Qt::CTRL | Qt::Key_0, 1.0},     {Qt::CTRL | Qt::Key_Plus, 1.25}, {Qt::CTRL | Qt::Key_Equal, 1.5},
                {Qt::CTRL | Qt::Key_Minus, 1.25}, {Qt::CTRL | Qt::Key_Minus, 1.0}, {Qt::CTRL | Qt::Key_Minus, 0.75}};
    for (const auto& k : keys) {
        QTest::keyClick(&w, k.key.key(), k.key.keyboardModifiers());
        EXPECT_DOUBLE_EQ(w.zoom(), k.zoom) << k.zoom;
        EXPECT_EQ(w.fit(), ViewerWindow::Fit::None);
    }
    // A chosen zoom stays when the window changes size.
    w.resize(1200, 900);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(w.zoom(), 0.75);

    w.setFit(ViewerWindow::Fit::Page);
    EXPECT_LE(sheet->height(), scroll->viewport()->height());
    EXPECT_LE(sheet->width(), scroll->viewport()->width());
    const double page = w.zoom();

    auto wheel = [&](int delta, Qt::KeyboardModifiers mods) {
        const QPointF at(10, 10);
        QWheelEvent e(at, scroll->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, mods,
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(scroll->viewport(), &e);
    };
    wheel(120, Qt::ControlModifier);
    EXPECT_GT(w.zoom(), page);
    const double up = w.zoom();
    wheel(60, Qt::ControlModifier);   // half a notch: not yet a step
    EXPECT_DOUBLE_EQ(w.zoom(), up);
    wheel(60, Qt::ControlModifier);
    EXPECT_GT(w.zoom(), up);
    const double twice = w.zoom();
    wheel(-120, Qt::NoModifier);      // plain wheel scrolls
    EXPECT_DOUBLE_EQ(w.zoom(), twice);
}

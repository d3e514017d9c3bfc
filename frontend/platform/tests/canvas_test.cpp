// Picture boxes: the palette, XOR drawing on the persistent image, and the recording canvas
// that drawing tests use.
#include "image_canvas.h"
#include "picture_box.h"
#include "recording_canvas.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QSignalSpy>

using namespace vbui;

TEST(Palette, StandardSixteenColours) {
    struct Case {
        int n;
        QColor c;
    };
    for (const Case k : {Case{0, {0, 0, 0}}, Case{1, {0, 0, 128}}, Case{6, {128, 128, 0}}, Case{7, {192, 192, 192}},
                         Case{8, {128, 128, 128}}, Case{9, {0, 0, 255}}, Case{12, {255, 0, 0}}, Case{14, {255, 255, 0}},
                         Case{15, {255, 255, 255}}, Case{16, {0, 0, 0}}, Case{-1, {0, 0, 0}}})
        EXPECT_EQ(qbColor(k.n), k.c) << k.n;
}

TEST(ImageCanvas, XorDrawnTwiceRestoresThePicture) {
    ImageCanvas c(80, 60);
    c.Cls();
    c.Line(0, 0, 79, 59, 12);
    c.setDrawStyle(LineStyle::Dash);
    c.Line(0, 59, 79, 0, 10);
    c.setCurrent(5, 5);
    c.Print("Ａ1");
    const QImage before = c.image().copy();

    c.setDrawStyle(LineStyle::Solid);
    c.setDrawMode(DrawMode::Xor);
    c.Box(10, 8, 70, 50, 15);
    EXPECT_EQ(c.image().pixelColor(10, 30), QColor(255, 255, 255));  // white XOR black
    c.Box(10, 8, 70, 50, 15);
    EXPECT_EQ(c.image(), before);

    c.setDrawStyle(LineStyle::Dot);  // the band crosses the lines and the text
    c.Box(0, 0, 60, 40, 15);
    EXPECT_NE(c.image(), before);
    c.Box(0, 0, 60, 40, 15);
    EXPECT_EQ(c.image(), before);
}

TEST(ImageCanvas, CopyModeLinesBoxesAndClear) {
    ImageCanvas c(40, 30);
    c.setBackColor(0);
    c.Cls();
    c.Line(0, 10, 39, 10, 14);
    EXPECT_EQ(c.image().pixelColor(20, 10), qbColor(14));
    EXPECT_EQ(c.image().pixelColor(20, 11), qbColor(0));
    EXPECT_EQ(c.CurrentX(), 39);
    c.Box(5, 5, 9, 9, 9);  // both corners belong to the outline, the inside stays
    EXPECT_EQ(c.image().pixelColor(5, 5), qbColor(9));
    EXPECT_EQ(c.image().pixelColor(9, 9), qbColor(9));
    EXPECT_EQ(c.image().pixelColor(10, 10), qbColor(14));
    EXPECT_EQ(c.image().pixelColor(7, 7), qbColor(0));
    c.Cls();
    EXPECT_EQ(c.image().pixelColor(20, 10), qbColor(0));
    EXPECT_EQ(c.CurrentX(), 0);
}

// The XOR box outline covers both corners in either order, each pixel once, also when the
// rectangle is one pixel high or wide (where overlapping edges would cancel out under XOR).
TEST(ImageCanvas, XorBoxOutlineWhateverTheCornersAre) {
    struct Case {
        int x1, y1, x2, y2, lit;
    };
    const Case cases[] = {
        {10, 10, 30, 30, 80}, {30, 30, 10, 10, 80}, {30, 10, 10, 30, 80},  // 21 x 21 outline
        {10, 10, 30, 10, 21}, {30, 10, 10, 10, 21}, {10, 10, 10, 30, 21},  // one row or column
        {10, 10, 11, 11, 4},  {10, 10, 11, 30, 42}, {10, 10, 10, 10, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.x1 << "," << k.y1 << " - " << k.x2 << "," << k.y2);
        ImageCanvas c(50, 50);
        c.Cls();
        const QImage blank = c.image().copy();
        c.setDrawMode(DrawMode::Xor);
        c.Box(k.x1, k.y1, k.x2, k.y2, 15);
        int lit = 0;
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 50; ++x) lit += c.image().pixel(x, y) != qRgb(0, 0, 0);
        EXPECT_EQ(lit, k.lit);
        EXPECT_EQ(c.image().pixelColor(k.x1, k.y1), qbColor(15));
        EXPECT_EQ(c.image().pixelColor(k.x2, k.y2), qbColor(15));
        c.Box(k.x1, k.y1, k.x2, k.y2, 15);
        EXPECT_EQ(c.image(), blank);
    }
}

TEST(RecordingCanvas, KeepsPrimitivesWithTheirPenAndMode) {
    RecordingCanvas c(400, 300);
    c.Cls();
    c.setDrawWidth(2);
    c.setDrawStyle(LineStyle::DashDot);
    c.Line(1, 2, 3, 4, 11);
    c.setDrawMode(DrawMode::Xor);
    c.Box(10, 10, 20, 20, 15);
    c.setForeColor(14);
    c.Circle(50, 60, 0);  // nothing for a radius of 0
    c.Circle(50, 60, 5);
    c.setFontSize(9);
    c.setCurrent(100, 40);
    c.Print("+2.500");
    c.Print("下");

    const auto& ops = c.ops();
    ASSERT_EQ(ops.size(), 6u);
    EXPECT_EQ(ops[0].kind, DrawOp::Cls);
    EXPECT_EQ(ops[1].kind, DrawOp::Line);
    EXPECT_EQ((std::vector<int>{ops[1].x1, ops[1].y1, ops[1].x2, ops[1].y2, ops[1].color, ops[1].width}),
              (std::vector<int>{1, 2, 3, 4, 11, 2}));
    EXPECT_EQ(ops[1].style, LineStyle::DashDot);
    EXPECT_EQ(ops[1].mode, DrawMode::Copy);
    EXPECT_EQ(ops[2].mode, DrawMode::Xor);
    EXPECT_EQ(ops[3].kind, DrawOp::Circle);
    EXPECT_EQ(ops[3].color, 14);
    EXPECT_EQ(ops[3].x2, 5);
    EXPECT_EQ(ops[4].text, "+2.500");
    EXPECT_EQ((std::pair{ops[4].x1, ops[4].y1}), (std::pair{100, 40}));
    EXPECT_EQ((std::pair{ops[5].x1, ops[5].y1}), (std::pair{0, 52}));  // next line: 9 points are 12 pixels
}

// Two quick clicks arrive as press, release, press, double click, release: two MouseDowns.
TEST(PictureBox, ADoubleClickIsTwoMouseDowns) {
    PictureBox pic;
    pic.resize(30, 20);
    QSignalSpy down(&pic, &PictureBox::MouseDown);
    const QPointF at(5, 6);
    for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
                                 QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(t, at, pic.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&pic, &e);
    }
    EXPECT_EQ(down.count(), 2);
}

TEST(PictureBox, RefreshRaisesPaintAndTheDrawingStays) {
    PictureBox pic;
    pic.resize(30, 20);
    QSignalSpy paint(&pic, &PictureBox::Paint);
    QObject::connect(&pic, &PictureBox::Paint, &pic, [&] {
        pic.canvas().Cls();
        pic.canvas().Line(0, 0, 29, 0, 12);
    });
    pic.Refresh();
    EXPECT_EQ(paint.count(), 1);
    EXPECT_EQ(pic.canvas().ScaleWidth(), 30);
    EXPECT_EQ(pic.image().pixelColor(15, 0), qbColor(12));
}

TEST(PictureBox, ADrawingMadeOnceSurvivesANewSize) {
    PictureBox pic;  // no Paint handler: drawn once, as the shape previews are
    pic.resize(30, 20);
    pic.canvas().Line(0, 5, 29, 5, 14);
    pic.resize(50, 40);
    EXPECT_EQ(pic.canvas().ScaleWidth(), 50);
    EXPECT_EQ(pic.image().pixelColor(10, 5), qbColor(14));
    EXPECT_EQ(pic.image().pixelColor(40, 5), qbColor(0));  // new area: background
    pic.resize(0, 0);   // collapsed by a layout: the canvas keeps one pixel
    pic.canvas().Line(0, 0, 0, 0, 12);
    EXPECT_EQ(pic.canvas().ScaleWidth(), 1);  // asking again is no new size: the dot stays
    EXPECT_EQ(pic.image().pixelColor(0, 0), qbColor(12));
}

// The section view of page 9 as the main window sets it up, paints it and lets the user look
// at it closely: mouse clicks and moves on the picture, the arrows around it, the two zoom
// options and the whole-section button, all through the controls' own event paths.
#include "MainFixture.h"

#include "user_input.h"

#include <cmath>

using namespace qpx_test_main;
namespace user = vbui::user;

namespace {

class SectionView : public MainFixture {
protected:
    // The main window on page 9 with the template project's section built and fitted.
    TestMain& page9() {
        TestMain& m = start();
        EXPECT_TRUE(loaded);
        m.realSection = true;
        show_page(m, 9);
        return m;
    }
    static void show_page(TestMain& m, int n) {
        vbui::ToolButton& b = m.Toolbar2->Buttons(n);
        b.setValue(vbui::tbrPressed);
        m.Toolbar2_ButtonClick(&b);
    }
};

int lit_pixels(const QImage& image) {
    int lit = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(0, 0, 0)) ++lit;
    return lit;
}

QImage picture(TestMain& m) { return m.pic_gm12(0).image().copy(); }

// What a repaint of the present view shows (it also clears the picture of any band).
QImage repainted(TestMain& m) {
    m.pic_gm12(0).Refresh();
    return picture(m);
}

bool finite(const qpx::Dan_draw::ViewWindow& v) {
    return std::isfinite(v.Xmin) && std::isfinite(v.Xmax) && std::isfinite(v.Ymin) && std::isfinite(v.Ymax) &&
           std::isfinite(v.Scale);
}

TEST_F(SectionView, PageNineDrawsTheSectionUntilANewProject) {
    TestMain& m = page9();
    EXPECT_GT(lit_pixels(m.pic_gm12(0).image()), 1000);

    // A new project empties the section: page 9 stays blank until it is shown again.
    m.mnuFileNew_Click();
    m.pic_gm12(0).Refresh();
    EXPECT_EQ(lit_pixels(m.pic_gm12(0).image()), 0);
    show_page(m, 9);
    EXPECT_GT(lit_pixels(m.pic_gm12(0).image()), 1000);
}

// The controls stand where the form puts them (twips / 15 at 96 dots per inch), and only the
// ends of the two scroll bars show around the picture: four arrow buttons framing it.
TEST_F(SectionView, LayoutFramesThePictureWithFourArrows) {
    TestMain& m = page9();
    vbui::PictureBox& pic = m.pic_gm12(0);
    EXPECT_EQ(pic.geometry(), QRect(72, 44, 473, 385));
    EXPECT_EQ(m.hsb_gm12->geometry(), QRect(56, 44, 505, 385));
    EXPECT_EQ(m.vsb_gm12->geometry(), QRect(72, 28, 473, 417));
    EXPECT_EQ(m.opt_gm12(0).geometry(), QRect(636, 144, 61, 33));
    EXPECT_EQ(m.opt_gm12(1).geometry(), QRect(636, 192, 61, 33));
    EXPECT_EQ(m.cmd_gm12(0).geometry(), QRect(636, 240, 61, 33));
    EXPECT_EQ(m.opt_gm12(0).Caption(), QStringLiteral("拡  大"));
    EXPECT_EQ(m.opt_gm12(1).Caption(), QStringLiteral("縮  小"));
    EXPECT_EQ(m.cmd_gm12(0).Caption(), QStringLiteral("全  体"));

    QWidget* page = pic.parentWidget();
    struct Spot {
        QPoint at;
        QWidget* shows;
    };
    const Spot spots[] = {
        {{64, 236}, m.hsb_gm12}, {{553, 236}, m.hsb_gm12},  // left and right arrows
        {{308, 36}, m.vsb_gm12}, {{308, 437}, m.vsb_gm12},  // up and down arrows
        {{73, 45}, &pic},        {{544, 428}, &pic},        // the picture's corners
    };
    for (const Spot& s : spots) EXPECT_EQ(page->childAt(s.at), s.shows) << s.at.x() << "," << s.at.y();
}

TEST_F(SectionView, GuidanceOnMouseMove) {
    TestMain& m = page9();
    struct Case {
        QWidget* control;
        const char* text;
    };
    const Case cases[] = {
        {&m.opt_gm12(0), "指定領域を拡大します。"},
        {&m.opt_gm12(1), "指定領域に縮小します。"},
        {&m.cmd_gm12(0), "断面全体を表示します。"},
    };
    for (const Case& c : cases) {
        m.GuidePanel().setText(QString());
        user::hover(*c.control);
        EXPECT_EQ(m.GuidePanel().Text(), QString::fromUtf8(c.text));
    }
}

// With no mode chosen the picture takes no clicks; a band opened and closed by the right button
// leaves the picture exactly as it was, and the next left click starts a new band.
TEST_F(SectionView, BandDrawnAndRemovedLeavesThePicture) {
    TestMain& m = page9();
    vbui::PictureBox& pic = m.pic_gm12(0);
    const QImage before = picture(m);
    const auto window = m.SectionWindow();
    user::clickAt(pic, {100, 100});
    user::hover(pic, {200, 150});
    EXPECT_EQ(m.Mouse_sw, -1);
    EXPECT_EQ(picture(m), before);

    user::click(m.opt_gm12(0));
    EXPECT_EQ(m.Disp_mode, 0);
    user::clickAt(pic, {100, 100});
    user::hover(pic, {200, 150});
    EXPECT_NE(picture(m), before);
    user::hover(pic, {250.4, 180.6});  // the band follows; the one before is removed
    EXPECT_EQ(m.Mouse_xb, 250);
    EXPECT_EQ(m.Mouse_yb, 181);
    EXPECT_EQ(picture(m).pixelColor(250, 140), QColor(255, 255, 255));  // the band's right edge on black
    user::clickAt(pic, {250, 181}, Qt::RightButton);
    EXPECT_EQ(picture(m), before);
    EXPECT_EQ(m.Mouse_sw, 0);
    EXPECT_EQ(m.SectionWindow().Scale, window.Scale);

    user::clickAt(pic, {20, 30});
    EXPECT_EQ(m.Mouse_sw, 1);
    EXPECT_EQ(m.Mouse_xa, 20);
    EXPECT_EQ(m.Mouse_ya, 30);
}

// Zoom in on a dragged rectangle: the view is centred on it at a larger scale, the repaint
// has removed the band, and the mode stays for the next rectangle.
TEST_F(SectionView, ZoomInOnADraggedRectangle) {
    TestMain& m = page9();
    vbui::PictureBox& pic = m.pic_gm12(0);
    const auto before = m.SectionWindow();
    user::click(m.opt_gm12(0));
    user::clickAt(pic, {100, 100});
    user::hover(pic, {200, 160});
    user::clickAt(pic, {200, 160});

    const auto& v = m.SectionWindow();
    EXPECT_GT(v.Scale, 3 * before.Scale);
    const double cx = before.Xmin + 150 / before.Scale, cy = before.Ymax - 130 / before.Scale;
    EXPECT_NEAR((v.Xmin + v.Xmax) / 2, cx, 1e-9);
    EXPECT_NEAR((v.Ymin + v.Ymax) / 2, cy, 1e-9);
    const QImage shown = picture(m);
    EXPECT_EQ(shown, repainted(m));
    EXPECT_EQ(m.Disp_mode, 0);
    EXPECT_EQ(m.Mouse_sw, 0);

    // A rectangle of 2 pixels across is below 0.3 m even now: the view stays, the band goes.
    const auto zoomed = m.SectionWindow();
    user::clickAt(pic, {100, 100});
    user::hover(pic, {102, 180});
    user::clickAt(pic, {102, 180});
    EXPECT_EQ(m.SectionWindow().Xmin, zoomed.Xmin);
    EXPECT_EQ(m.SectionWindow().Scale, zoomed.Scale);
    EXPECT_EQ(picture(m), shown);
}

// A zoom out on a rectangle of one row is ignored and the band stays on view until the next
// repaint; switching the mode while a band is open closes it in the new mode.
TEST_F(SectionView, ZoomOutIgnoredLeavesTheBandAndModeSwitchCloses) {
    TestMain& m = page9();
    vbui::PictureBox& pic = m.pic_gm12(0);
    const QImage clean = picture(m);
    const auto before = m.SectionWindow();
    user::click(m.opt_gm12(1));
    user::clickAt(pic, {100, 100});
    user::hover(pic, {200, 100});
    user::clickAt(pic, {200, 100});
    EXPECT_EQ(m.SectionWindow().Scale, before.Scale);
    EXPECT_EQ(m.SectionWindow().Xmin, before.Xmin);
    const QImage left = picture(m);
    EXPECT_NE(left, clean);
    EXPECT_NE(left.pixelColor(150, 100), clean.pixelColor(150, 100));  // the band's row
    EXPECT_EQ(repainted(m), clean);

    user::click(m.opt_gm12(0));
    user::clickAt(pic, {100, 100});
    user::hover(pic, {300, 250});
    user::click(m.opt_gm12(1));
    EXPECT_EQ(m.Mouse_sw, 1);
    user::clickAt(pic, {300, 250});
    EXPECT_LT(m.SectionWindow().Scale, before.Scale);
    EXPECT_EQ(picture(m), repainted(m));
}

// An arrow pans 10 pixels and the bar returns to 0; under an open band the first corner stays
// on the same point of the section and the band is drawn again on the fresh picture.
TEST_F(SectionView, ArrowsPanAndTheBandFollowsTheSection) {
    TestMain& m = page9();
    vbui::PictureBox& pic = m.pic_gm12(0);
    const auto start = m.SectionWindow();
    struct Case {
        vbui::ScrollBar* bar;
        bool forward;
        double dx, dy;  // how the window moves, in pixels
    };
    const Case cases[] = {
        {m.hsb_gm12, true, 10, 0}, {m.hsb_gm12, false, -10, 0}, {m.vsb_gm12, true, 0, -10}, {m.vsb_gm12, false, 0, 10}};
    for (const Case& c : cases) {
        const auto before = m.SectionWindow();
        user::clickArrow(*c.bar, c.forward);
        EXPECT_EQ(c.bar->Value(), 0);
        EXPECT_NEAR(m.SectionWindow().Xmin - before.Xmin, c.dx / start.Scale, 1e-9);
        EXPECT_NEAR(m.SectionWindow().Ymax - before.Ymax, c.dy / start.Scale, 1e-9);
        EXPECT_EQ(m.SectionWindow().Scale, start.Scale);
    }

    user::click(m.opt_gm12(0));
    user::clickAt(pic, {100, 100});
    user::hover(pic, {200, 150});
    user::clickArrow(*m.hsb_gm12, true);
    // 10 pixels to the left, give or take the pixel the first corner was in.
    EXPECT_GE(m.Mouse_xa, 89);
    EXPECT_LE(m.Mouse_xa, 90);
    EXPECT_GE(m.Mouse_ya, 99);
    EXPECT_LE(m.Mouse_ya, 100);
    EXPECT_EQ(m.Mouse_xb, 200);
    EXPECT_EQ(m.Mouse_yb, 150);
    EXPECT_EQ(m.Mouse_sw, 1);
    // The picture is the fresh paint with exactly the band from the moved corner on it.
    const QImage shown = picture(m);
    repainted(m);
    vbui::Canvas& c = pic.canvas();
    c.setDrawMode(vbui::DrawMode::Xor);
    c.setDrawStyle(vbui::LineStyle::Solid);
    c.Box(m.Mouse_xa, m.Mouse_ya, m.Mouse_xb, m.Mouse_yb, 15);
    EXPECT_EQ(shown, picture(m));
}

// "全  体" after zooms and pans returns to the fitted whole section, clears both options and
// ends the mode; a page switch does the same to the modes with a band open.
TEST_F(SectionView, WholeSectionAndPageSwitchEndTheModes) {
    TestMain& m = page9();
    vbui::PictureBox& pic = m.pic_gm12(0);
    const auto fitted = m.SectionWindow();
    const QImage whole = picture(m);
    user::click(m.opt_gm12(0));
    user::clickAt(pic, {100, 100});
    user::hover(pic, {200, 200});
    user::clickAt(pic, {200, 200});
    user::clickArrow(*m.vsb_gm12, true);
    user::clickAt(pic, {10, 10});
    user::hover(pic, {50, 50});

    user::click(m.cmd_gm12(0));
    const auto& v = m.SectionWindow();
    EXPECT_DOUBLE_EQ(v.Xmin, fitted.Xmin);
    EXPECT_DOUBLE_EQ(v.Xmax, fitted.Xmax);
    EXPECT_DOUBLE_EQ(v.Ymin, fitted.Ymin);
    EXPECT_DOUBLE_EQ(v.Ymax, fitted.Ymax);
    EXPECT_DOUBLE_EQ(v.Scale, fitted.Scale);
    EXPECT_EQ(picture(m), whole);
    EXPECT_FALSE(m.opt_gm12(0).Value() || m.opt_gm12(1).Value());
    EXPECT_EQ(m.Disp_mode, -1);
    EXPECT_EQ(m.Mouse_sw, -1);
    user::clickAt(pic, {100, 100});
    EXPECT_EQ(m.Mouse_sw, -1);

    user::click(m.opt_gm12(1));
    user::clickAt(pic, {100, 100});
    user::hover(pic, {150, 150});
    show_page(m, 9);
    EXPECT_FALSE(m.opt_gm12(0).Value() || m.opt_gm12(1).Value());
    EXPECT_EQ(m.Disp_mode, -1);
    EXPECT_EQ(m.Mouse_sw, -1);
    EXPECT_EQ(picture(m), whole);
}

// Before any section has been built (the project lacks a pile length), clicks, moves, arrows
// and "全  体" change nothing: no division by the zero scale, nothing drawn.
TEST_F(SectionView, NothingBeforeAnySectionWasBuilt) {
    TestMain& m = start();
    ASSERT_TRUE(loaded);
    m.realSection = true;
    m.Project().PileLength[0] = 0;
    show_page(m, 9);
    vbui::PictureBox& pic = m.pic_gm12(0);
    ASSERT_EQ(m.SectionWindow().Scale, 0);
    const QImage blank = picture(m);
    EXPECT_EQ(lit_pixels(blank), 0);

    user::click(m.opt_gm12(0));
    user::clickAt(pic, {100, 100});
    user::hover(pic, {200, 200});
    user::clickAt(pic, {200, 200});
    user::click(m.opt_gm12(1));
    user::clickAt(pic, {100, 100});
    user::hover(pic, {102, 102});
    user::clickAt(pic, {102, 102});
    for (vbui::ScrollBar* bar : {m.hsb_gm12, m.vsb_gm12})
        for (bool forward : {true, false}) {
            user::clickArrow(*bar, forward);
            EXPECT_EQ(bar->Value(), 0);
        }
    EXPECT_EQ(m.Mouse_sw, -1);
    EXPECT_EQ(picture(m), blank);
    user::click(m.cmd_gm12(0));

    const auto& v = m.SectionWindow();
    EXPECT_TRUE(finite(v));
    EXPECT_EQ(v.Scale, 0);
    EXPECT_EQ(v.Xmin, 0);
    EXPECT_EQ(v.Xmax, 0);
    EXPECT_EQ(picture(m), blank);
}

}  // namespace

// The section view of page 9 as the main window sets it up and paints it.
#include "MainFixture.h"

using namespace qpx_test_main;

namespace {

class SectionView : public MainFixture {};

int lit_pixels(const QImage& image) {
    int lit = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(0, 0, 0)) ++lit;
    return lit;
}

void show_page(TestMain& m, int n) {
    vbui::ToolButton& b = m.Toolbar2->Buttons(n);
    b.setValue(vbui::tbrPressed);
    m.Toolbar2_ButtonClick(&b);
}

TEST_F(SectionView, PageNineDrawsTheSectionUntilANewProject) {
    TestMain& m = start();
    ASSERT_TRUE(loaded);
    m.realSection = true;
    show_page(m, 9);
    EXPECT_GT(lit_pixels(m.pic_gm12(0).image()), 1000);

    // A new project empties the section: page 9 stays blank until it is shown again.
    m.mnuFileNew_Click();
    m.pic_gm12(0).Refresh();
    EXPECT_EQ(lit_pixels(m.pic_gm12(0).image()), 0);
    show_page(m, 9);
    EXPECT_GT(lit_pixels(m.pic_gm12(0).image()), 1000);
}

}  // namespace

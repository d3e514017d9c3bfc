// Page 2's controls on the container of its tab "波条件", placed from twips, made in the order
// the Tab key visits them: formula, action range, correction factors, the grid.
#include "Page2.h"
#include "Page2Sketch.h"
#include "PageBuild.h"

#include "screen.h"
#include "zorgrid.h"

namespace qpx::pages {

namespace {
int px(int twips) { return vbui::twipsToPixels(twips); }
}  // namespace

void Page2::build() {
    vbui::Frame& tab = host_.Container("fra_gm3", 2);
    // Places in twips; buttons, boxes and labels are a row high, raised a little so that their
    // text stands at its place.
    vbui::Frame* formula = frame(&tab, "波圧算定式", px(1020), px(210), px(4275), px(1275));
    option(opt_gm3, 0, "合田式", formula, px(240), px(360) - 2, px(1635));
    option(opt_gm3, 1, "黒田/広井式", formula, px(240), px(780) - 2, px(1635));

    vbui::Frame* range = frame(&tab, "波圧作用範囲 （黒田/広井式で有効）", px(1020), px(1620), px(4275), px(1275));
    option(opt_gm3, 2, "マウンドを無視、仮想海底面まで作用", range, px(240), px(360) - 2, px(3195) + 20);
    option(opt_gm3, 3, "マウンド天端上まで作用", range, px(240), px(780) - 2, px(2475) + 20);

    vbui::Frame* factors = frame(&tab, "波圧の補正係数(各潮位共通項目)", px(1020), px(3030), px(4275), px(1275));
    const char* captions[] = {"λ1", "λ2"};
    for (int k = 0; k < 2; ++k) {
        const int y = px(330 + 420 * k) - 2;
        lbl_gm4.add(static_cast<int16_t>(20 + k), label(factors, captions[k], px(1050), y, px(600)));
        numberBox(txt_gm4, 5 + k, factors, px(1710), y, px(1215))->setMaxLength(10);
    }

    for (int k = 0; k < 2; ++k) {
        auto* img = img_gm3.add(static_cast<int16_t>(k), new vbui::Image(&tab));
        img->setPicture(DrawActionRangePicture(k));
        img->move(px(5700), px(270));
    }

    // The two grids lie on top of each other; the formula shows one of them.
    for (vbui::ZorGrid** g : {&ZFLG_WV1, &ZFLG_WV2}) {
        *g = new vbui::ZorGrid(&tab);
        (*g)->setObjectName(g == &ZFLG_WV1 ? QStringLiteral("ZFLG_WV1") : QStringLiteral("ZFLG_WV2"));
        (*g)->move(px(660), px(4470));
        (*g)->hide();
    }
}

}  // namespace qpx::pages

// The controls of page 4's tabs "カーテン版" and "形状チェック". The shape tab's controls are made
// in the order the Tab key visits them: the five types, the dimensions a to f and g, the pile
// distance, then the unit weights and the rebar on the right.
#include "Page4.h"
#include "Page4Sketch.h"
#include "PageBuild.h"

namespace qpx::pages {

namespace {

constexpr int kPictureW = 226, kPictureH = 300;

}  // namespace

void Page4::buildShapeTab() {
    vbui::Frame& tab = host_.Container("fra_gm7", 3);
    for (int t = 1; t <= 5; ++t) typePictures_[static_cast<size_t>(t - 1)] = DrawCurtainTypeSketch(t, kPictureW, kPictureH);
    img_gm7.add(0, new vbui::Image(&tab));
    img_gm7(0).setGeometry(4, 8, kPictureW, kPictureH);

    vbui::Frame* shape = frame(&tab, "形 状", 238, 4, 250, 316);
    static const char* const types[] = {" Type-１", " Type-２", " Type-３", " Type-４", " Type-５"};
    for (int i = 0; i < 5; ++i) option(opt_gm7, i, types[i], shape, 10, 40 + 28 * i, 90);
    label(lbl_gm7, 14, shape, "寸法 (m)", 112, 18, 120);
    struct Row { int box, caption; const char* letter; };
    const Row rows[] = {{0, 0, "ａ"}, {1, 1, "ｂ"}, {2, 2, "ｃ"}, {3, 3, "ｄ"}, {4, 4, "ｅ"}, {5, 5, "ｎ"}, {14, 15, "g"}};
    int y = 40;
    for (const Row& r : rows) {
        label(lbl_gm7, r.caption, shape, r.letter, 112, y, 20);
        numberBox(txt_gm7, r.box, shape, 136, y, 100);
        y += 28;
    }
    vbui::Label* distance = label(lbl_gm7, 13, shape, "カーテン版前面から\n杭中心までの距離", 10, 248, 120);
    distance->setGeometry(10, 244, 124, 2 * kRow + 4);
    distance->setWordWrap(true);
    numberBox(txt_gm7, 13, shape, 136, 254, 100);

    vbui::Frame* weight = frame(&tab, "単位体積重量 (kN/m3)", 496, 4, 260, 86);
    label(lbl_gm7, 6, weight, "空中重量  γ", 10, 24, 130);
    numberBox(txt_gm7, 6, weight, 150, 24, 96);
    label(lbl_gm7, 7, weight, "水中重量  γ’", 10, 52, 130);
    numberBox(txt_gm7, 7, weight, 150, 52, 96);

    vbui::Frame* rebar = frame(&tab, "鉄筋", 496, 98, 260, 166);
    static const char* const captions[] = {"ピッチ                (mm)", "許容応力度   (N/mm2)",
                                           "かぶり厚            (mm)", "引張降伏強度(N/mm2)",
                                           "引張強度　　　(N/mm2)"};
    for (int k = 0; k < 5; ++k) {
        label(lbl_gm7, 8 + k, rebar, captions[k], 10, 24 + 28 * k, 136);
        numberBox(txt_gm7, 8 + k, rebar, 150, 24 + 28 * k, 96);
    }
}

void Page4::buildShapeCheckTab() {
    QWidget& tab = host_.TabPage(4, 1);
    auto* pic = pic_gm13.add(0, new vbui::PictureBox(&tab));
    pic->setGeometry(4, 4, 740, 400);
}

}  // namespace qpx::pages

// Page 6's controls, placed in pixels. The frames come first; the controls inside them are
// made in the order the Tab key visits them: the methods, the boxes of the driven and the
// embedded pile row by row (front before rear), the tip treatments, their boxes, the pile
// weights, the friction estimates.
#include "Page6.h"
#include "PageBuild.h"

namespace qpx::pages {


namespace {
constexpr int kPitch = 23;
constexpr int kBoxW = 60;
}  // namespace

void Page6::build() {
    QWidget& page = host_.TabPage(6, 0);
    auto addFrame = [this](int i, QWidget* parent, const char* caption, int x, int y, int w, int h) {
        return fra_gm9.add(static_cast<int16_t>(i), frame(parent, caption, x, y, w, h));
    };

    // {====== Frames: the left half stacked, the inner excavation on the right
    constexpr int kLeftW = 400, kLeftFront = 262, kLeftRear = 328;
    vbui::Frame* method = addFrame(0, &page, "鋼管杭打設工法", 4, 0, kLeftW, 90);
    vbui::Frame* driven = addFrame(1, &page, "打ち込み鋼管", 4, 94, kLeftW, 100);
    vbui::Frame* embedded = addFrame(4, &page, "埋め込みくい（漁港構造物の設計ガイド）", 4, 198, kLeftW, 98);
    vbui::Frame* weight = addFrame(3, &page, "支持力計算で使用する杭重量", 4, 300, kLeftW, 96);
    vbui::Frame* push = addFrame(5, weight, "押し込み杭", 8, 18, 188, 72);
    vbui::Frame* pull = addFrame(6, weight, "引き抜き杭", 204, 18, 188, 72);
    constexpr int kRightX = 410, kRightW = 376, kRightFront = 238, kRightRear = 304;
    vbui::Frame* excavation = addFrame(2, &page, "中堀り鋼管（道路橋示方書）", kRightX, 0, kRightW, 368);
    // At the foot of the inner-excavation frame, but not inside it: option buttons of one parent
    // exclude each other down to its nested frames, and the friction estimates are a group of
    // their own.
    vbui::Frame* friction =
        addFrame(7, &page, "杭周面に働く最大周面摩擦力度の推定", kRightX + 8, 290, kRightW - 16, 72);
    // }======

    // {====== Column heads, captions and the qd formulas
    auto heads = [this](QWidget* f, int front, int rear, int frontX, int rearX) {
        label(lbl_gm9, front, f, "前  杭", frontX, 12, kBoxW, Qt::AlignHCenter);
        label(lbl_gm9, rear, f, "後  杭", rearX, 12, kBoxW, Qt::AlignHCenter);
    };
    heads(driven, 14, 15, kLeftFront, kLeftRear);
    heads(embedded, 16, 17, kLeftFront, kLeftRear);
    heads(excavation, 18, 19, kRightFront, kRightRear);
    label(lbl_gm9, 0, driven, "N1：杭先端位置でのN値", 10, 34, kLeftFront - 14);
    vbui::Label* n2 = label(lbl_gm9, 1, driven, "N2：杭先端から上方へ杭径の４倍までの      範囲における平均N値", 10, 58,
                            kLeftFront - 14);
    n2->setWordWrap(true);
    n2->resize(n2->width(), 38);
    vbui::Label* eta = label(lbl_gm9, 2, embedded, "η：開端くいの閉塞効力（閉端くいではη=１）", 10, 34, kLeftFront - 8);
    eta->setWordWrap(true);
    eta->resize(eta->width(), 34);
    label(lbl_gm9, 3, embedded, "N：先端抵抗N値", 10, 68, kLeftFront - 14);

    // The rows of the inner-excavation frame, top to bottom: an option with its formula, or a
    // caption with the front and rear boxes of a value.
    struct Row { int option; const char* text; int formula; const char* formulaText; int box; };
    const Row rows[] = {
        {3, "最終打撃方式", 9, "[qd=300/5･N･a]", -1},
        {-1, "a：支持層への換算根入れ／杭径", 4, nullptr, 4},
        {-1, "N：先端地盤平均N値", 5, nullptr, 5},
        {4, "ｾﾒﾝﾄﾐﾙｸ噴出攪拌方式（先端砂層）", 10, "[qd=150･N]", -1},
        {-1, "N：杭先端位置のN値", 6, nullptr, 6},
        {5, "ｾﾒﾝﾄﾐﾙｸ噴出攪拌方式（先端砂礫層）", 11, "[qd=200･N]", -1},
        {-1, "N：杭先端位置のN値", 7, nullptr, 7},
        {6, "ｺﾝｸﾘｰﾄ打設方式（砂礫層及び砂層）", 12, "[qd = 3000]", -1},
        {12, "ｺﾝｸﾘｰﾄ打設方式（良質な砂礫層）", 20, "[qd = 5000]", -1},
        {7, "ｺﾝｸﾘｰﾄ打設方式（硬質粘性土層）", 13, "[qd=3･qu]", -1},
        {-1, "qu：一軸圧縮強度 (kN/m2)", 8, nullptr, 8},
    };
    auto rowY = [](int k) { return 32 + kPitch * k; };
    for (int k = 0; k < 11; ++k) {
        const Row& r = rows[k];
        if (r.option >= 0) label(lbl_gm9, r.formula, excavation, r.formulaText, kRightFront + 8, rowY(k), 120);
        else label(lbl_gm9, r.formula, excavation, r.text, 26, rowY(k), kRightFront - 30);
    }
    // }======

    // {====== Focusable controls in Tab order
    const char* methods[] = {"打込鋼管", "中堀鋼管　 （道路橋示方書）", "埋込みくい  （漁港構造物の設計ガイド）"};
    for (int i = 0; i < 3; ++i) option(opt_gm9, i, methods[i], method, 14, 18 + 22 * i, kLeftW - 24);
    const int leftRows[][2] = {{0, 34}, {1, 66}};  // (quantity, y) in the driven frame
    for (const auto& [k, y] : leftRows) {
        numberBox(txt_gm9, k, driven, kLeftFront, y, kBoxW);
        numberBox(txt_gm9, k + 9, driven, kLeftRear, y, kBoxW);
    }
    const int embeddedRows[][2] = {{2, 40}, {3, 68}};
    for (const auto& [k, y] : embeddedRows) {
        numberBox(txt_gm9, k, embedded, kLeftFront, y, kBoxW);
        numberBox(txt_gm9, k + 9, embedded, kLeftRear, y, kBoxW);
    }
    for (int k = 0; k < 11; ++k)
        if (rows[k].option >= 0) option(opt_gm9, rows[k].option, rows[k].text, excavation, 8, rowY(k), kRightFront);
    for (int k = 0; k < 11; ++k)
        if (rows[k].box >= 0) {
            numberBox(txt_gm9, rows[k].box, excavation, kRightFront, rowY(k), kBoxW);
            numberBox(txt_gm9, rows[k].box + 9, excavation, kRightRear, rowY(k), kBoxW);
        }
    option(opt_gm9, 8, "腐食前を使用", push, 12, 20, 170);
    option(opt_gm9, 9, "腐食後を使用", push, 12, 44, 170);
    option(opt_gm9, 10, "腐食前を使用", pull, 12, 20, 170);
    option(opt_gm9, 11, "腐食後を使用", pull, 12, 44, 170);
    option(opt_gm9, 14, "砂質土　N≦50，粘性土　0.5c（≦100）", friction, 12, 20, kRightW - 40);
    option(opt_gm9, 13, "砂質土　2N（≦100），粘性土　0.8c（≦100）", friction, 12, 44, kRightW - 40);
    // }======
}

}  // namespace qpx::pages

// Page 1's controls on its three tab containers, placed in pixels. Controls are made in the
// order the Tab key visits them: down each frame, left column before right.
#include "CorrosionGrids.h"
#include "Page1.h"
#include "Page1Sketch.h"
#include "PageBuild.h"

#include "File_io.h"
#include "Strtool.h"

#include "controls.h"

namespace qpx::pages {

namespace {

// Builds the input form of page 1 in one pass over three tab containers: general conditions,
// further design conditions, and the partial safety factors. Small helpers make a frame, label,
// box or button at a pixel position, and the inputs are registered in control arrays under fixed
// indexes. The first two tabs are written out control by control, while the factor frames of the
// third are generated from the rows of Page1Factors(). Text limits are passed together with a
// counter of cp932 bytes, so a full-width character uses two places of the room and a half-width
// one uses one.
int cp932Bytes(const QString& t) { return Strtool::AnsiLenB(t.toStdString()); }

}  // namespace

// Positions are relative to the parent given in each call, so moving a frame takes its contents
// along. Moving a creation call changes the Tab order, even when the coordinates stay the same.
void Page1::build() {
    // {====== Tab "条件その１"
    vbui::Frame& tab1 = host_.Container("fra_gm1", 4);
    vbui::Frame* title = frame(&tab1, "業務名称　（半角６０文字まで）", 8, 4, 772, 52);
    // The frame asks for 60 half-width characters: the limit counts cp932 bytes.
    box(txt_gm1, 0, title, 10, 22, 520)->setMaxLength(File_io::kTitleRoom, cp932Bytes);

    vbui::Frame* levels = frame(&tab1, "形状高さ (m)", 8, 62, 250, 170);
    const char* levelCaptions[] = {"ａ：上部工天端", "ｂ：上部工下面", "ｃ：ｶｰﾃﾝ版下端", "ｄ：ﾏｳﾝﾄﾞ天端", "ｅ：地盤"};
    for (int k = 0; k < 5; ++k) {
        label(levels, levelCaptions[k], 12, 24 + 28 * k, 128);
        // Index 0 is the title, so the levels take txt_gm1(1) to (5): k = 4, the ground level, is
        // txt_gm1(5) at y = 136.
        numberBox(txt_gm1, 1 + k, levels, 146, 24 + 28 * k, 90);
    }

    vbui::Frame* standard = frame(&tab1, "設計基準", 266, 62, 128, 80);
    option(opt_gm1, 0, "港湾基準", standard, 12, 24, 110);
    option(opt_gm1, 1, "漁港基準", standard, 12, 50, 110);
    vbui::Frame* method = frame(&tab1, "設計法", 400, 62, 128, 80);
    option(opt_gm1, 2, "許容応力度法", method, 12, 24, 112);
    option(opt_gm1, 3, "限界状態設計法", method, 12, 50, 112);

    vbui::Frame* tides = frame(&tab1, "検討潮位", 8, 240, 520, 196);
    label(tides, "潮  位 (m)", 126, 20, 90, Qt::AlignHCenter);
    label(tides, "検討パターン", 226, 20, 200, Qt::AlignHCenter);
    const char* tideCaptions[] = {"Ｈ．Ｈ．Ｗ．Ｌ", "Ｈ．Ｗ．Ｌ", "Ｌ．Ｗ．Ｌ", "任意潮位"};
    const char* patterns[] = {"1.波圧時のみ", "2.波圧時＋地震時", "3.検討しない", "4.検討しない（作図する）"};
    for (int k = 0; k < 4; ++k) {
        const int y = 44 + 28 * k;
        label(tides, tideCaptions[k], 12, y, 110);
        // Row k pairs txt_gm1(6 + k) with cbo_gm1(k); the last row, k = 3, is the freely chosen
        // tide level that txt_gm1(10) below names.
        numberBox(txt_gm1, 6 + k, tides, 126, y, 90);
        auto* c = cbo_gm1.add(static_cast<int16_t>(k), new vbui::ComboBox(tides));
        for (const char* p : patterns) c->AddItem(QString::fromUtf8(p));
        c->setGeometry(226, y, 200, kRow);
    }
    label(tides, "任意潮位名称", 12, 162, 110);
    vbui::TextBox* name = box(txt_gm1, 10, tides, 126, 162, 150);
    name->setMaxLength(File_io::kTideNameRoom, cp932Bytes);
    // The column heading above it belongs to the tide levels.
    name->setProperty("itemName", QStringLiteral("任意潮位名称"));

    Image1 = new vbui::Image(&tab1);
    Image1->setObjectName(QStringLiteral("Image1"));
    // The sketch is drawn in a 260 x 250 frame, so 244 x 234 keeps its proportions almost exactly.
    // Placed at x = 536, its right edge meets that of the title frame at 780.
    Image1->setPicture(DrawPage1Sketch(244, 234));
    Image1->move(536, 66);
    // }======

    // {====== Tab "条件その２"
    vbui::Frame& tab2 = host_.Container("fra_gm2", 5);
    vbui::Frame* corrosion = frame(&tab2, "腐食 (上部工下面からの値を入力して下さい。)", 8, 4, 400, 212);
    const char* sides[] = {"前  杭", "後  杭"};
    for (int s = 0; s < 2; ++s) {
        label(corrosion, sides[s], 12 + 192 * s, 20, 80);
        auto* g = ZFLG_Fsk.add(static_cast<int16_t>(s), new vbui::ZorGrid(corrosion));
        g->move(12 + 192 * s, 42);
    }
    label(corrosion, "耐用年数 （年）", 12, 182, 110);
    // Index 6 comes before 0 and 1 because the index only identifies the box; its place in the Tab
    // order comes from where it is made.
    numberBox(txt_gm2, 6, corrosion, 126, 182, 60);

    vbui::Frame* alpha = frame(&tab2, "地盤反力係数の推定に用いる係数α", 8, 222, 400, 54);
    numberBox(txt_gm2, 0, alpha, 12, 24, 70);
    numberBox(txt_gm2, 1, alpha, 100, 24, 70);

    vbui::Frame* spring = frame(&tab2, "杭の軸方向バネ定数の設定", 8, 282, 400, 54);
    option(opt_gm2, 0, "平成8年道路橋示方書", spring, 12, 24, 180);
    option(opt_gm2, 1, "平成14年道路橋示方書", spring, 200, 24, 190);

    vbui::Frame* seismic = frame(&tab2, "設計震度", 416, 4, 364, 150);
    option(opt_gm2, 2, "直接入力", seismic, 12, 22, 110);
    numberBox(txt_gm2, 7, seismic, 136, 22, 70);
    option(opt_gm2, 3, "係数より計算", seismic, 12, 48, 130);
    const char* factorCaptions[] = {"地域別震度", "地盤種別係数", "重要度係数"};
    for (int k = 0; k < 3; ++k) {
        // These captions are kept in lbl_gm2 so that they can be reached later. Their index is one
        // below that of the box beside them: lbl_gm2(7) belongs to txt_gm2(8).
        lbl_gm2.add(static_cast<int16_t>(7 + k), label(seismic, factorCaptions[k], 36, 74 + 24 * k, 96));
        numberBox(txt_gm2, 8 + k, seismic, 136, 74 + 24 * k, 70);
    }

    vbui::Frame* concrete = frame(&tab2, "ｺﾝｸﾘｰﾄ基準強度 (N/mm2)", 416, 160, 364, 54);
    label(concrete, "上　部　工", 12, 24, 80);
    numberBox(txt_gm2, 11, concrete, 96, 24, 70);
    label(concrete, "カーテン版", 186, 24, 80);
    numberBox(txt_gm2, 12, concrete, 270, 24, 70);

    vbui::Frame* moment = frame(&tab2, "曲げモーメント表", 416, 222, 364, 54);
    option(opt_gm2, 4, "杭頭固定のみ", moment, 12, 24, 130);
    option(opt_gm2, 5, "杭頭固定／杭頭ピン", moment, 160, 24, 190);

    vbui::Frame* weight = frame(&tab2, "杭の断面計算/支持力計算", 416, 282, 364, 80);
    option(opt_gm2, 6, "カーテン版重量を考慮しない", weight, 12, 24, 300);
    option(opt_gm2, 7, "カーテン版重量を考慮する", weight, 12, 50, 300);

    label(&tab2, "粘性土Ｃ→Ｎ値計算時に使用する式 [ qu(N/mm2)=N/X ] の分母の値（X）", 14, 380, 560);
    numberBox(txt_gm2, 13, &tab2, 580, 380, 70);
    // }======

    // {====== Tab "条件その３"
    vbui::Frame& tab3 = host_.Container("fra_gm13", 5);
    // Columns of the factor boxes, left to right: ultimate at wave time, ultimate at seismic
    // time, serviceability, fatigue.
    const int colX[] = {142, 210, 286, 356};
    constexpr int kBoxW = 60, kPitch = 25, kLeft = 8, kWidth = 430;
    // The headings sit on the tab, not in a frame, so kLeft is added to the column positions. This
    // one spans both ultimate columns: 210 + 60 - 142 = 128 pixels.
    label(&tab3, "終局限界", kLeft + colX[0], 2, colX[1] + kBoxW - colX[0], Qt::AlignHCenter);
    label(&tab3, "使用限界", kLeft + colX[2] - 6, 2, kBoxW + 12, Qt::AlignHCenter);
    label(&tab3, "疲労限界", kLeft + colX[3] - 6, 2, kBoxW + 12, Qt::AlignHCenter);

    // The caption is also the key that selects the rows of a frame, so it must equal the frame
    // text in Page1Factors() exactly; a row that matches no caption gets no box.
    struct FrameSpec { int array; const char* caption; bool subheads; };
    // fra_gm13(0) material, (1) load, (4) member, (3) structure factors.
    const FrameSpec frames[] = {{0, "材料係数 γm", false}, {1, "荷重係数 γf", false},
                                {4, "部材係数 γb", true}, {3, "構造物係数 γi", true}};
    int y = 24;
    for (const FrameSpec& fs : frames) {
        std::vector<const FactorRow*> rows;
        for (const FactorRow& fr : Page1Factors())
            if (fr.frame == std::string_view(fs.caption)) rows.push_back(&fr);
        const int top = fs.subheads ? 36 : 20;
        // The height follows the number of rows: three rows under subheadings give 36 + 75 + 4 =
        // 115, and the next frame starts 4 pixels below.
        const int h = top + kPitch * static_cast<int>(rows.size()) + 4;
        vbui::Frame* f = frame(&tab3, fs.caption, kLeft, y, kWidth, h);
        if (fs.subheads) {
            label(f, "波圧作用時", colX[0] - 6, 16, kBoxW + 12, Qt::AlignHCenter);
            label(f, "地震時", colX[1] - 6, 16, kBoxW + 12, Qt::AlignHCenter);
        }
        for (size_t k = 0; k < rows.size(); ++k) {
            const FactorRow& fr = *rows[k];
            const int ry = top + kPitch * static_cast<int>(k);
            // A row with an empty label gets boxes only.
            if (*fr.label) label(f, fr.label, 10, ry, colX[0] - 14);
            // The order must be that of colX, as c picks both the index and the column. A negative
            // index leaves that column empty.
            const int idx[] = {fr.ultimateWave, fr.ultimateSeismic, fr.serviceability, fr.fatigue};
            for (int c = 0; c < 4; ++c)
                if (idx[c] >= 0) numberBox(txt_gm13, idx[c], f, colX[c], ry, kBoxW);
        }
        y += h + 4;
    }

    vbui::Frame* joint = frame(&tab3, "杭頭部の結合計算", 446, 24, 334, 150);
    label(joint, "部材係数 γb", 248, 18, 80, Qt::AlignHCenter);
    const char* checks[] = {"押し抜きせん断の検討", "軸方向力に対する検討", "杭頭モーメントに対する検討",
                            "水平方向の押し抜きせん断応力度の検討"};
    for (int k = 0; k < 4; ++k) {
        auto* c = chk_gm13.add(static_cast<int16_t>(k), new vbui::CheckBox(QString::fromUtf8(checks[k]), joint));
        c->setGeometry(8, 40 + 26 * k, 240, kRow);
        // Check box k goes with txt_gm13(38 + k), so this frame takes 38 to 41 and the chloride
        // factor below takes 42.
        numberBox(txt_gm13, 38 + k, joint, 258, 40 + 26 * k, kBoxW);
    }

    vbui::Frame* chloride = frame(&tab3, "鋼材位置における塩化物イオン濃度の", 446, 182, 334, 84);
    // Continues the sentence begun in the frame's caption, so the two texts have to be changed
    // together.
    label(chloride, "設計値のばらつきを考慮した安全係数 γcl", 10, 24, 316);
    label(chloride, "使用限界", 10, 52, 80);
    numberBox(txt_gm13, 42, chloride, 100, 52, kBoxW);
    // }======
}

}  // namespace qpx::pages

// Three designs that no sea or soil allows as computed, through the front end's check before a
// run and through the real check list and calculation, each on its own:
// - ground at Goda's hb above the mound top (the seabed where there is no mound): the water at hb
//   shallower than at the wall makes alpha2 negative and the pressure too small;
// - a negative occurrence count of a fatigue rank, which takes damage off the others;
// - a soil table starting away from the seabed and the mound top, which is asked about, since
//   the piles are then held from another level than the one the waves are computed with.
#include "ChainRun.h"
#include "File_io.h"
#include "ProjectData.h"
#include "SampleModels.h"
#include "UiPortFake.h"

#include "testing.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace qpx;
using qpx_test::RunResult;
using qpx_test::TempDir;
using qpx_test_models::ExpectCheckRefuses;

InputItem box(int page, const char* control, int index) { return InputItem{page, control, index}; }
InputItem cell(int page, const char* control, int index, int row, int col) {
    return InputItem{page, control, index, row, col};
}

ProjectData Template() { return qpx_test_models::TemplateProject(); }
ProjectData LimitState() {
    ProjectData d = Template();
    d.DesignMethod = 1;
    return d;
}

// One fatigue rank of 2.0 m waves of 7 s over still water 1.8 with ground at hb at hb, ni
// thousand of them.
void oneFatigueRank(ProjectData& d, double hb, int ni) {
    FatigueWaveRec& f = d.FatigueWaveBlock;
    f.count = 1;
    f.hd[0] = 2.0;
    f.breaking[0] = 2;
    f.waveLengthMode[0] = 1;
    f.t[0] = 7.0;
    f.ni[0] = ni;
    f.studyTideLevel = 1.8;
    f.hb[0] = hb;
}

// The calculation input of d written as the run writes it, in a folder of its own.
struct CalFolder {
    TempDir dir;
    explicit CalFolder(const ProjectData& d) { qpx_test_models::WriteRunFolder(d, dir.path()); }
    RunResult run(const char* program) const { return qpx_test::run_program(program, dir.path()); }
    // The values of line n (1-based) of the calculation input, up to its label.
    std::vector<std::string> values(int n) const {
        std::ifstream f(dir.path() / "TZN_WIN.CAL", std::ios::binary);
        std::string line;
        for (int k = 0; k < n && std::getline(f, line); ++k) {
        }
        std::istringstream words(line);
        std::vector<std::string> v;
        for (std::string w; words >> w && w[0] != '$';) v.push_back(w);
        return v;
    }
};

// The line a batch program's refusal names ("…の12行目：…" or "(12行目：…"), 0 when none.
int namedLine(const std::string& err) {
    std::smatch m;
    return std::regex_search(err, m, std::regex("([0-9]+)行目：")) ? std::stoi(m[1]) : 0;
}

struct Refused {
    const char* what;
    std::function<ProjectData()> base;
    std::function<void(ProjectData&)> change;
    std::string text;          // the front end's message
    InputItem item;            // the cell it shows
    std::string core;          // what both batch programs say after the line
    std::vector<std::string> line;   // the values of the line they name
};

}  // namespace

// Template: Goda, no mound, seabed -10.000; H.H.W.L. 2.000 (studied with the seismic cases),
// H.W.L. 1.800, L.W.L. 0.000; the serviceability rows' hb at -10.000.
TEST(GroundAndCounts, RefusedByTheFrontEndAndByBothBatchPrograms) {
    const std::string alpha2 = "hbでの水深が壁前面の水深 d より浅いと、合田式の係数α2 が負になり波圧を小さく見積もります）";
    const std::string asLevel = "（この表では地盤高を標高で入力します。" + alpha2;
    const Refused cases[] = {
        {"wave table's hb at +1.0 over the seabed", Template, [](ProjectData& d) { d.BreakingDepthLevel[0] = 1.0; },
         "H.H.W.L.のhbでの地盤高 1.000 が地盤高 -10.000 より高い位置です（" + alpha2 + "。", cell(2, "ZFLG_WV1", 0, 1, 10),
         "hbでの地盤高 1.000 が地盤高 -10.000（13行目）より高い位置です（" + alpha2, {"1.000", "0.000", "0.000", "0.000"}},
        {"wave table's hb a millimetre above the mound top", Template,
         [](ProjectData& d) { d.StructureLevel[3] = -6.0; d.BreakingDepthLevel[2] = -5.999; },
         "L.W.L.のhbでの地盤高 -5.999 がマウンド天端高 -6.000 より高い位置です（" + alpha2 + "。", cell(2, "ZFLG_WV1", 0, 3, 10),
         "hbでの地盤高 -5.999 がマウンド天端高 -6.000（12行目）より高い位置です（" + alpha2, {"0.000", "0.000", "-5.999", "0.000"}},
        // 0 in the fatigue table is the level 0.000, not the seabed.
        {"fatigue rank's hb typed as 0", LimitState, [](ProjectData& d) { oneFatigueRank(d, 0.0, 100); },
         "疲労限界の波高ランク1のhbでの地盤高 0.000 が地盤高 -10.000 より高い位置です" + asLevel + "。",
         cell(4, "ZFLG_CWhg", 0, 1, 7), "hbでの地盤高 0.000 が地盤高 -10.000（13行目）より高い位置です" + asLevel,
         {"2.000", "0.000", "2", "1", "7.000", "0.000", "0.000", "0.000", "100"}},
        {"serviceability row's hb above the seabed at a studied level", LimitState,
         [](ProjectData& d) { d.LimitWaveBlock.hb[1] = -9.0; },
         "使用限界のH.W.L.のhbでの地盤高 -9.000 が地盤高 -10.000 より高い位置です" + asLevel + "。",
         cell(4, "ZFLG_CWsg", 0, 2, 8), "hbでの地盤高 -9.000 が地盤高 -10.000（13行目）より高い位置です" + asLevel,
         {"2.000", "2.000", "1", "1", "7.000", "0.000", "0.000", "-9.000"}},
        {"negative count of a fatigue rank", LimitState, [](ProjectData& d) { oneFatigueRank(d, -10.0, -20); },
         "「〔ｶｰﾃﾝ版〕発生回数 (千回)（波条件〔疲労限界用〕 1行目）」には 0 から 9999999 までの整数を入力して下さい。",
         cell(4, "ZFLG_CWhg", 0, 1, 8),
         "疲労検討の波の回数の値 -20 が範囲 0 ～ 9999999 の外です",
         {"2.000", "0.000", "2", "1", "7.000", "0.000", "0.000", "-10.000", "-20"}},
        // The count is read whatever the method; its grid takes input under the limit states, which
        // the refusal names, at their button.
        {"negative count by the allowable stresses", Template, [](ProjectData& d) { oneFatigueRank(d, -10.0, -1); },
         "「〔ｶｰﾃﾝ版〕発生回数 (千回)（波条件〔疲労限界用〕 1行目）」には 0 から 9999999 までの整数を入力して下さい"
         "（限界状態設計法で入力します）。",
         box(1, "opt_gm1", 3),
         "疲労検討の波の回数の値 -1 が範囲 0 ～ 9999999 の外です",
         {"2.000", "0.000", "2", "1", "7.000", "0.000", "0.000", "-10.000", "-1"}},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectData d = c.base();
        c.change(d);
        ExpectCheckRefuses(d, c.text, c.item);
        const CalFolder cal(d);
        for (const char* program : {"MVQIOCHK", "KOBU"}) {
            SCOPED_TRACE(program);
            const RunResult r = cal.run(program);
            EXPECT_EQ(r.exit_code, 1);
            EXPECT_NE(r.err.find(c.core), std::string::npos) << r.err;
            EXPECT_EQ(cal.values(namedLine(r.err)), c.line) << r.err;
        }
    }
}

// Designs at each limit: the ground at hb at the mound top (Goda's flat bed, alpha2 0), at or
// below the seabed, a rank of no waves, a soil table from the seabed or the mound top.
TEST(GroundAndCounts, DesignsAtTheLimitsRunInBoth) {
    const std::pair<const char*, std::function<ProjectData()>> cases[] = {
        {"hb at the mound top in every table",
         [] {
             ProjectData d = LimitState();
             d.StructureLevel[3] = -6.0;
             d.BreakingDepthLevel = {-6.0, 0.0, -12.0, 0.0, 0};
             d.LimitWaveBlock.hb = {-6.0, -6.0, -6.0, 0, 0};
             oneFatigueRank(d, -6.0, 100);
             return d;
         }},
        {"hb at the seabed typed as its level, a rank of no waves",
         [] {
             ProjectData d = LimitState();
             d.BreakingDepthLevel = {-10.0, -10.0, -10.0, 0.0, 0};
             oneFatigueRank(d, -10.0, 0);
             return d;
         }},
        {"soil tables a millimetre off the seabed",
         [] {
             ProjectData d = Template();
             d.SoilProfile[0].level[0] = -9.999;
             d.SoilProfile[1].level[0] = -10.001;
             return d;
         }},
        {"soil table at the mound top",
         [] {
             ProjectData d = Template();
             d.StructureLevel[3] = -6.0;
             d.SoilProfile[0].level[0] = -6.0;
             return d;
         }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        const ProjectData d = make();
        FrontEndState st;
        UiPortFake ui;
        EXPECT_EQ(File_io::CheckInput(d, st, ui), 0);
        for (const auto& m : ui.messages) ADD_FAILURE() << m.text;
        const CalFolder cal(d);
        for (const char* program : {"MVQIOCHK", "KOBU"}) {
            const RunResult r = cal.run(program);
            EXPECT_EQ(r.exit_code, 0) << program << ": " << r.err;
        }
    }
}

// A soil table away from the seabed and the mound top is asked about once per run, naming every
// such table; no (the default) stops at the first one's first level, yes runs.
TEST(GroundAndCounts, ASoilTableAwayFromTheSeabedIsAsked) {
    struct Case {
        const char* what;
        std::function<void(ProjectData&)> change;
        std::string question;
        InputItem item;
    };
    const Case cases[] = {
        {"front table from -5.0", [](ProjectData& d) { d.SoilProfile[0].level[0] = -5.0; },
         "土質条件（前杭側）の第1層の標高 -5.000 が海底面 -10.000 と異なります。杭はこの標高から地盤に支えられ、"
         "波圧は海底面 -10.000 で計算します。続行しますか？",
         cell(7, "ZFLG_Doso", 0, 1, 1)},
        {"rear table below the seabed (a void)", [](ProjectData& d) { d.SoilProfile[1].level[0] = -12.0; },
         "土質条件（後杭側）の第1層の標高 -12.000 が海底面 -10.000 と異なります。杭はこの標高から地盤に支えられ、"
         "波圧は海底面 -10.000 で計算します。続行しますか？",
         cell(7, "ZFLG_Doso", 1, 1, 1)},
        {"both tables between a mound top and the seabed",
         [](ProjectData& d) {
             d.StructureLevel[3] = -6.0;
             d.SoilProfile[0].level[0] = -8.0;
             d.SoilProfile[1].level[0] = -9.0;
         },
         "土質条件（前杭側）の第1層の標高 -8.000、土質条件（後杭側）の第1層の標高 -9.000 が海底面 -10.000 ともマウンド天端高 "
         "-6.000 とも異なります。杭はそれぞれこの標高から地盤に支えられ、波圧は海底面 -10.000 で計算します。続行しますか？",
         cell(7, "ZFLG_Doso", 0, 1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectData d = Template();
        c.change(d);
        {
            FrontEndState st;
            UiPortFake ui;
            EXPECT_EQ(File_io::CheckInput(d, st, ui), 1);
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].text, c.question);
            EXPECT_EQ(ui.messages[0].buttons, MsgButtons::YesNo);
            EXPECT_EQ(ui.messages[0].defaultButton, MsgAnswer::No);
            ASSERT_EQ(ui.shownItems.size(), 1u);
            EXPECT_EQ(ui.shownItems[0], c.item);
        }
        FrontEndState st;
        UiPortFake ui;
        ui.answers = {MsgAnswer::Yes};
        EXPECT_EQ(File_io::CheckInput(d, st, ui), 0);
        EXPECT_TRUE(ui.shownItems.empty());
        const CalFolder cal(d);
        for (const char* program : {"MVQIOCHK", "KOBU"}) {
            const RunResult r = cal.run(program);
            EXPECT_EQ(r.exit_code, 0) << program << ": " << r.err;
        }
    }
}

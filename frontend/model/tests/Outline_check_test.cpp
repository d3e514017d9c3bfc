// The superstructure outline judged on both sides of the calculation input by one rule: the front
// end refuses before a run what the engine's reader would refuse, naming the corner and showing
// it in page 3's grid, and both take the same outlines (a triangle among them), each outline
// judged as the input file holds it (3 decimals).
#include "File_io.h"
#include "ProjectData.h"
#include "SampleModels.h"
#include "UiPortFake.h"

#include "cp932.h"
#include "gaibu.h"
#include "inp_gaib.h"
#include "testing.h"
#include "winmain.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace qpx;

using qpx_test::InDir;

// The engine reader's message for the model as the front end writes it ("" when it is read), and
// the file's line of outline point i (1-based) in that message's numbering.
std::pair<std::string, int> engine_reading(const ProjectData& d) {
    qpx_test::TempDir dir;
    FrontEndState st;
    st.VersionNumber = 2145;
    UiPortFake ui;
    const std::string path = (dir / "TZN_WIN.CAL").string();
    EXPECT_TRUE(File_io::WriteData(path, File_io::kCalcInput, d, st, ui));
    std::istringstream text(dir.read("TZN_WIN.CAL"));
    int n = 0, head = 0;
    for (std::string line; std::getline(text, line);) {
        ++n;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == sj("$上部工")) head = n;
    }
    InDir in(dir.path());
    reset_gaibu();
    try {
        inp_rec r;
        inp_gaib(r);
    } catch (const FatalError& e) {
        return {to_utf8(e.what()), head + 1};
    }
    return {"", head + 1};
}

}  // namespace

// Template: superstructure bottom 2.5, top 5.0, piles 1.5 m from the left end and 5.0 m behind,
// embedded 1 m with a push-in height of 1 m (the triangles keep 2 m of concrete over both).
TEST(OutlineCheck, BothSidesRefuseTheSameOutlinesNamingTheCorner) {
    using Poly = std::vector<std::pair<double, double>>;
    const struct {
        const char* what;
        Poly outline;
        const char* text;    // the front end's message; "" when the outline passes both sides
        int point;           // the corner named (1-based)
        int col;             // its grid column: 1 x, 2 y
        const char* engine_words = "";   // the readers' words after "N行目：", naming the lines of the outline
    } cases[] = {
        {"isosceles triangle", {{0, 2.5}, {4, 12.0}, {8, 2.5}}, "", 0, 0},
        {"triangle with a plumb seaward side", {{0, 2.5}, {0, 9.0}, {12, 2.5}}, "", 0, 0},
        {"corner 0.4 mm below the bottom: written as the bottom", {{0, 2.5}, {0, 5.0}, {8, 5.0}, {8, 2.4996}}, "", 0, 0},
        {"triangle standing on its corner",
         {{0, 2.5}, {0, 5.0}, {8, 5.0}},
         "上部工構成点で上部工下面高にある点がすべて同じ位置にあり、上部工の底面に幅がありません。", 1, 1,
         "上部工構成点（52～54行目）で上部工下面高（10行目）にある点がすべて同じ位置にあり、上部工の底面に幅がありません"},
        {"bottom at two corners of one place",
         {{0, 2.5}, {0, 5.0}, {8, 5.0}, {0, 2.5}},
         "上部工構成点で上部工下面高にある点がすべて同じ位置にあり、上部工の底面に幅がありません。", 1, 1,
         "上部工構成点（52～55行目）で上部工下面高（10行目）にある点がすべて同じ位置にあり、上部工の底面に幅がありません"},
        {"corner below the bottom between two bottom corners",
         {{0, 2.5}, {0, 5.0}, {8, 5.0}, {8, 2.5}, {4, 2.0}},
         "上部工構成点の5点目が上部工下面高より低い位置にあります。", 5, 2,
         "上部工構成点の5点目が上部工下面高（10行目）より低い位置にあります"},
        {"rear corner 1 mm below the bottom", {{0, 2.5}, {0, 5.0}, {8, 5.0}, {8, 2.499}},
         "上部工構成点の4点目が上部工下面高より低い位置にあります。", 4, 2,
         "上部工構成点の4点目が上部工下面高（10行目）より低い位置にあります"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectData d = qpx_test_models::TemplateProject();
        d.SuperPointCount = static_cast<i16>(c.outline.size());
        for (size_t i = 0; i < c.outline.size(); ++i) {
            d.SuperPointX[i] = c.outline[i].first;
            d.SuperPointY[i] = c.outline[i].second;
        }
        FrontEndState st;
        UiPortFake ui;
        const auto [engine, head] = engine_reading(d);
        if (std::string(c.text).empty()) {
            EXPECT_EQ(File_io::CheckInput(d, st, ui), 0) << (ui.messages.empty() ? "" : ui.messages[0].text);
            EXPECT_EQ(engine, "");
            continue;
        }
        EXPECT_EQ(File_io::CheckInput(d, st, ui), 1);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, c.text);
        EXPECT_EQ(ui.messages[0].title, "入力値エラー");
        ASSERT_EQ(ui.shownItems.size(), 1u);
        EXPECT_EQ(ui.shownItems[0], (InputItem{3, "ZFLG_Jbk", 0, c.point, c.col}));
        EXPECT_EQ(engine, "入力データファイル[TZN_WIN.CAL]の" + std::to_string(head + c.point) + "行目：" + c.engine_words);
    }
}

// A pile judged on both sides of the calculation input by one rule (common pile_rules): a raked
// head where it stands (its abscissa at the bottom plus sin(angle) E, the positions measured from
// the outline's lower-left point), a head beyond the outline's ends, and a pile that ends above
// the seabed or is all embedment, each named first. Template as above; the stepped deck is 1.0 m
// thick up to x 4 and 2.5 m beyond.
TEST(PileHeadCheck, BothSidesJudgeAPileAlike) {
    using Poly = std::vector<std::pair<double, double>>;
    const Poly step = {{0, 2.5}, {0, 3.5}, {4, 3.5}, {4, 5.0}, {8, 5.0}, {8, 2.5}};
    const Poly moved = {{18, 2.5}, {10, 2.5}, {10, 5.0}, {18, 5.0}};   // 10 m along x, from the lower right
    const struct {
        const char* what;
        Poly outline;   // empty: the template's
        std::function<void(ProjectData&)> change;
        const char* text;   // the front end's message; "" when both sides take the design
    } cases[] = {
        {"head 3.7 - sin 20 x 2.0 = 3.016 under the thin part", step,
         [](ProjectData& d) {
             d.PileSpacing = {3.7, 3.5, 0};
             d.PileAngle[0] = -20.0;
             d.EmbedLength[0] = 2.0;
             d.PileLength[0] = 40.0;
             d.PushEffectiveHeight[0] = 0.0;
         },
         "前杭の埋込長が上部工の高さを超えています。"},
        {"head 4.3 + sin 20 x 2.0 = 4.984 under the thick part", step,
         [](ProjectData& d) {
             d.PileSpacing = {4.3, 2.5, 0};   // the rear pile 0.45 m from the deck's end
             d.PileAngle[0] = 20.0;
             d.EmbedLength[0] = 2.0;
             d.PileLength[0] = 40.0;
             d.PushEffectiveHeight[0] = 0.5;
         },
         ""},
        {"head 0.8 - sin 20 x 2.4 = -0.021 beyond the front end", {},
         [](ProjectData& d) {
             d.PileSpacing = {0.8, 5.0, 0};
             d.PileAngle[0] = -20.0;
             d.EmbedLength[0] = 2.4;
             d.PileLength[0] = 40.0;
         },
         "前杭の杭頭が上部工の外にあります（杭頭の位置が上部工構成点の範囲外です）。"},
        {"outline moved along x and entered from its lower right", moved, [](ProjectData&) {}, ""},
        {"rear pile beyond the end of the moved outline", moved, [](ProjectData& d) { d.PileSpacing[1] = 7.0; },
         "後杭の杭頭が上部工の外にあります（杭頭の位置が上部工構成点の範囲外です）。"},
        {"10 m front pile ending above the seabed, its wall change below its tip", {},
         [](ProjectData& d) { d.PileLength[0] = 10.0; d.ThicknessChangePos[0] = 15.0; },
         "前杭の杭先端が地盤高より上にあります（杭が地盤に届いていません）。"},
        {"rear embedment longer than the pile", {}, [](ProjectData& d) { d.EmbedLength[1] = 31.0; },
         "後杭の埋込長が杭長以上です。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectData d = qpx_test_models::TemplateProject();
        if (!c.outline.empty()) {
            d.SuperPointCount = static_cast<i16>(c.outline.size());
            for (size_t i = 0; i < c.outline.size(); ++i) {
                d.SuperPointX[i] = c.outline[i].first;
                d.SuperPointY[i] = c.outline[i].second;
            }
        }
        c.change(d);
        FrontEndState st;
        UiPortFake ui;
        const std::string engine = engine_reading(d).first;
        if (std::string(c.text).empty()) {
            EXPECT_EQ(File_io::CheckInput(d, st, ui), 0) << (ui.messages.empty() ? "" : ui.messages[0].text);
            EXPECT_EQ(engine, "");
            continue;
        }
        EXPECT_EQ(File_io::CheckInput(d, st, ui), 1);
        ASSERT_FALSE(ui.messages.empty());
        EXPECT_EQ(ui.messages[0].text, c.text);
        std::string core = c.text;
        core.resize(core.size() - std::string("。").size());
        const size_t at = engine.find("行目：");
        ASSERT_NE(at, std::string::npos) << engine;
        // The engine names the line of the other value of a relation ("杭長（73行目）"), which
        // the front end shows at its box instead.
        const std::string said = std::regex_replace(engine.substr(at + std::string("行目：").size()),
                                                    std::regex("（[0-9]+行目）"), "");
        EXPECT_EQ(said, core);
    }
}

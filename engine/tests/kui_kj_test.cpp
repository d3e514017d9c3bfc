// Loads on the protruding piles by case kind, and the GbKju.kj reader.
#include "cal_fixture.h"
#include "case_fixture.h"
#include "case_tbl.h"
#include "cp932.h"
#include "gaibu.h"
#include "gbkju.h"
#include "kui_kj.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using cal_fixture::InDir;
using qpx_test::fatal_message;
using qpx_test::TempDir;

constexpr double kDeg = 0.01745329252;

// H.W.L (depth 2) with crest and trough, L.W.L (depth 3) studied for earthquakes; cases 0 crest,
// 1 trough, 2 crest, 3 and 4 seismic, then the pile-design cases.
struct Fixture {
    per_case<aid> ad;
    per_case<gyo_nami> gy;
    per_case<sih> si;
    dsiat ds{};
    std::vector<tskj> gb;
    kui_hai hai{};

    explicit Fixture(double ang, int wave_sw = 1) {
        setup_cases({{1, 1, 1}, {2, 2, 0}}, 0.2);
        gaibu.wave_sw = wave_sw;
        gaibu.kijun_lv = 3.0;
        gaibu.tide_lv[1] = 2.0;
        gaibu.tide_lv[2] = 3.0;
        gaibu.cw_btm = 6.0;
        gaibu.nami_btm = 12.0;
        gaibu.kui_pitch = 2.0;
        gaibu.cw_w_air = 3.0;
        gaibu.cw_w_sub = 2.0;
        gaibu.cw_kw = 0.5;
        hai.ang[0] = ang;
        hai.ang[1] = -ang;
        for (int a = 0; a < 3; ++a) {
            ad[a] = std::make_unique<aid>();
            ad[a]->eta = 1.5;
            ad[a]->p1 = 30;
            ad[a]->p2 = 20;
            ad[a]->p3 = 15;
        }
        ds.wl = 3.0;
        ds.c = 4.0;
        ds.y = 0.0;
    }
    kj_loads src() const { return {ad, gy, si, &ds, gb}; }
};

// One group: a load of 10 at elevation 1 (depth 2) growing to 20 at elevation -2 (depth 5).
tskj group(int n) {
    tskj g{};
    for (int j = 0; j < n; ++j) {
        g.sw.push_back(0);
        g.x.push_back({1.0 - 3 * j, -2.0 - 3 * j});
        g.q.push_back({10.0, 20.0});
    }
    g.n = n;
    return g;
}

std::vector<int> kinds(const tskj& t) { return std::vector<int>(t.sw.begin(), t.sw.begin() + t.n); }

TEST(KuiKj, RearPileIsNeverLoaded) {
    Fixture fx(10.0);
    fx.gb.assign(5, group(2));
    for (int sw : {0, 1}) {
        gaibu.gbkju_sw = sw;
        for (int a = 0; a < gaibu.antei_cnt; ++a) {
            tskj pile{}, depth{};
            pile.n = 9;
            depth.n = 7;
            set_kui_kj(a, 1, fx.hai, pile, depth, fx.src());
            EXPECT_EQ(pile.n, 0) << a;
            EXPECT_EQ(depth.n, 7) << a;  // the case's depth table belongs to the front pile
        }
    }
}

TEST(KuiKj, WaveCaseMapsThePressureThenHangsThePlate) {
    Fixture fx(10.0);
    tskj pile{}, depth{};
    set_kui_kj(0, 0, fx.hai, pile, depth, fx.src());
    // Goda crest: two depth entries, each lateral + axial; the plate in air (0..2) and below
    EXPECT_EQ(depth.n, 2);
    EXPECT_EQ(depth.q[0][1], -30.0);
    EXPECT_EQ(kinds(pile), (std::vector<int>{2, 1, 2, 1, 1, 2, 1, 2}));
    EXPECT_DOUBLE_EQ(pile.q[4][0], 3.0 * std::cos(10 * kDeg));
    // the trough case takes the Goda trough
    tskj pile1{}, depth1{};
    set_kui_kj(1, 0, fx.hai, pile1, depth1, fx.src());
    EXPECT_EQ(depth1.q[0][1], 15.0);
}

TEST(KuiKj, WaveCaseWithGivenLoads) {
    for (double ang : {0.0, 10.0}) {
        Fixture fx(ang);
        fx.gb = {group(2), group(0), group(1), group(1), group(1)};
        gaibu.gbkju_sw = 1;
        tskj pile{}, depth{};
        set_kui_kj(0, 0, fx.hai, pile, depth, fx.src());
        const int wave = ang == 0.0 ? 2 : 4;   // 2n entries for an inclined pile
        ASSERT_GE(pile.n, wave);
        const std::vector<int> k = kinds(pile);
        const std::vector<int> want = ang == 0.0 ? std::vector<int>{2, 2} : std::vector<int>{2, 2, 1, 1};
        EXPECT_EQ(std::vector<int>(k.begin(), k.begin() + wave), want);
        const double c = std::cos(ang * kDeg), s = std::sin(ang * kDeg);
        EXPECT_DOUBLE_EQ(pile.x[1][0], 5.0 / c);
        EXPECT_DOUBLE_EQ(pile.q[0][1], -20.0 * 2.0 * c * c);
        if (ang != 0.0) {
            EXPECT_DOUBLE_EQ(pile.q[2][0], -10.0 * 2.0 * s * c);
        }
        // depth table: the file's loads negated, then the closing entry to nami_btm
        ASSERT_EQ(depth.n, 2);
        EXPECT_EQ(depth.x[1][0], 5.0);
        EXPECT_EQ(depth.x[1][1], 8.0);
        EXPECT_EQ(depth.q[1][1], -20.0);
        EXPECT_EQ(depth.x[2][0], 8.0);
        EXPECT_EQ(depth.x[2][1], 12.0);
        EXPECT_EQ(depth.q[2][0], -20.0);
        EXPECT_EQ(depth.q[2][1], -20.0);
        // an empty group: only the plate weight, and a closing entry of nothing
        tskj pile1{}, depth1{};
        set_kui_kj(1, 0, fx.hai, pile1, depth1, fx.src());
        EXPECT_EQ(depth1.n, 0);
        ASSERT_GE(depth1.sw.size(), 1u);
        EXPECT_EQ(depth1.x[0][1], 12.0);
        EXPECT_EQ(depth1.q[0][0], 0.0);
        const std::vector<int> plate = ang == 0.0 ? std::vector<int>{1, 1} : std::vector<int>{1, 2, 1, 2};
        EXPECT_EQ(kinds(pile1), plate);
    }
}

// The two seismic cases differ only in the signs of the dynamic pressure, the plate inertia and
// the given loads.
TEST(KuiKj, SeismicCasesMirrorEachOther) {
    for (int given : {0, 1}) {
        Fixture fx(10.0);
        fx.gb.assign(5, group(1));
        gaibu.gbkju_sw = given;
        gaibu.gbkju_lv = 9.0;
        tskj p3{}, d3{}, p4{}, d4{};
        set_kui_kj(3, 0, fx.hai, p3, d3, fx.src());
        set_kui_kj(4, 0, fx.hai, p4, d4, fx.src());
        const std::vector<int> want = given ? std::vector<int>{5, 4, 2, 1, 2, 1, 1, 2, 1, 2}
                                            : std::vector<int>{5, 4, 2, 1, 1, 2, 1, 2};
        EXPECT_EQ(kinds(p3), want);
        EXPECT_EQ(kinds(p4), want);
        EXPECT_EQ(d3.n, 2 + given);
        EXPECT_EQ(d3.q[0][0], -8.0);
        EXPECT_EQ(d4.q[0][0], 8.0);
        EXPECT_EQ(d3.x[0][1], given ? 9.0 : 6.0);   // the dynamic pressure ends at the file's level
        EXPECT_EQ(d3.q[1][0], -0.5);
        EXPECT_EQ(d4.q[1][0], 0.5);
        const double c = std::cos(10 * kDeg);
        EXPECT_DOUBLE_EQ(p3.q[0][0], std::sqrt(c) * 2.0 * -8.0 * c * c);
        for (int j = 0; j < p3.n; ++j) {
            const bool plate_weight = j >= p3.n - 4;  // the water of the seismic level: air and water
            for (int e = 0; e < 2; ++e) {
                EXPECT_EQ(p3.x[j][e], p4.x[j][e]) << j;
                // the offset of the dynamic-pressure shape keeps its sign
                const bool same = plate_weight || (e == 1 && (p3.sw[j] == 5 || p3.sw[j] == 4));
                EXPECT_EQ(p3.q[j][e], same ? p4.q[j][e] : -p4.q[j][e]) << j;
            }
        }
    }
}

TEST(KuiKj, PileDesignCasesByKind) {
    Fixture fx(10.0);
    fx.gb.assign(5, group(1));
    gaibu.gbkju_sw = 1;   // the pile-design cases take no loads from the file
    set_kj_ptn(sonota{});
    // rows: H.W.L 0/1 side 0, 0/1 side 1, L.W.L 0/1 side 0, 0 side 1, 4 side 0, 4 side 1
    ASSERT_EQ(gaibu.ptn_cnt, 9);
    const int a0 = gaibu.antei_cnt;
    auto loads = [&](int j, tskj& pile, tskj& depth) { set_kui_kj(a0 + j, 0, fx.hai, pile, depth, fx.src()); };
    tskj p{}, d{};
    loads(0, p, d);     // dead load: the plate only, at the water of its linked crest case
    EXPECT_EQ(d.n, 0);
    EXPECT_GE(d.sw.size(), 1u);
    EXPECT_EQ(kinds(p), (std::vector<int>{1, 2, 1, 2}));
    EXPECT_DOUBLE_EQ(p.x[0][1], 2.0 / std::cos(10 * kDeg));
    p = {}; d = {};
    loads(3, p, d);     // wave load of the trough side: the Goda trough, no plate weight
    EXPECT_EQ(d.q[0][1], 15.0);
    EXPECT_EQ(kinds(p), (std::vector<int>{2, 1, 2, 1}));
    p = {}; d = {};
    loads(1, p, d);     // crest side: the Goda crest of the linked case, not the file's loads
    EXPECT_EQ(d.q[0][1], -30.0);
    EXPECT_EQ(p.n, 4);
    p = {}; d = {};
    loads(8, p, d);     // seismic, side 1: dynamic pressure to the plate bottom, positive
    EXPECT_EQ(d.n, 2);
    EXPECT_EQ(d.x[0][1], 6.0);
    EXPECT_EQ(d.q[0][0], 8.0);
    EXPECT_EQ(kinds(p), (std::vector<int>{5, 4, 2, 1}));
    p = {}; d = {};
    loads(7, p, d);
    EXPECT_EQ(d.q[1][0], -0.5);
    // other-force kinds: nothing on the pile
    gaibu.kj_ptn[2].kind = 3;
    p = {}; d = {};
    loads(2, p, d);
    EXPECT_EQ(p.n, 0);
    EXPECT_EQ(d.n, 0);
    EXPECT_GE(d.sw.size(), 1u);
}

TEST(KuiKj, VerticalPileHasNoAxialWaveOrInertiaEntries) {
    Fixture fx(0.0);
    tskj p{}, d{};
    set_kui_kj(3, 0, fx.hai, p, d, fx.src());
    EXPECT_EQ(kinds(p), (std::vector<int>{5, 2, 1, 1}));
    EXPECT_EQ(p.x[0][1], 6.0);
}

// ---- GbKju.kj

const char* kGood =
    "$ given loads\n"
    "3\n"
    "2\n1.0\n10\n-2.0\n20\n"
    "-2.0 first word only\n-\n-5.0\n5\n"
    "0\n"
    "$ the third group\n"
    "1\n0.5\n1\n-0.5\n2\n"
    "-9.0\n";

TEST(GbKju, ReadsGroupsCommentsDashesAndTheFinalLevel) {
    TempDir dir;
    InDir in(dir.path());
    reset_gaibu();
    gaibu.kijun_lv = 3.0;
    std::vector<tskj> grp;
    inp_gbkju(grp, 3);
    EXPECT_EQ(gaibu.gbkju_sw, 0);   // no file: computed loads
    EXPECT_TRUE(grp.empty());
    dir.write("gbkju.KJ", qpx_test::crlf(kGood));
    inp_gbkju(grp, 3);
    EXPECT_EQ(gaibu.gbkju_sw, 1);
    EXPECT_EQ(gaibu.gbkju_lv, 12.0);
    ASSERT_EQ(grp.size(), 3u);
    EXPECT_EQ(grp[0].n, 2);
    EXPECT_EQ(grp[0].x[1][0], -2.0);
    EXPECT_EQ(grp[0].q[1][0], 0.0);   // "-"
    EXPECT_EQ(grp[0].x[1][1], -5.0);
    EXPECT_EQ(grp[1].n, 0);
    EXPECT_EQ(grp[2].n, 1);
    EXPECT_EQ(grp[2].q[0][1], 2.0);
}

TEST(GbKju, ShortFilesAreRefusedNamingTheFile) {
    TempDir dir;
    InDir in(dir.path());
    reset_gaibu();
    std::vector<tskj> grp;
    dir.write("GbKju.kj", kGood);
    EXPECT_EQ(fatal_message([&] { inp_gbkju(grp, 4); }),
              sj("入力データファイル[GbKju.kj]の2行目：荷重グループ数 3 が安定計算のケース数 4 より少ない"));
    // A file cut short: a count whose lines (down to the final level) are not all there is
    // refused at its own line; a file without even the count at the line that should hold it.
    const std::string text = kGood;
    const struct {
        size_t cut;
        const char* refused;
    } cuts[] = {
        {text.find("-9.0"), "14行目：荷重グループ3の荷重の数 1 に対して続く行が 4 行しかありません（最終行のレベルまで 5 行必要です）"},
        {text.find("20\n"), "3行目：荷重グループ1の荷重の数 2 に対して続く行が 3 行しかありません（最終行のレベルまで 11 行必要です）"},
        {text.find("2\n"), "2行目：荷重グループ数 3 に対して続く行が 0 行しかありません（最終行のレベルまで 4 行必要です）"},
        {text.find("3\n"), "2行目：行が足りません"},
    };
    for (const auto& c : cuts) {
        dir.write("GbKju.kj", text.substr(0, c.cut));
        EXPECT_EQ(fatal_message([&] { inp_gbkju(grp, 3); }), sj(std::string("入力データファイル[GbKju.kj]の") + c.refused))
            << c.cut;
    }
}

// A blank line would read as 0 and put every later line one off; a line after the final level is
// no part of the file the engine reads. Both are refused at their line; blank lines and comments
// after the final level hold nothing. A group count that the groups after it do not fill, where
// they fill another, is refused at its own line: one too many took the final level for a group's
// count (once named at group 1 or the file's end), one too few a group's count for the final
// level. So is a group's count of loads, where another would fill the lines: read on, its loads
// took the next group's lines and the fault was named lines on (an end level above its start,
// a value after the end), or the group count was blamed for the groups the lines then made.
TEST(GbKju, ABlankLineOrDataAfterTheFinalLevelIsRefusedAtItsLine) {
    TempDir dir;
    InDir in(dir.path());
    reset_gaibu();
    gaibu.kijun_lv = 3.0;
    std::vector<tskj> grp;
    const std::string good = kGood;
    struct Case { std::string file; const char* refused; };
    const Case cases[] = {
        {good.substr(0, good.find("0\n$ the third")) + "\n" + good.substr(good.find("0\n$ the third")),
         "入力データファイル[GbKju.kj]の12行目：値がありません（空行）"},
        {"\n" + good, "入力データファイル[GbKju.kj]の1行目：値がありません（空行）"},
        {good + "-9.0\n", "入力データファイル[GbKju.kj]の20行目：データの終わりの後に値[-9.0]があります"},
        {good + "\n$ end\n" + std::string(1000, '\n') + "1\n", "入力データファイル[GbKju.kj]の1022行目：データの終わりの後に値[1]があります"},
        {good + "\n$ end\n   \n", nullptr},
        {"$ given loads\n4" + good.substr(good.find("\n3\n") + 2),
         "入力データファイル[GbKju.kj]の2行目：荷重グループ数 4 に対して、最終行のレベルまでの行は荷重グループ 3 個分です"},
        {good.substr(0, good.find("-9.0")) + "0\n-9.0\n",
         "入力データファイル[GbKju.kj]の2行目：荷重グループ数 3 に対して、最終行のレベルまでの行は荷重グループ 4 個分です"},
        {"$ given loads\n4" + good.substr(good.find("\n3\n") + 2) + "\n  \n",
         "入力データファイル[GbKju.kj]の2行目：荷重グループ数 4 に対して、最終行のレベルまでの行は荷重グループ 3 個分です"},
        {"$ given loads\n3\n3" + good.substr(good.find("\n1.0\n")),
         "入力データファイル[GbKju.kj]の3行目：荷重グループ1の荷重の数 3 に対して、最終行のレベルまでの行は荷重 2 個と荷重グループ 2 個分です"},
        {good.substr(0, good.find("group\n1\n") + 6) + "0" + good.substr(good.find("group\n1\n") + 7),
         "入力データファイル[GbKju.kj]の14行目：荷重グループ3の荷重の数 0 に対して、最終行のレベルまでの行は荷重 1 個と荷重グループ 0 個分です"},
        // Loads of whole numbers: with the first group's count 1 made 0 the lines make eight groups,
        // and the count of loads is at fault, not the count of groups.
        {"3\n0\n0\n0\n0\n0\n0\n0\n-8\n",
         "入力データファイル[GbKju.kj]の2行目：荷重グループ1の荷重の数 0 に対して、最終行のレベルまでの行は荷重 1 個と荷重グループ 2 個分です"},
        // The number rule of the calculation input, at the value's own line: a level of -1e300
        // or -1e8 m (a depth of 100,000 km) is no elevation, 1e-300 no load.
        {good.substr(0, good.find("-9.0")) + "-1e300\n", "入力データファイル[GbKju.kj]の19行目：値[-1e300]が大きすぎます"},
        {good.substr(0, good.find("-9.0")) + "-1e8\n", "入力データファイル[GbKju.kj]の19行目：値[-1e8]が大きすぎます"},
        {good.substr(0, good.find("10\n")) + "1e-300\n" + good.substr(good.find("10\n") + 3),
         "入力データファイル[GbKju.kj]の5行目：値[1e-300]が小さすぎます"},
        // A CR alone is a control byte of its line (a comment's too), never a line end.
        {good.substr(0, good.find("$ the third")) + "$ the\rthird" + good.substr(good.find(" group\n1\n")),
         "入力データファイル[GbKju.kj]の13行目：制御文字があります"},
    };
    for (const Case& c : cases) {
        dir.write("GbKju.kj", qpx_test::crlf(c.file));
        if (c.refused) {
            EXPECT_EQ(fatal_message([&] { inp_gbkju(grp, 3); }), sj(c.refused)) << c.file;
        } else {
            inp_gbkju(grp, 3);
            EXPECT_EQ(gaibu.gbkju_lv, 12.0);
        }
    }
}

}  // namespace

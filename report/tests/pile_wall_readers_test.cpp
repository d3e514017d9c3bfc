// Every reader of a pile's walls and steels on one table of piles run through the real programs:
// the engine's result records, the report's pages and drawing, and the input check list.
#include "cfmt.h"
#include "cp932.h"
#include "engine_run.h"
#include "pile_wall.h"
#include "rd_files.h"
#include "report_run.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The front pile of allow_goda_driven (SKK490, 22 mm from the head, 30 m long, 1 m embedded)
// with a change typed at `typed` m from its head (0: none), `wall2` mm below it and the steel
// code `steel2` below it (1 SKK400, 2 SKK490); the rear pile is given no change, so that every
// joint page and line belongs to the front pile.
struct Row {
    const char* name;
    double typed;
    double wall2;
    int steel2;
};

const Row kRows[] = {
    {"NoChange", 0.0, 19.0, 1},   // a lower wall and steel typed, but no change: neither is used
    {"ChangeInTheMiddle", 12.0, 19.0, 1},
    {"ChangeAMillimetreBelowTheEmbedment", 1.001, 16.0, 1},
    {"ChangeAtTheEmbedment", 1.0, 19.0, 1},
    {"ChangeInsideTheEmbedment", 0.8, 19.0, 1},
    {"LowerSteelEqual", 12.0, 19.0, 2},
};

constexpr double kEmbed = 1.0, kLength = 30.0, kWall1 = 22.0;

std::ostream& operator<<(std::ostream& o, const Row& r) {
    return o << r.name << " (change " << r.typed << " m, " << r.wall2 << " mm, steel " << r.steel2 << ")";
}

const char* steel_name(int code) { return code == 1 ? "SKK400" : "SKK490"; }

// The input line whose label (the n-th occurrence of it) follows its values, with its first
// `values.size()` bytes replaced.
void set_line(std::string& cal, const std::string& label, const std::string& values, int nth = 0) {
    size_t at = cal.find(sj(label));
    for (int k = 0; k < nth && at != std::string::npos; ++k) at = cal.find(sj(label), at + 1);
    ASSERT_NE(at, std::string::npos) << label;
    cal.replace(cal.rfind('\n', at) + 1, values.size(), values);
}

std::vector<std::string> lines_of(const qpx_test::TempDir& dir, const std::string& name) {
    return crlf_lines(dir.read(name));
}

bool has_line_starting(const std::vector<std::string>& l, const std::string& start) {
    for (const std::string& s : l)
        if (s.rfind(start, 0) == 0) return true;
    return false;
}

// The stress pages of the report: one list per case.
std::vector<std::string> stress_lists(const qpx_test::TempDir& dir) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        const std::string n = e.path().filename().string();
        if (n.size() == 12 && n.rfind("CW_", 0) == 0 && n.substr(5) == "HAN.PDT") out.push_back(n);
    }
    return out;
}

// The part a place x (m along the axis below the superstructure bottom, to the millimetre the
// pages print) lies in, for a pile with or without a change at pos: -1 at the change itself, which
// is judged in both walls (the severer counts). A change at or above the superstructure bottom
// leaves no upper wall below it.
int part_at(bool change, double pos, double x) {
    if (!change) return pile_wall::kAbove;
    if (pos <= 0.0 || x > pos + 0.0005) return pile_wall::kBelow;
    return x < pos - 0.0005 ? pile_wall::kAbove : -1;
}

class PileWallReaders : public testing::TestWithParam<Row> {};

TEST_P(PileWallReaders, EveryReaderShowsThePileItsInputGives) {
    const Row& row = GetParam();
    const bool change = row.typed > 0.0;
    const double pos = row.typed - kEmbed;   // along the axis below the superstructure bottom
    const bool lower_differs = change && row.steel2 != 2;
    std::ifstream in(std::filesystem::path(REPORT_TEST_DATA) / "sets" / "allow_goda_driven" / "TZN_WIN.CAL",
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string cal = text.str();
    set_line(cal, "$杭厚さ２", cfmt("%8.3f", row.wall2));
    set_line(cal, "$杭厚変化位置", cfmt("%8.3f   0.000", row.typed));
    set_line(cal, "$杭タイプ", cfmt("       %d       2", row.steel2), 1);   // the second line: below the change
    qpx_test::TempDir dir;
    dir.write("TZN_WIN.CAL", cal);
    report_inputs(dir, "PROJECT1");
    require_run(qpx_test::run_program("MVQIOCHK", dir.path()), "MVQIOCHK", row.name);
    require_run(qpx_test::run_program("KOBU", dir.path()), "KOBU", row.name);
    require_run(qpx_test::run_program("MVQKEEKA", dir.path()), "MVQKEEKA", row.name);

    // The check list echoes what was typed, a change or not.
    const auto chk = lines_of(dir, "CHKLIST.TMP");
    EXPECT_TRUE(has_line(chk, sj(cfmt("  ◇ 杭厚さ1  (杭頭から)             (mm)   %8.3f   %8.3f", kWall1, kWall1))))
        << row;
    EXPECT_TRUE(has_line(chk, sj(cfmt("  ◇ 杭厚さ2  (変化位置以降)         (mm)   %8.3f   %8.3f", row.wall2, 19.0))))
        << row;
    EXPECT_TRUE(has_line(chk, sj(cfmt("  ◇ 杭厚変化位置 (杭頭から)          (m)   %8.3f   %8.3f", row.typed, 0.0))))
        << row;
    EXPECT_TRUE(has_line(chk, sj(cfmt("  ◇ 杭タイプ2                                %s     SKK490", steel_name(row.steel2)))))
        << row;

    // The engine's records: the pile constants carry the lower wall and the change only for a
    // pile with a change; the severest place of each case lies in the part of its side of the
    // change; the check at the change is made in the lower steel (its base allowable stress).
    Report r;
    rd_cwall(r, dir.path());
    rd_kuihan(r, dir.path());
    const PileConst& k = r.kh.kua[0];
    EXPECT_DOUBLE_EQ(k.thk1, kWall1) << row;
    EXPECT_DOUBLE_EQ(k.thk2, change ? row.wall2 : 0.0) << row;
    EXPECT_NEAR(k.jpos, change ? pos : 0.0, 1e-9) << row;
    int placed = 0;
    for (const StressCase& c : r.kh.kou) {
        const PileStress& s = c.p[0];
        if (!s.placed) continue;
        ++placed;
        const int part = part_at(change, pos, s.x_at);
        if (part >= 0) {
            EXPECT_EQ(s.part, part) << row << " at " << s.x_at;
        }
    }
    EXPECT_GT(placed, 0) << row;
    if (change) {
        ASSERT_FALSE(r.kh.kour.empty()) << row;
        for (const StressCase& c : r.kh.kour) EXPECT_EQ(c.p[0].ck[1], row.steel2 == 1 ? 140 : 185) << row;
    }

    // The pile data: the joint pages and the lower grade under the grades.
    const auto kui = lines_of(dir, "CW_07KUI.PDT");
    EXPECT_EQ(has_line(kui, "$0  CW_KSHO6.PFM"), change) << row;
    EXPECT_EQ(has_line(kui, "$0  CW_KSHO7.PFM"), change) << row;
    const std::string blank15(15, ' ');
    if (change) {
        EXPECT_TRUE(has_line(kui, "01  " + (lower_differs ? "       (SKK400)" : blank15) + blank15)) << row;
    }
    // The walls as typed, to the thousandth of a millimetre; the change from the pile head as typed.
    EXPECT_TRUE(has_line(kui, cfmt("06  %8.3f", kWall1))) << row;
    EXPECT_TRUE(has_line(kui, change ? cfmt("09  %8.3f", row.wall2) : sj("09  ────"))) << row;
    EXPECT_TRUE(has_line(kui, change ? cfmt("12  %8.3f", row.typed) : sj("12  ────"))) << row;
    // The allowable stresses: a line for the lower steel only where it differs.
    EXPECT_EQ(has_line_starting(lines_of(dir, "CW_SKJ03.PFM"), "                 (SKK400)"), lower_differs) << row;

    // The stress pages: the place of each case's severest stress with its side of the change and
    // its steel; the check at the joint only for a pile with a change.
    bool joint_page = false;
    int places = 0;
    for (const std::string& list : stress_lists(dir)) {
        const auto l = lines_of(dir, list);
        joint_page = joint_page || has_line_starting(l, sj("00  〔継手位置〕"));
        const std::string head = "01  " + sj("杭頭から ");
        for (const std::string& s : l) {
            if (s.rfind(head, 0) != 0) continue;
            ++places;
            double x = 0;
            ASSERT_EQ(std::sscanf(s.c_str() + head.size(), "%lf", &x), 1) << row << ": " << s;
            const std::string at = "01  " + sj(cfmt("杭頭から %.3f m", x));
            const std::string above = at + sj("，杭厚変化位置より上（SKK490）");
            const std::string below = at + sj(cfmt("，杭厚変化位置より下（%s）", steel_name(row.steel2)));
            const int part = part_at(change, pos, x);
            const std::string want = !change ? at + sj("（SKK490）") : part == pile_wall::kAbove ? above : below;
            if (part >= 0) {
                EXPECT_EQ(to_utf8_lossy(s), to_utf8_lossy(want)) << row;
            } else {
                EXPECT_TRUE(s == above || s == below) << row << ": " << to_utf8_lossy(s);
            }
        }
    }
    EXPECT_GT(places, 0) << row;
    EXPECT_EQ(joint_page, change) << row;

    // The structure drawing's pile table: the steels and the walls from the head down.
    const std::string knt = dir.read("ZM_KNT.PZK");
    auto drawn = [&](const std::string& t) { return knt.find(t) != std::string::npos; };
    const std::string range = "%6.3f" + sj("～") + "%6.3f  %4.1f";
    if (change) {
        EXPECT_TRUE(drawn(cfmt(range.c_str(), 0.0, row.typed, kWall1))) << row;
        EXPECT_TRUE(drawn(cfmt(range.c_str(), row.typed, kLength, row.wall2))) << row;
    } else {
        EXPECT_FALSE(drawn(cfmt(range.c_str(), 0.0, 12.0, kWall1))) << row;
    }
    EXPECT_EQ(drawn("      (SKK400)"), lower_differs) << row;
    EXPECT_EQ(drawn("      (SKK490)"), lower_differs) << row;
}

INSTANTIATE_TEST_SUITE_P(Piles, PileWallReaders, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& i) { return std::string(i.param.name); });

}  // namespace

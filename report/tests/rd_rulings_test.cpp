// The readers where the engine's writers and the report's own reading differ, and the switches,
// codes and counts they refuse: each on a result file of a real engine run, changed in one place.
#include "cp932.h"
#include "engine_run.h"
#include "rd_files.h"
#include "testing.h"
#include "winmain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

using qpx_test::fatal_message;
using qpx_test::TempDir;

namespace {

using Reader = void (*)(Report&, const std::filesystem::path&);

struct Line {
    size_t begin = 0, end = 0;   // bytes of the line without its CR LF
    int number = 0;              // physical line number, from 1
};

// The data line nth (from 0) after the first line beginning with label ("" for the file's start).
Line data_line(const std::string& text, const std::string& label, int nth) {
    size_t at = 0;
    if (!label.empty()) {
        at = text.find("\n" + label);
        EXPECT_NE(at, std::string::npos);
        at = text.find('\n', at + 1) + 1;
    }
    for (int k = 0;; at = text.find('\n', at) + 1) {
        if (text[at] == '$') continue;
        if (k++ == nth) break;
    }
    Line l;
    l.begin = at;
    l.end = text.find('\r', at);
    l.number = static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n')) + 1;
    return l;
}

// The text with field f (from 0) of the line replaced by value.
std::string with_field(std::string text, const Line& l, int f, const std::string& value) {
    std::istringstream in(text.substr(l.begin, l.end - l.begin));
    std::vector<std::string> w;
    for (std::string s; in >> s;) w.push_back(s);
    w.at(static_cast<size_t>(f)) = value;
    std::string line;
    for (const std::string& s : w) line += (line.empty() ? "" : " ") + s;
    return text.replace(l.begin, l.end - l.begin, line);
}

// The refusal at line of file, why (UTF-8) saying what is wrong there.
std::string malformed(const std::string& file, int line, const std::string& why) {
    return sj("報告書作成用ファイル(" + file + ")の" + std::to_string(line) + "行目：" + why);
}

TEST(ReaderRulings, SwitchesCodesAndCountsOutsideWhatTheEngineWritesAreRefused) {
    auto dir = engine_run("limit_kuroda_inner");
    const std::string cw = dir->read("cwall.sik"), kh = dir->read("kuihan.sik"), k2 = dir->read("kuihan2.sik"),
                      c2 = dir->read("cwall2.sik");
    const std::string summary = sj("$syrkn_gki.h"), outline = sj("$上部工の点数");
    const struct {
        const char* file;
        std::string label;
        int nth, field;
        const char* value;
        const char* why;
    } cases[] = {
        {"CWALL.SIK", "", 0, 5, "2", "値[2]は0、1のどれでもありません"},         // seismic mode
        {"CWALL.SIK", "", 0, 6, "3", "値[3]が2ではありません"},         // pile rows
        {"CWALL.SIK", "", 8, 0, "3", "値[3]は1、2のどれでもありません"},         // steel grade
        {"CWALL.SIK", "", 8, 2, "4", "値[4]は1、2、3のどれでもありません"},         // installation method
        {"CWALL.SIK", "", 8, 2, "0", "値[0]は1、2、3のどれでもありません"},
        {"CWALL.SIK", "", 8, 10, "0", "値[0]は1、2のどれでもありません"},        // steel grade below the joint
        {"CWALL.SIK", "", 9, 9, "2", "値[2]は0、1のどれでもありません"},         // negative-friction flag of the rear pile
        {"CWALL.SIK", "", 10, 4, "2", "値[2]は0、1のどれでもありません"},        // design method
        {"CWALL.SIK", outline, 0, 0, "-1", "値[-1]が0から50の範囲にありません"},   // a negative count
        {"CWALL.SIK", outline, 0, 0, "51", "値[51]が0から50の範囲にありません"},   // more outline points than the drawings hold
        {"CWALL.SIK", summary, 1, 0, "11", "値[11]が0から10の範囲にありません"},   // more summary rows than the page holds
        {"CWALL.SIK", summary, 1, 2, "2", "値[2]は0、1のどれでもありません"},    // load kind of a summary case
        {"CWALL.SIK", summary, 1, 3, "3", "値[3]は1、2のどれでもありません"},    // side
        {"CWALL.SIK", sj("$カーテンウオール重量パターン数"), 0, 0, "0", "値[0]が1から10の範囲にありません"},   // no curtain-wall weight record
        {"KUIHAN.SIK", "", 11, 0, "11", "値[11]が0から10の範囲にありません"},      // more than ten cases
        {"KUIHAN.SIK", "", 11, 1, "3", "値[3]が2ではありません"},       // pile count
        {"KUIHAN.SIK", "", 12, 1, "4", "値[4]は1、2、3のどれでもありません"},       // installation method
        {"KUIHAN.SIK", sj("$ 杭の応力を求める "), 0, 2, "2", "値[2]は0、1のどれでもありません"},   // load kind
        {"KUIHAN.SIK", sj("$ 杭の応力を求める "), 0, 3, "0", "値[0]は1、2のどれでもありません"},   // side
        {"KUIHAN.SIK", sj("$ 杭の応力を求める "), 0, 4, "3", "値[3]は1、2のどれでもありません"},   // uplift
        {"KUIHAN.SIK", sj("$ 負の周辺摩擦の検討"), 0, 0, "0", "値[0]がCWALL.SIKの負の周面摩擦力の指定と違います"},  // disagrees with the gaibu flags
        {"KUIHAN2.SIK", "", 0, 1, "5", "値[5]がKUIHAN.SIKのケースの数6と違います"},       // case count other than that of KUIHAN.SIK
        {"KUIHAN2.SIK", "", 0, 0, "2", "値[2]は0、1のどれでもありません"},       // stress method
        // The gaibu block the engine writes again at the top of KUIHAN.SIK and CWALL2.SIK is
        // checked as it is in CWALL.SIK.
        {"KUIHAN.SIK", "", 0, 5, "2", "値[2]は0、1のどれでもありません"},        // seismic mode
        {"KUIHAN.SIK", "", 8, 2, "4", "値[4]は1、2、3のどれでもありません"},        // installation method
        {"CWALL2.SIK", "", 1, 7, "5", "値[5]は1、2、3、4のどれでもありません"},        // study switch of the arbitrary tide level
        {"CWALL2.SIK", "", 10, 4, "2", "値[2]は0、1のどれでもありません"},       // design method
    };
    Report base;
    rd_cwall(base, dir->path());
    rd_kuihan(base, dir->path());
    for (const auto& c : cases) {
        const std::string file = c.file;
        const std::string& text = file == "CWALL.SIK" ? cw : file == "KUIHAN.SIK" ? kh : file == "CWALL2.SIK" ? c2 : k2;
        const Line l = data_line(text, c.label, c.nth);
        TempDir bad;
        bad.write(c.file, with_field(text, l, c.field, c.value));
        Report r = base;
        Reader rd = file == "CWALL.SIK"    ? rd_cwall
                    : file == "KUIHAN.SIK" ? rd_kuihan
                    : file == "CWALL2.SIK" ? rd_cwall2
                                           : rd_kuihan2;
        EXPECT_EQ(fatal_message([&] { rd(r, bad.path()); }), malformed(c.file, l.number, c.why))
            << c.file << " line " << l.number << " field " << c.field << " = " << c.value;
    }
}

// Negative skin friction on the rear pile only: the chapter's switch is on, and the blocks the
// engine wrote for both piles are read.
TEST(ReaderRulings, NegativeFrictionOfTheRearPileAloneTurnsTheCheckOn) {
    auto dir = engine_run("limit_kuroda_inner");
    const auto g = data_lines(*dir, "cwall.sik");
    ASSERT_EQ(num(g, 9, 8), 0);   // the front pile's flag
    ASSERT_EQ(num(g, 9, 9), 1);   // the rear pile's flag
    Report r;
    rd_cwall(r, dir->path());
    rd_kuihan(r, dir->path());
    EXPECT_EQ(r.cw.neg_sw, 1);
    EXPECT_TRUE(r.kh.neg_on);
    EXPECT_EQ(r.kh.fsm[0].pile_no, 1);
    EXPECT_EQ(r.kh.fsm[1].pile_no, 2);
    EXPECT_GT(r.kh.fsm[1].nt, 0);
}

// The engine ends the shaft lines of a driven pile at the first layer of the bearing stratum:
// fewer shaft lines than the layer limit, then the bearing lines, and its head line counts the
// lines it wrote. The reader takes the lines the head counts; a shaft line missing where the head
// still counts it is a damaged file, refused where the block goes out of step.
TEST(ReaderRulings, DrivenShaftLinesThatStopEarlyAreReadByTheHeadsCounts) {
    auto dir = engine_run("allow_goda_driven");
    const std::string sound = dir->read("kuihan.sik");
    const std::string label = sj("$ 負の周辺摩擦の検討");
    const auto before = data_after(*dir, "kuihan.sik", label);
    ASSERT_GE(before.size(), 12u);
    ASSERT_EQ(before[1][2], "3");   // three layer lines
    ASSERT_EQ(before[1][3], "2");   // the first two under the shaft
    // The second shaft line dropped, as the engine writes the block when that layer is bearing
    // stratum: two layer lines, one of them a shaft line.
    std::string kh = sound;
    const Line second = data_line(kh, label, 3);
    kh.erase(second.begin, second.end + 2 - second.begin);
    const Line head = data_line(kh, label, 1);
    TempDir t;
    t.write("KUIHAN.SIK", with_field(with_field(kh, head, 2, "2"), head, 3, "1"));
    Report r;
    rd_cwall(r, dir->path());
    rd_kuihan(r, t.path());
    const NegFriction& f = r.kh.fsm[0];
    EXPECT_EQ(f.ns, 1);
    EXPECT_EQ(f.nt, 2);
    ASSERT_EQ(f.f_l.size(), 2u);
    EXPECT_DOUBLE_EQ(f.f_l[0], std::stod(before[2][0]));
    EXPECT_DOUBLE_EQ(f.f_l[1], std::stod(before[4][0]));   // the bearing line
    EXPECT_DOUBLE_EQ(f.bsum3, std::stod(before[5][0]));
    EXPECT_DOUBLE_EQ(f.chk2, std::stod(before[11][1]));
    EXPECT_EQ(r.kh.fsm[1].pile_no, 2);

    // The same line dropped with the head still counting it: the bearing line stands where a
    // shaft line with its slip flag belongs.
    TempDir u;
    u.write("KUIHAN.SIK", kh);
    EXPECT_EQ(fatal_message([&] { rd_kuihan(r, u.path()); }), malformed("KUIHAN.SIK", second.number, "値が足りません"));
}

// A superstructure record without pieces has no totals line in the engine's file, so reading
// on would be one line off; a wave-force count of -1 reads as no pieces with its totals line.
TEST(ReaderRulings, WeightRecordWithoutPiecesIsRefusedAndNoWavePiecesRead) {
    auto dir = engine_run("fishing_inner_plain");
    const std::string cw = dir->read("cwall.sik");
    const Line blk = data_line(cw, sj("$jijyu.h"), 0);
    TempDir a;
    a.write("CWALL.SIK", with_field(cw, blk, 0, "0"));
    Report r;
    EXPECT_EQ(fatal_message([&] { rd_cwall(r, a.path()); }), malformed("CWALL.SIK", blk.number, "値[0]が1から100の範囲にありません"));

    // The first case's piece count made -1 and its pieces removed: the totals line still follows.
    std::string text = cw;
    const std::string label = sj("$kajyu.h  波圧による");
    const Line count = data_line(text, label, 0);
    const int pieces = std::stoi(text.substr(count.begin, count.end - count.begin));
    const Line last_piece = data_line(text, label, pieces);
    text.erase(count.end + 2, last_piece.end - count.end);
    text.replace(count.begin, count.end - count.begin, "-1");
    TempDir b;
    b.write("CWALL.SIK", text);
    Report full, cut;
    rd_cwall(full, dir->path());
    rd_cwall(cut, b.path());
    EXPECT_EQ(cut.cw.hgm[0].n, 0);
    EXPECT_EQ(cut.cw.hgm[0].sum_force, 0.0);
    EXPECT_EQ(cut.cw.hgm[1].sum_force, full.cw.hgm[1].sum_force);
    EXPECT_EQ(cut.cw.chlor_sf, full.cw.chlor_sf);
}

// The dynamic pressure has a harbour-outside and a harbour-inside drawing: a third seismic case
// in the external-force summary is refused at its head line, and so is a wave case whose index
// names no wave case.
TEST(ReaderRulings, SummaryCasesWithoutTheirDrawingAreRefused) {
    auto dir = engine_run("limit_kuroda_inner");   // four wave cases, then two seismic ones
    const std::string cw = dir->read("cwall.sik");
    const std::string summary = sj("$syrkn_gki.h");
    std::vector<Line> heads;
    const Line count = data_line(cw, summary, 0);
    const int cases = std::stoi(cw.substr(count.begin, count.end - count.begin));
    ASSERT_EQ(cases, 6);
    for (int nth = 1, k = 0; k < cases; ++k) {
        const Line h = data_line(cw, summary, nth);
        heads.push_back(h);
        nth += 1 + std::stoi(cw.substr(h.begin, h.end - h.begin)) + 2;   // head, rows, two totals
    }
    TempDir bad;
    bad.write("CWALL.SIK", with_field(cw, heads[3], 2, "1"));   // the last wave case made seismic
    Report r;
    EXPECT_EQ(fatal_message([&] { rd_cwall(r, bad.path()); }), malformed("CWALL.SIK", heads[5].number, "地震時の外力の記録が3つ目です"));
    // A wave case beyond the wave cases has no pressure diagram to draw.
    TempDir beyond;
    beyond.write("CWALL.SIK", with_field(cw, heads[4], 2, "0"));
    EXPECT_EQ(fatal_message([&] { rd_cwall(r, beyond.path()); }), malformed("CWALL.SIK", heads[4].number, "波の外力の記録が波のケースの数4を超えています"));
}

// The wave-case names are read twice: as whole lines after the case count, then as the first
// field of each case's head line; the second stands.
TEST(ReaderRulings, TheWaveCaseNameOfTheHeadLineStands) {
    auto dir = engine_run("allow_goda_driven");
    std::string cw = dir->read("cwall.sik");
    const Line first = data_line(cw, sj("$軸方向の外力の算定"), 1);
    cw.replace(first.begin, first.end - first.begin, "FIRST NAME");
    TempDir t;
    t.write("CWALL.SIK", cw);
    Report r;
    rd_cwall(r, t.path());
    EXPECT_EQ(r.cw.ha[0].name, "H.H.W.L");
}

}  // namespace

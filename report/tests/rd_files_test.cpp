// The readers on result files made by the real engine: each reads its file to the end, and the
// values it keeps are those the engine printed at their positions. Checks near the end of a file
// prove that the reader kept in step through all of it.
#include "cp932.h"
#include "engine_run.h"
#include "rd_files.h"
#include "result_in.h"
#include "testing.h"
#include "winmain.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cctype>
#include <functional>
#include <numeric>
#include <sstream>

using qpx_test::fatal_message;
using qpx_test::TempDir;

namespace {

class EngineFiles : public testing::TestWithParam<std::string> {};

Report read_all(const TempDir& dir) {
    Report r;
    rd_cwall(r, dir.path());
    rd_kuihan(r, dir.path());
    rd_kuihan2(r, dir.path());
    rd_cwall2(r, dir.path());
    return r;
}

TEST_P(EngineFiles, CwallValuesStandWhereTheEnginePrintedThem) {
    auto dir = engine_run(GetParam());
    const Report r = read_all(*dir);
    const CwallTables& c = r.cw;
    const auto d = data_lines(*dir, "cwall.sik");
    EXPECT_EQ(c.kijun_sw, num(d, 0, 0));
    EXPECT_EQ(c.pile_rows, 2);
    EXPECT_EQ(c.sekkei_sw, num(d, 10, 4));
    for (int p = 0; p < 2; ++p) {
        const long line = 13 + c.sup_n + p;
        EXPECT_DOUBLE_EQ(c.kui_dia[p], num(d, line, 3) / 1000.0);
        EXPECT_DOUBLE_EQ(c.kui_ang[p], num(d, line, 7));
    }
    // The last lines of the file: the reader stayed in step to the end.
    EXPECT_EQ(c.h14_sw, num(d, -4, 0));
    EXPECT_EQ(c.crack_sw, num(d, -3, 0));
    EXPECT_EQ(c.chlor_sw, num(d, -3, 1));
    EXPECT_DOUBLE_EQ(c.chlor_sf, num(d, -2, 0));
    // Self weight: the sign flag first, the second line x, W·x, y, Wh·y, Wh.
    const auto w = data_after(*dir, "cwall.sik", "$jijyu.h");
    ASSERT_GE(c.blk.n, 1);
    EXPECT_EQ(c.blk.pm[0], num(w, 1, 0));
    EXPECT_DOUBLE_EQ(c.blk.weight[0], num(w, 1, 5));
    EXPECT_DOUBLE_EQ(c.blk.mom_x[0], num(w, 2, 1));
    EXPECT_DOUBLE_EQ(c.blk.arm_y[0], num(w, 2, 2));
    EXPECT_DOUBLE_EQ(c.blk.hforce[0], num(w, 2, 4));
    if (c.jisin_sw == 1) {
        const auto s = data_after(*dir, "cwall.sik", "$dsiat.h");
        EXPECT_DOUBLE_EQ(c.dsa.kh, num(s, 1, 1));
        EXPECT_DOUBLE_EQ(c.dsa.kd, num(s, 2, 2));
        EXPECT_GT(c.dsa.kd, 0.0);
    }
    // Pressure segments: the diagram and the curtain-plate part together.
    for (int i = 0; i < c.nami_cnt; ++i) {
        EXPECT_EQ(c.hp[static_cast<size_t>(i)].n, static_cast<int>(c.hp[static_cast<size_t>(i)].seg_p1.size()));
        EXPECT_GE(c.ha[static_cast<size_t>(i)].formula, 1);
    }
}

TEST_P(EngineFiles, KuihanValuesStandWhereTheEnginePrintedThem) {
    auto dir = engine_run(GetParam());
    const Report r = read_all(*dir);
    const KuihanTables& k = r.kh;
    const auto d = data_lines(*dir, "kuihan.sik");
    ASSERT_GE(k.ki_case_cnt, 1);
    EXPECT_EQ(k.ki_case_cnt, num(d, 11, 0));
    EXPECT_EQ(r.cw.dasetsu_sw, num(d, 12, 1));
    EXPECT_DOUBLE_EQ(k.kua[1].jpos, num(d, 14, 11));
    // Springs in exponent form, and each pile's head line followed by its V*, H*, M*.
    const auto s = data_after(*dir, "kuihan.sik", "$K1 K2");
    EXPECT_DOUBLE_EQ(k.kba[0][0].k1, num(s, 0, 0));
    EXPECT_DOUBLE_EQ(k.kba[0][1].kv, num(s, 1, 4));
    EXPECT_DOUBLE_EQ(k.khs[0].head[1][6], num(s, 5, 6));
    EXPECT_DOUBLE_EQ(k.khs[0].vs[1], num(s, 6, 0));
    EXPECT_DOUBLE_EQ(k.khs[0].hs[1], num(s, 6, 1));
    EXPECT_DOUBLE_EQ(k.khs[0].ms[0], num(s, 4, 2));
    // The stress block after the joint closes the file, twelve lines per case: its axial forces
    // are those of kour, which the reader took from the part read before it.
    const long tail = -12L * k.ki_case_cnt;
    for (int c = 0; c < k.ki_case_cnt; ++c)
        for (int p = 0; p < 2; ++p) {
            const long line = tail + 12L * c + 2 + 5L * p;
            EXPECT_DOUBLE_EQ(k.kour[static_cast<size_t>(c)].p[static_cast<size_t>(p)].n_ax, num(d, line, 1));
            EXPECT_DOUBLE_EQ(k.kour[static_cast<size_t>(c)].p[static_cast<size_t>(p)].numer, num(d, line + 4, 0));
        }
    EXPECT_EQ(k.kour.back().key.name, k.kou.back().key.name);
    // Just before that block: the negative-friction check, or its flag alone.
    // Negative skin friction is checked in these runs (one of the piles has it, and uplift is not
    // studied at every tide level; the fatigue fixture has a tide level without uplift and settling
    // clay of its own; the seismic port fixture's uplift switch is on at a level whose trough is
    // not studied, where no case carries it).
    const bool neg = GetParam().find("no-uplift") != std::string::npos || GetParam() == "allow_goda_driven" ||
                     GetParam() == "limit_kuroda_inner" || GetParam() == "port_goda_limit_fatigue_ng" ||
                     GetParam() == "port_goda_allowable_seismic";
    EXPECT_EQ(k.neg_on, neg);
    if (k.neg_on) {
        EXPECT_DOUBLE_EQ(k.fsm[1].chk2, num(d, tail - 1, 1));
        EXPECT_EQ(k.fsm[1].pile_no, 2);
        EXPECT_GE(k.fsm[0].nt, k.fsm[0].ns);
    } else {
        EXPECT_EQ(num(d, tail - 1, 0), 0);
    }
}

TEST_P(EngineFiles, Kuihan2AndCwall2ValuesStandWhereTheEnginePrintedThem) {
    auto dir = engine_run(GetParam());
    const Report r = read_all(*dir);
    const auto d2 = data_lines(*dir, "kuihan2.sik");
    EXPECT_EQ(r.k2.ork_sw, num(d2, 0, 0));
    const int n0 = static_cast<int>(num(d2, 0, 3));
    const int n1 = static_cast<int>(num(d2, 0, 4));
    EXPECT_EQ(d2.size(), 1u + static_cast<size_t>(r.kh.ki_case_cnt * (n0 + n1) * 5));
    // Joining sections keeps the pile's length.
    double len = 0;
    for (int j = 0; j < n0; ++j) len += num(d2, 2 + 5L * j, 3);
    const auto& k0 = r.k2.kdn[0];
    EXPECT_LE(k0.n_sec, n0);
    EXPECT_NEAR(std::accumulate(k0.s_len.begin(), k0.s_len.end(), 0.0), len, 1e-9);

    const auto d = data_lines(*dir, "cwall2.sik");
    EXPECT_DOUBLE_EQ(r.c2.jh[1].jh_h2, num(d, 12, 6));
    if (r.cw.sekkei_sw == 0) {
        EXPECT_EQ(r.c2.kfk_cnt, num(d, 13, 0));
        EXPECT_DOUBLE_EQ(r.c2.cwd.taua, num(d, -2, 4));
        EXPECT_DOUBLE_EQ(r.c2.kfk.back().p[1].k_ht, num(d, -6, 4));
    } else {
        const long chl = r.cw.chlor_sw == 2 ? 1 : 0;
        if (chl) {
            EXPECT_DOUBLE_EQ(r.c2.cw_kg.wl, num(d, -1, 7));
        }
        EXPECT_DOUBLE_EQ(r.c2.cw_kg.vr2, num(d, -1 - chl, 1));
        EXPECT_DOUBLE_EQ(r.c2.gkt[1][1].tau_lim, num(d, -20 - chl, 5));
        // The name is the whole line under its label, blanks and all.
        const std::string text = dir->read("cwall2.sik");
        const size_t from = text.find('\n', text.find("$cwdk_g.h")) + 1;
        EXPECT_EQ(r.c2.cw_kg.name, text.substr(from, text.find('\r', from) - from));
    }
}

// Every file cut after each of its lines: the reader ends the run saying that the file ends
// early, naming it and the line that is missing. Each reader reads its file to the end the
// layout fixes (the parts the report does not use included), so only the whole file reads.
TEST_P(EngineFiles, AFileCutAfterAnyLineEndsTheRunOrLeavesNothingUnread) {
    auto dir = engine_run(GetParam());
    const Report full = read_all(*dir);
    const struct {
        std::string file;
        void (*rd)(Report&, const std::filesystem::path&);
    } files[] = {
        {"CWALL.SIK", rd_cwall},
        {"KUIHAN.SIK", rd_kuihan},
        {"KUIHAN2.SIK", rd_kuihan2},
        {"CWALL2.SIK", rd_cwall2},
    };
    for (const auto& f : files) {
        std::string lower = f.file;
        for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        const std::string text = dir->read(lower);
        const size_t needed = text.size();
        ASSERT_NE(needed, 0u) << f.file;
        TempDir bad;
        for (size_t cut = 0; cut < text.size(); cut = text.find('\n', cut) + 1) {
            bad.write(f.file, text.substr(0, cut));
            Report r = full;
            std::string msg;
            try {
                f.rd(r, bad.path());
            } catch (const FatalError& e) {
                msg = e.what();
            }
            // CWALL2.SIK without its last line, the chloride line where the switch of CWALL.SIK
            // calls for one: the file is whole as a file without the check, and the switch
            // that does not fit it is refused (the files cannot tell which of them is at fault;
            // the words hold for both).
            const bool chloride_line = f.file == "CWALL2.SIK" && full.cw.chlor_sw == 2 && cut < needed &&
                                       text.find('\n', cut) + 1 == needed;
            if (cut >= needed) {
                EXPECT_EQ(msg, "") << f.file << " cut at " << cut;
            } else if (chloride_line) {
                EXPECT_EQ(msg, sj("報告書作成用ファイル(CWALL.SIK)の" + std::to_string(full.cw.chlor_line) +
                                  "行目：値[2]は塩化物イオンの検討をする値ですが、報告書作成用ファイル(CWALL2.SIK)に塩化物イオンの行がありません"));
            } else {
                // The line that should have followed the last one left.
                const long lines = std::count(text.begin(), text.begin() + static_cast<long>(cut), '\n');
                EXPECT_EQ(msg, sj("報告書作成用ファイル(" + f.file + ")の" + std::to_string(lines + 1) +
                                  "行目：ファイルが途中で終わっています"))
                    << f.file << " cut at " << cut << ": " << to_utf8_lossy(msg);
            }
        }
        // Cut part way through the last line read: its last value lost a digit and its line end,
        // which a whole file never lacks; read as it stands it would print a wrong number.
        bad.write(f.file, text.substr(0, needed - 3));
        Report r = full;
        const long cut_line = std::count(text.begin(), text.begin() + static_cast<long>(needed - 3), '\n') + 1;
        // A last line of one character goes whole: then the line is missing, not cut.
        const bool whole_line_gone = text[needed - 4] == '\n';
        EXPECT_EQ(fatal_message([&] { f.rd(r, bad.path()); }),
                  sj("報告書作成用ファイル(" + f.file + ")の" + std::to_string(cut_line) + "行目：" +
                     (whole_line_gone ? "ファイルが途中で終わっています" : "行末の改行がありません")))
            << f.file;
    }
}

// A fixture's name with its variant marks ('+', '-') spelt as '_', as a test name allows.
std::string param_name(const testing::TestParamInfo<std::string>& i) {
    std::string name = i.param;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, EngineFiles, testing::ValuesIn(fixture_names()), param_name);
INSTANTIATE_TEST_SUITE_P(Sets, EngineFiles, testing::ValuesIn(fixture_sets()), param_name);

// ---- Bad input ------------------------------------------------------------------------------

using Reader = void (*)(Report&, const std::filesystem::path&);

TEST(BadResultFiles, AMissingFileIsNamed) {
    const struct {
        Reader rd;
        const char* msg;
    } cases[] = {
        {rd_cwall, "報告書作成用ファイル(CWALL.SIK)が見つかりません。"},
        {rd_kuihan, "報告書作成用ファイル(KUIHAN.SIK)が見つかりません。"},
        {rd_kuihan2, "報告書作成用ファイル(KUIHAN2.SIK)が見つかりません"},
        {rd_cwall2, "報告書作成用ファイル(CWALL2.SIK)が見つかりません。"},
    };
    TempDir empty;
    for (const auto& c : cases) {
        Report r;
        EXPECT_EQ(fatal_message([&] { c.rd(r, empty.path()); }), sj(c.msg));
    }
}

TEST(BadResultFiles, MemoryThatRunsOutIsReportedByTable) {
    EXPECT_EQ(fatal_message([] { alloc_table("dst", [] { throw std::bad_alloc(); }); }),
              sj("メモリー(dst)を確保できません。"));
}

// The file with its text from the marker on cut off.
std::string cut_at(const std::string& text, size_t at) { return text.substr(0, at); }

TEST(BadResultFiles, AShortFileOrAnOversizedCountEndsTheRunNamingTheFile) {
    auto dir = engine_run("port_goda_allowable_seismic");
    const std::string cw = dir->read("cwall.sik"), kh = dir->read("kuihan.sik"), k2 = dir->read("kuihan2.sik");
    Report r;
    rd_cwall(r, dir->path());
    const std::string ends = sj("：ファイルが途中で終わっています"), cut = sj("：行末の改行がありません");
    struct Case {
        const char* file;
        std::string text;
        Reader rd;
        std::string expect;
    };
    // The outline count raised beyond what the table can hold.
    std::string big = cw;
    const size_t at = big.find("\n", big.find(sj("$上部工の点数"))) + 1;
    big.replace(at, big.find('\r', at) - at, "51");
    const Case cases[] = {
        {"cwall.sik", cut_at(cw, cw.size() / 2), rd_cwall, cut},
        {"cwall.sik", cut_at(cw, cw.rfind(sj("$腐食率"))), rd_cwall, ends},
        {"cwall.sik", big, rd_cwall, sj("：値[51]が0から50の範囲にありません")},
        {"kuihan.sik", cut_at(kh, kh.rfind(sj("$  支持力"))), rd_kuihan, ends},
        {"kuihan2.sik", cut_at(k2, k2.rfind("\r\n", k2.size() - 40) + 2), rd_kuihan2, ends},
    };
    for (const Case& c : cases) {
        TempDir bad;
        bad.write(c.file, c.text);
        Report rr = r;
        rr.kh.ki_case_cnt = 0;
        if (c.rd == rd_kuihan2) rd_kuihan(rr, dir->path());
        const std::string msg = fatal_message([&] { c.rd(rr, bad.path()); });
        EXPECT_NE(msg.find(c.expect), std::string::npos) << qpx_test::crlf(to_utf8_lossy(msg));
        EXPECT_NE(msg.find("SIK"), std::string::npos) << to_utf8_lossy(msg);
    }
}

// A line holds every field of its layout: a line left with a blank only is no value of 0 but a
// damaged file, refused at that line.
TEST(BadResultFiles, AnEmptiedLineIsRefusedAtItsLine) {
    auto dir = engine_run("port_goda_allowable_seismic");
    std::string cw = dir->read("cwall.sik");
    // The line before the last, chlor_sf, left with a blank only.
    const size_t last = cw.rfind("\r\n", cw.size() - 3);
    const size_t prev = cw.rfind("\r\n", last - 1);
    cw.replace(prev + 2, last - prev - 2, " ");
    const long line = std::count(cw.begin(), cw.begin() + static_cast<long>(prev) + 2, '\n') + 1;
    TempDir bad;
    bad.write("CWALL.SIK", cw);
    Report r;
    EXPECT_EQ(qpx_test::fatal_message([&] { rd_cwall(r, bad.path()); }),
              sj("報告書作成用ファイル(CWALL.SIK)の" + std::to_string(line) + "行目：値が足りません"));
}

}  // namespace

namespace {

// The engine's CWALL.SIK with the data line `nth` after the label replaced by what edit makes of
// its fields.
std::string edit_line(std::string text, const std::string& label, int nth,
                      const std::function<std::string(const std::vector<std::string>&)>& edit) {
    size_t at = text.find('\n', text.find("\n" + label) + 1) + 1;
    for (int k = 0; k < nth; ++k) at = text.find('\n', at) + 1;
    const size_t end = text.find('\r', at);
    std::istringstream words(text.substr(at, end - at));
    std::vector<std::string> f;
    for (std::string w; words >> w;) f.push_back(w);
    text.replace(at, end - at, edit(f));
    return text;
}

// The physical line of the data line `nth` after the label.
int line_after(const std::string& text, const std::string& label, int nth) {
    size_t at = text.find('\n', text.find("\n" + label) + 1) + 1;
    for (int k = 0; k < nth; ++k) at = text.find('\n', at) + 1;
    return static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n')) + 1;
}

// Each pile's record is built from the change switch and steels of the gaibu block and the walls
// and change position of the pile's line. The engine writes a pile without a change with a lower
// wall and a position of 0, one with a change with a lower wall above 0 at a position on the pile
// (from its head, at least 0, short of its tip); fields that contradict that are a damaged file,
// refused at the pile's line, never read as one of the two piles they could mean. The sound
// edges read: a change typed within half a millimetre of the head writes its position as 0 or -0.
TEST(BadResultFiles, PileFieldsThatContradictEachOtherAreRefusedAtThePileLine) {
    auto dir = engine_run("port_goda_allowable_seismic");   // both piles: 22 mm, 19 mm below 12 m of 30 m
    const std::string cw = dir->read("cwall.sik");
    const std::string piles = sj("$杭の寸法");
    struct Row {
        const char* name;
        int pile;                 // the pile whose fields are set
        const char* change_sw;    // the gaibu block's switch of that pile ("" as written)
        const char* wall2;        // the pile line's lower wall ("" as written)
        const char* typed;        // the pile line's change position ("" as written)
        const char* why;          // "" when the file reads
        double pos = 0.0;         // the record's change when it reads
    };
    const Row rows[] = {
        {"ChangeWithoutLowerWall", 0, "", "0.000000", "", "前杭は杭厚が変化する杭ですが，変化位置より下の杭厚が 0 です"},
        {"NoChangeWithLowerWall", 0, "0", "", "", "前杭は杭厚が変化しない杭ですが，変化位置より下の杭厚か変化位置が書かれています"},
        {"NoChangeWithPosition", 1, "0", "0.000000", "", "後杭は杭厚が変化しない杭ですが，変化位置より下の杭厚か変化位置が書かれています"},
        {"ChangeAboveTheHead", 1, "", "", "-0.001000", "後杭の杭厚変化位置が杭頭から杭先端までの間にありません"},
        {"ChangeAtTheTip", 1, "", "", "30.000000", "後杭の杭厚変化位置が杭頭から杭先端までの間にありません"},
        {"ChangeBelowTheTip", 0, "", "", "31.000000", "前杭の杭厚変化位置が杭頭から杭先端までの間にありません"},
        // What the engine writes reads.
        {"ChangeAtTheHeadWrittenAsZero", 0, "", "", "0.000000", "", -1.0},
        {"ChangeAtTheHeadWrittenAsMinusZero", 1, "", "", "-0.000000", "", -1.0},
        {"ChangeACentimetreAboveTheTip", 1, "", "", "29.990000", "", 28.99},
        {"NoChange", 0, "0", "0.000000", "0.000000", ""},
    };
    for (const Row& row : rows) {
        std::string text = edit_line(cw, "$gaibu.h", 8, [&](const std::vector<std::string>& f) {
            std::string l;
            for (size_t k = 0; k < f.size(); ++k)
                l += (k ? " " : "") + (k == 11u + static_cast<size_t>(row.pile) && *row.change_sw ? row.change_sw : f[k]);
            return l;
        });
        text = edit_line(text, piles, row.pile, [&](const std::vector<std::string>& f) {
            std::string l;
            for (size_t k = 0; k < f.size(); ++k)
                l += (k ? " " : "") + (k == 5 && *row.wall2 ? row.wall2 : k == 6 && *row.typed ? row.typed : f[k]);
            return l;
        });
        TempDir bad;
        bad.write("CWALL.SIK", text);
        Report r;
        if (*row.why) {
            EXPECT_EQ(fatal_message([&] { rd_cwall(r, bad.path()); }),
                      sj("報告書作成用ファイル(CWALL.SIK)の" + std::to_string(line_after(text, piles, row.pile)) +
                         "行目：" + row.why))
                << row.name;
            continue;
        }
        EXPECT_NO_THROW(rd_cwall(r, bad.path())) << row.name;
        const pile_wall::Pile& w = r.cw.pile[row.pile];
        EXPECT_EQ(w.change, *row.change_sw != '0') << row.name;
        EXPECT_NEAR(w.pos, row.pos, 1e-9) << row.name;
        EXPECT_NEAR(w.wall[pile_wall::kBelow], w.change ? 0.019 : 0.022, 1e-12) << row.name;
    }
}

TEST(CwallLines, RowNamesAndUniformSegments) {
    auto dir = engine_run("port_goda_allowable_seismic");
    const std::string cw = dir->read("cwall.sik");
    Report r;
    // A summary row written without a name starts with a blank; its first number is V.
    TempDir a;
    a.write("CWALL.SIK", edit_line(cw, sj("$syrkn_gki.h"), 2, [](const std::vector<std::string>& f) {
        return " 12.5 " + f[2] + " " + f[3] + " " + f[4];
    }));
    rd_cwall(r, a.path());
    EXPECT_EQ(r.cw.zgai[0].rname[0], "");
    EXPECT_DOUBLE_EQ(r.cw.zgai[0].rv[0], 12.5);
    EXPECT_FALSE(r.cw.zgai[0].rname[1].empty());
    // A segment whose end pressures differ by less than 0.0001 is uniform.
    for (const auto& [p2, uni] : {std::pair{"10.00005", 1}, std::pair{"10.001", 0}}) {
        TempDir b;
        b.write("CWALL.SIK", edit_line(cw, sj("$ケース番号"), 1, [&](const std::vector<std::string>& f) {
            return f[0] + " 10.0 " + f[2] + " " + p2;
        }));
        rd_cwall(r, b.path());
        EXPECT_EQ(r.cw.hp[0].uni[0], uni) << p2;
    }
}

}  // namespace

// The curtain-wall chapter: the fixture runs of both design methods as goldens (derived
// independently by data/sets/derive_cwd.py), and the branches no fixture reaches from a
// hand-set report state with check files written by the engine's own writer.
#include "binbuf.h"
#include "cfmt.h"
#include "cp932.h"
#include "cw_files.h"
#include "cw_hirou.h"
#include "cw_siyou.h"
#include "cwd.h"
#include "list_grammar.h"
#include "rd_cwbin.h"
#include "report_run.h"
#include "run_check.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using qpx_test::fatal_message;
using qpx_test::TempDir;

namespace {

// ---- fixture runs --------------------------------------------------------------------------

const struct {
    const char* fixture;
    const char* list;
    bool limit;
} kRuns[] = {
    {"port_goda_allowable_seismic", "CW_21CWD.PDT", false},
    {"fishing_kuroda_allowable", "CW_17CWD.PDT", false},
    {"port_goda_limit_seismic", "CW_20CWD.PDT", true},      // crack method 2, chloride check
    {"port_kuroda_limit_noseismic", "CW_16CWD.PDT", true},  // no seismic situation, no fatigue rows
    {"port_goda_limit_fatigue_ng", "CW_20CWD.PDT", true},   // a shear life below two million
    {"limit_kuroda_inner", "CW_18CWD.PDT", true},
    {"limit_goda_fatigue", "CW_15CWD.PDT", true},   // 7 rows, levels 1 and 3, lives on both sides of 2e6
};

TEST(Cwd, FixtureRunsAsGoldensPassingTheChecks) {
    const std::vector<AllowedField> allowed = {
        {"CW_DKG14.PFM", 12, "wr_cwd_limit"}, {"CW_DKG14.PFM", 19, "wr_cwd_limit"}, {"CW_DKG14.PFM", 20, "wr_cwd_limit"}};
    for (const auto& run : kRuns) {
        auto dir = report_run(run.fixture);
        const std::string got = dir->read(run.list);
        EXPECT_EQ(got, golden(std::string(run.fixture) + "_" + run.list, got)) << run.fixture;
        EXPECT_EQ(list_grammar_error(got), "") << run.fixture;
        for (const std::string& p : check_run(dir->path(), allowed))
            if (p.find(run.list) != std::string::npos) ADD_FAILURE() << run.fixture << ": " << p;
        // Only the templates of the run's design method are written.
        EXPECT_EQ(dir->exists("CW_CWDM0.PFM"), !run.limit) << run.fixture;
        EXPECT_EQ(dir->exists("CW_CWDM0.PZK"), !run.limit) << run.fixture;
        for (const char* n : {"CW_DKG00.PFM", "CW_DKG27.PZK", "CW_DKH00.PZK", "CW_DKH20.PFM"})
            EXPECT_EQ(dir->exists(n), run.limit) << run.fixture << " " << n;
    }
}

TEST(Cwd, AMissingOrMalformedCheckFileEndsTheRun) {
    auto dir = report_run("port_goda_limit_seismic");
    const std::string siyou = dir->read("CW_SIYOU.SIK");
    std::filesystem::remove(*dir / "CW_20CWD.PDT");
    std::filesystem::remove(*dir / "CW_HIROU.SIK");
    auto run = qpx_test::run_program("MVQKEEKA", dir->path());
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find("報告書作成用ファイル(CW_HIROU.SIK)が見つかりません。"), std::string::npos) << run.err;
    EXPECT_FALSE(dir->exists("CW_20CWD.PDT"));   // no half-written list

    dir->write("CW_SIYOU.SIK", siyou.substr(0, 1000));
    run = qpx_test::run_program("MVQKEEKA", dir->path());
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err, "報告書作成用ファイル(CW_SIYOU.SIK)：長さ1000バイトが1184バイトではありません\n");
    EXPECT_FALSE(dir->exists("CW_20CWD.PDT"));
}

// A switch, profile kind or flag of the binary check files that the engine never writes is named
// by the byte offset of its field and the values it may take: the files have no lines.
TEST(Cwd, ASwitchOrFlagTheEngineNeverWritesIsNamedAtItsOffset) {
    auto dir = report_run("port_goda_limit_seismic");
    const struct {
        const char* file;
        std::size_t offset;
        std::int32_t value;
        const char* allowed;
        SiyouFile (*siyou)(const std::filesystem::path&);
        HirouFile (*hirou)(const std::filesystem::path&);
    } cases[] = {
        {"CW_SIYOU.SIK", 0, 2, "0から1", rd_cw_siyou, nullptr},       // a tide level's use
        {"CW_SIYOU.SIK", 12, -1, "0から1", rd_cw_siyou, nullptr},
        {"CW_SIYOU.SIK", 16, 3, "1から2", rd_cw_siyou, nullptr},       // the wave switch
        {"CW_SIYOU.SIK", 20, -1, "0から2", rd_cw_siyou, nullptr},      // the range switch
        {"CW_SIYOU.SIK", 28, 3, "0から2", rd_cw_siyou, nullptr},       // a profile kind
        {"CW_HIROU.SIK", 4, 0, "1から2", nullptr, rd_cw_hirou},
        {"CW_HIROU.SIK", 8, 3, "0から2", nullptr, rd_cw_hirou},
        {"CW_HIROU.SIK", 7804, 2, "0から1", nullptr, rd_cw_hirou},     // a flag of each fatigue life
        {"CW_HIROU.SIK", 8712 + 8 * 19, -1, "0から1", nullptr, rd_cw_hirou},
        {"CW_HIROU.SIK", 9976 + 8 * 19 + 4, 7, "0から1", nullptr, rd_cw_hirou},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.offset));
        const std::string sound = dir->read(c.file);
        BinWriter w;
        w.i32(c.value);
        dir->write(c.file, std::string(sound).replace(c.offset, 4, w.data()));
        const auto read = [&] { c.siyou ? (void)c.siyou(dir->path()) : (void)c.hirou(dir->path()); };
        EXPECT_EQ(fatal_message(read), sj(cfmt("報告書作成用ファイル(%s)：オフセット%zuの値[%d]が%sの範囲にありません", c.file,
                                               c.offset, c.value, c.allowed)));
        dir->write(c.file, sound);
        read();   // the sound file reads
    }
}

// ---- the life form ---------------------------------------------------------------------------

TEST(Cwd, CycleCounts) {
    const struct {
        double n;
        double mantissa;
        int exponent;
    } cases[] = {
        {1234567, 1.234567, 6},   // prints 1.235 and 6
        {0, 0, 0},                // no life: 0.000 x 10^0, log10 never taken
        {-5, 0, 0},
        {9999999, 1.0, 7},        // would round to 10.000 x 10^6
        {9999.9996, 1.0, 4},
        {9999.4, 9.9994, 3},
        {2000000, 2.0, 6},
        {1000, 1.0, 3},
        {5, 5.0, 0},
    };
    for (const auto& c : cases) {
        const CycleCount got = cycle_count(c.n);
        EXPECT_NEAR(got.mantissa, c.mantissa, 1e-9) << c.n;
        EXPECT_EQ(got.exponent, c.exponent) << c.n;
    }
}

// ---- hand-set limit-state runs ---------------------------------------------------------------

// A limit-state report state and check files in a folder: one fatigue row per given life of the
// bars, lives and flags as given (the flags are the engine's, not recomputed here).
struct LimitCase {
    int seis = 1, kind = 0, crack_sw = 1, chlor_sw = 1, rows = 3;
    int use[4] = {1, 1, 1, 0};
    int wave_sw = 1;
    double mr = 0.5, vr = 0.5, vr2 = 0.5, wk = 0.01, wa = 0.02, cd = 0.6, clim = 1.2, gi = 1.0;
    double life_c = 3.0e8, life_s = 3.0e8, life_v = 3.0e8;
    int flag_c = 0, flag_s = 0, flag_v = 0;
    double fc_ratio = 0.5;   // every fatigue ratio
};

Report limit_report(const LimitCase& c) {
    Report r;
    r.rep_title = "T";
    r.kh.ki_case_cnt = 4;
    r.cw.sekkei_sw = 1;
    r.cw.crack_sw = c.crack_sw;
    r.cw.chlor_sw = c.chlor_sw;
    r.cw.chlor_sf = 1.3;
    r.service_life_copy = 50;
    CwLimit& k = r.c2.cw_kg;
    k.name = "H.W.L";
    k.kind = c.kind;
    k.seis = c.seis;
    k.zt = 1.8;
    k.mr[0] = k.mr[1] = c.mr;
    k.vr[0] = k.vr[1] = c.vr;
    k.vr2 = c.vr2;
    k.wk = c.wk;
    k.wa = c.wa;
    k.cd = c.cd;
    r.c2.Clim = c.clim;
    r.c2.gi_cl = c.gi;
    return r;
}

void write_check_files(const TempDir& dir, const LimitCase& c) {
    cw_siyou = {};
    cw_hirou = {};
    cw_siyou.wave_sw = c.wave_sw;
    const char* names[4] = {"H.H.W.L", "H.W.L", "L.W.L", "ANY"};
    for (int t = 0; t < 4; ++t) {
        cw_siyou.use[t] = c.use[t];
        cw_siyou.name[t] = names[t];
        cw_siyou.swl[t] = 2.0 - t;
        cw_siyou.kind[t][0] = 1;
        cw_siyou.kind[t][1] = 2;
    }
    cw_hirou.n_lv = c.rows;
    cw_hirou.wave_sw = c.wave_sw;
    cw_hirou_res& h = cw_hirou.res;
    for (int i = 0; i < c.rows; ++i) {
        cw_hirou.hd[i] = 1.0 + i;
        cw_hirou.ni[i] = 100.0 * (i + 1);
        cw_hirou.kind[i][0] = 1;   // a standing crest over a simple trough
        cw_hirou.kind[i][1] = 2;
        for (int j = 0; j < 2; ++j) {
            h.life_c[i][j] = c.life_c;
            h.life_s[i][j] = c.life_s;
            h.life_v[i][j] = c.life_v;
            h.flag_c[i][j] = c.flag_c;
            h.flag_s[i][j] = c.flag_s;
            h.flag_v[i][j] = c.flag_v;
            h.neq_c[i][j] = h.neq_s[i][j] = h.neq_v[i][j] = 12345;
        }
    }
    h.fc_ratio[0] = h.fc_ratio[1] = c.fc_ratio;
    h.fs_ratio[0] = h.fs_ratio[1] = c.fc_ratio;
    h.fv_ratio[0] = h.fv_ratio[1] = c.fc_ratio;
    h.sc_imax[0] = h.ds_imax[1] = h.sa_imax[0] = c.rows > 0 ? c.rows - 1 : 0;
    // The shear section of a 100 cm strip 69 cm deep, as the engine holds it (N/mm2, cm, kN).
    h.bd_f = 1.097, h.bp_f = 0.451, h.bn_f = 1.0, h.fvcd_f = 0.570, h.gbv_f = 1.3;
    h.b = 100, h.d = 69;
    h.vcd_f = 149.680;
    dir.write("CW_SIYOU.SIK", cw_siyou_bytes());
    dir.write("CW_HIROU.SIK", cw_hirou_bytes());
    cw_siyou = {};
    cw_hirou = {};
}

std::vector<std::string> limit_list(const LimitCase& c) {
    TempDir dir;
    write_check_files(dir, c);
    wr_cwd_limit(limit_report(c), dir.path());
    const std::string bytes = dir.read("CW_16CWD.PDT");
    EXPECT_EQ(list_grammar_error(bytes), "");
    return crlf_lines(bytes);
}

// The field lines that follow the n-th line equal to page (counted from 0), up to the next page.
std::vector<std::string> page_fields(const std::vector<std::string>& l, const std::string& page, int n = 0) {
    std::vector<std::string> out;
    for (size_t at = 0; at < l.size(); ++at) {
        if (l[at] != page || n-- > 0) continue;
        for (size_t k = at + 1; k < l.size() && l[k][0] != '$'; ++k) out.push_back(l[k]);
        return out;
    }
    ADD_FAILURE() << "no " << page;
    return out;
}

int count(const std::vector<std::string>& l, const std::string& line) {
    return static_cast<int>(std::count(l.begin(), l.end(), line));
}

// A value at its limit passes, apart from the crack width.
TEST(Cwd, VerdictsAtTheLimit) {
    const struct {
        const char* what;
        LimitCase c;
        const char* page;
        std::string line;
    } cases[] = {
        {"bending ratio 1.0", {.mr = 1.0}, "$1  CW_DKG17.PFM", "12      OK   "},
        {"bending ratio above", {.mr = 1.0000001}, "$1  CW_DKG17.PFM", "12     OUT   "},
        {"shear ratio 1.0", {.vr = 1.0}, "$0  CW_DKG19.PFM", "08      OK   "},
        {"shear ratio above", {.vr = 1.001}, "$0  CW_DKG19.PFM", "28     OUT   "},
        {"serviceability shear 1.0", {.vr2 = 1.0}, "$0  CW_DKG11.PFM", "09      OK   "},
        {"serviceability shear above", {.vr2 = 1.01}, "$0  CW_DKG11.PFM", "09     OUT   "},
        {"crack width at its limit", {.wk = 0.02, .wa = 0.02}, "$0  CW_DKG09.PFM", "14     OUT   "},
        {"crack width below", {.wk = 0.0199, .wa = 0.02}, "$0  CW_DKG09.PFM", "14      OK   "},
        {"second formula at its limit", {.crack_sw = 2, .wk = 0.02, .wa = 0.02}, "$0  CW_DKG10.PFM", "16     OUT   "},
        {"chloride ratio 1.0", {.chlor_sw = 2, .cd = 1.2, .clim = 1.2}, "$0  CW_DKG12.PFM", "17      OK   "},
        {"chloride ratio above", {.chlor_sw = 2, .cd = 1.3, .clim = 1.2}, "$0  CW_DKG12.PFM", "17     OUT   "},
        {"concrete fatigue 1.0", {.flag_c = 1, .fc_ratio = 1.0}, "$0  CW_DKH10.PFM", "04  OK "},
        {"concrete fatigue above", {.flag_c = 1, .fc_ratio = 1.01}, "$0  CW_DKH10.PFM", "04  OUT"},
        {"shear fatigue 1.0", {.flag_v = 1, .fc_ratio = 1.0}, "$0  CW_DKH17.PFM", "04  OK "},
    };
    for (const auto& c : cases) {
        const auto f = page_fields(limit_list(c.c), c.page);
        EXPECT_NE(std::find(f.begin(), f.end(), c.line), f.end()) << c.what;
    }
}

// The crack width w and its limit w_lim (cm) show their side with their own digits on the crack
// page and the chloride page, equal failing; the chloride ratio γi·Cd/Clim exactly 1 in the
// decimals of its terms prints 1 and passes, where the doubles make 1.1 x 1.1 / 1.21 just over 1.
TEST(Cwd, CrackWidthAndChlorideRatioAtTheirLimits) {
    const struct {
        const char* what;
        LimitCase c;
        const char* page;
        std::vector<std::string> lines;
    } cases[] = {
        {"w on its limit", {.wk = 0.035, .wa = 0.035}, "$0  CW_DKG09.PFM", {"11   0.035000", "13   0.035000", "14     OUT   "}},
        {"w 4e-7 over", {.wk = 0.0350004, .wa = 0.035}, "$0  CW_DKG09.PFM", {"11  0.0350004", "13   0.035000", "14     OUT   "}},
        {"w 4e-7 under", {.wk = 0.0349996, .wa = 0.035}, "$0  CW_DKG09.PFM", {"11  0.0349996", "13   0.035000", "14      OK   "}},
        {"second formula 4e-7 over", {.crack_sw = 2, .wk = 0.0350004, .wa = 0.035}, "$0  CW_DKG10.PFM",
         {"13  0.0350004", "15   0.035000", "16     OUT   "}},
        {"w on the chloride page", {.chlor_sw = 2, .wk = 0.0350004, .wa = 0.035}, "$0  CW_DKG12.PFM",
         {"08  0.0350004", "09   0.035000"}},
        {"chloride exactly 1", {.chlor_sw = 2, .cd = 1.1, .clim = 1.21, .gi = 1.1}, "$0  CW_DKG12.PFM",
         {"16   1.000000", "17      OK   "}},
        {"chloride a unit of Clim over", {.chlor_sw = 2, .cd = 1.1, .clim = 1.209999, .gi = 1.1}, "$0  CW_DKG12.PFM",
         {"16   1.000001", "17     OUT   "}},
    };
    for (const auto& c : cases) {
        const auto f = page_fields(limit_list(c.c), c.page);
        for (const std::string& line : c.lines)
            EXPECT_NE(std::find(f.begin(), f.end(), line), f.end()) << c.what << ": " << line;
    }
}

TEST(Cwd, ThePageWithoutTheSeismicBlockStillReceivesItsFields) {
    const auto l = limit_list({.seis = 0});
    EXPECT_EQ(count(l, "$0  CW_DKG01.PFM"), 0);
    EXPECT_EQ(count(l, "$0  CW_DKG13.PFM"), 0);
    const auto f = page_fields(l, "$0  CW_DKG14.PFM");
    ASSERT_EQ(f.size(), 10u);
    EXPECT_EQ(f[1], "12    0.000");
    EXPECT_EQ(f[6].substr(0, 4), "19  ");
    EXPECT_EQ(f[7].substr(0, 4), "20  ");
    // Only the wave column in the tables.
    EXPECT_EQ(count(l, "$1  CW_DKG18.PFM"), 1);
    EXPECT_EQ(page_fields(l, "$1  CW_DKG18.PFM").size(), 14u);
    EXPECT_EQ(page_fields(l, "$0  CW_DKG20.PFM").size(), 10u);
}

TEST(Cwd, CrestAndTroughByTheGoverningKind) {
    const struct {
        int kind;
        const char* side;
    } cases[] = {{0, "波の山"}, {1, "波の谷"}, {2, "波の山"}, {3, "波の谷"}};   // 2: a breaking crest
    for (const auto& c : cases)
        EXPECT_EQ(page_fields(limit_list({.kind = c.kind}), "$0  CW_DKG00.PFM")[0],
                  sj("02  H.W.L( +1.800m) ") + sj(c.side) + sj("が作用する場合に発生する"))
            << c.kind;
}

TEST(Cwd, FatigueWavesFiveToAPage) {
    const struct {
        int rows;
        std::vector<size_t> fields;   // field lines per page
    } cases[] = {{5, {75}}, {7, {75, 30}}, {15, {75, 75, 75}}, {0, {}}, {1, {15}}};
    for (const auto& c : cases) {
        const auto l = limit_list({.rows = c.rows});
        ASSERT_EQ(count(l, "$0  CW_DKH02.PFM"), static_cast<int>(c.fields.size())) << c.rows;
        for (size_t p = 0; p < c.fields.size(); ++p) {
            const auto f = page_fields(l, "$0  CW_DKH02.PFM", static_cast<int>(p));
            EXPECT_EQ(f.size(), c.fields[p]) << c.rows << " page " << p;
            // Row 5p comes first on page p, with its number of waves.
            EXPECT_EQ(f[0], cfmt("00  %8.0f", 100.0 * (5 * p + 1))) << c.rows;
        }
        // Every page of rows ends with the blank page.
        for (size_t at = 0; at < l.size(); ++at)
            if (l[at] == "$0  CW_DKH02.PFM") {
                size_t k = at + 1;
                while (l[k][0] != '$') ++k;
                EXPECT_EQ(l[k], "$0  BLANK00.PFM");
            }
        // The damage tables of both sides keep their rows together.
        const auto r = limit_list({.rows = c.rows, .flag_c = 1});
        EXPECT_EQ(count(r, "$R  " + std::to_string(c.rows + 8)), c.rows > 0 ? 2 : 0) << c.rows;
    }
}

// Without fatigue waves no fatigue check is made, and the chapter says so: no life, comparison,
// verdict or conclusion on lives (the engine's zeros would read "0.000 x 10^0 > 2.0 x 10^6,
// 疲労破壊しない"), whatever flags the file holds. One row is enough for all of them to return.
TEST(Cwd, NoFatigueWavesNoFatigueCheck) {
    for (int rows : {0, 1}) {
        for (const LimitCase& c : {LimitCase{.rows = rows}, LimitCase{.rows = rows, .flag_c = 1, .flag_v = 1}}) {
            const auto l = limit_list(c);
            const bool rows_given = rows > 0;
            int fatigue_words = 0;
            for (const std::string& line : l)
                for (const char* word : {"疲労破壊", "省略する", "検討を行う", "x 10$U"})
                    if (line.find(sj(word)) != std::string::npos) ++fatigue_words;
            EXPECT_EQ(fatigue_words > 0, rows_given) << rows;
            for (const char* page : {"CW_DKH04", "CW_DKH07", "CW_DKH11", "CW_DKH14", "CW_DKH15"})
                EXPECT_EQ(count(l, std::string("$0  ") + page + ".PFM"), rows_given ? 1 : 0) << rows << page;
            for (const char* page : {"CW_DKH08", "CW_DKH16"})
                EXPECT_EQ(count(l, std::string("$0  ") + page + ".PFM") > 0, rows_given && c.flag_c == 1) << rows << page;
            EXPECT_EQ(count(l, "$0  CW_DKH21.PFM"), rows_given ? 0 : 1) << rows;
            // The study's heading, formulas and tide level stay; the statement closes the chapter.
            EXPECT_EQ(count(l, sj("$M1 疲労限界状態の検討")), 1);
            EXPECT_EQ(count(l, sj("00      検討潮位     0.000m")), 1);
            if (!rows_given) {
                ASSERT_GE(l.size(), 3u);
                EXPECT_EQ((std::vector<std::string>(l.end() - 3, l.end())),
                          (std::vector<std::string>{"$0  CW_DKH21.PFM", "$0  BLANK00.PFM", "$E"}));
            }
        }
    }
}

// The same through the engine: the fixture runs without fatigue waves print no fatigue verdict
// and no conclusion on lives, those with fatigue waves print theirs (their goldens are above).
TEST(Cwd, FixtureRunsWithoutFatigueWavesMakeNoFatigueCheck) {
    for (const auto& run : kRuns) {
        if (!run.limit) continue;
        const auto l = crlf_lines(report_run(run.fixture)->read(run.list));
        int verdicts = 0;
        for (const std::string& line : l)
            for (const char* word : {"疲労破壊しない", "疲労破壊する", "省略する"})
                if (line.find(sj(word)) != std::string::npos) ++verdicts;
        const bool without = count(l, "$0  CW_DKH21.PFM") == 1;
        EXPECT_EQ(without, std::string(run.fixture) == "limit_kuroda_inner" ||
                               std::string(run.fixture) == "port_kuroda_limit_noseismic")
            << run.fixture;
        EXPECT_EQ(verdicts == 0, without) << run.fixture;
    }
}

TEST(Cwd, ServiceabilityColumnsOfTheStudiedLevelsOnly) {
    const auto f = page_fields(limit_list({.use = {0, 1, 0, 1}}), "$0  CW_DKG15.PFM");
    ASSERT_EQ(f.size(), 32u);
    EXPECT_EQ(f[0], "00     H.W.L");
    EXPECT_EQ(f[1], "01     1.000");
    EXPECT_EQ(f[16], "20       ANY");
    EXPECT_EQ(f[17], "21    -1.000");
    EXPECT_EQ(f[31].substr(0, 2), "35");
    // By Kuroda/Hiroi: a standing crest shows its own values, a simple trough the uniform pressure.
    const auto k = page_fields(limit_list({.use = {1, 0, 0, 0}, .wave_sw = 2}), "$0  CW_DKG16.PFM");
    ASSERT_EQ(k.size(), 15u);
    EXPECT_EQ(k[5], "05     0.000");
    EXPECT_EQ(k[9], "09   ------ ");
    EXPECT_EQ(k[11], "11   ------ ");
    EXPECT_EQ(k[13], "13     0.000");
}

// By Kuroda/Hiroi the fatigue waves show the standing crest's own values and the uniform trough
// pressure, with dashes for the rest.
TEST(Cwd, FatigueWavesByKurodaHiroi) {
    const auto l = limit_list({.rows = 6, .wave_sw = 2});
    EXPECT_EQ(count(l, "$0  CW_DKH02.PFM"), 0);
    const auto f = page_fields(l, "$0  CW_DKH03.PFM", 1);
    ASSERT_EQ(f.size(), 14u);
    EXPECT_EQ(f[0], "00       600");
    const std::vector<std::string> dashed = {"08   ------ ", "10   ------ ", "11   ------ "};
    for (const auto& d : dashed) EXPECT_EQ(count(f, d), 1) << d;
    EXPECT_EQ(f[4], "04     0.000");
    EXPECT_EQ(f[12], "12     0.000");
    EXPECT_EQ(f[13].substr(0, 2), "13");
}

TEST(Cwd, VerticalLabelsOfTheRankRows) {
    const struct {
        int rows;
        std::vector<std::string> crest, trough;
    } cases[] = {
        {3, {"99  波", "99  の", "99  山"}, {"99  波", "99  の", "99  谷"}},
        {4, {"99  波", "99  の", "99  山", "99    "}, {"99  波", "99  の", "99  谷", "99    "}},
        {2, {"99  山", "99    "}, {"99  谷", "99    "}},
        {1, {"99  山"}, {"99  谷"}},
    };
    for (const auto& c : cases) {
        const auto l = limit_list({.rows = c.rows});
        for (const char* first : {"CW_DKH05.PFM", "CW_DKH12.PFM"}) {
            std::vector<std::string> got;
            for (size_t at = 0; at < l.size(); ++at)
                if (l[at].size() > 4 && l[at].substr(4) == first) {
                    // The first row of a side and the rows that follow it.
                    for (size_t k = at; k < l.size() && (k == at || l[k] == "$0  CW_DKH06.PFM" || l[k] == "$0  CW_DKH13.PFM" ||
                                                          l[k][0] != '$');
                         ++k)
                        if (l[k].rfind("99", 0) == 0) got.push_back(l[k]);
                }
            std::vector<std::string> want;
            for (const auto& s : c.crest) want.push_back(sj(s));
            for (const auto& s : c.trough) want.push_back(sj(s));
            EXPECT_EQ(got, want) << c.rows << " " << first;
        }
    }
}

TEST(Cwd, LivesWithTheirMarksFromTheFlags) {
    // The mark follows the engine's flag; a life above two million flagged is still marked so.
    const auto l = limit_list({.rows = 3, .life_c = 1234567, .life_s = 9999999, .life_v = 0, .flag_c = 1, .flag_s = 0});
    const auto f = page_fields(l, "$0  CW_DKH07.PFM");
    EXPECT_EQ(f[1], sj("01  1.235 x 10$U6 $Z ≦  2.0 x 10$U6$Z"));
    EXPECT_EQ(f[2], sj("02  疲労破壊する  "));
    EXPECT_EQ(f[10], sj("10  1.000 x 10$U7 $Z ＞  2.0 x 10$U6$Z"));
    EXPECT_EQ(f[11], sj("11  疲労破壊しない"));
    EXPECT_TRUE(has_line(l, sj("00    疲労寿命が200万回を下回る部材について疲労に対する検討を行う")));
    const auto v = page_fields(l, "$0  CW_DKH15.PFM");
    EXPECT_EQ(v[1], sj("01  0.000 x 10$U0 $Z ＞  2.0 x 10$U6$Z"));
    EXPECT_TRUE(has_line(l, sj("00    疲労寿命は全て200万回を越えているため、疲労に対する検討を省略する")));
    // The concrete tables of both sides (the trough's governing row is row 0), no bar table.
    EXPECT_TRUE(has_line(l, sj("00  コンクリート〔波の山〕")));
    EXPECT_TRUE(has_line(l, sj("00  コンクリート〔波の谷〕")));
    EXPECT_FALSE(has_line(l, sj("00  鉄  筋〔波の山〕")));
    const auto row = page_fields(l, "$0  CW_DKH09.PFM");
    ASSERT_EQ(row.size(), 5u);
    EXPECT_EQ(row[2], "02  1.235 x 10$U6 $Z");
    EXPECT_EQ(row[3], "03  1.000 x 10$U5 $Z");
    EXPECT_EQ(row[4], "04  1.234 x 10$U4 $Z");
}

// The capacity page multiplies its printed numbers out to its printed result in kN: the strength
// in kN/m2 and the width and depth in m (in N/mm2 and cm the product read ten times the capacity).
TEST(Cwd, ShearCapacityNumbersMultiplyOutToTheCapacity) {
    const auto f = page_fields(limit_list({}), "$0  CW_DKH14.PFM");
    ASSERT_EQ(f.size(), 8u);
    std::vector<double> v;
    for (const std::string& line : f) v.push_back(std::stod(line.substr(4)));
    EXPECT_EQ(f[3], "03  570.0");
    EXPECT_EQ(f[4], "04   1.000");
    EXPECT_EQ(f[5], "05  0.690");
    EXPECT_EQ(f[7], "07   149.680");
    EXPECT_NEAR(v[0] * v[1] * v[2] * v[3] * v[4] * v[5] / v[6], v[7], 0.05);
}

// The crack-width page shows the modular ratio the neutral axis was computed with: k of 0.108092
// needs n = 200/28 = 7.14; a printed 7 would give 0.10708.
TEST(Cwd, TheModularRatioAsTheNeutralAxisUsesIt) {
    for (int crack_sw : {1, 2}) {
        const LimitCase c{.crack_sw = crack_sw};
        TempDir dir;
        write_check_files(dir, c);
        Report r = limit_report(c);
        r.c2.cw_kg.nmod = 200.0 / 28;
        wr_cwd_limit(r, dir.path());
        const auto l = crlf_lines(dir.read("CW_16CWD.PDT"));
        const auto f = page_fields(l, crack_sw == 1 ? "$0  CW_DKG09.PFM" : "$0  CW_DKG10.PFM");
        EXPECT_EQ(f.at(crack_sw == 1 ? 5 : 7), cfmt("%02d       7.14", crack_sw == 1 ? 5 : 7)) << crack_sw;
    }
}

TEST(Cwd, AChlorideLimitOfZeroIsRefused) {
    TempDir dir;
    const LimitCase c{.chlor_sw = 2, .clim = 0};
    write_check_files(dir, c);
    EXPECT_EQ(fatal_message([&] { wr_cwd_limit(limit_report(c), dir.path()); }),
              sj("報告書作成用ファイル(CWALL2.SIK)：塩化物イオン濃度の限界値が0以下です"));
    EXPECT_FALSE(dir.exists("CW_16CWD.PDT"));
}

// ---- allowable stress ------------------------------------------------------------------------

TEST(Cwd, AllowableStressAtAndAboveItsLimit) {
    Report r;
    r.kh.ki_case_cnt = 2;
    CwDesign& c = r.c2.cwd;
    c.name = "L.W.L";
    c.seismic = 1;
    c.side = 2;
    c.level = -0.5;
    c.sc = 8.0, c.sca = 8.0;     // equal: passes
    c.ss = 180.5, c.ssa = 180;   // above
    c.tau = 0.5, c.taua = 0.4;
    TempDir dir;
    wr_cwd_allow(r, dir.path());
    const auto l = crlf_lines(dir.read("CW_14CWD.PDT"));
    const auto f = page_fields(l, "$1  CW_CWDM0.PFM    CW_CWDM0.PZK");
    ASSERT_EQ(f.size(), 31u);   // with the terms of the seismic load, 26 to 30
    EXPECT_EQ(f[0], sj("00  地震時 L.W.L( -0.500m) 港内側から作用する場合に発生する"));
    EXPECT_EQ(f[16], sj("16  ≦ "));
    EXPECT_EQ(f[17], "17  OK ");
    EXPECT_EQ(f[20], "20  >  ");
    EXPECT_EQ(f[21], "21  OUT");
    EXPECT_EQ(f[24], "24  >  ");
    EXPECT_EQ(f[25], "25  OUT");
}

// A stress a hair from its allowable is judged on its own value and printed with the decimals
// that show its side, so that the page's relation is true of its digits: 1.000001 and 0.99995
// times the allowable, for each of the three checks (σc and τ with two decimals, σs whole).
TEST(Cwd, AStressAHairFromItsAllowableShowsItsSide) {
    struct Row {
        int nn;
        double value, allowed;
        const char *text, *mark, *verdict;
    } rows[] = {
        {14, 8.000008, 8.0, "14  8.00001", ">  ", "OUT"},
        {14, 7.9996, 8.0, "14  7.9996", "≦ ", "OK "},
        {14, 10.00001, 10.0, "14  10.00001", ">  ", "OUT"},
        {18, 180.00018, 180, "18  180.0002", ">  ", "OUT"},
        {18, 179.991, 180, "18  179.99", "≦ ", "OK "},
        {22, 0.39000039, 0.39, "22  0.3900004", ">  ", "OUT"},
        {22, 0.3899805, 0.39, "22  0.38998", "≦ ", "OK "},
        {22, 0.39, 0.39, "22    0.39", "≦ ", "OK "},   // equal: as before
    };
    for (const Row& row : rows) {
        Report r;
        r.kh.ki_case_cnt = 2;
        CwDesign& c = r.c2.cwd;
        c.name = "H.W.L";
        c.side = 1;
        c.sc = 4.0, c.sca = 8.0;
        c.ss = 90, c.ssa = 180;
        c.tau = 0.2, c.taua = 0.39;
        (row.nn == 14 ? c.sc : row.nn == 18 ? c.ss : c.tau) = row.value;
        (row.nn == 14 ? c.sca : row.nn == 18 ? c.ssa : c.taua) = row.allowed;
        TempDir dir;
        wr_cwd_allow(r, dir.path());
        const auto f = page_fields(crlf_lines(dir.read("CW_14CWD.PDT")), "$1  CW_CWDM0.PFM    CW_CWDM0.PZK");
        ASSERT_EQ(f.size(), 26u);
        EXPECT_EQ(f[row.nn], row.text) << row.value;
        EXPECT_EQ(f[row.nn + 2], cfmt("%02d  ", row.nn + 2) + sj(row.mark)) << row.value;
        EXPECT_EQ(f[row.nn + 3], cfmt("%02d  ", row.nn + 3) + row.verdict) << row.value;
        // The other two checks print as they did, digits in their old columns.
        if (row.nn != 14) {
            EXPECT_EQ(f[14], "14    4.00");
        }
        if (row.nn != 18) {
            EXPECT_EQ(f[18], "18      90");
        }
    }
}

// The load of a seismic case is printed with its terms: W = (pd + kh γ t) / 1.5 with each term
// named, the numbers those of the run (22.497 + 0.15 x 24.0 x 0.800 = 2.880; 25.377 / 1.5 =
// 16.918). A wave case's W is the pressure itself and gets no terms. Every term fits its field.
TEST(Cwd, SeismicPlateLoadPrintsItsNamedTerms) {
    auto list = [](int seismic) {
        Report r;
        r.kh.ki_case_cnt = 2;
        r.cw.dsa.p_cwb = 22.497;
        r.cw.shindo = 0.15;
        r.cw.cw_gamma = 24.0;
        r.cw.cw_dim[1] = 0.8;
        CwDesign& c = r.c2.cwd;
        c.name = "H.W.L";
        c.seismic = seismic;
        c.side = 1;
        c.w = 16.918;
        TempDir dir;
        wr_cwd_allow(r, dir.path());
        return page_fields(crlf_lines(dir.read("CW_14CWD.PDT")), "$1  CW_CWDM0.PFM    CW_CWDM0.PZK");
    };
    const auto f = list(1);
    ASSERT_EQ(f.size(), 31u);
    EXPECT_EQ(f[1], "01   16.918");
    EXPECT_EQ(f[26], sj("26  = ( p$Sd$Z + k$Sh$Z・γ・t ) / 1.5"));
    EXPECT_EQ(f[27], "27  = ( 22.497 + 2.880 ) / 1.5");
    EXPECT_EQ(f[28], sj("28  p$Sd$Z     : 動水圧 (ウェスターガード式，カーテン版下端)  = 22.497 (kN/m$U2$Z)"));
    EXPECT_EQ(f[29], sj("29  k$Sh$Z・γ・t : カーテン版の慣性力 = 0.15 x 24.0 x 0.800 = 2.880 (kN/m$U2$Z)"));
    EXPECT_EQ(f[30], sj("30  1.5 : 地震時の許容応力度の割増し"));
    EXPECT_EQ(cfmt("%.3f", (22.497 + 2.880) / 1.5), "16.918");
    // Columns a value takes on the page: its bytes without the markup codes.
    auto cols = [](const std::string& v) {
        int n = 0;
        for (size_t i = 4; i < v.size(); ++i) {
            if (v[i] == '$' && i + 1 < v.size() && (v[i + 1] == 'S' || v[i + 1] == 'Z' || v[i + 1] == 'U')) ++i;
            else ++n;
        }
        return n;
    };
    for (int k : {26, 27, 30}) EXPECT_LE(cols(f[k]), 40) << f[k];
    for (int k : {28, 29}) EXPECT_LE(cols(f[k]), 74) << f[k];
    EXPECT_EQ(list(0).size(), 26u) << "a wave case's W is the pressure itself";
}

}  // namespace

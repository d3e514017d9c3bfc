// KOBU end to end on the input fixtures: every file of the run is written and well formed, the
// result files read through to their ends with the counts they carry, and the files that depend
// on the run's switches appear or not.
#include "cal_fixture.h"
#include "cp932.h"
#include "result_fixture.h"
#include "result_reader.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace cal_fixture;
using qpx_test::RunResult;
using qpx_test::TempDir;

namespace {

struct Fixture {
    std::string name;
    std::string text;   // UTF-8 input text
    int sekkei;         // design method of the input
};

// A fixture with its corrosion ranges as the front end lets them through.
std::string fixture(const char* name) { return corrosion_as_checked(load(name)); }

// A data line of the input, by the label it carries, replaced by value (kept with its label).
std::string with(const std::string& t, std::string_view label, std::string_view value) {
    return replace_line(t, label, std::string(value) + "    " + std::string(label));
}

// The limit-state method: the line after the two pressure-correction factors.
std::string limit_state(std::string t) { return set_line(t, line_of(t, "$杭の断面/支持力計算") + 2, "       1"); }

std::vector<Fixture> fixtures() {
    const std::string g = fixture("goda.cal"), k = fixture("kuroda.cal");
    // Inner excavation by the road-bridge rules with tip treatment 4 (no tip values).
    std::string k2 = with(k, "$打設工法", "       2");
    k2 = set_line(k2, line_of(k2, "$杭先端のＮ値"), "       4    $先端処理方法");
    k2 = set_line(k2, line_of(k2, "$杭先端上に杭径４倍高さの平均Ｎ値"), "$ (なし)");
    return {
        {"goda allowable driven", g, 0},
        {"kuroda allowable driven", k, 0},
        {"goda allowable fishing-port excavation", with(g, "$打設工法", "       3"), 0},
        {"kuroda allowable road-bridge excavation", k2, 0},
        {"goda limit state driven", limit_state(g), 1},
        {"kuroda limit state road-bridge excavation", limit_state(k2), 1},
    };
}

const char* const kFiles[] = {
    "chwrite",      "m_var_2.qqq",  "m_var_1.qqq",  "m_var_1y.qqq", "m_var_1z.qqq", "KJ_CHECK.CSV",
    "katamo.dat",   "K_NEIRE.SIK",  "K_TUGIT.SIK",  "m_var_3.qqq",  "m_var_3y.qqq", "m_var_3z.qqq",
    "VHM_CHK.CSV",  "KJ_PTN.CSV",   "KJ_MAXA.DAT",  "KJ_MAXB.DAT",  "KJ_MAX.CSV",   "KJ_MAX.DAT",
    "cwall.sik",    "kuihan.sik",   "cwall2.sik",   "kuihan2.sik",
};

RunResult run(const TempDir& dir, const std::string& text) {
    write(dir, text);
    return qpx_test::run_program("KOBU", dir.path());
}

}  // namespace

TEST(KobuResults, EveryFixtureWritesEveryFileInFullForm) {
    for (const Fixture& f : fixtures()) {
        SCOPED_TRACE(f.name);
        TempDir dir;
        const RunResult r = run(dir, f.text);
        ASSERT_EQ(r.exit_code, 0) << r.err;
        for (const char* file : kFiles) {
            ASSERT_TRUE(dir.exists(file)) << file;
            const std::string raw = dir.read(file);
            EXPECT_EQ(raw.find("nan"), std::string::npos) << file;
            EXPECT_EQ(raw.find("inf"), std::string::npos) << file;
            if (!raw.empty()) {
                EXPECT_EQ(raw.substr(raw.size() - 2), "\r\n") << file;
            }
        }
        const std::string cwall = result_fixture::utf8_text(dir.read("cwall.sik"));
        const result_reader::Walk c = result_reader::walk_cwall(cwall);
        EXPECT_TRUE(c.complete);
        EXPECT_EQ(c.rest.size(), 1u);   // the axial-spring switch, which the report does not read
        const result_reader::Walk k = result_reader::walk_kuihan(result_fixture::utf8_text(dir.read("kuihan.sik")));
        EXPECT_TRUE(k.complete);
        EXPECT_FALSE(k.rest.empty());   // the stresses below the joint follow
        const result_reader::Walk k2 = result_reader::walk_kuihan2(result_fixture::utf8_text(dir.read("kuihan2.sik")));
        EXPECT_TRUE(k2.complete);
        EXPECT_TRUE(k2.rest.empty());
        const result_reader::Walk c2 = result_reader::walk_cwall2(result_fixture::utf8_text(dir.read("cwall2.sik")), f.sekkei, 1);
        EXPECT_TRUE(c2.complete);
        EXPECT_EQ(c2.rest, f.sekkei == 0 ? std::vector<std::string>{"0"} : std::vector<std::string>{});
        EXPECT_EQ(dir.read("KJ_CHECK.CSV").empty(), f.sekkei == 0);
    }
}

// The writer and the engine together: every calculation input the front end's writer made for
// the sample design cases, and the template project a new user starts from, runs through and
// writes every result file.
TEST(KobuResults, FrontEndFixturesAndTemplateRunThrough) {
    const std::filesystem::path data = std::filesystem::path(ENGINE_TEST_DATA) / "../../../frontend/model/tests/data";
    std::vector<std::filesystem::path> inputs;
    for (const auto& e : std::filesystem::directory_iterator(data))
        if (std::filesystem::exists(e.path() / "TZN_WIN.CAL")) inputs.push_back(e.path() / "TZN_WIN.CAL");
    EXPECT_GE(inputs.size(), 4u);
    inputs.push_back(std::filesystem::path(ENGINE_TEST_DATA) / "../../../frontend/model/appdata/NEWFILE.QZ2");
    for (const std::filesystem::path& cal : inputs) {
        SCOPED_TRACE(cal.string());
        std::ifstream in(cal, std::ios::binary);
        ASSERT_TRUE(in.good());
        std::ostringstream bytes;
        bytes << in.rdbuf();
        TempDir dir;
        dir.write("TZN_WIN.CAL", bytes.str());
        const RunResult r = qpx_test::run_program("KOBU", dir.path());
        EXPECT_EQ(r.exit_code, 0);
        EXPECT_EQ(r.err, "");
        for (const char* file : kFiles) EXPECT_TRUE(dir.exists(file)) << file;
        EXPECT_TRUE(result_reader::walk_cwall(result_fixture::utf8_text(dir.read("cwall.sik"))).complete);
        EXPECT_TRUE(result_reader::walk_kuihan(result_fixture::utf8_text(dir.read("kuihan.sik"))).complete);
    }
}

TEST(KobuResults, EmbedmentFilesCountTheStabilityCases) {
    TempDir dir;
    ASSERT_EQ(run(dir, limit_state(fixture("goda.cal"))).exit_code, 0);
    // Five wave cases and two seismic cases; the pile-design cases are not counted.
    EXPECT_EQ(dir.read("K_NEIRE.SIK").substr(0, 3), "7\r\n");
    EXPECT_EQ(dir.read("K_TUGIT.SIK").substr(0, 3), "7\r\n");
    const std::vector<std::string> d = result_fixture::data_lines(result_fixture::utf8_text(dir.read("kuihan.sik")));
    EXPECT_EQ(d[11], "7 2");
}

TEST(KobuResults, NoSecondEmbedmentFileAtASmallLimit) {
    TempDir dir;
    dir.write("PROGSW.DAT", "3.0\r\n0.0001\r\n");
    ASSERT_EQ(run(dir, fixture("goda.cal")).exit_code, 0);
    EXPECT_TRUE(dir.exists("K_NEIRE.SIK"));
    EXPECT_FALSE(dir.exists("K_TUGIT.SIK"));
}

TEST(KobuResults, StaleLayerModelFileIsRemoved) {
    TempDir dir;
    dir.write("kui_elm2.csv", "stale\r\n");
    ASSERT_EQ(run(dir, fixture("goda.cal")).exit_code, 0);
    EXPECT_EQ(dir.read("kui_elm2.csv").find("stale"), std::string::npos);
}

TEST(KobuResults, GivenPileLoadsReplaceTheWavePressure) {
    TempDir dir;
    // Seven groups: five wave cases, two seismic cases; group 0 one load from 1.5 down to -6.
    std::string kj = "7\r\n1\r\n1.5\r\n10.0\r\n-6.0\r\n20.0\r\n";
    for (int g = 1; g < 7; ++g) kj += "0\r\n";
    kj += "-15.0\r\n";
    dir.write("GbKju.kj", kj);
    ASSERT_EQ(run(dir, fixture("goda.cal")).exit_code, 0);
    const std::string c = result_fixture::utf8_text(dir.read("cwall.sik"));
    const std::vector<std::string> d = result_fixture::data_lines(c.substr(c.find("$ケース番号  0")));
    // Two pressure segments above the bottom, the given load and its closing entry to the bottom
    // of the wave range.
    EXPECT_EQ(d[0].substr(0, 2), "4 ");
    EXPECT_EQ(d[3], "1.500000 10.000000 -6.000000 20.000000");
    EXPECT_EQ(d[4], "-6.000000 20.000000 -15.000000 20.000000");
}

// A seismic coefficient computed from factors that comes out 0 leaves the wave cases alone:
// GbKju.kj needs their groups only, and one group short of them is refused.
TEST(KobuResults, GivenPileLoadsOfARunWhoseSeismicCoefficientIsZero) {
    const std::string g = fixture("goda.cal");
    const std::string t = set_line(g, line_of(g, "$震度") + 1, "       1   0.150   0.000   1.000   0.000");
    std::string kj = "5\r\n";
    for (int g = 0; g < 5; ++g) kj += "0\r\n";
    {
        TempDir dir;
        dir.write("GbKju.kj", kj + "-15.0\r\n");
        const RunResult r = run(dir, t);
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_EQ(r.err, "");
    }
    TempDir dir;
    dir.write("GbKju.kj", "4\r\n0\r\n0\r\n0\r\n0\r\n-15.0\r\n");
    const RunResult r = run(dir, t);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, "入力データファイル[GbKju.kj]の1行目：荷重グループ数 4 が安定計算のケース数 5 より少ない\n");
}

// A folder under the scratch file's name: the engine, which removes its outputs of an earlier
// run before it starts, cannot remove it and names it before it reads its input.
TEST(KobuResults, UnwritableScratchFileIsFatal) {
    TempDir dir;
    std::filesystem::create_directories(dir / "katamo.dat" / "kept");
    const RunResult r = run(dir, fixture("goda.cal"));
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, "前回の計算結果のファイル[katamo.dat]を削除できません\n");
    EXPECT_FALSE(dir.exists("chwrite"));
}

namespace {

std::vector<std::string> fields_of(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

}  // namespace

// Each case's section checks in KUIHAN2.SIK carry that case's own layer betas: the betas of the
// layer block of the same case in KUIHAN.SIK (section k is layer k), which differ between the
// cases, not those of the last case analysed.
TEST(KobuResults, SectionChecksCarryTheirOwnCasesBeta) {
    TempDir dir;
    ASSERT_EQ(run(dir, limit_state(fixture("goda.cal"))).exit_code, 0);
    const std::string kuihan = result_fixture::utf8_text(dir.read("kuihan.sik"));
    const std::vector<std::string> k2 = result_fixture::data_lines(result_fixture::utf8_text(dir.read("kuihan2.sik")));
    const std::vector<std::string> head = fields_of(k2.at(0));
    ASSERT_EQ(head.size(), 5u);
    const int cases = std::stoi(head[1]);
    const int sec[2] = {std::stoi(head[3]), std::stoi(head[4])};
    ASSERT_EQ(cases, 7);
    ASSERT_GT(sec[0], 0);
    std::vector<std::vector<std::string>> betas(static_cast<size_t>(cases));
    size_t at = 0;
    for (int i = 0; i < cases; ++i) {
        at = kuihan.find("$kui_elm.h  L,Kh,β", at + 1);
        ASSERT_NE(at, std::string::npos) << i;
        const std::vector<std::string> layers = result_fixture::data_lines(kuihan.substr(at));
        size_t row = 0;
        for (int p = 0; p < 2; ++p) {
            const int n = std::stoi(layers.at(row++));
            // The sections are the case's first layers, down to the wall-thickness change.
            ASSERT_GE(n, sec[p]) << "case " << i << " pile " << p;
            for (int k = 0; k < n; ++k, ++row) {
                if (k >= sec[p]) continue;
                const std::string want = fields_of(layers.at(row)).at(2);
                const size_t line = 1 + static_cast<size_t>(5 * (i * (sec[0] + sec[1]) + (p == 0 ? 0 : sec[0]) + k) + 1);
                EXPECT_EQ(fields_of(k2.at(line)).at(2), want) << "case " << i << " pile " << p << " section " << k;
                betas[static_cast<size_t>(i)].push_back(want);
            }
        }
    }
    // Otherwise the check above proves nothing.
    EXPECT_NE(std::count(betas.begin(), betas.end(), betas.back()), cases);
}

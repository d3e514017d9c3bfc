// Sweeps through the real KOBU: every rake of a pile whose tip reaches its bearing layer runs,
// wherever its layer ends fall against the whole metres of the protruding frame, and the pile
// results move with the input: a level moved by 1 to 3 mm moves no value of kuihan.sik by more
// than 1 % of itself plus 0.05 % of the largest value of its line, and a rake step of 0.5 degrees
// keeps each pile reaction and head force on its neighbours' trend.
//
// Each sweep is split into cases of a few hundred runs so that CTest spreads them over the cores.
#include "cal_fixture.h"
#include "cp932.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using qpx_test::RunResult;
using qpx_test::TempDir;

std::string read_utf8(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    EXPECT_TRUE(f.good()) << "no input " << path;
    std::ostringstream s;
    s << f.rdbuf();
    return to_utf8(s.str());
}

// The inputs: the template of a new project and three calculation inputs of the report's sets.
std::string input(const std::string& name) {
    if (name == "template") return read_utf8(NEWFILE_QZ2);
    return read_utf8(std::string(REPORT_SETS) + "/" + name + "/TZN_WIN.CAL");
}

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> ls;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        ls.push_back(l);
    }
    return ls;
}

std::string join_lines(const std::vector<std::string>& ls) {
    std::string s;
    for (const std::string& l : ls) s += l + "\n";
    return s;
}

// Line k with the fields cols (counted before its comment) set to v, printed with 3 decimals.
void set_fields(std::vector<std::string>& ls, size_t k, const std::vector<int>& cols, double v) {
    ASSERT_LT(k, ls.size());
    const std::string& line = ls[k];
    const size_t at = std::min(line.find('$'), line.size());
    std::istringstream in(line.substr(0, at));
    std::vector<std::string> f;
    for (std::string t; in >> t;) f.push_back(t);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    for (int c : cols) {
        ASSERT_LT(static_cast<size_t>(c), f.size()) << line;
        f[static_cast<size_t>(c)] = buf;
    }
    std::string out;
    for (const std::string& t : f) out += std::string(t.size() < 9 ? 9 - t.size() : 1, ' ') + t;
    if (at < line.size()) out += std::string(out.size() < at ? at - out.size() : 1, ' ') + line.substr(at);
    ls[k] = out;
}

size_t line_with(const std::vector<std::string>& ls, const std::string& marker, int nth = 0) {
    for (size_t k = 0; k < ls.size(); ++k)
        if (ls[k].find(marker) != std::string::npos && nth-- == 0) return k;
    ADD_FAILURE() << "no line with " << marker;
    return 0;
}

// The numbers of kuihan.sik, per heading line ("$..."): rows of numbers.
struct Block {
    std::string head;
    std::vector<std::vector<double>> rows;
};

std::vector<Block> parse(const std::string& bytes) {
    std::vector<Block> bs(1);
    for (const std::string& l : split_lines(bytes)) {
        if (!l.empty() && l[0] == '$') {
            bs.push_back({l, {}});
            continue;
        }
        std::istringstream in(l);
        std::vector<double> row;
        for (std::string t; in >> t;) {
            char* end = nullptr;
            const double v = std::strtod(t.c_str(), &end);
            if (*end != '\0') {  // a name: the row holds no comparable numbers
                row.clear();
                break;
            }
            row.push_back(v);
        }
        bs.back().rows.push_back(row);
    }
    return bs;
}

double line_max(const std::vector<double>& a, const std::vector<double>& b) {
    double m = 0.0;
    for (double v : a) m = std::max(m, std::fabs(v));
    for (double v : b) m = std::max(m, std::fabs(v));
    return m;
}

// The worst excess of two neighbouring results over their bound, and the values compared. Rows
// of a block are paired in order when the two blocks hold as many; otherwise (a layer end or a
// ground station that one of them has on its own) by their first value, a position, within 4 mm.
struct Excess {
    double ratio = 0.0;   // the largest |a - b| / bound
    std::string where;
    long compared = 0;
};

// The largest magnitude of each column of a block's rows.
std::vector<double> column_max(const std::vector<std::vector<double>>& rows) {
    std::vector<double> m;
    for (const auto& r : rows) {
        if (m.size() < r.size()) m.resize(r.size(), 0.0);
        for (size_t i = 0; i < r.size(); ++i) m[i] = std::max(m[i], std::fabs(r[i]));
    }
    return m;
}

// A value's line is its row, or in a table (the moments along the pile) its column.
void compare_rows(const std::string& head, const std::vector<double>& a, const std::vector<double>& b,
                  const std::vector<double>& col, Excess& e) {
    if (a.empty() || a.size() != b.size()) return;
    const double row = line_max(a, b);
    for (size_t i = 0; i < a.size(); ++i) {
        const double mx = std::max(row, i < col.size() ? col[i] : 0.0);
        const double bound = 0.01 * std::max(std::fabs(a[i]), std::fabs(b[i])) + 0.0005 * mx;
        const double d = std::fabs(a[i] - b[i]);
        ++e.compared;
        const double r = bound > 0.0 ? d / bound : (d == 0.0 ? 0.0 : 1e9);
        if (r > e.ratio) {
            e.ratio = r;
            e.where = to_utf8_lossy(head) + " field " + std::to_string(i) + ": " + std::to_string(a[i]) + " / " +
                      std::to_string(b[i]);
        }
    }
}

// The stress records of the block that holds the record at the maximum moment keep the severest
// place of the pile, so when two places are about equally severe a millimetre can move the record
// from one to the other: its moment, section and forces jump while its severity does not. That
// block is compared by the severity of each record, max(ratio, |sc - sb| / sta), from the one
// line a record has of five numbers (ratio, sdif, sta, ssum, sta); the joint's record, whose place
// is fixed, is compared field by field in its own block.
bool severest_place_block(const std::string& head) {
    const std::string h = sj("$ 杭の応力を求める");
    return head.rfind(h, 0) == 0 && head.find('(') == std::string::npos;
}

std::vector<std::vector<double>> severities(const std::vector<std::vector<double>>& rows) {
    std::vector<std::vector<double>> out;
    for (const auto& r : rows)
        if (r.size() == 5) out.push_back({std::max(r[0], r[2] > 0.0 ? r[1] / r[2] : 0.0)});
    return out;
}

Excess neighbours(const std::string& x, const std::string& y) {
    const std::vector<Block> a = parse(x), b = parse(y);
    Excess e;
    if (a.size() != b.size()) {
        e.ratio = 1e9;
        e.where = "the files have different blocks";
        return e;
    }
    for (size_t k = 0; k < a.size(); ++k) {
        const std::string& head = a[k].head;
        if (severest_place_block(head)) {
            const auto sa = severities(a[k].rows), sb = severities(b[k].rows);
            const std::vector<double> col = column_max(sa);
            if (sa.size() != sb.size()) {
                e.ratio = 1e9;
                e.where = to_utf8_lossy(head) + ": the blocks hold different records";
                return e;
            }
            for (size_t i = 0; i < sa.size(); ++i) compare_rows(head + " severity", sa[i], sb[i], col, e);
            continue;
        }
        const auto &ra = a[k].rows, &rb = b[k].rows;
        const std::vector<double> col = column_max(ra);
        if (ra.size() == rb.size()) {
            for (size_t i = 0; i < ra.size(); ++i) compare_rows(head, ra[i], rb[i], col, e);
            continue;
        }
        size_t j = 0;
        for (const auto& row : ra) {
            if (row.empty()) continue;
            while (j < rb.size() && (rb[j].empty() || rb[j][0] < row[0] - 0.004)) ++j;
            if (j < rb.size() && std::fabs(rb[j][0] - row[0]) <= 0.004) compare_rows(head, row, rb[j], col, e);
        }
    }
    return e;
}

struct KobuRun {
    double value;
    int exit_code;
    std::string err;
    std::string kuihan;
};

KobuRun run_kobu(const std::string& text, double value) {
    TempDir dir;
    cal_fixture::write(dir, text);
    const RunResult r = qpx_test::run_program("KOBU", dir.path());
    return {value, r.exit_code, r.err, r.exit_code == 0 ? dir.read("kuihan.sik") : std::string()};
}

// ---- millimetre sweeps on the template

struct MmSweep {
    const char* name;
    double from;   // the first value of the case, m
    double to;     // the last, m
};

// The values of a case: 1 mm apart within 30 mm of a station (the metre's ends and its middle),
// 3 mm apart elsewhere.
std::vector<double> mm_values(double from, double to, double metre_from) {
    std::vector<double> vs;
    for (int i = 0; from + 0.001 * i <= to + 1e-9;) {
        const double v = std::round((from + 0.001 * i) * 1000.0) / 1000.0;
        vs.push_back(v);
        const double d = std::fmod(v - metre_from + 10.0, 0.5);
        i += std::min(d, 0.5 - d) < 0.030 ? 1 : 3;
    }
    return vs;
}

// The template's head (superstructure bottom) stands at +2.5 and its ground at -10.0; the frame's
// stations lie at +1.5, +0.5, ... -9.5. Each quantity is moved across a whole metre with a station
// in it, in two cases.
std::vector<std::string> mm_variant(const std::vector<std::string>& base, const std::string& what, double v) {
    std::vector<std::string> ls = base;
    if (what == "wall_change") {   // from the head: 12.000 is the station at -9.5
        set_fields(ls, line_with(ls, "$杭厚変化位置"), {0, 1}, v);
    } else if (what == "corrosion") {   // the second range's top of either side: +1.5 is a station
        const size_t front = line_with(ls, "     1.800     0.100"), rear = line_with(ls, "     1.800     0.100", 1);
        set_fields(ls, front, {0}, v);
        set_fields(ls, rear, {0}, v);
    } else {   // the seabed with the top of both soil tables
        set_fields(ls, line_with(ls, "$地盤高"), {0}, v);
        for (const char* side : {"$ 土質常数(前杭側)", "$ 土質常数(後杭側)"}) set_fields(ls, line_with(ls, side) + 3, {0}, v);
    }
    return ls;
}

class MillimetreSweep : public ::testing::TestWithParam<MmSweep> {};

TEST_P(MillimetreSweep, EveryLevelRunsAndAgreesWithItsNeighbours) {
    const MmSweep& p = GetParam();
    const std::vector<std::string> base = split_lines(input("template"));
    std::vector<KobuRun> runs;
    const double metre_from = std::floor(p.from * 2.0) / 2.0;
    for (double v : mm_values(p.from, p.to, metre_from)) {
        runs.push_back(run_kobu(join_lines(mm_variant(base, p.name, v)), v));
        EXPECT_EQ(runs.back().exit_code, 0) << p.name << " " << v << ": " << runs.back().err;
    }
    for (size_t i = 0; i + 1 < runs.size(); ++i) {
        if (runs[i].exit_code != 0 || runs[i + 1].exit_code != 0) continue;
        const Excess e = neighbours(runs[i].kuihan, runs[i + 1].kuihan);
        EXPECT_GT(e.compared, 1000);
        EXPECT_LE(e.ratio, 1.0) << p.name << " " << runs[i].value << " -> " << runs[i + 1].value << ": " << e.where;
    }
}

std::vector<MmSweep> mm_cases() {
    std::vector<MmSweep> cs;
    const std::pair<const char*, double> sweeps[] = {{"wall_change", 11.5}, {"corrosion", 1.0}, {"seabed", -10.5}};
    for (const auto& [name, from] : sweeps)
        for (int part = 0; part < 2; ++part) cs.push_back({name, from + 0.5 * part, from + 0.5 * part + 0.5});
    return cs;
}

INSTANTIATE_TEST_SUITE_P(Template, MillimetreSweep, ::testing::ValuesIn(mm_cases()),
                         [](const ::testing::TestParamInfo<MmSweep>& i) {
                             return std::string(i.param.name) + "_" + std::to_string(i.index % 2);
                         });

// ---- rake sweeps

struct RakeSweep {
    const char* input;
    int pile;   // 0 front, 1 rear
};

// Every rake from -30 to +30 degrees in steps of 0.5 runs unless the pile no longer reaches its
// bearing layer; a pile reaction or head force of a rake lies on the trend of the two rakes on
// either side (a cubic through them), within 1 % of itself, 0.05 % of its line's largest value
// and a tenth of the step between its neighbours: the layer lengths held to 1 mm and the
// embedment found to 1 mm leave wiggles of that size, a jump is many steps.
class RakeSweepTest : public ::testing::TestWithParam<RakeSweep> {};

std::vector<std::vector<double>> reaction_rows(const std::string& kuihan) {
    std::vector<std::vector<double>> rows;
    for (const Block& b : parse(kuihan))
        if (b.head.rfind(sj("$  杭反力と杭頭作用力"), 0) == 0)
            rows.insert(rows.end(), b.rows.begin(), b.rows.end());
    return rows;
}

TEST_P(RakeSweepTest, EveryRakeThatReachesTheBearingLayerRunsOnTrend) {
    const RakeSweep& p = GetParam();
    const std::vector<std::string> base = split_lines(input(p.input));
    const size_t k = line_with(base, "$傾斜角");
    std::vector<KobuRun> runs;
    int refused = 0;
    for (int i = 0; i <= 120; ++i) {
        const double rake = -30.0 + 0.5 * i;
        std::vector<std::string> ls = base;
        set_fields(ls, k, {p.pile}, rake);
        runs.push_back(run_kobu(join_lines(ls), rake));
        const KobuRun& r = runs.back();
        if (r.exit_code == 0) continue;
        ++refused;
        EXPECT_NE(r.err.find("の杭長が支持層に届いていません"), std::string::npos) << rake << ": " << r.err;
    }
    EXPECT_LT(refused, 60) << "most rakes run";
    std::vector<std::vector<std::vector<double>>> rows(runs.size());
    for (size_t i = 0; i < runs.size(); ++i)
        if (runs[i].exit_code == 0) rows[i] = reaction_rows(runs[i].kuihan);
    for (size_t i = 2; i + 2 < runs.size(); ++i) {
        bool all = true;
        for (size_t j = i - 2; j <= i + 2; ++j) all = all && runs[j].exit_code == 0 && rows[j].size() == rows[i].size();
        if (!all) continue;
        for (size_t r = 0; r < rows[i].size(); ++r) {
            const auto& v = rows[i][r];
            double mx = 0.0;
            for (size_t j = i - 2; j <= i + 2; ++j) mx = std::max(mx, line_max(rows[j][r], v));
            for (size_t f = 0; f < v.size(); ++f) {
                double n[5];
                for (size_t j = 0; j < 5; ++j) {
                    const auto& row = rows[i - 2 + j][r];
                    n[j] = f < row.size() ? row[f] : 0.0;
                }
                const double trend = (-n[0] + 4.0 * n[1] + 4.0 * n[3] - n[4]) / 6.0;
                const double bound = 0.01 * std::fabs(n[2]) + 0.0005 * mx + 0.1 * std::fabs(n[3] - n[1]);
                EXPECT_LE(std::fabs(n[2] - trend), bound)
                    << p.input << " pile " << p.pile << " rake " << runs[i].value << " row " << r << " field " << f << ": "
                    << n[0] << " " << n[1] << " [" << n[2] << "] " << n[3] << " " << n[4];
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, RakeSweepTest,
                         ::testing::Values(RakeSweep{"template", 0}, RakeSweep{"template", 1},
                                           RakeSweep{"port_breaking", 0}, RakeSweep{"port_breaking", 1},
                                           RakeSweep{"allow_goda_driven", 0}, RakeSweep{"allow_goda_driven", 1},
                                           RakeSweep{"seismic_submerged", 0}, RakeSweep{"seismic_submerged", 1}),
                         [](const ::testing::TestParamInfo<RakeSweep>& i) {
                             return std::string(i.param.input) + (i.param.pile == 0 ? "_front" : "_rear");
                         });

}  // namespace

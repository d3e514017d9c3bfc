// KOBU on every calculation input of the tree and on variants of a few: no point of a pile is
// severer than what its records show, and every section and record is checked in its own wall
// and steel. The wall and steel of each section are derived here from the calculation input (the
// change position typed less the embedment, to the millimetre; the walls and steels typed) and
// the layer model's printed lengths: a section lies on the side of the change its middle lies on,
// a change at the embedment puts the whole pile below it. For every case and pile, each row of
// the fixed-head 1 m table and its maximum, checked independently here in the section that holds
// it and with its own axial force (the front pile carries the curtain plate above the point), is
// no severer than the check of that section nor than the record at the maximum (the one the
// summary and the result window show); the record is as severe as the severest section, lies in
// the steel of its place, and the sections reach the tip.
#include "cal_fixture.h"
#include "cp932.h"
#include "result_fixture.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<double> nums(const std::string& line) {
    std::istringstream in(line);
    std::vector<double> v;
    for (double x; in >> x;) v.push_back(x);
    return v;
}

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> v;
    for (std::string w; in >> w;) v.push_back(w);
    return v;
}

std::string bytes_of(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// One calculation input: its name and its UTF-8 text; must_run: the engine must not refuse it.
struct Input {
    std::string name;
    std::string text;
    bool must_run = false;
};

// The text with the leading values of the n-th (1-based) line holding marker replaced by
// values, the rest of the line (its label) kept.
std::string set_values(const std::string& text, std::string_view marker, int nth, const std::string& values) {
    std::istringstream in(text);
    std::string out, line;
    int seen = 0;
    bool done = false;
    while (std::getline(in, line)) {
        if (!done && line.find(marker) != std::string::npos && ++seen == nth) {
            line = values + line.substr(std::min(values.size(), line.size()));
            done = true;
        }
        out += line + "\n";
    }
    EXPECT_TRUE(done) << marker << " " << nth;
    return out;
}

// Every calculation input of the tree: the engine's fixtures (with the corrosion ranges the
// front end's check lets through), the front end's run inputs and project files that are one,
// the report's sets; then rake variants of a few.
std::vector<Input> inputs() {
    const fs::path root = fs::path(ENGINE_TEST_DATA).parent_path().parent_path().parent_path();
    std::vector<Input> in;
    for (const char* n : {"goda.cal", "kuroda.cal"})
        in.push_back({n, cal_fixture::corrosion_as_checked(cal_fixture::load(n))});
    in.push_back({"stress.cal", cal_fixture::load("stress.cal")});
    std::vector<fs::path> raw;
    for (const fs::path& dir : {fs::path(MODEL_FIXTURES), fs::path(REPORT_SETS)})
        for (const auto& e : fs::recursive_directory_iterator(dir)) {
            const std::string f = e.path().filename().string();
            if (e.is_regular_file() && (f == "TZN_WIN.CAL" || e.path().extension() == ".qz2")) raw.push_back(e.path());
        }
    raw.push_back(NEWFILE_QZ2);
    raw.push_back(root / "frontend/pages/tests/data/whole_case.CAL");
    std::sort(raw.begin(), raw.end());
    for (const fs::path& p : raw)
        in.push_back({fs::relative(p, root).string(), result_fixture::utf8_text(bytes_of(p))});
    auto find = [&](std::string_view tail) {
        for (const Input& i : in)
            if (i.name.size() >= tail.size() && i.name.compare(i.name.size() - tail.size(), tail.size(), tail) == 0)
                return i.text;
        ADD_FAILURE() << "no input " << tail;
        return std::string();
    };
    const std::string newfile = find("NEWFILE.QZ2");
    const std::string inner = find("limit_kuroda_inner/TZN_WIN.CAL");
    const std::string kuroda = find("fishing_kuroda_allowable/TZN_WIN.CAL");
    in.push_back({"NEWFILE rear +17.0", set_values(newfile, "$傾斜角", 1, "   0.000  17.000")});
    in.push_back({"NEWFILE rear +8.0", set_values(newfile, "$傾斜角", 1, "   0.000   8.000")});
    in.push_back({"limit_kuroda_inner SKK400 below, rear +10.0",
                  set_values(set_values(inner, "$杭タイプ", 2, "       1       1"), "$傾斜角", 1, "   0.000  10.000")});
    in.push_back({"limit_kuroda_inner rear +17.8", set_values(inner, "$傾斜角", 1, "   0.000  17.800")});
    in.push_back({"fishing_kuroda_allowable rear +12.0", set_values(kuroda, "$傾斜角", 1, "   0.000  12.000")});
    // The walls at the thickness change: changes at the embedment (SKK490 above, SKK400 below);
    // a change less the embedment that binary cannot hold (13.2 - 1.3; SKK400 above, SKK490
    // below); raked piles whose rounded element lengths fall a millimetre short of the change or
    // end on it by floating-point noise.
    const std::string seismic = find("seismic_submerged/TZN_WIN.CAL");
    const std::string fishing = find("fishing_seismic/TZN_WIN.CAL");
    const std::string at_embedment =
        set_values(set_values(set_values(inner, "$杭厚変化位置", 1, "   1.000   1.000"), "$杭タイプ", 2, "       1       1"),
                   "$杭厚さ２", 1, "  22.000  16.000");
    in.push_back({"limit_kuroda_inner changes at the embedment, rear +9.0",
                  set_values(at_embedment, "$傾斜角", 1, "   0.000   9.000"), true});
    in.push_back({"limit_kuroda_inner changes at the embedment, rear +17.0",
                  set_values(at_embedment, "$傾斜角", 1, "   0.000  17.000"), true});
    in.push_back({"limit_kuroda_inner front change 13.2 - 1.3",
                  set_values(set_values(set_values(set_values(inner, "$埋込長", 1, "   1.300   1.000"), "$杭厚変化位置", 1,
                                                   "  13.200   0.000"),
                                        "$杭タイプ", 1, "       1       2"),
                             "$杭タイプ", 2, "       2       2"),
                  true});
    for (const char* a : {"  -24.000   0.000", "  -23.000   0.000", "  -26.100   0.000"})
        in.push_back({std::string("seismic_submerged front ") + a, set_values(seismic, "$傾斜角", 1, a), true});
    in.push_back({"fishing_seismic rear +21.5", set_values(fishing, "$傾斜角", 1, "   5.000  21.500"), true});
    return in;
}

// What the test reads of one run.
struct RunFiles {
    int cases = 0, piles = 0;
    double ang[2] = {0, 0}, l_all[2] = {0, 0}, dia[2] = {0, 0};
    // From the input: steel above and below the thickness change, walls (m), the change typed and
    // the embedment (m).
    int grade[2] = {2, 2}, grade2[2] = {2, 2};
    double wall1[2] = {0, 0}, wall2[2] = {0, 0}, typed[2] = {0, 0}, embed[2] = {0, 0};
    double tide_depth[4] = {}, tide_lv[4] = {};
    double cw_btm = 0, cw_w_air = 0, cw_w_sub = 0;
    int cwwt_sw = 0;
    struct Pile {
        double hn = 0;
        std::vector<double> x, m;   // the fixed-head table's rows and, last, its maximum
        double sev = 0;             // severity of the record at the maximum
        double at = 0;              // its place, m along the axis
        int part = 0;               // the wall part it was checked in
        int steel = 0;              // its allowable bending stress, N/mm2 (140 SKK400, 185 SKK490)
        std::vector<double> len;    // axial section lengths of the last case's layer model
    };
    struct Case {
        double depth = 0;
        Pile p[2];
    };
    std::vector<Case> c;
    struct Section {
        double nf, mf, sta, sca, a, z, l_v, ratio, sdif, sev;
        int steel;
    };
    std::vector<std::vector<Section>> sec[2];   // [pile][case][section]
    std::vector<double> d[2];                   // corroded outer diameter of each layer, m
};

// The wall part of a section from top to bottom (m along the axis) of pile p, as the input
// gives it: 0 above the change, 1 below; a change at or above the embedment leaves none above.
int part_of(const RunFiles& r, int p, double top, double bottom) {
    if (!(r.typed[p] > 0.0)) return 0;
    const double pos = static_cast<double>(std::llround((r.typed[p] - r.embed[p]) * 1000.0)) / 1000.0;
    if (pos <= 0.0) return 1;
    return (top + bottom) / 2.0 < pos ? 0 : 1;
}

// The parts a point x of pile p may be checked in: 1 above, 2 below, 3 both (at the change).
int parts_at(const RunFiles& r, int p, double x) {
    if (!(r.typed[p] > 0.0)) return 1;
    const double pos = static_cast<double>(std::llround((r.typed[p] - r.embed[p]) * 1000.0)) / 1000.0;
    if (pos <= 0.0) return 2;
    if (std::fabs(x - pos) < 0.0001) return 3;
    return x < pos ? 1 : 2;
}

int steel_of(const RunFiles& r, int p, int part) { return (part == 0 ? r.grade[p] : r.grade2[p]) == 1 ? 140 : 185; }

double severity(double ratio, double sdif, double sta) { return std::max(ratio, sta > 0.0 ? sdif / sta : 0.0); }

size_t find_line(const std::vector<std::string>& l, const std::string& head, size_t from = 0) {
    while (from < l.size() && l[from].rfind(head, 0) != 0) ++from;
    return from;
}

// The run's KUIHAN.SIK, KUIHAN2.SIK, m_var_1.qqq and its input; false (with a failure) when a
// file does not read as expected.
bool read_run(const qpx_test::TempDir& dir, const std::string& input, RunFiles& r) {
    const std::vector<std::string> k = result_fixture::lines_of(result_fixture::utf8_text(dir.read("kuihan.sik")));
    const std::vector<std::string> k2 = result_fixture::lines_of(result_fixture::utf8_text(dir.read("kuihan2.sik")));
    const std::vector<std::string> mv = result_fixture::lines_of(result_fixture::utf8_text(dir.read("m_var_1.qqq")));
    if (k.size() < 20 || k2.size() < 2 || mv.size() < 11) {
        ADD_FAILURE() << "result files missing";
        return false;
    }
    // Steel grades: the first line of pile types is the head's, the second the one below the change.
    {
        std::istringstream in(input);
        std::string line;
        int seen = 0;
        while (std::getline(in, line))
            if (line.find("$杭タイプ") != std::string::npos) {
                const std::vector<double> v = nums(line);
                if (v.size() < 2) continue;
                int* g = seen == 0 ? r.grade : r.grade2;
                g[0] = static_cast<int>(v[0]);
                g[1] = static_cast<int>(v[1]);
                if (++seen == 2) break;
            }
        const struct {
            const char* marker;
            double* to;
            double scale;
        } pairs[] = {{"$杭厚さ１", r.wall1, 0.001}, {"$杭厚さ２", r.wall2, 0.001}, {"$杭厚変化位置", r.typed, 1.0},
                     {"$埋込長", r.embed, 1.0}};
        for (const auto& pr : pairs) {
            std::istringstream again(input);
            while (std::getline(again, line))
                if (line.find(pr.marker) != std::string::npos) {
                    const std::vector<double> v = nums(line);
                    if (v.size() < 2) continue;
                    pr.to[0] = v[0] * pr.scale;
                    pr.to[1] = v[1] * pr.scale;
                    break;
                }
        }
    }
    const std::vector<double> tl = nums(mv[2]);
    for (int i = 0; i < 4; ++i) r.tide_lv[i] = tl.at(static_cast<size_t>(i));
    r.cw_btm = nums(mv[5]).at(1);
    r.cw_w_air = nums(mv[9]).at(1);
    r.cw_w_sub = nums(mv[9]).at(2);
    r.cwwt_sw = static_cast<int>(nums(mv[10]).at(1));
    const std::vector<double> depths = nums(k[2]);
    for (int i = 0; i < 4; ++i) r.tide_depth[i] = depths.at(static_cast<size_t>(i));
    size_t at = find_line(k, "$ケース数と杭本数") + 1;
    const std::vector<double> cp = nums(k.at(at));
    r.cases = static_cast<int>(cp.at(0));
    r.piles = std::min(static_cast<int>(cp.at(1)), 2);
    at = find_line(k, "$変形法による杭反力") + 2;
    for (int p = 0; p < r.piles; ++p) {
        const std::vector<double> v = nums(k.at(at + static_cast<size_t>(p)));
        r.dia[p] = v.at(0) * 0.001;
        r.l_all[p] = v.at(2);
        r.ang[p] = v.at(7);
    }
    at = find_line(k, "$各層での杭の諸常数", at) + 1;
    for (int p = 0; p < r.piles; ++p) {
        at += 1;   // the pile's label
        const int n = static_cast<int>(nums(k.at(at)).at(0));
        for (int j = 0; j < n; ++j) r.d[p].push_back(nums(k.at(at + 1 + static_cast<size_t>(j))).at(3) * 0.001);
        at += static_cast<size_t>(n) + 1;
    }
    r.c.assign(static_cast<size_t>(r.cases), {});
    for (RunFiles::Case& cs : r.c) {
        at = find_line(k, "$ka_case.h", at) + 1;
        const std::vector<std::string> h = words(k.at(at));
        cs.depth = std::atof(h.at(h.size() - 3).c_str());
        at = find_line(k, "$kui_elm.h", at);
        for (int p = 0; p < r.piles; ++p) {
            at = find_line(k, "$第 ", at) + 1;
            const int n = static_cast<int>(nums(k.at(at)).at(0));
            for (int j = 0; j < n; ++j) cs.p[p].len.push_back(nums(k.at(at + 1 + static_cast<size_t>(j))).at(0));
        }
        at = find_line(k, "$  杭反力と杭頭作用力", at) + 2;
        for (int p = 0; p < r.piles; ++p) cs.p[p].hn = nums(k.at(at + 2 * static_cast<size_t>(p))).at(6);
        at = find_line(k, "$最大モーメントと", at) + 2;
        for (int p = 0; p < r.piles; ++p) {
            const int n = static_cast<int>(nums(k.at(at)).at(1));
            for (int j = 0; j <= n; ++j) {
                const std::vector<double> v = nums(k.at(at + 1 + static_cast<size_t>(j)));
                cs.p[p].x.push_back(v.at(0));
                cs.p[p].m.push_back(v.at(j < n ? 2 : 1));
            }
            at += static_cast<size_t>(n) + 3;
        }
    }
    at = find_line(k, "$ 杭の応力を求める ", at) + 1;
    for (RunFiles::Case& cs : r.c) {
        at += 2;   // case header and pile count
        for (int p = 0; p < r.piles; ++p) {
            const std::vector<double> l1 = nums(k.at(at)), l3 = nums(k.at(at + 2)), l4 = nums(k.at(at + 3)),
                                      l5 = nums(k.at(at + 4));
            cs.p[p].sev = severity(l3.at(0), l3.at(1), l1.at(6));
            cs.p[p].steel = static_cast<int>(l4.at(1));
            cs.p[p].at = l5.at(2);
            cs.p[p].part = static_cast<int>(l5.at(3));
            at += 5;
        }
        at += 1 + 5 * static_cast<size_t>(r.piles);   // the record below the joint
    }
    const std::vector<double> hd = nums(k2[1]);
    for (int p = 0; p < r.piles; ++p) {
        const int n = static_cast<int>(hd.at(3 + static_cast<size_t>(p)));
        r.sec[p].assign(static_cast<size_t>(r.cases), {});
        if (n != static_cast<int>(r.c.back().p[p].len.size())) {
            ADD_FAILURE() << "pile " << p << ": " << n << " sections against a layer model of "
                          << r.c.back().p[p].len.size();
            return false;
        }
    }
    at = 2;
    for (int c = 0; c < r.cases; ++c)
        for (int p = 0; p < r.piles; ++p) {
            ++at;   // the pile's label
            for (size_t j = 0; j < r.c.back().p[p].len.size(); ++j) {
                const std::vector<double> l1 = nums(k2.at(at)), l2 = nums(k2.at(at + 1)), l3 = nums(k2.at(at + 2)),
                                          l4 = nums(k2.at(at + 3));
                RunFiles::Section s{l1.at(1), l1.at(2), l1.at(6), l1.at(7), l2.at(0), l2.at(1), l2.at(3),
                               l3.at(0), l3.at(1), severity(l3.at(0), l3.at(1), l1.at(6)), static_cast<int>(l4.at(1))};
                r.sec[p][static_cast<size_t>(c)].push_back(s);
                at += 5;
            }
        }
    return true;
}

// The curtain-plate weight the front pile carries above the axis position x in case c.
double plate_weight(const RunFiles& r, int c, double x) {
    if (r.cwwt_sw != 1) return 0.0;
    int iz = 0;
    for (int i = 0; i < 4; ++i)
        if (std::fabs(r.tide_depth[i] - r.c[static_cast<size_t>(c)].depth) < 1e-6) {
            iz = i;
            break;
        }
    const double cs = std::cos(r.ang[0] * M_PI / 180.0);
    const double lc = r.cw_btm / cs, lw = r.tide_lv[iz] / cs;
    double air = 0.0, sub = 0.0;
    if (lw < 0.0)
        sub = std::min(lc, x);
    else if (lw >= lc)
        air = std::min(lc, x);
    else if (x <= lw)
        air = x;
    else {
        air = lw;
        sub = std::min(x, lc) - lw;
    }
    return r.cw_w_sub * sub + r.cw_w_air * air;
}

// Checks the run; returns the number of (case, pile) pairs checked.
int check_run(const RunFiles& r) {
    // The files print six decimals: a check recomputed from them differs in the sixth digit.
    const double tol = 1e-5;
    int pairs = 0;
    for (int p = 0; p < r.piles; ++p) {
        const std::vector<double>& len = r.c.back().p[p].len;
        double sum = 0.0;
        for (double l : len) sum += l;
        // Each layer length of a raked pile is rounded to the millimetre.
        EXPECT_NEAR(sum, r.l_all[p], 0.0005 * static_cast<double>(len.size()) + 1e-9)
            << "pile " << p << ": the sections reach the tip";
        std::vector<double> top(len.size() + 1, 0.0);
        for (size_t j = 0; j < len.size(); ++j) top[j + 1] = top[j] + len[j];
        if (r.d[p].size() != len.size()) {
            ADD_FAILURE() << "pile " << p << ": the layer table and the layer model differ";
            continue;
        }
        for (int c = 0; c < r.cases; ++c) {
            SCOPED_TRACE(testing::Message() << "case " << c + 1 << " pile " << p);
            const RunFiles::Pile& pl = r.c[static_cast<size_t>(c)].p[p];
            const std::vector<RunFiles::Section>& secs = r.sec[p][static_cast<size_t>(c)];
            for (size_t j = 0; j < secs.size(); ++j) {
                const int part = part_of(r, p, top[j], top[j + 1]);
                EXPECT_EQ(secs[j].steel, steel_of(r, p, part)) << "section " << j;
                // Its modulus is that of its own wall, corroded from outside (cm3).
                const double d = r.d[p][j], di = r.dia[p] - 2.0 * (part == 0 ? r.wall1[p] : r.wall2[p]);
                const double z = M_PI * (std::pow(d, 4) - std::pow(di, 4)) / (32.0 * d) * 1.0e6;
                EXPECT_NEAR(secs[j].z, z, z * 1e-5) << "section " << j << " [" << top[j] << ", " << top[j + 1] << "]";
                EXPECT_LE(secs[j].sev, pl.sev + tol) << "section " << j << " severer than the record";
            }
            // The record lies in the steel of its place.
            const int parts = parts_at(r, p, pl.at);
            EXPECT_TRUE((parts >> pl.part & 1) != 0) << "record at " << pl.at << " m checked in part " << pl.part;
            EXPECT_EQ(pl.steel, steel_of(r, p, pl.part)) << "record at " << pl.at << " m";
            for (size_t i = 0; i < pl.x.size(); ++i) {
                const double x = pl.x[i];
                if (x > r.l_all[p] + 1e-6) continue;   // a maximum that was not found
                const double nf = pl.hn + (p == 0 ? plate_weight(r, c, x) : 0.0);
                for (size_t j = 0; j < secs.size(); ++j) {
                    if (x < top[j] - 1e-6 || x > top[j + 1] + 1e-6) continue;
                    const RunFiles::Section& s = secs[j];
                    // N/mm2 from kN, kN m, cm2 and cm3.
                    const double sc = nf / s.a * 10.0, sb = std::fabs(pl.m[i]) / s.z * 1000.0;
                    const double ratio = sc + sb > 0.0 ? sc / s.sca + sb / s.sta : -1.0;
                    const double sev = severity(ratio, std::fabs(sc - sb), s.sta);
                    EXPECT_LE(sev, s.sev + tol) << "row at " << x << " m milder in section " << j;
                    EXPECT_LE(sev, pl.sev + tol) << "row at " << x << " m severer than the record";
                }
            }
            ++pairs;
        }
    }
    return pairs;
}

}  // namespace

TEST(PileStressInvariant, NoPointOfAPileIsSevererThanItsRecords) {
    int runs = 0, pairs = 0;
    for (const Input& in : inputs()) {
        SCOPED_TRACE(in.name);
        qpx_test::TempDir dir;
        cal_fixture::write(dir, in.text);
        const qpx_test::RunResult res = qpx_test::run_program("KOBU", dir.path());
        if (in.must_run) {
            EXPECT_EQ(res.exit_code, 0) << res.err;
        }
        if (res.exit_code != 0) continue;   // an input the engine refuses has no records
        RunFiles r;
        if (!read_run(dir, in.text, r)) continue;
        pairs += check_run(r);
        ++runs;
    }
    // The worked examples and most inputs run.
    EXPECT_GE(runs, 30);
    EXPECT_GT(pairs, 200);
}

// The result window names every check the report's pages print as failing, and no other: KOBU and
// MVQKEEKA run on a set whose rear pile fails at its thickness change, and on every input of the
// tests as it stands; the pages' own verdict fields are read back from the section lists and each
// is looked for on its case's page of CW_KEKKA.DAT.
#include "engine_run.h"
#include "report_run.h"

#include "cfmt.h"
#include "cp932.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string u8(const std::string& cp) { return cp932_to_utf8(cp).value_or("?"); }

// One case page of CW_KEKKA.DAT as the window shows it.
struct Page {
    std::string heading;      // the report's case heading: kind, name(level), side
    bool stress_red[2] = {};  // the window's stress row of a pile shows NG
    bool bearing_red[2] = {};
    std::vector<std::string> notes;
    bool names(const std::string& a, const std::string& b = "") const {
        return std::any_of(notes.begin(), notes.end(), [&](const std::string& n) {
            return n.find(a) != std::string::npos && n.find(b) != std::string::npos;
        });
    }
    int count(const std::string& head) const {
        return int(std::count_if(notes.begin(), notes.end(), [&](const std::string& n) { return n.rfind(head, 0) == 0; }));
    }
};

std::vector<Page> read_summary(const std::vector<std::string>& l) {
    std::vector<Page> pages(std::stoul(l.at(0)));
    size_t i = 1;
    for (Page& p : pages) {
        const std::string name = u8(l.at(i + 1));
        std::istringstream c(l.at(i + 2));
        double level = 0;
        int kind = 0, side = 0;
        c >> level >> kind >> side;
        static const char* const side_text[2][2] = {{"波の山が作用", "波の谷が作用"}, {"港外側から作用", "港内側から作用"}};
        p.heading = std::string(kind == 0 ? "波圧時" : "地震時") + "  " + name + cfmt("(%+7.3fm)  ", level) +
                    side_text[kind][side - 1];
        for (int k = 0; k < 2; ++k) {
            std::istringstream s(l.at(i + 3 + size_t(k)));
            int flag = 0;
            double cv, cl, tv, tl;
            s >> flag >> cv >> cl >> tv >> tl;
            p.stress_red[k] = flag ? tv > tl : cv > cl;
            std::istringstream b(l.at(i + 7 + size_t(k)));
            double ra, r;
            b >> flag >> ra >> r;
            p.bearing_red[k] = r > ra;
        }
        i += 9;
    }
    if (i < l.size() && l[i].rfind("NOTE ", 0) == 0)
        for (size_t c = 0, j = i + 1; c < pages.size(); ++c) {
            std::istringstream h(l.at(j));
            int uplift = 0, m = 0;
            h >> uplift >> m;
            for (int k = 1; k <= m; ++k) pages[c].notes.push_back(u8(l.at(j + size_t(k))));
            j += size_t(m) + 1;
        }
    return pages;
}

// A field line "nn  value" of a list.
bool field(const std::string& line, int& nn, std::string& value) {
    if (line.size() < 4 || !isdigit(static_cast<unsigned char>(line[0])) || line.substr(2, 2) != "  ") return false;
    nn = std::stoi(line.substr(0, 2));
    value = u8(line.substr(4));
    return true;
}

const char* pile_word(int p) { return p == 0 ? "前杭" : "後杭"; }

// The failing verdicts the pages of the run in dir print, against the window's pages of its
// results summary: every one is named on its case's page (or shown by its own row), and a stress,
// a change or a bearing check the pages print passing on a case is named on no page of that
// case, nor shown red; each case's page names as many joint checks as its joint pages print OUT.
struct Tally {
    int failing = 0, at_change = 0, han = 0;
};

Tally expect_window_as_pages(const qpx_test::TempDir& dir, const std::vector<Page>& pages) {
    Tally t;
    std::vector<std::string> lists;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        if (e.path().extension() == ".PDT") lists.push_back(e.path().filename().string());
    std::sort(lists.begin(), lists.end());
    int &failing = t.failing, &at_change = t.at_change, &han = t.han;
    bool joint_by_kind = false;   // the joint's lists head their checks by load kind, not by case
    constexpr int kWaveKind = -10, kSeismicKind = -11;
    // The (case, pile) pairs the pages print failing: the stress at the change, the stress
    // elsewhere and the bearing, so that the window is also seen to name no other.
    std::set<std::pair<int, int>> fail_change, fail_stress, fail_bearing;
    for (const std::string& name : lists) {
        const std::vector<std::string> l = crlf_lines(dir.read(name));
        const std::string tag = name.substr(5, 3);
        int c = tag == "HAN" ? han++ : -1;   // the stress chapter: one list per case, in order
        int pile = -1, nn = 0;
        std::string page, value;
        bool change = false;
        for (const std::string& line : l) {
            SCOPED_TRACE(name + ": " + u8(line));
            if (line.rfind("$M2 ", 0) == 0 && (tag == "SIJ" || tag == "KFK")) {   // a case heading
                const std::string h = u8(line.substr(4));
                c = -1;
                for (size_t k = 0; k < pages.size(); ++k)
                    if (h.rfind(pages[k].heading, 0) == 0) c = int(k);
                // The joint by limit states is checked once per load kind, under its kind's heading.
                if (c < 0 && tag == "KFK" && (h.rfind("波圧作用時", 0) == 0 || h.rfind("地震時", 0) == 0)) {
                    joint_by_kind = true;
                    c = h.rfind("波圧作用時", 0) == 0 ? kWaveKind : kSeismicKind;
                    continue;
                }
                if (c < 0) {
                    ADD_FAILURE() << "a case heading no window page has";
                    return t;
                }
                pile = -1;
                continue;
            }
            if (line.rfind("$0  ", 0) == 0 || line.rfind("$1  ", 0) == 0) {
                page = line.substr(4);
                if (page == "CW_SIJ02.PFM" || page == "CW_SIJ52.PFM") ++pile;
                continue;
            }
            if (!field(line, nn, value)) continue;
            if (page == "CW_KORK01.PFM" && nn == 0) change = value.find("〔継手位置〕") != std::string::npos;
            const bool mark = (page == "CW_KORK08.PFM" || page == "CW_KORK11.PFM") &&
                              (nn == 13 || nn == 29 || nn == 16 || nn == 32) && value.rfind("≧", 0) == 0;
            const bool out = value.rfind("OUT", 0) == 0;
            if (!mark && !out) continue;
            ++failing;
            if (tag == "HAN") {
                if (c < 0) {
                    ADD_FAILURE() << "a verdict of no case";
                    return t;
                }
                const int p = nn > 16 ? 1 : 0;
                const Page& w = pages[size_t(c)];
                (change ? fail_change : fail_stress).insert({c, p});
                if (change) {
                    ++at_change;
                    EXPECT_TRUE(w.names("〔継手位置〕", pile_word(p))) << "case " << c + 1;
                } else {
                    EXPECT_TRUE(w.stress_red[p] || w.names("杭応力の算定", pile_word(p))) << "case " << c + 1;
                }
            } else if (tag == "SIJ") {
                if (c < 0 || pile < 0) {
                    ADD_FAILURE() << "a bearing verdict of no case or pile";
                    return t;
                }
                const Page& w = pages[size_t(c)];
                fail_bearing.insert({c, pile});
                EXPECT_TRUE(w.bearing_red[pile] || w.names("支持力の検討", pile_word(pile))) << "case " << c + 1;
            } else if (tag == "KFK" && (c == kWaveKind || c == kSeismicKind)) {
                // Named on every page of its load kind.
                const char* kind = c == kWaveKind ? "波圧時" : "地震時";
                for (size_t k = 0; k < pages.size(); ++k)
                    if (pages[k].heading.rfind(kind, 0) == 0) {
                        EXPECT_GE(pages[k].count("杭とフーチングの結合"), 1) << "case " << k + 1;
                    }
            } else if (tag == "KFK") {
                if (c < 0) {
                    ADD_FAILURE() << "a verdict of no case";
                    return t;
                }
                EXPECT_GE(pages[size_t(c)].count("杭とフーチングの結合"), 1) << "case " << c + 1;
            } else {
                // The plate's fatigue pages (CW_DKH..) stand in its list under their own words.
                const bool fatigue = page.rfind("CW_DKH", 0) == 0;
                const char* words = tag == "SYM"   ? "負の周面摩擦力"
                                    : tag == "CWD" ? (fatigue ? "疲労限界状態の検討" : "カーテンウォール")
                                    : tag == "GKT" ? "杭とフーチングの結合"
                                    : tag == "GTC" ? "上部工剛体チェック"
                                    : tag == "NIR" ? "杭の根入れ長"
                                                   : "(a list the test does not know)";
                EXPECT_TRUE(std::any_of(pages.begin(), pages.end(), [&](const Page& w) { return w.names(words); }));
            }
        }
    }
    // A check the pages print passing on a case is named on no window page of that case.
    for (size_t c = 0; c < pages.size(); ++c)
        for (int p = 0; p < 2; ++p) {
            const Page& w = pages[c];
            const std::pair<int, int> at{int(c), p};
            const bool stress_named = std::any_of(w.notes.begin(), w.notes.end(), [&](const std::string& n) {
                return n.find("杭応力の算定") != std::string::npos && n.find(pile_word(p)) != std::string::npos &&
                       n.find("〔継手位置〕") == std::string::npos;
            });
            const std::string where = "case " + std::to_string(c + 1) + " pile " + std::to_string(p);
            if (!fail_change.count(at)) {
                EXPECT_FALSE(w.names("〔継手位置〕", pile_word(p))) << where;
            }
            if (!fail_stress.count(at)) {
                EXPECT_FALSE(w.stress_red[p] || stress_named) << where;
            }
            if (!fail_bearing.count(at)) {
                EXPECT_FALSE(w.bearing_red[p] || w.names("支持力の検討", pile_word(p))) << where;
            }
        }
    // Every joint verdict the pages print OUT is one line of its case, none more.
    for (size_t c = 0; c < pages.size() && !joint_by_kind; ++c) {
        int outs = 0;
        const auto kfk = std::find_if(lists.begin(), lists.end(), [](const std::string& n) { return n.substr(5, 3) == "KFK"; });
        if (kfk == lists.end()) break;
        const std::vector<std::string> l = crlf_lines(dir.read(*kfk));
        int k = -1;
        for (const std::string& line : l) {
            if (line.rfind("$M2 ", 0) == 0) k = u8(line.substr(4)).rfind(pages[c].heading, 0) == 0 ? 1 : -1;
            if (k == 1 && line.size() > 4 && u8(line.substr(4)).rfind("OUT", 0) == 0) ++outs;
        }
        EXPECT_EQ(pages[c].count("杭とフーチングの結合"), outs) << "case " << c + 1;
    }
    return t;
}

TEST(ResultWindowPages, EveryFailingVerdictOfEveryPageIsNamedOnItsCase) {
    // allow_goda_driven with both thickness changes at 1.500 m (below the embedment) and the
    // joint's allowable reduced to 80 %: the rear pile fails at its change in three cases (1.122
    // in case 7), the joint's σch in most.
    qpx_test::TempDir dir;
    std::ifstream in(std::filesystem::path(REPORT_TEST_DATA) / "sets" / "allow_goda_driven" / "TZN_WIN.CAL",
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string cal = text.str();
    auto set = [&](const char* label, const std::string& values) {
        const size_t at = cal.find(sj(label));
        ASSERT_NE(at, std::string::npos) << label;
        const size_t start = cal.rfind('\n', at) + 1;
        cal.replace(start, values.size(), values);
    };
    set("$杭厚変化位置", "   1.500   1.500");
    set("$継手位置での許容応力度の低減率", "  80.000");
    dir.write("TZN_WIN.CAL", cal);
    require_run(qpx_test::run_program("KOBU", dir.path()), "KOBU", "allow_goda_driven change 1.5 red 80");
    report_inputs(dir, "PROJECT1");
    require_run(qpx_test::run_program("MVQKEEKA", dir.path()), "MVQKEEKA", "allow_goda_driven change 1.5 red 80");
    const std::vector<Page> pages = read_summary(crlf_lines(dir.read("CW_KEKKA.DAT")));
    ASSERT_EQ(pages.size(), 7u);

    const Tally t = expect_window_as_pages(dir, pages);
    EXPECT_EQ(t.han, 7);
    EXPECT_GT(t.failing, 10);
    EXPECT_EQ(t.at_change, 3);
    EXPECT_TRUE(pages[6].names("杭応力の算定 〔継手位置〕 後杭 σ/σca + σbc/σba 1.122 > 1.000 OUT"));
}

// The same over every run of the tests' inputs as they stand: the window says what the pages say.
class ResultWindowEveryRun : public testing::TestWithParam<std::string> {};

TEST_P(ResultWindowEveryRun, NamesWhatThePagesPrint) {
    const std::string run = GetParam();
    auto dir = engine_run(run);
    report_inputs(*dir, "PROJECT1");
    require_run(qpx_test::run_program("MVQKEEKA", dir->path()), "MVQKEEKA", run);
    const std::vector<Page> pages = read_summary(crlf_lines(dir->read("CW_KEKKA.DAT")));
    ASSERT_FALSE(pages.empty());
    const Tally t = expect_window_as_pages(*dir, pages);
    EXPECT_EQ(t.han, static_cast<int>(pages.size()));
}

INSTANTIATE_TEST_SUITE_P(EveryRun, ResultWindowEveryRun, testing::ValuesIn(all_runs()), run_test_name);

}  // namespace

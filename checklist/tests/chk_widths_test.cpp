// Every number of the check list stays whole at the ends of what its box takes. Starting from the
// start-up project and from variants that bring out every block of the pages, each number field
// of the calculation input is set in turn to the largest and the most negative value the front
// end's page takes for it (the writer's own range, within the reader's bound), with all the
// decimals the file carries; the check list's pages are written and compared with the template's.
// Every line that changes must still read back to the value (to the digits printed), keep its
// words apart, stay inside the page's 90 columns, and, where the page had the room for the wider
// value, keep every other word in its column.
#include "File_io.h"
#include "ProjectData.h"
#include "Version.h"

#include "cal_fields.h"
#include "cfmt.h"
#include "chk_fixture.h"
#include "chk_inp.h"
#include "chk_pages.h"
#include "chk_read_cal.h"
#include "cp932.h"
#include "testing.h"
#include "winmain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace qpx;
using qpx_test::TempDir;

namespace {

constexpr int kPageColumns = 90;   // the report sheet's body

// The start-up project, with the factors of both alpha rules typed: a 0 prints the default's
// words beside it, and what is compared here is the value printed as itself.
ProjectData startup_project() {
    std::ifstream in(CHK_NEW_PROJECT, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    ProjectData d = File_io::ParseData(s.str(), ProjectData{}).data;
    d.KhAlpha = {1.0, 1.0};
    return d;
}

// The template's layers with one layer of each value-carrying K method (Kh given, E0 given).
void kh_and_e0_layers(ProjectData& d) {
    for (auto& sp : d.SoilProfile) {
        sp.kMethod[0] = 1;
        sp.kh[0] = 30000.0;
        sp.kMethod[1] = 5;
        sp.e0[1] = 2800.0;
    }
}

// Limit state with every block of the plate page: a fatigue rank, the chloride inputs, the
// serviceability rows with L given at two levels.
void limit_state(ProjectData& d) {
    d.DesignMethod = 1;
    d.LimitWaveBlock.chlorideCheck = 2;
    auto& f = d.FatigueWaveBlock;
    f.count = 2;
    for (int k = 0; k < 2; ++k) {
        f.hd[k] = 2.0, f.h13[k] = 1.5, f.t[k] = 6.0, f.l[k] = 40.0, f.hb[k] = -10.0, f.ni[k] = 1000;
        f.breaking[k] = 1, f.waveLengthMode[k] = static_cast<i16>(1 + k);
    }
    for (int t = 0; t < 4; ++t) d.LimitWaveBlock.waveLengthMode[t] = static_cast<i16>(1 + t % 2);
    d.LimitWaveBlock.l = {50.0, 50.0, 50.0, 50.0};
}

struct Variant {
    const char* name;
    std::function<void(ProjectData&)> set;
};

// Each variant prints a block of lines that the others leave out.
const std::vector<Variant>& variants() {
    static const std::vector<Variant> v = {
        {"start-up project", [](ProjectData&) {}},
        {"seismic factors, Kh and E0 layers, every level studied, L given",
         [](ProjectData& d) {
             d.SeismicInputMode = 1 - d.SeismicInputMode;
             kh_and_e0_layers(d);
             d.ArbitraryTideName = "M.S.L.";   // a studied level has a name
             for (int t = 0; t < 4; ++t) {
                 d.StudyPattern[t] = static_cast<i16>(t == 0 ? 2 : 1);
                 d.WaveLengthMode[t] = static_cast<i16>(1 + t % 2);
                 d.WaveLength[t] = 60.0;
                 d.DesignWaveHeight[t] = 3.0;
                 d.WavePeriod[t] = 8.0;
                 d.BreakingDepthLevel[t] = 0.0;
             }
         }},
        {"limit state, Goda, road-bridge treatment 1",
         [](ProjectData& d) {
             limit_state(d);
             d.DrivingMethod = 2;
             d.TipTreatment = 1;
             d.TipValues.embedRatio = {2.0, 2.0};
             d.TipValues.tipMeanN = {40.0, 40.0};
         }},
        {"limit state, Kuroda/Hiroi, road-bridge treatment 2",
         [](ProjectData& d) {
             limit_state(d);
             d.WaveFormula = 2;
             for (int t = 0; t < 4; ++t) d.SigWaveHeight[t] = 2.0;
             d.DrivingMethod = 2;
             d.TipTreatment = 2;
             d.TipValues.tipN2 = {40.0, 40.0};
         }},
        {"road-bridge treatment 5", [](ProjectData& d) {
             d.DrivingMethod = 2;
             d.TipTreatment = 5;
             d.TipValues.qu = {500.0, 500.0};
         }},
        {"fishing-port method", [](ProjectData& d) {
             d.DrivingMethod = 3;
             d.TipValues.plugging = {0.8, 0.8};
             d.TipValues.tipResistN = {40.0, 40.0};
         }},
        {"plate types 2, 4 and 5", [](ProjectData& d) { d.CurtainType = 5; }},
    };
    return v;
}

// The check list's pages of d as cp932 lines, or nullopt when the writer or the check list's
// reader refuses the input (the value is then one that no run prints).
std::optional<std::vector<std::string>> pages_of(const ProjectData& d, std::string& why) {
    std::string error;
    const std::optional<std::string> cal = File_io::RenderData(d, kCurrentFormatVersion, error, File_io::kCalcInput);
    if (!cal) {
        why = error;
        return std::nullopt;
    }
    static TempDir dir;
    dir.write("TZN_WIN.CAL", *cal);
    try {
        chk_read_cal(dir.path());
    } catch (const FatalError& e) {
        why = to_utf8(e.what());
        return std::nullopt;
    }
    {
        TextWriter w(dir.path(), "P.TMP");
        for (auto page : kChkPages) page(w);
        w.close();
    }
    return lines_of(dir.read("P.TMP"));
}

// The columns a page line takes: a cp932 byte is a column, a markup code ("$U", "$S", "$Z")
// none.
int columns(const std::string& line) {
    int n = 0;
    for (std::size_t k = 0; k < line.size(); ++k) {
        if (line[k] == '$' && k + 1 < line.size() && (line[k + 1] == 'U' || line[k + 1] == 'S' || line[k + 1] == 'Z')) {
            ++k;
            continue;
        }
        ++n;
    }
    return n;
}

// The words of a line: runs of bytes other than a blank (half or full width), with the column
// each starts at. A trail byte of cp932 is never 0x20, so a blank byte is always a blank.
struct Word {
    std::string text;
    int column;
};
std::vector<Word> words(const std::string& line) {
    std::vector<Word> out;
    const std::string wide = sj("　");
    std::string w;
    int at = 0;
    const auto flush = [&] {
        if (!w.empty()) out.push_back({w, at});
        w.clear();
    };
    for (std::size_t k = 0; k < line.size();) {
        if (line[k] == ' ' || line.compare(k, wide.size(), wide) == 0) {
            flush();
            k += line[k] == ' ' ? 1 : wide.size();
            continue;
        }
        if (w.empty()) at = columns(line.substr(0, k));
        const std::size_t n = is_lead_byte(static_cast<unsigned char>(line[k])) && k + 1 < line.size() ? 2 : 1;
        w += line.substr(k, n);
        k += n;
    }
    flush();
    return out;
}

// Whether the word is a number that reads back to v to the digits it prints.
bool reads_back(const std::string& word, double v) {
    const std::optional<double> x = c_atof_whole(word.starts_with('+') ? word.substr(1) : word);
    if (!x) return false;
    const std::size_t point = word.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(word.size() - point - 1);
    return std::fabs(*x - v) <= 0.5 * std::pow(10.0, -decimals) + 1e-9 * std::max(1.0, std::fabs(v));
}

// The decimals of a field's pattern ("#0.000" three).
int pattern_decimals(const std::string& pattern) {
    const std::size_t point = pattern.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
}

// The fields that hold a quantity: a switch or a count changes which lines the pages print, so
// it is no value to push to an end. Whole-number quantities are the service life, the N values
// and the fatigue ranks' wave counts; the two switches written with decimals are left out.
bool is_quantity(const File_io::FieldUse& u) {
    if (u.name.find("crackMethod") != std::string::npos || u.name.find("chlorideCheck") != std::string::npos) return false;
    if (pattern_decimals(u.pattern) > 0) return true;
    return u.name == "ServiceLife" || u.name.find(".n[") != std::string::npos ||
           u.name.find(".ni[") != std::string::npos;
}

// The ends of what the page takes for the field, within the reader's bound, at the file's
// decimals; with each end that is a round number also the value one last digit inside it, which
// shows every decimal ("999.999" beside "1000.000").
std::vector<double> extremes(const File_io::FieldUse& u, File_io::LineItem::Type type) {
    const int decimals = pattern_decimals(u.pattern);
    const double step = std::pow(10.0, -decimals);
    auto [lo, hi] = File_io::FieldSpan(u);
    // A 16-bit field (the service life) holds what its page stores: the typed number saturated
    // to 16 bits.
    const double bound = type == File_io::LineItem::Type::Int16 ? 32767.0
                         : decimals                              ? kRealLimit - step
                                                                 : kWholeFieldLimit;
    lo = std::ceil(std::max(lo, -bound) / step - 1e-6) * step;
    hi = std::floor(std::min(hi, bound) / step + 1e-6) * step;
    std::vector<double> out;
    const auto add = [&](double v) {
        v = std::round(v / step) * step;
        if (v >= lo && v <= hi && std::find(out.begin(), out.end(), v) == out.end()) out.push_back(v);
    };
    add(hi);
    add(lo);
    if (decimals && std::fmod(std::round(hi / step), 10.0) == 0) add(hi - step);
    if (decimals && lo < 0 && std::fmod(std::round(-lo / step), 10.0) == 0) add(lo + step);
    return out;
}

void set_field(const File_io::FieldUse& u, File_io::LineItem::Type type, double v) {
    void* p = const_cast<void*>(u.field);
    switch (type) {
    case File_io::LineItem::Type::Real: *static_cast<double*>(p) = v; break;
    case File_io::LineItem::Type::Int16: *static_cast<i16*>(p) = static_cast<i16>(v); break;
    case File_io::LineItem::Type::Int32: *static_cast<i32*>(p) = static_cast<i32>(v); break;
    case File_io::LineItem::Type::Text: break;
    }
}

// What is wrong with a changed line of the pages (UTF-8), "" when it is whole: it fits the
// page, its words neither ran together nor fell apart, and every word that changed reads back to
// the value. A value wider than its field keeps the page's columns where the page had the room
// for it (blanks before it beyond the one that keeps it apart, into which a right-aligned field
// can widen): no other word moves, and the value keeps its start or its end column. Where the page had no such room (a tight row of
// figures) the layout gives the value the room it needs and pushes the rest of its line along.
std::string line_fault(const std::string& before, const std::string& after, double v) {
    if (columns(after) > kPageColumns)
        return cfmt("%d columns, past the page's %d", columns(after), kPageColumns);
    const std::vector<Word> b = words(before), a = words(after);
    if (a.size() != b.size()) return "its words ran together or apart";
    bool shown = false, had_room = false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (a[k].text == b[k].text) continue;
        if (!reads_back(a[k].text, v)) return "\"" + to_utf8(a[k].text) + "\" does not read back";
        shown = true;
        const int growth = columns(a[k].text) - columns(b[k].text);
        const int end = b[k].column + columns(b[k].text);
        const int left = k == 0 ? b[k].column : b[k].column - (b[k - 1].column + columns(b[k - 1].text));
        if (growth > 0 && left - 1 >= growth) {
            had_room = true;
            if (a[k].column != b[k].column && a[k].column + columns(a[k].text) != end)
                return "\"" + to_utf8(a[k].text) + "\" left its column though the page had room";
        }
    }
    if (had_room)
        for (std::size_t k = 0; k < a.size(); ++k)
            if (a[k].text == b[k].text && a[k].column != b[k].column)
                return "\"" + to_utf8(a[k].text) + "\" moved though the page had room";
    return shown ? "" : "no word changed";
}

struct Fault {
    std::string where;
    std::string what;
};

}  // namespace

// The start-up project and its variants print without refusal: the template every field is
// changed from.
TEST(ChkWidths, VariantsArePrinted) {
    for (const Variant& variant : variants()) {
        ProjectData d = startup_project();
        variant.set(d);
        std::string why;
        EXPECT_TRUE(pages_of(d, why).has_value()) << variant.name << ": " << why;
    }
}

TEST(ChkWidths, EveryNumberStaysWholeAtTheEndsOfItsRange) {
    std::vector<Fault> faults;
    int printed = 0, refused = 0;
    // A field whose lines one variant printed is not pushed again in a later one: the variants
    // are there for the blocks the earlier ones leave out.
    std::set<std::string> done;
    for (const Variant& variant : variants()) {
        ProjectData base = startup_project();
        variant.set(base);
        std::string why;
        const auto template_pages = pages_of(base, why);
        ASSERT_TRUE(template_pages) << variant.name << ": " << why;
        const std::vector<File_io::FieldUse> uses = File_io::FieldUses(base);
        std::map<const void*, File_io::LineItem::Type> base_types;
        for (const auto& line : File_io::LineItems(base))
            for (const auto& item : line) base_types[item.field] = item.type;
        for (std::size_t k = 0; k < uses.size(); ++k) {
            if (!is_quantity(uses[k]) || !base_types.count(uses[k].field) || done.count(uses[k].name))
                continue;   // nor a value the writer derives
            for (const double v : extremes(uses[k], base_types.at(uses[k].field))) {
                ProjectData d = base;
                const std::vector<File_io::FieldUse> own = File_io::FieldUses(d);
                ASSERT_EQ(own.size(), uses.size());
                set_field(own[k], base_types.at(uses[k].field), v);
                const auto pages = pages_of(d, why);
                if (!pages) {
                    ++refused;
                    continue;
                }
                const std::string where = std::string(variant.name) + ": " + uses[k].name + " = " + cfmt("%.*f", pattern_decimals(uses[k].pattern), v);
                if (pages->size() != template_pages->size()) {
                    faults.push_back({where, "the pages' line count changed"});
                    continue;
                }
                for (std::size_t n = 0; n < pages->size(); ++n) {
                    if ((*pages)[n] == (*template_pages)[n]) continue;
                    ++printed;
                    done.insert(uses[k].name);
                    const std::string fault = line_fault((*template_pages)[n], (*pages)[n], v);
                    if (!fault.empty()) faults.push_back({where, fault + ": " + to_utf8((*pages)[n])});
                }
            }
        }
    }
    for (const Fault& f : faults) ADD_FAILURE() << f.where << "\n  " << f.what;
    // The run reached the pages' numbers: many values are printed. The refusals are the engine's
    // cross rules, which the check list holds as well: the walls and the change (a wall within
    // the radius and of at least 0.001 mm, a change above the tip) and the piles, soils and
    // corrosion ranges (a spacing and a rake the calculation takes, heads over the outline,
    // layers and ranges in order down from the superstructure bottom, rates not negative and a
    // wall that outlasts them) refuse both ends of their boxes in every variant: some 500. The
    // limit-state inputs are held to the engine's rules as well, which refuse one or both ends
    // of most of their boxes (a partial factor's box goes from -99.999 to 999.999, the
    // calculation takes 0 to 3; a wave's height at the top of its box is past the breaking
    // limit): some 220 more. So are the levels out of their order, the outline's corners off its
    // bottom, a wave past the breaking limit or away from the wall, and a unit weight of 0: some
    // 270 more. A box end refused at its line can print nowhere: with every rule set in the check
    // list some 300 values are printed and some 980 refused.
    EXPECT_GT(printed, 250);
    EXPECT_LT(refused, printed * 4);
}

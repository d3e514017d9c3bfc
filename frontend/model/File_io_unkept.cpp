// What a save cannot keep: the project file holds only the values of the chosen wave formula and
// of the chosen installation method (and, for the inner excavation, of the chosen tip treatment),
// and of a soil layer only the Kh or the E0 that its K method reads (the layer line has one
// column for them, which the calculation reads as well), while the model keeps what was typed
// under the others, so that a switch back shows it. A save names those values before it writes,
// so that none goes without a word.
#include "File_io.h"
#include "File_io_items.h"

#include "VbNumber.h"
#include "Version.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace qpx::File_io {

namespace {

// What leaves a value out of the file: the group that names it before a save.
enum class Choice { Formula, Method, Kh, E0 };

// A value whose presence in the file depends on a choice, as its page shows it.
struct BranchValue {
    std::string name;   // the model name, as the writer names it
    const void* field;  // where the model holds it
    std::string shown;  // the value at its page's pattern
    Choice choice;
};

// The heading of a group in the save's question: the page and what the choice is.
const char* headingOf(Choice c) {
    switch (c) {
    case Choice::Formula: return "〔波条件〕選ばれていない波圧算定式の値";
    case Choice::Method: return "〔打設条件〕選ばれていない打設工法・先端処理方法の値";
    case Choice::Kh: return "〔土質条件〕Kh値の計算方法が「1：Kh値直接入力」でない層の Kh";
    case Choice::E0: return "〔土質条件〕Kh値の計算方法が「5：E0値→Kh値」でない層の E0";
    }
    return "";
}

std::string at(std::string_view name, int i) { return std::string(name) + "[" + std::to_string(i) + "]"; }

// Every value the wave formula, the installation method, the tip treatment or a soil layer's K
// method decides whether the file holds, in file order.
std::vector<BranchValue> BranchValues(const ProjectData& d) {
    std::vector<BranchValue> v;
    const auto tide = [&](std::string_view name, const auto& a, std::string_view pattern) {
        for (int t = 0; t < 4; ++t)
            v.push_back({at(name, t), &a[t], FormatPattern(static_cast<double>(a[t]), pattern), Choice::Formula});
    };
    const auto pair = [&](std::string_view name, const PilePair<double>& p) {
        for (int i = 0; i < 2; ++i) v.push_back({at(name, i), &p[i], FormatPattern(p[i], kTipValuePattern), Choice::Method});
    };
    tide("BreakingEffect", d.BreakingEffect, "0");
    tide("SigWaveHeight", d.SigWaveHeight, "#0.000");
    tide("BreakingDepthLevel", d.BreakingDepthLevel, "#0.000");
    // Page 6 shows a treatment code below 1 as the first treatment: the same choice on screen.
    v.push_back({"TipTreatment", &d.TipTreatment, std::to_string(std::max<int>(d.TipTreatment, 1)), Choice::Method});
    const TipValuesRec& tv = d.TipValues;
    pair("TipValues.tipN", tv.tipN);
    pair("TipValues.meanN4D", tv.meanN4D);
    pair("TipValues.embedRatio", tv.embedRatio);
    pair("TipValues.tipMeanN", tv.tipMeanN);
    pair("TipValues.tipN2", tv.tipN2);
    pair("TipValues.tipN3", tv.tipN3);
    pair("TipValues.qu", tv.qu);
    pair("TipValues.plugging", tv.plugging);
    pair("TipValues.tipResistN", tv.tipResistN);
    // The layers page 7 shows, front pile side then rear: both columns, at the grid's pattern.
    for (int s = 0; s < 2; ++s) {
        const SoilProfileRec& sp = d.SoilProfile[s];
        const std::string side = at("SoilProfile", s) + ".";
        for (int i = 0; i < std::clamp<int>(sp.count, 0, kSoilLayerRoom); ++i) {
            v.push_back({side + at("kh", i), &sp.kh[i], FormatPattern(sp.kh[i], "#0.0"), Choice::Kh});
            v.push_back({side + at("e0", i), &sp.e0[i], FormatPattern(sp.e0[i], "#0.0"), Choice::E0});
        }
    }
    return v;
}

}  // namespace

std::vector<UnkeptGroup> UnkeptBranchGroups(const ProjectData& d, const ProjectData& templ) {
    std::string error;
    const std::optional<std::string> bytes = RenderData(d, kCurrentFormatVersion, error);
    if (!bytes) return {};  // nothing is written; the writer says why
    // What a reopen shows is what reading the saved file on the template gives, not a guess at
    // it: the reader fills what the file lacks from the template, or clears it.
    const ProjectData reopened = ParseData(*bytes, templ).data;
    std::set<const void*> written;
    for (const FieldUse& u : FieldUses(d)) written.insert(u.field);
    const std::vector<BranchValue> mine = BranchValues(d), theirs = BranchValues(reopened);
    std::vector<UnkeptGroup> groups;
    for (const Choice c : {Choice::Formula, Choice::Method, Choice::Kh, Choice::E0}) {
        UnkeptGroup g{headingOf(c), {}};
        for (size_t i = 0; i < mine.size() && i < theirs.size(); ++i)
            if (mine[i].choice == c && !written.count(mine[i].field) && mine[i].shown != theirs[i].shown)
                g.items.push_back(ItemWording(mine[i].name));
        if (!g.items.empty()) groups.push_back(std::move(g));
    }
    return groups;
}

std::vector<std::string> UnkeptBranchValues(const ProjectData& d, const ProjectData& templ) {
    std::vector<std::string> all;
    for (const UnkeptGroup& g : UnkeptBranchGroups(d, templ)) all.insert(all.end(), g.items.begin(), g.items.end());
    return all;
}

}  // namespace qpx::File_io

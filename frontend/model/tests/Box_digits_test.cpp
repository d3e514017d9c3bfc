// The decimals a number box shows and keeps against those its field carries in the project file
// and the calculation input: a box that kept fewer would change a typed value when it is left
// (0.75 into 0.8), one that kept more would show what is not saved.
#include "BindingTables.h"
#include "File_io.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using namespace qpx;
using namespace qpx::pages;

namespace {

struct Digits {
    int fixed;  // decimals always shown ("0")
    int most;   // decimals shown where typed ("0" and "#")
};

Digits digitsOf(std::string_view pattern) {
    Digits d{0, 0};
    const size_t point = pattern.find('.');
    if (point == std::string_view::npos) return d;
    for (const char c : pattern.substr(point + 1)) {
        if (c == '0' || c == '#') ++d.most;
        if (c == '0') d.fixed = d.most;
    }
    return d;
}

// Models under which the writer writes every field some choice writes: each installation method,
// and each tip treatment of the inner excavation.
std::vector<ProjectData> probes() {
    std::vector<ProjectData> all;
    for (const auto& [method, treatment] : {std::pair{1, 1}, {2, 1}, {2, 2}, {2, 3}, {2, 5}, {3, 1}}) {
        ProjectData d{};
        d.WaveFormula = 1;
        d.DrivingMethod = static_cast<i16>(method);
        d.TipTreatment = static_cast<i16>(treatment);
        all.push_back(d);
    }
    return all;
}

struct BoxDigits {
    std::string box;     // "txt_gm8(14)"
    Digits shown, left;  // the show's pattern, the leave's
    int file;            // the decimals of the field as written
};

// Every number box of the pages whose field the file carries, with its digits.
std::vector<BoxDigits> numberBoxes() {
    std::map<std::string, BoxDigits> boxes;
    for (ProjectData& d : probes()) {
        std::map<const void*, std::string> written;
        for (const File_io::FieldUse& u : File_io::FieldUses(d)) written[u.field] = u.pattern;
        for (const PageTable& t : AllPageTables())
            for (const Binding& b : t.rows()) {
                if (b.kind != Kind::TextBox || b.shown != Shown::Pattern) continue;
                const FieldRef f = b.field(d);
                const void* at = std::visit([](auto* p) { return static_cast<const void*>(p); }, f);
                const auto use = written.find(at);
                if (use == written.end()) continue;  // a value the file does not carry
                const std::string name = std::string(b.control) + "(" + std::to_string(b.index[0]) + ")";
                boxes[name] = {name, digitsOf(b.pattern), b.leave ? digitsOf(b.leave) : Digits{99, 99},
                               digitsOf(use->second).most};
            }
    }
    std::vector<BoxDigits> v;
    for (auto& [name, b] : boxes) v.push_back(b);
    return v;
}

}  // namespace

// No box rounds a typed value to fewer decimals than its field carries, and none shows or keeps
// more than are saved, on show or on leaving.
TEST(BoxDigits, EveryNumberBoxShowsAndKeepsTheDecimalsItsFieldCarries) {
    const std::vector<BoxDigits> boxes = numberBoxes();
    ASSERT_GT(boxes.size(), 130u);  // every page's number boxes
    for (const BoxDigits& b : boxes) {
        EXPECT_EQ(b.shown.most, b.file) << b.box << ": shown";
        if (b.left.most != 99) {
            EXPECT_EQ(b.left.most, b.file) << b.box << ": left";
        }
    }
}

// The boxes that the pages show with fewer decimals than their fields carry: they show a value as
// typed, the further decimals where they are not zero. Named here so that the list is known.
TEST(BoxDigits, TheBoxesShownWithFewerDecimalsThanTheirFields) {
    std::set<std::string> fewer;
    for (const BoxDigits& b : numberBoxes())
        if (b.shown.fixed < b.file) fewer.insert(b.box);
    std::set<std::string> want;
    for (int i = 7; i <= 12; ++i) want.insert("txt_gm2(" + std::to_string(i) + ")");  // seismic, concrete
    for (int i = 0; i <= 42; ++i) want.insert("txt_gm13(" + std::to_string(i) + ")");  // partial factors
    for (int i = 8; i <= 12; ++i) want.insert("txt_gm7(" + std::to_string(i) + ")");   // reinforcement
    want.insert("txt_gm15(9)");                                                          // Do
    for (int i = 14; i <= 17; ++i) want.insert("txt_gm8(" + std::to_string(i) + ")");  // walls
    EXPECT_EQ(fewer, want);
}

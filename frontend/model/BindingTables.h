// The pages' binding tables as data: one row per control of a page, saying which model field the
// control shows, how it is shown, stored and compared, and its guidance sentence. The tables know
// nothing of the widgets: the pages run them through their binding engine, and the look-up
// InputItemOfField (InputItems.h) finds from the same rows the box that shows a field. A refusal
// that names its box through that look-up lands on the box the page shows the field in; one that
// names a box by hand is not held to these rows.
//
// Rows run in table order; a page lists its rows in the order in which they must be filled
// (setting an option or a list position runs the control's rules, and a later rule may read an
// earlier control).
#pragma once

#include "ProjectData.h"

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace qpx::pages {

// A model field a control binds: a real, a 16-bit whole number or a text (a grid cell may also
// stand for a 32-bit whole number).
using FieldRef = std::variant<double*, i16*, std::string*, i32*>;
using FieldOf = std::function<FieldRef(ProjectData&)>;

enum class Shown {
    Pattern,         // the number in a display pattern
    Text,            // the text as it stands
    OnWhenEq,        // each button on exactly when the field equals its code: none on for another code
    OnWhen0Else,     // the first button on when the field is 0, the second otherwise
    OnWhenEqOrBelow, // as OnWhenEq, and the first button on for any code below its own too
    OnWhenEqElseLast,// as OnWhenEq, and the last button on for a code of no button
    ItemMinus1,      // list position field - 1 (none outside the list)
    Item,            // list position field (none outside the list)
    Check,           // check state = field
    Grid,            // the page's grid routine
};
enum class Stored {
    Number,          // the number rule
    Integer,         // the number rounded half to even into 16 bits (saturated at the ends)
    Text,            // the text as it stands: no trimming, no cut
    Code,            // the first button on gives the first code, anything else the second
    CodeOfOn,        // the code of the button that is on; with none on the field keeps its value
    ItemPlus1,       // list position + 1, 0 for none
    Item,            // list position, -1 for none
    Check,           // check state 0 or 1
    Grid,            // the page's grid read routine
};
enum class Compared {
    Number,          // the number rule against the field, exactly
    Text,            // exact, blanks and case included
    Code,            // the code the store would write against the field
    Grid,            // what the grid read routine would store against the model
};

// Kinds of control a row binds.
enum class Kind { TextBox, Options, ComboBox, CheckBox, Grid };

struct Binding {
    Kind kind;
    const char* control;      // control array name ("txt_gm1")
    std::vector<int> index;   // the control's index; an option pair's two buttons
    FieldOf field;            // unused for grids (the page's grid routines, found by the control's name)
    Shown shown;
    const char* pattern;      // Shown::Pattern: the display pattern
    Stored stored;
    Compared compared;
    std::vector<i16> codes;   // Options: the codes of the buttons, in index order
    const char* leave;        // TextBox: pattern of the rewrite on leaving; nullptr: kept as typed
    std::vector<const char*> guide;  // per index (one for all when a single one); nullptr: none
    // A number box whose 0 has a meaning of its own ("0＝継手なし"): emptied, it is refused with a
    // message saying so, since the user may have meant either the meaning or no value at all.
    const char* zeroMeans = nullptr;
    // A text box whose text the calculation input carries as a name that the engine refuses with
    // a quote or a leading "$": such characters are refused when typed.
    bool word = false;
    // A number box held to a range narrower than its field's (low <= high; the default none):
    // a value beyond it, as the field keeps it (the leave pattern), is refused naming the range.
    double low = 1.0, high = 0.0;
};

// The tables of the pages, each in the order in which its rows are filled.
// Page 1: the three tabs (the third made from the 38-factor table Page1Factors).
const std::vector<Binding>& Page1Tab1();
const std::vector<Binding>& Page1Tab2();
const std::vector<Binding>& Page1Tab3();
// Page 2: the two option groups (set while the page's show guard is raised), and the two
// correction-factor boxes. The wave grids follow the formula's layout (WaveLayouts.h).
const std::vector<Binding>& Page2Options();
const std::vector<Binding>& Page2Factors();
// Page 3: the unit-weight boxes. The outline is no row: it travels through the page's copy.
const std::vector<Binding>& Page3Table();
// Page 4: the shape tab (the boxes, then the type, whose button applies the type's rules); the
// limit-state tab's boxes of the fatigue block, then the chloride inputs and the two option pairs.
const std::vector<Binding>& Page4ShapeRows();
const std::vector<Binding>& Page4FatigueBoxes();
const std::vector<Binding>& Page4DurabilityInputs();
// The dimension boxes of the shape tab (txt_gm7 0-5 and 14, with the label of each) that take
// input under curtain type 1-5; any other type counts as 5.
struct ShapeBoxState {
    int box;
    int label;
    bool enabled;
};
std::array<ShapeBoxState, 7> ShapeBoxesEnabled(int type);
// Page 5.
const std::vector<Binding>& Page5Table();
// Page 6: the rows stored and compared always, and the tip treatment and the friction
// estimate, stored and compared only while the inner-excavation method is on.
const std::vector<Binding>& Page6Table();
const std::vector<Binding>& Page6ExcavationTable();
// Page 7: the two reference-height boxes, txt_gm10(6) front and txt_gm16(6) rear.
const std::vector<Binding>& Page7Boxes();
// Page 8: the ten boxes txt_gm11(0) to (9): index 5 s + k for time s (0 wave, 1 seismic) and
// quantity k (0 name, 1 V, 2 X, 3 H, 4 Y).
const std::vector<Binding>& Page8Boxes();

// Every table with the page (1-8) that shows it.
struct PageTable {
    int page;
    const std::vector<Binding>& (*rows)();
};
const std::vector<PageTable>& AllPageTables();

// One row of partial factors on page 1's tab "条件その３": the indices of txt_gm13 that hold it
// under ultimate at wave time, ultimate at seismic time, serviceability and fatigue (-1: no box).
struct FactorRow {
    const char* frame;
    const char* label;
    int ultimateWave, ultimateSeismic, serviceability, fatigue;
    const char* guide;
    double& (*at)(LimitStateFactorsRec&, int limitState, int loadCase);
};
const std::vector<FactorRow>& Page1Factors();

// The guidance of the corrosion grids' range column.
inline constexpr const char* kCorrosionGuide = "範囲上限位置を標高で入力して下さい。";

// Makers of the common kinds of binding row, so that a page's table reads as the list of its
// controls and not as a list of initialisers.
namespace rows {

inline FieldRef f(double& v) { return &v; }
inline FieldRef f(i16& v) { return &v; }
inline FieldRef f(std::string& v) { return &v; }

// A number box: shown in its pattern, rewritten on leaving in its leave pattern, stored and
// compared as a number.
inline Binding Number(const char* box, int i, FieldOf field, const char* shown, const char* leave,
                      const char* guide) {
    return {Kind::TextBox, box, {i}, std::move(field), Shown::Pattern, shown, Stored::Number, Compared::Number, {},
            leave, {guide}};
}

// A text box: shown and stored as it stands.
inline Binding Text(const char* box, int i, FieldOf field, const char* guide) {
    return {Kind::TextBox, box, {i}, std::move(field), Shown::Text, nullptr, Stored::Text, Compared::Text, {},
            nullptr, {guide}};
}

// The row of a number box whose 0 has a meaning of its own, named when the box is emptied.
inline Binding ZeroMeans(Binding b, const char* meaning) {
    b.zeroMeans = meaning;
    return b;
}

// The row of a number box held to low .. high (both taken).
inline Binding Bounded(Binding b, double low, double high) {
    b.low = low;
    b.high = high;
    return b;
}

// The row of a text box that the calculation input carries as a name.
inline Binding Word(Binding b) {
    b.word = true;
    return b;
}

// An option group whose buttons (in index order) stand for the codes: each on exactly at its
// code, none for another code; the first button on stores its code, anything else the last.
inline Binding Codes(const char* opt, std::vector<int> index, FieldOf field, std::vector<i16> codes,
                     std::vector<const char*> guide) {
    return {Kind::Options, opt, std::move(index), std::move(field), Shown::OnWhenEq, nullptr, Stored::Code,
            Compared::Code, std::move(codes), nullptr, std::move(guide)};
}

// An option pair for 0 and anything else: the first button on at 0, the second otherwise.
inline Binding ZeroOrElse(const char* opt, int first, int second, FieldOf field, Stored stored,
                          std::vector<const char*> guide) {
    return {Kind::Options, opt, {first, second}, std::move(field), Shown::OnWhen0Else, nullptr, stored,
            Compared::Code, {0, 1}, nullptr, std::move(guide)};
}

// A list showing a code: at position code - 1 (materials) or at the code itself.
inline Binding List(const char* combo, int i, FieldOf field, bool fromOne, const char* guide) {
    return {Kind::ComboBox, combo, {i}, std::move(field), fromOne ? Shown::ItemMinus1 : Shown::Item, nullptr,
            fromOne ? Stored::ItemPlus1 : Stored::Item, Compared::Code, {}, nullptr, {guide}};
}

}  // namespace rows

}  // namespace qpx::pages

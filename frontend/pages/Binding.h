// The binding engine: show sets each control of a page from the model by the page's binding
// tables (BindingTables.h), compare and store read the controls back, and the rules of a typed
// value refuse what the model or the calculation cannot take.
#pragma once

#include "BindingTables.h"
#include "ProjectData.h"

#include "control_array.h"
#include "controls.h"
#include "zorgrid.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vbui {
class Panel;
}

namespace qpx::pages {

// The controls of a page by array name, so that table rows can name them.
class PageControls {
public:
    vbui::ControlArray<vbui::TextBox>& texts(const char* name);
    vbui::ControlArray<vbui::OptionButton>& options(const char* name);
    vbui::ControlArray<vbui::ComboBox>& combos(const char* name);
    vbui::ControlArray<vbui::CheckBox>& checks(const char* name);
    vbui::ControlArray<vbui::ZorGrid>& grids(const char* name);
    vbui::ControlArray<vbui::Label>& labels(const char* name);

private:
    template <class T>
    static vbui::ControlArray<T>& in(std::map<std::string, vbui::ControlArray<T>>& m, const char* name) {
        return m.try_emplace(name, QString::fromUtf8(name)).first->second;
    }
    std::map<std::string, vbui::ControlArray<vbui::TextBox>> texts_;
    std::map<std::string, vbui::ControlArray<vbui::OptionButton>> options_;
    std::map<std::string, vbui::ControlArray<vbui::ComboBox>> combos_;
    std::map<std::string, vbui::ControlArray<vbui::CheckBox>> checks_;
    std::map<std::string, vbui::ControlArray<vbui::ZorGrid>> grids_;
    std::map<std::string, vbui::ControlArray<vbui::Label>> labels_;
};

// What a grid routine works on.
struct GridContext {
    PageControls& controls;
    ProjectData& model;
    vbui::Panel& guidePanel;
};

// The routines of a grid (or a pair of grids) that its page binds: set up and fill, read what
// the store would store, and store.
struct GridRoutines {
    void (*load)(GridContext&);
    bool (*differs)(GridContext&);
    void (*store)(GridContext&);
};

// The routines of the grid (or pair of grids) that a Grid row of the tables names by its control.
GridRoutines GridRoutinesOf(const char* control);

// The engine. Show sets each control from the model, Differs compares, Store writes back.
void ShowBindings(const std::vector<Binding>& rows, GridContext& ctx);
bool BindingsDiffer(const std::vector<Binding>& rows, GridContext& ctx);
void StoreBindings(const std::vector<Binding>& rows, GridContext& ctx);

// The guidance sentence of control (array, index) in the rows, nullptr when it has none.
const char* GuideOf(const std::vector<Binding>& rows, const char* control, int index);
// The pattern of the rewrite on leaving text box (array, index), nullptr for none.
const char* LeavePatternOf(const std::vector<Binding>& rows, const char* control, int index);

// {====== Typed numbers: one rule for the number boxes and the number cells of the grids
// A typed text is taken only when it is one whole number (TypedNumber) within its field's range:
// any real, or after rounding (nearest, ties to even) a 16-bit or 32-bit whole number. Any other
// text is refused: a message names the item and says what is expected, the control shows its
// previous value again, nothing is stored and the focus returns to the control.
enum class NumberRange { Real, Int16, Int32 };

// The message for a refused text of the item, or the empty text when the text is taken. The
// empty text is no number here (an emptied box or cell is refused like "abc"); zeroMeans, when
// given, says what a 0 stands for and is named in the refusal of the empty text. A whole-number
// range refuses a fraction.
QString NumberRefusal(const QString& text, NumberRange range, const QString& item, const char* zeroMeans = nullptr);
// The message for a name (a text that the calculation input carries as a name) that holds a
// character the engine cannot read in it, or the empty text.
QString WordRefusal(const QString& text, const QString& item);
// The message for a taken value that the field at `field` of the model cannot hold as the project
// file and the calculation input write it: a fraction where the writer writes a whole number, a
// value too wide for its room. Empty when it fits. The model is left as it was.
QString FieldRefusal(ProjectData& model, const FieldRef& field, double value, const QString& item);
// The number of a text that has been taken (0 for any other text).
double TypedValue(const QString& text);

// Leaving box (array, index) of the rows: a refused number is told and the box shows its previous
// text with the focus back on it; a taken one is rewritten in the row's leave pattern. A text box
// or a box of no row is only rewritten. Call from the page's LostFocus handler.
void LeaveBox(const std::vector<Binding>& rows, GridContext& ctx, const char* control, int index);
// The text a number box had when it was last shown, entered or left with a number taken: what a
// refusal shows again.
void KeepAcceptedText(vbui::TextBox& box);

// How many texts have been refused since the program started: a caller that must not go on
// after a refusal (the page switch) compares the count before and after.
int NumberRefusals();
// The box of the latest refusal (nullptr once it is gone): a box on a tab not on show cannot take
// the cursor, so the caller that shows the tab gives it the cursor then.
QWidget* LastRefusedBox();

// The name of the item a box or a grid cell stands for, as the user reads it on the page: the
// label beside the box (or above it) with its frame's caption; the column heading and the row
// of a cell. A box may name itself by the property "itemName".
QString ItemName(const QWidget& box);
QString CellItemName(const vbui::ZorGrid& grid, int r, int c);

// Where the model keeps cell (r, c) of a grid, so that a typed cell is judged by the writer's
// room for its field: the routine is given a copy of the model (a probe it may change so that the
// cell's row is written) and gives the cell's field in it, nullopt for a cell of no field.
using CellField = std::function<std::optional<FieldRef>(ProjectData& probe, int r, int c)>;
void SetCellField(vbui::ZorGrid& grid, const ProjectData& model, CellField where);
// A text that names the grid in its cells' messages, before the row ("前杭側 ").
void SetRowCaption(vbui::ZorGrid& grid, const char* caption);
// The grid's column c takes 0 with a meaning of its own (see Binding::zeroMeans).
void SetColumnZeroMeans(vbui::ZorGrid& grid, int c, const char* meaning);
// The message that refuses a fraction in the whole-number column c, when it has its own.
void SetColumnFractionMessage(vbui::ZorGrid& grid, int c, const char* message);
// Rows of a grid whose cells the user may empty (a tide level not studied): they read 0.
void SetFreeRows(vbui::ZorGrid& grid, const std::vector<int>& rows);

// The grid's hooks: the number check of a typed cell, and the question before a list is cut.
std::optional<QString> CheckCellNumber(vbui::ZorGrid& grid, int r, int c, const QString& text);
bool AskEndList(vbui::ZorGrid& grid, int r, int c);
// Before a page is left: data in rows past a grid's list (typed after a gap, or a row whose key
// cell is empty) would not be kept. The user is asked: yes empties those rows, no keeps the page
// with the focus on the empty cell that ends the list (false).
bool KeepListsWhole(QWidget& page);
// }======

// Rewrites the box's text in the pattern when the text is a number; any other text, the empty
// text included, stays as it is.
void ReformatBox(vbui::TextBox& box, const char* pattern);
// The same rule on a text.
QString ReformatText(const QString& text, const QString& pattern);

// Puts the sentence into the guidance panel; a control without a sentence leaves the panel as it is.
void ShowGuide(vbui::Panel& panel, const char* sentence);

}  // namespace qpx::pages

// The binding engine's work: showing, comparing and storing a page's controls by its tables.
#include "Binding.h"
#include "CorrosionGrids.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "File_io.h"
#include "InputItems.h"
#include "VbNumber.h"

#include "bars.h"
#include "msgbox.h"

#include <QGroupBox>
#include <QLabel>
#include <QPointer>

#include <cmath>
#include <map>

namespace qpx::pages {

GridRoutines GridRoutinesOf(const char* control) {
    // The tables' only grid row: the corrosion grids of page 1. The other grids pass through
    // their pages' working copies and are no rows of a table.
    if (std::strcmp(control, "ZFLG_Fsk") == 0) return CorrosionGridRoutines();
    assert(!"a grid row of the tables without routines");
    return {[](GridContext&) {}, [](GridContext&) { return false; }, [](GridContext&) {}};
}

vbui::ControlArray<vbui::TextBox>& PageControls::texts(const char* name) { return in(texts_, name); }
vbui::ControlArray<vbui::OptionButton>& PageControls::options(const char* name) { return in(options_, name); }
vbui::ControlArray<vbui::ComboBox>& PageControls::combos(const char* name) { return in(combos_, name); }
vbui::ControlArray<vbui::CheckBox>& PageControls::checks(const char* name) { return in(checks_, name); }
vbui::ControlArray<vbui::ZorGrid>& PageControls::grids(const char* name) { return in(grids_, name); }
vbui::ControlArray<vbui::Label>& PageControls::labels(const char* name) { return in(labels_, name); }

namespace {

i16 idx(int i) { return static_cast<i16>(i); }

// Where the field stands in the model.
const void* addressOf(const FieldRef& f) {
    return std::visit([](auto* p) -> const void* { return p; }, f);
}

double numberOf(const FieldRef& f) {
    if (auto* d = std::get_if<double*>(&f)) return **d;
    if (auto* s = std::get_if<i16*>(&f)) return **s;
    if (auto* l = std::get_if<i32*>(&f)) return **l;
    return 0.0;
}

int codeOf(const FieldRef& f) { return static_cast<int>(numberOf(f)); }

void setCode(const FieldRef& f, int code) {
    if (auto* s = std::get_if<i16*>(&f)) **s = static_cast<i16>(code);
    else if (auto* d = std::get_if<double*>(&f)) **d = code;
}

double valOf(const QString& text) { return TypedValue(text); }

int refusals = 0;
QPointer<QWidget> lastRefused;
constexpr const char* kAccepted = "acceptedText";
constexpr const char* kItemName = "itemName";

NumberRange rangeOf(const Binding& b) { return b.stored == Stored::Integer ? NumberRange::Int16 : NumberRange::Real; }

// A taken number as the field keeps it: a whole number rounded to the nearest, ties to even.
double keptValue(double v, NumberRange range) {
    if (range == NumberRange::Int16) return CInt(v).value_or(0);
    if (range == NumberRange::Int32) return CLng(v).value_or(0);
    return v;
}

void refuse(const QString& message) {
    ++refusals;
    vbui::MsgBox(message, vbui::vbOKOnly | vbui::vbExclamation, QStringLiteral("入力エラー"));
}

// Tells why the box's text is refused, shows the box's previous text (or, for a box never
// shown, the field's value) again and hands it the cursor: its arrival selects the text and
// shows its guidance in the status bar.
void refuseBox(vbui::TextBox& box, const QString& message, const QString& fallback) {
    refuse(message);
    const QVariant kept = box.property(kAccepted);
    box.setText(kept.isValid() ? kept.toString() : fallback);
    lastRefused = &box;
    vbui::GiveFocus(box);
}

// Why the box's text of the row is refused: no number, out of the field's range, or a value the
// files cannot hold; empty when it is taken.
QString boxRefusal(const Binding& b, GridContext& ctx, vbui::TextBox& box) {
    const QString item = ItemName(box);
    const NumberRange range = rangeOf(b);
    const QString message = NumberRefusal(box.Text(), range, item, b.zeroMeans);
    if (!message.isEmpty()) return message;
    const double v = keptValue(TypedValue(box.Text()), range);
    if (b.low <= b.high) {
        const std::string pattern = b.leave ? b.leave : "0.000";
        const double kept = Val(FormatPattern(v, pattern));
        if (!(kept >= b.low && kept <= b.high))
            return QStringLiteral("「%1」には %2 から %3 までの数値を入力して下さい。")
                .arg(item, QString::fromStdString(FormatPattern(b.low, pattern)),
                     QString::fromStdString(FormatPattern(b.high, pattern)));
    }
    return FieldRefusal(ctx.model, b.field(ctx.model), v, item);
}

// A name row's box whose text is refused is told, restored and focused.
bool refuseWord(const Binding& b, GridContext& ctx, vbui::TextBox& box) {
    const QString message = WordRefusal(box.Text(), ItemName(box));
    if (message.isEmpty()) return false;
    refuseBox(box, message, QString::fromStdString(*std::get<std::string*>(b.field(ctx.model))));
    return true;
}

// A number row's box whose text is refused is told, restored and focused: what the commit then
// compares and stores is the previous value. A box that the design's own choices leave without
// input (the limit-state factors of an allowable-stress design) holds what the model holds, never
// a typed text: the check before a run judges it, naming the choice, at the choice's button.
void acceptRow(const Binding& b, GridContext& ctx) {
    if (b.kind != Kind::TextBox) return;
    if (b.field && ChoiceShowing(ctx.model, addressOf(b.field(ctx.model)))) return;
    if (b.word) refuseWord(b, ctx, ctx.controls.texts(b.control)(idx(b.index[0])));
    if (b.compared != Compared::Number) return;
    vbui::TextBox& box = ctx.controls.texts(b.control)(idx(b.index[0]));
    const QString message = boxRefusal(b, ctx, box);
    if (message.isEmpty()) return;
    refuseBox(box, message, QString::fromStdString(FormatPattern(numberOf(b.field(ctx.model)), b.pattern)));
}

// The code the store writes for an option group. Stored::Code: the first button of the row on
// gives the first code, anything else (the second on, or none) the last code. Stored::CodeOfOn:
// the code of the button that is on, the field's own value when none is.
int optionCode(const Binding& b, PageControls& c, const FieldRef& field) {
    auto& arr = c.options(b.control);
    if (b.stored == Stored::CodeOfOn) {
        for (size_t k = 0; k < b.index.size(); ++k)
            if (arr(idx(b.index[k])).Value()) return b.codes[k];
        return codeOf(field);
    }
    for (size_t k = 0; k + 1 < b.index.size(); ++k)
        if (arr(idx(b.index[k])).Value()) return b.codes[k];
    return b.codes.back();
}

// The code the store writes for a list: its position, or the position + 1.
int comboCode(const Binding& b, PageControls& c) {
    const int item = c.combos(b.control)(idx(b.index[0])).ListIndex();
    return b.stored == Stored::Item ? item : item + 1;
}

void showRow(const Binding& b, GridContext& ctx) {
    PageControls& c = ctx.controls;
    switch (b.kind) {
    case Kind::TextBox: {
        const FieldRef f = b.field(ctx.model);
        vbui::TextBox& box = c.texts(b.control)(idx(b.index[0]));
        if (b.shown == Shown::Text) {
            const std::string* s = std::get<std::string*>(f);
            box.setText(QString::fromStdString(*s));
        } else {
            box.setText(QString::fromStdString(FormatPattern(numberOf(f), b.pattern)));
            KeepAcceptedText(box);
        }
        break;
    }
    case Kind::Options: {
        const int v = codeOf(b.field(ctx.model));
        auto& arr = c.options(b.control);
        const bool known = std::find(b.codes.begin(), b.codes.end(), v) != b.codes.end();
        for (size_t k = 0; k < b.index.size(); ++k) {
            bool on = false;
            if (b.shown == Shown::OnWhenEq) on = v == b.codes[k];
            else if (b.shown == Shown::OnWhenEqElseLast) on = v == b.codes[k] || (!known && k + 1 == b.index.size());
            else if (b.shown == Shown::OnWhenEqOrBelow) on = v == b.codes[k] || (k == 0 && v < b.codes[0]);
            else on = k == 0 ? v == 0 : v != 0;  // Shown::OnWhen0Else
            arr(idx(b.index[k])).setValue(on);
        }
        break;
    }
    case Kind::ComboBox: {
        const int code = codeOf(b.field(ctx.model));
        c.combos(b.control)(idx(b.index[0])).setListIndex(b.shown == Shown::Item ? code : code - 1);
        break;
    }
    case Kind::CheckBox:
        c.checks(b.control)(idx(b.index[0])).setValue(codeOf(b.field(ctx.model)) != 0 ? 1 : 0);
        break;
    case Kind::Grid:
        GridRoutinesOf(b.control).load(ctx);
        break;
    }
}

bool rowDiffers(const Binding& b, GridContext& ctx) {
    PageControls& c = ctx.controls;
    switch (b.kind) {
    case Kind::TextBox: {
        const FieldRef f = b.field(ctx.model);
        const QString text = c.texts(b.control)(idx(b.index[0])).Text();
        if (b.compared == Compared::Text) return text.toStdString() != *std::get<std::string*>(f);
        // A 16-bit field is compared as the same value in double: a typed 50.5 differs from 50.
        return valOf(text) != numberOf(f);
    }
    case Kind::Options: {
        const FieldRef f = b.field(ctx.model);
        return optionCode(b, c, f) != codeOf(f);
    }
    case Kind::ComboBox:
        return comboCode(b, c) != codeOf(b.field(ctx.model));
    case Kind::CheckBox:
        return c.checks(b.control)(idx(b.index[0])).Value() != codeOf(b.field(ctx.model));
    case Kind::Grid:
        return GridRoutinesOf(b.control).differs(ctx);
    }
    return false;
}

void storeRow(const Binding& b, GridContext& ctx) {
    PageControls& c = ctx.controls;
    switch (b.kind) {
    case Kind::TextBox: {
        const FieldRef f = b.field(ctx.model);
        vbui::TextBox& box = c.texts(b.control)(idx(b.index[0]));
        if (b.stored == Stored::Text) {
            *std::get<std::string*>(f) = box.Text().toStdString();
        } else if (b.stored == Stored::Integer) {
            // The text has been taken (acceptRow): its rounded value fits 16 bits.
            const i16 v = CInt(valOf(box.Text())).value_or(0);
            setCode(f, v);
            // The box shows what the model now holds (a rounded number), so that
            // the next commit finds no change nobody made.
            if (valOf(box.Text()) != v) box.setText(QString::fromStdString(FormatPattern(v, b.pattern)));
        } else if (auto* d = std::get_if<double*>(&f)) {
            **d = valOf(box.Text());
        }
        break;
    }
    case Kind::Options: {
        const FieldRef f = b.field(ctx.model);
        setCode(f, optionCode(b, c, f));
        break;
    }
    case Kind::ComboBox:
        setCode(b.field(ctx.model), comboCode(b, c));
        break;
    case Kind::CheckBox:
        setCode(b.field(ctx.model), c.checks(b.control)(idx(b.index[0])).Value());
        break;
    case Kind::Grid:
        GridRoutinesOf(b.control).store(ctx);
        break;
    }
}

}  // namespace

void ShowBindings(const std::vector<Binding>& rows, GridContext& ctx) {
    for (const Binding& b : rows) showRow(b, ctx);
}

bool BindingsDiffer(const std::vector<Binding>& rows, GridContext& ctx) {
    for (const Binding& b : rows) acceptRow(b, ctx);
    bool differs = false;
    for (const Binding& b : rows) differs = rowDiffers(b, ctx) || differs;
    return differs;
}

void StoreBindings(const std::vector<Binding>& rows, GridContext& ctx) {
    for (const Binding& b : rows) acceptRow(b, ctx);
    for (const Binding& b : rows) storeRow(b, ctx);
}

namespace {
const Binding* rowOf(const std::vector<Binding>& rows, const char* control, int index, size_t& at) {
    for (const Binding& b : rows) {
        if (std::string_view(b.control) != control) continue;
        for (size_t k = 0; k < b.index.size(); ++k)
            if (b.index[k] == index) {
                at = k;
                return &b;
            }
    }
    return nullptr;
}
}  // namespace

const char* GuideOf(const std::vector<Binding>& rows, const char* control, int index) {
    size_t k = 0;
    const Binding* b = rowOf(rows, control, index, k);
    if (!b || b->guide.empty()) return nullptr;
    return b->guide.size() == 1 ? b->guide[0] : b->guide[k];
}

const char* LeavePatternOf(const std::vector<Binding>& rows, const char* control, int index) {
    size_t k = 0;
    const Binding* b = rowOf(rows, control, index, k);
    return b && b->kind == Kind::TextBox ? b->leave : nullptr;
}

QString ReformatText(const QString& text, const QString& pattern) {
    // An empty (or blank) text stays as it is: in a grid it is an empty cell, not a 0.
    if (text.trimmed().isEmpty()) return text;
    const std::optional<double> v = TypedNumber(text.toStdString());
    if (!v) return text;
    return QString::fromStdString(FormatPattern(*v, pattern.toStdString()));
}

QString NumberRefusal(const QString& text, NumberRange range, const QString& item, const char* zeroMeans) {
    const QString noNumber = QStringLiteral("「%1」には数値を入力して下さい。").arg(item);
    // An emptied box is no 0: the user may have meant to type a value over it.
    if (text.trimmed().isEmpty())
        return zeroMeans ? noNumber + QStringLiteral("\r\n0 を入力してください（0＝%1）").arg(QString::fromUtf8(zeroMeans))
                         : noNumber;
    const std::optional<double> v = TypedNumber(text.toStdString());
    if (!v) return noNumber;
    // A whole-number field takes no fraction: nothing is rounded without a word.
    if (range != NumberRange::Real && std::isfinite(*v) && *v != std::trunc(*v))
        return QStringLiteral("「%1」には整数を入力して下さい。").arg(item);
    const bool fits = range == NumberRange::Real                  ? true
                      : range == NumberRange::Int16 ? CInt(*v).has_value()
                                                    : CLng(*v).has_value();
    if (fits) return {};
    const char* span = range == NumberRange::Int16 ? "-32768 から 32767" : "-2147483648 から 2147483647";
    return QStringLiteral("「%1」には %2 までの整数を入力して下さい。").arg(item, QString::fromUtf8(span));
}

double TypedValue(const QString& text) { return TypedNumber(text.toStdString()).value_or(0.0); }

namespace {

void setNumber(const FieldRef& f, double v) {
    if (auto* d = std::get_if<double*>(&f)) **d = v;
    else if (auto* s = std::get_if<i16*>(&f)) **s = static_cast<i16>(v);
    else if (auto* l = std::get_if<i32*>(&f)) **l = static_cast<i32>(v);
}


}  // namespace

QString WordRefusal(const QString& text, const QString& item) {
    const std::optional<std::string> fault = File_io::WordFault(text.toStdString(), item.toStdString());
    return fault ? QString::fromStdString(*fault) : QString();
}

QString FieldRefusal(ProjectData& model, const FieldRef& field, double value, const QString& item) {
    const void* at = addressOf(field);
    if (!at) return {};
    const auto usesWith = [&](double v) {
        const double before = numberOf(field);
        setNumber(field, v);
        std::vector<File_io::FieldUse> uses = File_io::FieldUses(model);
        setNumber(field, before);
        return uses;
    };
    std::vector<File_io::FieldUse> uses = usesWith(value);
    // A negative that the page stores as a value of its own is judged as that value.
    const auto own = std::find_if(uses.begin(), uses.end(), [at](const File_io::FieldUse& u) { return u.field == at; });
    if (own != uses.end() && own->negativeStoredAs && value < 0.0) {
        value = *own->negativeStoredAs;
        uses = usesWith(value);
    }
    for (const File_io::FieldUse& u : uses) {
        if (u.field != at) continue;
        if (const std::optional<std::string> fault = File_io::FieldFault(u, value, item.toStdString()))
            return QString::fromStdString(*fault);
    }
    return {};
}

void KeepAcceptedText(vbui::TextBox& box) { box.setProperty(kAccepted, box.Text()); }

int NumberRefusals() { return refusals; }

QWidget* LastRefusedBox() { return lastRefused.data(); }

namespace {

// Leaving a number box of the row: refused, or rewritten in the pattern (a whole number first
// rounded as the field keeps it).
void leaveNumber(const Binding& b, GridContext& ctx, vbui::TextBox& box) {
    const NumberRange range = rangeOf(b);
    const char* pattern = b.leave;
    const QString message = boxRefusal(b, ctx, box);
    if (!message.isEmpty()) {
        refuseBox(box, message, QString::fromStdString(FormatPattern(numberOf(b.field(ctx.model)), b.pattern)));
        return;
    }
    if (pattern && !box.Text().trimmed().isEmpty()) {
        const double v = keptValue(TypedValue(box.Text()), range);
        const QString t = QString::fromStdString(FormatPattern(v, pattern));
        if (t != box.Text()) box.setText(t);
    }
    KeepAcceptedText(box);
}

}  // namespace

void LeaveBox(const std::vector<Binding>& rows, GridContext& ctx, const char* control, int index) {
    size_t k = 0;
    const Binding* b = rowOf(rows, control, index, k);
    vbui::TextBox& box = ctx.controls.texts(control)(idx(index));
    if (b && b->kind == Kind::TextBox && b->word && refuseWord(*b, ctx, box)) return;
    if (!b || b->kind != Kind::TextBox || b->compared != Compared::Number) {
        ReformatBox(box, b && b->kind == Kind::TextBox ? b->leave : nullptr);
        return;
    }
    leaveNumber(*b, ctx, box);
}

namespace {

QString captionOf(const QWidget* w) {
    if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text().simplified();
    return {};
}

}  // namespace

namespace {

// A label that gives only a unit ("(m)", "(度)") names no item by itself.
bool isUnit(const QString& caption) { return caption.startsWith(QLatin1Char('(')) || caption.startsWith(QStringLiteral("（")); }

// The nearest label above the rectangle (in the coordinates of parent) over its middle.
const QLabel* labelAbove(const QWidget& parent, const QRect& at) {
    const QLabel* above = nullptr;
    for (const QLabel* l : parent.findChildren<const QLabel*>(Qt::FindDirectChildrenOnly)) {
        const QRect g = l->geometry();
        if (l->text().trimmed().isEmpty() || g.bottom() > at.top() + 2) continue;
        if (g.left() > at.center().x() || g.right() < at.center().x()) continue;
        if (!above || g.bottom() > above->geometry().bottom()) above = l;
    }
    return above;
}

}  // namespace

QString ItemName(const QWidget& box) {
    const QVariant own = box.property(kItemName);
    if (own.isValid()) return own.toString();
    const QWidget* parent = box.parentWidget();
    if (!parent) return box.objectName();
    const QRect at = box.geometry();
    // The labels on the box's line to its left, nearest first: the item's caption, with the unit
    // label that may stand between it and the box.
    std::vector<const QLabel*> left;
    for (const QLabel* l : parent->findChildren<const QLabel*>(Qt::FindDirectChildrenOnly)) {
        const QRect g = l->geometry();
        if (!l->text().trimmed().isEmpty() && g.center().y() >= at.top() && g.center().y() <= at.bottom() &&
            g.right() <= at.left() + 2)
            left.push_back(l);
    }
    std::sort(left.begin(), left.end(),
              [](const QLabel* x, const QLabel* y) { return x->geometry().right() > y->geometry().right(); });
    QString name;
    if (!left.empty()) {
        name = captionOf(left[0]);
        if (isUnit(name) && left.size() > 1) name = captionOf(left[1]) + QLatin1Char(' ') + name;
    }
    // The column heading above the box, in its frame or, for a frame of rows, above the frame.
    const QLabel* above = labelAbove(*parent, at);
    if (!above && parent->parentWidget() && qobject_cast<const QGroupBox*>(parent))
        above = labelAbove(*parent->parentWidget(), at.translated(parent->pos()));
    if (above) name = name.isEmpty() ? captionOf(above) : name + QStringLiteral("・") + captionOf(above);
    const auto* frame = qobject_cast<const QGroupBox*>(parent);
    const QString caption = frame ? frame->title().simplified() : QString();
    if (name.isEmpty()) return caption.isEmpty() ? box.objectName() : caption;
    return caption.isEmpty() ? name : name + QStringLiteral("（") + caption + QStringLiteral("）");
}

namespace {
QString rowCaptionOf(const vbui::ZorGrid& grid);
}  // namespace

QString CellItemName(const vbui::ZorGrid& grid, int r, int c) {
    const QString heading = grid.Cell(0, c).simplified();
    const QString caption = grid.Cell(r, 0).trimmed();
    // Rows named in their first column (the tide levels) go by that name, numbered rows by number.
    const bool named = !caption.isEmpty() && !TypedNumber(caption.toStdString());
    const QString row = named ? caption : QStringLiteral("%1行目").arg(r - grid.FixedRows() + 1);
    return heading + QStringLiteral("（") + rowCaptionOf(grid) + row + QStringLiteral("）");
}

namespace {

// What the page has told a grid: where its cells are kept, the meanings of 0, the rows free to be
// empty. Forgotten with the grid.
struct GridNotes {
    const ProjectData* model = nullptr;
    CellField where;
    std::map<int, const char*> zeroMeans;
    std::map<int, const char*> fraction;
    std::vector<int> freeRows;
    QString rowCaption;
};
std::map<const vbui::ZorGrid*, GridNotes>& notes() {
    static std::map<const vbui::ZorGrid*, GridNotes> n;
    return n;
}
GridNotes& notesOf(vbui::ZorGrid& grid) {
    auto [it, added] = notes().try_emplace(&grid);
    if (added) QObject::connect(&grid, &QObject::destroyed, [g = &grid] { notes().erase(g); });
    return it->second;
}
const GridNotes* findNotes(const vbui::ZorGrid& grid) {
    const auto it = notes().find(&grid);
    return it == notes().end() ? nullptr : &it->second;
}

QString rowCaptionOf(const vbui::ZorGrid& grid) {
    const GridNotes* n = findNotes(grid);
    return n ? n->rowCaption : QString();
}

// Whether the user may empty cell (r, c): it ends a list (its key cell, or any cell of a list
// without a key), its row is past the list's end, or its row is free to be empty.
bool mayEmpty(const vbui::ZorGrid& grid, int r, int c) {
    if (const GridNotes* n = findNotes(grid))
        if (std::find(n->freeRows.begin(), n->freeRows.end(), r) != n->freeRows.end()) return true;
    if (grid.ListEnd() >= vbui::zgKeyCol) return c == grid.ListEnd() || grid.Cell(r, grid.ListEnd()).isEmpty();
    // A list without a key ends at a row emptied cell by cell: each of its cells may go.
    return grid.ListEnd() == vbui::zgAnyCell;
}

}  // namespace

void SetCellField(vbui::ZorGrid& grid, const ProjectData& model, CellField where) {
    GridNotes& n = notesOf(grid);
    n.model = &model;
    n.where = std::move(where);
}

void SetRowCaption(vbui::ZorGrid& grid, const char* caption) { notesOf(grid).rowCaption = QString::fromUtf8(caption); }

void SetColumnZeroMeans(vbui::ZorGrid& grid, int c, const char* meaning) { notesOf(grid).zeroMeans[c] = meaning; }

void SetColumnFractionMessage(vbui::ZorGrid& grid, int c, const char* message) { notesOf(grid).fraction[c] = message; }

void SetFreeRows(vbui::ZorGrid& grid, const std::vector<int>& rows) { notesOf(grid).freeRows = rows; }

std::optional<QString> CheckCellNumber(vbui::ZorGrid& grid, int r, int c, const QString& text) {
    const GridNotes* n = findNotes(grid);
    const NumberRange range = grid.ColNumbers(c) == vbui::zgInt16   ? NumberRange::Int16
                              : grid.ColNumbers(c) == vbui::zgInt32 ? NumberRange::Int32
                                                                    : NumberRange::Real;
    const QString item = CellItemName(grid, r, c);
    if (text.trimmed().isEmpty()) {
        // An empty cell that ends a list, or of a row nobody reads, stays empty (it reads 0);
        // any other emptied cell is no number.
        if (mayEmpty(grid, r, c)) return text;
        const char* zero = nullptr;
        if (n && n->zeroMeans.count(c)) zero = n->zeroMeans.at(c);
        refuse(NumberRefusal(text, range, item, zero));
        return std::nullopt;
    }
    QString message = NumberRefusal(text, range, item);
    const std::optional<double> typed = TypedNumber(text.toStdString());
    if (typed && range != NumberRange::Real && *typed != std::trunc(*typed) && n && n->fraction.count(c))
        message = QStringLiteral("「%1」：").arg(item) + QString::fromUtf8(n->fraction.at(c));
    const double value = keptValue(TypedValue(text), range);
    if (message.isEmpty() && n && n->model && n->where) {
        ProjectData probe = *n->model;
        if (const std::optional<FieldRef> field = n->where(probe, r, c)) message = FieldRefusal(probe, *field, value, item);
    }
    if (!message.isEmpty()) {
        refuse(message);
        return std::nullopt;
    }
    const QString pattern = grid.ColFormat(c);
    if (pattern.isEmpty()) return text;
    return QString::fromStdString(FormatPattern(value, pattern.toStdString()));
}

bool KeepListsWhole(QWidget& page) {
    for (vbui::ZorGrid* g : page.findChildren<vbui::ZorGrid*>()) {
        g->EndEdit();
        const int r = g->StrayFrom();
        if (r < 0) continue;
        const int c = g->ListEndCol();
        const QString text =
            QStringLiteral("「%1」が空欄のため、%2行目から下の行のデータは保存されません。\r\n削除してよろしいですか？")
                .arg(CellItemName(*g, r, c))
                .arg(r - g->FixedRows() + 1);
        if (vbui::MsgBox(text, vbui::vbYesNo | vbui::vbQuestion | vbui::vbDefaultButton2, QStringLiteral("確認")) !=
            vbui::vbYes) {
            g->refocus(r, c);
            return false;
        }
        g->ClearRowsFrom(r);
    }
    return true;
}

bool AskEndList(vbui::ZorGrid& grid, int r, int c) {
    const QString text = QStringLiteral("「%1」を空欄にすると、%2行目から下の行のデータが削除されます。\r\n削除してよろしいですか？")
                             .arg(CellItemName(grid, r, c))
                             .arg(r - grid.FixedRows() + 1);
    return vbui::MsgBox(text, vbui::vbYesNo | vbui::vbQuestion | vbui::vbDefaultButton2, QStringLiteral("確認")) ==
           vbui::vbYes;
}

void ReformatBox(vbui::TextBox& box, const char* pattern) {
    if (!pattern) return;
    const QString t = ReformatText(box.Text(), QString::fromUtf8(pattern));
    if (t != box.Text()) box.setText(t);
}

void ShowGuide(vbui::Panel& panel, const char* sentence) {
    if (sentence) panel.setText(QString::fromUtf8(sentence));
}

}  // namespace qpx::pages

#include "Binding.h"

#include <algorithm>

#include "VbNumber.h"

#include "bars.h"

#include <cmath>

namespace qpx::pages {

vbui::ControlArray<vbui::TextBox>& PageControls::texts(const char* name) { return in(texts_, name); }
vbui::ControlArray<vbui::OptionButton>& PageControls::options(const char* name) { return in(options_, name); }
vbui::ControlArray<vbui::ComboBox>& PageControls::combos(const char* name) { return in(combos_, name); }
vbui::ControlArray<vbui::CheckBox>& PageControls::checks(const char* name) { return in(checks_, name); }
vbui::ControlArray<vbui::ZorGrid>& PageControls::grids(const char* name) { return in(grids_, name); }
vbui::ControlArray<vbui::Label>& PageControls::labels(const char* name) { return in(labels_, name); }

namespace {

i16 idx(int i) { return static_cast<i16>(i); }

double numberOf(const FieldRef& f) {
    if (auto* d = std::get_if<double*>(&f)) return **d;
    if (auto* s = std::get_if<i16*>(&f)) return **s;
    return 0.0;
}

int codeOf(const FieldRef& f) { return static_cast<int>(numberOf(f)); }

void setCode(const FieldRef& f, int code) {
    if (auto* s = std::get_if<i16*>(&f)) **s = static_cast<i16>(code);
    else if (auto* d = std::get_if<double*>(&f)) **d = code;
}

double valOf(const QString& text) { return Val(text.toStdString()); }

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
        b.grid.load(ctx);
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
        return b.grid.differs(ctx);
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
            const i16 v = CIntSaturated(valOf(box.Text()));
            setCode(f, v);
            // The box shows what the model now holds (a rounded or saturated number), so that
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
        b.grid.store(ctx);
        break;
    }
}

}  // namespace

void ShowBindings(const std::vector<Binding>& rows, GridContext& ctx) {
    for (const Binding& b : rows) showRow(b, ctx);
}

bool BindingsDiffer(const std::vector<Binding>& rows, GridContext& ctx) {
    bool differs = false;
    for (const Binding& b : rows) differs = rowDiffers(b, ctx) || differs;
    return differs;
}

void StoreBindings(const std::vector<Binding>& rows, GridContext& ctx) {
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
    const std::string t = text.toStdString();
    if (!IsNumeric(t)) return text;
    return QString::fromStdString(FormatPattern(Val(t), pattern.toStdString()));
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

// Making a page's frames, labels, boxes and option buttons at their places.
#include "PageBuild.h"

namespace qpx::pages {

// The position is relative to the parent, which also owns the new frame, so callers keep the
// pointer only for further setup.
vbui::Frame* frame(QWidget* parent, const char* caption, int x, int y, int w, int h) {
    auto* f = new vbui::Frame(QString::fromUtf8(caption), parent);
    f->setGeometry(x, y, w, h);
    return f;
}

vbui::Label* label(QWidget* parent, const char* caption, int x, int y, int w, Qt::Alignment a) {
    auto* l = new vbui::Label(QString::fromUtf8(caption), parent);
    l->setGeometry(x, y, w, kRow);
    // Vertical centring is added here, so callers pass a horizontal flag alone; a vertical one
    // would be combined with it.
    l->setAlignment(a | Qt::AlignVCenter);
    return l;
}

// The index is narrowed to int16_t, so it must fit there. The height is fixed at kRow: rows less
// than 22 pixels apart overlap.
vbui::TextBox* box(vbui::ControlArray<vbui::TextBox>& arr, int i, QWidget* parent, int x, int y, int w) {
    auto* t = arr.add(static_cast<int16_t>(i), new vbui::TextBox(parent));
    t->setGeometry(x, y, w, kRow);
    return t;
}

vbui::TextBox* numberBox(vbui::ControlArray<vbui::TextBox>& arr, int i, QWidget* parent, int x, int y, int w) {
    // box() already adds the control to arr under i, so it must not be added again here.
    vbui::TextBox* t = box(arr, i, parent, x, y, w);
    t->setAlignment(Qt::AlignRight);
    return t;
}

vbui::OptionButton* option(vbui::ControlArray<vbui::OptionButton>& arr, int i, const char* caption, QWidget* parent,
                           int x, int y, int w) {
    auto* o = arr.add(static_cast<int16_t>(i), new vbui::OptionButton(QString::fromUtf8(caption), parent));
    o->setGeometry(x, y, w, kRow);
    return o;
}

vbui::Label* label(vbui::ControlArray<vbui::Label>& arr, int i, QWidget* parent, const char* caption, int x, int y,
                   int w, Qt::Alignment a) {
    // The QWidget* as first argument picks the plain overload, so this does not call itself.
    return arr.add(static_cast<int16_t>(i), label(parent, caption, x, y, w, a));
}

vbui::ComboBox* list(vbui::ControlArray<vbui::ComboBox>& arr, int i, QWidget* parent,
                     std::initializer_list<const char*> items, int x, int y, int w) {
    auto* c = arr.add(static_cast<int16_t>(i), new vbui::ComboBox(parent));
    // Each caption is converted at once, so the pointers need only last for the call.
    for (const char* item : items) c->AddItem(QString::fromUtf8(item));
    c->setGeometry(x, y, w, kRow);
    return c;
}

}  // namespace qpx::pages

// Makers of a page's controls at a place in pixels, each added to its control array. A page
// makes its controls in the order the Tab key visits them.
#pragma once

#include "control_array.h"
#include "controls.h"

namespace qpx::pages::build {

inline constexpr int kRow = 22;  // height of a box, a button or a one-line label

inline vbui::Frame* frame(QWidget* parent, const char* caption, int x, int y, int w, int h) {
    auto* f = new vbui::Frame(QString::fromUtf8(caption), parent);
    f->setGeometry(x, y, w, h);
    return f;
}

inline vbui::Label* label(QWidget* parent, const char* caption, int x, int y, int w,
                          Qt::Alignment a = Qt::AlignLeft) {
    auto* l = new vbui::Label(QString::fromUtf8(caption), parent);
    l->setGeometry(x, y, w, kRow);
    l->setAlignment(a | Qt::AlignVCenter);
    return l;
}

// A label that is also an element of its page's label array (its enabled state follows a rule).
inline vbui::Label* label(vbui::ControlArray<vbui::Label>& arr, int i, QWidget* parent, const char* caption, int x,
                          int y, int w, Qt::Alignment a = Qt::AlignLeft) {
    return arr.add(static_cast<int16_t>(i), label(parent, caption, x, y, w, a));
}

// A number box: figures line up on the right.
inline vbui::TextBox* numberBox(vbui::ControlArray<vbui::TextBox>& arr, int i, QWidget* parent, int x, int y, int w) {
    auto* t = arr.add(static_cast<int16_t>(i), new vbui::TextBox(parent));
    t->setGeometry(x, y, w, kRow);
    t->setAlignment(Qt::AlignRight);
    return t;
}

inline vbui::OptionButton* option(vbui::ControlArray<vbui::OptionButton>& arr, int i, const char* caption,
                                  QWidget* parent, int x, int y, int w) {
    auto* o = arr.add(static_cast<int16_t>(i), new vbui::OptionButton(QString::fromUtf8(caption), parent));
    o->setGeometry(x, y, w, kRow);
    return o;
}

inline vbui::ComboBox* list(vbui::ControlArray<vbui::ComboBox>& arr, int i, QWidget* parent,
                            std::initializer_list<const char*> items, int x, int y, int w) {
    auto* c = arr.add(static_cast<int16_t>(i), new vbui::ComboBox(parent));
    for (const char* item : items) c->AddItem(QString::fromUtf8(item));
    c->setGeometry(x, y, w, kRow);
    return c;
}

}  // namespace qpx::pages::build

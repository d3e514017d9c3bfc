// Making the controls of a page: frames, labels, boxes and option buttons placed in pixels in
// their container, and added to their control arrays where the page names them.
#pragma once

#include "control_array.h"
#include "controls.h"

namespace qpx::pages {

inline constexpr int kRow = 22;  // height of a box, a button or a one-line label

vbui::Frame* frame(QWidget* parent, const char* caption, int x, int y, int w, int h);
vbui::Label* label(QWidget* parent, const char* caption, int x, int y, int w, Qt::Alignment a = Qt::AlignLeft);
vbui::TextBox* box(vbui::ControlArray<vbui::TextBox>& arr, int i, QWidget* parent, int x, int y, int w);
// A number box: figures line up on the right.
vbui::TextBox* numberBox(vbui::ControlArray<vbui::TextBox>& arr, int i, QWidget* parent, int x, int y, int w);
vbui::OptionButton* option(vbui::ControlArray<vbui::OptionButton>& arr, int i, const char* caption, QWidget* parent,
                           int x, int y, int w);
// A label that is also an element of its page's label array (its enabled state follows a rule).
vbui::Label* label(vbui::ControlArray<vbui::Label>& arr, int i, QWidget* parent, const char* caption, int x, int y,
                   int w, Qt::Alignment a = Qt::AlignLeft);
// A drop-down list with its items.
vbui::ComboBox* list(vbui::ControlArray<vbui::ComboBox>& arr, int i, QWidget* parent,
                     std::initializer_list<const char*> items, int x, int y, int w);

// The events of a page's text boxes: the focus arriving selects the whole text and shows the
// box's guidance, as the pointer moving over it does; leaving it runs the page's rewrite.
// hint(index, 1, 0) is the page's guidance procedure, lostFocus(index) its LostFocus handler.
template <class Hint, class LostFocus>
void wireTextBoxes(vbui::ControlArray<vbui::TextBox>& boxes, QObject* context, Hint hint, LostFocus lostFocus) {
    boxes.connect(&vbui::TextBox::GotFocus, context, [&boxes, hint](int16_t i) {
        boxes(i).SelectAll();
        hint(i, 1, 0);
    });
    boxes.connect(&vbui::TextBox::MouseMove, context, [hint](int16_t i, int, int, int, int) { hint(i, 1, 0); });
    boxes.connect(&vbui::TextBox::LostFocus, context, lostFocus);
}

}  // namespace qpx::pages

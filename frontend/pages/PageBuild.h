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

}  // namespace qpx::pages

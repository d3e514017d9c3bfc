// The nine pages of the main window as data: the page toolbar's key and caption, the data
// menu's caption, and each tab with its caption and the container that carries its controls.
#pragma once

#include <array>
#include <vector>

namespace qpx {

struct TabSpec {
    const char* caption;
    const char* container;  // control array of the container frame; nullptr: a plain page
    int index;              // the container's index in its array
};

struct PageSpec {
    const char* key;         // Toolbar2 button key
    const char* button;      // Toolbar2 button caption
    const char* menu;        // mnuDataIn caption
    std::vector<TabSpec> tabs;
};

inline constexpr int kPageCount = 9;
inline constexpr int kInputPages = 8;  // page 9 is the section view

const std::array<PageSpec, kPageCount>& Pages();

}  // namespace qpx

// The items of the project file as the pages name them, for the messages of the reader and the
// writer. Both name a field internally by where it stands in the model ("SoilProfile[0].n[2]");
// the user meets only the page, the box or the grid cell and its row ("〔土質条件〕N値(回)
// （前杭側 3行目）"), never a member of the program's data. Items no page shows (the zone rates
// of the older corrosion input, kept in the file) are named by their label in the file.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qpx::File_io {

// A field's model name without its indices ("SoilProfile.n" for "SoilProfile[0].n[2]"), with the
// wording of each element: the indices in the order they stand in the name.
struct ItemWordingRec {
    std::string pattern;
    std::function<std::string(const std::vector<int>&)> words;
    std::vector<int> room;  // the room of each index, for tests that name every element
};
const std::vector<ItemWordingRec>& ItemWordings();

// A model name without its indices ("SoilProfile.n") and the indices in the order they stand.
std::pair<std::string, std::vector<int>> SplitModelName(std::string_view name);

// The page's wording of a model name the reader or the writer uses. A text that is no model name
// (a label of the file, "$形状") is returned as it stands; a model name the table lacks gives
// "（不明な項目）", which a test keeps from happening.
std::string ItemWording(std::string_view modelName);

}  // namespace qpx::File_io

// A page file in the text-page form that the report viewer reads: the file's own name, the
// number of page lines, then the lines (cp932, CR LF). The check-list pages and the pages that
// the input-conditions chapter fills itself are written this way.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Creates name in dir (fatal, naming it, when it cannot be created or written).
void write_text_page(const std::filesystem::path& dir, std::string_view name, const std::vector<std::string>& lines);
// Same, for a page whose own name line is spelt otherwise than its file (a lower-case name).
void write_text_page(const std::filesystem::path& dir, std::string_view name, std::string_view name_line,
                     const std::vector<std::string>& lines);

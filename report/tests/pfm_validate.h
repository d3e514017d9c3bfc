// The structural check of a page template (.PFM) or fixed drawing (.PZK) as the program writes
// it, against what the template manifest says of it.
#pragma once

#include "pfm_source.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

// The problems of one file; empty when it passes.
std::vector<std::string> pfm_validate(std::string_view name, std::string_view bytes, const PfmAttrs& desc);

// The value fields of a page's text: field number -> the width of each occurrence. A "$" that
// begins neither a field nor "$U", "$S", "$Z" is reported in problems.
std::map<int, std::vector<int>> pfm_markers(const std::vector<std::string>& lines, std::vector<std::string>& problems);

// The lines of a file that ends every line with CR LF; a bare CR or LF, or a last line without
// its line end, is reported in problems.
std::vector<std::string> pfm_lines(std::string_view bytes, std::vector<std::string>& problems);

// A table page's cell lines (every third line after the widths line), or a text page's lines:
// the lines that may hold fields. Empty for a file too short to be a page.
std::vector<std::string> pfm_field_lines(const std::vector<std::string>& lines, bool& is_text);

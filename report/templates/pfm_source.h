// The page templates and fixed drawings as the repository keeps them, and how they become the
// bytes the program writes.
//
// Each template is one UTF-8 data file under data/<writer>/, named after the file it becomes
// with ".txt" added (a template that differs by h14_sw has two: ".h14-0.txt" for h14_sw 0 and
// ".h14-1.txt" for any other value). Every line of a data file ends with the mark "|", which
// the conversion removes: trailing blanks count in many template lines, and the mark keeps an
// editor from stripping one unseen. Tabs are refused (the pages are laid out in blanks). A mark
// "{{steelG.what}}" stands for a value of steel code G (1 or 2) as rules/steel_grade.h holds it
// (name, kst0 to kst8, kcoef, knum), so that a page of the steels' values repeats none of them;
// a mark that names nothing fails the build.
//
// manifest.txt lists the writers and their files in the order each writes them:
//     writer <name> for=<section writer that names its pages> [when=<switch>:<value>|other]
//       <FILE> [h14] [empty-lines] [second-height] [extra-cells] [NN:W[/W...]]...
// NN:W gives a field of the page and its width in grid columns (several widths when the field
// occurs with different widths); empty-lines and second-height allow a fixed drawing its empty
// lines and its second height line; extra-cells lets the lines of a table page hold more
// entries than its head has columns.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The cp932 bytes with CR LF line ends of a data file's text; nullopt with a message naming the
// line when a line lacks its end mark, holds a tab, or holds a character cp932 cannot encode.
std::optional<std::string> pfm_from_source(std::string_view utf8, std::string& error);

// What the manifest says of one page.
struct PfmAttrs {
    std::map<int, std::vector<int>> fields;   // field number -> its widths
    bool h14 = false, empty_lines = false, second_height = false, extra_cells = false;
};

// The attributes after the file name on a manifest page line; nullopt and a message when one
// cannot be read.
std::optional<PfmAttrs> pfm_parse_attrs(std::string_view attrs, std::string& error);

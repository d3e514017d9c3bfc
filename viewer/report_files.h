// The three kinds of files of a report set, as the viewer reads them: section lists (*.PDT),
// page templates (*.PFM) and drawings (*.PZK). Nothing here fails: a file that is missing or
// malformed comes back with what could be read and a problem text (UTF-8) saying where reading
// stopped, so that the sheets show as much as there is.
#pragma once

#include "grid_text.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace viewer {

// One line of a section list after its two head lines.
struct ListEntry {
    enum Kind {
        Heading,    // "$M0".."$M3": level and text
        Caption,    // "$N0".."$N3": level and text
        Page,       // "$0"/"$1": a page, a page with a drawing over it, or a drawing alone
        Keep,       // "$R n": keep the next count pages together
        HeadStart,  // "$H  name": the head page repeated on continuation sheets
        HeadEnd,    // "$H" alone
        Bad,        // a line that does not parse: text holds it
    } kind = Bad;
    int level = 0;
    std::string text;            // cp932
    bool new_sheet = false;      // "$1"
    std::string page, drawing;   // file names; page empty for a drawing alone
    FieldValues fields;          // the field lines that follow a page or head line
    int count = 0;               // Keep
    int line_no = 0;
};

struct SectionList {
    std::string file;
    std::string title;       // line 1 (cp932)
    std::string date_line;   // line 2 (cp932)
    std::vector<ListEntry> entries;
    std::vector<std::string> problems;   // UTF-8, one per line that does not parse
};

// The section lists of the folder: every CW_NN*.PDT, in the order of their two-digit numbers
// (names of one number in name order).
std::vector<std::string> section_list_names(const std::filesystem::path& dir);
SectionList read_section_list(const std::filesystem::path& dir, const std::string& name);

struct TableCell {
    char align = '2';                        // '1' right, '2' left, '3' centred
    bool merged = false;                     // "@": joined to the cell on its left
    std::string text;                        // cp932, may hold fields and markup
    std::array<bool, 4> border{};            // left, bottom, right, top
};

struct PageFile {
    std::string name;
    bool found = false;
    bool table = false;
    std::vector<std::string> lines;          // text page
    int placement = 0;                       // table page
    std::vector<int> widths;
    std::vector<std::vector<TableCell>> rows;
    bool has_closing = false;
    std::vector<std::array<bool, 4>> closing;
    std::string problem;                     // empty when the whole file was read
    int height_lines() const { return static_cast<int>(table ? rows.size() : lines.size()); }
};
PageFile read_page_file(const std::filesystem::path& dir, const std::string& name);

struct DrawRecord {
    char kind = 'L';            // L, K, Y, P, A
    std::array<int, 7> v{};     // the numbers in the order of the record
    std::string text;           // K: the text line (cp932)
};

struct DrawingFile {
    std::string name;
    bool found = false;
    int height_lines = 0;       // the second number of the height line
    std::vector<DrawRecord> records;
    std::string problem;
};
DrawingFile read_drawing_file(const std::filesystem::path& dir, const std::string& name);

}  // namespace viewer

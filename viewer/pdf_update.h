// Two mends of a PDF that Qt's writer has finished.
//  - An outline (bookmarks), added as an incremental update: the file keeps its bytes and gets
//    new objects, a new catalog and a cross-reference section after them. Qt's writer has none.
//  - The text a reader copies or searches: Qt names each glyph by the lowest code point the font
//    maps to it, and CJK fonts share one glyph among several code points (入 with the radical
//    U+2F0A, ・ with U+2027), so the PDF's text said other characters than the page shows. The
//    painter knows which characters it drew and gives the replacements.
//  - Raised text (10³, kN/m³): the painter draws it in a face of its own, whose text is then
//    read as the superscript characters.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace viewer {

struct OutlineEntry {
    int level = 0;        // 0 is the top; an entry hangs under the last one of a lower level
    std::string title;    // UTF-8
    int page = 0;         // 0-based
    double top = 0;       // PDF points from the bottom of the page
};

// False with a message when the file cannot be read, is not a PDF this function understands,
// or cannot be written.
bool add_pdf_outline(const std::string& file, const std::vector<OutlineEntry>& entries, std::string& error);

// Replaces, in the ToUnicode maps of the file, every code point of the map's keys by its value
// (both within U+0000..U+FFFF, so each entry keeps its length and the file its offsets). A range
// of several codes given by its first code point alone is left as it is: changing that would
// shift the whole range.
// False with a message when the file cannot be read or written.
bool fix_pdf_unicode(const std::string& file, const std::map<unsigned, unsigned>& replace, std::string& error);

// Replaces the ToUnicode maps of the named fonts (their PostScript names, as "/BaseFont" gives
// them without a subset tag) by maps in which every code point of replace's keys reads as its
// value; the other fonts keep theirs. Written as an incremental update: a new map may be longer.
// False with a message when the file cannot be read or written.
bool fix_pdf_font_unicode(const std::string& file, const std::set<std::string>& fonts,
                          const std::map<unsigned, unsigned>& replace, std::string& error);

}  // namespace viewer

// Adds an outline (bookmarks) to a finished PDF as an incremental update: the file keeps its
// bytes and gets new objects, a new catalog and a cross-reference section after them. Qt's PDF
// writer has no outline of its own.
#pragma once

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

}  // namespace viewer

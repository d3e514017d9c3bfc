// What a laid-out sheet holds: texts, lines, arcs and filled polygons in sheet units.
//
// A sheet unit is a fiftieth of a grid column: a grid column is 2 mm wide and a text line 4 mm
// high, so one unit is 0.04 mm in both directions and drawings keep their proportions. The
// origin is the top-left corner of the paper, y grows downwards. Nothing here depends on Qt:
// tests check a layout by these records, the painter turns them into ink.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace viewer {

// A run of characters of one size along a baseline. Character i starts at the sum of the
// columns before it times w/2 along the run's direction (a half-width character w/2, a
// double-byte one w). (x, y) is the lower left corner of the first character's box of height h.
struct TextRun {
    int x = 0, y = 0;
    int w = 0, h = 0;
    int angle = 0;                     // degrees, counter-clockwise on the sheet
    bool bold = false;
    bool raised = false;               // a superscript: smaller, above the baseline
    std::string text;                  // UTF-8, one code point per grid character
    std::vector<std::uint8_t> cols;    // 1 or 2 per character
};

// Line types: 0 solid, 1 hidden edge, 2 layer boundary, 3 centre line. Pens 1..6: thickness.
struct LineItem {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int type = 0, pen = 2;
    bool operator==(const LineItem&) const = default;
};

// An arc about (cx, cy) of radius r from start degrees, span degrees counter-clockwise on the
// sheet (a full circle spans 360).
struct ArcItem {
    int cx = 0, cy = 0, r = 0;
    double start = 0, span = 360;
    int pen = 2;
};

struct PolygonItem {
    std::vector<std::pair<int, int>> points;
    int pen = 2;
};

struct Sheet {
    std::vector<TextRun> texts;
    std::vector<LineItem> lines;
    std::vector<ArcItem> arcs;
    std::vector<PolygonItem> polygons;
};

// A "$M" heading or "$N" caption, for the contents list and the PDF outline.
struct Heading {
    int level = 0;
    std::string text;   // UTF-8
    int sheet = 0;      // 0-based
    int y = 0;          // top of its line, sheet units
};

struct Report {
    std::string title;              // the report title of the date lines (UTF-8)
    int lists = 0;                  // section lists found
    std::vector<Sheet> sheets;
    std::vector<Heading> headings;
    std::vector<std::string> problems;   // UTF-8, for standard error
};

// The sheet: A4 portrait, 5250 x 7425 units. The body holds 90 columns of 66 lines.
namespace geom {
constexpr int kUnitsPerMm = 25;
constexpr int kSheetW = 210 * kUnitsPerMm, kSheetH = 297 * kUnitsPerMm;
constexpr int kCol = 50, kLine = 100;
constexpr int kBodyCols = 90, kBodyLines = 66;
constexpr int kBodyX = 15 * kUnitsPerMm, kBodyY = 18 * kUnitsPerMm;
constexpr int kBodyW = kBodyCols * kCol, kBodyH = kBodyLines * kLine;
constexpr int kTextH = 88;            // em height of grid text (3.5 mm), centred in its line
constexpr int kTextBase = 94;         // lower edge of the grid text's box below the line top
}  // namespace geom

}  // namespace viewer

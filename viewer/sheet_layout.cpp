// Reading a folder's lists into blocks and laying them out on sheets, with breaks and heads.
#include "sheet_layout.h"

#include "cfmt.h"
#include "cp932.h"
#include "report_files.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <set>
#include <tuple>

namespace viewer {

namespace fs = std::filesystem;
using namespace geom;

namespace {

// Two grid lines for each note. Painter::note starts the text half a line down, so its single line
// sits in the middle of the frame.
constexpr int kNoteH = 2 * kLine;

// Something that takes room on a sheet, in list order.
struct Block {
    // HeadingLine, Page and Note are placed on sheets. The other kinds keep height 0 and only
    // steer flow_blocks.
    enum Kind { HeadingLine, Page, Note, ListStart, KeepMark, HeadStart, HeadEnd } kind = Note;
    int height = 0;
    bool new_sheet = false;
    // Index into Lists::lists. The flow passes it on to each sheet, where it picks the title of
    // the running head.
    int list = 0;
    // HeadingLine
    int level = 0;
    bool bold = false;
    std::string text;             // cp932
    // Page (a page, a drawing alone, or both)
    const PageFile* page = nullptr;
    // Not owned. Like page, it points to a file held by Files, which therefore has to outlive the
    // blocks; it stays null when the list line names no drawing.
    const DrawingFile* drawing = nullptr;
    std::string page_name, drawing_name;
    FieldValues fields;
    std::vector<std::string> notes;   // cp932, one framed note each under the content
    int count = 0;                    // KeepMark

    bool is_content() const { return kind == HeadingLine || kind == Page || kind == Note; }
    bool table_page() const { return kind == Page && page && page->found && page->table; }
};

// Points into Lists::blocks or to a block held by Flow::copies, so neither may be changed or freed
// before rendering is over. from and to are measured from the block's own top, to being exclusive;
// a block shown whole has 0 and its height.
struct Placed {
    const Block* block;
    int y;          // top on the sheet body
    int from, to;   // the part of the block shown
};

std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// Reads each file once, however often the lists name it. The keys are in upper case, so spellings
// that differ only in the case of a-z share one entry. A new key starts with an empty pointer,
// which marks it as not yet read. A file that was not found is kept as well, so the pointers
// handed out are never null, and they stay valid as long as this object lives.
class Files {
public:
    explicit Files(fs::path dir) : dir_(std::move(dir)) {}
    const PageFile* page(const std::string& name) {
        auto& p = pages_[upper(name)];
        if (!p) p = std::make_unique<PageFile>(read_page_file(dir_, name));
        return p.get();
    }
    const DrawingFile* drawing(const std::string& name) {
        auto& d = drawings_[upper(name)];
        if (!d) d = std::make_unique<DrawingFile>(read_drawing_file(dir_, name));
        return d.get();
    }

private:
    fs::path dir_;
    std::map<std::string, std::unique_ptr<PageFile>> pages_;
    std::map<std::string, std::unique_ptr<DrawingFile>> drawings_;
};

const std::string& missing_text() { return sj(": ファイルがありません"); }
const std::string& damaged_text() { return sj("読めない内容: "); }
// A problem (UTF-8, as standard error shows it) as the text of a note on the sheet (cp932).
std::string note_text(const std::string& utf8) { return utf8_to_cp932(utf8).value_or(utf8); }

// Sizes a page block and lists its notes; problems go to the report once per file and use.
void finish_page_block(Block& b, std::vector<std::string>& problems, const std::string& list_where) {
    // Page and drawing lie over each other from the same origin, so the higher one counts, not the
    // sum. A page of 40 lines under a drawing of 50 with one note takes 52 lines.
    int content = 0;
    if (!b.page_name.empty()) {
        // A name that is not empty requires its pointer to be set already; read_blocks fills both
        // from the same list entry.
        if (!b.page->found) {
            b.notes.push_back(b.page_name + missing_text());
            problems.push_back(b.page_name + " がありません（" + list_where + "で指定）");
        } else {
            content = b.page->height_lines() * kLine;
            if (!b.page->problem.empty()) {
                b.notes.push_back(damaged_text() + note_text(b.page->problem));
                problems.push_back(b.page->problem + "（" + list_where + "で指定）");
            }
        }
    }
    if (!b.drawing_name.empty()) {
        if (!b.drawing->found) {
            b.notes.push_back(b.drawing_name + missing_text());
            problems.push_back(b.drawing_name + " がありません（" + list_where + "で指定）");
        } else {
            content = std::max(content, b.drawing->height_lines * kLine);
            if (!b.drawing->problem.empty()) {
                b.notes.push_back(damaged_text() + note_text(b.drawing->problem));
                problems.push_back(b.drawing->problem + "（" + list_where + "で指定）");
            }
        }
    }
    // render_block works out the content height again by the same rule and stacks the notes from
    // there. Change both together, or the notes will fall outside the room kept for them.
    b.height = content + static_cast<int>(b.notes.size()) * kNoteH;
}

Block note_block(const std::string& cp932, int list) {
    Block b;
    b.kind = Block::Note;
    b.list = list;
    b.notes.push_back(cp932);
    b.height = kNoteH;
    return b;
}

// ---- drawing primitives into a sheet ------------------------------------------------------

// The box-drawing characters drawn as lines: light and heavy, horizontal and vertical (cp932
// 84 9F, 84 AA, 84 A0, 84 AB). Corners and crossings stay glyphs.
enum class Box { None, LightH, HeavyH, LightV, HeavyV };

// Expects the bytes of one whole character; anything but two bytes led by 84 is treated as an
// ordinary glyph.
Box box_kind(const std::string& cp932_char) {
    if (cp932_char.size() != 2 || static_cast<unsigned char>(cp932_char[0]) != 0x84) return Box::None;
    switch (static_cast<unsigned char>(cp932_char[1])) {
    case 0x9F: return Box::LightH;
    case 0xAA: return Box::HeavyH;
    case 0xA0: return Box::LightV;
    case 0xAB: return Box::HeavyV;
    default: return Box::None;
    }
}

struct Painter {
    Sheet& sheet;
    int ox, oy;   // where the block's origin lies on the sheet

    void line(int x1, int y1, int x2, int y2, int type = 0, int pen = 2) {
        sheet.lines.push_back({ox + x1, oy + y1, ox + x2, oy + y2, type, pen});
    }
    // For end points that come from at() in runs, which has already added ox and oy; line() would
    // add them a second time.
    void line_abs(int x1, int y1, int x2, int y2, int pen) { sheet.lines.push_back({x1, y1, x2, y2, 0, pen}); }

    // Grid characters along a baseline; (x, y) is the lower left corner of the first
    // character's box, w the width of a double-byte character, h the box's height. Each stretch
    // of one style between blanks and box-drawing characters becomes one text run. A stretch of
    // horizontal box-drawing characters (fraction bars, rules) becomes one line over its cells,
    // a vertical one a line down the middle of its cell, taken pad units past the box above and
    // below so that the bars of successive text lines join.
    void runs(const GridText& text, int x, int y, int w, int h, int angle, bool bold, int pad = 0) {
        // The angle is in degrees, counter-clockwise as seen on the sheet. As y grows downwards,
        // moving along the run subtracts d * sa: at 90 degrees the text climbs.
        const double a = angle * std::numbers::pi / 180.0;
        const double ca = std::cos(a), sa = std::sin(a);
        // A point d along the run and v up from the box's lower edge.
        auto at = [&](double d, double v) {
            return std::pair{ox + static_cast<int>(std::lround(x + d * ca - v * sa)),
                             oy + static_cast<int>(std::lround(y - d * sa - v * ca))};
        };
        size_t i = 0;
        // Counts single-byte columns, while w is the width of a double-byte character; hence the w
        // / 2.0 in the positions below.
        int col = 0;
        while (i < text.size()) {
            const Style style = text[i].style;
            // Raised and lowered characters are smaller and move across the baseline.
            double up = 0;
            int rh = h;
            // With h = 100 a raised character is 70 high and starts 44 above the baseline, so its
            // top is at 114. A lowered one has the same height and starts 12 below the baseline.
            if (style == Style::Super) rh = h * 7 / 10, up = h * 0.44;
            if (style == Style::Sub) rh = h * 7 / 10, up = -h * 0.12;
            const Box box = box_kind(text[i].bytes);
            if (text[i].bytes == " ") {
                ++col, ++i;
                continue;
            }
            if (box != Box::None) {
                // The stroke of the face's own glyph: about a twentieth of its height.
                const int pen = std::max(1, static_cast<int>(std::lround(rh * 0.05 / 2.5))) *
                                (box == Box::HeavyH || box == Box::HeavyV ? 2 : 1);
                if (box == Box::LightH || box == Box::HeavyH) {
                    // The stretch also ends where the style changes, since a raised or lowered bar
                    // lies at another height.
                    const int start = col;
                    for (; i < text.size() && text[i].style == style && box_kind(text[i].bytes) == box; ++i)
                        col += text[i].cols();
                    const auto [x1, y1] = at(start * w / 2.0, up + rh / 2.0);
                    const auto [x2, y2] = at(col * w / 2.0, up + rh / 2.0);
                    line_abs(x1, y1, x2, y2, pen);
                } else {
                    // Middle of the cell in columns, then in units: a character two columns wide
                    // at column 4 gives (4 + 1) * w / 2, that is 2.5 w.
                    const double mid = (col + text[i].cols() / 2.0) * w / 2.0;
                    const auto [x1, y1] = at(mid, up - pad);
                    const auto [x2, y2] = at(mid, up + rh + pad);
                    line_abs(x1, y1, x2, y2, pen);
                    col += text[i].cols();
                    ++i;
                }
                continue;
            }
            TextRun r;
            const int start = col;
            // The last character that is not blank. Blanks inside the stretch stay in the run to
            // keep its spacing, those after last are left out. The stretch starts with a non-blank
            // character, so the run is never empty.
            size_t last = i;
            size_t j = i;
            for (; j < text.size() && text[j].style == style && box_kind(text[j].bytes) == Box::None; ++j)
                if (text[j].bytes != " ") last = j;
            for (size_t k = i; k <= last; ++k) {
                r.text += utf8_char(text[k].bytes);
                r.cols.push_back(static_cast<std::uint8_t>(text[k].cols()));
            }
            // Goes up to j, not to last: the blanks dropped from the run still take their columns,
            // and what follows would otherwise slide to the left.
            for (size_t k = i; k < j; ++k) col += text[k].cols();
            i = j;
            const auto [rx, ry] = at(start * w / 2.0, up);
            r.x = rx, r.y = ry;
            // Only the height shrinks for raised and lowered text. The width stays w, so these
            // characters keep to the column grid.
            r.h = rh;
            r.w = w;
            r.angle = angle;
            r.bold = bold;
            r.raised = style == Style::Super;
            sheet.texts.push_back(std::move(r));
        }
    }

    // A line of the page grid: col and line counted from the block's origin.
    void grid_text(const GridText& text, int x, int line_top, bool bold = false) {
        // The pad is the space between baseline and line end. A vertical bar at normal height thus
        // reaches down to line_top + kLine, where the next line begins.
        runs(text, x, line_top + kTextBase, 2 * kCol, kTextH, 0, bold, kLine - kTextBase);
    }

    void note(const std::string& cp932, int top) {
        const int y1 = top + 20, y2 = top + kNoteH - 20;
        line(0, y1, kBodyW, y1);
        line(kBodyW, y1, kBodyW, y2);
        line(kBodyW, y2, 0, y2);
        line(0, y2, 0, y1);
        grid_text(parse_markup(cp932), 2 * kCol, top + kLine / 2);
    }

    // A triangle with its tip at (tx, ty), pointing away from (fx, fy). The unit vector leads back
    // by len to the base, and the corners lie half of wid to either side of it. From (0, 0) to
    // (100, 0) with len 20 and wid 10 the points are (100, 0), (80, 5) and (80, -5).
    void arrow_head(int tx, int ty, int fx, int fy, int len, int wid, int pen) {
        const double dx = tx - fx, dy = ty - fy, n = std::hypot(dx, dy);
        // Both points the same: there is no direction, and the division below would be by zero.
        if (n == 0) return;
        const double ux = dx / n, uy = dy / n;
        const double bx = tx - len * ux, by = ty - len * uy;
        const double hw = wid / 2.0;
        PolygonItem p;
        p.pen = pen;
        p.points = {{ox + tx, oy + ty},
                    {ox + static_cast<int>(std::lround(bx - hw * uy)), oy + static_cast<int>(std::lround(by + hw * ux))},
                    {ox + static_cast<int>(std::lround(bx + hw * uy)), oy + static_cast<int>(std::lround(by - hw * ux))}};
        sheet.polygons.push_back(std::move(p));
    }

    void drawing(const DrawingFile& d) {
        for (const DrawRecord& r : d.records) {
            const auto& v = r.v;
            switch (r.kind) {
            case 'L': line(v[0], v[1], v[2], v[3], v[4], v[5]); break;
            case 'K': runs(parse_drawing_text(r.text), v[0], v[1], v[2], v[3], v[4], false); break;
            case 'Y':
                line(v[0], v[1], v[2], v[3]);
                arrow_head(v[2], v[3], v[0], v[1], v[4], v[5], 2);
                // The second head sits at the start of the line and points the other way, so the
                // two ends change places in the call.
                if (v[6] >= 2) arrow_head(v[0], v[1], v[2], v[3], v[4], v[5], 2);
                break;
            case 'P': {
                // Angles measured counter-clockwise as seen on the sheet (y downwards).
                const double r1 = std::hypot(v[0] - v[2], v[1] - v[3]);
                const double a1 = std::atan2(-(v[1] - v[3]), v[0] - v[2]) * 180 / std::numbers::pi;
                const double a3 = std::atan2(-(v[5] - v[3]), v[4] - v[2]) * 180 / std::numbers::pi;
                // Both angles lie within -180..180, so adding 720 keeps the sum positive, as fmod
                // would otherwise return a negative remainder. From 170 to -170 degrees: -340 +
                // 720 = 380, which leaves a span of 20.
                double span = std::fmod(a3 - a1 + 720.0, 360.0);
                // Start and end in the same direction mean a full circle, not an empty arc.
                if (span == 0) span = 360;
                sheet.arcs.push_back({ox + v[2], oy + v[3], static_cast<int>(std::lround(r1)), a1, span, v[6]});
                break;
            }
            case 'A': sheet.arcs.push_back({ox + v[0], oy + v[1], v[2], 0, 360, v[3]}); break;
            }
        }
    }

    // close says that no matching table follows directly below on the sheet; the last row then
    // takes its borders from p.closing, if the page has them.
    void table(const PageFile& p, const FieldValues& fields, bool close) {
        const int x0 = 2 * p.placement * kCol;
        std::vector<int> xs{x0};
        // xs gets one entry more than there are widths, so xs[c] is the left edge of column c and
        // xs[e] the right edge of a cell that ends before column e. A row must therefore not have
        // more cells than there are widths.
        for (int w : p.widths) xs.push_back(xs.back() + w * kCol);
        // Neighbouring cells share edges: the right side of one is the left side of the next.
        // Edges are always given top to bottom or left to right, so the same edge gives the same
        // key and is drawn once. Edges that overlap only in part, as beside merged cells, are
        // different keys.
        std::set<std::tuple<int, int, int, int>> drawn;
        auto rule = [&](int x1, int y1, int x2, int y2) {
            if (drawn.insert({x1, y1, x2, y2}).second) line(x1, y1, x2, y2);
        };
        for (size_t r = 0; r < p.rows.size(); ++r) {
            const int top = static_cast<int>(r) * kLine, bottom = top + kLine;
            const auto& row = p.rows[r];
            const bool closing = close && p.has_closing && r + 1 == p.rows.size();
            for (size_t c = 0; c < row.size();) {
                // Takes in the merged cells to the right. Their own text and borders are not used;
                // the cell that starts the group decides for all of it.
                size_t e = c + 1;
                while (e < row.size() && row[e].merged) ++e;
                const int left = xs[c], right = xs[e], room = (right - left) / kCol;
                // Index order as in TableCell::border: left, bottom, right, top.
                const auto& b = closing ? p.closing[c] : row[c].border;
                if (b[0]) rule(left, top, left, bottom);
                if (b[1]) rule(left, bottom, right, bottom);
                if (b[2]) rule(right, top, right, bottom);
                if (b[3]) rule(left, top, right, top);
                // The fields are filled in before the cut, because it is their values that have to
                // fit the cell.
                const GridText text = cut_to(fill_template(row[c].text, fields, true), room);
                const int used = grid_width(text);
                int x = left;
                if (row[c].align == '1') x = right - used * kCol;
                // Multiplying before halving keeps half columns: 10 columns of room and 5 used
                // give an offset of 2.5 columns.
                if (row[c].align == '3') x = left + (room - used) * kCol / 2;
                grid_text(text, x, top);
                c = e;
            }
        }
    }
};

// ---- the report set as blocks ------------------------------------------------------------

struct Lists {
    std::vector<SectionList> lists;
    std::vector<Block> blocks;
};

Lists read_blocks(const fs::path& dir, Files& files, Report& report) {
    Lists out;
    for (const std::string& name : section_list_names(dir)) out.lists.push_back(read_section_list(dir, name));
    for (size_t li = 0; li < out.lists.size(); ++li) {
        const SectionList& l = out.lists[li];
        const int list = static_cast<int>(li);
        Block start;
        // Every list gets this mark, even one without entries; flow_blocks starts a sheet there
        // and drops the head page of the list before.
        start.kind = Block::ListStart;
        start.list = list;
        out.blocks.push_back(start);
        for (const std::string& p : l.problems) {
            report.problems.push_back(p);
            // In a list with entries the bad lines appear in place as Bad entries. Only a list
            // without any needs its problems as notes, or its sheet would show nothing of them.
            if (l.entries.empty()) out.blocks.push_back(note_block(damaged_text() + note_text(p), list));
        }
        for (const ListEntry& e : l.entries) {
            const std::string at = l.file + " " + std::to_string(e.line_no) + "行目";
            Block b;
            b.list = list;
            switch (e.kind) {
            case ListEntry::Heading:
            case ListEntry::Caption:
                b.kind = Block::HeadingLine;
                b.level = e.level;
                b.bold = e.kind == ListEntry::Heading;
                b.text = e.text;
                b.height = kLine;
                break;
            case ListEntry::Page:
                b.kind = Block::Page;
                b.new_sheet = e.new_sheet;
                b.page_name = e.page;
                b.drawing_name = e.drawing;
                b.fields = e.fields;
                if (!e.page.empty()) b.page = files.page(e.page);
                if (!e.drawing.empty()) b.drawing = files.drawing(e.drawing);
                finish_page_block(b, report.problems, at);
                break;
            case ListEntry::Keep:
                b.kind = Block::KeepMark;
                b.count = e.count;
                break;
            case ListEntry::HeadStart:
                b.kind = Block::HeadStart;
                b.page_name = e.page;
                // The head page is not sized here. flow_blocks does that on the copy it places.
                b.page = files.page(e.page);
                b.fields = e.fields;
                break;
            case ListEntry::HeadEnd: b.kind = Block::HeadEnd; break;
            // Replaces the whole block, so the list index is passed again. Only the place is
            // converted; e.text is cp932 already.
            case ListEntry::Bad: b = note_block(damaged_text() + note_text(at + ": ") + e.text, list); break;
            }
            out.blocks.push_back(std::move(b));
        }
    }
    return out;
}

// ---- flow --------------------------------------------------------------------------------

struct Flow {
    // There is at least one sheet from the start, so back() is valid at any time. sheet_list runs
    // parallel to sheets and holds the list each one belongs to; next_sheet extends both.
    std::vector<std::vector<Placed>> sheets{1};
    std::vector<int> sheet_list{0};
    // Held by pointer so that the blocks keep their addresses when this vector grows; Placed
    // entries refer to them.
    std::vector<std::unique_ptr<Block>> copies;   // head pages repeated on continuation sheets
    int y = 0;

    bool empty() const { return sheets.back().empty(); }
    void next_sheet(int list) {
        sheets.emplace_back();
        sheet_list.push_back(list);
        y = 0;
    }
    void place(const Block& b) {
        // Only a block higher than a sheet is split here. For the others the caller decides
        // beforehand whether a new sheet is due.
        if (b.height <= kBodyH) {
            sheets.back().push_back({&b, y, 0, b.height});
            y += b.height;
            return;
        }
        // Higher than a sheet: sheet-high pieces, the first on the rest of this sheet.
        for (int from = 0; from < b.height;) {
            if (y >= kBodyH) next_sheet(sheet_list.back());
            const int to = std::min(b.height, from + kBodyH - y);
            sheets.back().push_back({&b, y, from, to});
            y += to - from;
            from = to;
        }
    }
};

void flow_blocks(const std::vector<Block>& blocks, Flow& f) {
    const Block* head = nullptr;
    for (size_t i = 0; i < blocks.size(); ++i) {
        const Block& b = blocks[i];
        switch (b.kind) {
        case Block::ListStart:
            // A sheet still empty is taken over instead, so the first list begins on the first
            // sheet and no blank one comes before it.
            if (!f.empty()) f.next_sheet(b.list);
            f.sheet_list.back() = b.list;
            head = nullptr;
            continue;
        // Only remembered, not placed. It serves the breaks that follow, until HeadEnd or the next
        // list.
        case Block::HeadStart: head = &b; continue;
        case Block::HeadEnd: head = nullptr; continue;
        case Block::KeepMark: {
            int pages = 0, h = 0;
            // Adds up the content up to and including the last page to be kept, with the headings
            // and notes in between, but not beyond this list. With a body of 100, y at 60 and
            // pages of 30 and 20, the sum of 50 exceeds the 40 left and a new sheet begins.
            for (size_t j = i + 1; j < blocks.size() && pages < b.count; ++j) {
                if (blocks[j].kind == Block::ListStart) break;
                if (blocks[j].is_content()) h += blocks[j].height;
                if (blocks[j].kind == Block::Page) ++pages;
            }
            // If the pages are higher than a whole sheet, a break would not keep them together, so
            // none is made.
            if (h > kBodyH - f.y && h <= kBodyH && !f.empty()) f.next_sheet(b.list);
            continue;
        }
        default: break;
        }
        // A group: the headings here and the content right after them.
        size_t e = i;
        // Headings and the content after them are measured as one and move to the next sheet
        // together, so that no heading is left alone at the foot of a sheet.
        int h = 0;
        bool new_sheet = false;
        while (e < blocks.size() && blocks[e].kind == Block::HeadingLine) h += blocks[e++].height;
        if (e < blocks.size() && blocks[e].is_content()) {
            h += blocks[e].height;
            new_sheet = blocks[e].new_sheet;
            ++e;
        }
        // Valid because the marks were dealt with above: b is content, so the group holds at least
        // one block.
        const Block& lead = blocks[e - 1];
        // An empty sheet is never left behind, not even for a page that asks for a new one.
        if (!f.empty() && (new_sheet || h > kBodyH - f.y)) {
            f.next_sheet(b.list);
            // The head is repeated only where lack of room forced the break, and only before a
            // table page that has no heading of its own in front.
            if (!new_sheet && head && lead.table_page() && e - 1 == i) {
                auto copy = std::make_unique<Block>(*head);
                // As a Page the copy is drawn like any other; finish_page_block then gives it the
                // height it lacks. Its problems go to a list that is thrown away, otherwise every
                // continuation sheet would report them again.
                copy->kind = Block::Page;
                std::vector<std::string> none;
                finish_page_block(*copy, none, "");
                f.place(*copy);
                f.copies.push_back(std::move(copy));
            }
        }
        for (size_t k = i; k < e; ++k) f.place(blocks[k]);
        // The loop's own ++i then leads to the first block after the group.
        i = e - 1;
    }
}

bool continues(const Placed& a, const Placed& b) {
    const PageFile& p = *a.block->page;
    // a must be a table page, which the caller tests first. b continues it if it starts right
    // where a ends, has the same columns, and neither notes nor a higher drawing lie between the
    // last row and b.
    return b.block->table_page() && b.y == a.y + (a.to - a.from) && a.to == a.block->height &&
           b.block->page->widths == p.widths && b.block->page->placement == p.placement &&
           a.block->notes.empty() && (!a.block->drawing || a.block->drawing->height_lines * kLine <= a.block->height);
}

void render_block(const Placed& pl, bool close, Sheet& out, Report& report, int sheet_no) {
    const Block& b = *pl.block;
    // The block is drawn whole from its own origin, and only what belongs to the shown part is
    // moved to the sheet. A block split over sheets is drawn afresh for each piece.
    Sheet local;
    Painter p{local, 0, 0};
    int content = 0;
    switch (b.kind) {
    case Block::HeadingLine:
        p.grid_text(parse_markup(b.text), b.level * 2 * kCol, 0, b.bold);
        // Only the first piece enters the heading, so it is listed once. sheet_no counts from 0,
        // unlike the printed number.
        if (pl.from == 0) report.headings.push_back({b.level, utf8_text(b.text), sheet_no, kBodyY + pl.y});
        break;
    case Block::Page:
        if (b.page && b.page->found) {
            if (b.page->table) p.table(*b.page, b.fields, close);
            else
                for (size_t i = 0; i < b.page->lines.size(); ++i)
                    p.grid_text(fill_template(b.page->lines[i], b.fields), 0, static_cast<int>(i) * kLine);
            content = b.page->height_lines() * kLine;
        }
        if (b.drawing && b.drawing->found) {
            p.drawing(*b.drawing);
            content = std::max(content, b.drawing->height_lines * kLine);
        }
        break;
    default: break;
    }
    for (size_t k = 0; k < b.notes.size(); ++k) p.note(b.notes[k], content + static_cast<int>(k) * kNoteH);
    // Move what lies in the shown part to the sheet.
    const int dx = kBodyX, dy = kBodyY + pl.y - pl.from;
    // In a split block an item goes whole to the piece that holds its top edge, so it is neither
    // cut nor drawn twice. A block shown in full skips the test, which keeps items that reach
    // above its origin.
    auto shown = [&](int top) { return pl.from == 0 && pl.to == b.height ? true : top >= pl.from && top < pl.to; };
    for (TextRun& t : local.texts)
        if (shown(t.y - t.h)) t.x += dx, t.y += dy, out.texts.push_back(std::move(t));
    for (LineItem& l : local.lines)
        if (shown(std::min(l.y1, l.y2))) l.x1 += dx, l.x2 += dx, l.y1 += dy, l.y2 += dy, out.lines.push_back(l);
    for (ArcItem& a : local.arcs)
        if (shown(a.cy - a.r)) a.cx += dx, a.cy += dy, out.arcs.push_back(a);
    for (PolygonItem& g : local.polygons) {
        int top = g.points.empty() ? 0 : g.points[0].second;
        for (auto& pt : g.points) top = std::min(top, pt.second);
        if (!shown(top)) continue;
        for (auto& pt : g.points) pt.first += dx, pt.second += dy;
        out.polygons.push_back(std::move(g));
    }
}

// Running head and sheet number.
void frame_sheet(Sheet& s, const SectionList* list, const std::string& date, int number) {
    // Only x is counted from the body here; y is counted from the top of the sheet, as the head
    // and the number lie outside the body.
    Painter p{s, kBodyX, 0};
    const int head_top = kBodyY - 2 * kLine + 30;
    if (list) p.grid_text(parse_markup(list->title), 0, head_top);
    const GridText right = parse_markup(date);
    p.grid_text(right, kBodyW - grid_width(right) * kCol, head_top);
    p.line(0, kBodyY - 40, kBodyW, kBodyY - 40, 0, 1);
    const GridText no = parse_markup(cfmt("- %d -", number));
    p.grid_text(no, (kBodyW - grid_width(no) * kCol) / 2, kBodyY + kBodyH + 50);
}

// "  24   5  17  14   3   9        TITLE": the six numbers of the run's date, then the title.
void read_date_line(const std::string& line, std::string& title, std::string& stamp) {
    int v[6] = {};
    // The numbers stand in fixed columns, six fields of four characters. The line above gives the
    // stamp "24/05/17 14:03" and the title "TITLE". The sixth number has to be there but is not
    // shown. A short line or a blank field leaves the stamp empty.
    bool ok = line.size() >= 24;
    for (int k = 0; ok && k < 6; ++k) {
        const std::string f = line.substr(static_cast<size_t>(k) * 4, 4);
        ok = f.find_first_not_of(' ') != std::string::npos;
        v[k] = c_atoi(f);
    }
    std::string t = line.size() > 24 ? line.substr(24) : std::string();
    // If nothing but blanks follows, or nothing at all, both are npos, and the title is set empty
    // without using them.
    const size_t a = t.find_first_not_of(' '), e = t.find_last_not_of(' ');
    title = a == std::string::npos ? std::string() : t.substr(a, e - a + 1);
    stamp = ok ? cfmt("%02d/%02d/%02d %02d:%02d", v[0], v[1], v[2], v[3], v[4]) : std::string();
}

}  // namespace

Report layout_report(const fs::path& dir) {
    Report report;
    Files files(dir);
    const Lists lists = read_blocks(dir, files, report);
    // The placed parts point into lists, files and flow, so all three stay alive and unchanged
    // until the last sheet is rendered.
    Flow flow;
    report.lists = static_cast<int>(lists.lists.size());
    if (lists.lists.empty()) {
        report.problems.push_back("報告書のセクションリスト (CW_NN*.PDT) がありません: " + dir.string());
    }
    flow_blocks(lists.blocks, flow);

    std::string title, stamp;
    // The first list that yields a title or a stamp supplies both for the whole report.
    for (const SectionList& l : lists.lists) {
        read_date_line(l.date_line, title, stamp);
        if (!title.empty() || !stamp.empty()) break;
    }
    report.title = utf8_text(title);
    const std::string right = title.empty() ? stamp : stamp.empty() ? title : title + "  " + stamp;

    report.sheets.resize(flow.sheets.size());
    for (size_t s = 0; s < flow.sheets.size(); ++s) {
        const auto& placed = flow.sheets[s];
        for (size_t k = 0; k < placed.size(); ++k) {
            // Only a neighbour on the same sheet counts, so a table that goes on overleaf still
            // gets its closing borders at the foot of this one.
            const bool close = placed[k].block->table_page() &&
                               !(k + 1 < placed.size() && continues(placed[k], placed[k + 1]));
            render_block(placed[k], close, report.sheets[s], report, static_cast<int>(s));
        }
        const int list = flow.sheet_list[s];
        frame_sheet(report.sheets[s], lists.lists.empty() ? nullptr : &lists.lists[static_cast<size_t>(list)], right,
                    static_cast<int>(s) + 1);
    }
    if (lists.lists.empty()) {
        // The flow starts with one sheet, so sheets[0] exists even without any list.
        Painter p{report.sheets[0], kBodyX, kBodyY};
        p.note(sj("報告書がありません (CW_NN*.PDT)"), 0);
    }
    return report;
}

}  // namespace viewer

// Stand-in for the outside converter that turns the plot file into a drawing-exchange file at
// the end of a calculation run. It reads its order from DXF_CONV.TMP (four lines: input file,
// output file, x offset, y offset) and writes an ASCII DXF (release 12, code page ANSI_932 so
// that CAD programs read the cp932 texts) in millimetres: one LINE entity per line record ("DL")
// in a line type under a standard name that CAD programs know, and one TEXT entity per text
// record ("VJ") at its lower left corner with its height, width and angle. A character that cp932
// lacks (the superscripts of "\U" texts) is written as a DXF Unicode escape "\U+XXXX".
// The drawing follows the habits of CAD users: its lines lie on layers by what they draw, its
// texts on a layer of their own in a text style with a Japanese font, the header states
// millimetres and the drawing's extents, and the active view and the paper hold the whole
// drawing, so that a CAD program or a viewer opens it fitted.
// Exit codes as the run expects them: 0 done, 1 when the order or the input is missing or holds a
// line with a NUL byte, the order names a file outside the run folder or a file of the run as its
// output (an input, the plot file, another program's output), its offsets are no numbers within
// 10 km, or the plot file holds no line or text or a record that does not parse or a text with a
// control byte (nothing is written then), -1 (255) when the output cannot be written. The
// drawing is written under a temporary name and renamed over the output when it is whole.
#include "cfmt.h"
#include "cp932.h"
#include "farthest_read.h"
#include "field_words.h"
#include "files.h"
#include "numfmt.h"
#include "run_outputs.h"
#include "winmain.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <compare>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Layers by what is drawn. The plot file names no layers: its records come in a fixed order
// (outline; per level a leader, its label and, for a water level, its mark; the ground hatch;
// the soil columns), from which assign_layers() tells them apart.
enum Layer { kOutline, kLevel, kSoil, kHatch, kText, kLayers };
struct LayerDef {
    const char* name;
    int colour;   // AutoCAD colour index
};
const LayerDef layer_defs[kLayers] = {
    {"OUTLINE", 7},   // structure and piles (white or black by the background)
    {"LEVEL", 5},     // level lines with their leaders, water-level marks (blue)
    {"SOIL", 3},      // soil boundaries (green)
    {"HATCH", 8},     // ground hatch (grey)
    {"TEXT", 7},      // every text
};

// The text style of every text. A release-12 drawing names a style's font by its file. KST32B
// is a free Japanese stroke font long used with CAD programs in Japan; LibreCAD ships it
// (kst32b.lff) and, in a release-12 drawing, finds a style's font by the style's name, so the
// style bears the font's name. A program that lacks the font substitutes one of its own. (The
// default font "txt" has no Japanese characters: every Japanese text showed as empty boxes.)
const char* const kTextStyle = "KST32B";
const char* const kTextFont = "kst32b.shx";

// A line type: the dash and gap lengths of the plot (0.01 mm; both 0 for a solid line), and
// whether the line's code makes it a centre line.
struct Pattern {
    long dash = 0, gap = 0;
    bool centre = false;
    auto operator<=>(const Pattern&) const = default;
};

// The code of the pen move that ends the plot ("PL0,0,999"): a plot without it was cut short.
constexpr double kEndCode = 999;

// The plot's line codes: 1 solid, 2 a broken line, 3 a centre line.
constexpr int kCentreCode = 3;

Pattern pattern_of(long dash, long gap, int code) {
    if (dash == 0 && gap == 0) return {};
    return {dash, gap, code == kCentreCode};
}

// "DLx1,y1,x2,y2,dash,gap,code,1": coordinates in 0.01 mm, dash and gap in 0.01 mm.
struct Line {
    double x1, y1, x2, y2;
    Pattern pattern;
    Layer layer = kOutline;
};
// "VJx,y,height,width,angle,1,text": lower left corner and sizes in 0.01 mm, angle in degrees.
struct Text {
    double x, y, h, w, angle;
    std::string text;   // cp932, may hold commas
};

// The largest number a record or an offset may hold: 10 km of paper in the plot's 0.01 mm, far
// beyond any sheet, and small enough that no sum or product of the drawing overflows and every
// pattern value fits an integer.
constexpr double kFarthest = 1e9;

// The refusal of a value that is not finite where the drawing would hold it (the formatter's
// hook); unlike a failed write, which ends the drawing with -1, it ends the run with 1.
struct NotFiniteValue : FatalError {
    using FatalError::FatalError;
};

// The least height of a text: the plot holds whole 0.01 mm, so a height below half of one is
// none its writer wrote (it would have written 0), and the width divided by it could pass any
// range of the drawing's numbers.
constexpr double kLeastHeight = 0.5;

// The field i (from 0) of a record as it stands, after the two-letter code.
std::string field_text(const std::string& rec, size_t i) {
    size_t from = 2;
    for (size_t k = 0; k < i && from != std::string::npos; ++k) {
        from = rec.find(',', from);
        if (from != std::string::npos) ++from;
    }
    if (from == std::string::npos) return "";
    const size_t comma = rec.find(',', from);
    return rec.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
}

// Ends the run at the record at line of file, cp932_why saying why in the words of the result
// files' readers: "ファイル[MVQPLT.PLT]の3行目が読めません（値[inf]が数値ではありません） (VEXDRAW)".
[[noreturn]] void refuse_record(const std::string& file, int line, const std::string& cp932_why) {
    err_exit(cfmt(sj("ファイル[%s]の%d行目が読めません（").c_str(), file.c_str(), line) + cp932_why + sj("） (VEXDRAW)"));
}

// The first n comma-separated numbers after the two-letter code; rest gets what follows them
// (the text of a VJ record, commas included), and without rest the record holds n fields and no
// more. Each field is a decimal number within kFarthest and nothing else, by the rule of every
// reader's reals (real_field): "29x00", "0x10" and "inf" are no coordinate, "1e-400" is no 0. A
// field missing, refused or left over ends the run at the record, saying which and why. Each is
// noted as read at line of file (note_read).
std::vector<double> numbers(const std::string& rec, size_t n, std::string* rest, const std::string& file, int line) {
    std::vector<double> v;
    size_t pos = 2;
    const auto lacking = [&] { refuse_record(file, line, sj("値が足りません")); };
    while (v.size() < n) {
        const size_t comma = rec.find(',', pos);
        const std::string field = rec.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
        if (field.empty()) lacking();
        const RealField r = real_field(field, kFarthest);
        if (r.fault) refuse_record(file, line, value_words(r.fault, field));
        note_read(r.value, file, line, field);
        v.push_back(r.value);
        if (comma == std::string::npos) {
            if (v.size() < n || rest) lacking();   // a number or the text of a VJ record
            break;
        }
        pos = comma + 1;
        if (v.size() == n && !rest) {
            const std::string extra = rec.substr(pos, rec.find(',', pos) - pos);
            refuse_record(file, line, extra.empty() ? sj("余分な区切り[,]があります") : value_words("余分な値[%s]があります", extra));
        }
    }
    if (rest) *rest = rec.substr(pos);
    return v;
}

// Line types go by the names CAD programs know, for what each of the plot's patterns draws:
// the hidden parts of the piles and the division lines (dash 2 mm, gap 1 mm) are HIDDEN, the
// soil boundaries (1 mm, 1 mm) DASHED, the pile axes (3 mm, 1 mm, centre-line code) CENTER.
// Some programs (LibreCAD) draw a line type by its name alone and a name they do not know as
// solid; the others read the pattern, which keeps the plot's lengths. A centre line is a chain
// of long and short dashes: its short dash is as long as its gap, as in the standard CENTER.
// A pattern the plot of a run does not hold is named by its lengths.
struct LineTypeDef {
    std::string name, description;
    std::vector<long> elements;   // dashes positive, gaps negative, in 0.01 mm
};

LineTypeDef line_type(const Pattern& p) {
    if (p == Pattern{}) return {"CONTINUOUS", "Solid line", {}};
    if (p.centre) {
        const std::string name = p.dash == 300 && p.gap == 100 ? "CENTER" : cfmt("CHAIN%ld_%ld", p.dash, p.gap);
        return {name, "Center ____ _ ____ _ ____", {p.dash, -p.gap, p.gap, -p.gap}};
    }
    std::string name = cfmt("DASH%ld_%ld", p.dash, p.gap);
    if (p.dash == 200 && p.gap == 100) name = "HIDDEN";
    if (p.dash == 100 && p.gap == 100) name = "DASHED";
    return {name, name == "HIDDEN" ? "Hidden __ __ __ __ __" : "Dashed __ __ __ __ __", {p.dash, -p.gap}};
}

bool meets(double x1, double y1, double x2, double y2) { return x1 == x2 && y1 == y2; }

// A level's leader of three parts: a step from the level, a slant, and the line under the
// label, each beginning where the one before ends.
bool is_leader(const Line& a, const Line& b, const Line& c) {
    return a.y1 == a.y2 && c.y1 == c.y2 && meets(a.x2, a.y2, b.x1, b.y1) && meets(b.x2, b.y2, c.x1, c.y1);
}

// The triangle that opens a water-level mark (three strokes follow it).
bool is_triangle(const Line& a, const Line& b, const Line& c) {
    return meets(a.x2, a.y2, b.x1, b.y1) && meets(b.x2, b.y2, c.x1, c.y1) && meets(c.x2, c.y2, a.x1, a.y1);
}

constexpr size_t kMarkStrokes = 6;     // triangle and three strokes of a water-level mark
constexpr size_t kHatchStrokes = 15;   // strokes of the ground hatch

// Layers of the lines. runs[k] holds the lines before text k, runs.back() those after the last
// text. The lines before the first text are the outline but for the first level's leader (one
// line, or three); between two level labels stand a water-level mark (when the label is a
// water level's) and the next leader; after the last level label, its mark, the hatch and then
// the soil columns, whose labels follow. A plot without texts is taken as outline alone.
void assign_layers(std::vector<Line>& lines, const std::vector<std::vector<size_t>>& runs) {
    if (runs.size() < 2) return;
    auto put = [&](const std::vector<size_t>& run, size_t from, size_t to, Layer layer) {
        for (size_t i = from; i < to && i < run.size(); ++i) lines[run[i]].layer = layer;
    };
    const std::vector<size_t>& first = runs[0];
    const size_t n0 = first.size();
    size_t leader = std::min<size_t>(n0, 1);
    if (n0 >= 3 && is_leader(lines[first[n0 - 3]], lines[first[n0 - 2]], lines[first[n0 - 1]])) leader = 3;
    put(first, n0 - leader, n0, kLevel);
    bool levels = true;
    for (size_t k = 1; k < runs.size(); ++k) {
        const std::vector<size_t>& run = runs[k];
        if (!levels) {
            put(run, 0, run.size(), kSoil);
            continue;
        }
        size_t at = 0;
        if (run.size() >= kMarkStrokes && is_triangle(lines[run[0]], lines[run[1]], lines[run[2]])) at = kMarkStrokes;
        put(run, 0, at, kLevel);
        if (run.size() - at >= kHatchStrokes) {
            put(run, at, at + kHatchStrokes, kHatch);
            put(run, at + kHatchStrokes, run.size(), kSoil);
            levels = false;
        } else {
            put(run, at, run.size(), kLevel);
        }
    }
}

// The superscript form of a character, as a DXF Unicode escape; empty when it has none.
std::string superscript(char c) {
    static const std::map<char, int> forms = {
        {'0', 0x2070}, {'1', 0x00B9}, {'2', 0x00B2}, {'3', 0x00B3}, {'4', 0x2074}, {'5', 0x2075},
        {'6', 0x2076}, {'7', 0x2077}, {'8', 0x2078}, {'9', 0x2079}, {'+', 0x207A}, {'-', 0x207B},
        {'=', 0x207C}, {'(', 0x207D}, {')', 0x207E}, {'i', 0x2071}, {'n', 0x207F}};
    const auto f = forms.find(c);
    return f == forms.end() ? std::string() : cfmt("\\U+%04X", f->second);
}

// A plot text as the value of a DXF TEXT. "\U" starts a superscript that runs to the end of the
// text or to a "\Z": its characters are written as their Unicode superscripts (m\U2 gives m²;
// none of them is in cp932, hence the escapes), a character without one as it stands. A "\U"
// with nothing to raise, a "\Z" outside a superscript and any other backslash stay as written.
// The text is read character by character: 0x5C is also the second byte of 表, ソ, 十 ...
std::string dxf_text(const std::string& t) {
    std::string out;
    bool raised = false;
    for (size_t i = 0; i < t.size();) {
        const char c = t[i];
        if (is_lead_byte(static_cast<unsigned char>(c)) && i + 1 < t.size()) {
            out.append(t, i, 2);
            i += 2;
            continue;
        }
        if (c == '\\' && i + 1 < t.size()) {
            const char code = t[i + 1];
            const bool opens = code == 'U' && !raised && i + 2 < t.size() && t.compare(i + 2, 2, "\\Z") != 0;
            const bool closes = code == 'Z' && raised;
            if (opens || closes) {
                raised = opens;
                i += 2;
                continue;
            }
        }
        const std::string up = raised ? superscript(c) : std::string();
        out += up.empty() ? std::string(1, c) : up;
        ++i;
    }
    return out;
}

struct Box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty = true;
    void add(double x, double y) {
        if (empty) {
            x0 = x1 = x;
            y0 = y1 = y;
            empty = false;
        }
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    }
};

// The extents of the drawing. A text's length is not known without its font; a full-width
// character is taken as one character width, a half-width one as 0.8 of it (the Japanese stroke
// fonts draw half-width characters that wide with their spacing), so that the extents hold it.
double text_length(const std::string& t, double w) {
    double n = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        const bool wide = is_lead_byte(static_cast<unsigned char>(t[i])) && i + 1 < t.size();
        n += wide ? 1.0 : 0.8;
        i += wide;
    }
    return n * w;
}

Box extents(const std::vector<Line>& lines, const std::vector<Text>& texts) {
    Box b;
    for (const Line& l : lines) {
        b.add(l.x1, l.y1);
        b.add(l.x2, l.y2);
    }
    for (const Text& t : texts) {
        const double len = text_length(t.text, t.w > 0 ? t.w : t.h);
        const double a = t.angle * 3.141592653589793 / 180, c = std::cos(a), s = std::sin(a);
        for (const auto& [u, v] : {std::pair{0.0, 0.0}, {len, 0.0}, {0.0, t.h}, {len, t.h}})
            b.add(t.x + u * c - v * s, t.y + u * s + v * c);
    }
    if (b.empty) b.add(0, 0);
    return b;
}

// The smallest ISO A sheet (A4 to A0, upright or lying) that holds the drawing with a margin of
// 10 mm; A0 lying for a larger one.
std::pair<double, double> paper_for(const Box& b) {
    const double w = b.x1 - b.x0 + 20, h = b.y1 - b.y0 + 20;
    const std::pair<double, double> sizes[] = {{210, 297}, {297, 420}, {420, 594}, {594, 841}, {841, 1189}};
    for (const auto& [s, l] : sizes) {
        if (w <= s && h <= l) return {s, l};
        if (w <= l && h <= s) return {l, s};
    }
    return {1189, 841};
}

// The order names files of the run folder: a plain name, never a path that leads out of it. The
// name is cp932 and read character by character: 0x5C is also the second byte of 表, ソ, 十 ...
// Why a name is no plain name (UTF-8 words), or null when it is one.
const char* not_plain(const std::string& name) {
    if (name.empty()) return "ファイルの名前がありません";
    if (name == "." || name == "..") return "名前がフォルダーを指しています";
    for (size_t i = 0; i < name.size(); ++i) {
        if (is_lead_byte(static_cast<unsigned char>(name[i])) && i + 1 < name.size()) {
            ++i;
            continue;
        }
        if (name[i] == '/') return "名前にフォルダーの区切り[/]があります";
        if (name[i] == '\\') return "名前にフォルダーの区切り[\\]があります";
        if (name[i] == ':') return "名前にドライブの区切り[:]があります";
    }
    return nullptr;
}

// What makes a plain name of the order no name of a file this run reads or writes: bytes that
// are no cp932 text, a control byte, blanks or quotes before or after it (a file no later run
// finds by its name, nor removes); for the drawing, a name that does not end in ".dxf" (in any case), the one
// ending no program, data file or folder of the system has. Null when the name is sound.
const char* name_fault(const std::string& name, bool drawing) {
    if (const TextFault f = text_fault(name)) return f.words();
    std::string_view first, last;   // the first and the last character
    for (size_t i = 0; i < name.size();) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        const size_t n = is_lead_byte(c) && i + 1 < name.size() ? 2 : 1;
        last = std::string_view(name).substr(i, n);
        if (i == 0) first = last;
        i += n;
    }
    for (std::string_view end : {first, last})
        if (end == " " || end == "\x81\x40") return "名前の前後に空白があります";   // a blank, a full-width one
    // A quote around a name is an editor's or a writer's mark, never part of a name the front
    // end writes: the file it names is none of the run's, so it is said as such, not as missing.
    for (std::string_view end : {first, last}) {
        if (end == "'") return "名前の前後に引用符[']があります";
        if (end == "\"") return "名前の前後に引用符[\"]があります";
    }
    if (drawing) {
        const std::string_view tail = std::string_view(name).substr(name.size() >= 4 ? name.size() - 4 : 0);
        if (tail.size() != 4 || !std::equal(tail.begin(), tail.end(), ".dxf", [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == b;
            }))
            return "図面ファイルの名前は .dxf で終わる名前にしてください";
    }
    return nullptr;
}

// The next line of the order, without the marks an editor may have added; false at its end. The
// front end ends every line of the order: a last line without its line end was cut off part way
// (an offset "-5" cut to "-"), unless DOS's end mark closes it, which ends a file on purpose.
bool order_line(LineReader& order, std::string& line) {
    if (!order.next(line)) return false;
    if (!order.line_ended() && !line.ends_with('\x1A'))
        err_exit(cfmt(sj("ファイル[DXF_CONV.TMP]の%d行目が読めません（行末の改行がありません） (VEXDRAW)").c_str(),
                      order.line_no()));
    strip_edit_marks(line, order);
    return true;
}

// An offset of the origin (mm): the one number of its line, blanks around it allowed; a missing
// or blank line is no move. Within 10 km, as the plot's coordinates are: every coordinate of the
// drawing is the plot's plus the offset.
constexpr double kFarthestOffset = kFarthest / 100;

std::optional<double> offset(const std::string& line) {
    const size_t from = line.find_first_not_of(" \t");
    if (from == std::string::npos) return 0.0;
    const size_t to = line.find_last_not_of(" \t");
    const std::optional<double> v = c_atof_whole(std::string_view(line).substr(from, to - from + 1));
    if (!v || !(std::fabs(*v) <= kFarthestOffset)) return std::nullopt;
    return v;
}

// Whether the order's drawing, to be written at target, would take the place of a file of the
// run: an input, the plot it is made from, or another program's output. Names compare without
// regard to case; a name that is a link is taken for the file it leads to.
bool file_of_the_run(const std::string& output, const std::string& input, const std::filesystem::path& target) {
    const auto taken = [&](const std::string& name) {
        const std::optional<run_outputs::Program> o = run_outputs::owner(name);
        const bool plot = name.size() == input.size() &&
                          std::equal(name.begin(), name.end(), input.begin(), [](char a, char b) {
                              return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                          });
        return plot || run_outputs::is_input(name) || (o && *o != run_outputs::Program::drawing);
    };
    if (taken(output)) return true;
    std::error_code ec;
    if (!std::filesystem::is_symlink(target, ec)) return false;
    const std::filesystem::path to = std::filesystem::canonical(target, ec);
    if (ec) return false;
    // A link out of the run folder leads to no file of the run; the drawing replaces the link.
    return std::filesystem::equivalent(to.parent_path(), ".", ec) && taken(to.filename().string());
}

// Writes the drawing under a temporary name beside the target and renames it over the target
// at the end, so that a drawing cut short (a full disk, a stop) never stands under the
// drawing's name, nor takes the place of a sound one before it is whole.
class DrawingFile {
public:
    explicit DrawingFile(std::filesystem::path target) : target_(std::move(target)) {}
    ~DrawingFile() {
        if (!temp_.empty()) std::remove(temp_.c_str());
    }
    bool open() {
        char name[] = ".VEXDRAW-XXXXXX";
        const int fd = ::mkstemp(name);
        if (fd < 0) return false;
        // mkstemp makes the file for its owner alone; the drawing gets the mode of any new file.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
        ::close(fd);
        temp_ = name;
        return out.try_open(".", temp_);
    }
    // Closes the file (fatal when anything did not reach the disk) and renames it over the target.
    bool commit() {
        out.close();
        if (std::rename(temp_.c_str(), target_.c_str()) != 0) return false;
        temp_.clear();
        return true;
    }
    TextWriter out;

private:
    std::filesystem::path target_;
    std::string temp_;
};

int convert() {
    // The drawing of an earlier run goes first: if this one stops, no old drawing is taken for it.
    run_outputs::remove_old_or_exit(".", run_outputs::Program::drawing);
    LineReader order;
    if (!order.try_open(".", "DXF_CONV.TMP")) {
        std::fprintf(stderr, "ファイル[DXF_CONV.TMP]が見つかりません (VEXDRAW)\n");
        return 1;
    }
    // Four lines, none lost and none more: a line lost would shift the offset into the name.
    std::string order_lines[4];
    for (int k = 0; k < 4; ++k)
        if (!order_line(order, order_lines[k])) {
            std::fprintf(stderr, "ファイル[DXF_CONV.TMP]の行が足りません (%d行目) (VEXDRAW)\n", k + 1);
            return 1;
        }
    // A last line of DOS's end mark alone is no line.
    if (std::string extra; order_line(order, extra) && !(extra.empty() && !order.line_ended())) {
        std::fprintf(stderr, "ファイル[DXF_CONV.TMP]の行が多すぎます (%d行目) (VEXDRAW)\n", order.line_no());
        return 1;
    }
    const std::string& input = order_lines[0];
    const std::string& output = order_lines[1];
    const std::string& ox_text = order_lines[2];
    const std::string& oy_text = order_lines[3];
    for (int k = 0; k < 2; ++k) {
        const std::string& name = k == 0 ? input : output;
        const char* why = not_plain(name);
        if (!why) why = name_fault(name, k == 1);
        if (why) {
            std::fprintf(stderr, "変換指示ファイル(DXF_CONV.TMP)の内容が不正です。(%d行目：%s)\n", k + 1, why);
            return 1;
        }
    }
    // Where the drawing goes: an entry whose name differs only in case is taken over.
    const std::filesystem::path target = create_path_ci(".", output);
    if (file_of_the_run(output, input, target)) {
        std::fprintf(stderr,
                     "変換指示ファイル(DXF_CONV.TMP)の出力ファイル[%s]は計算の入力または結果のファイルです。"
                     "別の名前にしてください。(2行目)\n",
                     to_utf8_lossy(output).c_str());
        return 1;
    }
    const std::optional<double> ox = offset(ox_text), oy = offset(oy_text);
    if (!ox || !oy) {
        std::fprintf(stderr,
                     "ファイル[DXF_CONV.TMP]の原点の移動量が不正です。-10000000～10000000 (mm) の数値にしてください。"
                     "(%d行目) (VEXDRAW)\n",
                     ox ? 4 : 3);
        return 1;
    }

    LineReader plot;
    if (!plot.try_open(".", input)) {
        std::fprintf(stderr, "ファイル[%s]が見つかりません (VEXDRAW)\n", to_utf8_lossy(input).c_str());
        return 1;
    }
    // The report ends every record of the plot: one without its line end was cut off part way,
    // even where what is left of it still reads as a record.
    plot.refuse_unended([&input](int line_no) {
        err_exit(cfmt(sj("ファイル[%s]の%d行目が読めません（行末の改行がありません） (VEXDRAW)").c_str(), input.c_str(),
                      line_no));
    });
    std::vector<Line> lines;
    std::vector<Text> texts;
    std::vector<std::vector<size_t>> runs(1);   // lines between texts, for assign_layers
    std::map<Pattern, LineTypeDef> line_types{{Pattern{}, line_type(Pattern{})}};
    // The whole plot is read and judged before a byte of the drawing is written: a plot cut
    // short (no end record), a field that is not its number or two records run together stop
    // the run at that record, and no drawing stands for a part of the plot.
    std::string rec;
    bool ended = false;
    while (plot.next(rec)) {
        const int at = plot.line_no();
        if (rec.empty()) continue;
        if (ended) refuse_record(input, at, sj("終わりの記録 PL0,0,999 の後に記録があります"));
        // A CR within a line is the end of a record whose line feed was lost, the next record run
        // into it.
        if (rec.find('\r') != std::string::npos) refuse_record(input, at, sj(cfmt("文字列に%s", text_fault("\r").words())));
        const std::string code = rec.substr(0, 2);
        if (code == "DL") {
            const std::vector<double> v = numbers(rec, 8, nullptr, input, at);
            // A dash or a gap cannot be shorter than nothing.
            for (size_t k : {4, 5})
                if (v[k] < 0) refuse_record(input, at, value_words("値[%s]が0から1000000000の範囲にありません", field_text(rec, k)));
            static_assert(kFarthest == 1e9, "the refusal quotes the limit");
            const Pattern p = pattern_of(static_cast<long>(v[4]), static_cast<long>(v[5]), static_cast<int>(v[6]));
            lines.push_back({v[0] / 100 + *ox, v[1] / 100 + *oy, v[2] / 100 + *ox, v[3] / 100 + *oy, p});
            runs.back().push_back(lines.size() - 1);
            if (!line_types.count(p)) line_types[p] = line_type(p);
        } else if (code == "VJ") {
            std::string text;
            const std::vector<double> v = numbers(rec, 6, &text, input, at);
            if (!(v[2] >= kLeastHeight)) refuse_record(input, at, value_words("文字の高さ[%s]が小さすぎます", field_text(rec, 2)));
            // The drawing's text is the plot's as it stands: a control byte (a Ctrl-Z an editor
            // left at the end, a tab) or a character cut in half is refused by the rule of every
            // text field of the run.
            if (const TextFault f = text_fault(text)) refuse_record(input, at, sj(cfmt("文字列に%s", f.words())));
            texts.push_back({v[0] / 100 + *ox, v[1] / 100 + *oy, v[2] / 100, v[3] / 100, v[4], text});
            runs.emplace_back();
        } else if (code == "PS" || code == "PL") {
            // The pen setting, and a move of the pen; the move with the code 999 ends the plot.
            const std::vector<double> v = numbers(rec, 3, nullptr, input, at);
            ended = code == "PL" && v[2] == kEndCode;
        } else {
            refuse_record(input, at, value_words("記録の種類[%s]はDL、VJ、PS、PLのどれでもありません", code));
        }
    }
    if (!ended) {
        std::fprintf(stderr, "ファイル[%s]が途中で終わっています。%d行目に終わりの記録 PL0,0,999 がありません (VEXDRAW)\n",
                     to_utf8_lossy(input).c_str(), plot.line_no() + 1);
        return 1;
    }
    // A plot without a line or a text would turn into an empty drawing taken for the section.
    if (lines.empty() && texts.empty()) {
        std::fprintf(stderr, "図形ファイル(%s)に図形がありません。\n", to_utf8_lossy(input).c_str());
        return 1;
    }
    assign_layers(lines, runs);
    const Box box = extents(lines, texts);
    const auto [paper_w, paper_h] = paper_for(box);
    const double cx = (box.x0 + box.x1) / 2, cy = (box.y0 + box.y1) / 2;

    DrawingFile drawing(target);
    TextWriter& dxf = drawing.out;
    if (!drawing.open()) {
        std::fprintf(stderr, "ファイル[%s]をオープンできません (VEXDRAW)\n", to_utf8_lossy(output).c_str());
        return -1;
    }
    try {
        // Header: millimetres ($INSUNITS 4, $MEASUREMENT 1 metric), the extents, the limits and
        // the paper (its size and the drawing's place on it, centred at full size, for viewers
        // that print at the scale the plot was drawn in).
        dxf.put("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n9\n$DWGCODEPAGE\n3\nANSI_932\n");
        dxf.put("9\n$INSBASE\n10\n0.0\n20\n0.0\n30\n0.0\n");
        dxf.printf("9\n$EXTMIN\n10\n%.2f\n20\n%.2f\n30\n0.0\n9\n$EXTMAX\n10\n%.2f\n20\n%.2f\n30\n0.0\n", box.x0, box.y0,
                   box.x1, box.y1);
        dxf.printf("9\n$LIMMIN\n10\n%.2f\n20\n%.2f\n9\n$LIMMAX\n10\n%.2f\n20\n%.2f\n", box.x0, box.y0, box.x1, box.y1);
        dxf.printf("9\n$PLIMMIN\n10\n0.0\n20\n0.0\n9\n$PLIMMAX\n10\n%.1f\n20\n%.1f\n", paper_w, paper_h);
        dxf.printf("9\n$PINSBASE\n10\n%.2f\n20\n%.2f\n30\n0.0\n", paper_w / 2 - cx, paper_h / 2 - cy);
        dxf.printf("9\n$TEXTSTYLE\n7\n%s\n9\n$CLAYER\n8\n%s\n", kTextStyle, layer_defs[kOutline].name);
        dxf.put("9\n$INSUNITS\n70\n4\n9\n$MEASUREMENT\n70\n1\n0\nENDSEC\n");

        dxf.put("0\nSECTION\n2\nTABLES\n");
        // The active view shows the extents with a margin.
        const double view_h = std::max(box.y1 - box.y0, 1.0) * 1.05, view_w = std::max(box.x1 - box.x0, 1.0) * 1.05;
        dxf.printf("0\nTABLE\n2\nVPORT\n70\n1\n0\nVPORT\n2\n*ACTIVE\n70\n0\n10\n0.0\n20\n0.0\n11\n1.0\n21\n1.0\n"
                   "12\n%.2f\n22\n%.2f\n13\n0.0\n23\n0.0\n14\n10.0\n24\n10.0\n15\n10.0\n25\n10.0\n16\n0.0\n26\n0.0\n"
                   "36\n1.0\n17\n0.0\n27\n0.0\n37\n0.0\n40\n%.2f\n41\n%.4f\n42\n50.0\n43\n0.0\n44\n0.0\n50\n0.0\n"
                   "51\n0.0\n71\n0\n72\n100\n73\n1\n74\n3\n75\n0\n76\n0\n77\n0\n78\n0\n0\nENDTAB\n",
                   cx, cy, std::max(view_h, view_w / 1.4), 1.4);
        dxf.printf("0\nTABLE\n2\nLTYPE\n70\n%zu\n", line_types.size());
        for (const auto& [p, t] : line_types) {
            long total = 0;
            for (long e : t.elements) total += std::labs(e);
            dxf.printf("0\nLTYPE\n2\n%s\n70\n0\n3\n%s\n72\n65\n73\n%zu\n40\n%.2f\n", t.name.c_str(),
                       t.description.c_str(), t.elements.size(), total / 100.0);
            for (long e : t.elements) dxf.printf("49\n%.2f\n", e / 100.0);
        }
        dxf.put("0\nENDTAB\n");
        dxf.printf("0\nTABLE\n2\nLAYER\n70\n%d\n0\nLAYER\n2\n0\n70\n0\n62\n7\n6\nCONTINUOUS\n", kLayers + 1);
        for (const LayerDef& d : layer_defs)
            dxf.printf("0\nLAYER\n2\n%s\n70\n0\n62\n%d\n6\nCONTINUOUS\n", d.name, d.colour);
        dxf.put("0\nENDTAB\n");
        dxf.put("0\nTABLE\n2\nSTYLE\n70\n2\n0\nSTYLE\n2\nSTANDARD\n70\n0\n40\n0.0\n41\n1.0\n50\n0.0\n71\n0\n42\n2.5\n3\n"
                "txt\n4\n\n");
        dxf.printf("0\nSTYLE\n2\n%s\n70\n0\n40\n0.0\n41\n1.0\n50\n0.0\n71\n0\n42\n3.5\n3\n%s\n4\n\n0\nENDTAB\n",
                   kTextStyle, kTextFont);
        dxf.put("0\nENDSEC\n");

        dxf.put("0\nSECTION\n2\nENTITIES\n");
        for (const Line& l : lines) {
            dxf.printf("0\nLINE\n8\n%s\n6\n%s\n10\n%.2f\n20\n%.2f\n11\n%.2f\n21\n%.2f\n", layer_defs[l.layer].name,
                       line_types.at(l.pattern).name.c_str(), l.x1, l.y1, l.x2, l.y2);
        }
        for (const Text& t : texts) {
            dxf.printf("0\nTEXT\n8\n%s\n7\n%s\n10\n%.2f\n20\n%.2f\n40\n%.2f\n1\n", layer_defs[kText].name, kTextStyle,
                       t.x, t.y, t.h);
            dxf.put(dxf_text(t.text));
            dxf.printf("\n50\n%.2f\n41\n%.4f\n", t.angle, t.w > 0 ? t.w / t.h : 1.0);
        }
        dxf.put("0\nENDSEC\n0\nEOF\n");
        if (drawing.commit()) return 0;
    } catch (const NotFiniteValue&) {
        throw;   // the hook in main: the drawing goes unwritten, and main says why
    } catch (const std::exception&) {
        // A full disk shows only when the file is closed: the drawing is then incomplete, and
        // goes with its temporary name.
    }
    std::fprintf(stderr, "ファイル[%s]に書き込めません (VEXDRAW)\n", to_utf8_lossy(output).c_str());
    return -1;
}

}  // namespace

// The shared readers end the run through a fatal error (a line holding a NUL byte is damage):
// its message goes to standard error in UTF-8, as the front end reads it, with code 1, as for
// any other input that cannot be read. Running out of memory ends it the same way.
int main() {
    // No drawing holds "inf" or "nan": the numbers the plot may hold and the least text height
    // keep every one finite, and should one not be, the run ends at the value read farthest from 1.
    numfmt_on_non_finite([] {
        const FarthestRead& r = farthest_read();
        if (r.file.empty()) throw NotFiniteValue(sj("図面に書く値が数値になりません。"));
        throw NotFiniteValue(cfmt(sj("ファイル[%s]の%d行目が読めません（").c_str(), r.file.c_str(), r.line) +
                             farthest_read_words(r) + sj("） (VEXDRAW)"));
    });
    try {
        return convert();
    } catch (const FatalError& e) {
        std::fprintf(stderr, "%s\n", to_utf8_lossy(e.what()).c_str());
        return 1;
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "メモリーを確保できません (VEXDRAW)\n");
        return 1;
    }
}

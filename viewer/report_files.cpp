// Reading section lists, page templates and drawings, with a problem text where reading stopped.
#include "report_files.h"

#include "cfmt.h"
#include "cp932.h"
#include "files.h"
#include "winmain.h"

#include <algorithm>
#include <optional>

namespace viewer {

namespace fs = std::filesystem;

namespace {

// Coordinates and sizes beyond this are not a drawing but a damaged file.
constexpr long kMaxMagnitude = 1000000;

// The lines of a file, each without its line end; nullopt when it is missing or no regular
// file, or (problem then says why, naming the line) when a line holds a NUL byte or runs past
// the readers' limit: a file without line ends is judged before it fills the memory.
std::optional<std::vector<std::string>> read_lines(const fs::path& dir, const std::string& name, std::string& problem) {
    problem.clear();
    LineReader in;
    if (!in.try_open(dir, name)) return std::nullopt;
    // The report's programs end every line they write: a last line without its line end was cut
    // off part way, and the page would show what is left of it as if whole.
    in.refuse_unended([&name](int line_no) {
        err_exit(sj("ファイル(") + name + cfmt(sj(")の%d行目：行末の改行がありません").c_str(), line_no));
    });
    std::vector<std::string> lines;
    try {
        for (std::string line; in.next(line);) lines.push_back(std::move(line));
    } catch (const FatalError& e) {
        problem = to_utf8_lossy(e.what());
        return std::nullopt;
    }
    return lines;
}

// A whole decimal integer with an optional sign and nothing else; nullopt otherwise.
std::optional<int> whole_int(std::string_view s) {
    size_t i = 0;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
    if (i == s.size()) return std::nullopt;
    long v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
        v = v * 10 + (s[i] - '0');
        if (v > kMaxMagnitude) return std::nullopt;
    }
    return static_cast<int>(neg ? -v : v);
}

std::vector<std::string> split(std::string_view s, char sep) {
    std::vector<std::string> out;
    size_t at = 0;
    while (true) {
        const size_t e = s.find(sep, at);
        out.emplace_back(s.substr(at, e == std::string_view::npos ? std::string_view::npos : e - at));
        if (e == std::string_view::npos) return out;
        at = e + 1;
    }
}

std::vector<std::string> words(std::string_view s) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        const size_t b = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
        if (i > b) out.emplace_back(s.substr(b, i - b));
    }
    return out;
}

std::optional<std::vector<int>> int_list(std::string_view s) {
    std::vector<int> out;
    for (const std::string& w : split(s, ',')) {
        const std::optional<int> v = whole_int(w);
        if (!v) return std::nullopt;
        out.push_back(*v);
    }
    return out;
}

bool ends_with_ci(const std::string& s, std::string_view suffix) {
    if (s.size() < suffix.size()) return false;
    for (size_t i = 0; i < suffix.size(); ++i) {
        char c = s[s.size() - suffix.size() + i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != suffix[i]) return false;
    }
    return true;
}

std::string where(const std::string& file, int line_no) { return file + " " + std::to_string(line_no) + "行目"; }

// A field line: the number in the first two columns ("04" or " 4"), two blanks, the value.
bool field_line(const std::string& line, int& number, std::string& value) {
    if (line.size() < 2) return false;
    const char a = line[0], b = line[1];
    if (b < '0' || b > '9' || !(a == ' ' || (a >= '0' && a <= '9'))) return false;
    if (line.size() > 2 && line.compare(2, 2, "  ", 0, std::min<size_t>(2, line.size() - 2)) != 0) return false;
    number = (a == ' ' ? 0 : (a - '0') * 10) + (b - '0');
    value = line.size() > 4 ? line.substr(4) : std::string();
    return true;
}

ListEntry parse_list_line(const std::string& line, int line_no) {
    ListEntry e;
    e.line_no = line_no;
    e.text = line;
    if (line.size() >= 3 && (line[1] == 'M' || line[1] == 'N') && line[2] >= '0' && line[2] <= '9') {
        e.kind = line[1] == 'M' ? ListEntry::Heading : ListEntry::Caption;
        e.level = std::min(line[2] - '0', 3);
        e.text = line.size() > 4 ? line.substr(4) : std::string();
        return e;
    }
    const std::vector<std::string> w = words(std::string_view(line).substr(std::min<size_t>(2, line.size())));
    const std::string code = line.substr(0, std::min<size_t>(2, line.size()));
    if (code == "$0" || code == "$1") {
        if (w.empty() || w.size() > 2) return e;
        e.kind = ListEntry::Page;
        e.new_sheet = code == "$1";
        if (w.size() == 1 && ends_with_ci(w[0], ".PZK")) {
            e.drawing = w[0];
        } else {
            e.page = w[0];
            if (w.size() == 2) e.drawing = w[1];
        }
    } else if (code == "$R") {
        const std::optional<int> n = w.size() == 1 ? whole_int(w[0]) : std::nullopt;
        if (!n || *n < 0) return e;
        e.kind = ListEntry::Keep;
        e.count = *n;
    } else if (code == "$H") {
        if (w.size() > 1) return e;
        e.kind = w.empty() ? ListEntry::HeadEnd : ListEntry::HeadStart;
        if (!w.empty()) e.page = w[0];
    }
    return e;
}

std::optional<std::array<bool, 4>> border_flags(const std::string& s) {
    if (s.size() != 4) return std::nullopt;
    std::array<bool, 4> b{};
    for (int k = 0; k < 4; ++k) {
        if (s[k] != '0' && s[k] != '1') return std::nullopt;
        b[k] = s[k] == '1';
    }
    return b;
}

// The border line of a table row: flags per column, "@" taking the flags of the cell on its left.
std::optional<std::vector<std::array<bool, 4>>> border_line(const std::string& line, size_t cols) {
    std::vector<std::string> f = split(line, ',');
    // Entries beyond the head's columns belong to no cell; some pages carry them (a column left
    // out under a narrower head), so they are passed over rather than refusing the row.
    if (f.size() > cols) f.resize(cols);
    std::vector<std::array<bool, 4>> out;
    for (const std::string& s : f) {
        if (s == "@") {
            out.push_back(out.empty() ? std::array<bool, 4>{} : out.back());
            continue;
        }
        const auto b = border_flags(s);
        if (!b) return std::nullopt;
        out.push_back(*b);
    }
    out.resize(cols, std::array<bool, 4>{});
    return out;
}

void read_table(PageFile& p, const std::vector<std::string>& lines, const std::vector<int>& head) {
    p.table = true;
    const int rows = head[0], cols = head[1];
    if (rows < 1 || cols < 1 || cols > 100) {
        p.problem = where(p.name, 2) + ": 表の頭の値が範囲外です";
        return;
    }
    p.placement = std::clamp(head[2], 0, 7);
    std::optional<std::vector<int>> widths = lines.size() > 2 ? int_list(lines[2]) : std::nullopt;
    // A head may show fewer columns than the widths line gives (a page that shows only the
    // first columns of another under a narrower head): the columns past the head are left out.
    if (widths && widths->size() > static_cast<size_t>(cols)) widths->resize(static_cast<size_t>(cols));
    if (!widths || widths->size() != static_cast<size_t>(cols) ||
        std::any_of(widths->begin(), widths->end(), [](int w) { return w < 0 || w > 200; })) {
        p.problem = where(p.name, 3) + ": 欄の幅が表の頭の行と合いません";
        return;
    }
    p.widths = *widths;
    size_t at = 3;
    for (int r = 0; r < rows; ++r, at += 3) {
        if (at + 2 >= lines.size()) {
            p.problem = p.name + ": 表の行数 " + std::to_string(rows) + " に対し、行は " + std::to_string(r) + " です";
            return;
        }
        // As in the border line, entries beyond the head's columns are passed over.
        const std::vector<std::string> codes = split(lines[at], ','), texts = split(lines[at + 1], ',');
        const auto borders = border_line(lines[at + 2], p.widths.size());
        if (!borders) {
            p.problem = where(p.name, static_cast<int>(at) + 1) + ": 表の行が読めません";
            return;
        }
        std::vector<TableCell> row(p.widths.size());
        for (size_t c = 0; c < row.size(); ++c) {
            const std::string code = c < codes.size() ? codes[c] : "2";
            if (code == "@" && c > 0) {
                row[c].merged = true;
            } else if (code == "1" || code == "2" || code == "3") {
                row[c].align = code[0];
            } else if (!(code.empty() || code == "@")) {
                p.problem = where(p.name, static_cast<int>(at) + 1) + ": 揃えのコード " + code + " が不正です";
                return;
            }
            if (!row[c].merged && c < texts.size()) row[c].text = texts[c];
            row[c].border = (*borders)[c];
        }
        p.rows.push_back(std::move(row));
    }
    // The optional closing border line, and nothing after it but empty lines.
    if (at < lines.size() && !lines[at].empty()) {
        const auto closing = border_line(lines[at], p.widths.size());
        if (!closing) {
            p.problem = where(p.name, static_cast<int>(at) + 1) + ": 表の終わりの行が読めません";
            return;
        }
        p.has_closing = true;
        p.closing = *closing;
        ++at;
    }
    for (; at < lines.size(); ++at) {
        if (!lines[at].empty()) {
            p.problem = where(p.name, static_cast<int>(at) + 1) + ": 表の最後の行の後に行があります";
            return;
        }
    }
}

}  // namespace

std::vector<std::string> section_list_names(const fs::path& dir) {
    std::vector<std::pair<int, std::string>> found;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) {
        const std::string n = e.path().filename().string();
        if (n.size() < 9 || !ends_with_ci(n, ".PDT")) continue;
        if (!((n[0] == 'C' || n[0] == 'c') && (n[1] == 'W' || n[1] == 'w') && n[2] == '_')) continue;
        if (n[3] < '0' || n[3] > '9' || n[4] < '0' || n[4] > '9') continue;
        if (!e.is_regular_file(ec)) continue;
        found.emplace_back((n[3] - '0') * 10 + (n[4] - '0'), n);
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> out;
    for (auto& f : found) out.push_back(std::move(f.second));
    return out;
}

SectionList read_section_list(const fs::path& dir, const std::string& name) {
    SectionList list;
    list.file = name;
    std::string problem;
    const auto lines = read_lines(dir, name, problem);
    if (!lines) {
        list.problems.push_back(problem.empty() ? name + ": 読めません" : problem);
        return list;
    }
    if (lines->size() < 2) {
        list.problems.push_back(name + ": 表題と日付の行がありません");
        if (!lines->empty()) list.title = (*lines)[0];
        return list;
    }
    list.title = (*lines)[0];
    list.date_line = (*lines)[1];
    ListEntry* fields_to = nullptr;   // the page or head line that field lines fill
    for (size_t i = 2; i < lines->size(); ++i) {
        const std::string& line = (*lines)[i];
        const int no = static_cast<int>(i) + 1;
        if (line == "$E") break;
        if (line.empty()) continue;
        int number = 0;
        std::string value;
        if (line[0] != '$' && field_line(line, number, value)) {
            if (fields_to && !fields_to->page.empty()) {
                fields_to->fields[number] = value;
                continue;
            }
        }
        ListEntry e = line[0] == '$' ? parse_list_line(line, no) : ListEntry{};
        e.line_no = no;
        if (e.kind == ListEntry::Bad) {
            e.text = line;
            list.problems.push_back(where(name, no) + ": " + utf8_text(line) + ": セクションリストの行ではありません");
        }
        list.entries.push_back(std::move(e));
        ListEntry& last = list.entries.back();
        fields_to = last.kind == ListEntry::Page || last.kind == ListEntry::HeadStart ? &last : nullptr;
        // The entries vector may move its elements: fields_to is taken again after each push.
    }
    return list;
}

PageFile read_page_file(const fs::path& dir, const std::string& name) {
    PageFile p;
    p.name = name;
    std::string problem;
    const auto lines = read_lines(dir, name, problem);
    p.found = lines || !problem.empty();
    p.problem = problem;
    if (!lines) return p;
    if (lines->size() < 2) {
        p.problem = p.name + ": 頭の行がありません";
        return p;
    }
    const std::string& head = (*lines)[1];
    if (const std::optional<int> n = whole_int(head); n && head.find(',') == std::string::npos) {
        if (*n < 0) {
            p.problem = where(name, 2) + ": 行数が負です";
            return p;
        }
        const size_t have = lines->size() - 2;
        const size_t want = static_cast<size_t>(*n);
        p.lines.assign(lines->begin() + 2, lines->begin() + 2 + static_cast<long>(std::min(have, want)));
        size_t extra = have > want ? have - want : 0;
        for (size_t k = want; k < have && (*lines)[2 + k].empty(); ++k) --extra;
        if (have < want || extra > 0) {
            p.problem = p.name + ": 行数の行は " + std::to_string(want) + " 行、ページは " + std::to_string(have) +
                        " 行です";
        }
        return p;
    }
    const std::optional<std::vector<int>> h = int_list(head);
    if (!h || h->size() < 3 || h->size() > 4) {
        p.problem = where(name, 2) + ": 行数の行でも表の頭でもありません";
        return p;
    }
    read_table(p, *lines, *h);
    return p;
}

DrawingFile read_drawing_file(const fs::path& dir, const std::string& name) {
    DrawingFile d;
    d.name = name;
    std::string problem;
    const auto lines = read_lines(dir, name, problem);
    d.found = lines || !problem.empty();
    d.problem = problem;
    if (!lines) return d;
    const std::vector<std::string> hw = lines->size() > 1 ? words((*lines)[1]) : std::vector<std::string>{};
    const std::optional<int> height = hw.size() == 2 && whole_int(hw[0]) ? whole_int(hw[1]) : std::nullopt;
    if (!height || *height < 0 || *height > 1000) {
        d.problem = where(name, 2) + ": 高さの行がありません";
        return d;
    }
    d.height_lines = *height;
    for (size_t i = 2; i < lines->size(); ++i) {
        const std::vector<std::string> w = words((*lines)[i]);
        if (w.empty() || w[0][0] == '#') continue;
        const int no = static_cast<int>(i) + 1;
        // A second height line ("45 25") between the records draws nothing.
        if (w.size() == 2 && whole_int(w[0]) && whole_int(w[1])) continue;
        DrawRecord r;
        size_t want = 0;
        if (w[0] == "L") want = 6;
        else if (w[0] == "K") want = 6;
        else if (w[0] == "Y" || w[0] == "P") want = 7;
        else if (w[0] == "A") want = 4;
        bool ok = want > 0 && w.size() >= want + 1;
        for (size_t k = 0; ok && k < want; ++k) {
            const std::optional<int> v = whole_int(w[k + 1]);
            ok = v.has_value();
            if (ok) r.v[k] = *v;
        }
        if (ok && w[0] == "K") {
            ok = r.v[2] > 0 && r.v[3] > 0 && r.v[2] <= 5000 && r.v[3] <= 5000 && i + 1 < lines->size();
            if (ok) r.text = (*lines)[++i];
        }
        if (ok && w[0] == "A") ok = r.v[2] >= 0;
        if (!ok) {
            d.problem = where(name, no) + ": レコードが読めません";
            return d;
        }
        r.kind = w[0][0];
        d.records.push_back(std::move(r));
    }
    return d;
}

}  // namespace viewer

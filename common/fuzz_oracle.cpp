// The fuzz build's record of fields not converted whole and files not read to their end.
#include "fuzz_oracle.h"

#ifdef QPX_FUZZ_ORACLE

#include <algorithm>
#include <cctype>

namespace fuzz_oracle {

namespace {

enum class Kind { number, zero_fraction, file, field };

struct Finding {
    Kind kind;
    std::string file;   // upper case; "?" when no file had been read yet
    int line;
    std::string what;
};

// Enough to tell what went wrong; a run that leaves thousands of fields unread says no more.
constexpr size_t kKept = 16;

struct State {
    std::vector<Finding> found;
    size_t more = 0;                     // findings beyond kKept
    const std::string* reader = nullptr; // the reader that took the last line
    std::string file = "?";              // its name, upper case
    int line = 0;
    Allowances allowed;
    // The line fields were last taken from: its file and number, what it holds after the last
    // field taken, and whether that field was the lone "-" that stands for the rest.
    bool taken = false;
    std::string taken_file;
    int taken_line = 0;
    std::string rest;
    bool dash = false;
    bool optional = false;   // the next field may be missing
    int probes = 0;
};

State& state() {
    static State s;
    return s;
}

std::string upper(std::string_view s) {
    std::string u(s);
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

bool listed(const std::vector<std::string>& names, const std::string& file) {
    return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return upper(n) == file; });
}

void add(Kind kind, std::string file, int line, std::string what) {
    State& s = state();
    if (kind == Kind::number && listed(s.allowed.fixed_fields, file)) return;
    if (kind == Kind::zero_fraction && listed(s.allowed.zero_fractions, file)) return;
    if (kind == Kind::field && listed(s.allowed.open_lines, file)) return;
    if (s.found.size() < kKept)
        s.found.push_back({kind, std::move(file), line, std::move(what)});
    else
        ++s.more;
}

std::string_view trim_spaces(std::string_view v) {
    while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
    while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
    return v;
}

// Printable ASCII as it stands, anything else as \xNN, at most 40 bytes.
std::string show(std::string_view v) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (size_t k = 0; k < v.size() && k < 40; ++k) {
        const auto c = static_cast<unsigned char>(v[k]);
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    if (v.size() > 40) out += "...";
    return out;
}

// The line fields were taken from is done with: a field left after the last one taken is a
// finding.
void close_line() {
    State& s = state();
    if (!s.taken) return;
    s.taken = false;
    std::string_view rest = trim_spaces(s.rest);
    const std::string_view next = rest.substr(0, rest.find(' '));
    if (next.empty() || next[0] == '$' || (next == "-" && s.dash)) return;
    add(Kind::field, s.taken_file, s.taken_line, "\"" + show(rest) + "\" left after the last field taken");
}

}  // namespace

void field(std::string_view tok, std::string_view rest) {
    State& s = state();
    if (s.probes > 0) return;
    const bool optional = s.optional;
    s.optional = false;
    if (tok.empty() && !optional) add(Kind::field, s.file, s.line, "a field taken past the end of the line");
    s.taken = true;
    s.taken_file = s.file;
    s.taken_line = s.line;
    s.rest.assign(rest);
    s.dash = tok == "-";
}

void optional_field() { state().optional = true; }

Probe::Probe() { ++state().probes; }
Probe::~Probe() { --state().probes; }

void number(std::string_view field, std::string_view used) {
    const std::string_view token = trim_spaces(field);
    if (token.empty() || token == "-") return;
    const bool digit = used.find_first_of("0123456789") != std::string_view::npos;
    if (token == used && digit) return;
    const State& s = state();
    // A whole number written with a point and zeros, read up to the point: the value is exact.
    const std::string_view rest = token.substr(std::min(used.size(), token.size()));
    const bool zero_fraction = digit && token.substr(0, used.size()) == used && !rest.empty() && rest[0] == '.' &&
                               rest.find_first_not_of('0', 1) == std::string_view::npos;
    add(zero_fraction ? Kind::zero_fraction : Kind::number, s.file, s.line, "\"" + show(token) + "\" converted as \"" + show(used) + "\"");
}

void line(const std::string* name, int line_no) {
    State& s = state();
    close_line();
    if (s.reader != name || s.file != upper(*name)) {
        s.reader = name;
        s.file = upper(*name);
    }
    s.line = line_no;
}

void file_left(const std::string* name, int line_no, std::FILE* f) {
    State& s = state();
    close_line();
    if (s.reader == name) s.reader = nullptr;   // the name keeps its text for later conversions
    if (!f) return;
    std::string rest;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) rest.append(buf, n);
    if (rest.empty()) return;
    const std::string file = upper(*name);
    const int lines = static_cast<int>(std::count(rest.begin(), rest.end(), '\n') + (rest.back() != '\n'));
    std::string_view first = std::string_view(rest).substr(0, rest.find('\n'));
    if (!first.empty() && first.back() == '\r') first.remove_suffix(1);
    for (const UnreadRest& u : s.allowed.unread_rests)
        if (upper(u.file) == file && (u.label.empty() || first == u.label) &&
            (u.max_lines < 0 || lines <= u.max_lines))
            return;
    add(Kind::file, file, line_no,
        "closed with " + std::to_string(lines) + " more lines, the next \"" +
            show(first) + "\"");
}

void reset(const Allowances& allowed) {
    State& s = state();
    s.allowed = allowed;
    s.found.clear();
    s.more = 0;
    s.reader = nullptr;
    s.file = "?";
    s.line = 0;
    s.taken = s.dash = s.optional = false;
    s.rest.clear();
    s.probes = 0;
}

std::vector<std::string> findings() {
    close_line();
    const State& s = state();
    std::vector<std::string> out;
    for (const Finding& f : s.found) {
        out.push_back(f.file + " line " + std::to_string(f.line) + ": " + f.what);
    }
    if (s.more > 0) out.push_back("and " + std::to_string(s.more) + " more");
    return out;
}

}  // namespace fuzz_oracle

#endif

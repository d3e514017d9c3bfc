#include "KekFile.h"

#include "cp932.h"
#include "files.h"
#include "winmain.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <cmath>
#include <optional>
#include <string_view>

namespace qpx {

namespace {

// Lines of the file split at single blanks; every read says whether it found what it wanted.
class KekReader {
public:
    explicit KekReader(LineReader& in) : in_(in) {}

    // The next line; false at the end of the file, and at a line the reader refuses (a NUL
    // byte, a line past the readers' limit, a line without its line end: the writer ends every
    // line, so the file was cut inside it and its last value may have lost digits), which is
    // then the line where reading failed.
    bool line(std::string& out) {
        if (ended_ || broken_) return false;
        try {
            if (in_.next(out)) {
                lineNo_ = in_.line_no();
                if (!in_.line_ended()) {
                    broken_ = true;
                    return false;
                }
                return true;
            }
            ended_ = true;
        } catch (const FatalError&) {
            broken_ = true;
            lineNo_ = in_.line_no();
        }
        return false;
    }
    // A line of exactly n tokens.
    bool tokens(std::size_t n, std::vector<std::string>& out) {
        std::string l;
        if (!line(l)) return false;
        out.clear();
        if (l.empty()) return n == 0;  // an empty line holds no token at all
        std::size_t start = 0;
        for (;;) {
            const std::size_t blank = l.find(' ', start);
            out.push_back(l.substr(start, blank == std::string::npos ? std::string::npos : blank - start));
            if (blank == std::string::npos) break;
            start = blank + 1;
        }
        return out.size() == n;
    }
    // Whether anything but empty lines is left.
    bool more() {
        std::string l;
        while (line(l))
            if (!l.empty()) return true;
        return false;
    }
    // The next line that is not empty; false at the end of the file or at a line refused.
    bool nonEmpty(std::string& out) {
        while (line(out))
            if (!out.empty()) return true;
        return false;
    }
    bool broken() const { return broken_; }
    // The line where reading failed, from 1: the line read last, or the one after it when the
    // file ended before the line wanted.
    int failedLine() const { return ended_ ? lineNo_ + 1 : std::max(lineNo_, 1); }

private:
    LineReader& in_;
    int lineNo_ = 0;
    bool ended_ = false;
    bool broken_ = false;
};

// A token the window shows or decides a colour by must be a plain finite number as the result
// generator writes it. The lenient number rule would read "nan", "inf", an overflow or an
// empty token (two blanks) as 0, and a 0 stress or force shows in blue as within its limit.
bool number(const std::string& token, double& out) {
    const char* first = token.data();
    const char* last = first + token.size();
    if (first != last && *first == '+') ++first;
    double v = 0;
    const auto [ptr, ec] = std::from_chars(first, last, v, std::chars_format::general);
    if (ec != std::errc() || ptr != last || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// A flag or code: one of the values the generator writes, as a whole-number token.
bool code(const std::string& token, std::initializer_list<int> allowed, std::int16_t& out) {
    for (int v : allowed)
        if (token == std::to_string(v)) {
            out = static_cast<std::int16_t>(v);
            return true;
        }
    return false;
}

bool readCase(KekReader& in, KekPage& p) {
    std::string separator, caption;
    std::vector<std::string> t;
    if (!in.line(separator) || !in.line(caption)) return false;
    // The caption keeps the text rule of every text the programs read: a tab, a Ctrl-Z or a
    // character without its second byte is no caption the generator writes.
    if (text_fault(caption)) return false;
    p.title = to_utf8_lossy(caption);
    if (!in.tokens(3, t) || !number(t[0], p.level) || !code(t[1], {0, 1}, p.kind) || !code(t[2], {1, 2}, p.side))
        return false;
    for (int k = 0; k < 2; ++k) {
        if (!in.tokens(5, t) || !code(t[0], {0, 1}, p.tension[k])) return false;
        if (!number(t[1], p.compValue[k]) || !number(t[2], p.compLimit[k]) || !number(t[3], p.tensValue[k]) ||
            !number(t[4], p.tensLimit[k]))
            return false;
    }
    for (int k = 0; k < 2; ++k)
        if (!in.tokens(1, t) || !number(t[0], p.displacement[k])) return false;
    for (int k = 0; k < 2; ++k) {
        if (!in.tokens(7, t) || !code(t[0], {0, 1}, p.bearingKind[k])) return false;
        if (!number(t[1], p.ra[k]) || !number(t[2], p.r[k])) return false;
        double unused = 0;
        for (int j = 3; j < 7; ++j)
            if (!number(t[static_cast<std::size_t>(j)], unused)) return false;
    }
    return true;
}

// The note section after the last case, when there is one (see ReadKekFile).
bool readNotes(KekReader& in, std::vector<KekPage>& pages) {
    std::string l;
    if (!in.nonEmpty(l)) return !in.broken();
    if (l != "NOTE " + std::to_string(pages.size())) return false;
    std::vector<std::string> t;
    for (KekPage& p : pages) {
        std::int16_t uplift = 0;
        if (!in.tokens(2, t) || !code(t[0], {0, 1}, uplift)) return false;
        p.uplift = uplift == 1;
        int m = -1;
        for (int n = 0; n <= kKekNoteRoom; ++n)
            if (t[1] == std::to_string(n)) m = n;
        if (m < 0) return false;
        for (int i = 0; i < m; ++i) {
            if (!in.line(l) || l.empty() || text_fault(l)) return false;
            p.outs.push_back(to_utf8_lossy(l));
        }
    }
    return !in.more() && !in.broken();
}

}  // namespace

KekFile ReadKekFile(const std::string& dir) {
    KekFile f;
    LineReader file;
    if (!file.try_open(dir, "CW_KEKKA.DAT")) return f;
    KekReader in(file);
    auto malformed = [&] {
        f.pages.clear();
        f.badLine = in.failedLine();
        return f;
    };
    std::vector<std::string> head;
    std::int16_t piles = 0;
    if (!in.tokens(2, head) || !code(head[1], {2}, piles)) return malformed();
    // The case count: a whole number the room holds (no generator writes a negative one).
    int count = -1;
    for (int n = 0; n <= kKekRoom; ++n)
        if (head[0] == std::to_string(n)) count = n;
    if (count < 0) return malformed();
    for (int i = 0; i < count; ++i) {
        KekPage p;
        if (!readCase(in, p)) return malformed();
        f.pages.push_back(std::move(p));
    }
    if (!readNotes(in, f.pages)) return malformed();
    f.complete = true;
    return f;
}

}  // namespace qpx

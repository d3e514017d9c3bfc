#include "KekFile.h"

#include "VbNumber.h"
#include "cp932.h"
#include "files.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace qpx {

namespace {

// Lines of the file split at single blanks; every read says whether it found what it wanted.
class KekReader {
public:
    explicit KekReader(std::string bytes) : bytes_(std::move(bytes)) {}

    bool line(std::string& out) {
        if (pos_ >= bytes_.size()) return false;
        std::size_t end = bytes_.find('\n', pos_);
        if (end == std::string::npos) end = bytes_.size();
        out = bytes_.substr(pos_, end - pos_);
        if (!out.empty() && out.back() == '\r') out.pop_back();
        pos_ = end + 1;
        return true;
    }
    // A line of at least n tokens.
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
        return out.size() >= n;
    }

private:
    std::string bytes_;
    std::size_t pos_ = 0;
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

bool toInt16(const std::string& token, std::int16_t& out) {
    double d = 0;
    if (!number(token, d)) return false;
    const std::optional<std::int16_t> v = CInt(d);
    if (!v) return false;
    out = *v;
    return true;
}

bool readCase(KekReader& in, KekPage& p) {
    std::string separator, caption;
    std::vector<std::string> t;
    if (!in.line(separator) || !in.line(caption)) return false;
    p.title = to_utf8_lossy(caption);
    if (!in.tokens(3, t)) return false;
    p.level = Val(t[0]);
    if (!toInt16(t[1], p.kind) || !toInt16(t[2], p.side)) return false;
    for (int k = 0; k < 2; ++k) {
        if (!in.tokens(5, t) || !toInt16(t[0], p.tension[k])) return false;
        // The pair of the kind on show must be numbers; the other pair is not shown.
        const bool tension = p.tension[k] != 0;
        p.compValue[k] = Val(t[1]);
        p.compLimit[k] = Val(t[2]);
        p.tensValue[k] = Val(t[3]);
        p.tensLimit[k] = Val(t[4]);
        if (tension ? !number(t[3], p.tensValue[k]) || !number(t[4], p.tensLimit[k])
                    : !number(t[1], p.compValue[k]) || !number(t[2], p.compLimit[k]))
            return false;
    }
    for (int k = 0; k < 2; ++k) {
        if (!in.tokens(1, t)) return false;
        p.displacement[k] = Val(t[0]);
        if (k == 0 && !number(t[0], p.displacement[0])) return false;  // only the first is shown
    }
    for (int k = 0; k < 2; ++k) {
        if (!in.tokens(7, t) || !toInt16(t[0], p.bearingKind[k])) return false;
        if (!number(t[1], p.ra[k]) || !number(t[2], p.r[k])) return false;
    }
    return true;
}

}  // namespace

KekFile ReadKekFile(const std::string& dir) {
    KekFile f;
    std::optional<std::string> bytes = read_file_ci(dir, "CW_KEKKA.DAT");
    if (!bytes) return f;
    KekReader in(std::move(*bytes));
    std::vector<std::string> head;
    std::int16_t count = 0;
    if (!in.tokens(1, head) || !toInt16(head[0], count)) return f;
    // A count the room cannot hold is an error, found at the case that does not fit; so is a
    // negative count, which no generator writes.
    if (count < 0) return f;
    for (int i = 0; i < count; ++i) {
        KekPage p;
        if (i >= kKekRoom || !readCase(in, p)) return f;
        f.pages.push_back(std::move(p));
    }
    f.complete = true;
    return f;
}

}  // namespace qpx

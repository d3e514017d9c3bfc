// Reading CW_KEKKA.DAT for the result window, refusing a damaged line and saying why.
#include "KekFile.h"

#include "cfmt.h"
#include "cp932.h"
#include "files.h"
#include "relation.h"
#include "winmain.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <cmath>
#include <optional>
#include <string_view>

namespace qpx {

namespace {

// A value of the file quoted in a message (UTF-8): a control byte shown as \xNN, a byte that is
// no cp932 text likewise.
std::string shown(const std::string& cp932) { return to_utf8_lossy(to_shown(cp932)); }

// "値[v]は0、1のどれでもありません", or "値[v]が2ではありません" for a single allowed value.
std::string notAllowed(const std::string& token, std::initializer_list<int> allowed) {
    if (allowed.size() == 1) return "値[" + shown(token) + "]が" + std::to_string(*allowed.begin()) + "ではありません";
    std::string list;
    for (int v : allowed) list += (list.empty() ? "" : "、") + std::to_string(v);
    return "値[" + shown(token) + "]は" + list + "のどれでもありません";
}

// Lines of the file split at single blanks; every read says whether it found what it wanted, and
// a read that fails says why (UTF-8), at the line failedLine() names.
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
                if (!in_.line_ended()) return fail("行末の改行がありません", true);
                return true;
            }
            ended_ = true;
            why_ = "ファイルが途中で終わっています";
        } catch (const FatalError& e) {
            lineNo_ = in_.line_no();
            // The line reader refuses a NUL byte or a line past its limit, and says which.
            return fail(std::string_view(e.what()).find("NUL") != std::string_view::npos
                            ? "文字でないバイト（NUL）があります"
                            : "行が長すぎます（1行" + std::to_string(kLineLimit) + "バイトまで）",
                        true);
        }
        return false;
    }
    // A line of exactly n tokens.
    bool tokens(std::size_t n, std::vector<std::string>& out) {
        std::string l;
        if (!line(l)) return false;
        out.clear();
        if (l.empty()) return n == 0 || fail("値が足りません");   // an empty line holds no token at all
        std::size_t start = 0;
        for (;;) {
            const std::size_t blank = l.find(' ', start);
            out.push_back(l.substr(start, blank == std::string::npos ? std::string::npos : blank - start));
            if (blank == std::string::npos) break;
            start = blank + 1;
        }
        // Two blanks in a row leave an empty token, which the lenient number rule would read as 0.
        for (const std::string& token : out)
            if (token.empty()) return fail("空白が続いています（値のない欄があります）");
        if (out.size() < n) return fail("値が足りません");
        if (out.size() > n) return fail("余分な値[" + shown(out[n]) + "]があります");
        return true;
    }
    // Whether anything but empty lines is left; false with the reason for a line that holds it.
    bool more() {
        std::string l;
        while (line(l))
            if (!l.empty()) return !fail("データの終わりの後に値[" + shown(l.substr(0, l.find(' '))) + "]があります");
        return false;
    }
    // The next line that is not empty; false at the end of the file or at a line refused.
    bool nonEmpty(std::string& out) {
        while (line(out))
            if (!out.empty()) return true;
        return false;
    }
    // Refuses the current line for why (UTF-8); false, for the caller to return.
    bool fail(std::string why, bool broken = false) {
        why_ = std::move(why);
        broken_ = broken_ || broken;
        return false;
    }
    bool broken() const { return broken_; }
    // The line where reading failed, from 1: the line read last, or the one after it when the
    // file ended before the line wanted.
    int failedLine() const { return ended_ ? lineNo_ + 1 : std::max(lineNo_, 1); }
    const std::string& why() const { return why_; }

private:
    LineReader& in_;
    int lineNo_ = 0;
    bool ended_ = false;
    bool broken_ = false;
    std::string why_;
};

// A token the window shows or decides a colour by must be a plain finite number as the result
// generator writes it. The lenient number rule would read "nan", "inf", an overflow or an
// empty token (two blanks) as 0, and a 0 stress or force shows in blue as within its limit.
bool number(KekReader& in, const std::string& token, double& out) {
    const char* first = token.data();
    const char* last = first + token.size();
    if (first != last && *first == '+') ++first;
    double v = 0;
    const auto [ptr, ec] = std::from_chars(first, last, v, std::chars_format::general);
    // Past the range of a double: too large, or a literal that underflows.
    if (ec == std::errc::result_out_of_range && ptr == last)
        return in.fail("値[" + shown(token) + (std::fabs(c_atof(token)) > 1 ? "]が大きすぎます" : "]が小さすぎます"));
    if (ec != std::errc() || ptr != last || !std::isfinite(v)) return in.fail("値[" + shown(token) + "]が数値ではありません");
    out = v;
    return true;
}

// A flag or code: one of the values the generator writes, as a whole-number token.
bool code(KekReader& in, const std::string& token, std::initializer_list<int> allowed, std::int16_t& out) {
    for (int v : allowed)
        if (token == std::to_string(v)) {
            out = static_cast<std::int16_t>(v);
            return true;
        }
    return in.fail(notAllowed(token, allowed));
}

// A count from 0 to most, as a whole-number token.
bool count(KekReader& in, const std::string& token, int most, int& out) {
    for (int n = 0; n <= most; ++n)
        if (token == std::to_string(n)) {
            out = n;
            return true;
        }
    // A token that is no whole number at all is named as such, not as out of the range.
    const char* why = is_int_token(token)    ? "]が0から%dの範囲にありません"
                      : is_real_token(token) ? "]が整数ではありません"
                                             : "]が数値ではありません";
    return in.fail("値[" + shown(token) + cfmt(why, most));
}

// A text of the file keeps the text rule of every text the programs read.
bool text(KekReader& in, const std::string& t) {
    if (const TextFault f = text_fault(t)) return in.fail(std::string("文字列に") + f.words());
    return true;
}

// Whether a value's text lies above its limit's, as the decimals written (a text in exponent
// form, which the generator does not write, by the numbers read).
bool over(const std::string& value, const std::string& limit, double v, double l) {
    const std::optional<Side> s = written_side(value, limit);
    return s ? *s == Side::greater : v > l;
}

bool readCase(KekReader& in, KekPage& p) {
    std::string separator, caption;
    std::vector<std::string> t;
    if (!in.line(separator) || !in.line(caption)) return false;
    // The caption keeps the text rule of every text the programs read: a tab, a Ctrl-Z or a
    // character without its second byte is no caption the generator writes.
    if (!text(in, caption)) return false;
    p.title = to_utf8_lossy(caption);
    if (!in.tokens(3, t) || !number(in, t[0], p.level) || !code(in, t[1], {0, 1}, p.kind) ||
        !code(in, t[2], {1, 2}, p.side))
        return false;
    for (int k = 0; k < 2; ++k) {
        if (!in.tokens(5, t) || !code(in, t[0], {0, 1}, p.tension[k])) return false;
        if (!number(in, t[1], p.compValue[k]) || !number(in, t[2], p.compLimit[k]) || !number(in, t[3], p.tensValue[k]) ||
            !number(in, t[4], p.tensLimit[k]))
            return false;
        p.stressNg[k] = p.tension[k] != 0 ? over(t[3], t[4], p.tensValue[k], p.tensLimit[k])
                                          : over(t[1], t[2], p.compValue[k], p.compLimit[k]);
    }
    for (int k = 0; k < 2; ++k)
        if (!in.tokens(1, t) || !number(in, t[0], p.displacement[k])) return false;
    for (int k = 0; k < 2; ++k) {
        if (!in.tokens(7, t) || !code(in, t[0], {0, 1}, p.bearingKind[k])) return false;
        if (!number(in, t[1], p.ra[k]) || !number(in, t[2], p.r[k])) return false;
        p.bearingNg[k] = over(t[2], t[1], p.r[k], p.ra[k]);
        double unused = 0;
        for (int j = 3; j < 7; ++j)
            if (!number(in, t[static_cast<std::size_t>(j)], unused)) return false;
    }
    return true;
}

// The note section after the last case, when there is one (see ReadKekFile).
bool readNotes(KekReader& in, std::vector<KekPage>& pages) {
    std::string l;
    if (!in.nonEmpty(l)) return !in.broken();
    const std::string head = "NOTE " + std::to_string(pages.size());
    if (l != head) return in.fail("値[" + shown(l) + "]が" + head + "ではありません");
    std::vector<std::string> t;
    for (KekPage& p : pages) {
        std::int16_t uplift = 0;
        if (!in.tokens(2, t) || !code(in, t[0], {0, 1}, uplift)) return false;
        p.uplift = uplift == 1;
        int m = 0;
        if (!count(in, t[1], kKekNoteRoom, m)) return false;
        for (int i = 0; i < m; ++i) {
            if (!in.line(l)) return false;
            // A line of blanks shows as empty as an empty one: no check to show in red.
            if (l.find_first_not_of(" \t") == std::string::npos) return in.fail("照査の行が空です");
            if (!text(in, l)) return false;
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
        f.badReason = in.why();
        return f;
    };
    std::vector<std::string> head;
    std::int16_t piles = 0;
    // The case count: a whole number the room holds (no generator writes a negative one).
    int cases = 0;
    if (!in.tokens(2, head) || !count(in, head[0], kKekRoom, cases) || !code(in, head[1], {2}, piles))
        return malformed();
    for (int i = 0; i < cases; ++i) {
        KekPage p;
        if (!readCase(in, p)) return malformed();
        f.pages.push_back(std::move(p));
    }
    if (!readNotes(in, f.pages)) return malformed();
    f.complete = true;
    return f;
}

}  // namespace qpx

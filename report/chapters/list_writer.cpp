// The section list writer of a report chapter (*.PDT): pages, fields and headings in order.
#include "list_writer.h"

#include "cfmt.h"
#include "cp932.h"
#include "winmain.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstring>
#include <strings.h>
#include <vector>

// The result is handed out by reference, so this relies on sj() returning a string that outlives
// the call, not a temporary.
const std::string& mark_le() { return sj("≦ "); }
const std::string& mark_gt_wide() { return sj("＞ "); }
const std::string& verdict(bool ok) {
    // Both words are three characters long, so a verdict fills the same columns whichever way it
    // falls.
    static const std::string ok_word = "OK ", out_word = "OUT";
    return ok ? ok_word : out_word;
}

// Drops one decimal at a time until the text fits. In width 6 with 2 decimals, 12345.678 gives
// "12345.68" (8), "12345.7" (7), then " 12346", which fits.
std::string fit_fixed(int width, int decimals, double value) {
    for (int d = decimals; d >= 0; --d) {
        std::string s = cfmt("%*.*f", width, d, value);
        if (static_cast<int>(s.size()) <= width) return s;
    }
    // An exponent form takes its decimals plus six characters and one for a minus sign, hence
    // width - 7. Below width 7 the decimals stay at 0, so 1234567 in width 6 becomes " 1e+06"; a
    // very narrow field can still be exceeded.
    return cfmt("%*.*e", width, std::max(0, width - 7), value);
}

size_t page_columns(std::string_view v) {
    size_t n = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        if (is_lead_byte(static_cast<unsigned char>(v[i]))) {
            n += 2;
            // Skips the trail byte, already counted with its lead byte; a trail byte can have the
            // value of an ASCII letter and must not be read as one.
            ++i;
        } else if (v[i] == '$' && i + 1 < v.size() && (v[i + 1] == 'U' || v[i + 1] == 'S' || v[i + 1] == 'Z')) {
            // A markup code is passed over whole and adds no column: "N/mm$U2$Z" counts as 5.
            ++i;
        } else {
            ++n;
        }
    }
    return n;
}

namespace {

// One conversion of a format with the text before it, and its argument.
struct Conv {
    std::string before, flags;
    int width = -1, prec = -1;   // -1: none given
    char type = 0;               // 0: the text after the last conversion
    double d = 0;
    int i = 0;
    const char* s = nullptr;

    bool real() const { return type == 'f' || type == 'e'; }
    // printf prints six decimals when a format names no precision, so the count to reduce starts
    // there.
    int decimals() const { return prec < 0 ? 6 : prec; }
    // Builds the specification anew from its parts on each call, so a change to prec or type shows
    // in the next rendering.
    std::string render() const {
        std::string spec = "%" + flags;
        if (width >= 0) spec += std::to_string(width);
        if (prec >= 0) spec += "." + std::to_string(prec);
        spec += type;
        if (real()) return cfmt(spec.c_str(), d);
        if (type == 's') return cfmt(spec.c_str(), s ? s : "");
        return cfmt(spec.c_str(), i);
    }
    // Columns beyond the conversion's own width.
    long overflow() const { return static_cast<long>(render().size()) - std::max(width, 0); }
};

// The conversions of format with their arguments; false for a format this cannot take apart.
bool parse_format(const char* format, va_list ap, std::vector<Conv>& out) {
    // Literal text gathers in c.before until a conversion closes the entry and a fresh one starts.
    Conv c;
    for (const char* p = format; *p;) {
        if (*p != '%') {
            c.before += *p++;
            continue;
        }
        ++p;
        if (*p == '%') {
            // Stored as a single percent sign, because joined() copies this text without passing
            // it through printf again.
            c.before += '%';
            ++p;
            continue;
        }
        while (*p && std::strchr("-+ #0", *p)) c.flags += *p++;
        if (std::isdigit(static_cast<unsigned char>(*p))) {
            c.width = 0;
            while (std::isdigit(static_cast<unsigned char>(*p))) c.width = c.width * 10 + (*p++ - '0');
        }
        if (*p == '.') {
            ++p;
            // A point without digits means precision 0, as in printf, and must differ from -1,
            // which means none given.
            c.prec = 0;
            while (std::isdigit(static_cast<unsigned char>(*p))) c.prec = c.prec * 10 + (*p++ - '0');
        }
        switch (*p) {
        case 'f':
        case 'e':
            c.d = va_arg(ap, double);
            break;
        case 'd':
        case 'i':
        case 'c':
            // A char argument is promoted to int in a variable argument list, so %c is read like
            // %d.
            c.i = va_arg(ap, int);
            break;
        case 's':
            c.s = va_arg(ap, const char*);
            break;
        default:
            // Length modifiers and a "*" width end up here. The argument's type is then unknown,
            // so nothing after it could be read correctly.
            return false;
        }
        c.type = *p++;
        out.push_back(c);
        c = Conv{};
    }
    // The closing entry has type 0 and holds the text after the last conversion, possibly none.
    out.push_back(c);
    return true;
}

std::string joined(const std::vector<Conv>& cs) {
    std::string s;
    for (const Conv& c : cs) s += c.before + (c.type ? c.render() : "");
    return s;
}

// The real number to give up a decimal next: the one that overflows its own width most, of
// those with a decimal left; nullptr when none has.
Conv* next_decimal(std::vector<Conv>& cs) {
    // On equal overflow the earlier number is kept. A number within its own width has an overflow
    // of zero or less and still gives up decimals once no worse one has any left.
    Conv* best = nullptr;
    for (Conv& c : cs)
        if (c.real() && c.decimals() > 0 && (!best || c.overflow() > best->overflow())) best = &c;
    return best;
}

}  // namespace

std::string vfit_format(int width, const char* format, va_list ap) {
    va_list again;
    // vcfmt() uses up ap, so the second pass over the arguments needs its own copy, taken
    // beforehand.
    va_copy(again, ap);
    std::string s = vcfmt(format, ap);
    if (width <= 0 || page_columns(s) <= static_cast<size_t>(width)) {
        va_end(again);
        return s;
    }
    std::vector<Conv> cs;
    const bool ok = parse_format(format, again, cs);
    va_end(again);
    if (!ok) return s;
    // Each call also stores the newly joined text in s, which is why the callers can return s
    // directly.
    auto fits = [&] { return page_columns(s = joined(cs)) <= static_cast<size_t>(width); };
    // One decimal goes per round and the choice is made afresh. With width 8, "%8.3f" of
    // 12345.6789 gives "12345.679" (9 columns), then "12345.68", which fits.
    while (Conv* c = next_decimal(cs)) {
        c->prec = c->decimals() - 1;
        if (fits()) return s;
    }
    // Whole numbers that still do not fit: the longest in exponent form, with as many digits as
    // the field leaves room for.
    for (;;) {
        // A number turned to type 'e' is no longer a candidate, so the loop ends after at most one
        // round per 'f' conversion.
        Conv* longest = nullptr;
        for (Conv& c : cs)
            if (c.type == 'f' && (!longest || c.render().size() > longest->render().size())) longest = &c;
        // Nothing is left to shorten; the text is returned although it is still too wide.
        if (!longest) return s;
        longest->type = 'e';
        for (longest->prec = 6; longest->prec >= 0; --longest->prec)
            if (fits()) return s;
        // The loop above leaves prec at -1, which would print six decimals again.
        longest->prec = 0;
        s = joined(cs);
    }
}

std::string fit_format(int width, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    std::string s = vfit_format(width, format, ap);
    va_end(ap);
    return s;
}

std::string list_name(int number, const char* tag) { return cfmt("CW_%02d%s.PDT", number, tag); }

namespace {

// The lists after the per-case lists, numbered from n: n + 8 is left free.
struct AfterCases {
    const char* tag;
    int offset;
};
// With n = 5 cases the HAN lists take 08 to 12, 13 stays free, and these follow as 14, 15, 16 and
// 17.
constexpr AfterCases after_cases[] = {{"SIJ", 9}, {"SYM", 10}, {"KFK", 11}, {"CWD", 12}};

}  // namespace

std::string case_list_name(int n, const char* tag, int case_index) {
    if (strcasecmp(tag, "HAN") == 0) return list_name(8 + case_index, "HAN");
    for (const AfterCases& a : after_cases)
        if (strcasecmp(tag, a.tag) == 0) return list_name(n + a.offset, a.tag);
    // No return follows, so err_exitf() must not come back.
    err_exitf("(case_list_name) unknown list %s", tag);
}

std::string head_line(const Report& r) {
    const int* d = r.rep_date;
    return cfmt("%4d%4d%4d%4d%4d%4d        %s", d[0], d[1], d[2], d[3], d[4], d[5], r.rep_title.c_str());
}

ListWriter::ListWriter(const std::filesystem::path& dir, std::string_view name, std::string_view title,
                       const Report& r)
    : select_(pfm_select(r)) {
    f_.open(dir, name);
    f_.line(title);
    f_.line(head_line(r));
}

void ListWriter::heading(int level, std::string_view text) {
    // With no page named, fitted() passes width 0 and later field() values are written unfitted
    // until a page is named again.
    page_.clear();
    f_.line(cfmt("$M%d ", level) + std::string(text));
}

void ListWriter::caption(int level, std::string_view text) {
    page_.clear();
    f_.line(cfmt("$N%d ", level) + std::string(text));
}

void ListWriter::page(int sheet, std::string_view name) {
    page_ = name;
    f_.line(cfmt("$%d  ", sheet) + std::string(name));
}

void ListWriter::page_with_drawing(int sheet, std::string_view page, std::string_view drawing) {
    const std::string p(page);
    page_ = p;
    // The code and blanks take 4 columns and the padded name 16. The padding does not cut, so a
    // longer page name pushes the drawing to the right.
    f_.line(cfmt("$%d  %-16s", sheet, p.c_str()) + std::string(drawing));
}

void ListWriter::drawing(int sheet, std::string_view name) { page_with_drawing(sheet, "", name); }

std::string ListWriter::fitted(int nn, const char* format, va_list ap) {
    return vfit_format(page_.empty() ? 0 : pfm_text_field_width(select_, page_, nn), format, ap);
}

void ListWriter::field(int nn, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    // The value is fitted before text() writes it, so the line carries the final digits.
    const std::string value = fitted(nn, format, ap);
    va_end(ap);
    text(nn, value);
}

void ListWriter::field_in(int nn, int width, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    const std::string value = vfit_format(width, format, ap);
    va_end(ap);
    text(nn, value);
}

void ListWriter::field_2d(int nn, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    const std::string value = fitted(nn, format, ap);
    va_end(ap);
    // Writes its own line because text() pads the number with a zero: field 5 must read " 5" here,
    // not "05".
    f_.line(cfmt("%2d  ", nn) + value);
}

Relation ListWriter::relation(int value_nn, int limit_nn, double value, double limit, Bound bound, int value_width,
                              int value_decimals, int limit_width, int limit_decimals, std::optional<Side> exact) {
    // The field's width on a text page caps the number (a longer one would be cut); it is right-
    // aligned in the format's own width, as the page printed it.
    auto room = [&](int nn) { return page_.empty() ? 0 : pfm_text_field_width(select_, page_, nn); };
    // The verdict comes from relate() together with the digits, so mark and printed numbers agree.
    const Relation r =
        relate(value, limit, bound, value_decimals, limit_decimals, room(value_nn), room(limit_nn), exact);
    // Strips the leading blanks and pads again to the format's width. Text longer than that width
    // stays whole, so added decimals survive.
    auto aligned = [](const std::string& s, int width) {
        const size_t at = s.find_first_not_of(' ');
        return cfmt("%*s", width, at == std::string::npos ? "" : s.c_str() + at);
    };
    Relation out = r;
    out.value = aligned(r.value, value_width);
    out.limit = aligned(r.limit, limit_width);
    return out;
}

void ListWriter::text(int nn, std::string_view value) { f_.line(cfmt("%02d  ", nn) + std::string(value)); }
void ListWriter::keep(int count, bool width2) {
    page_.clear();
    f_.line(cfmt(width2 ? "$R  %2d" : "$R  %d", count));
}

void ListWriter::head_page(std::string_view name) {
    page_ = name;
    f_.line("$H  " + std::string(name));
}

void ListWriter::head_end() {
    page_.clear();
    f_.line("$H  ");
}

// A page line written as it stands names its page as page() does.
void ListWriter::raw(std::string_view line) {
    // Any directive ends the page last named; a plain field line leaves it in force.
    if (!line.empty() && line[0] == '$') page_.clear();
    if (line.size() > 2 && line[0] == '$' && (line[1] == '0' || line[1] == '1' || line[1] == 'H')) {
        const size_t at = line.find_first_not_of(' ', 2);
        // The name runs to the next blank or the end of the line, so kKuNei0PageLine yields
        // KU_NEI0.PFM and its drawing is left out.
        if (at != std::string_view::npos) page_ = line.substr(at, line.find(' ', at) - at);
    }
    f_.line(line);
}

void ListWriter::end() {
    // The end mark has to be the last line, as the file is closed right after it.
    f_.line("$E");
    f_.close();
}

#include "list_writer.h"

#include "cfmt.h"
#include "cp932.h"
#include "winmain.h"

#include <algorithm>
#include <cstdarg>
#include <strings.h>

const std::string& mark_le() { return sj("≦ "); }
const std::string& mark_gt_wide() { return sj("＞ "); }
const std::string& verdict(bool ok) {
    static const std::string ok_word = "OK ", out_word = "OUT";
    return ok ? ok_word : out_word;
}

std::string fit_fixed(int width, int decimals, double value) {
    for (int d = decimals; d >= 0; --d) {
        std::string s = cfmt("%*.*f", width, d, value);
        if (static_cast<int>(s.size()) <= width) return s;
    }
    return cfmt("%*.*e", width, std::max(0, width - 7), value);
}

std::string list_name(int number, const char* tag) { return cfmt("CW_%02d%s.PDT", number, tag); }

namespace {

// The lists after the per-case lists, numbered from n: n + 8 is left free.
struct AfterCases {
    const char* tag;
    int offset;
};
constexpr AfterCases after_cases[] = {{"SIJ", 9}, {"SYM", 10}, {"KFK", 11}, {"CWD", 12}};

}  // namespace

std::string case_list_name(int n, const char* tag, int case_index) {
    if (strcasecmp(tag, "HAN") == 0) return list_name(8 + case_index, "HAN");
    for (const AfterCases& a : after_cases)
        if (strcasecmp(tag, a.tag) == 0) return list_name(n + a.offset, a.tag);
    err_exitf("(case_list_name) unknown list %s", tag);
}

std::string head_line(const Report& r) {
    const int* d = r.rep_date;
    return cfmt("%4d%4d%4d%4d%4d%4d        %s", d[0], d[1], d[2], d[3], d[4], d[5], r.rep_title.c_str());
}

ListWriter::ListWriter(const std::filesystem::path& dir, std::string_view name, std::string_view title,
                       const Report& r) {
    f_.open(dir, name);
    f_.line(title);
    f_.line(head_line(r));
}

void ListWriter::heading(int level, std::string_view text) { f_.line(cfmt("$M%d ", level) + std::string(text)); }
void ListWriter::caption(int level, std::string_view text) { f_.line(cfmt("$N%d ", level) + std::string(text)); }
void ListWriter::page(int sheet, std::string_view name) { f_.line(cfmt("$%d  ", sheet) + std::string(name)); }

void ListWriter::page_with_drawing(int sheet, std::string_view page, std::string_view drawing) {
    const std::string p(page);
    f_.line(cfmt("$%d  %-16s", sheet, p.c_str()) + std::string(drawing));
}

void ListWriter::drawing(int sheet, std::string_view name) { page_with_drawing(sheet, "", name); }

void ListWriter::field(int nn, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    const std::string value = vcfmt(format, ap);
    va_end(ap);
    text(nn, value);
}

void ListWriter::field_2d(int nn, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    const std::string value = vcfmt(format, ap);
    va_end(ap);
    f_.line(cfmt("%2d  ", nn) + value);
}

void ListWriter::text(int nn, std::string_view value) { f_.line(cfmt("%02d  ", nn) + std::string(value)); }
void ListWriter::keep(int count, bool width2) { f_.line(cfmt(width2 ? "$R  %2d" : "$R  %d", count)); }
void ListWriter::head_page(std::string_view name) { f_.line("$H  " + std::string(name)); }
void ListWriter::head_end() { f_.line("$H  "); }
void ListWriter::raw(std::string_view line) { f_.line(line); }

void ListWriter::end() {
    f_.line("$E");
    f_.close();
}

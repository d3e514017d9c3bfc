// Folder chapters/: one section writer per report chapter (wr_skj, wr_hat, ...), each in its
// own file, writing its section list through this list writer.
//
// The section list of one report chapter (*.PDT), read by the outside report viewer: the title
// line, the date line, directive lines ("$M", "$N", "$0"/"$1", "$R", "$H"), field lines of the
// page last named, and the end mark "$E". Every line ends with CR LF; texts are cp932 bytes.
#pragma once

#include "files.h"
#include "pfm.h"
#include "relation.h"
#include "rep_tables.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Marks and verdict words the pages share (cp932).
const std::string& mark_le();        // "≦ "
const std::string& mark_gt_wide();   // "＞ "
const std::string& verdict(bool ok); // "OK " or "OUT"

// The two page lines whose drawing stands at another column than 21.
inline constexpr const char* kKuNei0PageLine = "$1  KU_NEI0.PFM      KU_NEI0.PZK";
inline constexpr const char* kDkh00PageLine = "$0  CW_DKH00.PFM        CW_DKH00.PZK";

// A value as "%<width>.<decimals>f" when that fits width columns, else with fewer decimals, and
// in exponent form as the last resort: a text page cuts a longer value to its field, which
// would lose the leading digits.
std::string fit_fixed(int width, int decimals, double value);

// The value of a printf format whose text would take more than width columns of a text page
// (double-byte characters two, the markup codes $U $S $Z none), fitted: its real numbers give up
// decimals, the number that overflows its own printf width most first, and exponent form is the
// last resort; text, whole numbers and the format's own text stay. A text that fits, or a width
// of 0 (no width known), is the format's as it stands. Formats of d i c s f e with flags, width
// and precision are understood; any other leaves the text as it stands.
std::string fit_format(int width, const char* format, ...) __attribute__((format(printf, 2, 3)));
std::string vfit_format(int width, const char* format, va_list ap);
// The columns a value takes on a text page.
size_t page_columns(std::string_view value);

// The name of a numbered list, "CW_%02d%s.PDT".
std::string list_name(int number, const char* tag);
// The name of a list numbered after the per-case lists of n load cases: "HAN" with the case
// index, or one of "SIJ", "SYM", "KFK", "CWD" (case ignored); fatal for any other tag.
std::string case_list_name(int n, const char* tag, int case_index = 0);

class ListWriter {
public:
    // Creates the list name in dir and writes the title line and the date line of r.
    ListWriter(const std::filesystem::path& dir, std::string_view name, std::string_view title, const Report& r);

    void heading(int level, std::string_view text);   // "$M<level> text", level 0..3
    void caption(int level, std::string_view text);   // "$N<level> text"
    void page(int sheet, std::string_view name);      // "$0  name" or "$1  name"
    // A page with a drawing over it; the page name is padded to 16 characters, which puts the
    // drawing at column 21 (the two pages whose lines stand otherwise are written as literals,
    // kKuNei0PageLine and kDkh00PageLine).
    void page_with_drawing(int sheet, std::string_view page, std::string_view drawing);
    void drawing(int sheet, std::string_view name);   // a drawing without a page, at column 21
    // "nn  " and the value formatted by format, fitted to the field nn of the page last named
    // when that is a text page of the program's (vfit_format): a page cuts a longer value, which
    // would lose its leading digits.
    void field(int nn, const char* format, ...) __attribute__((format(printf, 3, 4)));
    // As field(), fitted to width columns: for a field whose page shows it in several widths and
    // cuts the narrow one on purpose, the writer names the width the whole value needs.
    void field_in(int nn, int width, const char* format, ...) __attribute__((format(printf, 4, 5)));
    void text(int nn, std::string_view value);         // "nn  value" as it stands
    // "nn  " and the value in a text-page field of width columns (fit_fixed).
    void fixed(int nn, int width, int decimals, double value) { text(nn, fit_fixed(width, decimals, value)); }
    // The spring-constant pages number their first fields " 0" .. " 9": "%2d  " and the value,
    // fitted as field() fits it.
    void field_2d(int nn, const char* format, ...) __attribute__((format(printf, 3, 4)));
    // A value and its limit for the fields value_nn and limit_nn of the page last named,
    // "%<width>.<decimals>f" each, with more decimals where they would print alike though the value
    // lies on one side of the limit (relate()), as far as the page's fields hold them; with the
    // verdict for the mark and verdict fields. Nothing is written.
    // exact: the side as the check judges it in decimals (relate()).
    Relation relation(int value_nn, int limit_nn, double value, double limit, Bound bound, int value_width,
                      int value_decimals, int limit_width, int limit_decimals, std::optional<Side> exact = std::nullopt);
    void keep(int count, bool width2 = true);          // "$R  %2d" (or "$R  %d")
    void head_page(std::string_view name);             // "$H  name"
    void head_end();                                   // "$H  "
    void raw(std::string_view line);
    void end();                                        // "$E" and the file closed

private:
    std::string fitted(int nn, const char* format, va_list ap);
    TextWriter f_;
    PfmSelect select_;   // which template of a page's name the report writes
    std::string page_;   // the page whose fields the lines below fill; empty after any other directive
};

// The date line: the six date fields as "%4d", eight blanks and the title.
std::string head_line(const Report& r);

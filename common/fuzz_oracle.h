// The result oracle of the fuzz build: what the readers left unread.
//
// A fuzz target sees crashes on its own; a run that ends with exit 0 on data it read only in part
// (the leading number of "4x0.000", a count "1e9" read as 1, a file abandoned half way) looks like
// success. So in the fuzz build (QPX_FUZZ_ORACLE defined) the number conversions and the line
// reader of this folder report here, and a fuzz target asks after a successful run whether
//  - every number conversion took its whole field: the field, less the blanks around it, is empty
//    (a field the line lacks), a lone "-" (the files' way of writing 0), or exactly the number
//    the conversion read, which holds a digit;
//  - every text file read through LineReader was read to its last byte before it was closed;
//  - every line a reader took fields from (through get_tok) held exactly the fields taken: no
//    field was taken past the line's end (an empty token where the layout has a field), and no
//    field was left after the last one taken (a label "$..." after the values, and the rest a
//    lone "-" stands for, are no fields).
// In any other build the hooks are empty inline functions, so the programs pay nothing.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz_oracle {

#ifdef QPX_FUZZ_ORACLE

// A conversion read the text used (after the leading blanks it skipped; empty when it found no
// number) out of field.
void number(std::string_view field, std::string_view used);
// A reader took line line_no of the file called *name (the file that later conversions read
// from, for the findings' context); *name must live until file_left is called for it.
void line(const std::string* name, int line_no);
// The reader of *name closes the file after line line_no; f is where it stopped reading.
void file_left(const std::string* name, int line_no, std::FILE* f);
// A reader took the field tok off the current line (empty when the line had no more); rest is
// what the line holds after it.
void field(std::string_view tok, std::string_view rest);
// The next field taken may be missing: the layout lets the writer leave out that last field.
void optional_field();
// While a Probe lives the fields taken are a look at a line (its field count, its end), not a
// reading of it: they are not recorded.
class Probe {
public:
    Probe();
    ~Probe();
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;
};

// The part of a file that a program may leave unread: the rest after the last line read begins
// with the line label (without its line end; any rest when label is empty) and holds at most
// max_lines lines (any number when max_lines is negative).
struct UnreadRest {
    std::string file;
    std::string label;
    int max_lines;
};

// What a fuzz target allows, by file name (any case).
struct Allowances {
    std::vector<std::string> fixed_fields;   // numbers read as the leading part of a longer field
    std::vector<std::string> zero_fractions; // whole numbers written "1.000", read as far as the point
    std::vector<UnreadRest> unread_rests;    // records a program leaves before their end on purpose
    // Files whose readers are not held to a line's field count (they take an empty token to
    // find where a line ends).
    std::vector<std::string> open_lines;
};

// Forgets everything recorded and sets what the next run may do (before each input).
void reset(const Allowances& allowed);
// The findings since reset, one text each: empty when the run read everything whole.
std::vector<std::string> findings();

#else

inline void number(std::string_view, std::string_view) {}
inline void line(const std::string*, int) {}
inline void file_left(const std::string*, int, std::FILE*) {}
inline void field(std::string_view, std::string_view) {}
inline void optional_field() {}
class Probe {
public:
    Probe() {}   // user-provided, so that a guard object raises no unused-variable warning
};

#endif

}  // namespace fuzz_oracle

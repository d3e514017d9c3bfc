// TZN_WIN.CAL fixtures for the engine's tests. The fixtures are kept as UTF-8 text with LF line
// ends (readable, editable in a test); cal_write puts them into a folder as the front end writes
// the file: cp932 with CR LF.
#pragma once

#include "brk_name.h"
#include "dositu.h"
#include "inp_gaib.h"
#include "kui_hai.h"
#include "ring.h"
#include "sonota.h"
#include "testing.h"
#include "xy.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace cal_fixture {

// The UTF-8 text of a fixture of engine/tests/data.
std::string load(std::string_view name);

// The calculation input (cp932 bytes as stored) of a report set, report/tests/data/sets/<set>.
std::string set_input(std::string_view set);

// Number (1-based) of the first line that contains marker; the test fails when there is none.
int line_of(const std::string& text, std::string_view marker);

// The text with line n (1-based) replaced by line (UTF-8, no line end).
std::string set_line(const std::string& text, int n, std::string_view line);

// The text with the line containing marker replaced.
std::string replace_line(const std::string& text, std::string_view marker, std::string_view line);

// The text (a calculation input as stored or as UTF-8) with field (from 0) of line (from 1)
// replaced by value.
std::string with_field(const std::string& text, int line, int field, const std::string& value);

// The first n lines of the text.
std::string head(const std::string& text, int n);

// The fixture's corrosion ranges as the front end's input check lets them through: the first
// range of each side starts at the superstructure bottom (1.5) and no range eats a wall. The
// engine's pile model refuses the ranges as the fixtures hold them.
std::string corrosion_as_checked(std::string text);

// Writes the text as TZN_WIN.CAL (cp932, CR LF unless lf is set) into dir.
void write(const qpx_test::TempDir& dir, const std::string& utf8_text, bool lf = false);

// Reads the text as TZN_WIN.CAL (CR LF unless lf is set) in a fresh folder, from a fresh gaibu,
// with progsw as PROGSW.DAT when given.
void read_cal(const std::string& utf8_text, inp_rec& r, bool lf = false, const char* progsw = nullptr);

using qpx_test::InDir;

// The records the input reader fills besides gaibu.
struct Records {
    sonota so{};
    ring pxy{};
    xy pts{};
    brk_name brk{};
    dositu soil[2]{};
    kui_hai hai{};
    // Reads TZN_WIN.CAL of the current folder into these records and a fresh gaibu.
    void read();
};

}  // namespace cal_fixture

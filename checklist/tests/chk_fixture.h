// Fixtures of the check-list tests: calculation input files of real design cases, placed in a
// temporary folder with the CAL_DATA and TIMEDATE that a calculation run writes beside them.
#pragma once
#include "testing.h"
#include <string>
#include <string_view>
#include <vector>

// The bytes of the calculation input file of a design case of the model tests.
std::string cal_fixture(std::string_view case_name);

// Replaces the data line that carries the given label (UTF-8) by new_line; fails the test when
// no line carries it.
std::string with_line(std::string cal, std::string_view label_utf8, std::string_view new_line);

// Removes the data line that carries the given label (UTF-8).
std::string without_line(std::string cal, std::string_view label_utf8);

// The place of a data line: the line carrying the label (UTF-8) is found first; when it is a
// label line the data line after it is place 0, when it is a data line (a value with its label
// text) it is place 0 itself; after counts further data lines from there.
struct DataLine {
    std::size_t begin = 0, end = 0;   // byte range of the line, without its line end
    int line_no = 0;                  // physical line number, from 1
};
DataLine find_data_line(const std::string& cal, std::string_view label_utf8, int after = 0);
// The file with that data line replaced by text (CR LF kept).
std::string with_data_line(std::string cal, std::string_view label_utf8, int after, std::string_view text);

// Writes TZN_WIN.CAL, CAL_DATA and TIMEDATE into dir.
void put_run_files(const qpx_test::TempDir& dir, const std::string& cal, std::string_view title_cp932 = "CASE01",
                   std::string_view timedate = "05/06/20\r\n02:07:42\r\n");

// The lines of a file's bytes without their line ends (CR LF or LF).
std::vector<std::string> lines_of(const std::string& bytes);

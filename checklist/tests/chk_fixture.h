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

// Writes TZN_WIN.CAL, CAL_DATA and TIMEDATE into dir.
void put_run_files(const qpx_test::TempDir& dir, const std::string& cal, std::string_view title_cp932 = "CASE01",
                   std::string_view timedate = "05/06/20\r\n02:07:42\r\n");

// The lines of a file's bytes without their line ends (CR LF or LF).
std::vector<std::string> lines_of(const std::string& bytes);

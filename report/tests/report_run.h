// MVQKEEKA run on the results of the real engine, golden files, and the lines of a written list.
#pragma once

#include "testing.h"

#include <memory>
#include <string>
#include <vector>

// CAL_DATA with the title, TIMEDATE 24/05/17 14:03:09, and the plot settings of the program folder.
void report_inputs(const qpx_test::TempDir& dir, const std::string& title);

// A folder after KOBU and MVQKEEKA ran on the named fixture (title PROJECT1).
std::unique_ptr<qpx_test::TempDir> report_run(const std::string& fixture);

// The expected bytes of the golden file name of the test data; REPORT_GOLDEN=1 in the
// environment first rewrites it with got after a deliberate change.
std::string golden(const std::string& name, const std::string& got);

// The lines of a file with CR LF line ends, without them.
std::vector<std::string> crlf_lines(const std::string& text);
bool has_line(const std::vector<std::string>& lines, const std::string& line);

// The page and drawing names of a template writer (pfm_hat, ...), in the order it writes them.
std::vector<std::string> pages_of(const char* writer);

// Helpers for the tests of the result writers: run a writer in a fresh working folder and get
// the file it wrote back as UTF-8 text with "\n" line ends.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace result_fixture {

// Runs w with a fresh temporary folder as the working folder and returns the UTF-8 text of the
// file it wrote there (each CR LF turned into "\n"). The test fails when the file is missing or
// holds a bare "\n".
std::string written(const std::function<void()>& w, std::string_view file);

// The UTF-8 text of raw cp932 bytes as a program wrote them, each CR LF turned into "\n".
std::string utf8_text(const std::string& raw);

// The UTF-8 text of a cp932 file of the tree (a calculation input, a project), as utf8_text; the
// test fails when the file cannot be read.
std::string utf8_file(const std::string& path);

// The lines of a text (without their "\n").
std::vector<std::string> lines_of(const std::string& text);

// The data lines of a text: the lines not starting with "$".
std::vector<std::string> data_lines(const std::string& text);

// gaibu cleared, with the levels and cases the writers' headers read: tide names "H.H.W.L",
// "H.W.L", "L.W.L", "任意", reference level 5.0, pitch 3.0, deg_rad.
void base_gaibu();

}  // namespace result_fixture

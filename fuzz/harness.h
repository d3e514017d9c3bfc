// What the fuzz targets share: a scratch folder that is the current folder of the run and is
// emptied before every input, and the run of a program's main routine in which its fatal-error
// path counts as a clean refusal.
#pragma once

#include "fuzz_oracle.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// Makes a fresh scratch folder the current folder (once per process) and empties it.
void fresh_folder();

// Writes bytes as the file name of the current folder.
void put(const std::string& name, std::string_view bytes);

// The whole content of a file (for data files the programs expect beside them).
std::string slurp(const std::string& path);

// Runs the main routine. Its refusal (the fatal error that the program turns into exit code 1)
// and memory running out are clean ends; any other exception escapes, and libFuzzer reports it.
void run_main(const std::function<void()>& main_routine);

// run_main with the result oracle: a run that ends as the program's exit 0 after converting a
// number only in part or leaving a file before its end is a finding (the findings on standard
// error, then abort). allowed names the files the target writes itself that may be read so.
void run_main_whole(const std::function<void()>& main_routine, const fuzz_oracle::Allowances& allowed);

// One input holding several files: the parts between separator lines "=====" in order.
// A part that ended at a separator keeps its line end.
std::vector<std::string_view> split_files(std::string_view data);
inline constexpr std::string_view kFileSeparator = "\n=====\n";

}  // namespace fuzz

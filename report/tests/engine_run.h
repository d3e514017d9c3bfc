// Result files made by the real engine: KOBU run in a fresh folder on an input fixture, and the
// data lines of its result files for checking values by position.
#pragma once

#include "testing.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The input fixtures the engine is run on ("NEWFILE" is the new-project file of the program folder).
const std::vector<std::string>& fixture_names();

// The report's own fixture sets (test data sets/<name>/TZN_WIN.CAL, made by make_sets.py):
// every installation method, both design methods, with and without seismic cases, uplift and
// negative skin friction.
const std::vector<std::string>& fixture_sets();

// The engine fixtures and the report's fixture sets: every run the whole-report tests make.
std::vector<std::string> all_runs();
// A run's name with its variant marks ('+', '-') spelt as '_', as a test name allows.
std::string run_test_name(const testing::TestParamInfo<std::string>& i);

// A folder holding the result files of one KOBU run on the named fixture or fixture set.
// A refused run ends the test there (see require_run).
std::unique_ptr<qpx_test::TempDir> engine_run(const std::string& fixture);

// For a run the rest of the test builds on: when the program did not end with 0, fails the test
// with the program's message and throws, so that the test stops here rather than reading result
// files that were never written. (These helpers return a folder, where ASSERT cannot be used;
// GoogleTest reports the exception as the test's failure.)
void require_run(const qpx_test::RunResult& run, const std::string& program, const std::string& fixture);

// The data lines (not beginning with "$") of a file of the folder, split into fields.
std::vector<std::vector<std::string>> data_lines(const qpx_test::TempDir& dir, const std::string& name);

double num(const std::vector<std::vector<std::string>>& lines, long line, size_t field);

// The data lines that follow the first comment line of the file beginning with label (cp932).
std::vector<std::vector<std::string>> data_after(const qpx_test::TempDir& dir, const std::string& name,
                                                 const std::string& label);

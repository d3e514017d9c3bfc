// Runs of the real programs shared between the test processes of one build.
//
// CTest starts every test in a process of its own, and most report tests begin with the same few
// engine and report runs on the same fixtures: the report tests ran KOBU 181 times and MVQKEEKA
// 135 times for some 25 different inputs, most of the time of the round under the sanitizers.
// A run's files are kept in a folder beside the test program, named by the program, the fixture,
// a digest of the run folder's inputs and the program's identity on disk (size, time, inode), so
// a rebuilt program or a changed input never meets an old result. A test always gets its own
// fresh copy of the files. The folder appears by one rename, whole, so tests running side by
// side never see half of one; two that miss it together both run the program and one keeps its
// files.
#pragma once

#include "testing.h"

#include <functional>
#include <string>

// Fills dir (holding the run's inputs) with what program writes there: from the kept folder of
// an earlier identical run, or by run (which runs the program in dir and ends the test when it
// fails), keeping the result for later tests.
void shared_run(const qpx_test::TempDir& dir, const std::string& program, const std::string& fixture,
                const std::function<void()>& run);

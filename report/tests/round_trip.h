// Shared by the round trips from the engine's result writers to the report's readers.
#pragma once

#include "cfmt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// Distinct values that a result file prints exactly with six decimals, and distinct small ints.
struct Seq {
    int k = 0;
    double d() { return 0.25 + 0.5 * ++k; }
    int i() { return ++k % 97 + 3; }
};

// A value the report read against its source, compared as the file prints it ("%f").
#define SAME(got, want) EXPECT_EQ(cfmt("%f", got), cfmt("%f", want)) << #got

// Runs w with folder as the working folder (the engine's writers create their files there).
template <class F>
void in_folder(const std::filesystem::path& folder, F w) {
    const auto here = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    w();
    std::filesystem::current_path(here);
}

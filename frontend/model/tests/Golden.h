// Byte comparison with a checked-in file; UPDATE_GOLDEN=1 rewrites the file instead.
#pragma once

#include <string>
#include <vector>

namespace qpx_test_models {

// The bytes of a file ("" when missing).
std::string ReadBytes(const std::string& path);

// Compares bytes with the file at path, naming the first differing line on failure.
// With the environment variable UPDATE_GOLDEN set, writes the bytes to path and passes.
void ExpectGolden(const std::string& path, const std::string& bytes);

// The lines of cp932 bytes with CR LF ends, without their line ends (converted to UTF-8).
std::vector<std::string> Lines(const std::string& cp932);

}  // namespace qpx_test_models

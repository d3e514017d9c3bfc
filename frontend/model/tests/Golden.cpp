// Comparing bytes with a golden file, or rewriting the file when asked.
#include "Golden.h"

#include "cp932.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace qpx_test_models {

// Checks produced bytes against a stored file. ExpectGolden compares raw bytes first, and only on
// a mismatch splits both sides with Lines to find the first line that differs.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> Lines(const std::string& cp932) {
    std::vector<std::string> out;
    size_t pos = 0;
    while (pos < cp932.size()) {
        size_t end = cp932.find("\r\n", pos);
        if (end == std::string::npos) end = cp932.size();
        out.push_back(to_utf8_lossy(cp932.substr(pos, end - pos)));
        // Without a final CR LF, end is the size, so pos passes it and the loop stops; "a\r\nb"
        // moves pos 0, 3, 6.
        pos = end + 2;
    }
    return out;
}

void ExpectGolden(const std::string& path, const std::string& bytes) {
    if (std::getenv("UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << bytes;
        return;
    }
    const std::string want = ReadBytes(path);
    if (want == bytes) return;
    const auto a = Lines(bytes), b = Lines(want);
    // Sides differing only in a final CR LF split into equal lines, so both print <end>.
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    ADD_FAILURE() << path << ": differs at line " << i + 1 << "\n  written: [" << (i < a.size() ? a[i] : "<end>")
                  << "]\n  golden:  [" << (i < b.size() ? b[i] : "<end>") << "]\n(UPDATE_GOLDEN=1 rewrites it)";
}

}  // namespace qpx_test_models

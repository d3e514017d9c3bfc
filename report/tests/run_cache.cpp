// Keeping each program run once, named by its inputs and the program, and copying it per test.
#include "run_cache.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// FNV-1a over the bytes: the same digest in every process.
void digest(uint64_t& h, const std::string& bytes) {
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ULL;
    }
}

std::string read_bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string hex(uint64_t v) {
    char b[20];
    std::snprintf(b, sizeof b, "%016llx", static_cast<unsigned long long>(v));
    return b;
}

// The program as built: a rebuilt program is another one.
std::string identity(const fs::path& exe) {
    struct stat st;
    if (::stat(exe.c_str(), &st) != 0) return "missing";
    uint64_t h = 14695981039346656037ULL;
    digest(h, std::to_string(st.st_size) + ":" + std::to_string(st.st_mtim.tv_sec) + "." +
                  std::to_string(st.st_mtim.tv_nsec) + ":" + std::to_string(st.st_ino));
    return hex(h);
}

fs::path cache_root() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    const fs::path root = (ec ? fs::temp_directory_path() : exe.parent_path()) / "run-cache";
    fs::create_directories(root, ec);
    return root;
}

void copy_files(const fs::path& from, const fs::path& to, const std::set<std::string>& skip = {}) {
    for (const auto& e : fs::directory_iterator(from))
        if (e.is_regular_file() && skip.count(e.path().filename().string()) == 0)
            fs::copy_file(e.path(), to / e.path().filename(), fs::copy_options::overwrite_existing);
}

}  // namespace

void shared_run(const qpx_test::TempDir& dir, const std::string& program, const std::string& fixture,
                const std::function<void()>& run) {
    // The inputs: every file the folder holds before the run, by name and content.
    uint64_t h = 14695981039346656037ULL;
    std::set<std::string> inputs;
    for (const auto& e : fs::directory_iterator(dir.path()))
        if (e.is_regular_file()) inputs.insert(e.path().filename().string());
    for (const std::string& n : inputs) {
        digest(h, n + '\0');
        digest(h, read_bytes(dir.path() / n));
    }
    std::string name = program + "-" + fixture;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') c = '_';
    const std::string stem = name + "-" + hex(h) + "-";
    const fs::path root = cache_root();
    const fs::path kept = root / (stem + identity(qpx_test::bin_dir() / program));
    std::error_code ec;
    if (fs::is_directory(kept, ec)) {
        copy_files(kept, dir.path());
        return;
    }
    run();
    // Keep the outputs: copied aside under a name of this process, then renamed into place.
    const fs::path part = root / (kept.filename().string() + ".part" + std::to_string(::getpid()));
    fs::remove_all(part, ec);
    fs::create_directory(part, ec);
    if (ec) return;
    copy_files(dir.path(), part);
    fs::rename(part, kept, ec);
    if (ec) fs::remove_all(part, ec);   // another test kept the same run first
    // Runs of an earlier build of the program on the same inputs are never used again.
    for (const auto& e : fs::directory_iterator(root, ec)) {
        const std::string n = e.path().filename().string();
        if (n.rfind(stem, 0) == 0 && e.path() != kept && n.find(".part") == std::string::npos)
            fs::remove_all(e.path(), ec);
    }
}

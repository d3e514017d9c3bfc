// The fuzz targets' scratch folder, the input files they put into it, and the guarded main run.
#include "harness.h"

#include "winmain.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>
#include <unistd.h>

namespace fuzz {

namespace {

std::filesystem::path make_scratch() {
    // Memory-backed when the machine has it: every run writes its result files.
    const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::getenv("TMPDIR");
    // TMPDIR is looked up only when /dev/shm is no folder, and /tmp serves when it is unset.
    std::string templ = std::string(base ? base : "/tmp") + "/qpx-fuzz-XXXXXX";
    // mkdtemp writes the chosen name over the six X's in place, so templ must be a writable buffer
    // and names the real folder afterwards.
    if (!mkdtemp(templ.data())) std::abort();
    std::filesystem::current_path(templ);
    return templ;
}

}  // namespace

// The static is set up on the first call, which also changes the current folder; later calls only
// empty it. Call this before put, whose relative names land in the current folder.
void fresh_folder() {
    static const std::filesystem::path dir = make_scratch();
    for (const auto& e : std::filesystem::directory_iterator(dir)) std::filesystem::remove_all(e.path());
}

void put(const std::string& name, std::string_view bytes) {
    std::ofstream f(name, std::ios::binary);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened gives an empty string, not an error.
std::string slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

namespace {

// True when the main routine returned: the program's exit code 0.
bool succeeds(const std::function<void()>& main_routine) {
    try {
        main_routine();
        return true;
    } catch (const FatalError&) {
    } catch (const std::bad_alloc&) {
    }
    return false;
}

}  // namespace

void run_main(const std::function<void()>& main_routine) { succeeds(main_routine); }

void run_main_whole(const std::function<void()>& main_routine, const fuzz_oracle::Allowances& allowed) {
    fuzz_oracle::reset(allowed);
    // A refused run may leave input unread, so the findings count only after a normal return.
    if (!succeeds(main_routine)) return;
    const std::vector<std::string> found = fuzz_oracle::findings();
    if (found.empty()) return;
    std::fprintf(stderr, "==fuzz oracle: exit 0 on input not read whole:\n");
    for (const std::string& f : found) std::fprintf(stderr, "  %s\n", f.c_str());
    std::abort();
}

std::vector<std::string_view> split_files(std::string_view data) {
    std::vector<std::string_view> parts;
    for (;;) {
        const size_t at = data.find(kFileSeparator);
        if (at == std::string_view::npos) break;
        // Keeps the line feed that opens the separator: "a\n=====\nb" gives "a\n" and "b". The
        // parts are views into data and live no longer than its bytes.
        parts.push_back(data.substr(0, at + 1));
        data.remove_prefix(at + kFileSeparator.size());
    }
    // The rest is added even when empty, so the result has at least one part.
    parts.push_back(data);
    return parts;
}

}  // namespace fuzz

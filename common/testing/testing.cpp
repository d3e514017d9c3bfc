// Test helpers shared by all components.
#include "testing.h"

#include "winmain.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <signal.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace qpx_test {

TempDir::TempDir() {
    std::random_device rd;
    const fs::path base = fs::temp_directory_path();
    for (;;) {
        path_ = base / ("qpx-test-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
        std::error_code ec;
        // A name already taken makes create_directory return false, so the loop tries another
        // number and ends only on a folder this object made itself, which the destructor can then
        // delete whole.
        if (fs::create_directory(path_, ec)) break;
    }
}

// The old folder is read before the change. The current folder belongs to the whole process, so
// nested objects must end in reverse order.
InDir::InDir(const std::filesystem::path& dir) : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
}

InDir::~InDir() { std::filesystem::current_path(old_); }

TempDir::~TempDir() {
    // With an error code, a failed removal doesn't throw out of the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void TempDir::write(std::string_view name, std::string_view bytes) const {
    std::ofstream f(path_ / std::string(name), std::ios::binary);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempDir::read(std::string_view name) const {
    std::ifstream f(path_ / std::string(name), std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Matches the name as spelled, unlike exists_ci, so a test can tell which spelling is on the disk.
bool TempDir::exists(std::string_view name) const { return fs::exists(path_ / std::string(name)); }

fs::path bin_dir() {
    if (const char* d = std::getenv("QPX_BIN_DIR")) return d;
    return QPX_BIN_DIR_DEFAULT;
}

namespace {
std::string slurp(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}
}  // namespace

// Output goes to files, not pipes, so a program that prints a lot can't block while the parent
// only polls for its end.
RunResult run_program(std::string_view program, const fs::path& cwd, int timeout_seconds) {
    RunResult r;
    const fs::path exe = fs::path(program).is_absolute() ? fs::path(program) : bin_dir() / std::string(program);
    const fs::path out_file = cwd / ".qpx-test-stdout";
    const fs::path err_file = cwd / ".qpx-test-stderr";
    const pid_t pid = ::fork();
    if (pid == 0) {
        // _exit leaves the child without running the exit handlers or flushing the stdio buffers
        // copied from the test process.
        if (::chdir(cwd.c_str()) != 0) _exit(127);
        const int o = ::open(out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int e = ::open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(o, 1);
        ::dup2(e, 2);
        ::execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    for (int waited_ms = 0;; waited_ms += 10) {
        const pid_t w = ::waitpid(pid, &status, WNOHANG);
        if (w == pid) break;
        // Counts the 10 ms sleeps, not the clock: at 120 s the kill comes once waited_ms reaches
        // 120010. The second waitpid reaps the killed child.
        if (waited_ms > timeout_seconds * 1000) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            ADD_FAILURE() << program << " did not end within " << timeout_seconds << " s";
            break;
        }
        ::usleep(10000);
    }
    // A program ended by a signal, the timeout's SIGKILL included, keeps exit_code at -1.
    if (WIFEXITED(status)) r.exit_code = WEXITSTATUS(status);
    r.out = slurp(out_file);
    r.err = slurp(err_file);
    std::error_code ec;
    fs::remove(out_file, ec);
    fs::remove(err_file, ec);
    return r;
}

std::string fatal_message(const std::function<void()>& f) {
    try {
        f();
    } catch (const FatalError& e) {
        return e.what();
    }
    // Marks the test failed without leaving it, so the caller goes on with an empty message.
    ADD_FAILURE() << "expected a fatal error, but the call returned";
    return std::string();
}

std::string crlf(std::string_view text) {
    std::string out;
    for (char c : text) {
        // Each LF gets a CR, even after an existing one: "a\r\n" becomes "a\r\r\n", so pass plain
        // "\n" text.
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

}  // namespace qpx_test

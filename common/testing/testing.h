// Helpers for the tests of every component: temporary folders, running a real program of the
// program folder, reading files, and asserting a fatal error's exact message.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace qpx_test {

// A fresh empty folder, removed with its contents at the end of the test.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / std::string(name); }
    // Writes bytes to a file of the folder.
    void write(std::string_view name, std::string_view bytes) const;
    // The bytes of a file of the folder ("" when it is missing; see exists()).
    std::string read(std::string_view name) const;
    bool exists(std::string_view name) const;

private:
    std::filesystem::path path_;
};

// Makes dir the current folder for its lifetime (the batch programs' routines work in the
// current folder).
class InDir {
public:
    explicit InDir(const std::filesystem::path& dir);
    ~InDir();
    InDir(const InDir&) = delete;
    InDir& operator=(const InDir&) = delete;

private:
    std::filesystem::path old_;
};

// The program folder of the build (the programs and their data files).
std::filesystem::path bin_dir();

struct RunResult {
    int exit_code = -1;     // the program's exit code; -1 when it did not exit normally
    std::string out;        // standard output
    std::string err;        // standard error
};

// Runs a program of the program folder (or one given by an absolute path) with no arguments,
// in the given working folder.
RunResult run_program(std::string_view program, const std::filesystem::path& cwd, int timeout_seconds = 120);

// Runs f and returns the cp932 message of the FatalError it throws; fails the test when it
// returns normally. Compare with sj("...") of the expected UTF-8 text.
std::string fatal_message(const std::function<void()>& f);

// Text with "\n" line ends turned into the CR LF bytes the programs write.
std::string crlf(std::string_view text);

}  // namespace qpx_test

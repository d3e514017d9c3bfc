// Start-up and fatal errors shared by the three batch programs (KOBU, MVQKEEKA, MVQIOCHK).
//
// Each program runs one straight computation and tells the front end how it went by its exit
// code alone: 0 done, 1 fatal error. A fatal error anywhere below the main routine goes through
// err_exit, which unwinds to WinMain; WinMain writes the message to standard error and returns 1.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// The one exception that carries a fatal error to WinMain. what() is the message as cp932 bytes,
// exactly as the caller gave it; only WinMain converts it, for the terminal.
class FatalError : public std::runtime_error {
public:
    explicit FatalError(std::string cp932_message) : std::runtime_error(std::move(cp932_message)) {}
};

// Ends the program with exit code 1 and the given message (cp932 bytes). Never returns.
// Nothing catches it on the way: only WinMain does.
[[noreturn]] void err_exit(std::string_view cp932_message);

// err_exit with a printf format written in the source as UTF-8; the format is converted to cp932
// first, so %s arguments must already be cp932 (names read from the programs' files are).
[[noreturn]] void err_exitf(const char* utf8_format, ...) __attribute__((format(printf, 1, 2)));

// Runs the program's main routine once and returns the process exit code: 0 when it returns,
// 1 after a fatal error or when memory runs out (message on standard error as UTF-8, one line).
int WinMain(void (*main_routine)());

// 1 when a is a prefix of b or equal to it, else 0; byte by byte and case-sensitive.
// An empty a gives 1.
int cmp_prefix(const char* a, const char* b);

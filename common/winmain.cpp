// Start-up and fatal errors shared by the batch programs.
//
// On the original platform the start-up registered a window class and created a hidden window
// that was never shown, pumped or used, and err_exit showed a message box captioned "error".
// Neither window has a counterpart here: the hidden one had no observable effect, and showing
// the fatal message is the front end's job (it reads our standard error when we exit with 1).
#include "winmain.h"

#include "cfmt.h"
#include "cp932.h"

#include <cstdarg>
#include <cstdio>

void err_exit(std::string_view cp932_message) {
    throw FatalError(std::string(cp932_message));
}

void err_exitf(const char* utf8_format, ...) {
    const std::string format = sj(utf8_format);
    va_list ap;
    va_start(ap, utf8_format);
    std::string text = vcfmt(format.c_str(), ap);
    va_end(ap);
    err_exit(text);
}

int WinMain(void (*main_routine)()) {
    try {
        main_routine();
    } catch (const FatalError& e) {
        std::fflush(stdout);
        const std::string text = to_utf8_lossy(e.what());
        std::fprintf(stderr, "%s\n", text.c_str());
        std::fflush(stderr);
        return 1;
    }
    std::fflush(stdout);
    return 0;
}

int cmp_prefix(const char* a, const char* b) {
    size_t i = 0;
    while (a[i] != '\0' && b[i] != '\0' && a[i] == b[i]) ++i;
    return a[i] == '\0' ? 1 : 0;
}

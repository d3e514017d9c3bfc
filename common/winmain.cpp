// Start-up and fatal errors shared by the batch programs.
//
// On the original platform the start-up registered a window class and created a hidden window
// that was never shown, pumped or used, and err_exit showed a message box captioned "error".
// Neither window has a counterpart here: the hidden one had no observable effect, and showing
// the fatal message is the front end's job (it reads our standard error when we exit with 1).
#include "winmain.h"

#include "cfmt.h"
#include "cp932.h"
#include "dir_listing.h"

#include <cstdarg>
#include <cstdio>
#include <new>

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

namespace {

int report_fatal(const std::string& utf8_text) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", utf8_text.c_str());
    std::fflush(stderr);
    return 1;
}

}  // namespace

namespace {

// While the program runs it alone writes its run folder: its file look-ups may remember the
// folder's listing (dir_listing.h).
struct OwnRunFolder {
    OwnRunFolder() { dir_listing::remember(true); }
    ~OwnRunFolder() { dir_listing::remember(false); }
};

}  // namespace

int WinMain(void (*main_routine)()) {
    const OwnRunFolder own;
    try {
        main_routine();
    } catch (const FatalError& e) {
        return report_fatal(to_utf8_lossy(e.what()));
    } catch (const std::bad_alloc&) {
        // Growable tables have no allocation message of their own; running out of memory
        // must still end the run with code 1 and a reason, never with an abort.
        return report_fatal("メモリーを確保できません");
    }
    std::fflush(stdout);
    return 0;
}

int cmp_prefix(const char* a, const char* b) {
    size_t i = 0;
    while (a[i] != '\0' && b[i] != '\0' && a[i] == b[i]) ++i;
    return a[i] == '\0' ? 1 : 0;
}

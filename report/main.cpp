// The result and report-page generator: a batch program without arguments that works in the current folder.
#include "kek_main.h"
#include "run_outputs.h"
#include "winmain.h"

int main() {
    return WinMain([] {
        run_outputs::remove_old_or_exit(".", run_outputs::Program::report);
        kek_main();
    });
}

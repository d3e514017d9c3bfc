// The input check-list generator: a batch program without arguments that works in the current folder.
#include "run_outputs.h"
#include "winmain.h"

void chk_main();

int main() {
    return WinMain([] {
        run_outputs::remove_old_or_exit(".", run_outputs::Program::checklist);
        chk_main();
    });
}

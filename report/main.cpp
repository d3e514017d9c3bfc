// The result and report-page generator: a batch program without arguments that works in the current folder.
#include "kek_main.h"
#include "numfmt.h"
#include "result_in.h"
#include "run_outputs.h"
#include "winmain.h"

int main() {
    // No report holds "inf" or "nan": a value that is not finite ends the run at the value read
    // that made it.
    numfmt_on_non_finite([] { refuse_non_finite_result(); });
    return WinMain([] {
        run_outputs::remove_old_or_exit(".", run_outputs::Program::report);
        kek_main();
    });
}

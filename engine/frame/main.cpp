// The calculation engine: a batch program without arguments that works in the current folder.
#include "cal_input.h"
#include "farthest_read.h"
#include "numfmt.h"
#include "run_outputs.h"
#include "winmain.h"

void cwall();

int main() {
    // No result file holds "inf" or "nan": a value that is not finite can only come from a value
    // of the input out of all proportion, so the run ends at the value read farthest from 1.
    numfmt_on_non_finite([] {
        const FarthestRead& r = farthest_read();
        if (r.file.empty()) err_exitf("計算結果が数値になりません。");
        cal_refuse(r.file, r.line, farthest_read_words(r));
    });
    return WinMain([] {
        run_outputs::remove_old_or_exit(".", run_outputs::Program::engine);
        cwall();
    });
}

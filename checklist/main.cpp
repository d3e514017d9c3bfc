// The input check-list generator: a batch program without arguments that works in the current folder.
#include "cfmt.h"
#include "chk_read_cal.h"
#include "cp932.h"
#include "farthest_read.h"
#include "numfmt.h"
#include "readers.h"
#include "run_outputs.h"
#include "winmain.h"

void chk_main();

int main() {
    // No check list holds "inf" or "nan": a value that is not finite can only come from a value
    // of the input out of all proportion, so the run ends at the value read farthest from 1.
    numfmt_on_non_finite([] {
        const FarthestRead& r = farthest_read();
        if (r.file.empty()) err_exitf("チェックリストに書く値が数値になりません。");
        // The calculation input's values are refused in the engine's words; the run files' in the
        // check list's own.
        if (r.file == "TZN_WIN.CAL") cal_refuse(r.file, r.line, farthest_read_words(r));
        chk_malformed(r.file, cfmt(sj("%d行目：").c_str(), r.line) + farthest_read_words(r));
    });
    return WinMain([] {
        run_outputs::remove_old_or_exit(".", run_outputs::Program::checklist);
        chk_main();
    });
}

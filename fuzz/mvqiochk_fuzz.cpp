// MVQIOCHK's whole run on one calculation input file TZN_WIN.CAL, with the title and date files
// the front end writes beside it; a run that ends with exit 0 must have read its input whole.
#include "harness.h"

void chk_main();

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::fresh_folder();
    fuzz::put("TZN_WIN.CAL", {reinterpret_cast<const char*>(data), size});
    fuzz::put("CAL_DATA", "FUZZ\r\n");
    fuzz::put("TIMEDATE", "26/12/12\r\n18:30:00\r\n");
    // TIMEDATE's numbers are fields of a fixed layout ("yy/mm/dd"), each read up to its separator;
    // the front end writes some switches of the input as reals ("1.000").
    // The input's lines carry labels after their values, and its readers find a line's end by
    // taking an empty token: they are not held to a line's field count here.
    static const fuzz_oracle::Allowances allowed{{"TIMEDATE"}, {"TZN_WIN.CAL"}, {}, {"TZN_WIN.CAL"}};
    fuzz::run_main_whole(chk_main, allowed);
    return 0;
}

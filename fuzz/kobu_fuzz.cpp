// KOBU's whole run on one calculation input file TZN_WIN.CAL.
#include "gaibu.h"
#include "harness.h"

void cwall();

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::fresh_folder();
    fuzz::put("TZN_WIN.CAL", {reinterpret_cast<const char*>(data), size});
    reset_gaibu();
    // The front end writes some switches of the input as reals ("1.000"), which read as whole numbers.
    // The input's lines carry labels after their values, and its readers find a line's end by
    // taking an empty token: they are not held to a line's field count here.
    static const fuzz_oracle::Allowances allowed{{}, {"TZN_WIN.CAL"}, {}, {"TZN_WIN.CAL"}};
    fuzz::run_main_whole(cwall, allowed);
    return 0;
}

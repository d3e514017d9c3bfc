// KOBU's whole run on one calculation input file TZN_WIN.CAL.
#include "gaibu.h"
#include "harness.h"

void cwall();

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::fresh_folder();
    fuzz::put("TZN_WIN.CAL", {reinterpret_cast<const char*>(data), size});
    reset_gaibu();
    fuzz::run_main(cwall);
    return 0;
}

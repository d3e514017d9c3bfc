// MVQIOCHK's whole run on one calculation input file TZN_WIN.CAL, with the title and date files
// the front end writes beside it.
#include "harness.h"

void chk_main();

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::fresh_folder();
    fuzz::put("TZN_WIN.CAL", {reinterpret_cast<const char*>(data), size});
    fuzz::put("CAL_DATA", "FUZZ\r\n");
    fuzz::put("TIMEDATE", "26/12/12\r\n18:30:00\r\n");
    fuzz::run_main(chk_main);
    return 0;
}

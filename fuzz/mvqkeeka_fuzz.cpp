// MVQKEEKA's whole run on one set of the engine's result files. One input holds the seven files
// in the order below, parted by separator lines; a set with fewer parts lacks the last files.
// The title and date files and the plot template come as the front end and the program folder
// give them.
#include "harness.h"
#include "kek_main.h"

#include <string>

namespace {

const char* const kResultFiles[] = {"CWALL.SIK", "KUIHAN.SIK", "KUIHAN2.SIK", "CWALL2.SIK",
                                    "KUINKR.DAT", "K_NEIRE.SIK", "K_TUGIT.SIK"};

const std::string& plot_template() {
    static const std::string t = fuzz::slurp(QPX_BIN_DIR "/MVQPLT.DAT");
    return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& plt = plot_template();
    fuzz::fresh_folder();
    const auto parts = fuzz::split_files({reinterpret_cast<const char*>(data), size});
    for (size_t i = 0; i < parts.size() && i < std::size(kResultFiles); ++i) fuzz::put(kResultFiles[i], parts[i]);
    fuzz::put("CAL_DATA", "FUZZ\r\n");
    fuzz::put("TIMEDATE", "26/12/12\r\n18:30:00\r\n");
    fuzz::put("MVQPLT.DAT", plt);
    fuzz::run_main([] { kek_main(); });
    return 0;
}

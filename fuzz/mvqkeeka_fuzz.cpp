// MVQKEEKA's whole run on one set of the engine's result files. One input holds the files in the
// order below, parted by separator lines; a set with fewer parts lacks the last files, and an
// empty part stands for a file the engine did not write (K_TUGIT.SIK, the limit-state files).
// The binary files keep their bytes as they are: the line end before a separator is not theirs.
// The title and date files and the plot template come as the front end and the program folder
// give them.
#include "cp932.h"
#include "harness.h"
#include "kek_main.h"

#include <string>

namespace {

struct ResultFile {
    const char* name;
    bool binary;
};

const ResultFile kResultFiles[] = {{"CWALL.SIK", false},    {"KUIHAN.SIK", false},  {"KUIHAN2.SIK", false},
                                   {"CWALL2.SIK", false},   {"KUINKR.DAT", false},  {"K_NEIRE.SIK", false},
                                   {"K_TUGIT.SIK", false},  {"KJ_MAXA.DAT", false}, {"KJ_MAXB.DAT", false},
                                   {"KJ_MAX.DAT", false},   {"CW_SIYOU.SIK", true}, {"CW_HIROU.SIK", true}};

const std::string& plot_template() {
    static const std::string t = fuzz::slurp(QPX_BIN_DIR "/MVQPLT.DAT");
    return t;
}

// What the report reads in part on purpose. TIMEDATE's numbers are fields of a fixed layout
// ("yy/mm/dd"), each read up to its separator. The engine writes three records the report has no
// use for: the pile axial spring switch on the last line of CWALL.SIK, the (empty) lateral-force
// section at the end of CWALL2.SIK of an allowable-stress design, and the pile stresses after the
// joints at the end of KUIHAN.SIK. Each may stay unread only whole, right where it begins.
const fuzz_oracle::Allowances& allowances() {
    static const fuzz_oracle::Allowances a{{"TIMEDATE"},
                                           {},
                                           {{"CWALL.SIK", "", 1},
                                            {"CWALL2.SIK", sj("$軸直角方向の外力の算定"), 2},
                                            {"KUIHAN.SIK", sj("$ 杭の応力を求める(継手以降) "), -1}},
                                           {}};
    return a;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& plt = plot_template();
    fuzz::fresh_folder();
    const auto parts = fuzz::split_files({reinterpret_cast<const char*>(data), size});
    for (size_t i = 0; i < parts.size() && i < std::size(kResultFiles); ++i) {
        std::string_view part = parts[i];
        if (kResultFiles[i].binary && i + 1 < parts.size()) part.remove_suffix(1);
        if (!part.empty()) fuzz::put(kResultFiles[i].name, part);
    }
    fuzz::put("CAL_DATA", "FUZZ\r\n");
    fuzz::put("TIMEDATE", "26/12/12\r\n18:30:00\r\n");
    fuzz::put("MVQPLT.DAT", plt);
    fuzz::run_main_whole([] { kek_main(); }, allowances());
    return 0;
}

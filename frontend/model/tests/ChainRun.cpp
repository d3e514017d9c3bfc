#include "ChainRun.h"

#include "File_io.h"
#include "UiPortFake.h"

#include <gtest/gtest.h>

#include <fstream>

namespace qpx_test_models {

qpx_test::RunResult RunChain(const qpx::ProjectData& d) {
    qpx_test::TempDir dir;
    qpx::FrontEndState st;
    qpx::UiPortFake ui;
    EXPECT_TRUE(qpx::File_io::WriteData((dir.path() / "TZN_WIN.CAL").string(), qpx::File_io::kCalcInput, d, st, ui));
    std::ofstream(dir.path() / "CAL_DATA", std::ios::binary) << "CHAIN\r\n";
    std::ofstream(dir.path() / "TIMEDATE", std::ios::binary) << "09/01/08\r\n05:07:03\r\n";
    const qpx_test::RunResult check = qpx_test::run_program("MVQIOCHK", dir.path());
    if (check.exit_code != 0) return check;
    return qpx_test::run_program("KOBU", dir.path());
}

}  // namespace qpx_test_models

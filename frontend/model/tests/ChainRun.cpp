// Writing a project's run folder and running the check list and the calculation on it.
#include "ChainRun.h"

#include "File_io.h"
#include "UiPortFake.h"

#include <gtest/gtest.h>

#include <fstream>

namespace qpx_test_models {

void WriteRunFolder(const qpx::ProjectData& d, const std::filesystem::path& dir) {
    qpx::FrontEndState st;
    qpx::UiPortFake ui;
    EXPECT_TRUE(qpx::File_io::WriteData((dir / "TZN_WIN.CAL").string(), qpx::File_io::kCalcInput, d, st, ui));
    // Binary mode keeps each \r\n as written, where text mode on Windows would make it \r\r\n. The
    // temporary stream closes at the end of the statement, so the file is complete before a
    // program starts.
    std::ofstream(dir / "CAL_DATA", std::ios::binary) << "CHAIN\r\n";
    std::ofstream(dir / "TIMEDATE", std::ios::binary) << "09/01/08\r\n05:07:03\r\n";
}

qpx_test::RunResult RunChain(const qpx::ProjectData& d) {
    // Both programs run in this one folder, so KOBU finds whatever MVQIOCHK left there.
    qpx_test::TempDir dir;
    WriteRunFolder(d, dir.path());
    const qpx_test::RunResult check = qpx_test::run_program("MVQIOCHK", dir.path());
    if (check.exit_code != 0) return check;
    return qpx_test::run_program("KOBU", dir.path());
}

void ExpectCheckRefuses(const qpx::ProjectData& d, const std::string& text, const qpx::InputItem& item) {
    qpx::FrontEndState st;
    qpx::UiPortFake ui;
    EXPECT_EQ(qpx::File_io::CheckInput(d, st, ui), 1);
    // ASSERT leaves this function on a wrong count, so messages[0] is never read from an empty
    // list; the calling test still continues.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, text);
    ASSERT_EQ(ui.shownItems.size(), 1u);
    EXPECT_EQ(ui.shownItems[0], item);
}

}  // namespace qpx_test_models

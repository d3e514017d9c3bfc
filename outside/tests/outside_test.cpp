#include "testing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace qpx_test;

TEST(Outside, PrinterStandInTouchesNothing) {
    TempDir dir;
    EXPECT_EQ(run_program("MVQPRN", dir.path()).exit_code, 0);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(Outside, ConverterWritesOneLinePerLineRecord) {
    TempDir dir;
    dir.write("DXF_CONV.TMP", crlf("MVQPLT.PLT\nMVQPLT.DXF\n0.0\n0.0\n"));
    dir.write("mvqplt.plt", crlf("PS2,2,5\nDL6550,0,7550,1000,0,0,1,1\nVJ1,2,350,350,0,1,text\nPL0,0,999\n"));
    const RunResult r = run_program("VEXDRAW", dir.path());
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const std::string dxf = dir.read("MVQPLT.DXF");
    EXPECT_EQ(dxf.rfind(crlf("0\nSECTION\n2\nENTITIES\n"), 0), 0u);
    EXPECT_NE(dxf.find(crlf("10\n65.50\n20\n0.00\n11\n75.50\n21\n10.00\n")), std::string::npos);
    EXPECT_NE(dxf.find(crlf("0\nENDSEC\n0\nEOF\n")), std::string::npos);
}

TEST(Outside, ConverterFailsWithCodeOneWhenItsInputIsMissing) {
    TempDir dir;
    EXPECT_EQ(run_program("VEXDRAW", dir.path()).exit_code, 1);   // no order file
    dir.write("DXF_CONV.TMP", crlf("MVQPLT.PLT\nMVQPLT.DXF\n0.0\n0.0\n"));
    EXPECT_EQ(run_program("VEXDRAW", dir.path()).exit_code, 1);   // no plot file
    EXPECT_FALSE(dir.exists("MVQPLT.DXF"));
}

#include "cfmt.h"
#include "cp932.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

using namespace qpx_test;

TEST(Outside, PrinterStandInTouchesNothing) {
    TempDir dir;
    EXPECT_EQ(run_program("MVQPRN", dir.path()).exit_code, 0);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

namespace {

// The entities of a DXF as an independent reader sees them (Debian's python3-ezdxf, which
// tools/install-deps installs), one line each:
//   LINE x1 y1 x2 y2 linetype       TEXT x y height angle widthfactor text
std::vector<std::string> dxf_entities(const TempDir& dir, const std::string& name) {
    dir.write("read_dxf.py",
              "import sys, ezdxf\n"
              "doc = ezdxf.readfile(sys.argv[1])\n"
              "assert doc.dxfversion == 'AC1009' and doc.encoding == 'cp932'\n"
              "for e in doc.modelspace():\n"
              "    d = e.dxf\n"
              "    if e.dxftype() == 'LINE':\n"
              "        print('LINE %.2f %.2f %.2f %.2f %s' % (d.start[0], d.start[1], d.end[0], d.end[1], d.linetype))\n"
              "    elif e.dxftype() == 'TEXT':\n"
              "        print('TEXT %.2f %.2f %.2f %.2f %.4f %s' % (d.insert[0], d.insert[1], d.height, d.rotation,"
              " d.width, d.text))\n"
              "    else:\n"
              "        print(e.dxftype())\n");
    const std::string cmd = "cd '" + dir.path().string() + "' && /usr/bin/python3 read_dxf.py '" + name + "' >dxf.txt 2>dxf.err";
    const int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "python3-ezdxf (tools/install-deps) failed: "
                                                               << dir.read("dxf.err");
    std::vector<std::string> out;
    std::istringstream in(dir.read("dxf.txt"));
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// What the reader must see for each record of a plot file (offsets ox, oy in mm).
std::vector<std::string> expected_entities(const std::string& plot, double ox, double oy) {
    std::vector<std::string> lines, texts;
    std::istringstream in(plot);
    for (std::string rec; std::getline(in, rec);) {
        if (!rec.empty() && rec.back() == '\r') rec.pop_back();
        std::vector<std::string> f;
        size_t at = 2;
        for (int k = 0; k < (rec.rfind("VJ", 0) == 0 ? 6 : 8) && at <= rec.size(); ++k) {
            const size_t c = rec.find(',', at);
            f.push_back(rec.substr(at, c == std::string::npos ? std::string::npos : c - at));
            at = c == std::string::npos ? rec.size() + 1 : c + 1;
        }
        auto mm = [&](size_t k) { return std::stod(f[k]) / 100; };
        if (rec.rfind("DL", 0) == 0) {
            const std::string type = f[4] == "0" && f[5] == "0" ? "CONTINUOUS" : "DASH" + f[4] + "_" + f[5];
            lines.push_back(cfmt("LINE %.2f %.2f %.2f %.2f %s", mm(0) + ox, mm(1) + oy, mm(2) + ox, mm(3) + oy, type.c_str()));
        } else if (rec.rfind("VJ", 0) == 0) {
            texts.push_back(cfmt("TEXT %.2f %.2f %.2f %.2f %.4f ", mm(0) + ox, mm(1) + oy, mm(2), std::stod(f[4]),
                                 mm(3) / mm(2)) + to_utf8(rec.substr(at)));
        }
    }
    lines.insert(lines.end(), texts.begin(), texts.end());
    return lines;
}

}  // namespace

TEST(Outside, ConverterCarriesEveryLineAndTextOfThePlot) {
    TempDir dir;
    dir.write("DXF_CONV.TMP", crlf("MVQPLT.PLT\nMVQPLT.DXF\n10.0\n-5.0\n"));
    const std::string plot = crlf(std::string("PS2,2,5\n") +
                                  "DL6550,0,7550,1000,0,0,1,1\n"       // solid
                                  "DL0,100,200,100,200,100,2,1\n"      // hidden edge
                                  "DL0,200,200,200,100,100,2,1\n"      // soil boundary
                                  "DL0,300,200,300,300,100,3,1\n" +    // pile axis
                                  "VJ2050,31500,350,350,0,1,H.W.L.     +1.800\n" +
                                  sj("VJ1900,6330,350,350,0,1,C=25.000+3.500Z\n") +
                                  sj("VJ850,11070,350,280,90,1,砂質土, 第2層\n") +   // a comma in the text
                                  "PL0,0,999\n");
    dir.write("mvqplt.plt", plot);
    const RunResult r = run_program("VEXDRAW", dir.path());
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(dxf_entities(dir, "MVQPLT.DXF"), expected_entities(plot, 10, -5));
}

TEST(Outside, ConverterCarriesTheWholePlotOfARun) {
    for (const char* fixture : {"port_goda_allowable_seismic", "port_goda_limit_seismic", "fishing_kuroda_allowable",
                                "port_kuroda_limit_noseismic"}) {
        TempDir dir;
        std::filesystem::copy_file(std::filesystem::path(FIXTURE_DIR) / fixture / "TZN_WIN.CAL", dir / "TZN_WIN.CAL");
        std::filesystem::copy_file(bin_dir() / "MVQPLT.DAT", dir / "MVQPLT.DAT");
        dir.write("CAL_DATA", crlf("PROJECT1\n"));
        dir.write("TIMEDATE", crlf("24/05/17\n14:03:09\n"));
        dir.write("DXF_CONV.TMP", crlf("MVQPLT.PLT\nMVQPLT.DXF\n0\n0\n"));
        for (const char* program : {"KOBU", "MVQKEEKA", "VEXDRAW"}) {
            const RunResult run = run_program(program, dir.path());
            ASSERT_EQ(run.exit_code, 0) << fixture << " " << program << ": " << run.err;
        }
        const std::string plot = dir.read("MVQPLT.PLT");
        const std::vector<std::string> want = expected_entities(plot, 0, 0);
        EXPECT_GT(std::count_if(want.begin(), want.end(), [](const std::string& e) { return e.rfind("TEXT", 0) == 0; }), 10)
            << fixture;
        EXPECT_EQ(dxf_entities(dir, "MVQPLT.DXF"), want) << fixture;
    }
}

TEST(Outside, ConverterRefusesARecordItCannotRead) {
    for (const char* bad : {"DL1,2,3\n", "VJ1,2,350,350,0\n", "VJ1,2,0,0,0,1,x\n", "XX1,2\n", "DLa,b,c,d,e,f,g,h\n"}) {
        TempDir dir;
        dir.write("DXF_CONV.TMP", crlf("MVQPLT.PLT\nMVQPLT.DXF\n0\n0\n"));
        dir.write("MVQPLT.PLT", crlf(std::string("PS2,2,5\nDL0,0,1,1,0,0,1,1\n") + bad + "PL0,0,999\n"));
        const RunResult r = run_program("VEXDRAW", dir.path());
        EXPECT_EQ(r.exit_code, 1) << bad;
        EXPECT_EQ(r.err, "VEXDRAW: MVQPLT.PLT line 3: record does not parse\n") << bad;
        EXPECT_FALSE(dir.exists("MVQPLT.DXF")) << bad;
    }
}

TEST(Outside, ConverterFailsWithCodeOneWhenItsInputIsMissing) {
    TempDir dir;
    EXPECT_EQ(run_program("VEXDRAW", dir.path()).exit_code, 1);   // no order file
    dir.write("DXF_CONV.TMP", crlf("MVQPLT.PLT\nMVQPLT.DXF\n0.0\n0.0\n"));
    EXPECT_EQ(run_program("VEXDRAW", dir.path()).exit_code, 1);   // no plot file
    EXPECT_FALSE(dir.exists("MVQPLT.DXF"));
}

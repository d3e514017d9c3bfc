// The stand-ins for the outside programs: the printer touches nothing, the converter carries a
// plot whole into its drawing and refuses what it cannot read, saying why.
#include "cfmt.h"
#include "cp932.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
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

// A DXF as an independent reader sees it (Debian's python3-ezdxf, which tools/install-deps
// installs). The file must load strictly, and neither the audit of the loaded drawing nor the
// recovering loader may find an error or anything to fix.
struct Dxf {
    // One line per entity:  LINE x1 y1 x2 y2 linetype   TEXT x y height angle widthfactor text
    // (the text with its \U+XXXX escapes decoded)
    std::vector<std::string> entities;
    std::vector<std::string> layers;   // layer of each entity
    std::vector<std::string> styles;   // text style of each entity ("" for lines)
    std::map<std::string, std::string> header;   // $INSUNITS, $MEASUREMENT, $EXTMIN, $EXTMAX
    std::map<std::string, std::string> fonts;    // font file by text style
    // Pattern by line type: "total length: elements" in mm (dashes positive, gaps negative)
    std::map<std::string, std::string> line_types;
};

Dxf read_dxf(const TempDir& dir, const std::string& name) {
    dir.write("read_dxf.py",
              "import sys, ezdxf\n"
              "from ezdxf import recover\n"
              "from ezdxf.lldxf.encoding import decode_dxf_unicode\n"
              "doc = ezdxf.readfile(sys.argv[1])\n"
              "assert doc.dxfversion == 'AC1009' and doc.encoding == 'cp932'\n"
              "audit = doc.audit()\n"
              "assert not audit.has_errors and not audit.has_fixes, [e.message for e in audit.errors + audit.fixes]\n"
              "_, rec = recover.readfile(sys.argv[1])\n"
              "assert not rec.has_errors and not rec.has_fixes, [e.message for e in rec.errors + rec.fixes]\n"
              "h = doc.header\n"
              "for v in ('$INSUNITS', '$MEASUREMENT'): print('H %s %s' % (v, h.get(v)))\n"
              "for v in ('$EXTMIN', '$EXTMAX'): print('H %s %.2f %.2f' % (v, h[v][0], h[v][1]))\n"
              "for s in doc.styles: print('S %s %s' % (s.dxf.name, s.dxf.font))\n"
              "for t in doc.linetypes:\n"
              "    if t.dxf.name in ('ByBlock', 'ByLayer'): continue\n"   // the reader's own
              "    tags = t.pattern_tags.tags\n"
              "    print('T %s %.2f:%s' % (t.dxf.name, [g.value for g in tags if g.code == 40][0],"
              " ''.join(' %.2f' % g.value for g in tags if g.code == 49)))\n"
              "for e in doc.modelspace():\n"
              "    d = e.dxf\n"
              "    if e.dxftype() == 'LINE':\n"
              "        print('E %s||LINE %.2f %.2f %.2f %.2f %s' % (d.layer, d.start[0], d.start[1], d.end[0], d.end[1],"
              " d.linetype))\n"
              "    elif e.dxftype() == 'TEXT':\n"
              "        print('E %s|%s|TEXT %.2f %.2f %.2f %.2f %.4f %s' % (d.layer, d.style, d.insert[0], d.insert[1],"
              " d.height, d.rotation, d.width, decode_dxf_unicode(d.text)))\n"
              "    else:\n"
              "        print('E %s||%s' % (d.layer, e.dxftype()))\n");
    const std::string cmd = "cd '" + dir.path().string() + "' && /usr/bin/python3 read_dxf.py '" + name + "' >dxf.txt 2>dxf.err";
    const int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "python3-ezdxf (tools/install-deps) failed: "
                                                               << dir.read("dxf.err");
    Dxf d;
    std::istringstream in(dir.read("dxf.txt"));
    for (std::string line; std::getline(in, line);) {
        const std::string rest = line.substr(std::min<size_t>(2, line.size()));
        const size_t blank = rest.find(' ');
        if (line.rfind("H ", 0) == 0) {
            d.header[rest.substr(0, blank)] = rest.substr(blank + 1);
        } else if (line.rfind("S ", 0) == 0) {
            d.fonts[rest.substr(0, blank)] = rest.substr(blank + 1);
        } else if (line.rfind("T ", 0) == 0) {
            d.line_types[rest.substr(0, blank)] = rest.substr(blank + 1);
        } else if (line.rfind("E ", 0) == 0) {
            const size_t bar1 = rest.find('|'), bar2 = rest.find('|', bar1 + 1);
            d.layers.push_back(rest.substr(0, bar1));
            d.styles.push_back(rest.substr(bar1 + 1, bar2 - bar1 - 1));
            d.entities.push_back(rest.substr(bar2 + 1));
        }
    }
    return d;
}

std::vector<std::string> dxf_entities(const TempDir& dir, const std::string& name) {
    return read_dxf(dir, name).entities;
}

// The line type of a plot's dash, gap and line code (the names CAD programs know for the hidden
// edges, soil boundaries and pile axes of a run's plot; a pattern no run writes by its lengths),
// and its pattern as read_dxf shows it.
struct LineTypeCase {
    const char *dash, *gap, *code, *name, *pattern;
};
const LineTypeCase line_type_cases[] = {
    {"0", "0", "1", "CONTINUOUS", "0.00:"},
    {"200", "100", "2", "HIDDEN", "3.00: 2.00 -1.00"},
    {"100", "100", "2", "DASHED", "2.00: 1.00 -1.00"},
    {"300", "100", "3", "CENTER", "6.00: 3.00 -1.00 1.00 -1.00"},   // a chain: long dash, gap, short dash, gap
    {"300", "100", "2", "DASH300_100", "4.00: 3.00 -1.00"},          // no centre-line code: no chain
    {"400", "100", "4", "DASH400_100", "5.00: 4.00 -1.00"},
    {"250", "50", "3", "CHAIN250_50", "4.00: 2.50 -0.50 0.50 -0.50"},
};

std::string line_type_name(const std::string& dash, const std::string& gap, const std::string& code) {
    for (const LineTypeCase& c : line_type_cases)
        if (dash == c.dash && gap == c.gap && (code == c.code || c.name == std::string("CONTINUOUS"))) return c.name;
    return "no line type for " + dash + "/" + gap + "/" + code;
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
            const std::string type = line_type_name(f[4], f[5], f[6]);
            lines.push_back(cfmt("LINE %.2f %.2f %.2f %.2f %s", mm(0) + ox, mm(1) + oy, mm(2) + ox, mm(3) + oy, type.c_str()));
        } else if (rec.rfind("VJ", 0) == 0) {
            texts.push_back(cfmt("TEXT %.2f %.2f %.2f %.2f %.4f ", mm(0) + ox, mm(1) + oy, mm(2), std::stod(f[4]),
                                 mm(3) / mm(2)) + to_utf8(rec.substr(at)));
        }
    }
    lines.insert(lines.end(), texts.begin(), texts.end());
    return lines;
}

std::vector<double> numbers_of(const std::string& entity, int n) {
    std::istringstream in(entity.substr(5));
    std::vector<double> v(static_cast<size_t>(n));
    for (double& x : v) in >> x;
    return v;
}

// What a CAD user expects of every drawing: millimetres, every text on the text layer in the
// Japanese text style, extents that hold every line and every text.
void expect_cad_drawing(const Dxf& d, const std::string& what) {
    EXPECT_EQ(d.header.count("$INSUNITS") ? d.header.at("$INSUNITS") : "", "4") << what;       // millimetres
    EXPECT_EQ(d.header.count("$MEASUREMENT") ? d.header.at("$MEASUREMENT") : "", "1") << what;   // metric
    EXPECT_EQ(d.fonts.count("KST32B") ? d.fonts.at("KST32B") : "", "kst32b.shx") << what;
    const std::vector<double> lo = numbers_of("XXXX " + d.header.at("$EXTMIN"), 2);
    const std::vector<double> hi = numbers_of("XXXX " + d.header.at("$EXTMAX"), 2);
    auto inside = [&](double x, double y) { return x >= lo[0] && x <= hi[0] && y >= lo[1] && y <= hi[1]; };
    for (size_t i = 0; i < d.entities.size(); ++i) {
        const std::string& e = d.entities[i];
        if (e.rfind("TEXT", 0) == 0) {
            EXPECT_EQ(d.layers[i], "TEXT") << what << ": " << e;
            EXPECT_EQ(d.styles[i], "KST32B") << what << ": " << e;
            const std::vector<double> v = numbers_of(e, 2);
            EXPECT_TRUE(inside(v[0], v[1])) << what << ": " << e;
        } else {
            const std::vector<double> v = numbers_of(e, 4);
            EXPECT_TRUE(inside(v[0], v[1]) && inside(v[2], v[3])) << what << ": " << e;
        }
    }
}

std::vector<std::string> repeat(std::initializer_list<std::pair<const char*, int>> runs) {
    std::vector<std::string> out;
    for (const auto& [name, n] : runs) out.insert(out.end(), static_cast<size_t>(n), name);
    return out;
}

}  // namespace

TEST(Outside, ConverterCarriesEveryLineAndTextOfThePlot) {
    TempDir dir;
    dir.write("DXF_CONV.TMP", crlf("MVQPLT.PLT\nMVQPLT.DXF\n10.0\n-5.0\n"));
    const std::string plot = crlf(std::string("PS2,2,5\n") +
                                  "DL6550,0,7550,1000,0,0,1,1\n"       // solid
                                  "DL0,100,200,100,200,100,2,1\n"      // hidden edge
                                  "DL0,200,200,200,100,100,2,1\n"      // soil boundary
                                  "DL0,300,200,300,300,100,3,1\n"      // pile axis
                                  "DL0,400,200,400,300,100,2,1\n"      // the axis' lengths, but no centre line
                                  "DL0,500,200,500,400,100,4,1\n"
                                  "DL0,600,200,600,250,50,3,1\n"       // another centre line
                                  "DL0,700,200,700,200,100,2,1\n" +    // hidden again: one line type
                                  "VJ2050,31500,350,350,0,1,H.W.L.     +1.800\n" +
                                  sj("VJ1900,6330,350,350,0,1,C=25.000+3.500Z\n") +
                                  sj("VJ850,11070,350,280,90,1,砂質土, 第2層\n") +   // a comma in the text
                                  "PL0,0,999\n");
    dir.write("mvqplt.plt", plot);
    const RunResult r = run_program("VEXDRAW", dir.path());
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const Dxf d = read_dxf(dir, "MVQPLT.DXF");
    EXPECT_EQ(d.entities, expected_entities(plot, 10, -5));
    std::map<std::string, std::string> patterns;
    for (const LineTypeCase& c : line_type_cases) patterns[c.name] = c.pattern;
    EXPECT_EQ(d.line_types, patterns);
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
        const Dxf d = read_dxf(dir, "MVQPLT.DXF");
        EXPECT_EQ(d.entities, want) << fixture;
        expect_cad_drawing(d, fixture);
        // Each kind of line on its layer: the fifteen strokes of the ground hatch; the level
        // lines and water marks left of the structure; the soil boundaries (dash 1 mm, gap 1 mm)
        // on the soil layer, the pile axes on the outline's.
        std::map<std::string, int> per_layer;
        double level_right = -1e9, outline_left = 1e9;
        for (size_t i = 0; i < d.entities.size(); ++i) {
            ++per_layer[d.layers[i]];
            const std::string& e = d.entities[i];
            if (e.rfind("LINE", 0) != 0) continue;
            const std::vector<double> v = numbers_of(e, 4);
            if (d.layers[i] == "LEVEL") level_right = std::max({level_right, v[0], v[2]});
            if (d.layers[i] == "OUTLINE") outline_left = std::min({outline_left, v[0], v[2]});
            if (e.ends_with("DASHED")) {
                EXPECT_EQ(d.layers[i], "SOIL") << fixture << ": " << e;
            }
            if (e.ends_with("CENTER") || e.ends_with("HIDDEN")) {
                EXPECT_EQ(d.layers[i], "OUTLINE") << fixture << ": " << e;
            }
        }
        EXPECT_EQ(per_layer.size(), 5u) << fixture;
        // A run's plot draws hidden pile parts, soil boundaries and pile axes in the standard
        // line types, with the plot's lengths.
        for (const char* name : {"CONTINUOUS", "HIDDEN", "DASHED", "CENTER"}) {
            const auto c = std::find_if(std::begin(line_type_cases), std::end(line_type_cases),
                                        [&](const LineTypeCase& k) { return k.name == std::string(name); });
            EXPECT_EQ(d.line_types.count(name) ? d.line_types.at(name) : "missing", c->pattern) << fixture << " " << name;
        }
        EXPECT_EQ(d.line_types.size(), 4u) << fixture;
        EXPECT_EQ(per_layer["HATCH"], 15) << fixture;
        EXPECT_GE(per_layer["LEVEL"], 5 + 6) << fixture;   // a level line at least for each kind, one water mark
        EXPECT_GE(per_layer["SOIL"], 2) << fixture;        // the top line of both sides
        EXPECT_LT(level_right, outline_left) << fixture;
    }
}

TEST(Outside, ConverterLayersFollowWhatIsDrawn) {
    // Fifteen strokes of a ground hatch, none touching another.
    std::string hatch;
    for (int k = 0; k < 15; ++k) hatch += cfmt("DL%d,16500,%d,16290,0,0,1,1\n", 13000 + 100 * k, 12950 + 100 * k);
    const std::string mark = "DL1525,30900,1385,31110,0,0,1,1\nDL1385,31110,1665,31110,0,0,1,1\n"
                             "DL1665,31110,1525,30900,0,0,1,1\nDL1315,30850,1735,30850,0,0,1,1\n"
                             "DL1385,30800,1665,30800,0,0,1,1\nDL1455,30750,1595,30750,0,0,1,1\n";
    struct Case {
        const char* what;
        std::string plot;
        std::vector<std::string> layers;   // lines in plot order, then the texts
    };
    std::ifstream golden(std::filesystem::path(PLOT_DIR) / "goda_allowable_MVQPLT.PLT", std::ios::binary);
    std::string run_plot(std::istreambuf_iterator<char>(golden), {});
    std::erase(run_plot, '\r');
    const Case cases[] = {
        // The plot of a run, its records read by hand: the outline (lines 2-26); the levels
        // (27-67: a leader of one line, or three for a crowded label, each label, after each of
        // the four water levels its mark of six lines); the hatch (69-83); the soil (84-96).
        {"run", run_plot,
         repeat({{"OUTLINE", 25}, {"LEVEL", 34}, {"HATCH", 15}, {"SOIL", 5}, {"TEXT", 21}})},
        // The first level crowded (a leader of three lines right after the outline), a water
        // level, and no soil after the hatch.
        {"three-part leader", "PS2,2,5\nDL6550,0,7550,1000,0,0,1,1\nDL7550,1000,7550,2000,0,0,1,1\n"
                              "DL5550,31000,5375,31000,0,0,1,1\nDL5375,31000,5200,30900,0,0,1,1\n"
                              "DL5200,30900,1000,30900,0,0,1,1\nVJ2050,30900,350,350,0,1,H.W.L.     +9.000\n" +
                                  mark + hatch + "PL0,0,999\n",
         repeat({{"OUTLINE", 2}, {"LEVEL", 3 + 6}, {"HATCH", 15}, {"TEXT", 1}})},
        // A plot of lines alone is all outline.
        {"no texts", "PS2,2,5\nDL6550,0,7550,1000,0,0,1,1\nDL0,100,200,100,200,100,2,1\nPL0,0,999\n",
         repeat({{"OUTLINE", 2}})},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(c.plot.empty()) << c.what;
        TempDir dir;
        dir.write("DXF_CONV.TMP", crlf("MVQPLT.PLT\nMVQPLT.DXF\n0.0\n0.0\n"));
        dir.write("MVQPLT.PLT", crlf(c.plot));
        const RunResult r = run_program("VEXDRAW", dir.path());
        ASSERT_EQ(r.exit_code, 0) << c.what << ": " << r.err;
        const Dxf d = read_dxf(dir, "MVQPLT.DXF");
        EXPECT_EQ(d.layers, c.layers) << c.what;
        expect_cad_drawing(d, c.what);
    }
}

TEST(Outside, ConverterRaisesTheSuperscriptsOfATextAndKeepsWhatItCannotRead) {
    struct Case {
        std::string plot;   // cp932
        const char* read;   // UTF-8, as the reader decodes it
    };
    const Case cases[] = {
        {"p= 35.744 kN/m\\U2", "p= 35.744 kN/m²"},   // to the end of the text
        {"m\\U3\\Z/s", "m³/s"},                     // to a closing code
        {"10\\U-4", "10⁻⁴"},
        {"m\\Uab", "mab"},                            // no superscript form: the letters stand
        {sj("表\\U2"), "表²"},
        {sj("ソU2"), "ソU2"},                          // the second byte of ソ is no backslash
        {"m\\U", "m\\U"},                            // nothing to raise
        {"a\\Zb", "a\\Zb"},                          // closes nothing
        {"x\\Q2", "x\\Q2"},                          // an unknown code
    };
    std::string plot = "PS2,2,5\n";
    std::vector<std::string> want;
    for (const Case& c : cases) {
        plot += "VJ100,200,350,350,0,1," + c.plot + "\n";
        want.push_back(std::string("TEXT 1.00 2.00 3.50 0.00 1.0000 ") + c.read);
    }
    TempDir dir;
    dir.write("DXF_CONV.TMP", crlf("MVQPLT.PLT\nMVQPLT.DXF\n0.0\n0.0\n"));
    dir.write("MVQPLT.PLT", crlf(plot + "PL0,0,999\n"));
    const RunResult r = run_program("VEXDRAW", dir.path());
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(dxf_entities(dir, "MVQPLT.DXF"), want);
}

// Each record it cannot read is refused at its line saying why, in the words of the result
// files' readers: a field holding anything but its number (a letter, "inf", "nan", a hexadecimal
// form, a quote), a number beyond any sheet (10 km of paper, which would overflow the drawing's
// sums) or one that underflows (read as 0 before), a field lacking or one too many, a pattern
// shorter than nothing, a code of no record, a record after the end, and two records run
// together by a CR that lost its line feed.
TEST(Outside, ConverterRefusesARecordItCannotReadSayingWhy) {
    const std::string lacking = "値が足りません";
    const auto no_number = [](const char* v) { return std::string("値[") + v + "]が数値ではありません"; };
    const auto too_large = [](const char* v) { return std::string("値[") + v + "]が大きすぎます"; };
    const auto too_small = [](const char* v) { return std::string("値[") + v + "]が小さすぎます"; };
    const auto extra = [](const char* v) { return std::string("余分な値[") + v + "]があります"; };
    const std::string control = "文字列に制御文字があります";
    const std::pair<const char*, std::string> cases[] = {
        // fields lacking or left over
        {"DL1,2,3", lacking},
        {"VJ1,2,350,350,0", lacking},
        {"VJ1,2,350,350,0,1", lacking},   // no text
        {"DL0,0,1,1,0,0,1,", lacking},
        {"DL0,,1,1,0,0,1,1", lacking},
        {"PS2,2", lacking},
        {"PL0,0", lacking},
        {"DL0,0,1,1,0,0,1,1,1", extra("1")},
        {"PL0,0,999,1", extra("1")},
        {"DL0,0,1,1,0,0,1,1,", "余分な区切り[,]があります"},
        // no number
        {"DLa,b,c,d,e,f,g,h", no_number("a")},
        {"DL29x00,0,1,1,0,0,1,1", no_number("29x00")},
        {"DL0x10,0,1,1,0,0,1,1", no_number("0x10")},
        {"DL0,0,0x1p3,1,0,0,1,1", no_number("0x1p3")},
        {"DL0,0,1, 1,0,0,1,1", no_number(" 1")},
        {"DL0,0,inf,1,0,0,1,1", no_number("inf")},
        {"DL0,0,1,-INF,0,0,1,1", no_number("-INF")},
        {"VJ1,2,nan,350,0,1,x", no_number("nan")},
        {"VJ1e,2,350,350,0,1,x", no_number("1e")},
        {"PS2,2,x", no_number("x")},
        {"DL'0,0,1,1,0,0,1,1", no_number("'0")},
        {"DL0,0,1,1,0,0,1,1'", no_number("1'")},
        // past the sheet, or below the least double
        {"DL0,0,1,1,1e999,0,1,1", too_large("1e999")},
        {"VJ1,-1000000001,350,350,0,1,x", too_large("-1000000001")},
        {"DL2e9,0,1,1,0,0,1,1", too_large("2e9")},
        {"DL1e-400,0,1,1,0,0,1,1", too_small("1e-400")},
        {"VJ1,2,350,350,-1e-400,1,x", too_small("-1e-400")},
        {"PL0,0,1e-330", too_small("1e-330")},
        // a pattern shorter than nothing
        {"DL0,0,1,1,-200,100,2,1", "値[-200]が0から1000000000の範囲にありません"},
        {"DL0,0,1,1,200,-100,2,1", "値[-100]が0から1000000000の範囲にありません"},
        // no record, and records run together
        {"XX1,2", "記録の種類[XX]はDL、VJ、PS、PLのどれでもありません"},
        {"DL0,0,1,1,0,0,1,1\rDL0,0,2,2,0,0,1,1", control},
        {"VJ1,2,350,350,0,1,a\rDL0,0,2,2,0,0,1,1", control},
    };
    for (const auto& [bad, why] : cases) {
        SCOPED_TRACE(bad);
        TempDir dir;
        dir.write("DXF_CONV.TMP", crlf("MVQPLT.PLT\nMVQPLT.DXF\n0\n0\n"));
        dir.write("MVQPLT.PLT", crlf(std::string("PS2,2,5\nDL0,0,1,1,0,0,1,1\n") + bad + "\nPL0,0,999\n"));
        const RunResult r = run_program("VEXDRAW", dir.path());
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_EQ(r.err, "ファイル[MVQPLT.PLT]の3行目が読めません（" + why + "） (VEXDRAW)\n");
        EXPECT_FALSE(dir.exists("MVQPLT.DXF"));
    }
    // The limits themselves are read.
    TempDir dir;
    dir.write("DXF_CONV.TMP", crlf("MVQPLT.PLT\nMVQPLT.DXF\n0\n0\n"));
    dir.write("MVQPLT.PLT", crlf("PS2,2,5\nDL-1e9,0,1000000000,2.2250738585072014e-308,0,0,1,1\nPL0,0,999\n"));
    const RunResult r = run_program("VEXDRAW", dir.path());
    EXPECT_EQ(r.exit_code, 0) << r.err;
}

// A text's height is a whole number of 0.01 mm in the plot: one below half of that (a subnormal,
// 1e-300) is none the plot's writer wrote, and its width divided by it would put "inf" or a
// number of 300 digits into the drawing; it is refused at its line, and no drawing is written.
// Half of 0.01 mm is the least height taken, and its drawing holds finite numbers only.
TEST(Outside, ConverterRefusesATextTooLowForThePlotsDigits) {
    const struct {
        const char* height;
        bool taken;
    } cases[] = {{"1e-300", false}, {"0.4999", false}, {"0", false}, {"-1", false}, {"0.5", true}, {"1", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        TempDir dir;
        dir.write("DXF_CONV.TMP", crlf("MVQPLT.PLT\nMVQPLT.DXF\n0\n0\n"));
        dir.write("MVQPLT.PLT", crlf(std::string("PS2,2,5\nDL0,0,1,1,0,0,1,1\nVJ100,200,") + c.height +
                                     ",350,0,1,H.W.L.\nPL0,0,999\n"));
        const RunResult r = run_program("VEXDRAW", dir.path());
        if (!c.taken) {
            EXPECT_EQ(r.exit_code, 1);
            EXPECT_EQ(r.err, std::string("ファイル[MVQPLT.PLT]の3行目が読めません（文字の高さ[") + c.height +
                                 "]が小さすぎます） (VEXDRAW)\n");
            EXPECT_FALSE(dir.exists("MVQPLT.DXF"));
            continue;
        }
        ASSERT_EQ(r.exit_code, 0) << r.err;
        const std::string dxf = dir.read("MVQPLT.DXF");
        EXPECT_EQ(dxf.find("inf"), std::string::npos);
        EXPECT_EQ(dxf.find("nan"), std::string::npos);
    }
}

// A text of the plot holds characters a drawing shows: a control byte in it (an editor's Ctrl-Z
// at the end, an escape, a tab; also after a double-byte character) is refused at its line by
// the rule the order's names follow, and no drawing holds it.
TEST(Outside, ConverterRefusesATextWithAControlByte) {
    for (const std::string& text : {std::string("H.W.L.     +1.800\x1A"), std::string("H.W\x1B.L."), std::string("a\tb"),
                                    std::string("\x7F"), sj("砂質土") + "\x01", std::string("\x1A")}) {
        SCOPED_TRACE(to_utf8_lossy(text));
        TempDir dir;
        dir.write("DXF_CONV.TMP", crlf("MVQPLT.PLT\nMVQPLT.DXF\n0\n0\n"));
        dir.write("MVQPLT.PLT", crlf("PS2,2,5\nDL0,0,1,1,0,0,1,1\nVJ100,200,350,350,0,1," + text + "\nPL0,0,999\n"));
        const RunResult r = run_program("VEXDRAW", dir.path());
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_EQ(r.err, "ファイル[MVQPLT.PLT]の3行目が読めません（文字列に制御文字があります） (VEXDRAW)\n");
        EXPECT_FALSE(dir.exists("MVQPLT.DXF"));
    }
}

// The plot is read whole before a byte of the drawing is written: a plot cut short at a record's
// end lacks its end record "PL0,0,999", one cut in the middle of a record the line end of that
// record, and neither gives a drawing (an earlier one of that name is gone too: the run's
// drawing is the only one to stand there); nothing follows the end record. A blank line is no record.
TEST(Outside, ConverterDrawsNothingFromAPlotCutShort) {
    std::ifstream golden(std::filesystem::path(PLOT_DIR) / "goda_allowable_MVQPLT.PLT", std::ios::binary);
    const std::string run_plot(std::istreambuf_iterator<char>(golden), {});
    ASSERT_TRUE(run_plot.ends_with("PL0,0,999\r\n"));
    const size_t lines = std::count(run_plot.begin(), run_plot.end(), '\n');
    // The half of the run's plot cut at a record's end, and at its middle byte.
    const size_t half = run_plot.find('\n', run_plot.size() / 2) + 1;
    const size_t half_lines = std::count(run_plot.begin(), run_plot.begin() + static_cast<long>(half), '\n');
    const std::string mid = run_plot.substr(0, run_plot.size() / 2);
    const std::string cut = "ファイル[MVQPLT.PLT]が途中で終わっています。%zu行目に終わりの記録 PL0,0,999 がありません (VEXDRAW)\n";
    const struct {
        const char* what;
        std::string plot, err;
    } cases[] = {
        {"half the run's plot", run_plot.substr(0, half), cfmt(cut.c_str(), half_lines + 1)},
        {"the run's plot without its end", run_plot.substr(0, run_plot.size() - 11), cfmt(cut.c_str(), lines)},
        {"cut in a record", mid,
         mid.ends_with('\n') ? cfmt(cut.c_str(), static_cast<size_t>(std::count(mid.begin(), mid.end(), '\n')) + 1)
                              : cfmt("ファイル[MVQPLT.PLT]の%zu行目が読めません（行末の改行がありません） (VEXDRAW)\n",
                                     static_cast<size_t>(std::count(mid.begin(), mid.end(), '\n')) + 1)},
        {"empty", "", cfmt(cut.c_str(), size_t{1})},
        {"no end, blank lines after", crlf("PS2,2,5\nDL0,0,1,1,0,0,1,1\n\n\n"), cfmt(cut.c_str(), size_t{5})},
        {"an end mark of another pen move", crlf("PS2,2,5\nDL0,0,1,1,0,0,1,1\nPL0,0,998\n"), cfmt(cut.c_str(), size_t{4})},
        {"a record after the end", crlf("PS2,2,5\nDL0,0,1,1,0,0,1,1\nPL0,0,999\nDL0,0,2,2,0,0,1,1\n"),
         "ファイル[MVQPLT.PLT]の4行目が読めません（終わりの記録 PL0,0,999 の後に記録があります） (VEXDRAW)\n"},
        {"blank lines after the end", crlf("PS2,2,5\nDL0,0,1,1,0,0,1,1\nPL0,0,999\n\n\n"), ""},
        // The report ends every record: one without its line end was cut off, even where what is
        // left of it reads as a record.
        {"the end without its line end", crlf("PS2,2,5\nDL0,0,1,1,0,0,1,1\n") + "PL0,0,999",
         "ファイル[MVQPLT.PLT]の3行目が読めません（行末の改行がありません） (VEXDRAW)\n"},
        {"a line record cut to one that reads", crlf("PS2,2,5\n") + "DL0,0,1,1,0,0,1,1",
         "ファイル[MVQPLT.PLT]の2行目が読めません（行末の改行がありません） (VEXDRAW)\n"},
        {"the end in another spelling of its numbers", crlf("PS2,2,5\nDL0,0,1,1,0,0,1,1\nPL0.0,-0,999.0\n"), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        dir.write("DXF_CONV.TMP", crlf("MVQPLT.PLT\nMVQPLT.DXF\n0\n0\n"));
        dir.write("MVQPLT.PLT", c.plot);
        dir.write("mvqplt.dxf", "an earlier drawing\r\n");
        const RunResult r = run_program("VEXDRAW", dir.path());
        if (c.err.empty()) {
            ASSERT_EQ(r.exit_code, 0) << r.err;
            EXPECT_EQ(read_dxf(dir, "MVQPLT.DXF").entities.size(), 1u);
            continue;
        }
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_EQ(r.err, c.err);
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir.path())) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"DXF_CONV.TMP", "MVQPLT.PLT"}));
    }
}

TEST(Outside, ConverterFailsWithCodeOneWhenItsInputIsMissing) {
    TempDir dir;
    const RunResult no_order = run_program("VEXDRAW", dir.path());
    EXPECT_EQ(no_order.exit_code, 1);
    EXPECT_EQ(no_order.err, "ファイル[DXF_CONV.TMP]が見つかりません (VEXDRAW)\n");
    // The order's names are cp932; the message, which the front end shows, is UTF-8.
    dir.write("DXF_CONV.TMP", crlf(sj("図面.PLT") + "\nMVQPLT.DXF\n0.0\n0.0\n"));
    const RunResult no_plot = run_program("VEXDRAW", dir.path());
    EXPECT_EQ(no_plot.exit_code, 1);
    EXPECT_EQ(no_plot.err, "ファイル[図面.PLT]が見つかりません (VEXDRAW)\n");
    dir.write("DXF_CONV.TMP", crlf("MVQPLT.PLT\nMVQPLT.DXF\n0.0\n0.0\n"));
    EXPECT_EQ(run_program("VEXDRAW", dir.path()).exit_code, 1);   // no plot file
}

// The order is four lines, none lost and none more (a line lost would shift an offset into the
// drawing's name). The offsets are numbers within 10 km (the reach of the plot's own
// coordinates), each the one number of its line; a blank line is no move. A byte-order mark that
// an editor put before the first line and DOS's end mark after the last are no part of the order.
TEST(Outside, ConverterReadsItsOrderWholeAndItsOffsetsWithinTheirLimits) {
    const std::string plot = crlf("PS2,2,5\nDL0,0,100,100,0,0,1,1\nPL0,0,999\n");
    const auto offset = [](int line) {
        return cfmt("ファイル[DXF_CONV.TMP]の原点の移動量が不正です。-10000000～10000000 (mm) の数値にしてください。(%d行目) "
                    "(VEXDRAW)\n",
                    line);
    };
    const auto lost = [](int line) { return cfmt("ファイル[DXF_CONV.TMP]の行が足りません (%d行目) (VEXDRAW)\n", line); };
    const auto more = [](int line) { return cfmt("ファイル[DXF_CONV.TMP]の行が多すぎます (%d行目) (VEXDRAW)\n", line); };
    const auto cut = [](int line) {
        return cfmt("ファイル[DXF_CONV.TMP]の%d行目が読めません（行末の改行がありません） (VEXDRAW)\n", line);
    };
    const struct {
        std::string order;
        std::string err;   // empty: converted
        double ox = 0, oy = 0;
    } cases[] = {
        {crlf("MVQPLT.PLT\nMVQPLT.DXF\n10\n-5\n"), "", 10, -5},
        {crlf("MVQPLT.PLT\nMVQPLT.DXF\n \n\t\n"), ""},
        {crlf("MVQPLT.PLT\nMVQPLT.DXF\n  1.5e1 \n-1e7\n"), "", 15, -1e7},
        {"\xEF\xBB\xBF" + crlf("MVQPLT.PLT\nMVQPLT.DXF\n10\n-5\n"), "", 10, -5},
        {crlf("MVQPLT.PLT\nMVQPLT.DXF\n10\n-5\n") + "\x1A", "", 10, -5},
        {crlf("MVQPLT.PLT\nMVQPLT.DXF\n10\n") + "-5\x1A", "", 10, -5},
        // The front end ends every line of the order: one without its line end was cut off
        // part way ("-5" cut to "-" would read as no move).
        {crlf("MVQPLT.PLT\nMVQPLT.DXF\n10\n") + "-5", cut(4)},
        {crlf("MVQPLT.PLT\nMVQPLT.DXF\n10\n") + "-", cut(4)},
        {crlf("MVQPLT.PLT\nMVQPLT.DXF\n10\n-5\n") + "\r", cut(5)},
        {crlf("MVQPLT.PLT\n") + "MVQPLT.D", cut(2)},
        {"\xEF\xBB\xBFMVQPLT.PLT\x1A", lost(2)},   // a single line: no drawing named
        {crlf("MVQPLT.PLT\nMVQPLT.DXF\n"), lost(3)},
        {crlf("MVQPLT.PLT\nMVQPLT.DXF\n0.0\n"), lost(4)},
        {crlf("MVQPLT.PLT\n0.0\n0.0\n"), lost(4)},   // the drawing's line lost
        {crlf("MVQPLT.PLT\nMVQPLT.DXF\n0.0\n0.0\n0.0\n"), more(5)},
        {crlf("MVQPLT.PLT\nMVQPLT.DXF\n0.0\n0.0\n\n"), more(5)},
        {crlf("MVQPLT.PLT\nMVQPLT.DXF\n0.0\n0.0\n") + "\x1A\r\n", more(5)},
        {crlf("MVQPLT.PLT\nMVQPLT.DXF\n1e999\n0\n"), offset(3)},
        {crlf("MVQPLT.PLT\nMVQPLT.DXF\n0\n1e400\n"), offset(4)},
        {crlf("MVQPLT.PLT\nMVQPLT.DXF\n1e308\n0\n"), offset(3)},
        {crlf("MVQPLT.PLT\nMVQPLT.DXF\n10000000.1\n0\n"), offset(3)},
        {crlf("MVQPLT.PLT\nMVQPLT.DXF\n0\n10 mm\n"), offset(4)},
        {crlf("MVQPLT.PLT\nMVQPLT.DXF\n0,5\n0\n"), offset(3)},
        {crlf("MVQPLT.PLT\nMVQPLT.DXF\nx\n0\n"), offset(3)},
        {crlf("MVQPLT.PLT\nMVQPLT.DXF\n0\n0\x1A\n"), offset(4)},   // an end mark before the end is no mark
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        TempDir dir;
        dir.write("DXF_CONV.TMP", c.order);
        dir.write("MVQPLT.PLT", plot);
        const RunResult r = run_program("VEXDRAW", dir.path());
        if (c.err.empty()) {
            ASSERT_EQ(r.exit_code, 0) << r.err;
            EXPECT_EQ(read_dxf(dir, "MVQPLT.DXF").entities, expected_entities(plot, c.ox, c.oy));
            continue;
        }
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_EQ(r.err, c.err);
        EXPECT_FALSE(dir.exists("MVQPLT.DXF"));
    }
}

// The names of the order are names of files this run reads and writes, refused at their line
// when they hold what no such name holds: bytes that are no cp932 text, a control byte (a CR
// of a line end written twice, Ctrl-Z, a tab), a blank before or after (a file no later run
// finds or removes by its name), a quote before or after. The drawing's name ends in ".dxf", in
// any case: a program or a data file of the system, the front end's own executable too, never
// ends so.
TEST(Outside, ConverterRefusesANameNoFileOfTheRunHas) {
    using namespace std::string_literals;
    const std::string plot = crlf("PS2,2,5\nDL0,0,100,100,0,0,1,1\nPL0,0,999\n");
    const auto bad = [](int line, const char* why) {
        return cfmt("変換指示ファイル(DXF_CONV.TMP)の内容が不正です。(%d行目：%s)\n", line, why);
    };
    const char* const blank = "名前の前後に空白があります";
    const char* const control = "制御文字があります";
    const char* const broken = "文字にならないバイトがあります";
    const char* const cut = "２バイト目の欠けた文字があります";
    const char* const dxf = "図面ファイルの名前は .dxf で終わる名前にしてください";
    const char* const quote = "名前の前後に引用符[']があります";
    const char* const dquote = "名前の前後に引用符[\"]があります";
    const struct {
        std::string output;   // cp932
        std::string err;      // empty: written under that name
        std::string input = "MVQPLT.PLT";
    } cases[] = {
        {"MVQPLT.DXF", ""},
        {"drawing.Dxf", ""},
        {sj("断面図.dxf"), ""},
        {sj("表.DXF"), ""},   // 0x5C as the second byte of 表 is no folder
        {"MVQPLT.DXF ", bad(2, blank)},
        {" MVQPLT.DXF", bad(2, blank)},
        {"MVQPLT.DXF" + sj("　"), bad(2, blank)},
        {"MVQPLT.DXF\t", bad(2, control)},
        {"MVQPLT.DXF\r", bad(2, control)},
        {"MVQ\x1APLT.DXF", bad(2, control)},
        {"MVQPLT.DXF\x7F", bad(2, control)},
        {"MVQPLT\x82.DXF", bad(2, cut)},   // a lead byte without its partner
        {"MVQPLT.DXF\x82", bad(2, cut)},
        {"MVQPLT\xA0.DXF", bad(2, broken)},
        {"0.0", bad(2, dxf)},
        {"QPX_Win", bad(2, dxf)},
        {"qpx_win", bad(2, dxf)},
        {"MVQPLT.DXF.bak", bad(2, dxf)},
        {".dxf", ""},
        {"MVQPLT.DXF", bad(1, blank), "MVQPLT.PLT "},
        {"MVQPLT.DXF", bad(1, cut), "MVQPLT\x82.PLT"},
        {"MVQPLT.DXF", bad(1, broken), "MVQPLT\x85\x40.PLT"},   // a pair cp932 gives no character
        {"MVQPLT.DXF", bad(1, control), "MVQ\x1bPLT.PLT"},
        // A quote before or after a name is said as such, not as a missing file.
        {"MVQPLT.DXF", bad(1, quote), "'MVQPLT.PLT"},
        {"MVQPLT.DXF", bad(1, quote), "MVQPLT.PLT'"},
        {"MVQPLT.DXF", bad(1, dquote), "\"MVQPLT.PLT\""},
        {"'MVQPLT.DXF", bad(2, quote)},
        {"MVQPLT.DXF\"", bad(2, dquote)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input + " / " + c.output);
        TempDir dir;
        dir.write("MVQPLT.PLT", plot);
        dir.write("QPX_Win", "the front end\n");
        const std::string order = c.input + "\r\n" + c.output + "\r\n0\r\n0\r\n";
        dir.write("DXF_CONV.TMP", order);
        const RunResult r = run_program("VEXDRAW", dir.path());
        EXPECT_EQ(dir.read("QPX_Win"), "the front end\n");
        if (c.err.empty()) {
            ASSERT_EQ(r.exit_code, 0) << r.err;
            EXPECT_EQ(read_dxf(dir, c.output).entities, expected_entities(plot, 0, 0));
            continue;
        }
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_EQ(r.err, c.err);
        int entries = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
        EXPECT_EQ(entries, 3);
    }
}

// The drawing never takes the place of a file of the run: an input, the plot it is made from,
// another program's output or a program, named in any case or through a link. Those files stay
// as they were; a drawing of a name of its own, or a link that leads out of the folder (the link
// itself is replaced), is written.
TEST(Outside, ConverterRefusesToWriteOverAFileOfTheRun) {
    const std::string plot = crlf("PS2,2,5\nDL0,0,100,100,0,0,1,1\nPL0,0,999\n");
    const char* const files[] = {"TZN_WIN.CAL", "CAL_DATA", "TIMEDATE", "MVQPLT.DAT", "CW_KEKKA.DAT", "CWALL.SIK", "CW_01HAT.PDT"};
    const struct {
        const char* output;
        bool refused;
    } cases[] = {
        {"TZN_WIN.CAL", true},  {"tzn_win.cal", true},  {"CAL_DATA", true},     {"TIMEDATE", true},
        {"MVQPLT.DAT", true},   {"DXF_CONV.TMP", true}, {"mvqplt.plt", true},   {"CW_KEKKA.DAT", true},
        {"cwall.sik", true},    {"CW_01HAT.PDT", true}, {"CHKLST0.PFM", true},  {"KOBU", true},
        {"VEXDRAW.EXE", true},  {"PROGSW.DAT", true},   {"TO_CAL.DXF", true},   {"MVQPLT.DXF", false},
        {"mvqplt.dxf", false},  {"OTHER.DXF", false},  {"OUT.DXF", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        TempDir dir;
        for (const char* name : files) dir.write(name, std::string(name) + " as it was\r\n");
        dir.write("MVQPLT.PLT", plot);
        std::filesystem::create_symlink("TZN_WIN.CAL", dir / "TO_CAL.DXF");
        TempDir outside;
        outside.write("user.txt", "the user's\r\n");
        std::filesystem::create_symlink(outside / "user.txt", dir / "OUT.DXF");
        const std::string order = crlf(std::string("MVQPLT.PLT\n") + c.output + "\n0\n0\n");
        dir.write("DXF_CONV.TMP", order);
        const RunResult r = run_program("VEXDRAW", dir.path());
        for (const char* name : files) EXPECT_EQ(dir.read(name), std::string(name) + " as it was\r\n") << name;
        EXPECT_EQ(dir.read("MVQPLT.PLT"), plot);
        EXPECT_EQ(dir.read("DXF_CONV.TMP"), order);
        EXPECT_EQ(outside.read("user.txt"), "the user's\r\n");
        if (c.refused) {
            EXPECT_EQ(r.exit_code, 1);
            // No file of the run but a link ends in ".dxf": the others are refused for their name.
            EXPECT_EQ(r.err, std::string(c.output).ends_with(".DXF")
                                 ? std::string("変換指示ファイル(DXF_CONV.TMP)の出力ファイル[") + c.output +
                                       "]は計算の入力または結果のファイルです。別の名前にしてください。(2行目)\n"
                                 : "変換指示ファイル(DXF_CONV.TMP)の内容が不正です。(2行目：図面ファイルの名前は .dxf "
                                   "で終わる名前にしてください)\n");
            EXPECT_FALSE(dir.exists("MVQPLT.DXF"));
        } else {
            ASSERT_EQ(r.exit_code, 0) << r.err;
            EXPECT_EQ(read_dxf(dir, c.output).entities, expected_entities(plot, 0, 0));
            EXPECT_FALSE(std::filesystem::is_symlink(dir / c.output));
        }
    }
}

// A NUL byte in a line of the order or of the plot file is damage: the run ends with code 1 and
// a message naming the file and the line (in UTF-8, as the front end shows it), never with an
// abort, and no drawing is written.
TEST(Outside, ConverterRefusesALineHoldingANulByte) {
    using namespace std::string_literals;
    const std::string plot = "PS2,2,5\nDL0,0,1,1,0,0,1,1\nPL0,0,999\n";
    const struct {
        std::string order, plot_name, plot, err;
    } cases[] = {
        {"MVQ\0PLT.PLT\nMVQPLT.DXF\n0.0\n0.0\n"s, "MVQPLT.PLT", plot,
         "ファイル(DXF_CONV.TMP)の1行目に文字でないバイト（NUL）があります。ファイルが壊れています。\n"},
        {"MVQPLT.PLT\nMVQPLT.DXF\n0\0.5\n0.0\n"s, "MVQPLT.PLT", plot,
         "ファイル(DXF_CONV.TMP)の3行目に文字でないバイト（NUL）があります。ファイルが壊れています。\n"},
        {"MVQPLT.PLT\nMVQPLT.DXF\n0.0\n0.0\n", "MVQPLT.PLT", "PS2,2,5\nDL0,0,1,1,0,0,1,1\0\nPL0,0,999\n"s,
         "ファイル(MVQPLT.PLT)の2行目に文字でないバイト（NUL）があります。ファイルが壊れています。\n"},
        {sj("図面.PLT") + "\nMVQPLT.DXF\n0.0\n0.0\n", sj("図面.PLT"), "\0"s + plot,
         "ファイル(図面.PLT)の1行目に文字でないバイト（NUL）があります。ファイルが壊れています。\n"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        dir.write("DXF_CONV.TMP", crlf(c.order));
        dir.write(c.plot_name, crlf(c.plot));
        const RunResult r = run_program("VEXDRAW", dir.path());
        EXPECT_EQ(r.exit_code, 1) << c.err;
        EXPECT_EQ(r.err, c.err);
        EXPECT_FALSE(dir.exists("MVQPLT.DXF")) << c.err;
    }
}

// The order names plain files of the run folder: a path would read or write outside it. A plot
// without a line or a text is refused rather than turned into an empty drawing.
TEST(Outside, ConverterTakesPlainNamesAndRefusesAnEmptyPlot) {
    const struct {
        const char* order;
        const char* plot;
        const char* err;   // utf-8; empty: converted
        const char* plot_name = "MVQPLT.PLT";   // order and names in utf-8 here, cp932 on disk
    } cases[] = {
        {"MVQPLT.PLT\nMVQPLT.DXF\n0\n0\n", "PS2,2,5\nDL0,0,1,1,0,0,1,1\nPL0,0,999\n", ""},
        {"MVQPLT.PLT\n../MVQPLT.DXF\n0\n0\n", "PS2,2,5\nDL0,0,1,1,0,0,1,1\nPL0,0,999\n",
         "変換指示ファイル(DXF_CONV.TMP)の内容が不正です。(2行目：名前にフォルダーの区切り[/]があります)\n"},
        {"MVQPLT.PLT\n/tmp/MVQPLT.DXF\n0\n0\n", "PS2,2,5\nDL0,0,1,1,0,0,1,1\nPL0,0,999\n",
         "変換指示ファイル(DXF_CONV.TMP)の内容が不正です。(2行目：名前にフォルダーの区切り[/]があります)\n"},
        {"MVQPLT.PLT\n..\n0\n0\n", "PS2,2,5\nDL0,0,1,1,0,0,1,1\nPL0,0,999\n",
         "変換指示ファイル(DXF_CONV.TMP)の内容が不正です。(2行目：名前がフォルダーを指しています)\n"},
        {"MVQPLT.PLT\nsub\\MVQPLT.DXF\n0\n0\n", "PS2,2,5\nDL0,0,1,1,0,0,1,1\nPL0,0,999\n",
         "変換指示ファイル(DXF_CONV.TMP)の内容が不正です。(2行目：名前にフォルダーの区切り[\\]があります)\n"},
        {"../run/MVQPLT.PLT\nMVQPLT.DXF\n0\n0\n", "PS2,2,5\nDL0,0,1,1,0,0,1,1\nPL0,0,999\n",
         "変換指示ファイル(DXF_CONV.TMP)の内容が不正です。(1行目：名前にフォルダーの区切り[/]があります)\n"},
        {"\nMVQPLT.DXF\n0\n0\n", "PS2,2,5\nDL0,0,1,1,0,0,1,1\nPL0,0,999\n",
         "変換指示ファイル(DXF_CONV.TMP)の内容が不正です。(1行目：ファイルの名前がありません)\n"},
        {"MVQPLT.PLT\nMVQPLT.DXF\n0\n0\n", "",
         "ファイル[MVQPLT.PLT]が途中で終わっています。1行目に終わりの記録 PL0,0,999 がありません (VEXDRAW)\n"},
        {"MVQPLT.PLT\nMVQPLT.DXF\n0\n0\n", "PS2,2,5\nPL0,0,999\n", "図形ファイル(MVQPLT.PLT)に図形がありません。\n"},
        {"図面.PLT\nMVQPLT.DXF\n0\n0\n", "PS2,2,5\nPL0,0,999\n", "図形ファイル(図面.PLT)に図形がありません。\n", "図面.PLT"},
        // 0x5C as the second byte of 表 is no path separator
        {"表.PLT\nMVQPLT.DXF\n0\n0\n", "PS2,2,5\nDL0,0,1,1,0,0,1,1\nPL0,0,999\n", "", "表.PLT"},
        {"表\\MVQPLT.PLT\nMVQPLT.DXF\n0\n0\n", "PS2,2,5\nDL0,0,1,1,0,0,1,1\nPL0,0,999\n",
         "変換指示ファイル(DXF_CONV.TMP)の内容が不正です。(1行目：名前にフォルダーの区切り[\\]があります)\n"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        std::filesystem::create_directory(dir / "sub");
        dir.write("DXF_CONV.TMP", crlf(sj(c.order)));
        dir.write(sj(c.plot_name), crlf(c.plot));
        const RunResult r = run_program("VEXDRAW", dir.path());
        if (*c.err == 0) {
            EXPECT_EQ(r.exit_code, 0) << c.order << r.err;
            EXPECT_TRUE(dir.exists("MVQPLT.DXF")) << c.order;
            continue;
        }
        EXPECT_EQ(r.exit_code, 1) << c.order;
        EXPECT_EQ(r.err, c.err) << c.order;
        EXPECT_FALSE(dir.exists("MVQPLT.DXF")) << c.order;
        EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "MVQPLT.DXF")) << c.order;
        EXPECT_TRUE(std::filesystem::is_empty(dir / "sub")) << c.order;
    }
}

// A drawing that cannot be written whole (the file size limit stands in for a full disk), or that
// cannot take the name it is to have (a folder of that name): code -1, its name, and neither a
// part of a drawing nor the temporary file left; a file of that name stays as it was.
TEST(Outside, ConverterEndsWithMinusOneWhenTheDrawingCannotBeWritten) {
    const std::string plot = crlf("PS2,2,5\nDL0,0,100,100,0,0,1,1\nPL0,0,999\n");
    {
        TempDir dir;
        dir.write("DXF_CONV.TMP", crlf("MVQPLT.PLT\nFULL.DXF\n0.0\n0.0\n"));
        dir.write("MVQPLT.PLT", plot);
        dir.write("FULL.DXF", "an earlier drawing\r\n");
        // Ignored, the signal of a file grown past the limit leaves the write to fail.
        const std::string cmd = "cd '" + dir.path().string() + "' && trap '' XFSZ && ulimit -f 1 && '" +
                                (bin_dir() / "VEXDRAW").string() + "' 2>../vexdraw-" + dir.path().filename().string() + ".err";
        const int status = std::system(cmd.c_str());
        const std::filesystem::path err = dir.path().parent_path() / ("vexdraw-" + dir.path().filename().string() + ".err");
        std::ifstream in(err);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        std::filesystem::remove(err);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 255);
        EXPECT_EQ(text, "ファイル[FULL.DXF]に書き込めません (VEXDRAW)\n");
        EXPECT_EQ(dir.read("FULL.DXF"), "an earlier drawing\r\n");
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir.path())) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"DXF_CONV.TMP", "FULL.DXF", "MVQPLT.PLT"}));
    }
    {
        TempDir dir;
        dir.write("DXF_CONV.TMP", crlf("MVQPLT.PLT\nFOLDER.DXF\n0.0\n0.0\n"));
        dir.write("MVQPLT.PLT", plot);
        std::filesystem::create_directories(dir / "FOLDER.DXF" / "inside");
        const RunResult r = run_program("VEXDRAW", dir.path());
        EXPECT_EQ(r.exit_code, 255);
        EXPECT_EQ(r.err, "ファイル[FOLDER.DXF]に書き込めません (VEXDRAW)\n");
        EXPECT_TRUE(std::filesystem::is_directory(dir / "FOLDER.DXF" / "inside"));
        int entries = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
        EXPECT_EQ(entries, 3);
    }
}

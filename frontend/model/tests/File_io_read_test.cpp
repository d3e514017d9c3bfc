// The project-file reader: round trips, and the fields read by a switch or the file's version.
#include "File_io.h"
#include "Golden.h"
#include "SampleModels.h"
#include "UiPortFake.h"
#include "cp932.h"
#include "testing.h"

#include <gtest/gtest.h>

using namespace qpx;
using namespace qpx_test_models;

namespace {

ProjectData FullRooms();

std::string render(const ProjectData& d) {
    std::string error;
    auto bytes = File_io::RenderData(d, 2145, error);
    EXPECT_TRUE(bytes.has_value()) << error;
    return bytes.value_or("");
}

// Models that between them take every branch of the format.
std::vector<NamedModel> RoundTripModels() {
    std::vector<NamedModel> out = CalcFixtures();
    out.push_back({"template", TemplateProject()});
    for (i16 t = 1; t <= 6; ++t) {
        ProjectData d = TemplateProject();
        d.DrivingMethod = 2;
        d.TipTreatment = t;
        d.TipValues.embedRatio = {1.5, 2.5, 0};
        d.TipValues.tipMeanN = {31.5, 32.5, 0};
        d.TipValues.tipN2 = {33.5, 34.5, 0};
        d.TipValues.tipN3 = {35.5, 36.5, 0};
        d.TipValues.qu = {300.5, 310.5, 0};
        out.push_back({"treatment" + std::to_string(t), d});
    }
    out.push_back({"full_rooms", FullRooms()});
    ProjectData empty = TemplateProject();
    empty.SuperPointCount = 0;
    empty.SoilProfile[0].count = empty.SoilProfile[1].count = 0;
    empty.CorrosionTable[0].count = empty.CorrosionTable[1].count = 0;
    empty.ProjectTitle = "";
    empty.ExtForceName = {"", "", ""};
    out.push_back({"empty_tables", empty});
    return out;
}

// Counts at the writer's rooms, Kuroda/Hiroi, negative values, rebar values with last decimals.
ProjectData FullRooms() {
    ProjectData full = CalcFixtures()[2].model;
    full.WaveFormula = 2;
    full.SuperPointCount = 50;
    for (int i = 0; i < 50; ++i) {
        full.SuperPointX[i] = -0.125 * i;
        full.SuperPointY[i] = 2.5 - 0.05 * i;
    }
    for (int p = 0; p < 2; ++p) {
        SoilProfileRec& sp = full.SoilProfile[p];
        sp.count = 15;
        for (int i = 0; i < 15; ++i) {
            sp.level[i] = -10.0 - 1.5 * i - p;
            sp.c0[i] = 2.5 * i;
            sp.k[i] = -0.5 * i;
            sp.friction[i] = static_cast<i16>(1 + i % 5);
            sp.kMethod[i] = static_cast<i16>(1 + i % 6);
            sp.n[i] = i * 3;
            sp.kh[i] = sp.kMethod[i] == 1 ? 1234.5 * i : 0;
            sp.e0[i] = sp.kMethod[i] == 5 ? 567.5 * i : 0;
        }
        sp.cohesionRefLevel = -12.345;
        CorrosionTableRec& ct = full.CorrosionTable[p];
        ct.count = 8;
        for (int i = 0; i < 8; ++i) {
            ct.upper[i] = 2.5 - 2.25 * i;
            ct.rate[i] = 0.025 * (i + 1);
        }
    }
    full.FatigueWaveBlock.count = 20;
    for (int r = 0; r < 20; ++r) {
        full.FatigueWaveBlock.hd[r] = 0.25 * r;
        full.FatigueWaveBlock.hb[r] = -10.5;
        full.FatigueWaveBlock.ni[r] = 100000 * r;
        full.FatigueWaveBlock.beta[r] = -15.0;
        full.FatigueWaveBlock.breaking[r] = full.FatigueWaveBlock.waveLengthMode[r] = 1;
    }
    full.ExtForceV = {-999.999, 12.345, 0};
    full.ExtForceH = {-0.001, 0.001, 0};
    full.CurtainRebar = {125.5, 180.55, 100.0, 345.25, 490.75};  // non-zero last decimals
    full.KhAlpha = {1.5, -2.5};
    full.SoilProfile[0].n[3] = 12.0;
    return full;
}

}  // namespace

TEST(ReadRoundTrip, WriteReadWriteGivesTheSameBytes) {
    for (const NamedModel& m : RoundTripModels()) {
        const std::string first = render(m.model);
        const File_io::ReadOutcome r = File_io::ParseData(first, ProjectData{});
        EXPECT_EQ(r.version, 2145) << m.name;
        EXPECT_FALSE(r.endedEarly) << m.name;
        EXPECT_TRUE(r.clamped.empty()) << m.name;
        // What the writer writes is what the reader takes, field by field.
        EXPECT_TRUE(r.damaged.empty()) << m.name << ": line " << (r.damaged.empty() ? 0 : r.damaged[0].line) << " "
                                       << (r.damaged.empty() ? "" : r.damaged[0].item);
        EXPECT_EQ(r.dataAfterEnd, 0) << m.name;
        // Every label the writer puts on a line is the one the reader expects there.
        EXPECT_EQ(r.otherLabels, 0) << m.name;
        EXPECT_EQ(render(r.data), first) << m.name;
    }
}

TEST(ReadRoundTrip, ValuesComeBackAtPrintedPrecision) {
    const ProjectData d = File_io::ParseData(render(FullRooms()), ProjectData{}).data;
    EXPECT_EQ(d.CurtainRebar.pitch, 125.5);
    EXPECT_EQ(d.CurtainRebar.allowStress, 180.55);  // 10 wide on file
    EXPECT_EQ(d.CurtainRebar.cover, 100.0);
    EXPECT_EQ(d.ExtForceV[0], -999.999);
    EXPECT_EQ(d.SuperPointCount, 50);
    EXPECT_EQ(d.SuperPointX[49], -6.125);
    EXPECT_EQ(d.SoilProfile[1].level[14], -32.0);
    EXPECT_EQ(d.SoilProfile[0].kh[0], 0.0);     // K method 1, Kh 0
    EXPECT_EQ(d.SoilProfile[0].kh[6], 7407.0);  // 1234.5 x 6
    EXPECT_EQ(d.SoilProfile[0].e0[4], 2270.0);
    EXPECT_EQ(d.FatigueWaveBlock.ni[19], 1900000);
    EXPECT_EQ(d.CorrosionTable[1].rate[7], 0.2);
    EXPECT_EQ(d.KhAlpha[1], -2.5);
    EXPECT_EQ(d.SoilProfile[0].cohesionRefLevel, -12.345);
    EXPECT_EQ(d.BreakingDepthLevel[0], 0.0);  // Kuroda/Hiroi: none on file
}

namespace {

const std::string kVersionsDir = std::string(MODEL_DATA_DIR) + "/versions/";

// text with the line that contains marker (UTF-8) replaced by line (UTF-8).
std::string with_line(std::string text, const std::string& marker, const std::string& line) {
    const std::string m = *utf8_to_cp932(marker);
    const size_t at = text.find(m);
    EXPECT_NE(at, std::string::npos) << marker;
    if (at == std::string::npos) return text;
    const size_t begin = text.rfind("\r\n", at) + 2;
    const size_t end = text.find("\r\n", at);
    text.replace(begin, end - begin, *utf8_to_cp932(line));
    return text;
}

}  // namespace

// The Kuroda/Hiroi fatigue grid has no breaking column, so a row added there keeps the switch at
// 0 and the file holds 0: that is a value of a fatigue row, not damage. A serviceability row is
// always given 1 or 2, so 0 there, like 3 anywhere, is still a value the reader cannot take.
TEST(ReadWaveRows, AFatigueRowMayHoldNoBreakingSwitchAServiceabilityRowMayNot) {
    struct Case { const char* name; i16 fatigue, service; bool damaged; i16 read; };
    const Case cases[] = {
        {"fatigue row without the switch", 0, 1, false, 0},
        {"fatigue row with breaking", 2, 1, false, 2},
        {"fatigue row out of range", 3, 1, true, 5},
        {"serviceability row without the switch", 1, 0, true, 5},
    };
    for (const Case& c : cases) {
        ProjectData d = TemplateProject();
        d.WaveFormula = 2;
        FatigueWaveRec& fw = d.FatigueWaveBlock;
        fw.count = 1;
        fw.hd[0] = 1.5, fw.h13[0] = 1.0, fw.t[0] = 8.0, fw.waveLengthMode[0] = 1, fw.ni[0] = 1000;
        fw.breaking[0] = c.fatigue;
        d.LimitWaveBlock.breaking[0] = c.service;
        ProjectData base = TemplateProject();
        base.FatigueWaveBlock.breaking[0] = base.LimitWaveBlock.breaking[0] = 5;  // shows a refused value
        const File_io::ReadOutcome r = File_io::ParseData(render(d), base);
        EXPECT_EQ(!r.damaged.empty(), c.damaged) << c.name;
        const i16 read = c.service == 1 ? r.data.FatigueWaveBlock.breaking[0] : r.data.LimitWaveBlock.breaking[0];
        EXPECT_EQ(read, c.read) << c.name;
    }

    // Opened as a project: no warning, and the project is not marked as changed.
    ProjectData d = TemplateProject();
    d.WaveFormula = 2;
    d.FatigueWaveBlock.count = 2;
    for (int r = 0; r < 2; ++r) {
        FatigueWaveRec& fw = d.FatigueWaveBlock;
        fw.hd[r] = 1.5 + r, fw.h13[r] = 1.0 + r, fw.t[r] = 8.0, fw.waveLengthMode[r] = 1, fw.ni[r] = 1000;
        fw.breaking[r] = 0;
    }
    qpx_test::TempDir dir;
    dir.write("kh.qz2", render(d));
    UiPortFake ui;
    FrontEndState st;
    st.ProjectFileName = "kh.qz2";
    st.ProjectDirty = true;
    ProjectData read;
    ASSERT_TRUE(File_io::ReadData((dir / "kh.qz2").string(), read, st, ui, TemplateProject()));
    EXPECT_TRUE(ui.messages.empty()) << (ui.messages.empty() ? "" : ui.messages[0].text);
    EXPECT_FALSE(st.ProjectDirty);
    EXPECT_FALSE(st.ReadWarned);
    EXPECT_EQ(read.FatigueWaveBlock.breaking[0], 0);
    EXPECT_EQ(read.FatigueWaveBlock.breaking[1], 0);
    EXPECT_EQ(render(read), render(d));
}

TEST(ReadLayers, TheKMethodDecidesWhetherTheLastFieldIsKhOrE0) {
    // Without Kh or E0 the writer puts the literal 0.000 in their place; any other text there, or
    // after an 8-wide field of the older product, damages the line's last field.
    struct Case { const char* file; i16 kMethod; const char* tail; double kh, e0; bool damaged; };
    const Case cases[] = {
        {"v2145.qz2", 1, "           450.0", 450.0, 0, false},
        {"v2145.qz2", 5, "           450.0", 0, 450.0, false},
        {"v2145.qz2", 3, "           0.000", 0, 0, false},
        {"v2145.qz2", 3, "", 0, 0, false},
        {"v2145.qz2", 3, "           450.0", 0, 0, true},
        {"v2145.qz2", 2, "           450.0", 0, 0, true},
        {"old.cdt", 1, "   1.500", 1.5, 0, false},
        {"old.cdt", 5, "  28.000  99", 0, 0, true},   // 8 wide: the 99 has no place; the template's E0
        {"old.cdt", 3, "   0.000", 0, 0, false},
        {"old.cdt", 3, "   1.500", 0, 0, true},
    };
    const std::string layer = " -12.000   0.000   0.000   1   1  10";
    for (const Case& c : cases) {
        const std::string line = " -12.000   0.000   0.000   1   " + std::to_string(c.kMethod) + "  10" + c.tail;
        const std::string text = with_line(ReadBytes(kVersionsDir + c.file), layer, line);
        const File_io::ReadOutcome r = File_io::ParseData(text, TemplateProject());
        const SoilProfileRec& sp = r.data.SoilProfile[0];
        EXPECT_EQ(sp.kMethod[0], c.kMethod) << c.file << " " << c.tail;
        EXPECT_DOUBLE_EQ(sp.kh[0], c.kh) << c.file << " K method " << c.kMethod << " " << c.tail;
        EXPECT_DOUBLE_EQ(sp.e0[0], c.e0) << c.file << " K method " << c.kMethod << " " << c.tail;
        EXPECT_EQ(r.damaged.size(), c.damaged ? 1u : 0u) << c.file << " K method " << c.kMethod << " " << c.tail;
        EXPECT_EQ(sp.level[1], -15.0) << c.file;  // the next layer still in place
    }
}

TEST(ReadRebar, VersionedFilesTakeTheNumbersBeforeTheTextTheOldProductItsColumns) {
    struct Case { const char* file; const char* line; double pitch, allow, cover; };
    const Case cases[] = {
        {"v2145.qz2", " 125.500   180.550 100.000  $鉄筋 ピッチ,許容応力度,かぶり厚", 125.5, 180.55, 100.0},  // 8/10/8
        {"v2136.qz2", " 125.500 180.550 100.000  $鉄筋 ピッチ,許容応力度,かぶり厚", 125.5, 180.55, 100.0},    // 8/8/8
        // No cover: the template's, and the reading warns.
        {"v2145.qz2", " 125.500   180.550  $鉄筋 ピッチ,許容応力度,かぶり厚", 125.5, 180.55, TemplateProject().CurtainRebar.cover},
        {"old.cdt", "  20.0001800.000  10.000  $鉄筋 ピッチ,許容応力度,かぶり厚", 20.0, 1800.0, 10.0},       // a full field
    };
    for (const Case& c : cases) {
        const std::string text = with_line(ReadBytes(kVersionsDir + c.file), "$鉄筋", c.line);
        const ProjectData d = File_io::ParseData(text, TemplateProject()).data;
        EXPECT_EQ(d.CurtainRebar.pitch, c.pitch) << c.line;
        EXPECT_EQ(d.CurtainRebar.allowStress, c.allow) << c.line;
        EXPECT_EQ(d.CurtainRebar.cover, c.cover) << c.line;
        const ProjectData plain = File_io::ParseData(ReadBytes(kVersionsDir + c.file), TemplateProject()).data;
        EXPECT_EQ(d.ConcreteStrength, plain.ConcreteStrength) << c.line;  // the next line
    }
}

namespace {

// The decimals that the writer puts on file and the reader deliberately does not take back:
// the two constant lines, the negative-friction place (never stored), the Kh/E0 field of a layer
// whose K method uses neither, and the two whole-number switches printed with decimals.
bool not_kept(const std::vector<std::string>& lines, size_t i, size_t at) {
    const std::string line = *cp932_to_utf8(lines[i]);
    if (line.find("（未使用）") != std::string::npos) return true;
    if (line.find("コンクリート示方書") != std::string::npos || line.find("1:行わない") != std::string::npos) return true;
    if (i >= 4 && cp932_to_utf8(lines[i - 4])->find("$継手位置での許容応力度の低減率") != std::string::npos) return true;
    const bool layer = line.size() == 52 && line.find('$') == std::string::npos;
    if (layer && at >= 36) {
        const std::string k = line.substr(28, 4);
        return k != "   1" && k != "   5";
    }
    return false;
}

}  // namespace

// A change of the last digit of any decimal on file must survive a read and a write: a field
// the reader cuts from the wrong columns, or does not read at all, fails here even when every
// model holds 0 there.
TEST(ReadRoundTrip, EveryDecimalOnFileIsReadBack) {
    for (const NamedModel& m : RoundTripModels()) {
        const std::string file = render(m.model);
        std::vector<std::string> lines;
        for (size_t pos = 0; pos < file.size();) {
            const size_t end = file.find("\r\n", pos);
            lines.push_back(file.substr(pos, end - pos));
            pos = end + 2;
        }
        int changed_values = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            if (line.empty() || line[0] == '$') continue;
            const size_t values = std::min(line.find('$'), line.size());
            for (size_t at = 0; at < values;) {
                if (line[at] == ' ') {
                    ++at;
                    continue;
                }
                size_t end = at;
                while (end < values && line[end] != ' ') ++end;
                const std::string token = line.substr(at, end - at);
                bool decimal = token.find('.') != std::string::npos;
                for (char c : token) decimal = decimal && (std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-');
                if (decimal && !not_kept(lines, i, at)) {
                    std::vector<std::string> changed = lines;
                    char& last = changed[i][end - 1];
                    last = last == '9' ? '8' : static_cast<char>(last + 1);
                    std::string text;
                    for (const std::string& l : changed) text += l + "\r\n";
                    std::string error;
                    const auto again = File_io::RenderData(File_io::ParseData(text, ProjectData{}).data, 2145, error);
                    EXPECT_TRUE(again && *again == text)
                        << m.name << " line " << i + 1 << " [" << *cp932_to_utf8(line) << "] token " << token;
                    ++changed_values;
                }
                at = end;
            }
        }
        EXPECT_GT(changed_values, 100) << m.name;
    }
}

// Each line of a project file is read whole: a value standing a column too far, a line lost from
// a block whose lines depend on a code, a label that names another line, each is warned at the
// line where the file stops being what its layout says, and never read as another design. Files
// that are whole open without a word, whatever wording their labels have.
#include "File_io.h"
#include "File_io_labels.h"
#include "SampleModels.h"
#include "cp932.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

using namespace qpx;
using namespace qpx_test_models;

namespace {

const std::string kVersions = std::string(MODEL_DATA_DIR) + "/versions/";

std::string fixture(const std::string& name) {
    std::ifstream in(kVersions + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string render(const ProjectData& d) {
    std::string error;
    auto bytes = File_io::RenderData(d, 2145, error);
    EXPECT_TRUE(bytes.has_value()) << error;
    return bytes.value_or("");
}

// The file's lines (cp932, without their CR LF) and back.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find("\r\n", at);
        out.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return out;
}
std::string join(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

// The index of the first line holding marker (UTF-8), or being it when it starts with '='.
size_t find_line(const std::vector<std::string>& lines, const std::string& marker) {
    const bool whole = marker.starts_with('=');
    const std::string m = *utf8_to_cp932(whole ? marker.substr(1) : marker);
    for (size_t i = 0; i < lines.size(); ++i)
        if (whole ? lines[i] == m : lines[i].find(m) != std::string::npos) return i;
    ADD_FAILURE() << "no line with " << marker;
    return lines.size() - 1;
}

// A damaged file and the first line (from 1) and item the reading must name.
struct Damage {
    std::string bytes;
    int line = 0;
};
using Change = std::function<Damage(std::vector<std::string>&)>;

// Loses the line `offset` lines after the one holding marker; the line then in its place is the
// first one read wrongly.
Change lose(const std::string& marker, int offset = 0) {
    return [=](std::vector<std::string>& l) {
        const size_t i = find_line(l, marker) + static_cast<size_t>(offset);
        l.erase(l.begin() + static_cast<std::ptrdiff_t>(i));
        return Damage{join(l), static_cast<int>(i) + 1};
    };
}
// Puts text (UTF-8) in place of the line `offset` lines after the one holding marker.
Change replace(const std::string& marker, const std::string& text, int offset = 0) {
    return [=](std::vector<std::string>& l) {
        const size_t i = find_line(l, marker) + static_cast<size_t>(offset);
        l[i] = *utf8_to_cp932(text);
        return Damage{join(l), static_cast<int>(i) + 1};
    };
}

ProjectData driving(i16 method, i16 treatment) {
    ProjectData d = TemplateProject();
    d.DrivingMethod = method;
    d.TipTreatment = treatment;
    d.TipValues.embedRatio = {2.0, 2.0, 0};
    d.TipValues.tipMeanN = {30.0, 30.0, 0};
    d.TipValues.tipN2 = {33.0, 34.0, 0};
    d.TipValues.qu = {300.5, 310.5, 0};
    d.TipValues.plugging = {0.8, 0.8, 0};
    d.TipValues.tipResistN = {40.0, 40.0, 0};
    return d;
}

ProjectData kuroda() {
    ProjectData d = TemplateProject();
    d.WaveFormula = 2;
    d.SigWaveHeight = {2.5, 2.5, 2.5, 0};
    return d;
}

ProjectData fatigue_rows() {
    ProjectData d = TemplateProject();
    FatigueWaveRec& fw = d.FatigueWaveBlock;
    fw.count = 2;
    for (int r = 0; r < 2; ++r) {
        fw.hd[r] = 1.5 + r, fw.h13[r] = 1.0 + r, fw.breaking[r] = 1, fw.waveLengthMode[r] = 1;
        fw.t[r] = 8.0, fw.ni[r] = 1000;
    }
    return d;
}

}  // namespace

TEST(ReadLines, DamagedLinesAreWarnedWhereTheFileLeavesItsLayout) {
    const std::string v2145 = fixture("v2145.qz2");
    struct Case {
        const char* name;
        std::string file;
        Change change;
        const char* item;  // the first item named
        std::function<void(const ProjectData&)> check = {};
    };
    const ProjectData templ = TemplateProject();
    const Case cases[] = {
        {"a service life of 50 a column to the right", v2145,
         replace("$耐用年数", "       50   $耐用年数                  (年)"), "ServiceLife",
         [&](const ProjectData& d) { EXPECT_EQ(d.ServiceLife, templ.ServiceLife); }},
        {"four values a column to the right", v2145,
         replace("$検討SW", "        2       1       1       3    $検討SW"), "StudyPattern[0]"},
        {"a count with more after it", v2145, replace("=$上部工", "       4    4", 1), "SuperPointCount"},
        {"the tip-treatment line lost", render(driving(2, 1)), lose("$先端処理方法"), "TipTreatment",
         [&](const ProjectData& d) { EXPECT_NE(d.TipTreatment, 2); }},
        {"a driven pile's tip line lost", v2145, lose("$杭先端のＮ値"), "TipValues.tipN[0]"},
        {"treatment 2's only line lost", render(driving(2, 2)), lose("$杭先端位置のＮ値"), "TipValues.tipN2[0]"},
        {"treatment 5's only line lost", render(driving(2, 5)), lose("$qu:一軸圧縮強度"), "TipValues.qu[0]"},
        {"the plugging line lost", render(driving(3, 1)), lose("$開端くいの閉塞効力"), "TipValues.plugging[0]"},
        {"Goda: the breaking line lost", v2145, lose("$砕波影響"), "BreakingEffect[0]"},
        {"Kuroda/Hiroi: the significant height lost", render(kuroda()), lose("$有義波高"), "SigWaveHeight[0]"},
        {"a superstructure point lost", v2145, lose("=$上部工", 5), "SuperPointX[3]"},
        {"a soil layer lost", v2145, lose("$ 土質常数(前杭側)", 5), "SoilProfile[0].level[2]"},
        {"a fatigue row lost", render(fatigue_rows()), lose("$ 土質常数(後杭側)", -5), "FatigueWaveBlock.ni[1]"},
        {"a corrosion range lost", v2145, lose("$ 土質常数(後杭側)", 16), "CorrosionTable[0].rate[2]"},
        {"the label of another level", v2145, replace("$上部工下面", "   2.500    $上部工天端"), "StructureLevel[1]",
         [&](const ProjectData& d) { EXPECT_EQ(d.StructureLevel[1], templ.StructureLevel[1]); }},
        {"another tide's label in full-width letters", v2145, replace("$H.H.W.L.", "   2.000    $Ｌ．Ｗ．Ｌ．"),
         "TideLevel[0]"},
        {"a value on a constant line", v2145,
         replace("$杭支持層の標高", "   1.500          （未使用）$杭支持層の標高 (m)"), "杭支持層の標高"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines = lines_of(c.file);
        const Damage damaged = c.change(lines);
        ASSERT_FALSE(File_io::ParseData(c.file, templ).warned());
        const File_io::ReadOutcome r = File_io::ParseData(damaged.bytes, templ);
        EXPECT_TRUE(r.recognised());
        ASSERT_FALSE(r.damaged.empty());
        EXPECT_EQ(r.damaged[0].line, damaged.line);
        EXPECT_EQ(r.damaged[0].item, c.item);
        if (c.check) c.check(r.data);
    }
}

// The labels are compared on their item word only: other units, other notes, the other width
// of a character, or a word of no line at all are older writers' wording and read by position.
TEST(ReadLines, WholeFilesOpenCleanWhateverTheirLabelsSay) {
    struct Case {
        const char* name;
        std::string bytes;
        bool otherWording;
    };
    std::vector<Case> cases;
    for (const char* name : {"old.cdt", "old_short.cdt", "v2000.qz2", "v2100.qz2", "v2110.qz2", "v2131.qz2",
                             "v2132.qz2", "v2133.qz2", "v2136.qz2", "v2137.qz2", "v2139.qz2", "v2141.qz2",
                             "v2144.qz2", "v2145.qz2"})
        cases.push_back({name, fixture(name), false});
    cases.push_back({"labels_v2000.qz2", fixture("labels_v2000.qz2"), true});
    cases.push_back({"labels_v2145.qz2", fixture("labels_v2145.qz2"), true});
    cases.push_back({"template", fixture("../../../appdata/NEWFILE.QZ2"), false});
    for (const ProjectData& d : {driving(2, 1), driving(2, 2), driving(2, 5), driving(3, 1), kuroda(), fatigue_rows()})
        cases.push_back({"written", render(d), false});
    // Words of lines that only other layouts hold: a fishing-port bored pile's tip line worded as
    // a driven pile's, a Goda wave height worded as Kuroda/Hiroi's significant height.
    {
        std::vector<std::string> l = lines_of(render(driving(3, 1)));
        cases.push_back({"a word of the driven pile's lines",
                         replace("$先端抵抗Ｎ値", "    40.0    40.0            $杭先端のＮ値")(l).bytes, true});
        l = lines_of(fixture("v2145.qz2"));
        cases.push_back({"a word of Kuroda/Hiroi's lines",
                         replace("$波高 ", "   3.000   3.000   3.000   0.000    $有義波高 Ｈ1/3")(l).bytes, true});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const File_io::ReadOutcome r = File_io::ParseData(c.bytes, TemplateProject());
        EXPECT_TRUE(r.recognised());
        EXPECT_FALSE(r.warned());
        EXPECT_TRUE(r.damaged.empty()) << r.damaged[0].line << " " << r.damaged[0].item;
        EXPECT_EQ(r.otherLabels > 0, c.otherWording);
    }
    // The old wording reads the same design as the file it was made from.
    EXPECT_EQ(File_io::ParseData(fixture("labels_v2145.qz2"), TemplateProject()).data,
              File_io::ParseData(fixture("v2145.qz2"), TemplateProject()).data);
    EXPECT_EQ(File_io::ParseData(fixture("labels_v2000.qz2"), TemplateProject()).data,
              File_io::ParseData(fixture("v2000.qz2"), TemplateProject()).data);
}

// An item word: after '$' and its blanks, up to a blank or '(' of either width; half-width kana
// and full-width letters compare as their other forms.
TEST(ReadLines, TheItemWordOfALabel) {
    struct Case { const char* line; const char* word; } cases[] = {
        {"   5.000    $上部工天端", "上部工天端"},
        {"  24.000  13.900            $単位体積重量  空中,水中", "単位体積重量"},
        {"$波条件（合田式）", "波条件"},
        {"$ 土質常数(前杭側)", "土質常数"},
        {"$　　1:平成8年制定コンクリート示方書　　　2:2002年", "1:平成8年制定コンクリート示方書"},
        {"  30.000  30.000            $杭　長 （埋込長含む）", "杭"},
        {"$ｶｰﾃﾝ版下端", "カーテン版下端"},
        {"$ﾏｳﾝﾄﾞ天端 ", "マウンド天端"},
        {"$ﾊﾟｲﾙ", "パイル"},
        {"$Ｈ．Ｗ．Ｌ．", "H.W.L."},
        {"   1.000", ""},
        {"$", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(File_io::LabelWord(c.line), c.word) << c.line;
    const auto all = [](File_io::LabelBranch) { return true; };
    EXPECT_TRUE(File_io::IsLayoutLabel(File_io::LabelWord("$カーテン版下端"), all));
    EXPECT_FALSE(File_io::IsLayoutLabel(File_io::LabelWord("$上部工天端高"), all));
}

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
#include <regex>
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
         replace("$耐用年数", "       50   $耐用年数                  (年)"), "〔基本条件〕耐用年数（腐食）",
         [&](const ProjectData& d) { EXPECT_EQ(d.ServiceLife, templ.ServiceLife); }},
        {"four values a column to the right", v2145,
         replace("$検討SW", "        2       1       1       3    $検討SW"), "〔基本条件〕Ｈ．Ｈ．Ｗ．Ｌ 検討パターン（検討潮位）"},
        {"a count with more after it", v2145, replace("=$上部工", "       4    4", 1), "〔上部工〕構成点の数（構成点座標）"},
        {"the tip-treatment line lost", render(driving(2, 1)), lose("$先端処理方法"), "〔打設条件〕中堀り鋼管の先端処理方法",
         [&](const ProjectData& d) { EXPECT_NE(d.TipTreatment, 2); }},
        {"a driven pile's tip line lost", v2145, lose("$杭先端のＮ値"), "〔打設条件〕N1：杭先端位置でのN値（打ち込み鋼管、前杭）"},
        {"treatment 2's only line lost", render(driving(2, 2)), lose("$杭先端位置のＮ値"), "〔打設条件〕N：杭先端位置のN値（ｾﾒﾝﾄﾐﾙｸ噴出攪拌方式 先端砂層、前杭）"},
        {"treatment 5's only line lost", render(driving(2, 5)), lose("$qu:一軸圧縮強度"), "〔打設条件〕qu：一軸圧縮強度（ｺﾝｸﾘｰﾄ打設方式 硬質粘性土層、前杭）"},
        {"the plugging line lost", render(driving(3, 1)), lose("$開端くいの閉塞効力"), "〔打設条件〕η：開端くいの閉塞効力（埋め込みくい、前杭）"},
        {"Goda: the breaking line lost", v2145, lose("$砕波影響"), "〔波条件〕砕波の影響（H.H.W.L.）"},
        {"Kuroda/Hiroi: the significant height lost", render(kuroda()), lose("$有義波高"), "〔波条件〕有義波高H1/3(m)（H.H.W.L.）"},
        {"a superstructure point lost", v2145, lose("=$上部工", 5), "〔上部工〕X(m)（構成点座標 4行目）"},
        {"a soil layer lost", v2145, lose("$ 土質常数(前杭側)", 5), "〔土質条件〕層上限の標高(m)（前杭側 3行目）"},
        {"a fatigue row lost", render(fatigue_rows()), lose("$ 土質常数(後杭側)", -5), "〔ｶｰﾃﾝ版〕発生回数 (千回)（波条件〔疲労限界用〕 2行目）"},
        {"a corrosion range lost", v2145, lose("$ 土質常数(後杭側)", 16), "〔基本条件〕腐食速度(mm/年)（腐食 前杭側 3行目）"},
        {"the label of another level", v2145, replace("$上部工下面", "   2.500    $上部工天端"), "〔基本条件〕ｂ：上部工下面（形状高さ）",
         [&](const ProjectData& d) { EXPECT_EQ(d.StructureLevel[1], templ.StructureLevel[1]); }},
        {"another tide's label in full-width letters", v2145, replace("$H.H.W.L.", "   2.000    $Ｌ．Ｗ．Ｌ．"),
         "〔基本条件〕Ｈ．Ｈ．Ｗ．Ｌ 潮位（検討潮位）"},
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
    // The word after it, which tells apart the lines that share their item word.
    struct Next { const char* line; const char* next; } nexts[] = {
        {"   1.200                    $寸法 ａ:高さ１", "a:高さ1"},
        {"   1.200                    $寸法 a:高さ1", "a:高さ1"},
        {"  30.000  30.000            $杭　長 （埋込長含む）", "長"},
        {"  30.000  30.000            $杭長(埋込長を含む)", "(埋込長を含む)"},
        {"$ 土質常数(後杭側)", "(後杭側)"},
        {"$土質定数（前杭）", "(前杭)"},
        {"   5.000    $上部工天端", ""},
        {"   1.000", ""},
    };
    for (const Next& c : nexts) EXPECT_EQ(File_io::LabelNextWord(c.line), c.next) << c.line;
    const auto all = [](File_io::LabelBranch) { return true; };
    EXPECT_TRUE(File_io::IsLayoutLabel(File_io::LabelWord("$カーテン版下端"), all));
    EXPECT_FALSE(File_io::IsLayoutLabel(File_io::LabelWord("$上部工天端高"), all));
}

namespace {

// The file with lines i and j (from 1) exchanged.
std::string swapped(const std::string& file, int i, int j) {
    std::vector<std::string> l = lines_of(file);
    std::swap(l[static_cast<size_t>(i - 1)], l[static_cast<size_t>(j - 1)]);
    return join(l);
}
std::string with_line(const std::string& file, int i, const std::string& text) {
    std::vector<std::string> l = lines_of(file);
    l[static_cast<size_t>(i - 1)] = *utf8_to_cp932(text);
    return join(l);
}
std::string warning(const File_io::ReadOutcome& r) {
    std::string out;
    for (const File_io::FieldDamage& f : r.damaged) out += std::to_string(f.line) + " " + f.item + "「" + f.text + "」\n";
    return out;
}

}  // namespace

// Lines whose labels share their first word are told apart by the next one: two of them
// exchanged are warned at both lines, in the pages' words, with the template's values kept. A
// next word that no line of the group has is an older wording, and lines labelled alike
// throughout stay told apart by their place.
TEST(ReadLines, LinesSharingALabelWordAreToldApartByTheNextWord) {
    const std::string v2145 = fixture("v2145.qz2");
    const ProjectData templ = TemplateProject();
    const ProjectData clean = File_io::ParseData(v2145, templ).data;
    struct Case {
        const char* name;
        std::string file;
        const char* warned;  // "" when the file opens clean
        bool otherWording = false;
    };
    const Case cases[] = {
        {"the plate's a and b exchanged", swapped(v2145, 60, 61),
         "60 〔ｶｰﾃﾝ版〕寸法 ａ（形状）「0.800」\n61 〔ｶｰﾃﾝ版〕寸法 ｂ（形状）「1.200」\n"},
        {"a and b exchanged, labels in half-width letters",
         swapped(with_line(with_line(v2145, 60, "   1.200                    $寸法 a:高さ1"), 61,
                           "   0.800                    $寸法 b:高さ2"),
                 60, 61),
         "60 〔ｶｰﾃﾝ版〕寸法 ａ（形状）「0.800」\n61 〔ｶｰﾃﾝ版〕寸法 ｂ（形状）「1.200」\n"},
        {"the plate's e where c belongs", with_line(v2145, 62, "   0.600                    $寸法 ｅ:幅３"),
         "62 〔ｶｰﾃﾝ版〕寸法 ｃ（形状）「0.600」\n"},
        {"pile length and diameter exchanged", swapped(v2145, 73, 75),
         "73 〔杭寸法〕杭　長（前杭）「1500.0」\n73 〔杭寸法〕杭　長（後杭）「1500.0」\n"
         "75 〔杭寸法〕杭　径（前杭）「30.000」\n75 〔杭寸法〕杭　径（後杭）「30.000」\n"},
        {"the soil blocks' labels exchanged", swapped(v2145, 90, 124),
         "90 $土質常数(前杭側)「$ 土質常数(後杭側)」\n124 $土質常数(後杭側)「$ 土質常数(前杭側)」\n"},
        // Older wordings: a next word of no line of the group, or the item word run together.
        {"a dimension worded otherwise", with_line(v2145, 60, "   1.200                    $寸法 高さ１"), "", true},
        {"the pile length worded as one word", with_line(v2145, 73, "  30.000  30.000            $杭長(埋込長を含む)"), "",
         true},
        {"the pile length with no next word", with_line(v2145, 73, "  30.000  30.000            $杭"), "", true},
        // The two steel-grade lines carry the same label: their values are told apart by place.
        {"the steel-grade lines exchanged", swapped(v2145, 71, 129), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const File_io::ReadOutcome r = File_io::ParseData(c.file, templ);
        EXPECT_TRUE(r.recognised());
        EXPECT_EQ(warning(r), c.warned);
        EXPECT_EQ(r.otherLabels > 0, c.otherWording);
        if (std::string_view(c.name).starts_with("the plate's a and b")) {
            EXPECT_EQ(r.data.CurtainDim[0], templ.CurtainDim[0]);
            EXPECT_EQ(r.data.CurtainDim[1], templ.CurtainDim[1]);
            EXPECT_EQ(r.data.CurtainDim[2], clean.CurtainDim[2]);
        }
    }
}

// From the current layout on, a whole-number field holds digits only (the crack method and the
// chloride check aside, which the writer writes with decimals): a point or an exponent there is
// a real in a code's place, as when a line of reals and a line of codes changed places. Older
// versions keep reading such a field as the number it is.
TEST(ReadLines, AWholeNumberFieldHoldingARealsFormIsDamagedFromTheCurrentLayoutOn) {
    const std::string v2145 = fixture("v2145.qz2");
    const ProjectData templ = TemplateProject();
    struct Case {
        const char* name;
        std::string file;
        const char* warned;
    };
    const Case cases[] = {
        {"a code 1.000", with_line(v2145, 5, "   1.000    $設計基準      1:港湾基準  2:漁港基準"),
         "5 〔基本条件〕設計基準「1.000」\n"},
        {"a code 1.", with_line(v2145, 5, "      1.    $設計基準      1:港湾基準  2:漁港基準"), "5 〔基本条件〕設計基準「1.」\n"},
        {"a code 1e0", with_line(v2145, 5, "     1e0    $設計基準      1:港湾基準  2:漁港基準"),
         "5 〔基本条件〕設計基準「1e0」\n"},
        {"a whole number 50.0", with_line(v2145, 48, "    50.0    $耐用年数                  (年)"),
         "48 〔基本条件〕耐用年数（腐食）「50.0」\n"},
        {"a count 4.0", with_line(v2145, 51, "     4.0"), "51 〔上部工〕構成点の数（構成点座標）「4.0」\n"},
        {"a pair of codes 2.0", with_line(v2145, 131, "     2.0     1.0"),
         "131 〔打設条件〕押し込み杭（支持力計算で使用する杭重量）「2.0」\n"
         "131 〔打設条件〕引き抜き杭（支持力計算で使用する杭重量）「1.0」\n"},
        // The fatigue corrections 1.000 1.000 and the code pair 0 0 of the construction methods
        // exchanged: the codes cannot hold the reals.
        {"reals and codes exchanged", swapped(v2145, 118, 133),
         "133 〔杭寸法〕工法（前杭）「1.000」\n133 〔杭寸法〕工法（後杭）「1.000」\n"},
        // What the writer itself writes with decimals, and whole digits anywhere.
        {"the crack method 1.000", with_line(v2145, 146, "     1.000      $　　1:平成8年制定コンクリート示方書"), ""},
        {"the chloride check 1", with_line(v2145, 148, "         1      $    1:行わない　　2:行う"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const File_io::ReadOutcome r = File_io::ParseData(c.file, templ);
        EXPECT_EQ(warning(r), c.warned);
    }
    // Older versions and the older product read such fields as the numbers they are.
    for (const char* name : {"v2144.qz2", "v2000.qz2"}) {
        SCOPED_TRACE(name);
        const std::string file = fixture(name);
        const std::string changed = with_line(file, 5, "   1.000    $設計基準      1:港湾基準  2:漁港基準");
        const File_io::ReadOutcome r = File_io::ParseData(changed, templ);
        EXPECT_TRUE(r.damaged.empty()) << warning(r);
        EXPECT_EQ(r.data, File_io::ParseData(file, templ).data);
    }
}

// Every field the reader can find damaged, in every layout the writer makes and in every version
// fixture, is warned in the pages' words: a letter in place of each number of each value line.
TEST(ReadLines, EveryDamagedFieldIsNamedAsThePagesNameIt) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const ProjectData& d : {TemplateProject(), driving(2, 1), driving(2, 2), driving(2, 3), driving(2, 5),
                                 driving(3, 1), kuroda(), fatigue_rows()})
        files.emplace_back("written", render(d));
    for (const char* name : {"old.cdt", "v2000.qz2", "v2100.qz2", "v2131.qz2", "v2136.qz2", "v2137.qz2", "v2139.qz2",
                             "v2141.qz2", "v2144.qz2", "v2145.qz2"})
        files.emplace_back(name, fixture(name));
    const std::regex leak(R"([A-Za-z]{5,}|[a-z][A-Z]|[A-Za-z]\.[a-z]|\[\d+\])");
    const std::regex number(R"(-?\d+\.?\d*)");
    size_t warned = 0;
    for (const auto& [name, file] : files) {
        std::vector<std::string> lines = lines_of(file);
        for (size_t i = 1; i < lines.size(); ++i) {
            const std::string line = lines[i];
            const std::string values = line.substr(0, line.find('$'));
            for (auto m = std::sregex_iterator(values.begin(), values.end(), number); m != std::sregex_iterator(); ++m) {
                lines[i] = line;
                lines[i].replace(static_cast<size_t>(m->position()), 1, "x");
                const File_io::ReadOutcome r = File_io::ParseData(join(lines), TemplateProject());
                for (const File_io::FieldDamage& f : r.damaged) {
                    ++warned;
                    EXPECT_FALSE(std::regex_search(f.item, leak)) << name << " line " << i + 1 << ": " << f.item;
                    EXPECT_NE(f.item, "（不明な項目）") << name << " line " << i + 1;
                }
            }
            lines[i] = line;
        }
    }
    EXPECT_GT(warned, 3000u);
}

// The template as shipped, opened, saved and opened again: the same bytes, the same project, no
// word, whatever the rules above judge.
TEST(ReadLines, TheTemplateSavedAndReopenedIsUnchanged) {
    const std::string shipped = fixture("../../../appdata/NEWFILE.QZ2");
    const File_io::ReadOutcome first = File_io::ParseData(shipped, ProjectData{});
    EXPECT_FALSE(first.warned()) << warning(first);
    EXPECT_EQ(first.otherLabels, 0);
    const std::string saved = render(first.data);
    EXPECT_EQ(saved, shipped);
    const File_io::ReadOutcome again = File_io::ParseData(saved, ProjectData{});
    EXPECT_FALSE(again.warned()) << warning(again);
    EXPECT_EQ(again.data, first.data);
}

// The report generator on a complete run folder whose result files are damaged in one place
// each: every damage is refused at its line, naming the file, with exit code 1; the undamaged
// folder still gives the report of the golden files byte for byte.
#include "cp932.h"
#include "engine_run.h"
#include "report_run.h"
#include "run_outputs.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;
using qpx_test::TempDir;

namespace {

// The byte range of a data line (without its CR LF) and its physical line number.
struct Line {
    size_t begin = 0, end = 0;
    int number = 0;
};

// The data line nth (from 0) after the first line beginning with label ("" for the file's start).
Line data_line(const std::string& text, const std::string& label, int nth) {
    size_t at = 0;
    if (!label.empty()) {
        at = text.find(label);
        EXPECT_NE(at, std::string::npos) << label;
        at = text.find('\n', at) + 1;
    }
    for (int k = 0;; at = text.find('\n', at) + 1) {
        if (text[at] == '$') continue;
        if (k++ == nth) break;
    }
    return {at, text.find('\r', at), static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n')) + 1};
}

// The blank-separated fields of a line.
std::vector<std::string> fields(const std::string& text, const Line& l) {
    std::istringstream in(text.substr(l.begin, l.end - l.begin));
    std::vector<std::string> w;
    for (std::string s; in >> s;) w.push_back(s);
    return w;
}

std::string with_fields(std::string text, const Line& l, const std::vector<std::string>& w) {
    std::string line;
    for (const std::string& s : w) line += (line.empty() ? "" : " ") + s;
    return text.replace(l.begin, l.end - l.begin, line);
}

int lines_of(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// A copy of the run folder.
std::unique_ptr<TempDir> copy_of(const TempDir& run) {
    auto dir = std::make_unique<TempDir>();
    for (const auto& e : fs::directory_iterator(run.path())) fs::copy_file(e.path(), dir->path() / e.path().filename());
    return dir;
}

// The refusal at a line, why saying what is wrong there.
std::string refused(const std::string& file, int line, const std::string& why) {
    return "報告書作成用ファイル(" + file + ")の" + std::to_string(line) + "行目：" + why + "\n";
}

// why with its "%s" (if any) replaced by value.
std::string with_value(std::string why, const std::string& value) {
    if (const size_t at = why.find("%s"); at != std::string::npos) why.replace(at, 2, value);
    return why;
}

// One damage: the file as the engine names it, as the report names it, and the change.
struct Damage {
    const char* what;
    const char* file;
    const char* report_name;
    std::string label;    // the change is made in the data line nth after this label
    int nth, field;       // field -1: the line is left, and more follows the file's last line
    std::string value;    // "x" inserted after the first character of the field when empty
    std::string why = {};   // the reason the refusal gives, "%s" the field's damaged value
};

// The refusal of a field value that stands for no finite number, in the engine's words for its
// own input: value_fault "が大きすぎます" or "が数値ではありません".
std::string value_refused(const std::string& file, int line, const std::string& value, const char* value_fault) {
    return "報告書作成用ファイル(" + file + ")の" + std::to_string(line) + "行目：値[" + value + "]" + value_fault + "\n";
}

// No file the report wrote holds a value that is not finite, as printf writes one.
void expect_no_non_finite(const TempDir& dir) {
    static const std::regex non_finite("(^|[^A-Za-z])(inf|nan)([^A-Za-z]|$)", std::regex::icase);
    for (const auto& e : fs::directory_iterator(dir.path())) {
        const std::string name = e.path().filename().string();
        if (run_outputs::owner(name) != run_outputs::Program::report) continue;
        EXPECT_FALSE(std::regex_search(dir.read(name), non_finite)) << name;
    }
}

// Runs MVQKEEKA on a copy of run with the damage d: refused at the damage's line, as malformed, or
// for its value when value_fault is given; no file it wrote before the refusal holds "inf" or "nan".
void expect_refused(const TempDir& run, const Damage& d, const char* value_fault = nullptr) {
    SCOPED_TRACE(std::string(d.what) + " in " + d.file);
    auto dir = copy_of(run);
    std::string text = dir->read(d.file);
    ASSERT_FALSE(text.empty());
    int line = 0;
    std::string damaged = d.value;
    if (d.field < 0) {
        line = lines_of(text) + 1;
        text += d.value;
    } else {
        const Line l = data_line(text, d.label, d.nth);
        std::vector<std::string> w = fields(text, l);
        ASSERT_LT(static_cast<size_t>(d.field), w.size());
        std::string& f = w[static_cast<size_t>(d.field)];
        f = d.value.empty() ? f.substr(0, 1) + "x" + f.substr(1) : d.value;
        text = with_fields(text, l, w);
        line = l.number;
        damaged = f;
    }
    dir->write(d.file, text);
    const qpx_test::RunResult r = qpx_test::run_program("MVQKEEKA", dir->path());
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, value_fault ? value_refused(d.report_name, line, d.value, value_fault)
                                 : refused(d.report_name, line, with_value(d.why, damaged)));
    expect_no_non_finite(*dir);
}

TEST(DamagedResults, EachDamageIsRefusedAtItsLineAndTheSoundFolderGivesTheGoldenReport) {
    auto run = engine_run("allow_goda_driven");
    report_inputs(*run, "PROJECT1");
    const std::string summary = sj("$osnk.h"), piles = sj("$杭の寸法");
    const Damage damages[] = {
        {"a letter in the pile diameter", "cwall.sik", "CWALL.SIK", piles, 0, 3, "", "値[%s]が数値ではありません"},
        {"a letter in the design standard", "cwall.sik", "CWALL.SIK", "", 0, 0, "1x", "値[%s]が数値ではありません"},
        {"a point in the design standard", "cwall.sik", "CWALL.SIK", "", 0, 0, "1.0", "値[%s]が整数ではありません"},
        {"an exponent in the pile-row count", "cwall.sik", "CWALL.SIK", "", 0, 6, "2e0", "値[%s]が整数ではありません"},
        {"curtain-wall type 2", "cwall.sik", "CWALL.SIK", sj("$カーテンウオールタイプ"), 0, 0, "2",
         "値[%s]は0、1のどれでもありません"},
        {"curtain-plate type 0", "cwall.sik", "CWALL.SIK", "", 6, 0, "0", "値[%s]は1、2、3、4、5のどれでもありません"},
        {"tip code -1", "kuihan.sik", "KUIHAN.SIK", "", 12, 0, "-1", "値[%s]は1、2のどれでもありません"},
        {"1e9 curtain-wall load cases", "cwall2.sik", "CWALL2.SIK", summary, 0, 0, "1e9", "値[%s]が整数ではありません"},
        {"a per-case flag 7", "cwall2.sik", "CWALL2.SIK", summary, 2, 0, "7", "値[%s]は0、1、2のどれでもありません"},
        {"a per-case end flag 2", "cwall2.sik", "CWALL2.SIK", summary, 2, 1, "2", "値[%s]は0、1のどれでもありません"},
        {"a letter in a section force", "kuihan2.sik", "KUIHAN2.SIK", "", 1, 2, "", "値[%s]が数値ではありません"},
        {"a slip-layer flag 3", "kuihan.sik", "KUIHAN.SIK", sj("$  支持力に対する検討"), 3, 5, "3", "値[%s]は0、1のどれでもありません"},
        // A case's head lines name one case in every block of it and in the joint's records: the
        // pages take a case by one of them, the result window's notes by another.
        {"a stress record's side unlike its case's", "kuihan.sik", "KUIHAN.SIK", sj("$ 杭の応力を求める "), 0, 3, "2",
         "値[%s]がKUIHAN.SIKのケース1の作用側と違います"},
        {"a stress record's level unlike its case's", "kuihan.sik", "KUIHAN.SIK", sj("$ 杭の応力を求める "), 0, 1, "1.5",
         "値[%s]がKUIHAN.SIKのケース1の潮位と違います"},
        {"a joint record's side unlike its case's", "cwall2.sik", "CWALL2.SIK", summary, 1, 3, "2",
         "値[%s]がKUIHAN.SIKのケース1の作用側と違います"},
        {"a joint record's uplift unlike its bearing's", "cwall2.sik", "CWALL2.SIK", summary, 1, 4, "1",
         "値[%s]がKUIHAN.SIKのケース1の揚圧力の有無と違います"},
        {"a joint case count unlike the pile analysis's", "cwall2.sik", "CWALL2.SIK", summary, 0, 0, "6",
         "値[%s]がKUIHAN.SIKのケースの数7と違います"},
        // The pile constants' copies of the pile's record (walls, change position) that disagree
        // with CWALL.SIK's: every page takes them from the record, none from the copy.
        {"the front pile's wall unlike its record", "kuihan.sik", "KUIHAN.SIK", "", 13, 1, "30.000000",
         "値[%s]がCWALL.SIKの前杭の杭厚と違います"},
        {"the rear pile's lower wall unlike its record", "kuihan.sik", "KUIHAN.SIK", "", 14, 8, "30.000000",
         "値[%s]がCWALL.SIKの後杭の変化位置より下の杭厚と違います"},
        {"the rear pile's change position unlike its record", "kuihan.sik", "KUIHAN.SIK", "", 14, 11, "5.000000",
         "値[%s]がCWALL.SIKの後杭の杭厚変化位置と違います"},
        {"a layer count of 1e1", "K_NEIRE.SIK", "K_NEIRE.SIK", "", 3, 0, "1e1", "値[%s]が整数ではありません"},
        // A count past the lines that follow is refused at its own line, not at the file's end:
        // 77 lines follow the count of cases, which need three lines a pile (two piles) at least;
        // 74 follow the first block's layer count, a line a layer.
        {"a case count past the lines after it", "K_NEIRE.SIK", "K_NEIRE.SIK", "", 0, 0, "9999999",
         "値[%s]に対して続く行が 77 行しかありません（59999994 行必要です）"},
        {"a layer count past the lines after it", "K_NEIRE.SIK", "K_NEIRE.SIK", "", 3, 0, "9999999",
         "値[%s]に対して続く行が 74 行しかありません（9999999 行必要です）"},
        {"a case count past the lines after it", "K_TUGIT.SIK", "K_TUGIT.SIK", "", 0, 0, "9999999",
         "値[%s]に対して続く行が 63 行しかありません（59999994 行必要です）"},
        {"a layer count past the lines after it", "K_TUGIT.SIK", "K_TUGIT.SIK", "", 3, 0, "75",
         "値[%s]に対して続く行が 60 行しかありません（75 行必要です）"},
        // A case count that the blocks after it do not fill is refused at its own line, not at
        // the file's end; 7 cases of two blocks follow.
        {"a case count one too many", "K_NEIRE.SIK", "K_NEIRE.SIK", "", 0, 0, "8",
         "値[%s]に対してケースが 7 ケースしかありません（8 ケース必要です）"},
        {"a case count one too few", "K_NEIRE.SIK", "K_NEIRE.SIK", "", 0, 0, "6", "値[%s]に対してケースが 7 ケースあります"},
        {"a case count one too many", "K_TUGIT.SIK", "K_TUGIT.SIK", "", 0, 0, "8",
         "値[%s]に対してケースが 7 ケースしかありません（8 ケース必要です）"},
        // A layer count that its block's lines do not fill, one too many or 0, is refused at its
        // own line, not lines on in the next block's words ("値[H.H.W.L]が数値ではありません").
        {"a layer count one too many", "K_NEIRE.SIK", "K_NEIRE.SIK", "", 3, 0, "4",
         "値[%s]に対して層の行が 3 行しかありません（4 行必要です）"},
        {"a layer count one too few", "K_NEIRE.SIK", "K_NEIRE.SIK", "", 3, 0, "2", "値[%s]に対して層の行が 3 行あります"},
        {"a layer count of 0", "K_NEIRE.SIK", "K_NEIRE.SIK", "", 3, 0, "0", "値[%s]に対して層の行が 3 行あります"},
        {"a layer count one too many", "K_TUGIT.SIK", "K_TUGIT.SIK", "", 8, 0, "2",
         "値[%s]に対して層の行が 1 行しかありません（2 行必要です）"},
        {"a layer count of 0", "K_TUGIT.SIK", "K_TUGIT.SIK", "", 8, 0, "0", "値[%s]に対して層の行が 1 行あります"},
        {"the front pile's block named the rear pile's", "K_NEIRE.SIK", "K_NEIRE.SIK", "", 2, 2, "1", "値[%s]が0ではありません"},
        {"data after the last line", "cwall.sik", "CWALL.SIK", "", 0, -1, "0.000000 0.000000\r\n",
         "データの終わりの後に値[0.000000]があります"},
        {"data after the last line", "cwall2.sik", "CWALL2.SIK", "", 0, -1, "1\r\n", "データの終わりの後に値[1]があります"},
        {"data after the last line", "kuihan.sik", "KUIHAN.SIK", "", 0, -1, "0.0\r\n", "データの終わりの後に値[0.0]があります"},
        {"data after the last line", "kuihan2.sik", "KUIHAN2.SIK", "", 0, -1, "0.000000 0.000000\r\n",
         "データの終わりの後に値[0.000000]があります"},
        {"data after the last line", "kuinkr.dat", "KUINKR.DAT", "", 0, -1, "0.000000  0.000000  0.000000\r\n",
         "データの終わりの後に値[0.000000]があります"},
        {"data after the last line", "K_NEIRE.SIK", "K_NEIRE.SIK", "", 0, -1, "x\r\n", "データの終わりの後に値[x]があります"},
        {"a letter in the rigid-body matrix", "kuinkr.dat", "KUINKR.DAT", "", 2, 1, "", "値[%s]が数値ではありません"},
    };
    for (const Damage& d : damages) expect_refused(*run, d);

    // kuinkr.dat of four lines of text.
    auto text = copy_of(*run);
    text->write("kuinkr.dat", "x\r\nx\r\nx\r\nx\r\n");
    const qpx_test::RunResult r = qpx_test::run_program("MVQKEEKA", text->path());
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, refused("KUINKR.DAT", 1, "値[x]が数値ではありません"));

    // The sound folder: the report of the golden files.
    ASSERT_EQ(qpx_test::run_program("MVQKEEKA", run->path()).exit_code, 0);
    const std::string prefix = "allow_goda_driven_";
    int compared = 0;
    for (const auto& e : fs::directory_iterator(fs::path(REPORT_TEST_DATA))) {
        const std::string name = e.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        ++compared;
        EXPECT_EQ(run->read(name.substr(prefix.size())), golden(name, "")) << name;
    }
    EXPECT_GT(compared, 10);
}

// The limit-state files: the joint-check design values and the curtain plate's codes.
TEST(DamagedResults, LimitStateFilesAreRefusedAtTheirLine) {
    auto run = engine_run("limit_kuroda_inner");
    report_inputs(*run, "PROJECT1");
    const std::string plate = sj("$cwdk_g.h");
    const Damage damages[] = {
        {"a tide-level index of 4", "cwall2.sik", "CWALL2.SIK", plate, 1, 0, "4", "値[%s]は0、1、2、3のどれでもありません"},
        {"a seismic flag of 1.0", "cwall2.sik", "CWALL2.SIK", plate, 1, 2, "1.0", "値[%s]が整数ではありません"},
        {"a check switch of 2", "cwall2.sik", "CWALL2.SIK", sj("$gkui_t.h"), 1, 0, "2", "値[%s]は0、1のどれでもありません"},
        {"a letter in a design value", "KJ_MAX.DAT", "KJ_MAX.DAT", "", 1, 4, "", "値[%s]が数値ではありません"},
        {"data after the last line", "KJ_MAX.DAT", "KJ_MAX.DAT", "", 0, -1, "0.000\r\n", "データの終わりの後に値[0.000]があります"},
        {"a pile index of 2", "KJ_MAXA.DAT", "KJ_MAXA.DAT", "", 0, 2, "2", "値[%s]が0ではありません"},
        // The chloride switch decides whether CWALL2.SIK ends with the chloride line: a sound
        // CWALL2.SIK without it is not blamed, the switch is.
        {"the chloride check switched on", "cwall.sik", "CWALL.SIK", sj("$陸側の杭の処理"), 8, 1, "2",
         "値[%s]は塩化物イオンの検討をする値ですが、報告書作成用ファイル(CWALL2.SIK)に塩化物イオンの行がありません"},
        // The wave cases' sides decide how many cells of KJ_MAXA.DAT are read: a trough case
        // without the crest case of its level is refused at its head, not as a short KJ_MAXA.DAT.
        {"a crest case made a trough", "cwall.sik", "CWALL.SIK", sj("$ケース番号  0"), 0, 3, "2",
         "この波のケースは検討する潮位1の谷の側のものですが，その前に山の側のケースがありません"},
    };
    for (const Damage& d : damages) expect_refused(*run, d);
    // The same where the crest is its level's only case (the arbitrary level, its trough not studied).
    auto lone = engine_run("limit_goda_fatigue");
    report_inputs(*lone, "PROJECT1");
    expect_refused(*lone, {"a lone crest case made a trough", "cwall.sik", "CWALL.SIK", sj("$ケース番号  2"), 0, 3, "2",
                           "この波のケースは検討する潮位4の谷の側のものですが，その前に山の側のケースがありません"});

    // A chloride line after CWALL2.SIK's end, where the switch says no check was made, is refused
    // at the switch; another line there is data after the end of CWALL2.SIK.
    const std::string cwall = run->read("cwall.sik");
    const Line chlor = data_line(cwall, sj("$陸側の杭の処理"), 8);
    const struct {
        std::string line;
        std::string err;
    } after[] = {
        {"1.200000 3.000000 0.100000 200.000000 0.176493 0.067460 1.000000 0.001073",
         refused("CWALL.SIK", chlor.number,
                 "値[1]は塩化物イオンの検討をしない値ですが、報告書作成用ファイル(CWALL2.SIK)に塩化物イオンの行があります")},
        {"1.200000 3.000000", refused("CWALL2.SIK", lines_of(run->read("cwall2.sik")) + 1, "データの終わりの後に値[1.200000]があります")},
    };
    for (const auto& a : after) {
        auto dir = copy_of(*run);
        dir->write("cwall2.sik", dir->read("cwall2.sik") + a.line + "\r\n");
        const qpx_test::RunResult r = qpx_test::run_program("MVQKEEKA", dir->path());
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_EQ(r.err, a.err);
    }
}

// A real of the engine's files that converts to no finite double, past the range (which would
// otherwise be read as the largest double and print as a number of 309 digits or as "inf") or
// spelled as an infinity or "nan", is refused at its line, over the result files of both design
// methods and the readers of the load, pile and rigid-body chapters. So is a real that reads as a
// finite double at or past the limit no result reaches (1e308 and the largest double itself,
// whose products overflowed into an "inf" of the curtain plate's and the embedment's pages, or
// as a soil layer's level moved the plot's coordinates past the range).
TEST(DamagedResults, RealsThatAreNoFiniteNumberAreRefusedAtTheirLine) {
    struct Field {
        const char* set;
        const char* file;
        const char* report_name;
        std::string label;
        int nth, field;
    };
    const Field fields[] = {
        {"allow_goda_driven", "cwall.sik", "CWALL.SIK", sj("$杭の寸法"), 0, 3},
        {"allow_goda_driven", "kuihan2.sik", "KUIHAN2.SIK", "", 1, 2},
        {"allow_goda_driven", "kuinkr.dat", "KUINKR.DAT", "", 2, 1},
        {"limit_kuroda_inner", "KJ_MAX.DAT", "KJ_MAX.DAT", "", 1, 4},
        {"allow_goda_driven", "cwall2.sik", "CWALL2.SIK", sj("$cwdk.h"), 0, 6},
        {"allow_goda_driven", "K_TUGIT.SIK", "K_TUGIT.SIK", "", 3, 2},
        {"allow_goda_driven", "cwall.sik", "CWALL.SIK", sj("$土質常数　　杭の支持層の標高"), 1, 0},
        {"limit_kuroda_inner", "cwall2.sik", "CWALL2.SIK", sj("$cwdk_g.h"), 2, 0},
    };
    const std::string digits400(400, '9');
    const struct {
        std::string value;
        const char* fault;
    } values[] = {
        {"2e308", "が大きすぎます"},
        {"-1.5E+400", "が大きすぎます"},
        {"1e308", "が大きすぎます"},
        {"1.7976931348623157e308", "が大きすぎます"},
        {"-1e50", "が大きすぎます"},
        {digits400, "が大きすぎます"},
        {"-" + digits400 + ".5", "が大きすぎます"},
        {"inf", "が数値ではありません"},
        {"-Infinity", "が数値ではありません"},
        {"nan", "が数値ではありません"},
        {"NAN(1)", "が数値ではありません"},
    };
    std::map<std::string, std::unique_ptr<TempDir>> runs;
    for (const Field& f : fields) {
        auto& run = runs[f.set];
        if (!run) {
            run = engine_run(f.set);
            report_inputs(*run, "PROJECT1");
        }
        for (const auto& v : values)
            expect_refused(*run, {"a value that is no finite number", f.file, f.report_name, f.label, f.nth, f.field, v.value},
                           v.fault);
    }
}

// A value below the limit but out of all proportion overflowed where the report computed with it
// (an outline point 9e49 m away squared past the range of a double, refused only where "inf"
// would have been written); a coordinate is now held to the span of the engine's levels and
// refused where it is read, and no page holds "inf" or "nan". The refusal where a value that is
// not finite would be written stays for what the spans do not hold (ReportHook below).
TEST(DamagedResults, AValueWhoseUseOverflowsIsRefusedAtItsLine) {
    auto run = engine_run("allow_goda_driven");
    report_inputs(*run, "PROJECT1");
    expect_refused(*run, {"an outline point 9e49 m high", "cwall.sik", "CWALL.SIK", sj("$上部工の座標"), 0, 1, "9e49",
                          "値[%s]が-2000から2000の範囲にありません"});
}

// A place down a pile beyond the longest pile the calculation input takes is refused at its line
// before any drawing: the moment drawing steps along the pile 5 cm at a time, and tables whose
// depths reached 9,999,999.9 m made it write gigabytes. A place above the pile head is refused as
// such, however near (-5 was drawn above the pile, -1,999 blamed on the longest pile).
TEST(DamagedResults, ADepthNoPileReachesIsRefusedBeforeTheDrawings) {
    auto run = engine_run("allow_goda_driven");
    report_inputs(*run, "PROJECT1");
    // After the springs' heading: two spring lines, the reactions, two lines for each pile head,
    // the count, the front pile's table head, and its rows from the head down.
    const std::string springs = "$K1 K2 K3 K4 Kv";
    for (const char* depth : {"9999999.9", "1000.001"})
        expect_refused(*run, {"a moment row's depth", "kuihan.sik", "KUIHAN.SIK", springs, 10, 0, depth},
                       "が杭長の上限 1000 m を超えています");
    for (const char* depth : {"-0.001", "-5.000000", "-1000.5", "-1999.000000", "-9999999.9"})
        expect_refused(*run, {"a moment row's place above the head", "kuihan.sik", "KUIHAN.SIK", springs, 10, 0, depth},
                       "が負で、杭頭より上の位置になっています");
    // The deepest a pile can go is read as it stands, and so is the head written as -0.
    for (const char* depth : {"1000.000", "-0.000000"}) {
        auto deep = copy_of(*run);
        std::string text = deep->read("kuihan.sik");
        const Line l = data_line(text, springs, 10);
        std::vector<std::string> w = fields(text, l);
        w[0] = depth;
        deep->write("kuihan.sik", with_fields(text, l, w));
        const qpx_test::RunResult r = qpx_test::run_program("MVQKEEKA", deep->path());
        EXPECT_EQ(r.exit_code, 0) << depth << r.err;
    }
}

// Every level, depth, length and coordinate a drawing or a page places or steps over is held to
// the span the engine writes (the input's levels lie within 1000 m of the datum) and refused at its
// file and line before anything is drawn: the dynamic-pressure drawing stepped 1 cm at a time down
// to a depth of the file (99999 m wrote 650 MB and ended with exit 0), and a superstructure level
// of 9,999,999.9 m passed into a plot the converter then refused without naming the file at fault.
TEST(DamagedResults, AFarLevelDepthOrLengthOfADrawingsSourceIsRefusedAtItsLine) {
    auto run = engine_run("fishing_goda");
    report_inputs(*run, "PROJECT1");
    const std::string dyn = "$dsiat.h", plate = sj("$ケース番号  0");
    const struct {
        const char* what;
        const char* file;
        const char* report_name;
        std::string label;
        int nth, field;
    } sources[] = {
        {"the superstructure's top", "cwall.sik", "CWALL.SIK", "", 2, 0},
        {"the ground level", "cwall.sik", "CWALL.SIK", "", 3, 4},
        {"a tide level", "cwall.sik", "CWALL.SIK", "", 1, 2},
        {"an outline point's level", "cwall.sik", "CWALL.SIK", sj("$上部工の座標"), 0, 1},
        {"a pile's length", "cwall.sik", "CWALL.SIK", sj("$杭の寸法"), 0, 2},
        {"a soil layer's level", "cwall.sik", "CWALL.SIK", sj("$土質常数　　杭の支持層の標高"), 1, 0},
        {"a wave pressure segment's level", "cwall.sik", "CWALL.SIK", plate, 1, 2},
        {"the dynamic pressure's level", "cwall.sik", "CWALL.SIK", dyn, 0, 1},
        {"the dynamic pressure's depth", "cwall.sik", "CWALL.SIK", dyn, 1, 5},
        {"a weight piece's arm", "cwall.sik", "CWALL.SIK", "$jijyu.h", 2, 0},
        {"a corrosion range's top", "cwall.sik", "CWALL.SIK", sj("$海側の杭の処理"), 2, 0},
        {"a case's tide level", "cwall2.sik", "CWALL2.SIK", plate, 0, 1},
        {"a pile's length", "kuihan.sik", "KUIHAN.SIK", sj("$変形法による杭反力"), 1, 2},
        {"a pile layer's top", "kuihan.sik", "KUIHAN.SIK", sj("$ 前杭"), 1, 0},
    };
    for (const auto& src : sources)
        for (const char* far : {"99999.000000", "9999999.9", "-2000.001", "1e9"})
            expect_refused(*run, {src.what, src.file, src.report_name, src.label, src.nth, src.field, far,
                                  "値[%s]が-2000から2000の範囲にありません"});
}

// Within the span, the deepest dynamic pressure the file may hold draws its curve in a bounded
// number of steps: the run's output stays near that of the sound run, where 1 cm steps over 2000 m
// wrote megabytes to each drawing.
TEST(DamagedResults, TheDeepestDynamicPressureKeepsTheDrawingsSmall) {
    auto run = engine_run("fishing_goda");
    report_inputs(*run, "PROJECT1");
    std::string text = run->read("cwall.sik");
    const Line l = data_line(text, "$dsiat.h", 1);
    std::vector<std::string> w = fields(text, l);
    ASSERT_EQ(w.size(), 6u);
    w[5] = "2000.000000";
    run->write("cwall.sik", with_fields(text, l, w));
    const qpx_test::RunResult r = qpx_test::run_program("MVQKEEKA", run->path());
    ASSERT_EQ(r.exit_code, 0) << r.err;
    std::uintmax_t total = 0;
    for (const auto& e : fs::directory_iterator(run->path())) {
        const std::uintmax_t size = fs::file_size(e.path());
        total += size;
        if (e.path().filename().string().starts_with("ZM_DSA")) {
            EXPECT_LT(size, 1000000u) << e.path().filename();
        }
    }
    EXPECT_LT(total, 10000000u);
}

// A data line holds exactly the fields of its layout: a line one field short, one field more or
// emptied is refused at that line, and so is a combination file that is not the complete set of
// groups the run's study switches call for. Over the result readers of both design methods.
TEST(DamagedResults, LinesThatLackOrExceedTheirFieldsAreRefusedAtTheirLine) {
    enum class Cut { last_field, extra_field, emptied, last_line, line_of_level_not_studied };
    struct Row {
        const char* what;
        const char* set;
        const char* file;
        const char* report_name;
        std::string label;
        int nth;
        Cut cut;
    };
    const std::string piles = sj("$杭の寸法"), outline = sj("$上部工の座標"), inner = sj("$   中堀杭");
    const std::string waves = sj("$ケース番号  0"), summary = sj("$syrkn_gki.h  kui_mov_vh.h  外力の集計");
    const Row rows[] = {
        {"a pile's dimensions", "allow_goda_driven", "cwall.sik", "CWALL.SIK", piles, 1, Cut::last_field},
        {"a pile's dimensions", "allow_goda_driven", "cwall.sik", "CWALL.SIK", piles, 1, Cut::extra_field},
        {"an outline point", "allow_goda_driven", "cwall.sik", "CWALL.SIK", outline, 2, Cut::emptied},
        {"the tide levels and their switches", "allow_goda_driven", "cwall.sik", "CWALL.SIK", "", 1, Cut::last_field},
        {"the superstructure levels", "allow_goda_driven", "cwall.sik", "CWALL.SIK", "", 2, Cut::extra_field},
        {"a wave-pressure segment", "allow_goda_driven", "cwall.sik", "CWALL.SIK", waves, 2, Cut::emptied},
        {"a summary row", "allow_goda_driven", "cwall.sik", "CWALL.SIK", summary, 1, Cut::last_field},
        {"the gaibu block's last line", "allow_goda_driven", "kuihan.sik", "KUIHAN.SIK", "", 10, Cut::extra_field},
        {"a pile constant line", "allow_goda_driven", "kuihan.sik", "KUIHAN.SIK", "", 13, Cut::last_field},
        {"a section check", "allow_goda_driven", "kuihan2.sik", "KUIHAN2.SIK", "", 1, Cut::extra_field},
        {"a section check", "allow_goda_driven", "kuihan2.sik", "KUIHAN2.SIK", "", 2, Cut::emptied},
        {"the rigid-body values", "allow_goda_driven", "kuinkr.dat", "KUINKR.DAT", "", 0, Cut::extra_field},
        {"the rigid-body matrix", "allow_goda_driven", "kuinkr.dat", "KUINKR.DAT", "", 3, Cut::last_field},
        {"the pile head of the joint", "allow_goda_driven", "cwall2.sik", "CWALL2.SIK", "", 11, Cut::last_field},
        {"an embedment layer", "allow_goda_driven", "K_NEIRE.SIK", "K_NEIRE.SIK", "", 3, Cut::extra_field},
        {"an inner-excavation tip line", "limit_kuroda_inner", "kuihan.sik", "KUIHAN.SIK", inner, 5, Cut::last_field},
        {"an inner-excavation tip line", "limit_kuroda_inner", "kuihan.sik", "KUIHAN.SIK", inner, 5, Cut::extra_field},
        {"a design value line", "limit_kuroda_inner", "KJ_MAX.DAT", "KJ_MAX.DAT", "", 2, Cut::last_field},
        {"a design value line", "limit_kuroda_inner", "KJ_MAX.DAT", "KJ_MAX.DAT", "", 0, Cut::extra_field},
        {"a combination", "limit_kuroda_inner", "KJ_MAXA.DAT", "KJ_MAXA.DAT", "", 4, Cut::emptied},
        {"a combination", "limit_kuroda_inner", "KJ_MAXB.DAT", "KJ_MAXB.DAT", "", 7, Cut::extra_field},
        {"a group one line short", "limit_kuroda_inner", "KJ_MAXA.DAT", "KJ_MAXA.DAT", "", 0, Cut::last_line},
        {"a group one line short", "limit_kuroda_inner", "KJ_MAXB.DAT", "KJ_MAXB.DAT", "", 0, Cut::last_line},
        {"a line of a level not studied", "limit_kuroda_inner", "KJ_MAXA.DAT", "KJ_MAXA.DAT", "", 0,
         Cut::line_of_level_not_studied},
        {"a line of a level not studied", "limit_kuroda_inner", "KJ_MAXB.DAT", "KJ_MAXB.DAT", "", 0,
         Cut::line_of_level_not_studied},
    };
    std::map<std::string, std::unique_ptr<TempDir>> runs;
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.what) + " in " + row.file);
        auto& run = runs[row.set];
        if (!run) {
            run = engine_run(row.set);
            report_inputs(*run, "PROJECT1");
        }
        auto dir = copy_of(*run);
        std::string text = dir->read(row.file);
        ASSERT_FALSE(text.empty());
        int line = 0;
        std::string why = "値が足りません";
        if (row.cut == Cut::last_line) {
            why = "ファイルが途中で終わっています";
            // The last line goes: the reader misses it where it should stand.
            line = lines_of(text);
            text.erase(text.rfind('\n', text.size() - 2) + 1);
        } else if (row.cut == Cut::line_of_level_not_studied) {
            // A copy of the first line under a tide level that none of the lines has, at the end.
            int level = 0;
            while (text.find("\n" + std::to_string(level) + " ") != std::string::npos || text.rfind(std::to_string(level) + " ", 0) == 0)
                ++level;
            ASSERT_LT(level, 4);
            const Line first = data_line(text, "", 0);
            std::vector<std::string> w = fields(text, first);
            w[0] = std::to_string(level);
            line = lines_of(text) + 1;
            why = "データの終わりの後に値[" + w[0] + "]があります";
            std::string added;
            for (const std::string& f : w) added += (added.empty() ? "" : " ") + f;
            text += added + "\r\n";
        } else {
            const Line l = data_line(text, row.label, row.nth);
            std::vector<std::string> w = fields(text, l);
            ASSERT_GE(w.size(), 2u);
            if (row.cut == Cut::last_field) w.pop_back();
            if (row.cut == Cut::extra_field) {
                w.push_back(w.back());
                why = "余分な値[" + w.back() + "]があります";
            }
            if (row.cut == Cut::emptied) w.clear();
            text = with_fields(text, l, w);
            line = l.number;
        }
        dir->write(row.file, text);
        const qpx_test::RunResult r = qpx_test::run_program("MVQKEEKA", dir->path());
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_EQ(r.err, refused(row.report_name, line, why));
    }
}

// Every reader of the report says why it refuses a value, at the file and the line: each damage
// that makes a field no number the engine writes (spelled as an infinity or "nan", hexadecimal,
// a literal that underflows, a letter), a line short of its field or one field long, and a file
// whose last line lost its line end, in each result file of both design methods and in the plot
// settings. The message is the one line the program writes, in words a reader shows: it converts
// from cp932 as the programs write it, with the value quoted once as it stood in the file.
TEST(DamagedResults, EveryReaderSaysWhyAtTheFileAndLine) {
    struct Field {
        const char* set;
        const char* file;         // as the engine names it
        const char* report_name;  // as the report names it
        std::string label;
        int nth, field;
    };
    const Field readers[] = {
        {"allow_goda_driven", "cwall.sik", "CWALL.SIK", sj("$杭の寸法"), 0, 3},
        {"allow_goda_driven", "kuihan.sik", "KUIHAN.SIK", "$K1 K2", 0, 1},
        {"allow_goda_driven", "kuihan2.sik", "KUIHAN2.SIK", "", 1, 2},
        {"allow_goda_driven", "cwall2.sik", "CWALL2.SIK", sj("$cwdk.h"), 0, 6},
        {"allow_goda_driven", "kuinkr.dat", "KUINKR.DAT", "", 2, 1},
        {"allow_goda_driven", "K_NEIRE.SIK", "K_NEIRE.SIK", "", 4, 2},
        {"allow_goda_driven", "K_TUGIT.SIK", "K_TUGIT.SIK", "", 3, 2},
        {"limit_kuroda_inner", "KJ_MAX.DAT", "KJ_MAX.DAT", "", 1, 4},
        {"limit_kuroda_inner", "cwall2.sik", "CWALL2.SIK", sj("$cwdk_g.h"), 2, 0},
        // The plot settings: the scale, then the character size, one number a line.
        {"allow_goda_driven", "MVQPLT.DAT", "MVQPLT.DAT", "", 1, 0},
    };
    enum class Change { value, cut_field, extra_field, cut_line_end };
    const std::string size = "文字の大きさ (mm)の";
    const struct {
        Change change;
        std::string value;   // the field's new text
        std::string why;     // the reason, "%s" the value
        std::string plot;    // the plot settings' reason, which names the setting; "" where none
    } damages[] = {
        {Change::value, "inf", "値[%s]が数値ではありません", size + "値[inf]が数値ではありません"},
        {Change::value, "-nan", "値[%s]が数値ではありません", size + "値[-nan]が数値ではありません"},
        {Change::value, "0x1p3", "値[%s]が数値ではありません", size + "値[0x1p3]が数値ではありません"},
        // Below the setting's least, the underflowing literal is out of its range.
        {Change::value, "1e-400", "値[%s]が小さすぎます", size + "値[1e-400]が0.1から1000の範囲にありません"},
        {Change::value, "2.5x", "値[%s]が数値ではありません", size + "値[2.5x]が数値ではありません"},
        {Change::value, "'2.5", "引用符[']の対がありません", size + "値['2.5]が数値ではありません"},
        {Change::cut_field, "", "値が足りません", size + "値が足りません"},
        {Change::extra_field, "7.25", "余分な値[%s]があります", "余分な値[7.25]があります"},
        // A settings file written by hand may end without its line end; the engine's never does.
        {Change::cut_line_end, "", "行末の改行がありません", ""},
    };
    std::map<std::string, std::unique_ptr<TempDir>> runs;
    for (const Field& f : readers) {
        auto& run = runs[f.set];
        if (!run) {
            run = engine_run(f.set);
            report_inputs(*run, "PROJECT1");
        }
        const bool plot = std::string(f.file) == "MVQPLT.DAT";
        for (const auto& d : damages) {
            if (plot && d.plot.empty()) continue;
            SCOPED_TRACE(std::string(f.file) + " " + std::to_string(static_cast<int>(d.change)) + " " + d.value);
            auto dir = copy_of(*run);
            std::string text = dir->read(f.file);
            ASSERT_FALSE(text.empty());
            const Line l = data_line(text, f.label, f.nth);
            std::vector<std::string> w = fields(text, l);
            ASSERT_GT(w.size(), static_cast<size_t>(f.field));
            int line = l.number;
            const std::string why = plot ? d.plot : with_value(d.why, d.value);
            if (d.change == Change::value) w[static_cast<size_t>(f.field)] = d.value;
            if (d.change == Change::cut_field) w.resize(static_cast<size_t>(f.field));
            if (d.change == Change::extra_field) w.push_back(d.value);
            if (d.change == Change::cut_line_end) {
                text.erase(text.size() - 2);
                line = lines_of(text) + 1;
            } else {
                text = with_fields(text, l, w);
            }
            dir->write(f.file, text);
            const qpx_test::RunResult r = qpx_test::run_program("MVQKEEKA", dir->path());
            EXPECT_EQ(r.exit_code, 1);
            EXPECT_EQ(r.err, refused(f.report_name, line, why));
            EXPECT_EQ(r.err.find("内容が不正"), std::string::npos);
            // The words are cp932 in the program, and read right after the conversion.
            const std::optional<std::string> back = cp932_to_utf8(sj(r.err));
            ASSERT_TRUE(back.has_value());
            EXPECT_EQ(*back, r.err);
        }
    }
}

// A FIFO in place of the report generator's first input: refused as missing, at once.
TEST(DamagedResults, FifoInPlaceOfAnInputIsNotFound) {
    TempDir dir;
    ASSERT_EQ(mkfifo((dir.path() / "CAL_DATA").c_str(), 0600), 0);
    const qpx_test::RunResult r = qpx_test::run_program("MVQKEEKA", dir.path(), 20);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, "報告書作成用ファイル(CAL_DATA)が見つかりません。\n");
}

}  // namespace

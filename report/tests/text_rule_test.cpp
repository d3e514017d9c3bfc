// One text rule for every text every batch program reads: a control byte, or a cp932 lead byte
// without its second byte (at the text's end, or before a byte that cannot be one), is refused
// by the reader at its file and line, in the reader's own words, and the program ends with 1.
// Each row is a text of a file of the run, read by one program, in a run folder of a fixture set
// as the chain leaves it before that program; each column a way the text is broken.
#include "cp932.h"
#include "engine_run.h"
#include "report_run.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>

namespace fs = std::filesystem;
using qpx_test::TempDir;

namespace {

// The folder a row's program starts in.
enum class Stage {
    input,    // the run's inputs alone: the check list and the calculation read them
    results,  // after the calculation: the report reads its files
    plot,     // after the report, with the converter's order: the converter reads them
};

struct Row {
    const char* what;
    Stage stage;
    const char* program;
    const char* file;
    std::string text;     // the text broken: the first line or blank-separated field equal to it
    std::string message;  // "{line}" and "{fault}" stand for the line and the fault's words
};

struct Break {
    const char* what;
    std::string (*apply)(const std::string& text);
    const char* fault;
};

std::size_t first_char(const std::string& t) {
    return t.size() > 1 && is_lead_byte(static_cast<unsigned char>(t[0])) ? 2 : 1;
}

const Break breaks[] = {
    {"a tab inside", [](const std::string& t) { return t.substr(0, first_char(t)) + "\t" + t.substr(first_char(t)); },
     "制御文字があります"},
    {"an escape at the end", [](const std::string& t) { return t + "\x1B"; }, "制御文字があります"},
    {"a lead byte at the end", [](const std::string& t) { return t + "\x88"; }, "２バイト目の欠けた文字があります"},
    {"a CR alone inside", [](const std::string& t) { return t.substr(0, first_char(t)) + "\r" + t.substr(first_char(t)); },
     "制御文字があります"},
    {"a lead byte before a blank",
     [](const std::string& t) { return t.substr(0, first_char(t)) + "\x88 " + t.substr(first_char(t)); },
     "２バイト目の欠けた文字があります"},
};

// Where text stands in content: the byte range of the first data line (not a "$" comment) that
// is text, or holds it as a blank-separated field, or (a plot's record) ends a comma-separated
// field with it; the line from 1. Fails the test when there is none.
struct Place {
    std::size_t begin = 0, end = 0;
    int line = 0;
};
Place find_text(const std::string& content, const std::string& text) {
    int line = 0;
    for (std::size_t at = 0; at < content.size();) {
        ++line;
        std::size_t stop = content.find('\n', at);
        if (stop == std::string::npos) stop = content.size();
        std::size_t body = stop;
        if (body > at && content[body - 1] == '\r') --body;
        const std::string l = content.substr(at, body - at);
        if (l.starts_with('$')) {
            at = stop + 1;
            continue;
        }
        if (l == text) return {at, body, line};
        if (const std::size_t c = l.find("," + text); c != std::string::npos) return {at + c + 1, at + c + 1 + text.size(), line};
        for (std::size_t f = 0; f < l.size();) {
            if (l[f] == ' ') {
                ++f;
                continue;
            }
            const std::size_t e = std::min(l.find(' ', f), l.size());
            if (l.compare(f, e - f, text) == 0) return {at + f, at + e, line};
            f = e;
        }
        at = stop + 1;
    }
    ADD_FAILURE() << "no text " << to_utf8_lossy(text);
    return {};
}

std::string replaced(std::string message, const std::string& key, const std::string& by) {
    const std::size_t at = message.find(key);
    if (at != std::string::npos) message.replace(at, key.size(), by);
    return message;
}

// A copy of a folder.
std::unique_ptr<TempDir> copy_of(const TempDir& from) {
    auto dir = std::make_unique<TempDir>();
    for (const auto& e : fs::directory_iterator(from.path())) fs::copy_file(e.path(), dir->path() / e.path().filename());
    return dir;
}

// The folder of a fixture set at a stage, made once per set and stage.
const TempDir& stage_of(const std::string& set, Stage stage) {
    static std::map<std::pair<std::string, Stage>, std::unique_ptr<TempDir>> made;
    auto& dir = made[{set, stage}];
    if (dir) return *dir;
    if (stage == Stage::input) {
        dir = std::make_unique<TempDir>();
        fs::copy_file(fs::path(REPORT_TEST_DATA) / "sets" / set / "TZN_WIN.CAL", dir->path() / "TZN_WIN.CAL");
        report_inputs(*dir, "PROJECT1");
    } else if (stage == Stage::results) {
        dir = engine_run(set);
        report_inputs(*dir, "PROJECT1");
    } else {
        dir = report_run(set);
        dir->write("DXF_CONV.TMP", "MVQPLT.PLT\r\nMVQPLT.DXF\r\n0\r\n0\r\n");
    }
    return *dir;
}

}  // namespace

// Every text of every file a batch program reads, each broken four ways: refused at its file and
// line, nothing of the program's own written where it refuses a text of its input.
TEST(TextRule, EveryReaderRefusesABrokenTextAtItsFileAndLine) {
    // The check list refuses a text of the calculation input in the engine's words.
    const std::string check = "入力データファイル[TZN_WIN.CAL]の{line}行目：";
    const std::string calc = check;
    const std::string title = "報告書作成用ファイル(CAL_DATA)の{line}行目：表題に{fault}\n";
    const std::string timedate = "報告書作成用ファイル(TIMEDATE)の内容が不正です。({line}行目：{fault})\n";
    const auto result = [](const char* file) {
        return std::string("報告書作成用ファイル(") + file + ")の{line}行目：文字列に{fault}\n";
    };
    const std::string set = "allow_goda_driven";
    const Row rows[] = {
        {"the title", Stage::input, "MVQIOCHK", "TZN_WIN.CAL", sj("○○港防波堤（カーテンウォール）設計"), check + "業務名称に{fault}\n"},
        {"the title", Stage::input, "KOBU", "TZN_WIN.CAL", sj("○○港防波堤（カーテンウォール）設計"), calc + "業務名称に{fault}\n"},
        {"the arbitrary tide's name", Stage::input, "MVQIOCHK", "TZN_WIN.CAL", "M.S.L.", check + "任意潮位名称に{fault}\n"},
        {"the arbitrary tide's name", Stage::input, "KOBU", "TZN_WIN.CAL", "M.S.L.", calc + "任意潮位名称に{fault}\n"},
        {"an other force's name", Stage::input, "MVQIOCHK", "TZN_WIN.CAL", sj("防舷材反力"), check + "外力の名称に{fault}\n"},
        {"an other force's name", Stage::input, "KOBU", "TZN_WIN.CAL", sj("地震時付加荷重"), calc + "外力の名称に{fault}\n"},
        {"the project's name", Stage::input, "MVQIOCHK", "CAL_DATA", "PROJECT1", title},
        {"the project's name", Stage::results, "MVQKEEKA", "CAL_DATA", "PROJECT1", title},
        {"the run's date", Stage::input, "MVQIOCHK", "TIMEDATE", "24/05/17", timedate},
        {"the run's time", Stage::results, "MVQKEEKA", "TIMEDATE", "14:03:09", timedate},
        {"a tide's name", Stage::results, "MVQKEEKA", "cwall.sik", "M.S.L.", result("CWALL.SIK")},
        {"a force's name", Stage::results, "MVQKEEKA", "cwall.sik", sj("防舷材反力"), result("CWALL.SIK")},
        {"a case's tide", Stage::results, "MVQKEEKA", "cwall2.sik", "H.W.L", result("CWALL2.SIK")},
        {"a case's tide", Stage::results, "MVQKEEKA", "kuihan.sik", "H.W.L", result("KUIHAN.SIK")},
        {"a text of the plot", Stage::plot, "VEXDRAW", "MVQPLT.PLT", "M.S.L.",
         "ファイル[MVQPLT.PLT]の{line}行目が読めません（文字列に{fault}） (VEXDRAW)\n"},
        {"the plot's name", Stage::plot, "VEXDRAW", "DXF_CONV.TMP", "MVQPLT.PLT",
         "変換指示ファイル(DXF_CONV.TMP)の内容が不正です。({line}行目：{fault})\n"},
        {"the drawing's name", Stage::plot, "VEXDRAW", "DXF_CONV.TMP", "MVQPLT.DXF",
         "変換指示ファイル(DXF_CONV.TMP)の内容が不正です。({line}行目：{fault})\n"},
    };
    for (const Row& r : rows)
        for (const Break& b : breaks) {
            SCOPED_TRACE(std::string(r.program) + " " + r.file + ", " + r.what + ", " + b.what);
            auto dir = copy_of(stage_of(set, r.stage));
            std::string content = dir->read(r.file);
            const Place p = find_text(content, r.text);
            if (p.line == 0) continue;
            content.replace(p.begin, p.end - p.begin, b.apply(content.substr(p.begin, p.end - p.begin)));
            dir->write(r.file, content);
            const qpx_test::RunResult run = qpx_test::run_program(r.program, dir->path());
            EXPECT_EQ(run.exit_code, 1);
            EXPECT_EQ(run.err, replaced(replaced(r.message, "{line}", std::to_string(p.line)), "{fault}", b.fault));
        }
    // A text of the calculation input or the title with an LF inside is cut in two lines: the
    // readers see it at the label line the writer puts after each text, or at the title's second
    // line, and refuse the text's line (of the pair of force names, the second's: the file cannot
    // tell which of the two the line end cut). Never a shorter text and a data line out of step.
    for (const Row& r : rows) {
        const std::string file = r.file;
        if (file != "TZN_WIN.CAL" && file != "CAL_DATA") continue;
        for (const char* end : {"\n", "\r\n"}) {
            SCOPED_TRACE(std::string(r.program) + " " + r.file + ", " + r.what + ", a line end inside");
            auto dir = copy_of(stage_of(set, r.stage));
            std::string content = dir->read(r.file);
            const Place p = find_text(content, r.text);
            if (p.line == 0) continue;
            content.insert(p.begin + first_char(r.text), end);
            dir->write(r.file, content);
            const int line = r.text == sj("防舷材反力") ? p.line + 1 : p.line;
            const qpx_test::RunResult run = qpx_test::run_program(r.program, dir->path());
            EXPECT_EQ(run.exit_code, 1);
            EXPECT_EQ(run.err, replaced(replaced(r.message, "{line}", std::to_string(line)), "{fault}", "制御文字があります"));
        }
    }
    // The same when what follows the line end looks like a number: the file's version, not the
    // line's first word, says that a label follows each text, so "ABC" LF "1" is a cut text and
    // not a text followed by the next field of another layout.
    for (const Row& r : rows) {
        if (std::string(r.file) != "TZN_WIN.CAL") continue;
        for (const char* end : {"\n", "\r\n"}) {
            SCOPED_TRACE(std::string(r.program) + ", " + r.what + ", ABC and a line end before 1");
            auto dir = copy_of(stage_of(set, r.stage));
            std::string content = dir->read(r.file);
            const Place p = find_text(content, r.text);
            if (p.line == 0) continue;
            content.replace(p.begin, p.end - p.begin, std::string("ABC") + end + "1");
            dir->write(r.file, content);
            const int line = r.text == sj("防舷材反力") ? p.line + 1 : p.line;
            const qpx_test::RunResult run = qpx_test::run_program(r.program, dir->path());
            EXPECT_EQ(run.exit_code, 1);
            EXPECT_EQ(run.err, replaced(replaced(r.message, "{line}", std::to_string(line)), "{fault}", "制御文字があります"));
        }
    }
}

// A run folder keeps one run: the chain of batch programs run by hand in a folder that holds an
// earlier, larger run leaves the same files, byte for byte, as in a fresh folder; and an earlier
// output that cannot be removed stops the program that owns it with its name.
#include "engine_run.h"
#include "report_run.h"

#include "cp932.h"
#include "files.h"
#include "run_outputs.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

// The calculation input of an engine fixture.
std::string fixture_input(const std::string& name) {
    const std::optional<std::string> text = read_file_ci(fs::path(FIXTURE_DIR) / name, "TZN_WIN.CAL");
    EXPECT_TRUE(text) << name;
    return text.value_or("");
}

// The run as the front end drives it, in dir: its input files, then the programs in turn.
void run_chain(const qpx_test::TempDir& dir, const std::string& fixture) {
    dir.write("TZN_WIN.CAL", fixture_input(fixture));
    fs::remove(dir / "MVQPLT.DAT");
    report_inputs(dir, "PROJECT1");
    for (const char* program : {"MVQIOCHK", "KOBU", "MVQPRN", "MVQKEEKA"})
        require_run(qpx_test::run_program(program, dir.path()), program, fixture);
    dir.write("DXF_CONV.TMP", qpx_test::crlf("MVQPLT.PLT\nMVQPLT.DXF\n0.0\n0.0\n"));
    require_run(qpx_test::run_program("VEXDRAW", dir.path()), "VEXDRAW", fixture);
}

std::map<std::string, std::string> folder(const qpx_test::TempDir& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(dir.path())) files[e.path().filename().string()] = dir.read(e.path().filename().string());
    return files;
}

}  // namespace

TEST(ChainByHand, ASmallerCaseAfterALargerOneLeavesWhatAFreshFolderHolds) {
    // The larger case: limit-state design with seismic cases (more load cases, the design
    // tables of the limit-state method); the smaller: allowable stress without them.
    const std::string larger = "port_goda_limit_seismic", smaller = "fishing_kuroda_allowable";
    qpx_test::TempDir used, fresh;
    run_chain(used, larger);
    const auto before = folder(used);
    run_chain(used, smaller);
    run_chain(fresh, smaller);
    const auto got = folder(used), want = folder(fresh);

    // The larger run wrote files the smaller one does not: otherwise this proves nothing.
    int left_over = 0;
    for (const auto& [name, bytes] : before) left_over += want.count(name) == 0;
    ASSERT_GT(left_over, 0);
    for (const auto& [name, bytes] : got) {
        const auto w = want.find(name);
        if (w == want.end()) {
            ADD_FAILURE() << name << " of the earlier run stayed";
            continue;
        }
        EXPECT_TRUE(bytes == w->second) << name << " differs from the fresh folder's";
    }
    for (const auto& [name, bytes] : want) EXPECT_EQ(got.count(name), 1u) << name << " missing";
}

// Every file a whole run leaves is an input of the run or the output of one of its programs, the
// one list by which each program and the front end remove an earlier run's files: a file outside
// it would stay beside a later run's refusal and be taken for that run's. The limit-state run with
// seismic cases writes the most files; the allowable-stress run the files of that method.
TEST(ChainByHand, EveryFileAWholeRunLeavesIsAnInputOrAListedOutput) {
    for (const char* fixture : {"port_goda_limit_seismic", "fishing_kuroda_allowable"}) {
        qpx_test::TempDir dir;
        run_chain(dir, fixture);
        int outputs = 0;
        for (const auto& [name, bytes] : folder(dir)) {
            const bool listed = run_outputs::owner(name).has_value();
            outputs += listed;
            EXPECT_TRUE(listed || run_outputs::is_input(name)) << name << " of " << fixture << " is in no list";
        }
        EXPECT_GT(outputs, 100) << fixture;
    }
}

// A program that refuses its input in a folder of an earlier run stops before it writes, and
// leaves none of that run's outputs that its own step or a later one would have remade: the
// viewer must not show the old report, plot or drawing under the new title. The outputs of the
// programs before it stay (the check list of this run when it ran first), and so do the inputs.
TEST(ChainByHand, ARefusedRunLeavesNoEarlierOutputOfItsOwnStepOrALaterOne) {
    using run_outputs::Program;
    const std::string fixture = "fishing_kuroda_allowable";
    const auto cut = [](const qpx_test::TempDir& dir, const char* name) {
        const std::string text = dir.read(name);
        dir.write(name, text.substr(0, text.find('\n') + 1));
    };
    struct Case {
        std::vector<const char*> programs;   // run in turn; the last refuses
        Program refusing;
        std::function<void(const qpx_test::TempDir&)> damage;   // before the last runs
        const char* message;                                    // the start of its refusal
    };
    const Case cases[] = {
        {{"MVQIOCHK"}, Program::checklist, [&](const auto& d) { cut(d, "TZN_WIN.CAL"); }, ""},
        {{"MVQIOCHK", "KOBU"}, Program::engine, [&](const auto& d) { cut(d, "TZN_WIN.CAL"); }, ""},
        {{"KOBU"}, Program::engine, [&](const auto& d) { cut(d, "TZN_WIN.CAL"); }, ""},
        {{"MVQKEEKA"}, Program::report, [&](const auto& d) { cut(d, "CWALL.SIK"); }, ""},
        {{"VEXDRAW"}, Program::drawing,
         [](const auto& d) { d.write("DXF_CONV.TMP", qpx_test::crlf("NONE.PLT\nMVQPLT.DXF\n0\n0\n")); },
         "ファイル[NONE.PLT]が見つかりません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.programs.back());
        qpx_test::TempDir dir;
        run_chain(dir, "port_goda_limit_seismic");
        const auto before = folder(dir);
        // Each program's outputs are there to be left behind.
        for (Program p : {Program::checklist, Program::engine, Program::report, Program::drawing}) {
            int n = 0;
            for (const auto& [name, bytes] : before) n += run_outputs::owner(name) == p;
            ASSERT_GT(n, 0) << static_cast<int>(p);
        }
        // The earlier run's files of the refusing step and later ones are marked: a file that
        // still holds the mark after the refusal was left over, not written again by this run
        // (a program that stops part way may have written some of its files anew).
        const std::string mark = "EARLIER RUN\r\n";
        for (const auto& [name, bytes] : before)
            if (const std::optional<Program> owner = run_outputs::owner(name); owner && *owner >= c.refusing)
                dir.write(name, mark);
        for (size_t k = 0; k + 1 < c.programs.size(); ++k)
            require_run(qpx_test::run_program(c.programs[k], dir.path()), c.programs[k], fixture);
        c.damage(dir);
        const qpx_test::RunResult r = qpx_test::run_program(c.programs.back(), dir.path());
        EXPECT_EQ(r.exit_code, 1) << r.err;
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;

        const auto after = folder(dir);
        for (const auto& [name, bytes] : after) EXPECT_NE(bytes, mark) << name << " of the earlier run stayed";
        for (const auto& [name, bytes] : before) {
            const std::optional<Program> owner = run_outputs::owner(name);
            if (!owner || *owner < c.refusing) {
                EXPECT_EQ(after.count(name), 1u) << name << " went";
            }
        }
    }
}

// Earlier outputs in the folder that the program cannot remove (a folder of the name, with
// something in it, which nobody can remove as a file): every other earlier output of its step and
// the later ones goes all the same, nothing is written, and it ends with exit 1 naming those that
// stayed (the first three each, more as the first and how many more).
TEST(ChainByHand, AnEarlierOutputThatCannotBeRemovedIsNamedAndEveryOtherGoes) {
    using run_outputs::Program;
    struct Case {
        const char* program;
        Program step;
        std::vector<const char*> stuck;
        const char* named;
    };
    const Case cases[] = {
        {"MVQIOCHK", Program::checklist, {"CHKLST7.PFM"}, "[CHKLST7.PFM]"},
        {"MVQIOCHK", Program::checklist, {"CW_KEKKA.DAT"}, "[CW_KEKKA.DAT]"},
        {"KOBU", Program::engine, {"kj_maxb.dat"}, "[kj_maxb.dat]"},
        {"KOBU", Program::engine, {"m_var_3z.qqq", "ZM_OLD.PZK"}, "[ZM_OLD.PZK][m_var_3z.qqq]"},
        {"MVQKEEKA", Program::report, {"CW_13HAN.PDT"}, "[CW_13HAN.PDT]"},
        {"MVQKEEKA", Program::report, {"CW_KEKKA.DAT"}, "[CW_KEKKA.DAT]"},
        {"VEXDRAW", Program::drawing, {"MVQPLT.DXF"}, "[MVQPLT.DXF]"},
        {"MVQIOCHK", Program::checklist, {"MVQPLT.DXF", "CWALL.SIK", "CW_01HAT.PDT", "CW_KEKKA.DAT"}, "[CWALL.SIK]ほか3個"},
    };
    qpx_test::TempDir earlier;
    run_chain(earlier, "port_goda_limit_seismic");
    const auto before = folder(earlier);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.named);
        qpx_test::TempDir dir;
        for (const auto& [name, bytes] : before) dir.write(name, bytes);
        for (const char* name : c.stuck) {
            fs::remove(dir / name);
            fs::create_directories(dir / name / "inside");
        }
        const qpx_test::RunResult r = qpx_test::run_program(c.program, dir.path());
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_EQ(r.err, std::string("前回の計算結果のファイル") + c.named + "を削除できません\n");
        for (const char* name : c.stuck) EXPECT_TRUE(fs::is_directory(dir / name / "inside")) << name;
        const auto stuck = [&](const std::string& name) {
            return std::find_if(c.stuck.begin(), c.stuck.end(), [&](const char* s) { return name == s; }) != c.stuck.end();
        };
        const auto after = folder(dir);
        for (const auto& [name, bytes] : before) {
            if (stuck(name)) continue;
            const std::optional<Program> owner = run_outputs::owner(name);
            const auto kept = after.find(name);
            if (owner && *owner >= c.step) {
                EXPECT_TRUE(kept == after.end()) << name << " of the earlier run stayed";
            } else {
                // An input, or an earlier step's output: there as it was, nothing written over it.
                EXPECT_TRUE(kept != after.end() && kept->second == bytes) << name << " changed";
            }
        }
        for (const auto& [name, bytes] : after) EXPECT_TRUE(before.count(name) || stuck(name)) << name << " written";
    }
}

// The report generator refused, at its start by its plot settings or part way by a result file it
// reads late (after the load chapters, the pile chapters and the results summary are written):
// it leaves no file of its own, neither page, section list, drawing, summary nor plot, and every
// file of the programs before it (the check list, the engine's results) and every input stays
// as it was.
TEST(ChainByHand, ARefusedReportLeavesNoFileOfItsOwnAndTheCheckListWhole) {
    using run_outputs::Program;
    const auto cut_after = [](const qpx_test::TempDir& dir, const char* name, int lines) {
        std::string text = dir.read(name);
        size_t at = 0;
        for (int k = 0; k < lines; ++k) at = text.find('\n', at) + 1;
        dir.write(name, text.substr(0, at));
    };
    const std::string plt = "報告書作成用ファイル(MVQPLT.DAT)";
    struct Case {
        const char* what;
        std::function<void(const qpx_test::TempDir&)> damage;
        std::string message;   // the start of the refusal
    };
    const Case cases[] = {
        {"scale 0", [](const auto& d) { d.write("MVQPLT.DAT", "0\r\n3.5\r\n"); },
         plt + "の1行目：縮尺（1:n の n）の値[0]が1から1000000の範囲にありません\n"},
        {"character size 0", [](const auto& d) { d.write("MVQPLT.DAT", "100\r\n0\r\n"); },
         plt + "の2行目：文字の大きさ (mm)の値[0]が0.1から1000の範囲にありません\n"},
        {"no plot settings", [](const auto& d) { fs::remove(d / "MVQPLT.DAT"); }, plt + "が見つかりません。\n"},
        {"the pile chapters' file cut", [&](const auto& d) { cut_after(d, "kuihan2.sik", 3); },
         "報告書作成用ファイル(KUIHAN2.SIK)の4行目：ファイルが途中で終わっています\n"},
        {"the last result file cut", [&](const auto& d) { cut_after(d, "cwall2.sik", 5); },
         "報告書作成用ファイル(CWALL2.SIK)の6行目：ファイルが途中で終わっています\n"},
        // Read for the rigid-body check, after the plot file is written.
        {"a rigid-body value past a double", [](const auto& d) {
             std::string text = d.read("kuinkr.dat");
             const size_t from = text.find_first_not_of(' '), to = text.find_first_of(" \r", from);
             d.write("kuinkr.dat", text.replace(from, to - from, "9e999"));
         },
         "報告書作成用ファイル(KUINKR.DAT)の1行目：値[9e999]が大きすぎます\n"},
    };
    qpx_test::TempDir good;
    run_chain(good, "fishing_kuroda_allowable");
    const auto complete = folder(good);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        qpx_test::TempDir dir;
        for (const auto& [name, bytes] : complete) dir.write(name, bytes);
        c.damage(dir);
        const auto before = folder(dir);
        const qpx_test::RunResult r = qpx_test::run_program("MVQKEEKA", dir.path());
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
        const auto after = folder(dir);
        for (const auto& [name, bytes] : after) {
            const std::optional<Program> owner = run_outputs::owner(name);
            EXPECT_FALSE(owner && *owner >= Program::report) << name << " stayed after the refusal";
        }
        int kept = 0;
        for (const auto& [name, bytes] : before) {
            const std::optional<Program> owner = run_outputs::owner(name);
            if (owner && *owner >= Program::report) continue;
            const auto a = after.find(name);
            EXPECT_TRUE(a != after.end() && a->second == bytes) << name << " changed";
            kept += owner == Program::checklist;
        }
        EXPECT_GT(kept, 1) << "no check list to keep";
    }
}

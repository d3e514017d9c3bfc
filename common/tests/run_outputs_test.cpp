// The run folder's outputs: who owns each name, and what a program removes before it writes.
#include "run_outputs.h"
#include "cp932.h"
#include "winmain.h"

#include "dir_listing.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

using run_outputs::Program;

// Who owns a name decides what a program removes before it writes: an input of any program, or
// the file of another program, must belong to nobody or to that other program.
TEST(RunOutputs, EachNameHasItsOwner) {
    const std::pair<const char*, std::optional<Program>> cases[] = {
        // the check list's own, though the report's patterns match them too
        {"CW_30CHK.PDT", Program::checklist}, {"chklst12.pfm", Program::checklist}, {"CHKLIST.TMP", Program::checklist},
        // the engine's results, tables, scratch files and dumps
        {"cwall.sik", Program::engine}, {"K_TUGIT.SIK", Program::engine}, {"m_var_3z.QQQ", Program::engine},
        {"KJ_MAXB.DAT", Program::engine}, {"KJ_DES.DAT", Program::engine}, {"kuinkr.dat", Program::engine}, {"kui_elm2.csv", Program::engine},
        // the report's
        {"CW_01HAT.PDT", Program::report}, {"CW_SKJ00.PFM", Program::report}, {"ZM_KNT.PZK", Program::report},
        {"CW_CHK10.PFM", Program::report}, {"cw_kekka.dat", Program::report}, {"MVQPLT.PLT", Program::report},
        // the drawing's
        {"MVQPLT.DXF", Program::drawing}, {"mvqplt.dxf", Program::drawing},
        // inputs and files of nobody's
        {"TZN_WIN.CAL", std::nullopt}, {"CAL_DATA", std::nullopt}, {"TIMEDATE", std::nullopt},
        {"PROGSW.DAT", std::nullopt}, {"GbKju.kj", std::nullopt}, {"JIJYU.DAT", std::nullopt},
        {"MVQPLT.DAT", std::nullopt}, {"SYSVER.DAT", std::nullopt}, {"NEWFILE.QZ2", std::nullopt},
        {"DXF_CONV.TMP", std::nullopt}, {"OTHER.DXF", std::nullopt}, {"proj.qz2", std::nullopt},
        {"x.sik.bak", std::nullopt}, {"PDT", std::nullopt},
    };
    for (const auto& [name, owner] : cases) EXPECT_EQ(run_outputs::owner(name), owner) << name;
}

TEST(RunOutputs, PatternsMatchWholeNamesWithoutRegardToCase) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"*.PDT", "a.pdt", true},         {"*.PDT", ".pdt", true},        {"*.PDT", "a.pdtx", false},
        {"CHKLST*.PFM", "chklst.pfm", true}, {"CHKLST*.PFM", "CHKLST1.PFM.PFM", true},
        {"CHKLST*.PFM", "XCHKLST1.PFM", false}, {"KJ_MAX.DAT", "KJ_MAXA.DAT", false}, {"a?c", "abc", true},
        {"a?c", "ac", false},
    };
    for (const auto& [pattern, name, want] : cases) EXPECT_EQ(run_outputs::matches(pattern, name), want) << pattern << " " << name;
}

// An earlier output that cannot be removed (a folder of its name, with something in it) stops
// nothing else from going: every other earlier output of the program and the later ones is
// removed, and the ones that stayed are named, the first three each, more as the first and a
// count. The same whether the folder's listing is remembered (a batch program's run) or read.
TEST(RunOutputs, EveryOutputThatCanGoGoesAndThoseThatStayAreNamed) {
    struct Case {
        Program program;
        std::vector<const char*> stuck;
        const char* named;
    };
    const Case cases[] = {
        {Program::checklist, {"CW_KEKKA.DAT"}, "[CW_KEKKA.DAT]"},
        {Program::report, {"CW_13HAN.PDT", "a.pzk"}, "[CW_13HAN.PDT][a.pzk]"},
        {Program::engine, {"K_TUGIT.SIK", "MVQPLT.DXF", "kj_max.csv"}, "[K_TUGIT.SIK][MVQPLT.DXF][kj_max.csv]"},
        {Program::checklist, {"CHKLST3.PFM", "CWALL.SIK", "CW_01HAT.PDT", "MVQPLT.PLT"}, "[CHKLST3.PFM]ほか3個"},
        {Program::drawing, {"mvqplt.dxf"}, "[mvqplt.dxf]"},
    };
    const char* const outputs[] = {"CHKLST0.PFM", "CW_30CHK.PDT", "CHKLIST.TMP", "cwall.sik",   "m_var_3.qqq", "KJ_MAX.CSV",
                                   "CW_01HAT.PDT", "CW_SKJ00.PFM", "ZM_KNT.PZK", "CW_KEKKA.DAT", "MVQPLT.PLT", "MVQPLT.DXF"};
    const char* const inputs[] = {"TZN_WIN.CAL", "CAL_DATA", "TIMEDATE", "MVQPLT.DAT", "DXF_CONV.TMP", "proj.qz2"};
    for (const bool remembered : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.named) + (remembered ? " remembered" : ""));
            qpx_test::TempDir dir;
            for (const char* name : outputs) dir.write(name, "earlier\r\n");
            for (const char* name : inputs) dir.write(name, "input\r\n");
            for (const char* name : c.stuck) {
                fs::remove(dir / name);
                fs::create_directories(dir / name / "inside");
            }
            dir_listing::remember(remembered);
            const run_outputs::Leftovers left = run_outputs::remove_old(dir.path(), c.program);
            EXPECT_FALSE(left.unreadable);
            EXPECT_EQ(run_outputs::stayed_text(left.stayed), c.named);
            if (remembered) {
                // The memory tells the truth for the look-ups that follow: a removed name is gone
                // from it, a kept one is there.
                std::string entry;
                EXPECT_EQ(dir_listing::lookup(dir.path(), "cw_skj00.pfm", entry),
                          c.program <= Program::report ? dir_listing::Found::none : dir_listing::Found::one);
                EXPECT_EQ(dir_listing::lookup(dir.path(), "tzn_win.cal", entry), dir_listing::Found::one);
            }
            dir_listing::remember(false);
            for (const char* name : c.stuck) EXPECT_TRUE(fs::is_directory(dir / name / "inside")) << name;
            for (const char* name : outputs) {
                const bool stuck = std::find_if(c.stuck.begin(), c.stuck.end(), [&](const char* s) { return std::string(s) == name; }) != c.stuck.end();
                const std::optional<Program> owner = run_outputs::owner(name);
                const bool goes = owner && *owner >= c.program;
                if (!stuck) {
                    EXPECT_EQ(dir.exists(name), !goes) << name;
                }
            }
            for (const char* name : inputs) EXPECT_TRUE(dir.exists(name)) << name;
        }
    }
}

// A folder that cannot be listed is no file that stayed: a batch program names it as a folder
// it cannot read, by its full path (".", the run folder, would tell the user nothing).
TEST(RunOutputs, AFolderThatCannotBeListedIsNamed) {
    qpx_test::TempDir dir;
    const fs::path missing = dir / "no-such-folder";
    const run_outputs::Leftovers left = run_outputs::remove_old(missing, Program::checklist);
    EXPECT_TRUE(left.unreadable);
    EXPECT_TRUE(left.stayed.empty());
    EXPECT_FALSE(left.none());
    for (const fs::path& named : {missing, missing / "."}) {
        try {
            run_outputs::remove_old_or_exit(named, Program::checklist);
            ADD_FAILURE() << named;
        } catch (const FatalError& e) {
            EXPECT_EQ(to_utf8(e.what()),
                      "計算用フォルダ[" + missing.string() + "]を読めないため、前回の計算結果のファイルを削除できません");
        }
    }
}

// What no program of the run writes over: the inputs and the programs, in any case, with or
// without ".EXE"; the outputs are no inputs.
TEST(RunOutputs, InputsOfTheRun) {
    for (const char* name : {"TZN_WIN.CAL", "tzn_win.cal", "CAL_DATA", "TIMEDATE", "MVQPLT.DAT", "dxf_conv.tmp", "PROGSW.DAT",
                             "GBKJU.KJ", "JIJYU.DAT", "SYSVER.DAT", "NEWFILE.QZ2", "KOBU", "kobu.exe", "VIEWZOR2.EXE"})
        EXPECT_TRUE(run_outputs::is_input(name)) << name;
    for (const char* name : {"MVQPLT.DXF", "MVQPLT.PLT", "CW_KEKKA.DAT", "KOBU.EX", "KOBUS", "proj.qz2", "OUT.DXF", ""})
        EXPECT_FALSE(run_outputs::is_input(name)) << name;
}

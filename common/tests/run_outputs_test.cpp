#include "run_outputs.h"

#include <gtest/gtest.h>

#include <optional>

using run_outputs::Program;

// Who owns a name decides what a program removes before it writes: an input of any program, or
// the file of another program, must belong to nobody or to that other program.
TEST(RunOutputs, EachNameHasItsOwner) {
    const std::pair<const char*, std::optional<Program>> cases[] = {
        // the check list's own, though the report's patterns match them too
        {"CW_30CHK.PDT", Program::checklist}, {"chklst12.pfm", Program::checklist}, {"CHKLIST.TMP", Program::checklist},
        // the engine's results, tables, scratch files and dumps
        {"cwall.sik", Program::engine}, {"K_TUGIT.SIK", Program::engine}, {"m_var_3z.QQQ", Program::engine},
        {"KJ_MAXB.DAT", Program::engine}, {"kuinkr.dat", Program::engine}, {"kui_elm2.csv", Program::engine},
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

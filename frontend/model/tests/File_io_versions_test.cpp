// Reading the project files of every earlier format version (tests/data/versions, made by
// make_versions.py from v2145.qz2), and the reader's behaviour at the user interface.
#include "File_io.h"
#include "Golden.h"
#include "SampleModels.h"
#include "UiPortFake.h"
#include "cp932.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <functional>

using namespace qpx;
using namespace qpx_test_models;

namespace {

const std::string kVersions = std::string(MODEL_DATA_DIR) + "/versions/";

File_io::ReadOutcome parse_file(const std::string& name) {
    const std::string bytes = ReadBytes(kVersions + name);
    EXPECT_FALSE(bytes.empty()) << name;
    return File_io::ParseData(bytes, TemplateProject());
}

void expect_table(const CorrosionTableRec& ct, std::vector<std::pair<double, double>> want, const std::string& what) {
    ASSERT_EQ(ct.count, static_cast<int>(want.size())) << what;
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_DOUBLE_EQ(ct.upper[i], want[i].first) << what << " range " << i;
        EXPECT_DOUBLE_EQ(ct.rate[i], want[i].second) << what << " range " << i;
    }
}

// The corrosion ranges built from the zones of the version fixtures for a seabed level.
std::vector<std::pair<double, double>> zone_ranges(double seabed) {
    return {{2.5, 0.3}, {1.8, 0.1}, {-1.0, 0.2}, {seabed, 0.03}, {seabed - 2.0, 0.02}};
}

struct VersionCase {
    const char* file;
    int version;
    std::function<void(const ProjectData&)> check;  // what this step of the format changes
};

}  // namespace

TEST(ReadVersions, EveryLayoutStepReadsAsItsVersionGivesIt) {
    const ProjectData base = MigrationBase();
    const ProjectData tmpl = TemplateProject();
    const VersionCase cases[] = {
        {"v2145.qz2", 2145, [&](const ProjectData& d) { EXPECT_EQ(d, base); }},
        {"v2144.qz2", 2144, [&](const ProjectData& d) {
             // Seismic line by the design standard (port): the three factors, mode 1.
             EXPECT_EQ(d.SeismicInputMode, 1);
             EXPECT_EQ(d.SeismicFactor, base.SeismicFactor);
             EXPECT_EQ(d.SeismicCoefficient, tmpl.SeismicCoefficient);
             EXPECT_EQ(d.ExtForceH, base.ExtForceH);  // still 11 wide
         }},
        {"v2141.qz2", 2141, [&](const ProjectData& d) {
             EXPECT_EQ(d.ExtForceV, base.ExtForceV);  // 8 wide
             EXPECT_EQ(d.ExtForceY, base.ExtForceY);
             EXPECT_EQ(d.KhAlpha, base.KhAlpha);
         }},
        {"v2139.qz2", 2139, [&](const ProjectData& d) {
             EXPECT_EQ(d.KhAlpha, (std::array<double, 2>{0, 0}));
             EXPECT_EQ(d.PileStressCheckMode, 0);
             EXPECT_EQ(d.SoilProfile[0].cohesionRefLevel, 0);
             EXPECT_EQ(d.SoilProfile[1].cohesionRefLevel, 0);
             EXPECT_EQ(d.LimitWaveBlock.crackMethod, 2);
         }},
        {"v2137.qz2", 2137, [&](const ProjectData& d) {
             EXPECT_EQ(d.MaxFrictionMethod, 0);
             EXPECT_EQ(d.LimitWaveBlock.crackMethod, 1);
             EXPECT_EQ(d.LimitWaveBlock.chlorideCheck, 1);
             EXPECT_EQ(d.ChlorideSafetyFactor, 1.3);
             EXPECT_EQ(d.LimitWaveBlock.clim, 1.2);
             EXPECT_EQ(d.LimitWaveBlock.c0, 3.0);
             EXPECT_EQ(d.LimitWaveBlock.diffusionCoef, 0.1);
             EXPECT_EQ(d.LimitWaveBlock.crackConstant, 200.0);
             EXPECT_EQ(d.AxialSpringMethod, 0);
             EXPECT_EQ(d.CorrosionTable, base.CorrosionTable);
         }},
        {"v2136.qz2", 2136, [&](const ProjectData& d) {
             expect_table(d.CorrosionTable[0], zone_ranges(-12.0), "front");
             expect_table(d.CorrosionTable[1], zone_ranges(-13.0), "rear");  // the rear side's own seabed
             EXPECT_EQ(d.CurtainDim[6], 0);
             EXPECT_EQ(d.QuDivisor, base.QuDivisor);
         }},
        {"v2133.qz2", 2133, [&](const ProjectData& d) {
             EXPECT_EQ(d.BucklingLengthMode, 0);
             EXPECT_DOUBLE_EQ(d.CurtainPileOffset, 1.0);  // (1.2 + 0.8) / 2
             EXPECT_EQ(d.QuDivisor, 40.0);
             EXPECT_EQ(d.PileHeadCut, 1);
         }},
        {"v2132.qz2", 2132, [&](const ProjectData& d) {
             EXPECT_EQ(d.PileHeadCut, 0);
             EXPECT_EQ(d.JointReduction, 90.0);
         }},
        {"v2131.qz2", 2131, [&](const ProjectData& d) {
             EXPECT_EQ(d.PileType2, d.PileType);
             EXPECT_EQ(d.JointReduction, 100.0);
             EXPECT_EQ(d.PileWeightCorrosion[0], 0);
             EXPECT_EQ(d.PileWeightCorrosion[1], 0);
             EXPECT_EQ(d.SoilProfile[1].count, 2);  // the rear side's own layers
             EXPECT_EQ(d.SoilProfile[1].level, base.SoilProfile[1].level);
             EXPECT_EQ(d.TipValues.tipN[1], 30.0);
         }},
        {"v2110.qz2", 2110, [&](const ProjectData& d) {
             EXPECT_EQ(d.SoilProfile[1], d.SoilProfile[0]);
             EXPECT_EQ(d.TipValues.tipN[0], 12.0);  // the rear value of the line is not read
             EXPECT_EQ(d.TipValues.tipN[1], 12.0);
             EXPECT_EQ(d.TipValues.meanN4D[1], 40.0);
             EXPECT_EQ(d.CorrosionSeabedDepth, 2.0);  // the file's level -14.0 below a seabed of -12.0
             expect_table(d.CorrosionTable[1], zone_ranges(-12.0), "rear");
             EXPECT_EQ(d.LimitWaveBlock.hd, base.LimitWaveBlock.hd);
         }},
        {"v2100.qz2", 2100, [&](const ProjectData& d) {
             for (int t = 0; t < 4; ++t) {
                 EXPECT_EQ(d.LimitWaveBlock.hd[t], 0);
                 EXPECT_EQ(d.LimitWaveBlock.t[t], 0);
                 EXPECT_EQ(d.LimitWaveBlock.waveLengthMode[t], 1);
                 EXPECT_EQ(d.LimitWaveBlock.breaking[t], 2);
             }
             EXPECT_EQ(d.DesignMethod, 1);
         }},
        {"v2000.qz2", 2000, [&](const ProjectData& d) {
             // No options block: these keep the template's values, whatever was open before.
             EXPECT_EQ(d.DesignMethod, tmpl.DesignMethod);
             EXPECT_EQ(d.LimitStateFactors, tmpl.LimitStateFactors);
             EXPECT_EQ(d.PressureLambda, tmpl.PressureLambda);
             EXPECT_EQ(d.FatigueWaveBlock, tmpl.FatigueWaveBlock);
             EXPECT_EQ(d.MomentTableMode, tmpl.MomentTableMode);
             EXPECT_EQ(d.SoilProfile[0].kh[0], 14700.0);  // 16 wide
             EXPECT_EQ(d.SoilProfile[0].e0[1], 2744.0);
         }},
        {"old.cdt", 1000, [&](const ProjectData& d) {
             EXPECT_EQ(d.SoilProfile[0].kh[0], 1.5);      // 8 wide, gravitational units (not yet converted)
             EXPECT_EQ(d.SoilProfile[0].e0[1], 28.0);
             EXPECT_EQ(d.SoilProfile[0].kh[2], 0.0);      // K method 3: none
             EXPECT_EQ(d.CurtainRebar.allowStress, 1800.0);  // 8/8/8 columns
             EXPECT_EQ(d.CurtainRebar.cover, 10.0);
             EXPECT_EQ(d.MomentTableMode, 1);
             EXPECT_EQ(d.CurtainWeightInPile, 1);
         }},
        {"old_short.cdt", 1000, [&](const ProjectData& d) {
             EXPECT_EQ(d.MomentTableMode, 0);
             EXPECT_EQ(d.CurtainWeightInPile, 0);
         }},
    };
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(c.file);
        const File_io::ReadOutcome r = parse_file(c.file);
        EXPECT_EQ(r.version, c.version);
        EXPECT_FALSE(r.endedEarly);  // an older file is not a short one
        EXPECT_TRUE(r.clamped.empty());
        const ProjectData& d = r.data;
        // What every version holds.
        EXPECT_EQ(d.ProjectTitle, base.ProjectTitle);
        EXPECT_EQ(d.StructureLevel, base.StructureLevel);
        EXPECT_EQ(d.SoilProfile[0].level, base.SoilProfile[0].level);
        EXPECT_EQ(d.SuperPointY, base.SuperPointY);
        EXPECT_EQ(d.ConstructionMethod, (PilePair<i16>{0, 0, 0}));
        EXPECT_EQ(d.NegFrictionTau, 0.0);
        c.check(d);
    }
}

TEST(ReadVersions, BeforeTheSeismicLineAFishingPortFileHoldsTheCoefficient) {
    std::string text = ReadBytes(kVersions + "v2144.qz2");
    auto replace = [&](const std::string& from, const std::string& to) {
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    replace("\r\n       1    ", "\r\n       2    ");               // DesignStandard 2
    replace("\r\n   0.150   1.200   1.000\r\n", "\r\n   0.120\r\n");  // the coefficient alone
    const ProjectData d = File_io::ParseData(text, TemplateProject()).data;
    EXPECT_EQ(d.DesignStandard, 2);
    EXPECT_EQ(d.SeismicInputMode, 0);
    EXPECT_EQ(d.SeismicCoefficient, 0.12);
    EXPECT_EQ(d.SeismicFactor, TemplateProject().SeismicFactor);
}

TEST(ReadVersions, OldProductFileIsConvertedToSIAndMarkedChanged) {
    qpx_test::TempDir dir;
    dir.write("old.cdt", ReadBytes(kVersions + "old.cdt"));
    UiPortFake ui;
    FrontEndState st;
    st.ProjectFileName = "old.cdt";
    ProjectData d;
    ASSERT_TRUE(File_io::ReadData((dir / "old.cdt").string(), d, st, ui, TemplateProject()));
    EXPECT_TRUE(st.ProjectDirty);
    EXPECT_EQ(st.FileVersion, 2110);
    EXPECT_EQ(ui.Caption(), "ﾄﾞﾙﾐｱ２ - old");
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(d.ConcreteStrength[0], 24.0);  // 240 kgf/cm2 = 23.52
    EXPECT_EQ(d.ConcreteStrength[1], 29.0);
    EXPECT_DOUBLE_EQ(d.SuperUnitWeight[0], 24.0);  // 2.45 tf/m3 = 24.0345
    EXPECT_DOUBLE_EQ(d.SuperUnitWeight[1], 14.2);
    EXPECT_DOUBLE_EQ(d.CurtainUnitWeight[1], 14.4);
    EXPECT_EQ(d.CurtainRebar.pitch, 200.0);
    EXPECT_EQ(d.CurtainRebar.allowStress, 176.0);
    EXPECT_EQ(d.CurtainRebar.cover, 100.0);
    EXPECT_EQ(d.SoilProfile[0].kh[0], 14700.0);
    EXPECT_EQ(d.SoilProfile[0].e0[1], 2744.0);
    EXPECT_DOUBLE_EQ(d.SoilProfile[0].c0[1], 24.517);
    EXPECT_DOUBLE_EQ(d.SoilProfile[0].k[1], 3.432);
    EXPECT_DOUBLE_EQ(d.ExtForceV[0], 98.066);  // 98.0665 is a half: to the even neighbour
    EXPECT_DOUBLE_EQ(d.ExtForceV[1], 49.033);
    EXPECT_DOUBLE_EQ(d.ExtForceH[0], -19.613);
    EXPECT_DOUBLE_EQ(d.ExtForceH[1], 39.227);
    EXPECT_EQ(d.ExtForceX, MigrationBase().ExtForceX);  // lever arms stay
    EXPECT_EQ(d.SoilProfile[1], d.SoilProfile[0]);
    expect_table(d.CorrosionTable[0], zone_ranges(-12.0), "front");
    // The converted project saves in the current layout and reads back unchanged.
    std::string error;
    const std::string saved = *File_io::RenderData(d, 2145, error);
    EXPECT_EQ(File_io::ParseData(saved, TemplateProject()).data, d);
}

TEST(ReadVersions, TheTemplateLoadsFromTheProgramFolder) {
    FrontEndState st;
    st.AppPath = APP_DATA_DIR;
    std::string error;
    EXPECT_EQ(*File_io::RenderData(File_io::LoadTemplate(st), 2145, error), ReadBytes(st.AppPath + "/NEWFILE.QZ2"));
    st.AppPath = "/nonexistent";
    EXPECT_EQ(File_io::LoadTemplate(st), ProjectData{});
}

TEST(ConvertToSI, ThePitchAndCoverAreNotRounded) {
    ProjectData d;
    FrontEndState st;
    d.CurtainRebar = {12.345, 0, 6.789, 0, 0};
    d.TipValues.qu = {10.0, 99.0, 0};
    File_io::ConvertToSI(d, st);
    EXPECT_DOUBLE_EQ(d.CurtainRebar.pitch, 123.45);
    EXPECT_DOUBLE_EQ(d.CurtainRebar.cover, 67.89);
    EXPECT_DOUBLE_EQ(d.TipValues.qu[0], 98.066);
    EXPECT_DOUBLE_EQ(d.TipValues.qu[1], 98.066);
    EXPECT_EQ(st.FileVersion, 2110);
}

TEST(BuildCorrosionTables, ZonesToRanges) {
    ProjectData d;
    d.StructureLevel = {5.0, 3.0, -2.0, 0, -10.0, 0};
    d.TideLevel = {2.0, 1.5, 0.0, 0, 0};
    d.SoilProfile[0].level[0] = d.SoilProfile[1].level[0] = -10.0;
    d.ZoneCorrosionRate = {0.3, 0.1, 0.2, 0.03, 0.02, 0};
    d.CorrosionSeabedDepth = 2.0;
    d.CurtainCorrosion = 1;
    File_io::BuildCorrosionTables(d);
    const std::vector<std::pair<double, double>> full = {{3.0, 0.3}, {1.5, 0.1}, {-1.0, 0.2}, {-10.0, 0.03}, {-12.0, 0.02}};
    expect_table(d.CorrosionTable[0], full, "front");
    expect_table(d.CorrosionTable[1], full, "rear");

    d.CorrosionSeabedDepth = 0;
    File_io::BuildCorrosionTables(d);
    expect_table(d.CorrosionTable[0], {{3.0, 0.3}, {1.5, 0.1}, {-1.0, 0.2}, {-10.0, 0.02}}, "no mud zone");

    d.CorrosionSeabedDepth = 2.0;
    d.CurtainCorrosion = 2;  // no corrosion inside the curtain wall: the front pile is shielded
    File_io::BuildCorrosionTables(d);
    expect_table(d.CorrosionTable[0], {{3.0, 0}, {-2.0, 0.2}, {-10.0, 0.03}, {-12.0, 0.02}}, "shielded front");
    expect_table(d.CorrosionTable[1], full, "rear unchanged");

    d.CurtainCorrosion = 1;
    d.StructureLevel[1] = 1.0;  // a bottom below H.W.L.: the first range has the rate from H.W.L. down
    File_io::BuildCorrosionTables(d);
    expect_table(d.CorrosionTable[0], {{1.0, 0.1}, {-1.0, 0.2}, {-10.0, 0.03}, {-12.0, 0.02}}, "low bottom");

    // Zones that do not descend (a seabed above L.W.L. - 1.0 m): every level still gets a rate,
    // the one of the last zone at or above it, and the levels run from the top down.
    d.StructureLevel[1] = 3.0;
    d.SoilProfile[0].level[0] = 0.5;
    d.CorrosionSeabedDepth = 0;
    File_io::BuildCorrosionTables(d);
    expect_table(d.CorrosionTable[0], {{3.0, 0.3}, {1.5, 0.1}, {0.5, 0.02}, {-1.0, 0.02}}, "seabed above L.W.L. - 1");
}

TEST(ReadData, AnUnreadableFileLeavesTheProjectAsItWas) {
    qpx_test::TempDir dir;
    UiPortFake ui;
    ui.SetCaption("ﾄﾞﾙﾐｱ２ - open");
    FrontEndState st;
    st.ProjectFileName = "missing.qz2";
    st.ProjectDirty = true;
    ProjectData d = MigrationBase();
    const std::string path = (dir / "missing.qz2").string();
    EXPECT_FALSE(File_io::ReadData(path, d, st, ui, TemplateProject()));
    EXPECT_EQ(d, MigrationBase());
    EXPECT_TRUE(st.ProjectDirty);
    EXPECT_EQ(ui.Caption(), "ﾄﾞﾙﾐｱ２ - open");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, path + " ﾌｧｲﾙを開けません。");
    EXPECT_EQ(ui.messages[0].title, "ﾄﾞﾙﾐｱ２");
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::Ok);
    dir.write("empty.qz2", "");
    EXPECT_FALSE(File_io::ReadData((dir / "empty.qz2").string(), d, st, ui, TemplateProject()));
    EXPECT_EQ(d, MigrationBase());
}

TEST(ReadData, CurrentFileSetsTheCaptionAndClearsTheChangeFlag) {
    qpx_test::TempDir dir;
    dir.write("v2145.qz2", ReadBytes(kVersions + "v2145.qz2"));
    UiPortFake ui;
    FrontEndState st;
    st.ProjectFileName = "v2145.qz2";
    st.ProjectDirty = true;
    ProjectData d;
    ASSERT_TRUE(File_io::ReadData((dir / "v2145.qz2").string(), d, st, ui, TemplateProject()));
    EXPECT_EQ(d, MigrationBase());
    EXPECT_FALSE(st.ProjectDirty);
    EXPECT_EQ(st.FileVersion, 2145);
    EXPECT_EQ(ui.Caption(), "ﾄﾞﾙﾐｱ２ - v2145");
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ui.busyDepth, 0);
    EXPECT_EQ(ui.busyCount, 1);
}

TEST(ReadData, LayoutIsRecognisedByContentNotByName) {
    const std::string current = ReadBytes(kVersions + "v2145.qz2");
    const std::string old = ReadBytes(kVersions + "old.cdt");
    qpx_test::TempDir dir;
    dir.write("proj", current);       // saved without an extension
    dir.write("renamed.qz2", old);    // an old file under a current name
    UiPortFake ui;
    FrontEndState st;
    ProjectData d;
    ASSERT_TRUE(File_io::ReadData((dir / "proj").string(), d, st, ui, TemplateProject()));
    EXPECT_EQ(d, MigrationBase());  // not converted a second time
    EXPECT_FALSE(st.ProjectDirty);
    ASSERT_TRUE(File_io::ReadData((dir / "renamed.qz2").string(), d, st, ui, TemplateProject()));
    EXPECT_EQ(d.ConcreteStrength[0], 24.0);
    EXPECT_TRUE(st.ProjectDirty);
}

TEST(ReadData, ShortFilesAndCountsOverTheRoomAreReadAsFarAsTheyGoWithAWarning) {
    const std::string full = ReadBytes(kVersions + "v2145.qz2");
    const auto lines = Lines(full);
    qpx_test::TempDir dir;
    // Cut after the front soil layers (line 95): everything later comes from the template.
    size_t cut = 0;
    for (int i = 0; i < 95; ++i) cut = full.find("\r\n", cut) + 2;
    dir.write("short.qz2", full.substr(0, cut));
    UiPortFake ui;
    FrontEndState st;
    ProjectData d;
    const std::string path = (dir / "short.qz2").string();
    ASSERT_TRUE(File_io::ReadData(path, d, st, ui, TemplateProject()));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find(path + " ﾌｧｲﾙは途中で終わっています。"), std::string::npos);
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(d.SoilProfile[0].level, MigrationBase().SoilProfile[0].level);
    // Like every item with an older files' default, the rear layers take that default (the
    // front pile's soil) and so does the cohesion level; the rest comes from the template.
    SoilProfileRec rear = d.SoilProfile[0];
    rear.cohesionRefLevel = 0;
    EXPECT_EQ(d.SoilProfile[1], rear);
    EXPECT_EQ(d.TipValues.tipN, MigrationBase().TipValues.tipN);  // read before the cut
    EXPECT_EQ(d.KhAlpha, TemplateProject().KhAlpha);
    EXPECT_EQ(d.DesignMethod, TemplateProject().DesignMethod);

    // 55 outline points: the model keeps its room of 51, and every later line still reads right.
    std::string big = full;
    const std::string count_line = "\r\n       4\r\n";
    const size_t at = big.find(count_line);
    ASSERT_NE(at, std::string::npos);
    std::string extra;
    for (int i = 0; i < 51; ++i) extra += "   9.000   9.000\r\n";
    big.replace(at, count_line.size(), "\r\n      55\r\n" + extra);
    const File_io::ReadOutcome r = File_io::ParseData(big, TemplateProject());
    EXPECT_EQ(r.data.SuperPointCount, kSuperPointRoom);
    ASSERT_EQ(r.clamped.size(), 1u);
    EXPECT_EQ(r.clamped[0], "〔上部工〕構成点の数（構成点座標）");
    EXPECT_FALSE(r.endedEarly);
    EXPECT_EQ(r.data.SuperUnitWeight, MigrationBase().SuperUnitWeight);
    EXPECT_EQ(r.data.SoilProfile[1], MigrationBase().SoilProfile[1]);
    EXPECT_EQ(r.data.SoilProfile[1].cohesionRefLevel, -13.0);
    dir.write("big.qz2", big);
    ui.messages.clear();
    ASSERT_TRUE(File_io::ReadData((dir / "big.qz2").string(), d, st, ui, TemplateProject()));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find(" ﾌｧｲﾙの 〔上部工〕構成点の数（構成点座標） が上限を超えています。"), std::string::npos);
}

TEST(ReadData, GarbageNumbersKeepTheTemplateValueAndLineEndsDoNotMatter) {
    std::string text = ReadBytes(kVersions + "v2145.qz2");
    std::string lf;
    for (char c : text)
        if (c != '\r') lf += c;
    EXPECT_EQ(File_io::ParseData(lf, TemplateProject()).data, MigrationBase());
    const size_t at = text.find("   5.000    ");  // the superstructure top
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 8, "   x5.00");
    const File_io::ReadOutcome r = File_io::ParseData(text, TemplateProject());
    EXPECT_EQ(r.data.StructureLevel[0], TemplateProject().StructureLevel[0]);
    EXPECT_EQ(r.data.StructureLevel[1], 2.5);
    EXPECT_EQ(r.damaged, (std::vector<File_io::FieldDamage>{{9, "〔基本条件〕ａ：上部工天端（形状高さ）", "x5.00"}}));
    // A whole number out of range keeps the item's previous (template) value.
    std::string wide = ReadBytes(kVersions + "v2145.qz2");
    const size_t life = wide.find("      50    ");
    ASSERT_NE(life, std::string::npos);
    wide.replace(life, 8, "   99999");
    EXPECT_EQ(File_io::ParseData(wide, TemplateProject()).data.ServiceLife, TemplateProject().ServiceLife);
}

TEST(ReadData, CountLinesThatNoRoomFitsKeepTheLinesAfterThemInPlace) {
    // The outline count of v2145.qz2 (line 51) with its four points, replaced.
    const std::string full = ReadBytes(kVersions + "v2145.qz2");
    const std::string block = "\r\n       4\r\n   0.000   2.500\r\n   0.000   5.000\r\n   8.000   5.000\r\n   8.000   2.500\r\n";
    ASSERT_NE(full.find(block), std::string::npos);
    // damaged: the count is no whole number of 0 or more; the outline is then the base's (the
    // template's) whole, and the rows are passed over by the number the field starts with.
    struct Case { const char* count; int rows; i16 want; bool clamped, damaged, endedEarly; };
    const i16 kept = TemplateProject().SuperPointCount;
    const Case cases[] = {
        {"       3", 3, 3, false, false, false},
        {"     2.6", 3, kept, false, true, false},  // no whole number: its rows passed over
        {"      3x", 3, kept, false, true, false},
        {"      -3", 0, kept, false, true, false},  // no rows; the lines after are read as they are
        {"      60", 60, kSuperPointRoom, true, false, false},
        {"   99999", 4, kSuperPointRoom, true, false, true},  // beyond any count: the rest is rows
    };
    for (const Case& c : cases) {
        std::string rows;
        for (int i = 0; i < c.rows; ++i) rows += "   1.000   " + std::to_string(i % 10) + ".000\r\n";
        std::string text = full;
        text.replace(text.find(block), block.size(), std::string("\r\n") + c.count + "\r\n" + rows);
        const File_io::ReadOutcome r = File_io::ParseData(text, TemplateProject());
        SCOPED_TRACE(c.count);
        EXPECT_TRUE(r.recognised());
        EXPECT_EQ(r.data.SuperPointCount, c.want);
        EXPECT_EQ(!r.clamped.empty(), c.clamped);
        // A count beyond the file takes its lines as rows: those are damaged rows, not a count.
        if (!c.endedEarly) { EXPECT_EQ(r.damaged.size(), c.damaged ? 1u : 0u); }
        if (c.damaged) {
            EXPECT_EQ(r.damaged[0].line, 51);
            EXPECT_EQ(r.damaged[0].item, "〔上部工〕構成点の数（構成点座標）");
            EXPECT_EQ(r.data.SuperPointX, TemplateProject().SuperPointX);
            EXPECT_EQ(r.data.SuperPointY, TemplateProject().SuperPointY);
        } else if (c.want > 1) {
            EXPECT_EQ(r.data.SuperPointY[1], 1.0);
        }
        EXPECT_EQ(r.endedEarly, c.endedEarly);
        if (!c.endedEarly) { EXPECT_EQ(r.data.SuperUnitWeight, MigrationBase().SuperUnitWeight); }
        if (!c.endedEarly) { EXPECT_EQ(r.data.SoilProfile, MigrationBase().SoilProfile); }
    }
}

TEST(ReadData, AWholeNumberOutOfItsRangeIsReportedWithItsLine) {
    qpx_test::TempDir dir;
    std::string text = ReadBytes(kVersions + "v2145.qz2");
    const size_t life = text.find("      50    ");  // ServiceLife, line 48
    ASSERT_NE(life, std::string::npos);
    text.replace(life, 8, "   99999");
    dir.write("wide.qz2", text);
    UiPortFake ui;
    FrontEndState st;
    ProjectData d;
    const std::string path = (dir / "wide.qz2").string();
    ASSERT_TRUE(File_io::ReadData(path, d, st, ui, TemplateProject()));
    EXPECT_EQ(d.ServiceLife, TemplateProject().ServiceLife);
    EXPECT_EQ(d.SuperPointCount, MigrationBase().SuperPointCount);  // the next lines read as usual
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, path + " ﾌｧｲﾙの次の項目は読めない値のため、ひな形の値にしました。\n  48 行目 〔基本条件〕耐用年数（腐食）「99999」");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);
}

TEST(ReadData, AnOlderFileOpensTheSameWhateverProjectWasOpenBefore) {
    qpx_test::TempDir app;
    app.write("NEWFILE.QZ2", ReadBytes(std::string(APP_DATA_DIR) + "/NEWFILE.QZ2"));
    FrontEndState st;
    st.AppPath = app.path().string();
    const ProjectData tmpl = File_io::LoadTemplate(st);
    // A project open before whose items differ from the template where older files hold nothing.
    ProjectData other = MigrationBase();
    other.DesignMethod = static_cast<i16>(tmpl.DesignMethod + 1);
    other.PressureLambda = {0.7, 0.6};
    other.LimitStateFactors.materialSteel[0] = 1.23;
    other.RebarRatioPush = {0.05, 0.04};
    other.CurtainRebar.yieldStrength = 111.0;
    other.FatigueWaveBlock.count = 2;
    other.MomentTableMode = 0;
    for (const char* file : {"v2000.qz2", "old.cdt"}) {
        SCOPED_TRACE(file);
        app.write(file, ReadBytes(kVersions + file));
        const std::string path = (app / file).string();
        UiPortFake ui;
        ProjectData fresh = tmpl, after = other;
        st.ProjectDirty = false;
        ASSERT_EQ(File_io::OpenFile(1, path, fresh, st, ui), 0);
        st.ProjectDirty = false;
        ASSERT_EQ(File_io::OpenFile(1, path, after, st, ui), 0);
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_EQ(after, fresh);
        EXPECT_EQ(after.DesignMethod, tmpl.DesignMethod);
        EXPECT_EQ(after.FatigueWaveBlock, tmpl.FatigueWaveBlock);
    }
}

TEST(ConvertToSI, EachItemTakesItsOwnFactorAndUnit) {
    // Values where a neighbouring factor (9.8, 9.81, 9.80665) or unit would print differently.
    ProjectData d;
    FrontEndState st;
    d.ConcreteStrength = {250, 180, 0};      // 24.5, an exact half: to the even 24; 17.64
    d.SuperUnitWeight = {2.3, 1.3, 0};       // 22.563, 12.753
    d.CurtainUnitWeight = {2.3, 1.3};
    d.CurtainRebar.allowStress = 1800;       // 176.4
    SoilProfileRec& sp = d.SoilProfile[0];
    sp.count = 1;
    sp.c0[0] = 1.0, sp.k[0] = 0.05, sp.kh[0] = 0.05, sp.e0[0] = 3.3;
    sp.c0[1] = 1.0;                          // beyond the count: not converted
    d.ExtForceV = {-1.0, 0, 0};
    d.ExtForceH = {3.0, 0, 0};
    d.ExtForceX = {1.25, 0, 0};
    File_io::ConvertToSI(d, st);
    EXPECT_EQ(d.ConcreteStrength[0], 24.0);
    EXPECT_EQ(d.ConcreteStrength[1], 18.0);
    EXPECT_DOUBLE_EQ(d.SuperUnitWeight[0], 22.6);
    EXPECT_DOUBLE_EQ(d.SuperUnitWeight[1], 12.8);
    EXPECT_DOUBLE_EQ(d.CurtainUnitWeight[0], 22.6);
    EXPECT_DOUBLE_EQ(d.CurtainUnitWeight[1], 12.8);
    EXPECT_EQ(d.CurtainRebar.allowStress, 176.0);
    EXPECT_DOUBLE_EQ(sp.c0[0], 9.807);
    EXPECT_DOUBLE_EQ(sp.k[0], 0.490);
    EXPECT_EQ(sp.kh[0], 490.0);
    EXPECT_EQ(sp.e0[0], 323.0);
    EXPECT_EQ(sp.c0[1], 1.0);
    EXPECT_DOUBLE_EQ(d.ExtForceV[0], -9.807);
    EXPECT_DOUBLE_EQ(d.ExtForceH[0], 29.42);
    EXPECT_EQ(d.ExtForceX[0], 1.25);
    EXPECT_EQ(d.SoilProfile[1], sp);
}

TEST(ReadData, TheSlipLayerPlacesAreNeverKept) {
    std::string text = ReadBytes(kVersions + "v2145.qz2");
    const std::string places = "\r\n       0       0\r\n   0.000\r\n";  // construction method, negative friction
    ASSERT_EQ(text.find(places), text.rfind(places));
    ASSERT_NE(text.find(places), std::string::npos);
    text.replace(text.find(places), places.size(), "\r\n       1       2\r\n   5.000\r\n");
    const ProjectData d = File_io::ParseData(text, TemplateProject()).data;
    EXPECT_EQ(d.ConstructionMethod, (PilePair<i16>{0, 0, 0}));
    EXPECT_EQ(d.NegFrictionTau, 0.0);
    EXPECT_EQ(d, MigrationBase());
}

TEST(ReadVersions, BeforeTheRearSideANoMudZoneFileKeepsItsZeroDepth) {
    // These files held the level of the corrosion-design seabed; 0 means there is none.
    std::string text = ReadBytes(kVersions + "v2110.qz2");
    const size_t at = text.find("\r\n -14.000    $");
    ASSERT_NE(at, std::string::npos);
    text.replace(at + 2, 8, "   0.000");
    const ProjectData d = File_io::ParseData(text, TemplateProject()).data;
    EXPECT_EQ(d.CorrosionSeabedDepth, 0.0);
    expect_table(d.CorrosionTable[0], {{2.5, 0.3}, {1.8, 0.1}, {-1.0, 0.2}, {-12.0, 0.02}}, "front");
    expect_table(d.CorrosionTable[1], {{2.5, 0.3}, {1.8, 0.1}, {-1.0, 0.2}, {-12.0, 0.02}}, "rear");
}

TEST(ReadVersions, TheVersionLineIsAWholeNumberOfAnySize) {
    const std::string text = ReadBytes(kVersions + "v2145.qz2");
    ASSERT_EQ(text.substr(0, 7), " 2145\r\n");
    struct Case { const char* line; int version; };
    const Case cases[] = {{"2145.4", 2145}, {"2144.5", 2144}, {"2145.5", 2146}, {"1e20", 32767}};
    for (const Case& c : cases) {
        const File_io::ReadOutcome r = File_io::ParseData(c.line + text.substr(5), TemplateProject());
        EXPECT_EQ(r.version, c.version) << c.line;
        if (c.version >= 2145) { EXPECT_EQ(r.data, MigrationBase()) << c.line; }
    }
}

namespace {

// The bytes of a version fixture with its line `no` (from 1) given another text.
std::string with_line(const std::string& name, int no, const std::string& text) {
    std::string bytes = ReadBytes(kVersions + name);
    size_t at = 0;
    for (int i = 1; i < no; ++i) at = bytes.find("\r\n", at) + 2;
    bytes.replace(at, bytes.find("\r\n", at) - at, text);
    return bytes;
}

}  // namespace

// A value the reader would take in a changed form is warned as a damaged field when the file
// opens (and keeps the template's value), never taken and written back changed: a soil N with a
// fraction (written back rounded), a soil N in a real's form where the version writes digits
// alone, and a tip value of a file before the rear side was kept whose line is shifted right
// (its first characters would read as another number: 12.0 as 1.).
TEST(ReadData, ValuesTakenInAChangedFormAreWarned) {
    struct Case { const char* file; int line; const char* text; const char* item; const char* shown; };
    const Case damaged[] = {
        {"v2145.qz2", 93, " -12.000   0.000   0.000   1   1 8.5         14700.0", "〔土質条件〕N値(回)（前杭側 1行目）", "8.5"},
        {"v2145.qz2", 93, " -12.000   0.000   0.000   1   1 8.0         14700.0", "〔土質条件〕N値(回)（前杭側 1行目）", "8.0"},
        {"v2000.qz2", 93, " -12.000   0.000   0.000   1   1 8.5         14700.0", "〔土質条件〕N値(回)（前杭側 1行目）", "8.5"},
        {"v2000.qz2", 88, "       12.0    30.0            $杭先端のＮ値", "〔打設条件〕N1：杭先端位置でのN値（打ち込み鋼管、前杭）", "12.0"},
        {"v2100.qz2", 89, "       40.0    40.0            $杭先端上に杭径４倍高さの平均Ｎ値",
         "〔打設条件〕N2：杭先端から上方へ杭径の４倍までの範囲における平均N値（打ち込み鋼管、前杭）", "40.0"},
        {"v2100.qz2", 88, "     .12.0    30.0            $杭先端のＮ値", "〔打設条件〕N1：杭先端位置でのN値（打ち込み鋼管、前杭）", ".12.0"},
    };
    for (const Case& c : damaged) {
        SCOPED_TRACE(std::string(c.file) + " " + c.text);
        const auto bytes = utf8_to_cp932(c.text);
        ASSERT_TRUE(bytes);
        const File_io::ReadOutcome clean = parse_file(c.file);
        const File_io::ReadOutcome r = File_io::ParseData(with_line(c.file, c.line, *bytes), TemplateProject());
        ASSERT_EQ(r.damaged.size(), 1u);
        EXPECT_EQ(r.damaged[0], (File_io::FieldDamage{c.line, c.item, c.shown}));
        // the item keeps the template's value; everything else reads as in the clean file
        ProjectData want = clean.data;
        if (c.line == 93) want.SoilProfile[0].n[0] = TemplateProject().SoilProfile[0].n[0];
        // (these files keep one tip value, which the rear pile takes too)
        if (c.line == 88) want.TipValues.tipN[0] = want.TipValues.tipN[1] = TemplateProject().TipValues.tipN[0];
        if (c.line == 89) want.TipValues.meanN4D[0] = want.TipValues.meanN4D[1] = TemplateProject().TipValues.meanN4D[0];
        EXPECT_EQ(r.data, want);
    }
    // Taken as they stand: a real's form of a whole N where the version still wrote it so, and
    // a tip value that fills its eight columns with a blank after it.
    struct Taken { const char* file; int line; const char* text; double n, tip; };
    const Taken taken[] = {
        {"v2000.qz2", 93, " -12.000   0.000   0.000   1   1 8.0         14700.0", 8.0, 12.0},
        {"v2000.qz2", 88, "  1234.5    30.0            $杭先端のＮ値", 10.0, 1234.5},
    };
    for (const Taken& c : taken) {
        SCOPED_TRACE(c.text);
        const File_io::ReadOutcome r = File_io::ParseData(with_line(c.file, c.line, *utf8_to_cp932(c.text)), TemplateProject());
        EXPECT_TRUE(r.damaged.empty());
        EXPECT_EQ(r.data.SoilProfile[0].n[0], c.n);
        EXPECT_EQ(r.data.TipValues.tipN[0], c.tip);
    }
}

// A current-layout file that ends early: the items it should have held and does not get the
// defaults that an older file lacking them gets, not whatever the template holds, and the
// reading says the file was short.
#include "File_io.h"

#include "cp932.h"

#include <gtest/gtest.h>

#include <string>

using namespace qpx;

namespace {

// A model whose tail items all differ from the older files' defaults.
ProjectData tail_model() {
    ProjectData d;
    d.DesignStandard = 1;
    d.WaveFormula = 1;
    d.DrivingMethod = 1;
    d.CurtainDim[0] = 1.2, d.CurtainDim[1] = 0.8;
    d.PileType = {2, 1, 0};
    d.StructureLevel = {5.0, 3.0, -2.0, 0, -10.0, 0};
    d.TideLevel = {2.0, 1.5, 0.0, 0, 0};
    d.ZoneCorrosionRate = {0.3, 0.1, 0.2, 0.03, 0.02, 0};
    d.CorrosionSeabedDepth = 2.0;
    d.SoilProfile[0].count = 1;
    d.SoilProfile[0].level[0] = -10.0, d.SoilProfile[0].friction[0] = 3, d.SoilProfile[0].kMethod[0] = 2;
    d.SoilProfile[0].n[0] = 30;
    d.CurtainCorrosion = 1;
    d.PileType2 = {1, 2, 0};
    d.JointReduction = 80.0;
    d.PileWeightCorrosion = {1, 1, 0};
    d.PileHeadCut = 1;
    d.BucklingLengthMode = 1;
    d.CurtainPileOffset = 0.3;
    d.QuDivisor = 35.0;
    d.CorrosionTable[0].count = 1, d.CorrosionTable[0].upper[0] = 3.0, d.CorrosionTable[0].rate[0] = 0.5;
    d.CurtainDim[6] = 0.4;
    d.MaxFrictionMethod = 1;
    d.LimitWaveBlock.crackMethod = 2;
    d.LimitWaveBlock.chlorideCheck = 2;
    d.ChlorideSafetyFactor = 1.1;
    d.LimitWaveBlock.clim = 2.2, d.LimitWaveBlock.c0 = 4.4, d.LimitWaveBlock.diffusionCoef = 0.5;
    d.LimitWaveBlock.crackConstant = 150.0;
    d.AxialSpringMethod = 1;
    d.KhAlpha = {1.5, 2.5};
    d.PileStressCheckMode = 1;
    d.SoilProfile[0].cohesionRefLevel = -10.0, d.SoilProfile[1].cohesionRefLevel = -11.0;
    for (int t = 0; t < 4; ++t) d.LimitWaveBlock.hd[t] = 3.0 + t, d.LimitWaveBlock.breaking[t] = 1;
    return d;
}

// The bytes up to (not including) the first line that contains marker (UTF-8).
std::string cut_before(const std::string& bytes, const std::string& marker) {
    const size_t at = bytes.find(utf8_to_cp932(marker).value_or(marker));
    EXPECT_NE(at, std::string::npos) << marker;
    const size_t line = bytes.rfind("\r\n", at);
    return bytes.substr(0, line == std::string::npos ? 0 : line + 2);
}

}  // namespace

TEST(ReadShortFile, MissingTailItemsTakeTheOlderFilesDefaults) {
    const ProjectData d = tail_model();
    std::string error;
    const std::string full = *File_io::RenderData(d, 2145, error);
    // The template stands for what was there before: it must not show through.
    const ProjectData base = tail_model();
    ASSERT_EQ(File_io::ParseData(full, base).data, d);
    EXPECT_FALSE(File_io::ParseData(full, base).endedEarly);

    // Cut before the friction-method line: the chloride and α blocks are missing.
    const File_io::ReadOutcome r = File_io::ParseData(cut_before(full, "$杭周面に働く"), base);
    EXPECT_TRUE(r.endedEarly);
    const ProjectData& a = r.data;
    EXPECT_EQ(a.CurtainDim[6], 0.4);  // read: it comes before the cut
    EXPECT_EQ(a.MaxFrictionMethod, 0);
    EXPECT_EQ(a.LimitWaveBlock.crackMethod, 1);
    EXPECT_EQ(a.LimitWaveBlock.chlorideCheck, 1);
    EXPECT_EQ(a.ChlorideSafetyFactor, 1.3);
    EXPECT_EQ(a.LimitWaveBlock.clim, 1.2);
    EXPECT_EQ(a.LimitWaveBlock.c0, 3.0);
    EXPECT_EQ(a.LimitWaveBlock.diffusionCoef, 0.1);
    EXPECT_EQ(a.LimitWaveBlock.crackConstant, 200.0);
    EXPECT_EQ(a.AxialSpringMethod, 0);
    EXPECT_EQ(a.KhAlpha, (std::array<double, 2>{0, 0}));
    EXPECT_EQ(a.PileStressCheckMode, 0);
    EXPECT_EQ(a.SoilProfile[0].cohesionRefLevel, 0);
    EXPECT_EQ(a.SoilProfile[1].cohesionRefLevel, 0);

    // Cut before the rear-pile soil: every later block is missing.
    const File_io::ReadOutcome s = File_io::ParseData(cut_before(full, "$ 土質常数(後杭側)"), base);
    EXPECT_TRUE(s.endedEarly);
    const ProjectData& b = s.data;
    EXPECT_EQ(b.LimitWaveBlock.hd[3], 6.0);  // the serviceability rows come before the cut
    EXPECT_EQ(b.PileType2, b.PileType);
    EXPECT_EQ(b.JointReduction, 100.0);
    EXPECT_EQ(b.PileWeightCorrosion[0], 0);
    EXPECT_EQ(b.PileHeadCut, 0);
    EXPECT_EQ(b.BucklingLengthMode, 0);
    EXPECT_DOUBLE_EQ(b.CurtainPileOffset, 1.0);  // (1.2 + 0.8) / 2
    EXPECT_EQ(b.QuDivisor, 40.0);
    ASSERT_EQ(b.CorrosionTable[0].count, 5);  // built from the zones, down to the mud zone
    EXPECT_EQ(b.CorrosionTable[0].rate[0], 0.3);
    EXPECT_EQ(b.CorrosionTable[0].upper[4], -12.0);
    EXPECT_EQ(b.CurtainDim[6], 0);
    EXPECT_EQ(b.LimitWaveBlock.crackMethod, 1);
    EXPECT_EQ(b.KhAlpha, (std::array<double, 2>{0, 0}));

    // Cut before the serviceability rows (the four lines before the rear-pile soil): they get
    // the defaults of the files without them.
    std::string upto = cut_before(full, "$ 土質常数(後杭側)");
    for (int k = 0; k < 4; ++k) upto.erase(upto.rfind("\r\n", upto.size() - 3) + 2);
    const File_io::ReadOutcome t = File_io::ParseData(upto, base);
    EXPECT_TRUE(t.endedEarly);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(t.data.LimitWaveBlock.hd[k], 0) << k;
        EXPECT_EQ(t.data.LimitWaveBlock.breaking[k], 2) << k;
        EXPECT_EQ(t.data.LimitWaveBlock.waveLengthMode[k], 1) << k;
    }
}

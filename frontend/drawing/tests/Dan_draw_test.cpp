// The section model of page 9: its points and elements from the project data, the extent with
// its margins and the fit to the picture box.
#include "Dan_draw.h"
#include "SampleModels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace qpx;
using namespace qpx::Dan_draw;

namespace {

constexpr double kEps = 1e-9;

struct Counts {
    int points, elements;
};

// Elements by kind, in model order.
std::vector<int> kinds(const SectionModel& m) {
    std::vector<int> k;
    for (int e = 0; e < m.ElementCount; ++e) k.push_back(m.ElementKind[e]);
    return k;
}

// What holds for every model built from a case with an outline and two piles.
void check_invariants(const ProjectData& d, const SectionModel& m, const std::string& name) {
    SCOPED_TRACE(name);
    const int n = d.SuperPointCount;
    ASSERT_LE(m.PointCount, kSectionRoom);
    ASSERT_LE(m.ElementCount, kSectionRoom);
    for (int e = 0; e < m.ElementCount; ++e) {
        EXPECT_GE(m.ElementStart[e], 0);
        EXPECT_LT(m.ElementStart[e], m.PointCount);
        EXPECT_GE(m.ElementEnd[e], 0);
        EXPECT_LT(m.ElementEnd[e], m.PointCount);
    }
    for (int p = 0; p < m.PointCount; ++p) {
        EXPECT_TRUE(std::isfinite(m.PointX[p]) && std::isfinite(m.PointY[p])) << "point " << p;
    }
    // The outline is closed: each element ends where the next begins, the last at point 0.
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(m.ElementStart[i], i);
        EXPECT_EQ(m.ElementEnd[i], (i + 1) % n);
        EXPECT_EQ(m.ElementKind[i], kKindStructure);
    }
    // Each pile's head sits at the outline's first level, its tip below the head, the cut 1 m
    // below the seabed below the head, and the sea-side face at the superstructure bottom.
    const int front = n, rear = m.PileTipIndex[1] - 1;
    EXPECT_EQ(m.PileTipIndex[0], front + 1);
    for (const int h : {front, rear}) {
        EXPECT_DOUBLE_EQ(m.PointY[h], d.SuperPointY[PileOrigin(d)]);
        EXPECT_LT(m.PointY[h + 1], m.PointY[h]);
        EXPECT_GT(m.PointY[h + 2], m.PointY[h]);
        EXPECT_NEAR(m.PointY[h + 7], d.StructureLevel[1], kEps);
        EXPECT_NEAR(m.PointY[h + 8], d.StructureLevel[1], kEps);
        EXPECT_NEAR(m.PointY[h + 9], d.StructureLevel[4] - 1, kEps);
        EXPECT_LT(m.PointX[h + 7], m.PointX[h + 8]);  // sea side left of harbour side
    }
    EXPECT_NEAR(m.PointX[rear] - m.PointX[front], d.PileSpacing[1], kEps);
    // Levels in the order the structure has them.
    EXPECT_GE(d.StructureLevel[0], d.StructureLevel[1]);
    EXPECT_GE(d.StructureLevel[1], d.StructureLevel[2]);
}

ProjectData templ() { return qpx_test_models::TemplateProject(); }

TEST(SectionModel, TemplateWorkedByHand) {
    // Cap 0..8 m between levels 2.5 and 5; piles of 1500 mm at x 1.5 and 6.5, 30 m long with
    // 1 m embedded; curtain plate type 1 of depth a + b = 2.4 m whose front face is 1.5 m before the
    // front pile's centre, bottom at -4; seabed -10; wall thickness changes 12 m below the top.
    const ProjectData d = templ();
    SectionModel m;
    BuildModel(d, m);
    check_invariants(d, m, "template");
    EXPECT_EQ(m.PointCount, 4 + 22 + 15);
    EXPECT_EQ(m.ElementCount, 4 + 16 + 11);
    struct P {
        int i;
        double x, y;
    };
    const std::vector<P> points = {
        {4, 1.5, 2.5},      {5, 1.5, -26.5},   {6, 1.5, 3.5},    {7, 0.75, 3.5},    {8, 2.25, 3.5},
        {9, 0.75, -26.5},   {10, 2.25, -26.5}, {11, 0.75, 2.5},  {12, 2.25, 2.5},   {13, 1.5, -11},
        {14, 0.75, -11},    {15, 2.25, -11},   {16, 1.5, -4},    {17, 0.75, -4},    {18, 2.25, -4},
        {19, 0, -4},        {20, 2.4, -4},     {21, 0, 2.5},     {22, 2.4, 2.5},    {23, 1.5, -8.5},
        {24, 0.75, -8.5},   {25, 2.25, -8.5},  {26, 6.5, 2.5},   {27, 6.5, -26.5},  {29, 5.75, 3.5},
        {38, 6.5, -8.5},    {39, 5.75, -8.5},  {40, 7.25, -8.5},
    };
    for (const auto& p : points) {
        EXPECT_NEAR(m.PointX[p.i], p.x, kEps) << "point " << p.i;
        EXPECT_NEAR(m.PointY[p.i], p.y, kEps) << "point " << p.i;
    }
    EXPECT_EQ(m.PileTipIndex[0], 5);
    EXPECT_EQ(m.PileTipIndex[1], 27);
    const std::vector<int> expected = {0, 0, 0, 0,                                // outline
                                       1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3,  // front
                                       1, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3};             // rear
    EXPECT_EQ(kinds(m), expected);
    // The plate front face runs from the superstructure bottom to the plate bottom.
    EXPECT_EQ(m.ElementStart[8], 21);
    EXPECT_EQ(m.ElementEnd[8], 19);
    EXPECT_EQ(m.ElementStyle[4], kDashDot);
    EXPECT_EQ(m.ElementStyle[5], kDotted);
}

TEST(SectionModel, SampleModelsKeepTheInvariants) {
    for (const auto& [name, d] : qpx_test_models::CalcFixtures()) {
        SectionModel m;
        BuildModel(d, m);
        check_invariants(d, m, name);
    }
    const ProjectData d = qpx_test_models::MigrationBase();
    SectionModel m;
    BuildModel(d, m);
    check_invariants(d, m, "migration base");
}

TEST(SectionModel, CountsByCurtainTypeAndJointMark) {
    struct Case {
        int curtainType;
        double thickness2;
        Counts counts;
    };
    const std::vector<Case> cases = {
        {1, 19, {4 + 22 + 15, 4 + 16 + 11}}, {1, 0, {4 + 19 + 12, 4 + 15 + 10}},
        {3, 19, {4 + 18 + 15, 4 + 13 + 11}}, {3, -1, {4 + 15 + 12, 4 + 12 + 10}},
        // A thickness that rounds to 0 at 0.001 mm has no change to mark.
        {5, 0.0004, {4 + 19 + 12, 4 + 15 + 10}},
    };
    for (const auto& c : cases) {
        ProjectData d = templ();
        d.CurtainType = static_cast<i16>(c.curtainType);
        d.PileThickness2 = {c.thickness2, c.thickness2, 0};
        SectionModel m;
        BuildModel(d, m);
        EXPECT_EQ(m.PointCount, c.counts.points) << c.curtainType << " " << c.thickness2;
        EXPECT_EQ(m.ElementCount, c.counts.elements) << c.curtainType << " " << c.thickness2;
        check_invariants(d, m, "curtain type " + std::to_string(c.curtainType));
    }
}

TEST(SectionModel, CurtainPlateDepthByType) {
    // Depth a + b, plus c for type 5; type 3 stands a thick before the pile's sea-side face.
    struct Case {
        int type;
        double frontX, backX;  // plate faces at the plate bottom
    };
    const std::vector<Case> cases = {{1, 0, 2.4}, {2, 0, 2.4}, {4, 0, 2.4}, {5, 0, 5.4}};
    for (const auto& c : cases) {
        ProjectData d = templ();
        d.CurtainType = static_cast<i16>(c.type);
        SectionModel m;
        BuildModel(d, m);
        EXPECT_NEAR(m.PointX[19], c.frontX, kEps) << c.type;
        EXPECT_NEAR(m.PointX[20], c.backX, kEps) << c.type;
        EXPECT_NEAR(m.PointY[20], -4, kEps) << c.type;
    }
    ProjectData d = templ();
    d.CurtainType = 3;
    SectionModel m;
    BuildModel(d, m);
    EXPECT_NEAR(m.PointX[16], 0.75, kEps);  // pile face at the plate bottom
    EXPECT_NEAR(m.PointY[16], -4, kEps);
    EXPECT_NEAR(m.PointX[17], -0.05, kEps);  // plate front face, a = 0.8 m before it
    EXPECT_NEAR(m.PointY[17], -4, kEps);
    EXPECT_NEAR(m.PointX[18], -0.05, kEps);  // up to the superstructure bottom
    EXPECT_NEAR(m.PointY[18], 2.5, kEps);
}

TEST(SectionModel, RakedPilesAndHeadCut) {
    ProjectData d = templ();
    d.PileAngle = {10, -10, 0};
    SectionModel m;
    BuildModel(d, m);
    check_invariants(d, m, "raked");
    const double s = std::sin(10 * 3.14159265358979 / 180), c = std::cos(10 * 3.14159265358979 / 180);
    EXPECT_NEAR(m.PointX[5], 1.5 - 29 * s, kEps);  // front tip seawards
    EXPECT_NEAR(m.PointY[5], 2.5 - 29 * c, kEps);
    EXPECT_NEAR(m.PointX[27], 6.5 + 29 * s, kEps);  // rear tip landwards
    // Without the cut the top end is square to the axis: its corners lie at two levels.
    EXPECT_GT(std::fabs(m.PointY[7] - m.PointY[8]), 0.1);

    d.PileHeadCut = 1;
    BuildModel(d, m);
    check_invariants(d, m, "raked, cut");
    // Front pile: cut level at its harbour-side corner; rear pile: at its sea-side corner.
    EXPECT_NEAR(m.PointY[7], m.PointY[8], kEps);
    EXPECT_NEAR(m.PointY[6], m.PointY[8], kEps);
    EXPECT_NEAR(m.PointY[30], m.PointY[29], kEps);
    EXPECT_NEAR(m.PointY[28], m.PointY[29], kEps);

    // A vertical pile's corners are level already: the cut moves nothing.
    ProjectData v = templ();
    SectionModel plain, cut;
    BuildModel(v, plain);
    v.PileHeadCut = 1;
    BuildModel(v, cut);
    for (int i = 0; i < plain.PointCount; ++i) {
        EXPECT_NEAR(plain.PointX[i], cut.PointX[i], kEps) << i;
        EXPECT_NEAR(plain.PointY[i], cut.PointY[i], kEps) << i;
    }
}

// The piles stand where the calculation puts them: their spacing measured from the outline's
// lower-left point, wherever the outline lies and whichever point it starts at.
TEST(SectionModel, PilesStandFromTheOutlinesLowerLeftPoint) {
    ProjectData d = templ();
    const double px[4] = {18.0, 10.0, 10.0, 18.0}, py[4] = {2.5, 2.5, 5.0, 5.0};   // from the lower right
    for (int i = 0; i < 4; ++i) {
        d.SuperPointX[i] = px[i];
        d.SuperPointY[i] = py[i];
    }
    EXPECT_EQ(PileOrigin(d), 1);
    SectionModel m;
    BuildModel(d, m);
    check_invariants(d, m, "shifted, rotated");
    EXPECT_NEAR(m.PointX[4], 11.5, kEps);
    EXPECT_NEAR(m.PointX[26], 16.5, kEps);
    EXPECT_NEAR(m.PointY[4], 2.5, kEps);
    // An outline without a point at the bottom level: its first point, as before.
    d.StructureLevel[1] = 2.0;
    EXPECT_EQ(PileOrigin(d), 0);
}

TEST(SectionModel, OnePointOutlineAndDegeneratePiles) {
    ProjectData d = templ();
    d.SuperPointCount = 1;
    SectionModel m;
    BuildModel(d, m);
    EXPECT_EQ(m.ElementStart[0], 0);
    EXPECT_EQ(m.ElementEnd[0], 0);
    EXPECT_EQ(m.PileTipIndex[0], 2);

    // A front pile wholly embedded has its tip at its head's level: the plate-bottom axis point
    // stands below the head instead of dividing by zero. A horizontal pile crosses no level.
    for (auto change : {+[](ProjectData& p) { p.PileLength[0] = p.EmbedLength[0]; },
                        +[](ProjectData& p) { p.PileAngle = {90, -90, 0}; }}) {
        ProjectData e = templ();
        change(e);
        BuildModel(e, m);
        for (int i = 0; i < m.PointCount; ++i)
            EXPECT_TRUE(std::isfinite(m.PointX[i]) && std::isfinite(m.PointY[i])) << i;
    }
    ProjectData e = templ();
    e.PileLength[0] = e.EmbedLength[0];
    BuildModel(e, m);
    EXPECT_NEAR(m.PointX[16], 1.5, kEps);
    EXPECT_NEAR(m.PointY[16], -4, kEps);
}

TEST(SectionExtent, MarginsAndEmptyModel) {
    struct Case {
        double lo, hi, wantLo, wantHi;
    };
    // One element along the x axis and one along y.
    const std::vector<Case> cases = {
        {0, 10, -1, 11},       // a range of exactly 10 m: 10 %
        {0, 9.99, -1, 10.99},  // below 10 m: 1 m
        {-20, 20, -24, 24},
        {1000, 1005, -100.5, 1105.5},  // beyond 999.9 the minimum falls back to 0
    };
    for (const auto& c : cases) {
        SectionModel m;
        m.PointCount = 2;
        m.ElementCount = 1;
        m.PointX = {c.lo, c.hi};
        m.PointY = {c.lo, c.hi};
        m.ElementStart[0] = 0;
        m.ElementEnd[0] = 1;
        ViewWindow v;
        ModelExtent(m, v);
        EXPECT_NEAR(v.Xmin, c.wantLo, kEps) << c.lo << ".." << c.hi;
        EXPECT_NEAR(v.Xmax, c.wantHi, kEps) << c.lo << ".." << c.hi;
        EXPECT_NEAR(v.Ymin, c.wantLo, kEps);
        EXPECT_NEAR(v.Ymax, c.wantHi, kEps);
    }
    SectionModel empty;
    ViewWindow v;
    ModelExtent(empty, v);
    EXPECT_EQ(v.Xmin, -1);
    EXPECT_EQ(v.Xmax, 11);
    EXPECT_EQ(v.Ymin, -1);
    EXPECT_EQ(v.Ymax, 11);
}

TEST(SectionExtent, JointMarksDoNotWidenButPileCutsDo) {
    ProjectData d = templ();
    // A short pile whose tip lies above the level 1 m below the seabed: the cut reaches lower.
    d.PileLength = {8, 8, 0};
    d.ThicknessChangePos = {-50, -50, 0};  // a mark far above everything
    SectionModel m;
    BuildModel(d, m);
    ViewWindow v;
    ModelExtent(m, v);
    // y from -11 (cut) to 5 (cap top): range 16, margin 1.6. x from 0 (plate) to 8 (cap).
    EXPECT_NEAR(v.Ymin, -12.6, kEps);
    EXPECT_NEAR(v.Ymax, 6.6, kEps);
    EXPECT_NEAR(v.Xmin, -1, kEps);
    EXPECT_NEAR(v.Xmax, 9, kEps);
}

TEST(SectionWindow, FitKeepsTheCentreAndTheWholeExtent) {
    ViewWindow v;
    v.PicScaleWidth = 400;
    v.PicScaleHeight = 400;
    v.Xmin = 0, v.Xmax = 20, v.Ymin = 0, v.Ymax = 10;  // twice as wide as the picture's proportion
    FitWindow(v);
    EXPECT_DOUBLE_EQ(v.Scale, 20);
    EXPECT_DOUBLE_EQ(v.Xmin, 0);
    EXPECT_DOUBLE_EQ(v.Xmax, 20);
    EXPECT_DOUBLE_EQ(v.Ymin, -5);
    EXPECT_DOUBLE_EQ(v.Ymax, 15);

    // No drawing area yet (before any section was set up): the window stays as it is.
    ViewWindow none;
    none.Xmin = 1, none.Xmax = 2, none.Ymin = 3, none.Ymax = 4;
    FitWindow(none);
    EXPECT_EQ(none.Scale, 0);
    EXPECT_EQ(none.Xmin, 1);
    EXPECT_EQ(none.Ymax, 4);
}

TEST(SectionWindow, DrawSectionFitsTheTemplate) {
    const ProjectData d = templ();
    SectionModel m;
    ViewWindow v;
    DrawSection(d, {0, 0, 600.4, 400.5}, m, v);
    EXPECT_EQ(v.PicScaleWidth, 600);
    EXPECT_EQ(v.PicScaleHeight, 400);  // an exact half to the even neighbour
    EXPECT_EQ(m.ElementCount, 31);
    // Extent x -1..9, y -26.5 - 3.15 .. 5 + 3.15: the height decides the scale.
    EXPECT_DOUBLE_EQ(v.Scale, 400 / 37.8);
    EXPECT_NEAR(v.Ymin, -29.65, kEps);
    EXPECT_NEAR(v.Ymax, 8.15, kEps);
    EXPECT_NEAR((v.Xmin + v.Xmax) / 2, 4, kEps);
    EXPECT_NEAR((v.Xmax - v.Xmin) * v.Scale, 600, kEps);
}

TEST(SectionWindow, DrawSectionNeedsOutlineAndPileValues) {
    using Change = void (*)(ProjectData&);
    const std::vector<Change> changes = {
        [](ProjectData& d) { d.SuperPointCount = 0; },   [](ProjectData& d) { d.PileSpacing[0] = 0; },
        [](ProjectData& d) { d.PileSpacing[1] = -1; },   [](ProjectData& d) { d.PileLength[0] = 0; },
        [](ProjectData& d) { d.PileLength[1] = 0; },     [](ProjectData& d) { d.EmbedLength[0] = 0; },
        [](ProjectData& d) { d.EmbedLength[1] = 0; },    [](ProjectData& d) { d.PileDiameter[0] = 0; },
        [](ProjectData& d) { d.PileDiameter[1] = -5; },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        SectionModel m;
        ViewWindow v;
        DrawSection(templ(), {0, 0, 600, 400}, m, v);
        const ViewWindow before = v;
        const SectionModel built = m;
        ProjectData d = templ();
        changes[i](d);
        DrawSection(d, {0, 0, 300, 300}, m, v);
        // Nothing is built from data that make no section: the section last built stays, and
        // so does its window.
        EXPECT_EQ(m.ElementCount, built.ElementCount) << i;
        EXPECT_EQ(m.PointCount, built.PointCount) << i;
        EXPECT_EQ(m.PointY, built.PointY) << i;
        EXPECT_EQ(v.Scale, before.Scale) << i;
        EXPECT_EQ(v.Xmin, before.Xmin) << i;
        EXPECT_EQ(v.PicScaleWidth, 600) << i;
    }
}

}  // namespace

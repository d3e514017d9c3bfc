// Joining consecutive sections of equal area and steel.
#include "rd_files.h"

#include <gtest/gtest.h>

namespace {

PileSections sections(std::vector<double> area, std::vector<double> len, std::vector<std::vector<double>> moments) {
    PileSections k;
    k.n_sec = static_cast<int>(area.size());
    k.s_area = area;
    k.s_len = len;
    for (auto* v : {&k.s_z, &k.s_bl, &k.s_r, &k.s_slend}) v->assign(area.size(), 0.0);
    for (size_t j = 0; j < area.size(); ++j) k.s_z[j] = 10.0 * static_cast<double>(j);
    for (const auto& m : moments) {
        std::vector<SectionCheck> row(area.size());
        for (size_t j = 0; j < area.size(); ++j) {
            row[j].m_bd = m[j];
            row[j].numer = static_cast<double>(j);   // which section the record came from
        }
        k.rec.push_back(row);
    }
    return k;
}

TEST(MergeSections, RunsOfEqualAreaBecomeOneSectionWithTheSeverestCheckPerCase) {
    PileSections k = sections({100, 100, 120, 120, 90}, {1, 2, 1, 1, 3},
                              {{5, 7, 1, 1, 0}, {-3, -8, 4, 2, 0}});
    // The check of each record: case 0 by its ratio; case 1's first run by the tension side
    // against its allowable stress, where the larger moment is the milder check (the record
    // with the smaller moment carries the larger tension).
    const double chk[2][5] = {{0.5, 0.7, 0.1, 0.1, 0.0}, {0.0, 0.0, 0.4, 0.2, 0.0}};
    const double sig_t[2][5] = {{0, 0, 0, 0, 0}, {150, 120, 0, 0, 0}};
    for (size_t c = 0; c < 2; ++c)
        for (size_t j = 0; j < 5; ++j) {
            k.rec[c][j].chk = chk[c][j];
            k.rec[c][j].sig_t = sig_t[c][j];
            k.rec[c][j].sig_ba = 140.0;
            k.rec[c][j].ck[1] = 140;
        }
    k.rec[1][1].m_bd = 9.0;   // the larger moment, yet the milder check
    merge_sections(k, 2);
    ASSERT_EQ(k.n_sec, 3);
    EXPECT_EQ(k.s_area, (std::vector<double>{100, 120, 90}));
    EXPECT_EQ(k.s_len, (std::vector<double>{3, 2, 3}));
    EXPECT_EQ(k.s_z, (std::vector<double>{0, 20, 40}));       // section values of the run's first
    EXPECT_EQ(k.rec[0][0].numer, 1);   // 0.7 > 0.5
    EXPECT_EQ(k.rec[0][1].numer, 2);   // equal checks: the first stays
    EXPECT_EQ(k.rec[1][0].numer, 0);   // 150/140 > 120/140 although its moment is the smaller
    EXPECT_EQ(k.rec[1][1].numer, 2);
    EXPECT_EQ(k.rec[1][2].numer, 4);   // moved into place
}

TEST(MergeSections, EqualAreasOfDifferentSteelStayApart) {
    // A wall as thick below the thickness change as above it, in another steel: the sections
    // below are checked against the other steel's allowable stress and are not joined.
    PileSections k = sections({100, 100, 100}, {4, 3, 2}, {{1, 2, 3}, {1, 2, 3}});
    for (size_t c = 0; c < 2; ++c) {
        k.rec[c][0].ck[1] = 185;
        k.rec[c][1].ck[1] = 140;
        k.rec[c][2].ck[1] = 140;
    }
    merge_sections(k, 2);
    ASSERT_EQ(k.n_sec, 2);
    EXPECT_EQ(k.s_len, (std::vector<double>{4, 5}));
    EXPECT_EQ(k.rec[0][0].ck[1], 185);
    EXPECT_EQ(k.rec[1][1].ck[1], 140);
}

TEST(MergeSections, OnlyNeighboursJoin) {
    for (const auto& area : {std::vector<double>{100, 120, 100}, std::vector<double>{100}, std::vector<double>{}}) {
        PileSections k = sections(area, std::vector<double>(area.size(), 1.0),
                                  {std::vector<double>(area.size(), 0.0)});
        merge_sections(k, 1);
        EXPECT_EQ(k.n_sec, static_cast<int>(area.size()));
        EXPECT_EQ(k.s_area, area);
    }
}

}  // namespace

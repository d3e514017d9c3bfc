// Joining consecutive sections of equal area.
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

TEST(MergeSections, RunsOfEqualAreaBecomeOneSectionWithTheLargestMomentPerCase) {
    PileSections k = sections({100, 100, 120, 120, 90}, {1, 2, 1, 1, 3},
                              {{5, 7, 1, 1, 0}, {-3, -8, 4, 2, 0}});
    merge_sections(k, 2);
    ASSERT_EQ(k.n_sec, 3);
    EXPECT_EQ(k.s_area, (std::vector<double>{100, 120, 90}));
    EXPECT_EQ(k.s_len, (std::vector<double>{3, 2, 3}));
    EXPECT_EQ(k.s_z, (std::vector<double>{0, 20, 40}));       // section values of the run's first
    EXPECT_EQ(k.rec[0][0].numer, 1);   // 7 > 5
    EXPECT_EQ(k.rec[0][1].numer, 2);   // equal moments: the first stays
    EXPECT_EQ(k.rec[1][0].numer, 0);   // -3 > -8: a signed comparison
    EXPECT_EQ(k.rec[1][1].numer, 2);
    EXPECT_EQ(k.rec[1][2].numer, 4);   // moved into place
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

// kui_1m_tbl: the 1 m table of one pile, one case and one head condition (also: ms1m_tbl).
// Rows 0..n-1 at the whole metres, the ground and the tip; rows n..n+3 the found points
// (maximum moment, zero deflection, zero rotation, joint). The rows are sized from the pile's
// length (ms1m_room), never less than kOneMRoom, so that the writers may read the closing rows of
// an empty table too.
#pragma once

#include <vector>

constexpr int kOneMRoom = 100;   // the least room of a table

// Rows a pile of length l_all (m, head to tip) needs: a row per whole metre, the ground and the
// tip rows and the four found points, with one spare.
int ms1m_room(double l_all);

struct kui_1m_tbl {
    int n = 0;                  // number of table rows
    int n_top = 0;              // rows above the ground surface
    std::vector<double> x;      // position along the pile from the head, m
    std::vector<double> y;      // deflection, m
    std::vector<double> theta;  // rotation, rad
    std::vector<double> m;      // moment, kN m
    std::vector<double> s;      // shear, kN
    // Every shear zero between two rows of the fixed-head table, bisected as the maximum search
    // bisects: the local extremes of the moment that the member design checks besides the rows.
    std::vector<double> zero_x;  // position along the pile from the head, m
    std::vector<double> zero_m;  // moment there, kN m

    explicit kui_1m_tbl(int room = kOneMRoom) { resize(room); }
    // Room for rows rows (at least kOneMRoom), all 0; n and n_top 0, no shear zeros.
    void resize(int rows);
    int room() const { return static_cast<int>(x.size()); }
};

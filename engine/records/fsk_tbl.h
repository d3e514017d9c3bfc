// fsk_tbl: the corrosion ranges of one pile side (gaibu.fsk_tbl[0] front, [1] rear).
#pragma once

// Room for ranges: the record's eight slots; the input page offers five, the report reader ten.
constexpr int kFskRoom = 8;

struct fsk_tbl_rec {
    int n;                  // number of ranges in use
    double upper[kFskRoom]; // upper elevation of each range, m
    double lower[kFskRoom]; // lower elevation: the next range's upper, -999.0 for the last, m
    double rate[kFskRoom];  // corrosion rate, mm/year
};

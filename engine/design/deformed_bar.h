// Deformed reinforcing bars: size number, nominal area of one bar and nominal diameter. The
// curtain-plate designs try the sizes from D13 upward, in table order.
#pragma once

struct deformed_bar {
    int no;         // size number (13 for D13)
    double area;    // nominal area of one bar, cm2
    double phi;     // nominal diameter, mm
};

inline constexpr deformed_bar kDeformedBars[] = {
    {6, 0.3169, 6.35},  {10, 0.713, 9.53},  {13, 1.267, 12.7},  {16, 1.986, 15.9},
    {19, 2.865, 19.1},  {22, 3.871, 22.2},  {25, 5.067, 25.4},  {29, 6.424, 28.6},
    {32, 7.942, 31.8},  {35, 9.556, 34.9},  {38, 11.401, 38.1}, {41, 13.396, 41.3},
};

// Index in kDeformedBars of the first size a curtain plate is designed with (D13).
inline constexpr int kFirstDesignBar = 2;

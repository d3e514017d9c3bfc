// sonota: the other external forces of the input (force 0 at wave time, 1 at seismic time).
#pragma once

#include <string>

constexpr int kSonotaNameRoom = 31;   // bytes of a force name (32 with the NUL of the old layout)

struct sonota {
    int flag;               // 1 when any V or H is not 0
    std::string name[2];    // force name, cp932 bytes, at most kSonotaNameRoom
    double v[2];            // vertical force, kN/m, downward +
    double h[2];            // horizontal force, kN/m
    double x[2];            // lever arm of V from the left end of the superstructure bottom, m
    double y[2];            // lever arm of H above the superstructure bottom, m
};

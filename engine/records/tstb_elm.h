// tstb_elm: the element table of a pile's protruding part as a plane frame, elements from the
// pile head down, cut at every whole metre and at every layer boundary. Allocated by mltstbel.
#pragma once

#include <vector>

struct tstb_elm {
    int n;                      // number of elements
    std::vector<double> e;      // Young's modulus of each element, kN/m2
    std::vector<double> a;      // cross-section area of each element, m2
    std::vector<double> i;      // second moment of area of each element, m4
    std::vector<double> l;      // length of each element, m
};

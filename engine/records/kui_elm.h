// kui_elm: the layer model of one pile in one load case. Layers run from the pile head down,
// the protruding layers first (0 .. gl-1), then the layers in the ground. Allocated by mlkuielm.
#pragma once

#include <vector>

struct kui_elm {
    int n;                      // number of layers in use
    int tip;                    // pile tip support, gaibu.sentan_sw: 1 free, 2 hinged (3 fixed accepted)
    int gl;                     // number of layers above the ground; layer gl is the first in the ground (also: gl_no)
    double l_tsk;               // protruding length, pile head to ground surface along the axis, m (also: x_gl)
    double l_all;               // total length below the superstructure bottom along the axis, m
    double a_min;               // smallest cross-section area of the layers, m2
    double d_min;               // smallest outer diameter of the layers, m
    std::vector<double> e;      // Young's modulus of each layer, kN/m2
    std::vector<double> d;      // outer diameter of each layer, m
    std::vector<double> a;      // cross-section area of each layer, m2
    std::vector<double> i;      // second moment of area of each layer, m4
    std::vector<double> l;      // length of each layer along the axis, m
    std::vector<double> k;      // horizontal subgrade reaction coefficient Kh of each layer, kN/m3
    std::vector<double> beta;   // characteristic value beta of each layer, 1/m (also: bet)
    int pile = -1;              // the pile it models, for refusals: 0 front, 1 rear (-1: none named)
    double len = 0.0;           // that pile's length as typed (head embedment included), m
};

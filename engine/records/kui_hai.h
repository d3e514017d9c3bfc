// kui_hai: the pile arrangement shared by all load cases (also: kui_fix). Pairs: [0] front,
// [1] rear pile. Positions are from the left end of the superstructure bottom.
#pragma once

#include "pile_wall.h"

struct kui_hai {
    int n;              // number of piles, 2
    double sum;         // sum of the pile positions, m
    double cen;         // pile-group centre = sum / n, m
    double x[2];        // position of the pile head, m
    double xg[2];       // distance from the group centre: cen - x, m (lever arm)
    double y[2];        // head height, always 0
    double len[2];      // pile length, head embedment included, m
    double ume[2];      // head embedment, m
    double h_push[2];   // effective height for push-in, m
    double h_pull[2];   // effective height for pull-out, m
    double l_all[2];    // length below the superstructure bottom = len - ume, m (along the axis)
    double dia[2];      // outer diameter, m
    pile_wall::Pile wall[2];  // walls, steels and thickness change, the one record of them
    double ang[2];      // inclination from the vertical, degrees, anticlockwise negative
    double spare;       // left at 0
    double p_push[2];   // rebar ratio at push-in
    double p_pull[2];   // rebar ratio at pull-out
    double edge[2];     // copies of gaibu.kui_edge, m (also: edge_dist)
    double ume_v[2];    // vertical head embedment, m
    int flag;           // set to 1 by the pile analysis; only printed
};

// sect_node: the stress check of one node of a pile's stress-section table in one case.
#pragma once

struct sect_node {
    double lead;        // leading value of the node (the section-force analysis's)
    double nf;          // axial force, kN, compression +, curtain-plate share included
    double mf;          // moment, kN m
    double sta;         // allowable bending stress, kN/m2
    double sca;         // allowable axial compressive stress, kN/m2
    double sc;          // axial stress, kN/m2
    double sb;          // bending stress, kN/m2
    double ratio;       // sc/sca + sb/sta
    double sdif;        // |sc - sb|, kN/m2
    double ssum;        // sc + sb, kN/m2
    int mflag;          // set by the design checks when the moment was replaced
    int kst[9];         // constants of the allowable-stress formula
    double kcoef;       // slope of the middle slenderness range
    double knum;        // numerator of the Euler range
    double w_plate;     // curtain-plate weight included in nf, kN
    double x;           // place of the check along the axis below the superstructure bottom, m
};

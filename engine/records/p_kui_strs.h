// p_kui_strs: the pile stresses of one stability case (one record per case), at the maximum
// moment; the same layout holds the stresses just below the joint (p_kui_strsr). Index = pile.
#pragma once

struct p_kui_strs {
    int n;              // number of piles (2)
    int kno[2];         // pile number (0, 1)
    double nf[2];       // design axial force N, kN, compression +, curtain-plate share included
    double mf[2];       // design moment, absolute value, kN m
    double lk[2];       // buckling length, m
    double ri[2];       // radius of gyration sqrt(I/A), m
    double lr[2];       // slenderness lk / ri
    double sta[2];      // allowable bending stress, kN/m2
    double sca[2];      // allowable axial compressive stress, kN/m2
    double ak[2];       // section area A, m2
    double zk[2];       // section modulus 2I/D, m3
    double sc[2];       // axial stress nf / ak, kN/m2
    double sb[2];       // bending stress mf / zk, kN/m2
    double ratio[2];    // sc / sca + sb / sta
    double sdif[2];     // |sc - sb|, kN/m2
    double ssum[2];     // sc + sb, kN/m2
    int kst[2][9];      // constants of the allowable-stress formula
    double kcoef[2];    // slope of the middle slenderness range
    double knum[2];     // numerator of the Euler range
    double w_plate[2];  // curtain-plate weight included in nf, kN (0 for the rear pile)
    double x_at[2];     // place of the check along the axis below the superstructure bottom, m
    int part[2];        // wall part the place was checked in (pile_wall::kAbove, kBelow)
};

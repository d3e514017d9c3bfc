// dositu: the soil layers of one pile side (also: kui_soil); [0] front pile, [1] rear pile.
// Slot n (after the last layer) is the closing layer at elevation -999.0.
#pragma once

// Layer slots of the record. The reader takes at most kDosoLayers layers: the input page offers
// 15 and the report reader keeps 16.
constexpr int kDosoRoom = 20;
constexpr int kDosoLayers = 16;

struct dositu {
    int n;                      // number of layers
    double z[kDosoRoom];        // depth of each layer's top, m; slot n: depth of elevation -999.0
    double t[kDosoRoom];        // layer thickness: depth of the next slot minus z, m
    double c0[kDosoRoom];       // cohesion at the reference level C0, kN/m2
    double k[kDosoRoom];        // cohesion gradient, kN/m2 per m
    int fric[kDosoRoom];        // negative-skin-friction code minus 1 (0..4; 2 marks the bearing layer)
    int kmeth[kDosoRoom];       // K calculation method minus 1 (0..5)
    double n_in[kDosoRoom];     // N value as read
    double n_use[kDosoRoom];    // N value used (derived from cohesion for K method 6 with N 0)
    double kh[kDosoRoom];       // Kh (kN/m3) or E0 (kN/m2), by the K method
    double coh_lv;              // cohesion reference level, elevation, m
    int line[kDosoRoom];        // the TZN_WIN.CAL line of each layer, for the refusals of later
                                // steps (0: not read from a file)
};

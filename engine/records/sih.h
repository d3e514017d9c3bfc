// sih: the breaking-wave crest pressure of one wave case by Hiroi's formula, a uniform pressure
// from 1.25 H above still water downward.
#pragma once

struct sih {
    double eta;     // 1.25 H, height of the top of the pressure above still water, m
    double p;       // pressure intensity, kN/m2
    double h;       // water depth, m
    double H;       // design wave height, m
    double beta;    // angle of incidence, degrees
};

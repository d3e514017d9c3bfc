// The steepest wave height from the period or the length, and the wave height judged against it.
#include "wave_limit.h"

double steepest_wave_height(bool length_given, double period, double length) {
    constexpr double kSteepness = 0.142, kGravity = 9.8, kPi = 3.1416;
    return length_given ? kSteepness * length : kSteepness * (kGravity * period * period / 2.0 / kPi);
}

double wave_height_used(bool goda, bool breaking_affected, double typed) {
    return goda && !breaking_affected ? 1.8 * typed : typed;
}

// The tip resistance qd of a pile set in an excavation of its own (the in-excavation methods:
// the road-bridge tip treatments and the fishing-port rule) from the tip values as typed. A qd
// of 0 takes the tip out of the pile's ultimate bearing in push-in, which the calculation
// refuses, so the front end judges the typed values by the same formula before a run.
#pragma once

namespace tip_bearing {

// Installation methods of the calculation input that compute qd here.
constexpr int kRoadBridge = 2;     // in-excavation, road-bridge tip treatments 1 to 6
constexpr int kFishingPort = 3;    // in-excavation, fishing-port rule: qd = 200 eta N

// A road-bridge tip treatment: whether its first value is an N value, the cap of that value
// (0 none), a fixed qd (0 none) and the factor of qd.
struct Treatment {
    int tip_n;
    double cap;
    double fixed;
    double fac;
};

// Treatments 1 to 6 (index 0 unused): 1 qd = 300 a / 5 N (a the embedment ratio, at most 5),
// 2 and 3 qd = 150 N and 200 N (N at the tip, at most 50), 4 and 6 a fixed qd, 5 qd = 3 qu.
constexpr Treatment kTreatments[7] = {
    {0, 0.0, 0.0, 0.0},
    {1, 5.0, 0.0, 300.0},
    {1, 50.0, 0.0, 150.0},
    {1, 50.0, 0.0, 200.0},
    {0, 0.0, 3000.0, 0.0},
    {0, 0.0, 0.0, 3.0},
    {0, 0.0, 5000.0, 0.0},
};

// qd (kN/m2, to three decimals) of method kRoadBridge with its treatment (1 to 6) or of
// kFishingPort, from the first value a (capped as the treatment says) and the second b. The
// values per method: fishing port a the plugging effect eta, b the tip-resistance N; road
// bridge treatment 1 a the embedment ratio, b the mean N of the tip ground; 2 and 3 a the N at
// the tip; 5 a the unconfined strength qu; 4 and 6 none. 0 for any other method or treatment.
double excavation_qd(int method, int treatment, double a, double b);

// Whether the typed tip values leave the tip without resistance (qd of 0 or less) under an
// in-excavation method; the driven pile's qd is not judged here (its tip may rest on clay).
bool tip_without_resistance(int method, int treatment, double a, double b);

// The tip values of both piles (N values, strengths, factors) enter the tip resistance as they
// are: a negative one would quietly lower the bearing capacity. Empty where neither is negative.
inline const char* negative_fault(double front, double rear) {
    return front >= 0.0 && rear >= 0.0 ? "" : "杭先端の支持力の値が負です";
}

}  // namespace tip_bearing

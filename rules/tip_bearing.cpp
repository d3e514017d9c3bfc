// The tip resistance of an in-excavation pile by its method and tip treatment.
#include "tip_bearing.h"

#include "rnd_unit.h"

#include <algorithm>

namespace tip_bearing {

namespace {
double r3(double x) { return rnd_dec(x, 3); }
}  // namespace

double excavation_qd(int method, int treatment, double a, double b) {
    if (method == kFishingPort) return r3(200.0 * a * b);
    if (method != kRoadBridge || treatment < 1 || treatment > 6) return 0.0;
    const Treatment& t = kTreatments[treatment];
    if (t.fixed > 0.0) return t.fixed;
    if (t.cap > 0.0) a = std::min(a, t.cap);
    return treatment == 1 ? r3(t.fac * a / 5.0 * b) : r3(t.fac * a);
}

bool tip_without_resistance(int method, int treatment, double a, double b) {
    if (method != kRoadBridge && method != kFishingPort) return false;
    return !(excavation_qd(method, treatment, a, b) > 0.0);
}

}  // namespace tip_bearing

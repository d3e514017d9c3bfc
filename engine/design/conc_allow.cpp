// Allowable stresses of concrete by its design strength (see conc_allow.h).
#include "conc_allow.h"

#include "cal_items.h"
#include "concrete_strength.h"
#include "winmain.h"

#include <iterator>

namespace {

struct allow_pt {
    double fck;    // design strength, N/mm2
    double sca;    // allowable bending compressive stress, N/mm2
    double taua;   // allowable shear stress, N/mm2
};

constexpr allow_pt kAllow[] = {{concrete_strength::kMinConcrete, 7.0, 0.8}, {24.0, 9.0, 0.9}, {30.0, 11.0, 1.0}, {40.0, 14.0, 1.1}};

}  // namespace

void conc_allow(double fck, double& sca, double& taua) {
    if (fck < kAllow[0].fck) refuse_item(cal_items.fck, "コンクリート基準強度が 18(N/mm2) よりも小さい");
    const allow_pt& top = kAllow[std::size(kAllow) - 1];
    if (fck >= top.fck) {
        sca = top.sca;
        taua = top.taua;
        return;
    }
    for (size_t i = 0; i + 1 < std::size(kAllow); ++i) {
        const allow_pt& a = kAllow[i];
        const allow_pt& b = kAllow[i + 1];
        if (fck < b.fck) {
            const double r = (fck - a.fck) / (b.fck - a.fck);
            sca = a.sca + r * (b.sca - a.sca);
            taua = a.taua + r * (b.taua - a.taua);
            return;
        }
    }
}

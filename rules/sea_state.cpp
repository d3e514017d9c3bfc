// A studied tide level's wave and water (see sea_state.h).
#include "sea_state.h"

#include "goda_hb.h"
#include "wave_limit.h"

#include <cmath>

namespace sea_state {

// Judges a wave in two calls, each returning its first fault with the line it belongs to, or
// nullopt. A pass here does not prove the period or wavelength positive, so water_fault is needed
// as well.
std::optional<Fault> steepness_fault(const Wave& w) {
    if (std::fabs(w.beta) > kMaxIncidentAngle) return Fault{Line::beta, "の入射角βが90°を超えています"};
    if (!((w.length_given ? w.l : w.t) > 0.0)) return std::nullopt;
    const double limit = steepest_wave_height(w.length_given, w.t, w.l);
    if (wave_height_used(w.goda, w.breaking, w.h) > limit)
        return Fault{Line::height, "の波高が砕波限界（波形勾配 0.142）を超えています"};
    // H1/3 is held to the same limit as the height, and only outside Goda's formula.
    if (!w.goda && w.h13 > limit) return Fault{Line::sig_height, "の有義波高が砕波限界（波形勾配 0.142）を超えています"};
    return std::nullopt;
}

std::optional<Fault> water_fault(const Wave& w, const Water& s) {
    // Depths below datum, as the calculation holds them.
    const auto depth = [&s](double level) { return s.datum - level; };
    // Depths grow downwards: datum 2.0, tide 0.5 and seabed -8.0 give 1.5 and 10.0, so 8.5 m of
    // water.
    const double tide = depth(s.tide);
    if (!(w.h > 0.0)) return Fault{Line::height, "の波高が0以下です"};
    if (!(depth(s.seabed) - tide > 0.0) || !(depth(s.wave_bed) - tide > 0.0)) return Fault{Line::tide, "の水深が0以下です"};
    if (w.goda) {
        if (!(depth(s.hb) - tide > 0.0)) return Fault{Line::hb, "のＨbでの水深が0以下です"};
        // This call takes the levels as they are, not the depths used above.
        if (const std::string f = goda_hb::fault(s.hb, s.mound_top, s.seabed, false, s.level_line); !f.empty())
            return Fault{Line::hb, "の" + f};
    }
    if (!w.length_given && !(w.t > 0.0)) return Fault{Line::period, "の周期が0以下です"};
    if (w.length_given && !(w.l > 0.0)) return Fault{Line::length, "の波長が0以下です"};
    return std::nullopt;
}

}  // namespace sea_state

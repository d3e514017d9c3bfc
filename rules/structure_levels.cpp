// The order of the section's levels (see structure_levels.h).
#include "structure_levels.h"

#include "goda_hb.h"
#include "line_ref.h"

namespace structure_levels {

bool no_ground(double mound, double seabed) { return mound == 0.0 && seabed == 0.0; }

std::optional<Fault> fault(const double (&lv)[kLevels], const int (&line)[kLevels]) {
    if (!(lv[kTop] > lv[kBottom]))
        return Fault{kTop, "上部工天端高が上部工下面高" + line_ref(line[kBottom]) + "以下になっています"};
    if (lv[kMound] != 0.0 && lv[kMound] < lv[kSeabed])
        return Fault{kMound, "マウンド天端高が地盤高" + line_ref(line[kSeabed]) + "より低くなっています"};
    if (lv[kCurtain] < goda_hb::mound_level(lv[kMound], lv[kSeabed])) {
        // The ground the plate stands over is the mound top where there is one.
        const bool mound = lv[kMound] != 0.0;
        const int other = line[mound ? kMound : kSeabed];
        const std::string ground = other <= 0 ? "地盤高（マウンド天端高）" : mound ? "マウンド天端高" : "地盤高";
        return Fault{kCurtain, "カーテン版下端高が" + ground + line_ref(other) + "より低くなっています"};
    }
    if (lv[kCurtain] > lv[kBottom])
        return Fault{kCurtain, "カーテン版下端高が上部工下面高" + line_ref(line[kBottom]) + "より高くなっています"};
    return std::nullopt;
}

}  // namespace structure_levels

// The curtain plate's limit-state inputs (see plate_limit.h).
#include "plate_limit.h"

#include "cfmt.h"
#include "wave_limit.h"

#include <cmath>

namespace plate_limit {

// Judges typed values one rule at a time, without shared state, and returns the text of the first
// fault found or an empty string. Quantities that must be positive are tested as !(v > 0.0), so a
// NaN is refused along with 0 and negatives.
std::string rebar_fault(double fy, double fu) {
    if (!(fy > 0.0)) return "カーテンウオールの断面計算ができません：鉄筋の引張降伏強度が 0 以下です";
    if (fy > fu) return "鉄筋の引張降伏強度が引張強度を超えています";
    return "";
}

std::string wave_fault(const Wave& w, bool goda) {
    if (!w.length_given && !(w.t > 0.0)) return "周期が0以下です";
    if (w.length_given && !(w.l > 0.0)) return "波長が0以下です";
    // The tests above come first so that the limit is computed from a positive period or
    // wavelength.
    if (wave_height_used(goda, w.breaking, w.hd) > steepest_wave_height(w.length_given, w.t, w.l))
        return "波高が砕波限界（波形勾配 0.142）を超えています";
    if (std::fabs(w.beta) > kMaxIncidentAngle) return "入射角βが90°を超えています";
    return "";
}

std::string height_fault(const char* table, int row, double hd) {
    if (hd > 0.0) return "";
    return cfmt("波圧を計算できません：%s %d の波高が 0 以下です", table, row);
}

std::string fatigue_depth_fault(bool goda, int range, double swl, double btm, double bed, double mound) {
    // Not a plain copy of bed and mound: the two subtractions can change the last bits, and so the
    // verdict when the water is almost level with the ground.
    const double ground = btm - (btm - bed), mound_top = btm - (btm - mound);
    // Goda needs water over both levels, the other formula over one. With swl 1.0, bed -8.0 and
    // mound 1.5, Goda is refused, while the other formula passes unless range is 2.
    const bool dry = goda ? !(swl - ground > 0.0) || !(swl - mound_top > 0.0)
                          : !(swl - (range == 2 ? mound_top : ground) > 0.0);
    return dry ? "疲労照査の検討潮位が地盤高（マウンド天端高）以下です（水深が 0 以下です）" : "";
}

std::string fatigue_lambda_fault(int k, double lambda) {
    if (!(lambda < 0.0)) return "";
    return k == 0 ? "疲労照査の波圧の補正係数λ1が負の値です" : "疲労照査の波圧の補正係数λ2が負の値です";
}

std::string chloride_safety_fault(double gamma) { return gamma > 0.0 ? "" : "塩化物イオンの安全係数γclが 0 以下です"; }

std::string chloride_fault(int k, double v) {
    static const char* const kFault[4] = {"塩化物イオンの鋼材腐食発生限界濃度が 0 以下です", "塩化物イオンの表面濃度が負の値です",
                                          "塩化物イオンの拡散係数が負の値です",
                                          "ひび割れが塩化物イオンの移動に及ぼす影響の定数が負の値です"};
    if (k < 0 || k > 3) return "";
    // Zero is a fault for k 0 alone; the other three values may be 0.
    return (k == 0 ? !(v > 0.0) : v < 0.0) ? kFault[k] : "";
}

}  // namespace plate_limit

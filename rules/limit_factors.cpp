// The table of partial factors a design reads, and the fault of a factor out of its bounds.
#include "limit_factors.h"

namespace limit_factors {

std::array<Row, 10> rows(bool seismic, bool other_wave, bool other_seismic, bool fatigue) {
    const bool other_at_seismic = seismic && other_seismic;
    // A load factor is read in the ultimate state of the time its load acts; of the other
    // states only the wave pressure's serviceability factor is read (the curtain plate's
    // serviceability check). The fatigue factors are read only for the fatigue wave ranks.
    return {{
        {"材料係数 γm（コンクリート）", true, {true, false, true, fatigue}},
        {"材料係数 γm（鉄筋）", true, {true, false, true, fatigue}},
        {"荷重係数 γf（自重）", false, {true, seismic, false, false}},
        {"荷重係数 γf（波圧）", false, {true, false, true, false}},
        {"荷重係数 γf（地震力）", false, {false, seismic, false, false}},
        {"荷重係数 γf（その他外力波圧作用時）", false, {other_wave, false, false, false}},
        {"荷重係数 γf（その他外力地震時）", false, {false, other_at_seismic, false, false}},
        {"部材係数 γb（曲げ･軸方向耐力）", false, {true, seismic, true, fatigue}},
        {"部材係数 γb（せん断耐力）", false, {true, seismic, true, fatigue}},
        {"構造物係数 γi", false, {true, seismic, true, fatigue}},
    }};
}

const char* fault(const Row& r, int s, double v) {
    if (!r.read[s]) return nullptr;
    if (!(v > 0.0)) return "が 0 以下です";
    if (v > kMaxFactor) return "が 3 を超えています";
    return nullptr;
}

}  // namespace limit_factors

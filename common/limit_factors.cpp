#include "limit_factors.h"

namespace limit_factors {

std::array<Row, 10> rows(bool seismic, bool other_wave, bool other_seismic) {
    const bool other_at_seismic = seismic && other_seismic;
    return {{
        {"材料係数 γm（コンクリート）", true, false, {true, false, true, true}},
        {"材料係数 γm（鉄筋）", true, false, {true, false, true, true}},
        {"荷重係数 γf（自重）", false, true, {true, seismic, true, true}},
        {"荷重係数 γf（波圧）", false, true, {true, false, true, true}},
        {"荷重係数 γf（地震力）", false, true, {false, seismic, false, false}},
        {"荷重係数 γf（その他外力波圧作用時）", false, true, {other_wave, false, other_wave, other_wave}},
        {"荷重係数 γf（その他外力地震時）", false, true, {false, other_at_seismic, false, false}},
        {"部材係数 γb（曲げ･軸方向耐力）", false, false, {true, seismic, true, true}},
        {"部材係数 γb（せん断耐力）", false, false, {true, seismic, true, true}},
        {"構造物係数 γi", false, false, {true, seismic, true, true}},
    }};
}

const char* fault(const Row& r, int s, double v) {
    if (r.acts[s] && !(v > 0.0)) return "が 0 以下です";
    if (r.load && !r.acts[s] && v < 0.0) return "が負の値です";
    return nullptr;
}

}  // namespace limit_factors

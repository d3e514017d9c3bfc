// The levels the hb rule compares, and the words that refuse ground at hb above the mound.
#include "goda_hb.h"

#include "line_ref.h"

#include <cstdio>

namespace goda_hb {

double mound_level(double mound_top, double seabed) { return mound_top == 0.0 ? seabed : mound_top; }

double wave_table_level(double typed, double seabed) { return typed == 0.0 ? seabed : typed; }

bool above_mound(double hb_level, double mound_level) { return hb_level - mound_level > kSameLevel; }

std::string fault(double hb_level, double mound_top, double seabed, bool as_level, int level_line) {
    const double level = mound_level(mound_top, seabed);
    if (!above_mound(hb_level, level)) return {};
    char text[192];
    std::snprintf(text, sizeof text, "hbでの地盤高 %.3f が%s %.3f", hb_level, mound_top == 0.0 ? "地盤高" : "マウンド天端高",
                  level);
    return std::string(text) + (level_line > 0 ? line_ref(level_line) : " ") + "より高い位置です（" + (as_level ? "この表では地盤高を標高で入力します。" : "") +
           "hbでの水深が壁前面の水深 d より浅いと、合田式の係数α2 が負になり波圧を小さく見積もります）";
}

}  // namespace goda_hb

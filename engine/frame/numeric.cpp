// Numeric helpers of the engine: dbl_int, zero_clr, lin_intp, seg_ang, to_depth.
#include "numeric.h"

#include "cal_items.h"
#include "cfmt.h"
#include "gaibu.h"
#include "cp932.h"
#include "winmain.h"

#include <cmath>
#include <cstring>

int dbl_int(double x, const char* item, int line) {
    // The negated comparison also refuses NaN, for which every comparison is false; the cast below
    // would be undefined for it.
    if (!(std::fabs(x) < kWholeLimit)) refuse_item(line, cfmt("（%s）実数 %g を整数にできません", item, x));
    return static_cast<int>(x);
}


void zero_clr_check(int n) {
    if (n > kZeroClrLimit) err_exitf("配列の０クリヤールーチンで n が大きすぎる  n=%d\n", n);
}

void zero_clr(void* p, int n) {
    zero_clr_check(n);
    // Without the test a negative n would turn into a huge size_t.
    if (n > 0) std::memset(p, 0, static_cast<size_t>(n));
}

void lin_intp(double x1, double y1, double x2, double y2, double x, double& y) {
    if (std::fabs(x2 - x1) < 1e-15) err_exitf("一次補間の計算エラー");
    y = y1 + (x - x1) * (y2 - y1) / (x2 - x1);
}

void seg_ang(double x1, double y1, double x2, double y2, double& len, double& ang) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    if (std::fabs(dx) + std::fabs(dy) < 0.00004) {
        len = 0.0;
        ang = 0.0;
        return;
    }
    len = std::sqrt(dx * dx + dy * dy);
    ang = std::atan2(dy, dx);
    // atan2 returns -pi to pi, so downward segments need a full turn added: dx = 0, dy = -1 gives
    // -1.571, then 4.712.
    if (ang < 0.0) ang += 6.283185307179586;
}

// With kijun_lv 2.0, elevation -3.0 gives depth 5.0.
double to_depth(double z) { return gaibu.kijun_lv - z; }

// Numeric helpers of the engine: rnd_dec, ipow, dbl_int, zero_clr, lin_intp, seg_ang, to_depth.
#include "numeric.h"

#include "gaibu.h"
#include "cp932.h"
#include "winmain.h"

#include <cmath>
#include <cstring>

double ipow(double x, int n) {
    long long m = n < 0 ? -static_cast<long long>(n) : n;
    double r = 1.0;
    double b = x;
    while (m != 0) {
        if (m % 2 == 1) r *= b;
        m /= 2;
        if (m != 0) b *= b;
    }
    return n < 0 ? 1.0 / r : r;
}

int dbl_int(double x, const char* item) {
    if (!(std::fabs(x) < kWholeLimit)) err_exitf("（%s）実数 %g を整数にできません", sj(item).c_str(), x);
    return static_cast<int>(x);
}

double rnd_dec(double x, int n) {
    if (!std::isfinite(x)) return x;  // nothing to round; never reached from the input
    const bool neg = x < 0.0;
    const double a = std::fabs(x);
    if (a == 0.0) return 0.0;
    const double p = ipow(10.0, n);
    const double e = a * p;
    if (!std::isfinite(e)) return x;  // far beyond the last decimal a double holds
    const int k = dbl_int(std::log10(e), "丸め");
    const double bias = 1.0 / ipow(10.0, 15 - k);
    const double f = std::floor(e + bias);
    const double d = e - f;
    double r;
    if (d > 0.4999 && d < 0.5001)
        r = std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
    else
        r = std::floor((e + 0.5) + bias);
    r /= p;
    return neg ? -r : r;
}

void zero_clr_check(int n) {
    if (n > kZeroClrLimit) err_exitf("配列の０クリヤールーチンで n が大きすぎる  n=%d\n", n);
}

void zero_clr(void* p, int n) {
    zero_clr_check(n);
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
    if (ang < 0.0) ang += 6.283185307179586;
}

double to_depth(double z) { return gaibu.kijun_lv - z; }

// Subgrade reaction coefficient K of one soil layer for one pile element.
//
// The road-bridge methods (K methods 4 and 5) size K by the loaded width sqrt(D / beta), and beta
// depends on K through the mean deformation modulus down to the depth 1/beta: the two are found
// together by fixed-point iteration from beta = 0.2. The mean modulus weighs every layer within
// 1/beta by its own factored modulus (E0 of a method 5 layer, 2800 N of any other), while the
// final K uses the layer's own modulus and factor only.
#include "cnvnek.h"

#include "cal_items.h"
#include "cfmt.h"
#include "gaibu.h"
#include "subgrade_alpha.h"
#include "winmain.h"

#include <cmath>

namespace {

// The iteration settles in a few passes, except where 1/beta falls on a layer boundary with a
// modulus contrast: the mean modulus jumps there and beta can swing between two values a few per
// cent apart for ever (K then differs by well under one per cent). Real soil profiles do that, so
// the run is not stopped: after the last pass the last beta stands.
constexpr int kBetaPasses = 200;
constexpr double kBetaTol = 5e-6;      // 1/m
constexpr double kBetaStart = 0.2;     // 1/m

double alpha_n() { return subgrade_alpha::used_n(gaibu.kh_alpha[0]); }    // E0 from N
double alpha_e0() { return subgrade_alpha::used_e0(gaibu.kh_alpha[1]); }  // E0 given

// The factored deformation modulus alpha E0 of layer k in the mean (kN/m2).
double factored_e0(const dositu& soil, int k) {
    if (soil.kmeth[k] == 4) return alpha_e0() * soil.kh[k];
    return alpha_n() * 2800.0 * soil.n_use[k];
}

// beta times the modulus-weighted length of the layers down to the depth 1/beta from the ground.
double mean_modulus(const dositu& soil, double beta) {
    const double d = 1.0 / beta;
    double sum = 0.0, s = 0.0;
    for (int k = 0; k < soil.n; ++k) {
        const double before = s;
        s += soil.t[k];
        if (s < d) {
            sum += factored_e0(soil, k) * soil.t[k];
        } else {
            sum += factored_e0(soil, k) * (d - before);
            break;
        }
    }
    return beta * sum;
}

// The moduli the mean weighs are those of every layer: a negative factor or a negative given E0
// makes the mean, and with it beta or K, meaningless. The refusal names the input.
void chk_moduli(const dositu& soil) {
    if (gaibu.kh_alpha[0] < 0.0) refuse_item(cal_items.kh_alpha, "地盤反力係数の推定に用いる係数α（N値→kh値）が負の値です");
    for (int k = 0; k < soil.n; ++k) {
        if (soil.kmeth[k] != 4) continue;
        if (gaibu.kh_alpha[1] < 0.0)
            refuse_item(cal_items.kh_alpha, "地盤反力係数の推定に用いる係数α（E0値→kh値）が負の値です");
        if (soil.kh[k] < 0.0) refuse_item(soil.line[k], cfmt("土質常数の第%d層の変形係数 E0 が負の値です", k + 1));
    }
}

// Road-bridge K of layer j: alpha E0 / 0.3 (B_H / 0.3)^(-3/4) with B_H = sqrt(D / beta).
double road_bridge(int j, const dositu& soil, double d, double e, double i) {
    chk_moduli(soil);
    const bool given_e0 = soil.kmeth[j] == 4;
    const double alpha = given_e0 ? alpha_e0() : alpha_n();
    const double e0 = given_e0 ? soil.kh[j] : 2800.0 * soil.n_use[j];
    double beta = kBetaStart;
    for (int pass = 0; pass < kBetaPasses; ++pass) {
        const double prev = beta;
        const double kh0 = mean_modulus(soil, beta) * 3.3333333333333335;
        const double bh = std::sqrt(d / beta);
        const double kh = kh0 * std::pow(bh / 0.3, -0.75);
        beta = std::pow(kh * d / 4.0 / e / i, 0.25);
        if (!std::isfinite(beta))
            refuse_item(soil.line[j], cfmt("土質常数の第%d層のK値が求まりません（βが求まりません）", j + 1));
        if (std::fabs(beta - prev) < kBetaTol) break;
    }
    double k = alpha / 0.3 * e0 * std::pow(std::sqrt(d / beta) / 0.3, -0.75);
    if (gaibu.nibai_sw == 1) k *= 2.0;
    return k;
}

}  // namespace

double cnvnek(int j, const dositu& soil, double d, double e, double i) {
    switch (soil.kmeth[j]) {
    case 0:
        return soil.kh[j];
    case 1:
    case 5:
        return 1.5 * soil.n_use[j] * 1000.0;
    case 2: {
        // The line has no value at N = 0 or below; K = 0 there (the limit of the line at 0).
        if (!(soil.n_use[j] > 0.0)) return 0.0;
        const double lk = std::log10(2000.0) + (std::log10(soil.n_use[j]) - std::log10(1.0)) *
                                                   (std::log10(100000.0) - std::log10(2000.0)) /
                                                   (std::log10(50.0) - std::log10(1.0));
        return std::pow(10.0, lk);
    }
    case 3:
    case 4:
        return road_bridge(j, soil, d, e, i);
    default:
        err_exitf("(cnvnek) K_swの値がおかしい   K_sw=%d", soil.kmeth[j]);
    }
}

double set_kh(double ang, double k) {
    const double a = std::fabs(ang);
    if (!(a <= 30.0)) refuse_item(cal_items.ang, cfmt("杭の傾斜角が -30 度から 30 度の範囲にありません（%.3f 度）", a));
    if (ang >= 0.0) {
        if (a <= 10.0) return k * (1.0 - 0.026 * a);
        if (a <= 20.0) return k * (0.98 - 0.024 * a);
        return k * (0.84 - 0.017 * a);
    }
    if (a <= 10.0) return k * (1.0 + 0.034 * a);
    if (a <= 20.0) return k * (0.95 + 0.039 * a);
    return k * (0.71 + 0.051 * a);
}

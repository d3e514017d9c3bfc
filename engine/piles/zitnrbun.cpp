// zitnrbun: fixed-end forces of one load piece on a frame element.
//
// Each end force is the integral of the intensity times the matching shape function of the
// clamped beam (linear for the axial, Hermite cubics for the lateral direction). The linear
// shapes are integrated with Newton-Cotes rules that are exact for them (Simpson for the axial
// integrands of degree 2, Boole for the lateral ones of degree 4); the square-root shape of the
// dynamic water pressure with six-point Gauss-Legendre.
#include "zitnrbun.h"

#include "numeric.h"
#include "winmain.h"

#include <array>
#include <cmath>

namespace {

// The messages of a negative square-root argument, one per Gauss point.
constexpr std::array<const char*, 6> kSqrtMsg = {
    "sort(x0-a+p2)の中が(-)  x0=%f  a=%f  p2=%f", "sort(x1-a+p2)の中が(-)  x1=%f  a=%f  p2=%f",
    "sort(x2-a+p2)の中が(-)  x2=%f  a=%f  p2=%f", "sort(x3-a+p2)の中が(-)  x3=%f  a=%f  p2=%f",
    "sort(x4-a+p2)の中が(-)  x4=%f  a=%f  p2=%f", "sort(x5-a+p2)の中が(-)  x5=%f  a=%f  p2=%f"};

// The four integrands of one point: intensity p at position x of an element of length len.
struct Ends {
    double r1 = 0, r2 = 0, r3 = 0, r4 = 0;
    void add_axial(double w, double p, double x, double len) {
        const double xi = x / len;
        r1 += w * p * (1.0 - xi);
        r2 += w * p * xi;
    }
    void add_lateral(double w, double p, double x, double len) {
        const double xi = x / len;
        r1 += w * p * ipow(1.0 - xi, 2) * (1.0 + 2.0 * xi);
        r2 += w * p * ipow(xi, 2) * (3.0 - 2.0 * xi);
        r3 += w * p * x * ipow(1.0 - xi, 2);
        r4 += w * p * (len - x) * ipow(xi, 2);
    }
};

}  // namespace

void zitnrbun(int sw, double a, double b, double c, double q0, double q1, double& r1, double& r2, double& r3,
              double& r4) {
    if (sw != 1 && sw != 2 && sw != 4 && sw != 5) err_exitf("荷重の種類がおかしい  sw=%d (zitnrbun.c)", sw);
    const double len = a + b + c;
    std::array<double, 6> gx{}, gp{};
    if (sw == 4 || sw == 5) {
        const double h = b / 2.0;
        const double mid = a + h;
        for (int k = 0; k < 6; ++k) {
            gx[k] = mid + kGaussX[k] * h;
            const double arg = gx[k] - a + q1;
            // The axial shape repeats the lateral entry's arguments; it is checked as well so that
            // no square root of a negative number can enter the frame.
            if (arg < 0.0) err_exitf(kSqrtMsg[k], gx[k], a, q1);
            gp[k] = q0 * std::sqrt(arg);
        }
    }
    Ends e;
    if (len != 0.0) {  // an element of no length carries nothing (and xi would be 0/0)
        const bool axial = sw == 1 || sw == 4;
        auto add = [&](double w, double p, double x) {
            if (axial)
                e.add_axial(w, p, x, len);
            else
                e.add_lateral(w, p, x, len);
        };
        if (sw == 1) {
            const double qm = (q0 + q1) / 2.0;
            add(1.0, q0, a);
            add(4.0, qm, a + b / 2.0);
            add(1.0, q1, a + b);
            e = Ends{e.r1 * b / 6.0, e.r2 * b / 6.0, 0.0, 0.0};
        } else if (sw == 2) {
            const double x4 = a + b, x2 = (a + x4) / 2.0, x1 = (a + x2) / 2.0, x3 = (x2 + x4) / 2.0;
            const double p2 = (q0 + q1) / 2.0, p1 = (q0 + p2) / 2.0, p3 = (p2 + q1) / 2.0;
            add(7.0, q0, a);
            add(32.0, p1, x1);
            add(12.0, p2, x2);
            add(32.0, p3, x3);
            add(7.0, q1, x4);
            const double f = b / 90.0;
            e = Ends{e.r1 * f, e.r2 * f, e.r3 * f, e.r4 * f};
        } else {
            for (int k = 0; k < 6; ++k) add(kGaussW[k], gp[k], gx[k]);
            const double h = b / 2.0;
            e = Ends{e.r1 * h, e.r2 * h, axial ? 0.0 : e.r3 * h, axial ? 0.0 : e.r4 * h};
        }
    }
    // 0.0 - v rather than -v: a piece that adds nothing gives +0, never -0.
    r1 = 0.0 - e.r1;
    r2 = 0.0 - e.r2;
    r3 = 0.0 - e.r3;
    r4 = e.r4;
}

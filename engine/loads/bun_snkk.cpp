// bun_snkk: the decomposition driver and its cutting step. Each step takes the highest vertex A
// of the ring, its neighbours B (after) and P (before), C after B and PP before P, and cuts the
// top region: a triangle when the top edge A-B slopes (case S); when it is level (case H), a
// slab down to the higher of P and C with side triangles where the sides slope, or first a
// side triangle alone where the side test finds the outline beside the side in the way.
#include "bun_snkk.h"

#include "cal_items.h"
#include "cp932.h"
#include "geom.h"
#include "winmain.h"

#include <cmath>

namespace {

constexpr double kE = 0.00001;  // level / plumb tolerance of the step

enum class Side { vertical, widening, other };  // other: left overhang, right narrowing
enum class Lv { level, p_higher, c_higher };

// One step's names and the writing of its pieces and result.
struct Step {
    xy& p;
    ring& w1;
    ring& wi;
    ring& wj;
    snkk_skk& s;
    ring& out;
    int A = 0, B = 0, C = 0, P = 0, PP = 0;

    double x(int v) const { return p.x[v]; }
    double y(int v) const { return p.y[v]; }
    bool level(int u, int v) const { return std::fabs(y(u) - y(v)) < kE; }
    bool plumb(int u, int v) const { return std::fabs(x(u) - x(v)) < kE; }
    int pt(double px, double py) { return set_xy(p, px, py); }
    int ins(const ring& src, ring& dst, double px, double py, int v) { return ins_zhy(p, src, dst, px, py, v); }
    void keep(int u, int v, const ring& r) { del_poi(u, v, r, out); }
    void tri(int a, int b, int c) { mov_snkk(s, a, b, c, 0); }
    void rect(int a, int b, int c, int d) { mov_snkk2(s, a, b, c, d); }
    // x of the point of side U-V at level h.
    double x_at(int u, int v, double h) const {
        const double dy = y(v) - y(u);
        if (dy == 0.0) refuse_item(cal_items.outline, "上部工の形状を長方形と三角形に分割できません");
        return x(u) + (h - y(u)) * (x(v) - x(u)) / dy;
    }

    void case_s();
    void case_h();
    void left_vertical(Side r, Lv lv);
    void left_widening(Side r, Lv lv);
    void left_overhang(Side r, Lv lv);
    void right_widening_p_higher(Side left);
    void right_narrowing_p_higher(Side left, int answer);
    void left_widening_c_higher(Side right);
    void left_overhang_c_higher(Side right, int answer);
};

void Step::case_s() {
    if (plumb(P, A)) {
        if (w1.n == 3) {
            tri(P, A, B);
            keep(P, B, w1);
            return;
        }
        const int q = ins(w1, wi, x(A), y(B), P);
        tri(q, A, B);
        keep(q, B, wi);
        return;
    }
    if (plumb(A, B)) {
        const int q = ins(w1, wi, x(A), y(P), A);
        tri(P, A, q);
        keep(P, q, wi);
        return;
    }
    tri(P, A, B);
    keep(P, B, w1);
}

void Step::case_h() {
    const Side left = plumb(P, A) ? Side::vertical : x(P) < x(A) ? Side::widening : Side::other;
    const Side right = plumb(B, C) ? Side::vertical : x(C) > x(B) ? Side::widening : Side::other;
    const Lv lv = level(P, C) ? Lv::level : y(P) > y(C) ? Lv::p_higher : Lv::c_higher;
    switch (left) {
    case Side::vertical: left_vertical(right, lv); break;
    case Side::widening: left_widening(right, lv); break;
    case Side::other: left_overhang(right, lv); break;
    }
}

void Step::left_vertical(Side r, Lv lv) {
    if (r == Side::vertical) {
        if (lv == Lv::level) {
            rect(P, A, B, C);
            keep(P, C, w1);
        } else if (lv == Lv::p_higher) {
            const int q = ins(w1, wi, x(B), y(P), B);
            rect(P, A, B, q);
            keep(P, q, wi);
        } else {
            const int q = ins(w1, wi, x(A), y(C), P);
            rect(q, A, B, C);
            keep(q, C, wi);
        }
    } else if (r == Side::widening) {
        if (lv == Lv::level) {
            const int f = pt(x(B), y(C));
            rect(P, A, B, f);
            tri(f, B, C);
            keep(P, C, w1);
        } else if (lv == Lv::p_higher) {
            right_widening_p_higher(Side::vertical);
        } else {
            const int q = ins(w1, wi, x(A), y(C), P);
            const int f = pt(x(B), y(C));
            rect(q, A, B, f);
            tri(f, B, C);
            keep(q, C, wi);
        }
    } else {  // narrowing
        if (lv == Lv::level) {
            if (plumb(P, C)) {
                tri(P, A, B);
            } else {
                const int t = pt(x(C), y(A));
                rect(P, A, t, C);
                tri(C, t, B);
            }
            keep(P, C, w1);
        } else if (lv == Lv::p_higher) {
            right_narrowing_p_higher(Side::vertical, snkk_trr(p, w1, P, B, 0, 0));
        } else {
            const int q = ins(w1, wi, x(A), y(C), P);
            const int t = ins(wi, wj, x(C), y(A), A);
            rect(q, A, t, C);
            tri(C, t, B);
            keep(q, C, wj);
        }
    }
}

void Step::left_widening(Side r, Lv lv) {
    if (r == Side::vertical) {
        if (lv == Lv::level) {
            const int q = pt(x(A), y(C));
            rect(q, A, B, C);
            tri(P, A, q);
            keep(P, C, w1);
        } else if (lv == Lv::p_higher) {
            const int e = ins(w1, wi, x(B), y(P), B);
            const int g = pt(x(A), y(P));
            rect(g, A, B, e);
            tri(P, A, g);
            keep(P, e, wi);
        } else {
            left_widening_c_higher(Side::vertical);
        }
    } else if (r == Side::widening) {
        if (lv == Lv::level) {
            const int q1 = pt(x(A), y(C));
            const int q2 = pt(x(B), y(C));
            rect(q1, A, B, q2);
            tri(P, A, q1);
            tri(q2, B, C);
            keep(P, C, w1);
        } else if (lv == Lv::p_higher) {
            right_widening_p_higher(Side::widening);
        } else {
            left_widening_c_higher(Side::widening);
        }
    } else {  // narrowing
        if (lv == Lv::level && x(A) < x(C)) {
            const int q = pt(x(A), y(P));
            const int t = pt(x(C), y(A));
            rect(q, A, t, C);
            tri(P, A, q);
            tri(C, t, B);
        } else {
            tri(P, A, B);
            if (C != P) tri(P, B, C);
        }
        keep(P, C, w1);
    }
}

void Step::left_overhang(Side r, Lv lv) {
    if (r == Side::vertical) {
        if (lv == Lv::level) {
            if (!plumb(P, C)) {
                const int t = pt(x(P), y(A));
                rect(P, t, B, C);
                tri(P, A, t);
            } else {
                tri(P, A, B);
            }
            keep(P, C, w1);
        } else if (lv == Lv::p_higher) {
            const int e = ins(w1, wi, x(B), y(P), B);
            const int t = pt(x(P), y(A));
            rect(P, t, B, e);
            tri(P, A, t);
            keep(P, e, wi);
        } else {
            left_overhang_c_higher(Side::vertical, snkk_trr(p, w1, P, B, 1, 0));
        }
    } else if (r == Side::widening) {
        if (lv == Lv::level && x(P) < x(B)) {
            const int f = pt(x(B), y(C));
            const int t = pt(x(P), y(A));
            rect(P, t, B, f);
            tri(P, A, t);
            tri(f, B, C);
        } else {
            tri(P, A, B);
            if (C != P) tri(P, B, C);
        }
        keep(P, C, w1);
    } else {  // narrowing
        if (lv == Lv::level) {
            const int t1 = pt(x(P), y(A));
            const int t2 = pt(x(C), y(A));
            rect(P, t1, t2, C);
            tri(P, A, t1);
            tri(C, t2, B);
            keep(P, C, w1);
        } else if (lv == Lv::p_higher) {
            right_narrowing_p_higher(Side::other, snkk_trr(p, w1, P, C, 0, 0));
        } else {
            left_overhang_c_higher(Side::other, snkk_trr(p, w1, P, C, 1, 1));
        }
    }
}

// Right side widening, P higher; left side vertical or widening.
void Step::right_widening_p_higher(Side left) {
    const int answer = snkk_trr(p, w1, P, B, 0, 1);
    if (answer == 1) {
        const int q = ins(w1, wi, x(B), y(C), C);
        tri(q, B, C);
        keep(B, q, wi);
    } else if (answer != 0) {
        const int q = ins(w1, out, x(B), y(C), B);
        tri(q, B, C);
    } else {
        const int e = ins(w1, wi, x_at(B, C, y(P)), y(P), B);
        const int f = pt(x(B), y(P));
        if (left == Side::vertical) {
            rect(P, A, B, f);
            tri(f, B, e);
        } else {
            const int g = pt(x(A), y(P));
            rect(g, A, B, f);
            tri(P, A, g);
            tri(f, B, e);
        }
        keep(P, e, wi);
    }
}

// Right side narrowing, P higher; left side vertical or overhang.
void Step::right_narrowing_p_higher(Side left, int answer) {
    if (answer != 0) {
        const int t = ins(w1, wi, x(C), y(A), A);
        tri(C, t, B);
        keep(t, C, wi);
        return;
    }
    const int e = ins(w1, wi, x_at(B, C, y(P)), y(P), B);
    const int g = pt(x(e), y(A));
    if (left == Side::vertical) {
        rect(P, A, g, e);
        tri(e, g, B);
    } else {
        const int sp = pt(x(P), y(A));
        rect(P, sp, g, e);
        tri(P, A, sp);
        tri(e, g, B);
    }
    keep(P, e, wi);
}

// Left side widening, C higher; right side vertical or widening.
void Step::left_widening_c_higher(Side right) {
    const int answer = snkk_trr(p, w1, A, C, 1, 1);
    if (answer == 1) {
        const int q = ins(w1, wi, x(A), y(P), PP);
        tri(P, A, q);
        keep(q, A, wi);
    } else if (answer != 0) {
        const int q = ins(w1, out, x(A), y(P), P);
        tri(P, A, q);
    } else {
        const int e = ins(w1, wi, x_at(A, P, y(C)), y(C), P);
        if (right == Side::vertical) {
            const int f = pt(x(A), y(C));
            rect(f, A, B, C);
            tri(e, A, f);
        } else {
            const int f1 = pt(x(A), y(C));
            const int f2 = pt(x(B), y(C));
            rect(f1, A, B, f2);
            tri(e, A, f1);
            tri(f2, B, C);
        }
        keep(e, C, wi);
    }
}

// Left side overhang, C higher; right side vertical or narrowing.
void Step::left_overhang_c_higher(Side right, int answer) {
    if (answer != 0) {
        const int t = ins(w1, wi, x(P), y(A), A);
        tri(P, A, t);
        keep(P, t, wi);
        return;
    }
    const int e = ins(w1, wi, x_at(A, P, y(C)), y(C), P);
    const int g = pt(x(e), y(A));
    if (right == Side::vertical) {
        rect(e, g, B, C);
        tri(e, A, g);
    } else {
        const int sp = pt(x(C), y(A));
        rect(e, g, sp, C);
        tri(e, A, g);
        tri(C, sp, B);
    }
    keep(e, C, wi);
}

// Twice the signed area of the polygon of the n point indices v (negative when clockwise with
// the elevation upward).
double area2(const xy& p, const int* v, int n) {
    double a = 0.0;
    for (int i = 0; i < n; ++i) {
        const int u = v[i], w = v[(i + 1) % n];
        a += p.x[u] * p.y[w] - p.x[w] * p.y[u];
    }
    return a;
}

double area2(const xy& p, const ring& r) { return area2(p, r.poi.data(), r.n); }

// Area of piece i of s, whatever its orientation.
double piece_area(const xy& p, const snkk_skk& s, int i) {
    return std::fabs(area2(p, s.poi[i].data(), s.type[i] == 1 ? 3 : 4)) / 2.0;
}

}  // namespace

void s_bun_snkk(xy& p, const ring& ws, ring& w1, ring& wi, ring& wj, snkk_skk& s, ring& out) {
    const int a = get_pi(p, ws, w1);
    if (w1.n < 3) {  // nothing with an area is left
        out = w1;
        return;
    }
    Step t{p, w1, wi, wj, s, out};
    t.A = w1.poi[a];
    t.B = w1.poi[(a + 1) % w1.n];
    t.C = w1.poi[(a + 2) % w1.n];
    t.P = w1.poi[(a + w1.n - 1) % w1.n];
    t.PP = w1.poi[(a + w1.n - 2) % w1.n];
    if (t.level(t.A, t.B))
        t.case_h();
    else
        t.case_s();
}

void bun_snkk(xy& p, const ring& block, snkk_skk& s) {
    s = snkk_skk{};
    ring w[2]{block, {}};
    if (w[0].n >= 3 && area2(p, w[0]) > 0.0) {
        // Counter-clockwise: the same outline walked the other way, point for point.
        for (int i = 1; i < w[0].n; ++i) w[0].poi[i] = block.poi[block.n - i];
    }
    ring w1{}, wi{}, wj{};
    int cur = 0;
    while (w[cur].n >= 3) {
        const int before = s.n;
        s_bun_snkk(p, w[cur], w1, wi, wj, s, w[1 - cur]);
        cur = 1 - cur;
        // Every step must cut something off; a shape the steps do not cover would else repeat
        // the same step for ever.
        double cut = 0.0;
        for (int i = before; i < s.n; ++i) cut += piece_area(p, s, i);
        if (w[cur].n >= 3 && !(cut > 1e-10))
            refuse_item(cal_items.outline, "上部工の形状を長方形と三角形に分割できません");
    }
}

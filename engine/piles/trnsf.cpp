// Transfer matrices of the pile elements, the pile-head stiffness and the states along the pile.
//
// Nothing is carried from the head down to the tip: a product of the elements' matrices grows as
// e^(beta L), and one layer of stiff soil a few hundred metres long passes the largest double.
// The tip leaves two unknowns free; the states they allow are carried up from the tip as two
// columns, made orthonormal again after every piece of beta h <= 1, so that neither column is
// lost in the other and none grows. At the head the two columns give the springs: their moment
// and shear against their deflection and slope. Under head forces the moment and shear fix the
// columns' two coefficients, and the walk back down divides them by the triangular factors of
// the orthonormalisations, which only shrink what they carry. So the springs and the states of a
// pile of any length come from one solution.
//
// A head whose springs cannot be inverted stops the run, naming the pile and its length: its
// state would otherwise be garbage that flows into every later result.
#include "cal_items.h"
#include "cal_ranges.h"
#include "cfmt.h"
#include "cp932.h"
#include "gaibu.h"
#include "gj_inv.h"
#include "pile.h"
#include "tmat.h"
#include "winmain.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using mat2 = std::array<double, 4>;   // 2 x 2, row-major

constexpr int kPivotExp = 6;  // pivot tolerance 1e-6 of the equilibrated 2 x 2 matrices

vec4 mul(const mat4& a, const vec4& z) {
    vec4 r{};
    for (int i = 0; i < 4; ++i) r[i] = a[i * 4] * z[0] + a[i * 4 + 1] * z[1] + a[i * 4 + 2] * z[2] + a[i * 4 + 3] * z[3];
    return r;
}

// The rows of the state vector that vanish at the tip.
std::array<int, 2> tip_rows(int tip) {
    switch (tip) {
    case 1: return {2, 3};  // free: M = S = 0
    case 2: return {0, 2};  // hinged: y = M = 0
    case 3: return {0, 1};  // fixed: y = theta = 0
    default: err_exitf("杭先端条件がおかしい  sw=%d (set_vmat)", tip);
    }
}

}  // namespace

void mk_fldmat(double beta, double l, double ei, mat4& out) {
    if (beta == 0.0) {
        out = {1.0, -l, -l * l / (2.0 * ei), -l * l * l / (6.0 * ei),
               0.0, 1.0, l / ei, l * l / (2.0 * ei),
               0.0, 0.0, 1.0, l,
               0.0, 0.0, 0.0, 1.0};
        return;
    }
    const double f = beta * l;
    const double cc = std::cos(f) * std::cosh(f);
    const double r = (std::sinh(f) * std::cos(f) + std::sin(f) * std::cosh(f)) / 2.0;
    const double u = std::sin(f) * std::sinh(f) / 2.0;
    const double w = (std::sin(f) * std::cosh(f) - std::sinh(f) * std::cos(f)) / 4.0;
    const double b2 = beta * beta, b3 = b2 * beta;
    out = {cc, -r / beta, -u / (ei * b2), -w / (ei * b3),
           4.0 * beta * w, cc, r / (ei * beta), u / (ei * b2),
           4.0 * ei * b2 * u, -4.0 * ei * beta * w, cc, r / beta,
           4.0 * ei * b3 * r, -4.0 * ei * b2 * u, -4.0 * beta * w, cc};
}

void make_trnsf(const kui_elm& elm, tmat& tm) {
    tm.n = elm.n;
    tm.tip = elm.tip;
    tm.beta.assign(static_cast<size_t>(elm.n), 0.0);
    tm.l = tm.ei = tm.beta;
    tm.along.clear();
    tm.pile = elm.pile;
    tm.len = elm.len;
    tm.embed = elm.l_all - elm.l_tsk;
    tm.whole = elm.gl > 0 || !(elm.l_tsk > 0.0);
    for (size_t i = 0; i < tm.beta.size(); ++i) {
        tm.beta[i] = elm.beta[i];
        tm.l[i] = elm.l[i];
        tm.ei[i] = elm.e[i] * elm.i[i];
    }
}

namespace {

constexpr double kMaxPieces = 1.0e5;

// The inverse of m, in place; false when it has none.
bool inverse2(mat2& m) {
    double scale[2];
    int row[2], col[2];
    return gj_inv(2, m, scale, row, col, kPivotExp) == 0;
}

using basis = std::array<double, 8>;  // 4 x 2, row-major: two states side by side

// b = q r with q orthonormal (in place of b) and r upper triangular (r[2] is 0); Gram-Schmidt
// done twice keeps the columns orthogonal to rounding. False when a column vanishes.
bool orthonormal(basis& b, mat2& r) {
    auto dot = [&](int i, int j) { return b[i] * b[j] + b[i + 2] * b[j + 2] + b[i + 4] * b[j + 4] + b[i + 6] * b[j + 6]; };
    const double n0 = std::sqrt(dot(0, 0));
    if (!(n0 > 0.0) || !std::isfinite(n0)) return false;
    for (int k = 0; k < 4; ++k) b[2 * k] /= n0;
    double r01 = 0.0;
    for (int pass = 0; pass < 2; ++pass) {
        const double d = dot(0, 1);
        for (int k = 0; k < 4; ++k) b[2 * k + 1] -= d * b[2 * k];
        r01 += d;
    }
    const double n1 = std::sqrt(dot(1, 1));
    if (!(n1 > 0.0) || !std::isfinite(n1)) return false;
    for (int k = 0; k < 4; ++k) b[2 * k + 1] /= n1;
    r = {n0, r01, 0.0, n1};
    return true;
}

constexpr const char* kNoBasis = "杭先端の条件を満たす杭の状態が、先端から杭頭まで求められません";
constexpr const char* kNotIndependent = "杭頭の変位と回転角が、杭先端の条件の下で独立に定まりません";
constexpr const char* kNoInverse = "杭頭の行列の逆行列が求められません";

// The pile cut into pieces, and the states the tip allows carried up through them.
struct walk {
    vec4 unit;                 // scale of y, theta, M, S to numbers of one order
    std::vector<tpiece> pieces;  // from the head down, their states still unset
    std::vector<basis> q;      // q[k]: orthonormal states at the top of piece k that meet the tip
    std::vector<mat2> r;       // r[k]: the triangular factor that made q[k]
};

// The walk from the tip up into w; false where the states the tip allows are lost on the way.
bool walk_up(const tmat& tm, walk& w) {
    const auto [a, b] = tip_rows(tm.tip);
    // The states are scaled to numbers of one order (y, theta / b0, M / (EI b0^2), S / (EI b0^3))
    // by the stiffest soil's beta and the head element's EI; a pile without soil takes 1 / L.
    double b0 = 0.0, len = 0.0;
    for (size_t i = 0; i < tm.beta.size(); ++i) {
        b0 = std::max(b0, tm.beta[i]);
        len += tm.l[i];
    }
    if (!(b0 > 0.0)) b0 = len > 0.0 ? 1.0 / len : 1.0;
    const double ei0 = tm.ei.empty() ? 1.0 : tm.ei[0];
    w.unit = {1.0, 1.0 / b0, 1.0 / (ei0 * b0 * b0), 1.0 / (ei0 * b0 * b0 * b0)};

    // The pieces, from the head down.
    w.pieces.clear();
    double top = 0.0;
    for (size_t i = 0; i < tm.beta.size(); ++i) {
        const double beta = tm.beta[i] > 0.0 ? tm.beta[i] : b0;
        // At most kMaxPieces an element (beta 100 / m over 1000 m): beyond any soil and pile.
        const double span = std::ceil(beta * tm.l[i]);
        const int np = span > 1.0 ? static_cast<int>(std::min(span, kMaxPieces)) : 1;
        const double h = tm.l[i] / np;
        for (int j = 0; j < np; ++j)
            w.pieces.push_back({top + j * h, tm.beta[i], tm.ei[i], static_cast<int>(i), vec4{}});
        top += tm.l[i];
    }
    const size_t np = w.pieces.size();

    // Up from the tip.
    w.q.assign(np + 1, basis{});
    w.r.assign(np, mat2{});
    basis& tip = w.q[np];
    int c = 0;
    for (int k = 0; k < 4; ++k)
        if (k != a && k != b) tip[2 * k + c++] = 1.0;
    for (size_t k = np; k-- > 0;) {
        const tpiece& pc = w.pieces[k];
        const double h = (k + 1 < np ? w.pieces[k + 1].top : top) - pc.top;
        mat4 up;
        mk_fldmat(pc.beta, -h, pc.ei, up);  // the piece's matrix backwards: its inverse
        basis nb{};
        for (int col = 0; col < 2; ++col) {
            vec4 z;
            for (int i = 0; i < 4; ++i) z[i] = w.q[k + 1][2 * i + col] / w.unit[i];
            z = mul(up, z);
            for (int i = 0; i < 4; ++i) nb[2 * i + col] = z[i] * w.unit[i];
        }
        if (!orthonormal(nb, w.r[k])) return false;
        w.q[k] = nb;
    }
    return true;
}

// The matrix Q of (M, S) = -Q (y, theta) at the head: the states the tip allows, seen at the
// head. Their deflection and slope are independent unless the tip holds the head still. Why
// there is none (a constant text), or nullptr.
const char* head_q(const walk& w, mat2& q) {
    if (w.pieces.empty()) return kNoBasis;
    const basis& h = w.q[0];
    const vec4& u = w.unit;
    mat2 yt = {h[0], h[1], h[2], h[3]};
    if (!inverse2(yt)) return kNotIndependent;
    const mat2 ms{h[4], h[5], h[6], h[7]};
    // K = (M, S rows of the basis) (y, theta rows)^-1, back in the states' own units.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            const double k = (ms[2 * i] * yt[j] + ms[2 * i + 1] * yt[2 + j]) * u[j] / u[2 + i];
            q[2 * i + j] = -k;
        }
    for (double v : q)
        if (!std::isfinite(v)) return kNoInverse;
    return nullptr;
}

// The head of tm solved into w and q: why it has no solution (a constant text), or nullptr.
// Under head forces (loaded) the head needs a stiffness, and the moment and the shear must fix
// the two states the tip allows.
const char* solve_head(const tmat& tm, bool loaded, walk& w, mat2& q) {
    if (!walk_up(tm, w)) return kNoBasis;
    if (const char* why = head_q(w, q)) return why;
    if (!loaded) return nullptr;
    mat2 inv = q;
    const basis& h0 = w.q[0];
    const double det = h0[4] * h0[7] - h0[5] * h0[6];
    if (!inverse2(inv) || !(det != 0.0) || !std::isfinite(det)) return kNoInverse;
    return nullptr;
}

bool solves(const tmat& tm, bool loaded) {
    if (tm.tip < 1 || tm.tip > 3) return false;   // refused where the run solves it
    walk w;
    mat2 q{};
    return solve_head(tm, loaded, w, q) == nullptr;
}

// Whether a changed pile of tm stands as the run solves each pile: its springs, its states
// under head forces, and the states of its part in the ground under the forces at the ground.
bool stands(const tmat& tm) {
    if (!solves(tm, false) || !solves(tm, true)) return false;
    double total = 0.0;
    for (double l : tm.l) total += l;
    const double above = total - tm.embed;   // the part above the ground, m
    tmat ground = tm;
    ground.beta.clear(), ground.ei.clear(), ground.l.clear();
    double top = 0.0;
    for (size_t i = 0; i < tm.l.size(); ++i) {
        if (top >= above - 1e-9 * std::max(total, 1.0)) {
            ground.beta.push_back(tm.beta[i]);
            ground.ei.push_back(tm.ei[i]);
            ground.l.push_back(tm.l[i]);
        }
        top += tm.l[i];
    }
    ground.n = static_cast<int>(ground.l.size());
    return ground.l.empty() || ground.l.size() == tm.l.size() || solves(ground, true);
}

// The least length (to the millimetre, up) by which the pile reaching further into the soil of
// its tip stands, within the longest pile the calculation input takes; nothing where
// its tip stands in no soil or no such length does.
std::optional<double> longer_cure(const tmat& tm) {
    if (tm.l.empty() || !(tm.beta.back() > 0.0)) return std::nullopt;
    const double room = cal_range::kLength - tm.len;
    if (!(room > 0.0)) return std::nullopt;
    tmat t = tm;
    const auto cures = [&](double d) {
        t.l.back() = tm.l.back() + d;
        t.embed = tm.embed + d;
        return stands(t);
    };
    double lo = 0.0, hi = std::min(0.001, room);
    while (!cures(hi)) {
        if (hi >= room) return std::nullopt;
        lo = hi;
        hi = std::min(2.0 * hi, room);
    }
    while (hi - lo > 0.0005) {
        const double mid = (lo + hi) / 2.0;
        (cures(mid) ? hi : lo) = mid;
    }
    const double mm = std::ceil(hi * 1000.0) / 1000.0;
    return mm <= room && cures(mm) ? mm : hi;
}

// The least of the factors of the subgrade reaction coefficient tried with which the pile
// stands; nothing where none does.
std::optional<double> stiffer_cure(const tmat& tm) {
    for (double f : kKTrials) {
        tmat t = tm;
        stiffer_soil(t, f);
        if (stands(t)) return f;
    }
    return std::nullopt;
}

// A refusal of the pile solution (what, UTF-8), where the caller said which pile it solves: the
// pile, its length as typed, its embedment in the ground and its tip condition, at the line of
// the pile lengths, and what the user can change. The head cannot be solved where the soil
// holds too little of the pile for the tip condition to keep it (a free or hinged tip only a few
// centimetres in the ground lets the pile turn about it, as does soil without K). Each change
// named is tried on the pile, alone, and named only where the pile then stands in every way the
// run solves it: a longer pile
// (the least length that does), the other tip condition, a stiffer soil (the least factor of
// its K that does).
[[noreturn]] void refuse(const tmat& tm, const char* what) {
    if (tm.pile < 0) err_exit(sj(what));
    static const char* const kTip[4] = {"", "自由", "ヒンジ", "固定"};
    const char* tip = tm.tip >= 1 && tm.tip <= 3 ? kTip[tm.tip] : "";
    std::vector<std::string> cures;
    if (const std::optional<double> d = longer_cure(tm))
        cures.push_back(cfmt("杭長を %.3f m 以上（地盤への根入れ %.3f m 以上）に", tm.len + *d, tm.embed + *d));
    // The other tip is tried on a model of the whole pile only: the part in the ground alone
    // may stand with it where the whole pile does not.
    if (tm.whole && (tm.tip == 1 || tm.tip == 2)) {
        tmat t = tm;
        t.tip = 3 - tm.tip;
        if (stands(t)) cures.push_back(cfmt("杭先端支持方法を%sに", kTip[t.tip]));
    }
    if (const std::optional<double> f = stiffer_cure(tm)) cures.push_back(cfmt("土質常数のK値を %.0f 倍以上に", *f));
    std::string change;
    for (const std::string& c : cures) change += (change.empty() ? "" : "するか、") + c;
    // Where none of them solves the head, the soil is not what fails it.
    change = cures.empty() ? std::string("杭径、杭厚さ、杭の配置と土質条件を確認してください")
                           : "地盤が杭を支えきれません。" + change + "してください";
    refuse_item(cal_items.len, cfmt("%s（杭長 %.3f m、地盤への根入れ %.3f m、杭先端支持方法 %s）：%s。",
                                    tm.pile == 0 ? "前杭" : "後杭", tm.len, tm.embed, tip, what) +
                                   change);
}

// The states along the pile under the head moment m and shear s, into tm.along.
void states(double m, double s, walk& w, tmat& tm) {
    const size_t np = w.pieces.size();
    // At the head the moment and the shear fix the two coefficients.
    const basis& h0 = w.q[0];
    const double mm = m * w.unit[2], ss = s * w.unit[3];
    const double det = h0[4] * h0[7] - h0[5] * h0[6];
    double c0 = (mm * h0[7] - h0[5] * ss) / det, c1 = (h0[4] * ss - mm * h0[6]) / det;
    if (!std::isfinite(c0) || !std::isfinite(c1)) refuse(tm, kNoInverse);

    // Down again through the triangular factors.
    for (size_t k = 0; k < np; ++k) {
        if (k > 0) {
            const mat2& f = w.r[k - 1];
            c1 = c1 / f[3];
            c0 = (c0 - f[1] * c1) / f[0];
        }
        vec4& z = w.pieces[k].z;
        for (int i = 0; i < 4; ++i) z[i] = (w.q[k][2 * i] * c0 + w.q[k][2 * i + 1] * c1) / w.unit[i];
    }
    w.pieces[0].z[2] = m;  // the head's own forces, not their rounding
    w.pieces[0].z[3] = s;
    tm.along = std::move(w.pieces);
}

}  // namespace

namespace {

// The head springs K3, K4, K1, K2 of Q; + 0.0: a spring of 0 is +0, never -0.
void springs_of(const mat2& q, double (&out)[4]) {
    out[0] = 0.0 - q[0];
    out[1] = q[1] + 0.0;
    out[2] = q[2] + 0.0;
    out[3] = 0.0 - q[3];
}

}  // namespace

void stiffer_soil(tmat& tm, double f) {
    for (double& b : tm.beta) b *= std::pow(f, 0.25);
}

bool try_springs(const tmat& tm, double (&out)[4]) {
    if (tm.tip < 1 || tm.tip > 3) return false;
    walk w;
    mat2 q{};
    if (solve_head(tm, false, w, q)) return false;
    springs_of(q, out);
    return true;
}

void set_vamt(int sw, double m, double s, tmat& tm, double (&out)[4]) {
    walk w;
    mat2 q{};
    if (const char* why = solve_head(tm, sw == 1, w, q)) refuse(tm, why);
    if (sw != 1) {
        springs_of(q, out);
        return;
    }
    for (int k = 0; k < 4; ++k) out[k] = q[k];
    states(m, s, w, tm);
}

vec4 state_at(const tmat& tm, double d, int* elem) {
    if (elem) *elem = 0;
    if (tm.along.empty()) return vec4{};
    auto it = std::upper_bound(tm.along.begin(), tm.along.end(), d, [](double x, const tpiece& p) { return x < p.top; });
    const tpiece& pc = it == tm.along.begin() ? *it : *(it - 1);
    if (elem) *elem = pc.elem;
    mat4 f;
    mk_fldmat(pc.beta, d - pc.top, pc.ei, f);
    return mul(f, pc.z);
}

void set_k124(kui_kiso& kiso) {
    tmat tm{};
    for (int i = 0; i < kiso.fix->n; ++i) {
        make_trnsf(kiso.elm[i], tm);
        set_vamt(0, 0.0, 0.0, tm, kiso.k1234[i]);
    }
}

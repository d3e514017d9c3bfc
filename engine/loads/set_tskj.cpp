// The five routines that describe the wave pressure of a case by depth and map it onto the
// front pile, and their common frame. Each routine only decides its zones and depth entries
// (from the tables of its formula); allocating, mapping and closing are shared.
#include "set_tskj.h"

#include "alloc.h"
#include "gaibu.h"
#include "kuroda.h"
#include "load_rec.h"
#include "numeric.h"

#include <cmath>
#include <vector>

namespace {

double r3(double v) { return rnd_dec(v, 3); }

struct Ent {
    double d0, d1;    // depths of the start and the end, m
    double p0, p1;    // pressures there, kN/m2
    bool mapped;      // loads the pile (false: below the plate bottom)
};

// A distribution as a routine builds it.
struct Dist {
    std::vector<Ent> e;
    double closing = 0.0;       // pressure at nami_btm
    bool closing_last = false;  // the closing pressure is the end pressure of the last entry
    int zones = 0;              // size of the depth table requested
    int pile_req = 0;           // size of the pile table requested for a vertical pile
};

// When the plate bottom b lies above the upper end of the last zone, the entry of that zone
// runs upward from the boundary to b. The plate then carries the distribution down to b only:
// the entry that crosses b is split there (the pressure interpolated), what lies below b stays
// in the depth table without loading the pile, the upward entry is dropped and the closing
// entry continues the distribution from that boundary. Returns the start of the closing entry.
void end_at_plate(Dist& d, double b, double& close_d, double& close_p) {
    const Ent up = d.e.back();
    d.e.pop_back();
    close_d = up.d0;
    close_p = up.p0;
    std::vector<Ent> out;
    for (const Ent& e : d.e) {
        if (e.d0 < b && b < e.d1) {
            const double pb = r3_line(e.d0, e.p0, e.d1, e.p1, b);
            out.push_back({e.d0, b, e.p0, pb, e.mapped});
            out.push_back({b, e.d1, pb, e.p1, false});
        } else {
            out.push_back({e.d0, e.d1, e.p0, e.p1, e.mapped && e.d0 < b});
        }
    }
    d.e = out;
}

// Allocates both tables, writes the depth entries and their closing entry, maps the entries
// that load the pile. k returns the number of pile entries.
void finish(double ang, tskj& pile, tskj& depth, Dist& d, int& k) {
    const double rad = ang * gaibu.deg_rad;
    const double s = std::sin(rad), c = std::cos(rad);
    const double b = gaibu.cw_btm, pitch = gaibu.kui_pitch;
    mal_tskj(depth, d.zones);
    mal_tskj(pile, ang != 0.0 ? 2 * d.pile_req : d.pile_req);
    double close_d = 0.0, close_p = 0.0;
    if (!d.e.empty() && d.e.back().d1 < d.e.back().d0) {
        end_at_plate(d, b, close_d, close_p);
    } else if (!d.e.empty()) {
        close_d = d.e.back().d1;
        close_p = d.e.back().p1;
    }
    const int n = static_cast<int>(d.e.size());
    for (int j = 0; j < n; ++j) put_tskj(depth, j, 2, d.e[j].d0, d.e[j].d1, d.e[j].p0, d.e[j].p1);
    depth.n = n;
    put_tskj(depth, n, 2, close_d, gaibu.nami_btm, close_p, d.closing_last ? close_p : d.closing);
    k = 0;
    for (const Ent& e : d.e) {
        if (!e.mapped) continue;
        put_tskj(pile, k++, 2, e.d0 / c, e.d1 / c, pitch * e.p0 * c * c, pitch * e.p1 * c * c);
        if (std::fabs(s) > 0.00001)
            put_tskj(pile, k++, 1, e.d0 / c, e.d1 / c, pitch * e.p0 * s * c, pitch * e.p1 * s * c);
    }
}

}  // namespace

void put_tskj(tskj& t, int k, int sw, double x0, double x1, double q0, double q1) {
    const size_t need = static_cast<size_t>(k) + 1;
    if (t.sw.size() < need) t.sw.resize(need, 0);
    if (t.x.size() < need) t.x.resize(need, {0.0, 0.0});
    if (t.q.size() < need) t.q.resize(need, {0.0, 0.0});
    t.sw[k] = sw;
    t.x[k] = {x0, x1};
    t.q[k] = {q0, q1};
}

int get_wl_sw(int a, double& wl) {
    wl = gaibu.tide_lv[gaibu.case_tide[a]];
    return wl > 0.0001 ? 2 : 1;
}

void set_tskj_gdc(double ang, tskj& pile, tskj& depth, const aid& r, int a, int& k) {
    double wl;
    const int sw = get_wl_sw(a, wl);
    const double b = gaibu.cw_btm, D = gaibu.nami_btm, eta = r.eta, p1 = r.p1;
    auto L1 = [&](double z) { return r3_line(wl, -p1, D, -r.p2, z); };
    Dist d;
    d.zones = sw;
    d.pile_req = 2 * sw;
    d.closing = -r.p2;
    if (sw == 2) {
        if (wl - eta > 0.0)
            d.e.push_back({wl - eta, wl, 0.0, -p1, true});
        else
            d.e.push_back({0.0, wl, r3(-p1 * (eta - wl) / eta), -p1, true});
        d.e.push_back({wl, b, -p1, L1(b), true});
    } else {
        d.e.push_back({0.0, b, L1(0.0), L1(b), true});
    }
    finish(ang, pile, depth, d, k);
}

void set_tskj_gdt(double ang, tskj& pile, tskj& depth, const aid& r, int a, int& k) {
    double wl;
    get_wl_sw(a, wl);
    const double b = gaibu.cw_btm, eta = r.eta, p = r.p3, ds = wl + eta;
    // Linear from 0 at the still-water level to p at d* = wl + eta (eta > 0 for a trough).
    auto lin = [&](double z) { return r3((z - wl) * p / eta); };
    Dist d;
    d.zones = ds <= 0.0 ? 1 : 2;
    d.pile_req = 1 + d.zones;
    d.closing_last = true;
    if (ds <= 0.0) {
        d.e.push_back({0.0, b, p, p, true});
    } else if (wl >= 0.0 && b < wl) {
        // The plate does not reach the water: the distribution alone, nothing on the pile.
        d.e.push_back({wl, ds, 0.0, p, false});
    } else if (wl >= 0.0 && b <= ds) {
        d.e.push_back({wl, b, 0.0, lin(b), true});
        d.e.push_back({b, ds, lin(b), p, false});
    } else if (wl >= 0.0) {
        d.e.push_back({wl, ds, 0.0, p, true});
        d.e.push_back({ds, b, p, p, true});
    } else if (b <= ds) {
        d.e.push_back({0.0, b, lin(0.0), lin(b), true});
        d.e.push_back({b, ds, lin(b), p, false});
    } else {
        d.e.push_back({0.0, r3(ds), lin(0.0), p, true});
        d.e.push_back({r3(ds), b, p, p, true});
    }
    finish(ang, pile, depth, d, k);
}

void set_tskj_stc(double ang, tskj& pile, tskj& depth, const gyo_nami& r, int a, int& k) {
    double wl;
    const int sw = get_wl_sw(a, wl);
    const double b = gaibu.cw_btm, H = r.H, dl = r.delta, p1 = r.p1, pb = r.pb;
    // The Sainflou line, abscissa below the still-water level.
    auto L1 = [&](double z) { return r3_line(0.0, -p1, r.h, -r.p2, z); };
    const double top = wl - H - dl, up = wl - H / 2, lo = wl + H / 2;
    const double p_up = r3(-p1 * (H / 2 + dl) / (H + dl));
    Dist d;
    d.zones = up > 0.0 ? 3 : lo > 0.0 ? 2 : 1;
    d.pile_req = sw + d.zones;
    d.closing = -r.p2;
    if (up > 0.0) {
        if (top > 0.0)
            d.e.push_back({top, up, 0.0, p_up, true});
        else
            d.e.push_back({0.0, up, r3(-p1 * (H + dl - wl) / (H + dl)), p_up, true});
        d.e.push_back({up, lo, -pb, -pb, true});
        d.e.push_back({lo, b, L1(H / 2), L1(r.cw), true});
    } else if (lo > 0.0) {
        d.e.push_back({0.0, lo, -pb, -pb, true});
        d.e.push_back({lo, b, L1(H / 2), L1(r.cw), true});
    } else {
        d.e.push_back({0.0, b, L1(-wl), L1(r.cw), true});
    }
    finish(ang, pile, depth, d, k);
}

void set_tskj_stt(double ang, tskj& pile, tskj& depth, const gyo_nami& r, int a, int& k) {
    double wl;
    const int sw = get_wl_sw(a, wl);
    const double b = gaibu.cw_btm, t = r.H - r.delta, p1 = r.p1;
    auto L1 = [&](double z) { return trough_line(gaibu.case_tide[a], t, p1, r.h, r.p2, z); };
    Dist d;
    d.zones = (wl > 0.0 || wl + t > 0.0) ? 2 : 1;
    d.pile_req = sw + d.zones;
    d.closing = r.p2;
    if (wl > 0.0) {
        d.e.push_back({wl, wl + t, 0.0, p1, true});
        d.e.push_back({wl + t, b, p1, L1(r.cw), true});
    } else if (wl + t > 0.0) {
        d.e.push_back({0.0, wl + t, -wl * p1 / t, p1, true});
        d.e.push_back({wl + t, b, p1, L1(r.cw), true});
    } else {
        d.e.push_back({0.0, b, L1(-wl), L1(r.cw), true});
    }
    finish(ang, pile, depth, d, k);
}

void set_tskj_brk(double ang, tskj& pile, tskj& depth, const sih& r, int a, int& k) {
    double wl;
    const int sw = get_wl_sw(a, wl);
    Dist d;
    d.zones = sw;
    d.pile_req = 2 * sw;
    d.closing = -r.p;
    d.e.push_back({wl - r.eta > 0.0 ? wl - r.eta : 0.0, gaibu.cw_btm, -r.p, -r.p, true});
    finish(ang, pile, depth, d, k);
}

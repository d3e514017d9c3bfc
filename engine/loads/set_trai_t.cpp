// Equilibrium tables: one row per force, rows in a fixed order that the result files and the
// report follow. The table adds and multiplies what its producers stored, rounding nothing.
#include "set_trai_t.h"

#include "cp932.h"
#include "gaibu.h"
#include "winmain.h"

#include <new>
#include <string>

namespace {

// One table being filled; a row that is not written leaves nothing behind.
class Rows {
public:
    explicit Rows(trai_t& t) : t_(t) {}
    void add(const std::string& name, double v, double h, double mv, double mh) {
        // The rules give at most seven rows; the room is 20.
        if (t_.n >= kTraiRoom) err_exitf("釣合い表の行数が%dを超えました", kTraiRoom);
        const int r = t_.n++;
        t_.name[r] = cut_bytes(name, kTraiNameRoom);
        t_.v[r] = v;
        t_.h[r] = h;
        t_.mv[r] = mv;
        t_.mh[r] = mh;
    }

private:
    trai_t& t_;
};

const std::string& nm(const char* utf8) { return sj(utf8); }

// The records a case's rows are built from.
struct Src {
    const xy& pts;
    const c_jijyu& w;
    const per_tide<c_jijyu>& fb;
    const per_tide<yoatsu>& uy;
    const sonota& so;
    per_case<kajyu>& kaj;
    const dsiat& ds;
};

// Components of the other force that a row carries.
constexpr int kV = 1, kH = 2;

// Row of the other force at time t (0 wave, 1 seismic) with the components comp (kV, kH or
// both); the others are 0.
void force_row(Rows& r, const Src& s, int t, int comp) {
    const double x0 = s.pts.x[0], y0 = s.pts.y[0];
    const double v = comp & kV ? s.so.v[t] : 0.0, h = comp & kH ? s.so.h[t] : 0.0;
    r.add(s.so.name[t], v, h, comp & kV ? (s.so.x[t] - x0) * v : 0.0, comp & kH ? (s.so.y[t] - y0) * h : 0.0);
}

void buoyancy_row(Rows& r, const Src& s, int t) {
    if (const c_jijyu* b = s.fb[t].get()) r.add(nm("浮　力"), -b->sum_w, 0.0, -b->sum_wx, 0.0);
}

// The uplift of wave case i: only a trough carries it, where its level has an uplift record.
void uplift_row(Rows& r, const Src& s, int i) {
    const int t = gaibu.case_tide[i], kind = gaibu.case_kind[i];
    if (i < gaibu.nami_cnt && (kind == 2 || kind == 4) && s.uy[t]) r.add(nm("揚圧力"), -s.uy[t]->Pu, 0.0, -s.uy[t]->Mu, 0.0);
}

// The wave-pressure row of case i, when its record has segments.
bool wave_row(Rows& r, const Src& s, int i) {
    const kajyu* k = s.kaj[i].get();
    if (!k || k->n <= 0) return false;
    // Element n holds the totals; a record without it is a fault of its producer.
    if (k->n >= static_cast<int>(k->f.size()) || k->n >= static_cast<int>(k->m.size()))
        err_exitf("波圧の合計がありません（kajyu n=%d）", k->n);
    r.add(nm("波　圧"), 0.0, k->f[k->n][0], 0.0, k->m[k->n][0]);
    return true;
}

// Dynamic water pressure with the sign of the seismic direction.
void dynamic_row(Rows& r, const Src& s, double sg) {
    if (s.ds.y > 0.0) r.add(nm("動水圧"), 0.0, sg * s.ds.P, 0.0, sg * s.ds.M);
}

void stability_case(Rows& r, const Src& s, int i) {
    const int t = gaibu.case_tide[i];
    const bool wave = i < gaibu.nami_cnt;
    const double sg = i == gaibu.nami_cnt ? 1.0 : -1.0;   // seismic direction of the inertia
    if (wave)
        r.add(nm("壁　体"), s.w.sum_w, 0.0, s.w.sum_wx, 0.0);
    else
        r.add(nm("壁　体"), s.w.sum_w, sg * s.w.sum_hw, s.w.sum_wx, sg * s.w.sum_hwy);
    buoyancy_row(r, s, t);
    uplift_row(r, s, i);
    // The other force keeps its direction in both seismic cases, as in the pile-design cases:
    // it is a given load, not an inertia force.
    for (int k = 0; k < s.so.flag && k < 1; ++k) force_row(r, s, wave ? 0 : 1, kV | kH);
    if (wave) {
        if (wave_row(r, s, i)) {
            kajyu& k = *s.kaj[i];
            k.sum[0] = k.f[k.n][0];
            k.sum[2] = k.m[k.n][0];
        }
    } else {
        dynamic_row(r, s, sg);
    }
}

void pile_design_case(Rows& r, const Src& s, const kj_ptn_row& p) {
    const double sg = p.side == 1 ? -1.0 : 1.0;
    switch (p.kind) {
    case 0:
        r.add(nm("壁　体"), s.w.sum_w, 0.0, s.w.sum_wx, 0.0);
        buoyancy_row(r, s, p.tide);
        break;
    case 1:
        // The uplift under a trough is part of that trough's wave load and takes its factors.
        uplift_row(r, s, p.link);
        wave_row(r, s, p.link);
        break;
    case 2: force_row(r, s, 0, kV); break;
    case 3: force_row(r, s, 0, kH); break;
    case 4:
        dynamic_row(r, s, sg);
        r.add(nm("壁　体"), 0.0, sg * s.w.sum_hw, 0.0, sg * s.w.sum_hwy);
        break;
    case 5: force_row(r, s, 1, kV); break;
    case 6: force_row(r, s, 1, kH); break;
    default: break;
    }
}

void totals(trai_t& t, kui_f& f) {
    t.sum_v = t.sum_h = t.sum_mv = t.sum_mh = t.sum_c5 = t.sum_c6 = t.sum_c7 = 0.0;
    for (int r = 0; r < t.n; ++r) {
        t.sum_v += t.v[r];
        t.sum_h += t.h[r];
        t.sum_mv += t.mv[r];
        t.sum_mh += t.mh[r];
        t.sum_c5 += t.c5[r];
        t.sum_c6 += t.c6[r];
        t.sum_c7 += t.c7[r];
    }
    const double P = gaibu.kui_pitch;
    f.pitch = P;
    const double sums[7] = {t.sum_v, t.sum_h, t.sum_mv, t.sum_mh, t.sum_c5, t.sum_c6, t.sum_c7};
    double* cols[7] = {f.v, f.h, f.mv, f.mh, f.c5, f.c6, f.c7};
    for (int c = 0; c < 7; ++c) {
        cols[c][0] = sums[c];
        cols[c][1] = P * sums[c];
    }
}

}  // namespace

void mal_trai_t(std::vector<trai_t>& tt, std::vector<kui_f>& kf) {
    tt.clear();
    kf.clear();
    for (int a = 0; a < gaibu.case_cnt; ++a) {
        try {
            tt.emplace_back();
        } catch (const std::bad_alloc&) {
            err_exitf("釣合い表（trai_t[%d]）のエリアを確保できません", a);
        }
        try {
            kf.emplace_back();
        } catch (const std::bad_alloc&) {
            err_exitf("杭基礎に作用する荷重（kui_f[%d]）のエリアを確保できません", a);
        }
    }
}

void set_trai_t(const xy& pts, const c_jijyu& w, const per_tide<c_jijyu>& fb, const per_tide<yoatsu>& uy,
                const sonota& so, per_case<kajyu>& kaj, const dsiat& ds, std::vector<trai_t>& tt,
                std::vector<kui_f>& kf) {
    const Src s{pts, w, fb, uy, so, kaj, ds};
    for (int i = 0; i < gaibu.case_cnt; ++i) {
        Rows r(tt[i]);
        if (i < gaibu.antei_cnt)
            stability_case(r, s, i);
        else
            pile_design_case(r, s, gaibu.kj_ptn[i - gaibu.antei_cnt]);
        totals(tt[i], kf[i]);
    }
}

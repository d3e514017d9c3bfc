// KUIHAN.SIK: the pile constants and, per pile-analysis case, the springs, reactions, moment
// tables, pile stresses, bearing capacity and the negative-skin-friction check.
#include "rd_files.h"
#include "rd_key.h"
#include "result_in.h"

#include "cal_ranges.h"
#include "cfmt.h"
#include "pile_wall.h"
#include "readers.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

namespace {

// Rooms: ten cases, 16 bearing layers and 17 negative-friction rows as the chapters index them;
// the layer models and the 1 m tables only bounded against a corrupt count.
constexpr int kCaseMax = 10, kLayerMax = 100, kRuLayerMax = 16, kNegRowMax = 17;
// The rows of a pile's 1 m table: one a metre from the head of the longest pile the calculation
// input takes down to its tip, and the closing row (a pile of 1000 m writes 1001 or 1002).
constexpr int kRowMax = static_cast<int>(cal_range::kLength) + 2;

// Two copies of one value, each written with six decimals (mm or m), agree within this.
constexpr double kCopyNoise = 1.0e-6;

size_t uz(int n) { return static_cast<size_t>(n); }

template <class... V>
void size_all(int n, V*... v) {
    (v->resize(uz(n)), ...);
}

// The per-case arrays of a pile, each named by table, case and pile when memory runs out.
template <class V>
void size_named(int n, const char* table, size_t c, int p, std::initializer_list<std::pair<const char*, V*>> v) {
    for (const auto& [name, vec] : v)
        alloc_table(cfmt("%s[%02d].%s[%02d]", table, static_cast<int>(c), name, p).c_str(), [&] { vec->resize(uz(n)); });
}

// The pile constants. The walls and the change position are copies of the pile's record, which
// CWALL.SIK gives and every page takes them from: a copy that disagrees with it (beyond the noise
// of the six decimals both files are written with) is refused at its line, so that no page can
// be printed from one while the checks were made with the other.
void rd_piles(ResultIn& f, KuihanTables& k, const CwallTables& c) {
    for (size_t p = 0; p < k.kua.size(); ++p) {
        PileConst& a = k.kua[p];
        const pile_wall::Pile& w = c.pile[p];
        const std::string name = p == 0 ? "前杭" : "後杭";
        const struct {
            const double* v;
            double record;
            const char* what;
        } copies[] = {{&a.thk1, w.wall[pile_wall::kAbove] * 1000.0, "杭厚"},
                      {&a.thk2, pile_wall::written_wall2(w) * 1000.0, "変化位置より下の杭厚"},
                      {&a.jpos, w.change ? w.pos : 0.0, "杭厚変化位置"}};
        f.next();
        // The lengths and places of the pile (m) are placed in the drawings.
        for (double* v : {&a.dia, &a.thk1, &a.plen, &a.prot, &a.inert1, &a.area1, &a.xpos, &a.incl, &a.thk2,
                          &a.inert2, &a.area2, &a.jpos}) {
            const bool metres = v == &a.plen || v == &a.prot || v == &a.xpos || v == &a.jpos;
            *v = metres ? f.m() : f.d();
            for (const auto& copy : copies)
                if (copy.v == v && !(std::fabs(*v - copy.record) <= kCopyNoise))
                    f.refuse_value(f.last_field(),
                                   cfmt("値[%%s]がCWALL.SIKの%sの%sと違います", name.c_str(), copy.what).c_str());
        }
    }
    for (PileLayers& b : k.kub) {
        f.next();
        b.n = f.count(kLayerMax);
        size_all(b.n, &b.l_top, &b.l_btm, &b.l_len, &b.l_dia, &b.l_thk, &b.l_area, &b.l_inert);
        for (size_t j = 0; j < uz(b.n); ++j) {
            f.next();
            for (auto* v : {&b.l_top, &b.l_btm, &b.l_len}) (*v)[j] = f.m();
            for (auto* v : {&b.l_dia, &b.l_thk, &b.l_area, &b.l_inert}) (*v)[j] = f.d();
        }
    }
}

void rd_moments(ResultIn& f, MomentTable& m, size_t c, int p) {
    f.next();
    f.skip();
    m.n = f.count(kRowMax);
    size_named<std::vector<double>>(m.n, "kms", c, p,
                                    {{"pit", &m.pit}, {"dlt", &m.dlt}, {"mom", &m.mom}, {"sen", &m.sen}, {"momp", &m.momp}});
    for (size_t j = 0; j < uz(m.n); ++j) {
        f.next();
        m.pit[j] = f.d();
        // A place is a depth down the pile from its head: one above the head is none of the
        // engine's (it would be drawn above the pile), and one deeper than the longest pile the
        // calculation input takes is not either: the moment drawing steps along the pile 5 cm
        // at a time and would be written without end.
        if (m.pit[j] < 0.0) f.refuse_value(f.last_field(), "値[%s]が負で、杭頭より上の位置になっています");
        if (m.pit[j] > cal_range::kLength)
            f.refuse_value(f.last_field(), "値[%s]が杭長の上限 1000 m を超えています");
        static_assert(cal_range::kLength == 1000.0, "the refusal quotes the limit");
        m.dlt[j] = f.d();
        m.mom[j] = f.d();
        m.sen[j] = f.d();
        f.skip();
        m.momp[j] = f.d();
    }
    f.next();
    m.xf = f.d();
    m.mf = f.d();
    m.xp = f.d();
    m.mp = f.d();
    f.next();
    m.rot = f.d();
    m.disp = f.d();
    f.skip(2);
    m.xh = f.d();
    m.mh = f.d();
}

void rd_case(ResultIn& f, KuihanTables& k, size_t c) {
    CaseHead& h = k.kuh[c];
    f.next();
    h.name = f.s();
    h.level = f.m();
    h.kind = f.sw({0, 1});
    h.side = f.sw({1, 2});
    alloc_table(cfmt("kuh[%02d].ll", static_cast<int>(c)).c_str(), [&] { h.ll.resize(uz(k.kui_cnt)); });
    f.next();
    for (double& v : h.ll) v = f.d();
    f.next();
    h.sum_li = f.d();
    h.g_ctr = f.d();
    f.next();
    h.v_x = f.d();
    h.h_y = f.d();
    h.v_tot = f.d();
    f.skip();
    h.x_res = f.d();
    h.e_ecc = f.d();
    h.m_grp = f.d();
    for (int p = 0; p < 2; ++p) {
        Springs& s = k.kba[c][uz(p)];
        f.next();
        s.n = f.count(kLayerMax);
        size_named<std::vector<double>>(s.n, "kba", c, p, {{"hh", &s.hh}, {"kk", &s.kk}, {"bt", &s.bt}});
        for (size_t j = 0; j < uz(s.n); ++j) {
            f.next();
            s.hh[j] = f.d();
            s.kk[j] = f.d();
            s.bt[j] = f.d();
        }
    }
    for (Springs& s : k.kba[c]) {
        f.next();
        for (double* v : {&s.k1, &s.k2, &s.k3, &s.k4, &s.kv}) *v = f.d();
    }
    Reactions& r = k.khs[c];
    f.next();
    for (double* v : {&r.h_ext, &r.v_ext, &r.m_ext, &r.dx, &r.dy, &r.alpha}) *v = f.d();
    // Each pile's head line is followed by its equivalent nodal forces V*, H*, M*.
    for (int p = 0; p < 2; ++p) {
        f.next();
        for (double& v : r.head[p]) v = f.d();
        f.next();
        r.vs[p] = f.d();
        r.hs[p] = f.d();
        r.ms[p] = f.d();
    }
    f.next();  // count
    f.i();
    for (int p = 0; p < 2; ++p) rd_moments(f, k.kms[c][uz(p)], c, p);
}

// A stress group: its pile count, then five lines per pile. The group of the stresses below the
// joint ends each pile with the number of piles alone (last_short), the others with the weight
// of the plate as well; the record of the severest place adds its place and wall part (place).
void rd_stress(ResultIn& f, std::array<PileStress, 2>& ps, bool last_short = false, bool place = false) {
    f.next();
    const int n = f.sw({2});
    for (int p = 0; p < n; ++p) {
        PileStress& s = ps[uz(p)];
        f.next();
        f.skip();
        for (double* v : {&s.n_ax, &s.m_bd, &s.buck_l, &s.gyr_r, &s.slend, &s.sig_ba, &s.sig_ca}) *v = f.d();
        f.next();
        for (double* v : {&s.a_sec, &s.z_sec, &s.sig_n, &s.sig_bc}) *v = f.d();
        f.next();
        s.chk = f.d();
        s.sig_t = f.d();
        f.skip(3);
        f.next();
        for (int& v : s.ck) v = f.i();
        s.slope = f.d();
        f.next();
        s.numer = f.d();
        if (!last_short) s.cw_wt = f.d();
        if (place) {
            s.x_at = f.d();
            s.part = f.sw({0, 1});
            s.placed = true;
        }
    }
}

// The values of a bearing block's tip line (bearing true) or of a negative-friction block's
// (bearing false): a driven pile (method 1) has all of them, an inner-excavation pile those its
// method and tip treatment give.
int tip_values(int dasetsu_sw, int tip, bool bearing) {
    int n = 2;
    if (dasetsu_sw == 1)
        n = 5;
    else if (dasetsu_sw == 3)
        n = 3;
    else if (tip == 1)
        n = 4;
    else if (tip == 2 || tip == 3 || tip == 5)
        n = 3;
    return bearing ? n : n - 1;
}

void rd_bearing(ResultIn& f, Bearing& b, int dasetsu_sw) {
    f.next();
    b.pull = f.sw({0, 1});
    // Driven piles: 1 when the bearing stratum is cohesive; inner excavation: the tip treatment.
    b.bcode = f.sw({0, 1, 2, 3, 4, 5, 6});
    b.nl = f.count(kRuLayerMax);
    f.skip();
    b.wcorr_sw = f.sw({0, 1});
    b.slip_sw = f.sw({0, 1});
    size_all(b.nl, &b.sj_l, &b.sj_n, &b.sj_2nl, &b.sj_ca, &b.sj_cal, &b.sj_tau);
    for (size_t j = 0; j < uz(b.nl); ++j) {
        f.next();
        for (auto* v : {&b.sj_l, &b.sj_n, &b.sj_2nl, &b.sj_ca, &b.sj_cal}) (*v)[j] = f.d();
        b.sj_tau[j] = f.sw({0, 1});   // slip layer
    }
    f.next();
    b.sum_nl = f.d();
    b.sum_cal = f.d();
    // The tip line holds two to five values by the installation method.
    f.next();
    const int tips = tip_values(dasetsu_sw, b.bcode, true);
    for (int k = 0; k < tips; ++k) b.tipv[k] = f.d();
    f.next();
    b.two_sw = f.sw({0, 1});   // the pile changes its wall thickness
    for (double* v : {&b.gam, &b.gam_w, &b.w_a, &b.w_l, &b.w_lw, &b.w1}) *v = f.d();
    f.next();
    for (double* v : {&b.w_a2, &b.w_l2, &b.w_lw2, &b.w2, &b.w_tot}) *v = f.d();
    f.next();
    f.skip();
    b.w_corr = f.d();
    b.w_chk = f.d();
    f.next();
    for (double* v : {&b.sj_b, &b.sj_u, &b.sj_f, &b.ru, &b.ra, &b.p_ax}) *v = f.d();
    f.next();
    for (double* v : {&b.ac, &b.gam_c, &b.lc, &b.gam_wc, &b.lcw, &b.wc}) *v = f.d();
}

// The head line gives the number of layer lines that follow and how many of them are shaft lines
// (with a slip flag); they are the lines the engine wrote, also where a driven pile's shaft lines
// stop at the first layer of the bearing stratum.
void rd_negative(ResultIn& f, NegFriction& g, int pile, int dasetsu_sw) {
    f.next();
    g.fbear = f.sw({0, 1});
    g.ftip = f.sw({0, 1, 2, 3, 4, 5, 6});
    const int layers = f.count(kNegRowMax);
    const int limit = f.count(layers);
    f.skip();
    g.name = f.s();
    g.level = f.m();
    g.kind = f.sw({0, 1});
    g.side = f.sw({1, 2});
    g.ra_push = f.sw({0, 1});
    g.pile_no = f.sw({pile + 1});
    for (int j = 0; j < layers; ++j) {
        f.next();
        for (auto* v : {&g.f_l, &g.f_n, &g.f_c3, &g.f_c4, &g.f_c5}) v->push_back(f.d());
        if (j < limit) g.f_tau.push_back(f.sw({0, 1}));
    }
    g.ns = limit;
    g.nt = layers;
    f.next();
    g.bsum3 = f.d();
    g.bsum5 = f.d();
    f.next();
    g.ssum3 = f.d();
    g.ssum5 = f.d();
    f.next();
    g.f_b = f.d();
    g.f_u = f.d();
    g.f_ap = f.d();
    f.next();
    const int tips = tip_values(dasetsu_sw, g.ftip, false);
    for (int k = 0; k < tips; ++k) g.ftipv[k] = f.d();
    f.next();
    g.rnf = f.d();
    g.rp = f.d();
    g.f_ra = f.d();
    f.next();
    for (double* v : {&g.f_sig, &g.f_sig15, &g.f_sigf, &g.f_ae, &g.f_din}) *v = f.d();
    f.next();
    g.chk1 = f.d();
    g.chk2 = f.d();
    if (g.ra_push == 1) {
        f.next();
        NegFriction::PushTerms& t = g.push;
        for (double* v : {&t.qd, &t.ap, &t.u, &t.sum, &t.ru, &t.n, &t.w, &t.wc}) *v = f.d();
    }
}

}  // namespace

void skip_gaibu(ResultIn& f) {
    CwallTables scratch;
    GaibuPiles piles;
    rd_gaibu(f, scratch, piles);
}

CaseKey rd_key(ResultIn& f, const CaseKey& want, bool uplift_too, const std::string& case_words) {
    auto refuse_unless = [&](bool same, const char* field) {
        if (!same)
            f.refuse_value(f.last_field(), cfmt("値[%%s]が%sの%sと違います", case_words.c_str(), field).c_str());
    };
    CaseKey key;
    f.next();
    key.name = f.s();
    refuse_unless(key.name == want.name, "潮位名");
    key.level = f.m();
    refuse_unless(std::fabs(key.level - want.level) < 5e-7, "潮位");
    key.kind = f.sw({0, 1});
    refuse_unless(key.kind == want.kind, "荷重の種類");
    key.side = f.sw({1, 2});
    refuse_unless(key.side == want.side, "作用側");
    key.uplift = f.sw({1, 2});
    if (uplift_too) refuse_unless(key.uplift == want.uplift, "揚圧力の有無");
    return key;
}

void rd_kuihan(Report& r, const std::filesystem::path& dir) {
    ResultIn f(dir, "KUIHAN.SIK");
    KuihanTables& k = r.kh;
    k = {};
    skip_gaibu(f);
    f.next();
    // More than ten cases would push the lists after the per-case ones into the numbers of the
    // lists that follow them.
    k.ki_case_cnt = f.count(kCaseMax);
    k.kui_cnt = f.sw({2});
    f.next();
    r.cw.tip_cond = f.sw({1, 2});
    r.cw.dasetsu_sw = f.sw({1, 2, 3});
    f.skip();   // the service life
    rd_piles(f, k, r.cw);
    const size_t n = uz(k.ki_case_cnt);
    alloc_table("kuh", [&] { k.kuh.assign(n, {}); });
    alloc_table("kba", [&] { k.kba.assign(n, {}); });
    alloc_table("khs", [&] { k.khs.assign(n, {}); });
    alloc_table("kms", [&] { k.kms.assign(n, {}); });
    for (size_t c = 0; c < n; ++c) rd_case(f, k, c);
    alloc_table("kou", [&] { k.kou.assign(n, {}); });
    alloc_table("kour", [&] { k.kour.assign(n, {}); });
    // Every later head line of a case names the case of its reaction block (kuh), and the stresses
    // below the joint that of the stresses.
    auto head_of = [&](size_t c) {
        CaseKey key;
        key.name = k.kuh[c].name;
        key.level = k.kuh[c].level;
        key.kind = k.kuh[c].kind;
        key.side = k.kuh[c].side;
        return key;
    };
    auto case_words = [](size_t c) { return cfmt("KUIHAN.SIKのケース%d", static_cast<int>(c) + 1); };
    for (size_t c = 0; c < n; ++c) {
        k.kou[c].key = k.kour[c].key = rd_key(f, head_of(c), false, case_words(c));
        rd_stress(f, k.kou[c].p, false, true);
        rd_stress(f, k.kour[c].p);
    }
    alloc_table("ksj", [&] { k.ksj.assign(n, {}); });
    for (size_t c = 0; c < n; ++c) {
        BearingCase& b = k.ksj[c];
        b.key = rd_key(f, head_of(c), false, case_words(c));
        f.next();
        f.sw({2});   // the pile count
        for (Bearing& p : b.p) rd_bearing(f, p, r.cw.dasetsu_sw);
    }
    // The engine's own flag of the negative-friction blocks must agree with the gaibu block's
    // two pile flags, or the blocks would be read where there are none.
    f.next();
    k.neg_on = f.sw({0, 1}) != 0;
    if (k.neg_on != (r.cw.neg_sw == 1))
        f.refuse_value(f.last_field(), "値[%s]がCWALL.SIKの負の周面摩擦力の指定と違います");
    if (k.neg_on)
        for (int p = 0; p < 2; ++p) rd_negative(f, k.fsm[static_cast<size_t>(p)], p, r.cw.dasetsu_sw);
    // The stresses below the joint close the file; the report takes them from KUIHAN2.SIK, but
    // they are read through so that a file out of step is not taken for a sound one.
    for (size_t c = 0; c < n; ++c) {
        rd_key(f, k.kou[c].key, true, case_words(c));
        std::array<PileStress, 2> below;
        rd_stress(f, below, true);
    }
    f.finish();
}

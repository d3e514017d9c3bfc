// m_var_3.qqq, m_var_3y.qqq and m_var_3z.qqq.
#include "p_mvar.h"

#include "gaibu.h"
#include "rec_or_zero.h"
#include "result_file.h"

#include <algorithm>

namespace {

// Entries of a load table that can be printed: j <= last and inside the arrays.
int entries(const tskj& t, int last) {
    // Turns the last index into a count, limited by the shortest of the three arrays. For last = 5
    // the count is 6, or 5 if one array holds only 5 entries; last = -1 gives 0.
    return std::clamp(last + 1, 0, static_cast<int>(std::min({t.sw.size(), t.x.size(), t.q.size()})));
}

// Does no bounds check of its own, so count must come from entries().
void p_tskj(TextWriter& f, const tskj& t, int count) {
    for (int j = 0; j < count; ++j) {
        const size_t u = static_cast<size_t>(j);
        f.printf("%d %f %f %f %f\n", t.sw[u], t.x[u][0], t.x[u][1], t.q[u][0], t.q[u][1]);
    }
}

// A depth table has its closing entry (index n) when the wave mappers or the given loads of a
// wave case wrote it: wave cases and the pile-design cases of wave loads.
bool has_closing(int a) {
    // Cases from antei_cnt on map to kj_ptn by their offset: with nami_cnt 3 and antei_cnt 5, case
    // 6 reads kj_ptn[1], while case 4 is neither and returns false. The room test must stay ahead
    // of the array access.
    if (a < gaibu.nami_cnt) return true;
    return a >= gaibu.antei_cnt && a - gaibu.antei_cnt < kKjPtnRoom && gaibu.kj_ptn[a - gaibu.antei_cnt].kind == 1;
}

void p_elm(TextWriter& f, const kui_elm& e) {
    f.printf("%d %d %d\n", e.n, e.tip, e.gl);
    f.printf("%f %f %f %f\n", e.l_tsk, e.l_all, e.a_min, e.d_min);
    // Only the size of l limits the rows; d, a, i, k and beta must be at least as long.
    for (int k = 0; k < e.n && static_cast<size_t>(k) < e.l.size(); ++k) {
        const size_t u = static_cast<size_t>(k);
        f.printf("%f %f %f %f %f %f\n", e.l[u], e.d[u], e.a[u], e.i[u], e.k[u], e.beta[u]);
    }
}

}  // namespace

void p_mvar3(const ka_case& kc, const std::vector<kui_kiso>& kiso, const p_ki_case& pk, const ckuikj_t& ckuikj) {
    TextWriter f;
    open_result(f, "m_var_3.qqq", "ファイル[m_var_3.qqq]をオープンできません");
    f.printf("%d\n", pk.cnt);
    for (int i = 0; i < std::clamp(pk.cnt, 0, kKiCaseRoom); ++i) f.printf("%d %d\n", pk.eq[i], pk.crest[i]);
    f.printf("%d\n", kc.cnt);
    // The count printed above is kc.cnt itself; the blocks below stop at the shortest of the three
    // tables.
    const int n = std::min({kc.cnt, static_cast<int>(kiso.size()), static_cast<int>(ckuikj.size())});
    // The test of n must come first, since kiso[0] does not exist when the table is empty. The
    // file then ends with a pile count of 0.
    if (n <= 0 || kiso[0].fix == nullptr) {
        f.printf("%d\n", 0);
        f.close();
        return;
    }
    // Arrangement and pile count are taken from the first case and used for all of them; the pile
    // lines below likewise show the first case's layer model.
    const kui_hai& h = *kiso[0].fix;
    const int piles = std::clamp(h.n, 0, 2);
    f.printf("%d\n", h.n);
    for (int p = 0; p < piles; ++p) {
        const kui_elm& e = kiso[0].elm[p];
        f.printf("%f %f %f %f %f %f %f %f\n", h.dia[p], h.wall[p].wall[pile_wall::kAbove], h.l_all[p], e.l_tsk, e.l_all, e.a_min, h.xg[p],
                 h.ang[p]);
    }
    for (int i = 0; i < n; ++i) {
        const kui_kiso& k = kiso[static_cast<size_t>(i)];
        const size_t u = static_cast<size_t>(i);
        for (int p = 0; p < piles; ++p) p_elm(f, k.elm[p]);
        // The springs are not in index order: elements 2 and 3 come before 0 and 1, then kv.
        for (int p = 0; p < piles; ++p)
            f.printf("%f %f %f %f %f\n", k.k1234[p][2], k.k1234[p][3], k.k1234[p][0], k.k1234[p][1], k.kv[p]);
        // The matrix is stored row by row, so r = 1 prints elements 3, 4 and 5. The 18 decimals
        // keep small terms visible that %f would round to zero.
        for (int r = 0; r < 3; ++r) f.printf("%21.18f %21.18f %21.18f\n", k.mat[3 * r], k.mat[3 * r + 1], k.mat[3 * r + 2]);
        f.printf("%f %f %f %f %f %f %f %f %f\n", kc.v[u], kc.h[u], kc.m[u], kc.mc[u], kc.arm[u], kc.ecc[u], kc.dx[u],
                 kc.dy[u], kc.rot[u]);
    }
    // A second pass, so the loads follow the matrices and resultants of all cases. Index 0 is the
    // front pile, and the rows end at n - 1.
    for (int i = 0; i < n; ++i) {
        const tskj& t = ckuikj[static_cast<size_t>(i)][0];
        f.printf("%d\n", t.n);
        p_tskj(f, t, entries(t, t.n - 1));
    }
    f.close();
}

void p_mvar3y(const std::vector<tskj>& ckuikjz) {
    TextWriter f;
    open_result(f, "m_var_3y.qqq", "ファイル[m_var_3y.qqq]がオープンできません");
    for (int i = 0; i < std::min(gaibu.case_cnt, static_cast<int>(ckuikjz.size())); ++i) {
        const tskj& t = ckuikjz[static_cast<size_t>(i)];
        f.printf("%d\n", t.n);
        // The head line shows t.n in both situations, but a table with a closing entry has one row
        // more: with n = 10 and arrays long enough, 11 rows instead of 10.
        p_tskj(f, t, entries(t, has_closing(i) ? t.n : t.n - 1));
    }
    f.close();
}

void p_mvar3z(const star_tbl& st, const ka_case& kc, int piles) {
    TextWriter f;
    open_result(f, "m_var_3z.qqq", "ファイル[m_var_3z.qqq]をオープンできません");
    const int np = std::clamp(piles, 0, 2);
    // The sizes of vhm and h_star limit the cases; v_star, m_star and the displacement arrays are
    // read with the same index and must be as long.
    const int n = std::min({kc.cnt, static_cast<int>(kc.vhm.size()), static_cast<int>(st.h_star.size())});
    for (int i = 0; i < n; ++i) {
        const size_t u = static_cast<size_t>(i);
        f.printf("%f %f %f\n", kc.dx[u], kc.dy[u], kc.rot[u]);
        const vhm& v = rec_or_zero(kc.vhm[u]);
        for (int p = 0; p < np; ++p) {
            const size_t q = static_cast<size_t>(p);
            f.printf("%f %f %f\n", st.h_star[u][q], st.v_star[u][q], st.m_star[u][q]);
            f.printf("%f %f %f %f %f %f %f %f %f\n", v.hn[p], v.hs[p], v.hm[p], v.m_max[p], v.x_max[p], v.m_max_g[p],
                     v.x_max_g[p], v.x_half[p], v.m_half[p]);
            const kui_1m_tbl& fx = rec_or_zero(v.tab_fix[p]);
            const kui_1m_tbl& pn = rec_or_zero(v.tab_pin[p]);
            f.printf("%d %d\n", fx.n, fx.n_top);
            // Rows 0 .. n + 1, stopping at the table's room.
            const int last = std::min(std::max(fx.n, -1) + 1, std::min(fx.room(), pn.room()) - 1);
            // The fixed-head table's n sets the rows for both tables, which is why the room of the
            // pinned-head table limits them too. With n = 20 and enough room, rows 0 to 21 are
            // written; with n = -1 or less, only row 0.
            for (int r = 0; r <= last; ++r)
                f.printf("%f %f %f %f %f %f %f\n", fx.x[r], fx.y[r], fx.m[r], fx.s[r], fx.theta[r], pn.x[r], pn.m[r]);
        }
    }
    f.close();
}

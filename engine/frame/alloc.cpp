// The allocators of the engine's work records. Arrays are vectors; the allocators keep the
// rooms, the clearing and the failure messages of the records' design.
#include "alloc.h"

#include "cal_items.h"
#include "cp932.h"
#include "numeric.h"
#include "winmain.h"

#include <algorithm>
#include <climits>
#include <new>

namespace {

// Runs an allocation; a refusal of memory ends the run with the record's message.
template <class F>
void take(const char* utf8_message, F&& f) {
    try {
        f();
    } catch (const std::bad_alloc&) {
        err_exit(sj(utf8_message));
    } catch (const std::length_error&) {
        // A vector asked for more than its max_size throws length_error, which is not a bad_alloc,
        // so it needs its own catch to end with the same message.
        err_exit(sj(utf8_message));
    }
}

// Clamping before the cast matters: a negative n turned straight into size_t would become an
// enormous count.
size_t room(int n) { return static_cast<size_t>(std::max(n, 0)); }

// Bytes of m entries of the given size, held to the range of int (the clearing limit is far below).
int bytes(long long m, size_t size) {
    const long long b = m * static_cast<long long>(size);
    // Saturates instead of wrapping, so an oversized block cannot reach the clearing check as a
    // small or negative int.
    return b > INT_MAX ? INT_MAX : static_cast<int>(b);
}

}  // namespace

std::vector<int>& mal_poi(ring& r, int n) {
    // assign overwrites old entries as well, so a record that is used again starts from zeros.
    take("p_int のエリアを確保できません(mal_poi)", [&] { r.poi.assign(room(n), 0); });
    r.n = 0;
    return r.poi;
}

void mal_zhy(xy& p, int n) {
    take("p_dbl のエリアを確保できません(mal_zhy)", [&] {
        p.x.assign(room(n), 0.0);
        p.y.assign(room(n), 0.0);
    });
    p.n = 0;
}

void mal_tskj(tskj& t, int n) {
    if (n < 1) return;
    // Widened before adding, since n + 5 could overflow an int.
    const long long m = static_cast<long long>(n) + 5;
    zero_clr_check(bytes(m, sizeof(int)));
    take("突出部の荷重用のエリア(sw)を確保できません(mal_tskj)", [&] { t.sw.assign(static_cast<size_t>(m), 0); });
    // x and q hold two doubles each per entry and are checked as one block: n = 2026 gives m =
    // 2031 and 2031 * 32 = 64992 bytes.
    zero_clr_check(bytes(m, 4 * sizeof(double)));
    take("突出部の荷重用のエリア(x)を確保できません(mal_tskj)", [&] {
        t.x.assign(static_cast<size_t>(m), {0.0, 0.0});
        t.q.assign(static_cast<size_t>(m), {0.0, 0.0});
    });
}

ka_case& mlkacase(ka_case& c, int n) {
    take("p_dbl のエリアを確保できません(mlkacase)", [&] {
        for (auto* a : {&c.v, &c.h, &c.m, &c.mc, &c.arm, &c.ecc, &c.dx, &c.dy, &c.rot})
            a->assign(room(n), 0.0);
    });
    take("p_int のエリアを確保できません(mlkacase)", [&] { c.no.assign(room(n), 0); });
    take("vhm のエリアを確保できません(mlkacase)", [&] {
        // resize alone would keep the results of an earlier use; clearing first makes every entry
        // new.
        c.vhm.clear();
        c.vhm.resize(room(n));
    });
    c.cnt = 0;
    return c;
}

kajyu& mlkajyu(kajyu& k, int n) {
    take("p_dbl のエリアを確保できません(mlkajyu)", [&] {
        for (auto* a : {&k.z, &k.p, &k.f, &k.y, &k.m}) a->assign(room(n), {0.0, 0.0});
    });
    k.type = 0;
    k.n = 0;
    std::fill(std::begin(k.sum), std::end(k.sum), 0.0);
    return k;
}

void mlkuielm(kui_elm& e, int n) {
    take("p_dblのエリアを確保できません (mlkuielm)", [&] {
        for (auto* a : {&e.e, &e.d, &e.a, &e.i, &e.l, &e.k, &e.beta}) a->assign(room(n), 0.0);
    });
    e.n = 0;
    e.tip = 0;
    e.gl = 0;
    e.l_tsk = 0.0;
    e.l_all = 0.0;
    e.a_min = 0.0;
    e.d_min = 0.0;
    // Piles are numbered 0 and 1, so a cleared value of 0 would name a real pile.
    e.pile = -1;
    e.len = 0.0;
}

void mlkttwm(kt_twm& t, int n) {
    take("kt_twmのエリア(poi)を確保できません(mlkttwm)", [&] { t.poi.assign(room(n), 0); });
    take("kt_twmのエリア(x)を確保できません(mlkttwm)", [&] { t.x.assign(room(n) + 2, 0.0); });
    // Three values for each of the n + 2 entries of x; with n = 0 that still leaves 6.
    take("kt_twmのエリア(hen)を確保できません(mlkttwm)", [&] { t.hen.assign(3 * room(n) + 6, 0.0); });
}

int mltstbel(tstb_elm& t, int m, double length) {
    // With m = 4 and a length of 7.8 this is 4 + 7 + 1 = 12, and the arrays get 13 entries.
    const long long big = static_cast<long long>(m) + dbl_int(length, "杭の突出長", cal_items.len) + 1;
    // Tested on the wide sum, before it is narrowed to int.
    if (big > kZeroClrLimit) err_exit(sj("tstb_elmのエリアを確保できません(mltstbel)"));
    const int n = static_cast<int>(big);
    take("tstb_elmのエリアを確保できません(mltstbel)", [&] {
        for (auto* a : {&t.e, &t.a, &t.i, &t.l}) a->assign(room(n) + 1, 0.0);
    });
    return n;
}

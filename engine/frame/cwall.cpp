// cwall: the main routine of KOBU. One straight run: the input, the stability loads, the
// pile-design cases of the limit-state method, the equilibrium tables, the pile analysis in two
// passes through the scratch file katamo.dat, the design pile forces, the member design and the
// result files. Only the stability cases reach the result files.
#include "antei_rec.h"
#include "case_tbl.h"
#include "cp932.h"
#include "files.h"
#include "gaibu.h"
#include "gbkju.h"
#include "inp_gaib.h"
#include "kj_sekkei.h"
#include "kui_kj.h"
#include "p_cwall.h"
#include "p_gaibu.h"
#include "p_kuihan.h"
#include "p_kuihan2.h"
#include "p_mvar.h"
#include "pile.h"
#include "result_file.h"
#include "set_antei.h"
#include "set_trai_t.h"
#include "winmain.h"

#include <filesystem>
#include <memory>
#include <numbers>

namespace {

const std::filesystem::path kHere = ".";

struct dan_pair {
    kui_dan d[2];
};

// Everything the run holds from start to end.
struct run_rec {
    inp_rec in;
    antei_rec an;
    std::vector<tskj> gbkju;         // load groups of GbKju.kj
    std::vector<trai_t> trai;        // equilibrium table per case
    std::vector<kui_f> kf;           // loads on the pile foundation per case
    ka_case kc{};
    p_ki_case pk{};
    ckuikj_t ckuikj;                 // per case and pile: loads along the protruding pile
    std::vector<tskj> ckuikjz;       // per case: the front pile's loads by depth
    ckuitwm_t ckuitwm;               // per case and pile: deflection work records
    std::vector<kui_kiso> kiso;      // per case: the pile foundation record
    std::vector<dan_pair> dan;       // per case: the section tables of the two piles
    star_tbl st;
    nkr_out out;
};

// The case tables and per-tide wave inputs that the input reader fills, cleared before it.
void clear_tables() {
    Gaibu& g = gaibu;
    for (int i = 0; i < kCaseRoom; ++i) {
        g.case_kind[i] = g.case_tide[i] = 0;
        g.cw_p[i] = 0.0;
    }
    for (int t = 0; t < kTideRoom; ++t) {
        g.tide_name[t].clear();
        g.tide_lv[t] = g.nami_h13[t] = g.nami_h[t] = g.nami_t[t] = g.nami_l[t] = g.nami_beta[t] = 0.0;
        g.tide_use[t] = g.saiha_sw[t] = g.namicho_sw[t] = g.hikinami_sw[t] = g.yoatsu_sw[t] = 0;
    }
}

void stability_loads(run_rec& r) {
    antei_rec& an = r.an;
    // One group per stability case that will run: the reader enters the two seismic cases
    // even when the coefficient came out 0, and set_antei drops them then.
    inp_gbkju(r.gbkju, gaibu.nami_cnt + (gaibu.shindo != 0.0 ? 2 : 0));
    set_antei(an.aids, an.gyos, an.sihs, r.in.pts, an.ds, an.groups, an.jijyu, an.bnkt,
              std::span<const ring>(&r.in.pxy, 1), r.in.brk, an.sub_brk, an.sub_pxy, an.yoatsus, r.in.hai,
              an.kajyus, an.fu_jijyu, an.fu_bnkt);
    gaibu.kui_cnt = r.in.hai.n;
    gaibu.antei_cnt = gaibu.case_cnt;
    if (gaibu.antei_cnt < 1) err_exitf("安定計算の荷重ケースがありません");
    if (gaibu.antei_cnt > kDanCaseRoom) err_exitf("安定計算の荷重ケース数%dが%dを超えました", gaibu.antei_cnt, kDanCaseRoom);
    if (gaibu.sekkei_sw == 1) set_kj_ptn(r.in.so);
}

void equilibrium(run_rec& r) {
    mal_trai_t(r.trai, r.kf);
    set_trai_t(r.in.pts, rec_or_zero(r.an.jijyu), r.an.fu_jijyu, r.an.yoatsus, r.in.so, r.an.kajyus,
               rec_or_zero(r.an.ds), r.trai, r.kf);
}

void case_tables(run_rec& r) {
    set_ka_case(r.kc, r.kf, r.in.hai);
    p_kj_check(r.kf);
    set_p_ki_case(r.pk);
    const size_t n = static_cast<size_t>(gaibu.case_cnt);
    r.ckuikj.assign(n, {});
    r.ckuikjz.assign(n, tskj{});
    r.ckuitwm.assign(n, {});
    r.kiso.assign(n, kui_kiso{});
    for (kui_kiso& k : r.kiso) k.fix = &r.in.hai;
    r.dan.resize(n);
}

// The first pass of case a: layer models, embedment blocks, loads, springs, group matrix and
// the case's records in katamo.dat.
void first_pass(run_rec& r, int a, TextWriter& katamo, TextWriter& neire, TextWriter& tugit) {
    const size_t u = static_cast<size_t>(a);
    const kui_hai& hai = r.in.hai;
    const double h = kui_len_sum(hai);
    const double ec = ec_sup(gaibu.fck_sup);
    for (int p = 0; p < 2; ++p) {
        kui_elm& elm = r.kiso[u].elm[p];
        gaibu.nibai_sw = nibai_of_case(r.pk, a);
        kui_dan& dan = r.dan[u].d[p];
        dan.case_cnt = gaibu.antei_cnt;
        set_kui_elm(p, r.pk.crest[a], hai, elm, r.in.soil[p], dan);
        if (a < gaibu.antei_cnt) {
            kjn_neire(neire, a, r.pk.eq[a], p, r.pk.crest[a], elm, r.in.soil[p], hai, 0);
            if (tugit.is_open()) kjn_neire(tugit, a, r.pk.eq[a], p, r.pk.crest[a], elm, r.in.soil[p], hai, 1);
        }
        const kj_loads src{r.an.aids, r.an.gyos, r.an.sihs, r.an.ds.get(), r.gbkju};
        set_kui_kj(a, p, hai, r.ckuikj[u][static_cast<size_t>(p)], r.ckuikjz[u], src);
    }
    set_k124(r.kiso[u]);
    set_kv(r.kiso[u]);
    set_mat(a, r.kiso[u], h, ec);
    kikuihan_tsk(katamo, r.kiso, r.kc, r.ckuikj, r.ckuitwm, a);
}

void open_neire(TextWriter& f, const char* name, const char* message) {
    open_result(f, name, message);
    f.printf("%d\n", gaibu.antei_cnt);
}

// The first pass of every case. A stop inside it (an embedment length that cannot be found, a
// pile model refused) removes the embedment files and the scratch file it has begun, so that
// no block list is left without its last blocks for the report to read.
void first_passes(run_rec& r) {
    const char* const begun[] = {"katamo.dat", "K_NEIRE.SIK", "K_TUGIT.SIK"};
    try {
        TextWriter katamo, neire, tugit;
        open_result(katamo, "katamo.dat", "ファイル[katamo.dat]をオープンできません (cwall)");
        open_neire(neire, "K_NEIRE.SIK", "ファイル[K_NEIRE.SIK]をオープンできません (cwall)");
        if (gaibu.progsw2 > 0.0001) open_neire(tugit, "K_TUGIT.SIK", "ファイル[K_TUGIT.SIK]をオープンできません (cwall)");
        for (int a = 0; a < gaibu.case_cnt; ++a) first_pass(r, a, katamo, neire, tugit);
        katamo.close();
        neire.close();
        if (tugit.is_open()) tugit.close();
    } catch (const FatalError&) {
        for (const char* name : begun) remove_ci(kHere, name);
        throw;
    }
}

void pile_analysis(run_rec& r) {
    first_passes(r);
    p_mvar3(r.kc, r.kiso, r.pk, r.ckuikj);
    p_mvar3y(r.ckuikjz);
    const size_t n = static_cast<size_t>(gaibu.case_cnt);
    for (auto* t : {&r.st.h_star, &r.st.v_star, &r.st.m_star, &r.st.eq_n, &r.st.eq_s, &r.st.eq_mo})
        t->assign(n, {0.0, 0.0});
    LineReader katamo;
    katamo.open(kHere, "katamo.dat", sj("ファイル[katamo.dat]がオープンできません"));
    // The section tables of the last case collect the section forces of every case.
    for (int a = 0; a < gaibu.case_cnt; ++a)
        kikuihan(katamo, r.kiso, r.kc, r.ckuikj, r.ckuitwm, r.st, a, r.dan.back().d);
    katamo.close();
    p_mvar3z(r.st, r.kc, r.in.hai.n);
}

// Every stability case's own betas, for KUIHAN2.SIK.
dan_beta_t case_betas(const run_rec& r) {
    dan_beta_t b(static_cast<size_t>(gaibu.antei_cnt));
    for (size_t i = 0; i < b.size() && i < r.dan.size(); ++i)
        for (size_t p = 0; p < 2; ++p) b[i][p] = r.dan[i].d[p].elm.beta;
    return b;
}

void result_files(run_rec& r) {
    {
        TextWriter f;
        open_result(f, "cwall.sik", "ファイル[cwall.sik]をオープンできません (cwall)");
        p_gaibu(f, r.in.hai);
        p_cwall(f, r.in, r.an, r.ckuikjz, r.pk, r.kc, r.trai, r.kf);
        f.close();
    }
    TextWriter f;
    open_result(f, "kuihan.sik", "ファイル[kuihan.sik]をオープンできません (cwall)");
    p_kuihan(f, r.in.hai, r.kc, r.kiso, r.out, r.pk, r.kf, r.st);
    p_kuihan2(r.dan.back().d, gaibu.kui_cnt, case_betas(r));
}

}  // namespace

void cwall() {
    remove_ci(kHere, "kui_elm2.csv");
    gaibu.pai = std::numbers::pi;
    gaibu.w0 = 10.1;
    clear_tables();
    auto r = std::make_unique<run_rec>();
    inp_gaib(r->in);
    stability_loads(*r);
    equilibrium(*r);
    p_mvar2(r->in, r->an, r->trai);
    p_mvar1();
    p_mvar1y(r->in.soil[0], r->an);
    p_mvar1z(r->in.hai, r->kf);
    case_tables(*r);
    pile_analysis(*r);
    p_vhm_chk(r->kc, r->in.hai, r->st);
    set_kj_sekkei(r->kc, r->in.hai);
    gaibu.case_cnt = r->kc.cnt = r->pk.cnt = gaibu.antei_cnt;
    nkrkei(r->pk, r->in.soil, r->kiso, r->in.hai, r->kc, r->out, r->dan.back().d);
    result_files(*r);
}

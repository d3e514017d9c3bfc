// CWALL2.SIK: the pile-head joint and the curtain-plate member design, by the allowable-stress
// or by the limit-state method.
#include "cfmt.h"
#include "cp932.h"
#include "rd_files.h"
#include "rd_key.h"
#include "result_in.h"

namespace {

constexpr int kCaseMax = 10;

// One case of the joint: its head line names the case of KUIHAN.SIK's bearing block of the same
// number (its uplift as the bearing's caption says it), else it is refused.
void rd_joint_case(ResultIn& f, JointCase& j, const BearingCase& b, int c) {
    j.key = rd_key(f, b.key, true, cfmt("KUIHAN.SIKのケース%d", c + 1));
    for (JointPile& p : j.p) {
        f.next();
        p.push_sw = f.sw({0, 1, 2});   // 1 pushed in, 2 pulled out, 0 no record
        p.end_sw = f.sw({0, 1});
        f.next();
        for (double* v : {&p.sig_cv, &p.sig_ch, &p.sig_cak}) *v = f.d();
        f.next();
        for (double* v : {&p.tau_v, &p.tau_vt, &p.tau_hp, &p.tau_a, &p.tau_at}) *v = f.d();
        f.next();
        for (double* v : {&p.p_push, &p.p_pull, &p.h_hor, &p.m_head, &p.cv_v, &p.cv_h, &p.cv_m}) *v = f.d();
        f.next();
        for (double* v : {&p.emb_l, &p.k_dia, &p.k_h, &p.k_h2, &p.k_ht}) *v = f.d();
    }
}

void rd_joint_limit(ResultIn& f, JointLimit& g, int kind, int pile) {
    f.next();  // load kind and pile, then a comment
    f.sw({kind});
    f.sw({pile});
    if (f.s() != sj("#ケース番号")) f.refuse_value(f.last_field(), "値[%s]が#ケース番号ではありません");
    f.next();
    for (int* v : {&g.f_push, &g.f_emb, &g.f_bend, &g.f_hor, &g.f_pull}) *v = f.sw({0, 1});
    f.next();
    for (double* v : {&g.gb_push, &g.gb_emb, &g.gb_bend, &g.gb_hor, &g.gb_pull}) *v = f.d();
    f.next();
    g.gi_push = f.d();
    f.skip();
    g.gi_bend = f.d();
    f.skip();
    g.gi_pull = f.d();
    f.next();
    f.sw({0});
    g.end_sw = f.sw({0, 1});
    g.gam_m = f.d();
    f.next();
    for (double* v : {&g.p_emb, &g.h_hor, &g.m_bend, &g.sd_push, &g.sd_pull}) *v = f.d();
    f.next();
    for (double* v : {&g.fck, &g.fcd, &g.fpcd, &g.fbod, &g.fad}) *v = f.d();
    f.next();
    g.g_dia = f.d();
    g.g_u = f.d();
    f.next();
    for (double* v : {&g.up_push, &g.up_pull, &g.d_push, &g.d_pull, &g.p_push, &g.p_pull}) *v = f.d();
    f.next();
    for (double* v : {&g.bd_push, &g.bd_pull, &g.bp_push, &g.bp_pull, &g.br_push, &g.br_pull, &g.v_push,
                      &g.v_pull})
        *v = f.d();
    f.next();
    g.l_emb = f.d();
    g.l_bend = f.d();
    f.next();
    for (double* v : {&g.tau_hor, &g.b_edge, &g.l_have, &g.c_push, &g.c_pull, &g.tau_lim}) *v = f.d();
}

void rd_cwd(ResultIn& f, CwDesign& w) {
    f.next();
    w.name = f.s();
    w.level = f.m();
    w.seismic = f.sw({0, 1});
    w.side = f.sw({1, 2});
    for (double* v : {&w.w, &w.l, &w.mmax, &w.smax}) *v = f.d();
    f.skip();   // the uplift switch of the level
    f.next();
    w.h = f.d();
    w.d = f.d();
    w.dia = f.i();
    w.ab = f.d();
    w.pitch = f.d();
    f.next();
    for (double* v : {&w.as, &w.p, &w.k, &w.j, &w.sc}) *v = f.d();
    f.next();
    for (double* v : {&w.ss, &w.tau, &w.sca, &w.ssa, &w.taua}) *v = f.d();
}

void rd_cw_kg(ResultIn& f, Cwall2Tables& t, const CwallTables& c) {
    CwLimit& k = t.cw_kg;
    f.next();
    k.name = f.s_opt();   // one word, the name of a tide level
    const int name_line = f.line_no();
    f.next();
    k.tide = f.sw({0, 1, 2, 3});
    k.kind = f.sw({-1, 0, 1, 2, 3});   // the case kind less one; -1 without a design case
    // The name is that of the case's tide level: an emptied name line is no record without a
    // design case, the only one the engine writes without a name.
    if (k.name.empty() && k.kind != -1) malformed("CWALL2.SIK", name_line, sj("潮位の名前がありません"));
    if (!k.name.empty() && k.kind == -1)
        malformed("CWALL2.SIK", name_line, value_words("設計ケースのない記録に名前[%s]があります", k.name));
    k.seis = f.sw({0, 1});
    k.zt = f.d();
    f.next();
    for (double* v : {&k.pw, &k.ps, &k.pin, &k.psv}) *v = f.d();
    f.next();
    for (double* v : {&k.h, &k.l, &k.gam, &k.kh}) *v = f.d();
    f.next();
    for (double* v : {&k.gf[0], &k.gf[1], &k.gf[2], &k.gi[0], &k.gi[1], &k.gi[2]}) *v = f.d();
    f.next();
    for (double* v : {&k.gbm[0], &k.gbm[1], &k.gbm[2], &k.gbv[0], &k.gbv[1], &k.gbv[2]}) *v = f.d();
    f.next();
    for (double* v : {&k.fck, &k.fcd[0], &k.fcd[1], &k.gc[0], &k.gc[1]}) *v = f.d();
    f.next();
    for (double* v : {&k.fy, &k.fyd[0], &k.fyd[1], &k.gs[0], &k.gs[1]}) *v = f.d();
    for (double* a : {k.q, k.m, k.s}) {
        f.next();
        for (int j = 0; j < 3; ++j) a[j] = f.d();
    }
    f.next();
    for (double* v : {&k.b, &k.c, &k.dc, &k.d}) *v = f.d();
    f.next();
    k.no = f.i();
    k.phi = f.d();
    k.nbar = f.i();
    for (double* v : {&k.pitch, &k.as, &k.p}) *v = f.d();
    f.next();
    for (double* v : {&k.mud[0], &k.mud[1], &k.mr[0], &k.mr[1]}) *v = f.d();
    f.next();
    for (double* v : {&k.bd, &k.bp, &k.bn, &k.fvcd[0], &k.fvcd[1]}) *v = f.d();
    f.next();
    for (double* v : {&k.vcd[0], &k.vcd[1], &k.vcd[2], &k.vr[0], &k.vr[1]}) *v = f.d();
    f.next();
    for (double* v : {&k.k1, &k.k2, &k.k3, &k.kc, &k.jc, &k.sse, &k.eps, &k.wk}) *v = f.d();
    f.next();
    for (double* v : {&k.wc, &k.wa, &k.es, &k.ec, &k.nmod}) *v = f.d();
    f.next();
    k.vcd07 = f.d();
    k.vr2 = f.d();
    if (c.chlor_sw == 2) {
        // A file that ends where the chloride line should stand is whole as a file without the
        // check: what does not fit it is CWALL.SIK's switch, refused there.
        if (f.lines_ahead(1).empty())
            malformed("CWALL.SIK", c.chlor_line,
                      value_words("値[%s]は塩化物イオンの検討をする値ですが、報告書作成用ファイル(CWALL2.SIK)に塩化物イオンの行がありません",
                                  c.chlor_tok));
        f.next();
        // The chloride limit divides the design concentration: none at or below zero.
        t.Clim = f.d();
        if (!(t.Clim > 0)) f.refuse_value(f.last_field(), "値[%s]が0以下です");
        for (double* v : {&t.C0, &t.Dk, &t.D0, &k.dd, &k.cd, &t.gi_cl, &k.wl}) *v = f.d();
    }
}

}  // namespace

void rd_cwall2(Report& r, const std::filesystem::path& dir) {
    ResultIn f(dir, "CWALL2.SIK");
    Cwall2Tables& t = r.c2;
    t = {};
    skip_gaibu(f);
    for (PileHead& h : t.jh) {
        f.next();
        for (double* v : {&h.jh_h, &h.jh_ht, &h.jh_p, &h.jh_pp, &h.jh_d, &h.jh_l, &h.jh_h2}) *v = f.d();
    }
    if (r.cw.sekkei_sw == 0) {
        f.next();
        t.kfk_cnt = f.count(kCaseMax, 1);   // the joint chapter's design page takes the first record
        // One joint record per case of the pile analysis, in its order.
        if (t.kfk_cnt != r.kh.ki_case_cnt || r.kh.ksj.size() != static_cast<size_t>(t.kfk_cnt))
            f.refuse_value(f.last_field(), cfmt("値[%%s]がKUIHAN.SIKのケースの数%dと違います", r.kh.ki_case_cnt).c_str());
        alloc_table("kfk", [&] { t.kfk.assign(static_cast<size_t>(t.kfk_cnt), {}); });
        for (size_t c = 0; c < t.kfk.size(); ++c) rd_joint_case(f, t.kfk[c], r.kh.ksj[c], static_cast<int>(c));
        rd_cwd(f, t.cwd);
        f.next();
        f.sw({0});   // the closing count of transverse loads, always none
    } else {
        for (int kind = 0; kind < 2; ++kind)
            for (int p = 0; p < 2; ++p) rd_joint_limit(f, t.gkt[kind][p], kind, p);
        rd_cw_kg(f, t, r.cw);
        // A chloride line (eight numbers) after the end, where CWALL.SIK's switch says the
        // check was not made, is refused at the switch.
        const std::vector<std::string> after = f.lines_ahead(1);
        if (r.cw.chlor_sw != 2 && !after.empty() && numbers_line(after[0], 8))
            malformed("CWALL.SIK", r.cw.chlor_line,
                      value_words("値[%s]は塩化物イオンの検討をしない値ですが、報告書作成用ファイル(CWALL2.SIK)に塩化物イオンの行があります",
                                  r.cw.chlor_tok));
    }
    f.finish();
}

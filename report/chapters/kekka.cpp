#include "kekka.h"

#include "cfmt.h"
#include "cp932.h"
#include "files.h"
#include "winmain.h"

#include <cmath>
#include <string>

BearingRatio bearing_ratio(const Bearing& b, int dasetsu_sw, int cwwt_sw) {
    const double a = cwwt_sw == 1 ? b.wc : 0.0;
    const bool pulled = b.pull != 0;
    const double push = b.p_ax + b.w_chk + a;
    const double pull = std::fabs(b.p_ax) - b.w_chk - a;
    BearingRatio out;
    out.f = (dasetsu_sw == 1 || dasetsu_sw == 2) && !pulled ? push : std::fabs(b.p_ax);
    // A divisor that is zero for all practical purposes (a pulled pile whose pull equals its
    // weights) gives R = 0: the result window does not show R, and the file never holds inf.
    const double div = pulled ? pull : push;
    out.r = std::fabs(div) >= 1e-9 ? b.ru / div : 0.0;
    return out;
}

namespace {

// The notes of every page, and where a check goes.
class Notes {
public:
    explicit Notes(const KuihanTables& k) : kh_(k), notes_(static_cast<size_t>(k.ki_case_cnt)) {
        // The uplift as the report's captions of the case's bearing and joint checks say it (the
        // stress table's flag also marks the seismic cases that take the raised allowables).
        for (size_t c = 0; c < notes_.size(); ++c) notes_[c].uplift = k.ksj[c].key.uplift == 1;
    }
    // text (UTF-8) on the pages of the case with this key; on every page when none has it.
    void on_case(const std::string& name, double level, int kind, int side, const std::string& text) {
        bool found = false;
        for (size_t c = 0; c < notes_.size(); ++c) {
            const CaseKey& k = kh_.kou[c].key;
            if (k.name == name && std::fabs(k.level - level) < 5e-7 && k.kind == kind && k.side == side) {
                notes_[c].outs.push_back(sj(text));
                found = true;
            }
        }
        if (!found) on_every(text);
    }
    // On every page of a load kind (0 wave, 1 seismic).
    void on_kind(int kind, const std::string& text) {
        for (size_t c = 0; c < notes_.size(); ++c)
            if ((kh_.kou[c].key.kind == 0) == (kind == 0)) notes_[c].outs.push_back(sj(text));
    }
    void on_every(const std::string& text) {
        for (CaseNote& n : notes_) n.outs.push_back(sj(text));
    }
    std::vector<CaseNote> take() { return std::move(notes_); }

private:
    const KuihanTables& kh_;
    std::vector<CaseNote> notes_;
};

const char* pile_word(int p) { return p == 0 ? "前杭" : "後杭"; }

// "what value > limit OUT", the values with the decimals of the report's page.
std::string over(const std::string& what, int decimals, double value, double limit) {
    return what + cfmt(" %.*f > %.*f OUT", decimals, value, decimals, limit);
}

// The pile-head joint by allowable stresses, per case and pile; each check fails as its page
// judges it (an excess of the allowable).
void joint_allow(Notes& n, const Report& r) {
    for (const JointCase& jc : r.c2.kfk) {
        const CaseKey& k = jc.key;
        for (int p = 0; p < 2; ++p) {
            const JointPile& j = jc.p[static_cast<size_t>(p)];
            const std::string head = std::string("杭とフーチングの結合 ") + pile_word(p) + " ";
            auto check = [&](const char* what, double value, double limit) {
                if (value > limit) n.on_case(k.name, k.level, k.kind, k.side, over(head + what, 2, value, limit));
            };
            if (j.push_sw == 1) {
                check("垂直支圧応力度 σcv", j.sig_cv, j.sig_cak);
                check("押抜きせん断応力度 τv", j.tau_v, j.tau_a);
            } else {
                check("引抜きせん断応力度 τvt", j.tau_vt, j.tau_at);
            }
            check("水平支圧応力度 σch", j.sig_ch, j.sig_cak);
            if (j.end_sw == 1) check("水平方向の押抜きせん断応力度 τh", j.tau_hp, j.tau_a);
        }
    }
}

// The pile-head joint by limit states, per load kind and pile: on every page of that kind.
void joint_limit(Notes& n, const Report& r) {
    const int kinds = r.cw.jisin_sw > 0 ? 2 : 1;
    for (int kind = 0; kind < kinds; ++kind)
        for (int p = 0; p < 2; ++p) {
            const JointLimit& g = r.c2.gkt[kind][p];
            const std::string head = std::string("杭とフーチングの結合 ") + pile_word(p) + " ";
            auto check = [&](bool shown, const char* what, int decimals, double value, double limit) {
                if (shown && value > limit) n.on_kind(kind, over(head + what, decimals, value, limit));
            };
            check(g.f_push == 1, "押し抜きせん断", 2, g.c_push, 1.0);
            check(g.f_pull == 1, "引き抜きせん断", 2, g.c_pull, 1.0);
            check(g.f_emb == 1, "押し込み力／引き抜き力に対する照査 l", 3, g.l_emb, g.l_have);
            check(g.f_bend == 1, "曲げモーメントに対する照査 l", 3, g.l_bend, g.l_have);
            check(g.f_hor == 1 && g.end_sw == 1, "水平方向の押し抜きせん断 τh", 2, g.tau_hor, g.tau_lim);
        }
}

// The curtain plate by allowable stresses: designed for its governing case.
void plate_allow(Notes& n, const Report& r) {
    const CwDesign& c = r.c2.cwd;
    const std::string head = "カーテンウォールの断面計算 ";
    auto check = [&](const char* what, int decimals, double value, double limit) {
        if (value > limit) n.on_case(c.name, c.level, c.seismic, c.side, over(head + what, decimals, value, limit));
    };
    check("コンクリートの圧縮応力度 σc", 2, c.sc, c.sca);
    check("鉄筋の引張応力度 σs", 0, c.ss, c.ssa);
    check("コンクリートのせん断応力度 τ", 2, c.tau, c.taua);
}

// The curtain plate by limit states, and its fatigue.
void plate_limit(Notes& n, const Report& r, const std::optional<HirouFile>& hirou) {
    const CwLimit& k = r.c2.cw_kg;
    const std::string head = "カーテンウォールの断面計算 ";
    for (int c = 0; c < (k.seis == 1 ? 2 : 1); ++c) {
        const char* kind = c == 0 ? "（波圧時）" : "（地震時）";
        if (k.mr[c] > 1.0) n.on_kind(c, over(head + "《終局限界状態》曲げモーメントに対する検討" + kind, 3, k.mr[c], 1.0));
        if (k.vr[c] > 1.0) n.on_kind(c, over(head + "《終局限界状態》せん断に対する検討" + kind, 3, k.vr[c], 1.0));
    }
    // The crack width alone fails at its limit.
    if (!(k.wk < k.wa))
        n.on_every(head + cfmt("《使用限界状態》曲げひび割れに対する検討 w %.6f ≧ wlim %.6f OUT", k.wk, k.wa));
    if (k.vr2 > 1.0) n.on_every(over(head + "《使用限界状態》せん断に対する検討", 3, k.vr2, 1.0));
    if (r.cw.chlor_sw == 2 && r.c2.Clim > 0) {
        const double ratio = r.c2.gi_cl * k.cd / r.c2.Clim;
        if (ratio > 1.0) n.on_every(over(head + "《使用限界状態》鋼材位置における塩化物イオン濃度の検討", 6, ratio, 1.0));
    }
    // Fatigue: the sums the report shows, of the rows whose life is counted.
    if (!hirou || hirou->n_lv <= 0) return;
    const HirouFile& h = *hirou;
    const char* side[2] = {"〔波の山〕", "〔波の谷〕"};
    for (std::size_t j = 0; j < 2; ++j) {
        const auto at = [&](const std::array<int, 2>& imax) { return static_cast<std::size_t>(imax[j]); };
        if (h.flag_c[at(h.sc_imax)][j] == 1 && h.fc_ratio[j] > 1.0)
            n.on_every(over(std::string("疲労限界状態の検討 曲げ コンクリート") + side[j], 3, h.fc_ratio[j], 1.0));
        if (h.flag_s[at(h.ds_imax)][j] == 1 && h.fs_ratio[j] > 1.0)
            n.on_every(over(std::string("疲労限界状態の検討 曲げ 鉄筋") + side[j], 3, h.fs_ratio[j], 1.0));
        if (h.flag_v[at(h.sa_imax)][j] == 1 && h.fv_ratio[j] > 1.0)
            n.on_every(over(std::string("疲労限界状態の検討 せん断") + side[j], 3, h.fv_ratio[j], 1.0));
    }
}

// The negative skin friction, per pile for the case the report names.
void negative_friction(Notes& n, const Report& r) {
    if (r.cw.neg_sw != 1) return;
    for (int p = 0; p < 2; ++p) {
        const NegFriction& g = r.kh.fsm[static_cast<size_t>(p)];
        const std::string head = std::string("負の周面摩擦力の検討 ") + pile_word(p) + " Ra";
        if (!(g.f_ra <= g.chk1))
            n.on_case(g.name, g.level, g.kind, g.side, head + cfmt(" %.1f > 1/1.2・Rp - Rnf,max %.1f OUT", g.f_ra, g.chk1));
        if (!(g.f_ra <= g.chk2))
            n.on_case(g.name, g.level, g.kind, g.side, head + cfmt(" %.1f > σf・Ae - Rnf,max %.1f OUT", g.f_ra, g.chk2));
    }
}

// The reference embedment of the governing case of each pile: the pile ends short of it when its
// length falls short of the computed length L by a millimetre or more (both are printed to the
// millimetre).
void embedment(Notes& n, const Report& r, const std::optional<NirTable>& t) {
    if (!t || t->rec.empty()) return;
    for (int p = 0; p < r.cw.pile_rows && p < 2; ++p) {
        const NirRecord& R = t->rec[static_cast<size_t>(t->gov[p])][static_cast<size_t>(p)];
        const double need = R.n_xgl + R.n_lreq, have = r.kh.kua[static_cast<size_t>(p)].plen;
        if (have < need - 0.0005)
            n.on_every(std::string("杭の根入れ長(参考値) ") + pile_word(p) +
                       cfmt(" 杭の長さ %.3f m < 杭の計算根入れ長 L %.3f m", have, need));
    }
}

// The rigid-body check of the superstructure: once for the structure.
void rigid_body(Notes& n, const std::optional<GtcValues>& gtc) {
    if (!gtc) return;
    const GtcValues& g = *gtc;
    if (!(g.gt_r >= g.gt_lim)) n.on_every(cfmt("上部工剛体チェック %.3f < %.3f OUT", g.gt_r, g.gt_lim));
}

}  // namespace

NoteFiles rd_note_files(const Report& r, const std::filesystem::path& dir) {
    NoteFiles f;
    if (r.cw.sekkei_sw != 0) f.hirou = rd_cw_hirou(dir);
    f.neire = rd_nir(dir, "K_NEIRE.SIK", r.cw.pile_rows);
    f.gtc = rd_kuinkr(dir);
    return f;
}

std::vector<CaseNote> kekka_notes(const Report& r, const NoteFiles& files) {
    Notes n(r.kh);
    if (r.cw.sekkei_sw == 0) {
        joint_allow(n, r);
        plate_allow(n, r);
    } else {
        joint_limit(n, r);
        plate_limit(n, r, files.hirou);
    }
    negative_friction(n, r);
    rigid_body(n, files.gtc);
    embedment(n, r, files.neire);
    return n.take();
}

void wr_kekka(const Report& r, const std::filesystem::path& dir, const std::vector<CaseNote>& notes) {
    const KuihanTables& k = r.kh;
    TextWriter f(dir, "CW_KEKKA.DAT");
    f.printf("%d %d\n", k.ki_case_cnt, k.kui_cnt);
    for (size_t c = 0; c < static_cast<size_t>(k.ki_case_cnt); ++c) {
        const StressCase& s = k.kou[c];
        f.line(std::string(70, '='));
        f.printf("%s\n", s.key.name.c_str());
        f.printf("%f %d %d\n", s.key.level, s.key.kind, s.key.side);
        for (const PileStress& p : s.p)
            f.printf("%s%f %f %f %f\n", p.n_ax < 0 ? "1 " : "0 ", p.chk, 1.0, p.sig_t, p.sig_ba);
        for (const auto& head : k.khs[c].head) f.printf("%f\n", head[0]);
        for (const Bearing& b : k.ksj[c].p) {
            const BearingRatio br = bearing_ratio(b, r.cw.dasetsu_sw, r.cw.cwwt_sw);
            f.printf("%d %f %f %f %f %f %f\n", b.pull, b.ra, br.f, b.sj_f, b.ru, br.r, b.w_chk);
        }
    }
    bool any = false;
    for (const CaseNote& n : notes) any = any || n.uplift || !n.outs.empty();
    // Notes of other cases than the blocks would put texts on the wrong pages.
    if (any && notes.size() != static_cast<size_t>(k.ki_case_cnt)) err_exit("(wr_kekka) notes do not match the cases");
    if (any) {
        f.printf("NOTE %d\n", k.ki_case_cnt);
        for (const CaseNote& n : notes) {
            f.printf("%d %d\n", n.uplift ? 1 : 0, static_cast<int>(n.outs.size()));
            for (const std::string& o : n.outs) f.line(o);
        }
    }
    f.close();
}

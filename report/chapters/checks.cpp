// The report's checks as one table and the verdict routines the pages judge through.
#include "checks.h"

#include "cfmt.h"
#include "decimal.h"
#include "relation.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

StressVerdict verdict_of(double n_ax, double chk, double sig_t, double sig_ba) {
    StressVerdict v;
    v.tension = n_ax < 0;
    v.value = v.tension ? sig_t : chk;
    v.limit = v.tension ? sig_ba : 1.0;
    v.ok = !(v.value > v.limit);
    return v;
}

size_t uz(int i) { return static_cast<size_t>(i); }

const char* pile_word(int p) { return p == 0 ? "前杭" : "後杭"; }

// "what value > limit (unit) OUT", the values with the decimals of the report's page (more where
// the value would print like its limit, relate()); the unit where the page gives one.
std::string over(const std::string& what, int decimals, double value, double limit, const char* unit = "",
                 int limit_decimals = -1, std::optional<Side> exact = std::nullopt) {
    const Relation r = relate(value, limit, Bound::at_most, decimals, limit_decimals < 0 ? decimals : limit_decimals, 0,
                              0, exact);
    return what + " " + r.value + " > " + r.limit + (*unit ? cfmt(" (%s)", unit) : "") + " OUT";
}

// The table under construction, and where a check goes.
class Table {
public:
    explicit Table(const KuihanTables& k) : kh_(k) {}
    // A check of one case (name, level, kind, side); on every page when no case of the report
    // has that key, never on none.
    void on_case(const CaseKey& key, const char* page, bool ok, const std::string& text, bool on_window = false) {
        bool found = false;
        for (const StressCase& s : kh_.kou) {
            const CaseKey& k = s.key;
            found = found || (k.name == key.name && std::fabs(k.level - key.level) < 5e-7 && k.kind == key.kind &&
                              k.side == key.side);
        }
        if (!found) return on_every(page, ok, text);
        rows_.push_back({CheckRow::Scope::one_case, key, page, text, ok, on_window});
    }
    // A check made once for a load kind (0 wave, 1 seismic): on every page of that kind.
    void on_kind(int kind, const char* page, bool ok, const std::string& text) {
        CaseKey k;
        k.kind = kind;
        rows_.push_back({CheckRow::Scope::kind, k, page, text, ok, false});
    }
    // A check made once for the structure: on every page.
    void on_every(const char* page, bool ok, const std::string& text) {
        rows_.push_back({CheckRow::Scope::every, CaseKey{}, page, text, ok, false});
    }
    std::vector<CheckRow> take() { return std::move(rows_); }

private:
    const KuihanTables& kh_;
    std::vector<CheckRow> rows_;
};

// The stress text of one pile's row: the page's symbols, the ratio to the table's three
// decimals, the tension to its whole N/mm2 against the allowable as the table prints it.
std::string stress_text(const std::string& head, int p, const StressVerdict& v, int allow_decimals) {
    const std::string what = head + pile_word(p) + (v.tension ? " |σt - σbt|" : " σ/σca + σbc/σba");
    return v.tension ? over(what, 0, v.value, v.limit, "N/mm2", allow_decimals) : over(what, 3, v.value, v.limit);
}

// The pile stresses of every case: the record of the severest place (the window's own row), the
// sections of a sectioned pile and the place below the thickness change 〔継手位置〕.
void pile_stress(Table& t, const Report& r) {
    const KuihanTables& k = r.kh;
    for (int c = 0; c < k.ki_case_cnt; ++c) {
        const CaseKey& key = k.kou[uz(c)].key;
        bool row_fails[2] = {false, false};
        for (int p = 0; p < k.kui_cnt && p < 2; ++p) {
            const StressVerdict v = stress_verdict(k.kou[uz(c)].p[uz(p)]);
            row_fails[p] = !v.ok;
            const PileStress& ps = k.kou[uz(c)].p[uz(p)];
            if (r.k2.ork_sw == 0)
                t.on_case(key, "CW_KORK08.PFM", v.ok,
                          stress_text("杭応力の算定 ", p, v, allowable_decimals(ps.chk, ps.sig_ba, ps.sig_ca)), true);
        }
        if (r.k2.ork_sw != 0) {
            const auto& kdn = r.k2.kdn;
            const int nf = kdn[0].n_sec, nr = kdn[1].n_sec, m = std::min(nf, nr);
            const int q = nf > nr ? 0 : 1;
            for (int p = 0; p < k.kui_cnt && p < 2; ++p) {
                // The pages print every section of both piles down to the shorter one's end, and the
                // longer one's further sections unless it is the rear pile of a single row.
                const bool further = p == q && nf != nr && (q == 0 || r.cw.pile_rows != 1);
                const int n = further ? std::max(nf, nr) : m;
                for (int s = 0; s < n && uz(c) < kdn[uz(p)].rec.size() && uz(s) < kdn[uz(p)].rec[uz(c)].size(); ++s) {
                    const SectionCheck& sc = kdn[uz(p)].rec[uz(c)][uz(s)];
                    const StressVerdict v = verdict_of(sc.n_ax, sc.chk, sc.sig_t, sc.sig_ba);
                    // A failing section fails the record too (the record is the severest place), and
                    // the window's row shows it; should it not, the line names the section.
                    t.on_case(key, s < m ? "CW_KORK08.PFM" : "CW_KORK11.PFM", v.ok,
                              stress_text(cfmt("杭応力の算定 第%d断面 ", s + 1), p, v,
                                          allowable_decimals(sc.chk, sc.sig_ba, sc.sig_ca)),
                              row_fails[p]);
                }
            }
        }
        if (!(r.cw.pile[0].change || r.cw.pile[1].change) || uz(c) >= k.kour.size()) continue;
        for (int p = 0; p < k.kui_cnt && p < 2; ++p) {
            if (!r.cw.pile[uz(p)].change) continue;
            const PileStress& ps = k.kour[uz(c)].p[uz(p)];
            const StressVerdict v = stress_verdict(ps);
            t.on_case(key, "CW_KORK08.PFM", v.ok,
                      stress_text("杭応力の算定 〔継手位置〕 ", p, v, allowable_decimals(ps.chk, ps.sig_ba, ps.sig_ca)));
        }
    }
}

// The bearing capacity of every case and pile as its page judges it; the window's row shows it
// failing already when its own figures fail too.
void bearing(Table& t, const Report& r) {
    const KuihanTables& k = r.kh;
    const bool pull_form = r.cw.dasetsu_sw != 1 && r.cw.dasetsu_sw != 2;   // the fishing-port rules
    for (int c = 0; c < k.ki_case_cnt && uz(c) < k.ksj.size(); ++c)
        for (int p = 0; p < k.kui_cnt && p < 2; ++p) {
            const Bearing& b = k.ksj[uz(c)].p[uz(p)];
            const bool pull = pull_form || b.pull == 1;
            const bool plate = p == 0 && r.cw.cwwt_sw == 1;
            const double load = bearing_load(b, pull_form, plate);
            const BearingRatio br = bearing_ratio(b, r.cw.dasetsu_sw, r.cw.cwwt_sw);
            const char* page = pull ? "CW_SIJ32.PFM" : plate ? "CW_SIJ30.PFM" : "CW_SIJ24.PFM";
            const std::string what = std::string("支持力の検討 ") + pile_word(p) + (pull ? " 引抜き" : " 押込み");
            const Relation rel = relate(load, b.ra, Bound::at_most, 3, 1, 0, 0, bearing_load_side(b, pull_form, plate));
            t.on_case(k.ksj[uz(c)].key, page, rel.ok, what + " Ra " + rel.limit + " < " + rel.value + " (kN) OUT",
                      br.side == Side::greater);
        }
}

// The pile-head joint by allowable stresses, per case and pile; each check fails as its page
// judges it (an excess of the allowable).
void joint_allow(Table& t, const Report& r) {
    for (const JointCase& jc : r.c2.kfk) {
        for (int p = 0; p < 2; ++p) {
            const JointPile& j = jc.p[uz(p)];
            const std::string head = std::string("杭とフーチングの結合 ") + pile_word(p) + " ";
            auto check = [&](const char* what, double value, double limit) {
                t.on_case(jc.key, "CW_KFK", !(value > limit), over(head + what, 2, value, limit, "N/mm2"));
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
void joint_limit(Table& t, const Report& r) {
    const int kinds = r.cw.jisin_sw > 0 ? 2 : 1;
    for (int kind = 0; kind < kinds; ++kind)
        for (int p = 0; p < 2; ++p) {
            const JointLimit& g = r.c2.gkt[uz(kind)][uz(p)];
            const std::string head = std::string("杭とフーチングの結合 ") + pile_word(p) + " ";
            auto check = [&](bool shown, const char* what, int decimals, double value, double limit, const char* unit) {
                if (shown) t.on_kind(kind, "CW_GKT", !(value > limit), over(head + what, decimals, value, limit, unit));
            };
            check(g.f_push == 1, "押し抜きせん断", 2, g.c_push, 1.0, "");
            check(g.f_pull == 1, "引き抜きせん断", 2, g.c_pull, 1.0, "");
            check(g.f_emb == 1, "押し込み力／引き抜き力に対する照査 l", 3, g.l_emb, g.l_have, "m");
            check(g.f_bend == 1, "曲げモーメントに対する照査 l", 3, g.l_bend, g.l_have, "m");
            check(g.f_hor == 1 && g.end_sw == 1, "水平方向の押し抜きせん断 τh", 2, g.tau_hor, g.tau_lim, "kN/m2");
        }
}

// The curtain plate by allowable stresses: designed for its governing case.
void plate_allow(Table& t, const Report& r) {
    const CwDesign& c = r.c2.cwd;
    CaseKey key;
    key.name = c.name;
    key.level = c.level;
    key.kind = c.seismic;
    key.side = c.side;
    const std::string head = "カーテンウォールの断面計算 ";
    auto check = [&](const char* what, int decimals, double value, double limit) {
        t.on_case(key, "CW_CWD", !(value > limit), over(head + what, decimals, value, limit, "N/mm2"));
    };
    check("コンクリートの圧縮応力度 σc", 2, c.sc, c.sca);
    check("鉄筋の引張応力度 σs", 0, c.ss, c.ssa);
    check("コンクリートのせん断応力度 τ", 2, c.tau, c.taua);
}

// The curtain plate by limit states, and its fatigue.
void plate_limit(Table& t, const Report& r, const std::optional<HirouFile>& hirou) {
    const CwLimit& k = r.c2.cw_kg;
    const std::string head = "カーテンウォールの断面計算 ";
    for (int c = 0; c < (k.seis == 1 ? 2 : 1); ++c) {
        const char* kind = c == 0 ? "（波圧時）" : "（地震時）";
        t.on_kind(c, "CW_DKG", !(k.mr[c] > 1.0), over(head + "《終局限界状態》曲げモーメントに対する検討" + kind, 3, k.mr[c], 1.0));
        t.on_kind(c, "CW_DKG", !(k.vr[c] > 1.0), over(head + "《終局限界状態》せん断に対する検討" + kind, 3, k.vr[c], 1.0));
    }
    // The crack width alone fails at its limit; both in cm, as its page gives them.
    const Relation crack = relate(k.wk, k.wa, Bound::below, 6, 6);
    t.on_every("CW_DKG", crack.ok,
               head + "《使用限界状態》曲げひび割れに対する検討 w " + crack.value + " ≧ wlim " + crack.limit + " (cm) OUT");
    t.on_every("CW_DKG", !(k.vr2 > 1.0), over(head + "《使用限界状態》せん断に対する検討", 3, k.vr2, 1.0));
    if (r.cw.chlor_sw == 2 && r.c2.Clim > 0) {
        const ChlorideRatio cl = chloride_ratio(r);
        t.on_every("CW_DKG", passes(cl.side, Bound::at_most),
                   over(head + "《使用限界状態》鋼材位置における塩化物イオン濃度の検討", 6, cl.ratio, 1.0, "", -1, cl.side));
    }
    // Fatigue: the sums the report shows, of the rows whose life is counted.
    if (!hirou || hirou->n_lv <= 0) return;
    const HirouFile& h = *hirou;
    const char* side[2] = {"〔波の山〕", "〔波の谷〕"};
    for (std::size_t j = 0; j < 2; ++j) {
        const auto at = [&](const std::array<int, 2>& imax) { return static_cast<std::size_t>(imax[j]); };
        if (h.flag_c[at(h.sc_imax)][j] == 1)
            t.on_every("CW_HIROU", !(h.fc_ratio[j] > 1.0),
                       over(std::string("疲労限界状態の検討 曲げ コンクリート") + side[j], 3, h.fc_ratio[j], 1.0));
        if (h.flag_s[at(h.ds_imax)][j] == 1)
            t.on_every("CW_HIROU", !(h.fs_ratio[j] > 1.0),
                       over(std::string("疲労限界状態の検討 曲げ 鉄筋") + side[j], 3, h.fs_ratio[j], 1.0));
        if (h.flag_v[at(h.sa_imax)][j] == 1)
            t.on_every("CW_HIROU", !(h.fv_ratio[j] > 1.0),
                       over(std::string("疲労限界状態の検討 せん断") + side[j], 3, h.fv_ratio[j], 1.0));
    }
}

// The negative skin friction, per pile for the case the report names.
void negative_friction(Table& t, const Report& r) {
    if (r.cw.neg_sw != 1) return;
    for (int p = 0; p < 2; ++p) {
        const NegFriction& g = r.kh.fsm[uz(p)];
        CaseKey key;
        key.name = g.name;
        key.level = g.level;
        key.kind = g.kind;
        key.side = g.side;
        const std::string head = std::string("負の周面摩擦力の検討 ") + pile_word(p) + " Ra";
        const Relation r1 = relate(g.f_ra, g.chk1, Bound::at_most, 1, 1), r2 = relate(g.f_ra, g.chk2, Bound::at_most, 1, 1);
        t.on_case(key, "CW_SYM", r1.ok, head + " " + r1.value + " > 1/1.2・Rp - Rnf,max " + r1.limit + " (kN) OUT");
        t.on_case(key, "CW_SYM", r2.ok, head + " " + r2.value + " > σf・Ae - Rnf,max " + r2.limit + " (kN) OUT");
    }
}

// The reference embedment of the governing case of each pile: the pile ends short of it when its
// length falls short of the computed length L by a millimetre or more (both are printed to the
// millimetre).
void embedment(Table& t, const Report& r, const std::optional<NirTable>& n) {
    if (!n || n->rec.empty()) return;
    for (int p = 0; p < r.cw.pile_rows && p < 2; ++p) {
        const NirRecord& R = n->rec[uz(n->gov[uz(p)])][uz(p)];
        const double need = R.n_xgl + R.n_lreq, have = r.kh.kua[uz(p)].plen;
        t.on_every("K_NEIRE", !(have < need - 0.0005),
                   std::string("杭の根入れ長(参考値) ") + pile_word(p) +
                       cfmt(" 杭の長さ %.3f m < 杭の計算根入れ長 L %.3f m", have, need));
    }
}

// The rigid-body check of the superstructure: once for the structure.
void rigid_body(Table& t, const std::optional<GtcValues>& gtc) {
    if (!gtc) return;
    const GtcValues& g = *gtc;
    const Relation rel = relate(g.gt_r, g.gt_lim, Bound::at_least, 3, 3);
    t.on_every("CW_GTC", rel.ok, "上部工剛体チェック " + rel.value + " < " + rel.limit + " OUT");
}

}  // namespace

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
    const bool sum = (dasetsu_sw == 1 || dasetsu_sw == 2) && !pulled;
    const Decimal f = sum ? Decimal(b.p_ax) + Decimal(b.w_chk) + Decimal(a) : Decimal(std::fabs(b.p_ax));
    out.side = compare(f, Decimal(b.ra));
    return out;
}

StressVerdict stress_verdict(const PileStress& s) { return verdict_of(s.n_ax, s.chk, s.sig_t, s.sig_ba); }

// A printed allowable stands for ±h, half its last digit, and moves each term σ/σa of the ratio
// by term·h/σa, so the ratio by at most R·h/σa: the fewest decimals that keep this within a fifth
// of the ratio's own half digit (0.0001) for both allowables, which leaves the rest of that half
// digit to N, A, M and Z, so that the ratio recomputes from the page to its printed digits. R is
// taken as at least 1, so that the columns of a table keep one form while their piles hold
// (277.50, 180.44: two decimals); a slender pile's small σca takes a third.
int allowable_decimals(double chk, double sig_ba, double sig_ca) {
    const double r = std::max(std::fabs(chk), 1.0);
    const double a = std::min(sig_ba, sig_ca);
    int d = 0;
    for (double h = 0.5; d < 6 && !(a > 0 && r * h / a <= 0.0001); h /= 10) ++d;
    return d;
}

double bearing_load(const Bearing& b, bool pull_form, bool plate) {
    if (pull_form || b.pull == 1) return std::fabs(b.p_ax);
    return b.p_ax + b.w_chk + (plate ? b.wc : 0.0);
}

Side bearing_load_side(const Bearing& b, bool pull_form, bool plate) {
    const Decimal load = pull_form || b.pull == 1 ? Decimal(std::fabs(b.p_ax))
                                                  : Decimal(b.p_ax) + Decimal(b.w_chk) + Decimal(plate ? b.wc : 0.0);
    return compare(load, Decimal(b.ra));
}

ChlorideRatio chloride_ratio(const Report& r) {
    const Cwall2Tables& c2 = r.c2;
    return {c2.gi_cl * c2.cw_kg.cd / c2.Clim,
            compare_quotient(Decimal(c2.gi_cl) * Decimal(c2.cw_kg.cd), Decimal(c2.Clim), Decimal(1.0))};
}

NoteFiles rd_note_files(const Report& r, const std::filesystem::path& dir) {
    NoteFiles f;
    if (r.cw.sekkei_sw != 0) f.hirou = rd_cw_hirou(dir);
    f.neire = rd_nir(dir, "K_NEIRE.SIK", r.cw.pile_rows);
    f.gtc = rd_kuinkr(dir);
    return f;
}

std::vector<CheckRow> report_checks(const Report& r, const NoteFiles& files) {
    Table t(r.kh);
    pile_stress(t, r);
    bearing(t, r);
    negative_friction(t, r);
    if (r.cw.sekkei_sw == 0) {
        joint_allow(t, r);
        plate_allow(t, r);
    } else {
        joint_limit(t, r);
        plate_limit(t, r, files.hirou);
    }
    rigid_body(t, files.gtc);
    embedment(t, r, files.neire);
    return t.take();
}

// Writing the curtain-wall chapter: the plate's allowable-stress page or its limit-state checks.
#include "cwd.h"

#include "cfmt.h"
#include "checks.h"
#include "cp932.h"
#include "list_writer.h"
#include "relation.h"
#include "rd_cwbin.h"
#include "result_in.h"
#include "rnd_unit.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

const char* const kChapterTitle = "ｶｰﾃﾝｳｫｰﾙの断面計算";
const char* const kChapterHeading = "カーテンウォールの断面計算";

std::string list_of(const Report& r) { return case_list_name(r.kh.ki_case_cnt, "CWD"); }

// ---- allowable stress -------------------------------------------------------------------------

// A stress against its allowable in the fields nn and nn + 1 ("%5.<decimals>f"), then the mark
// field and the verdict field; equal passes. A stress that would print like its allowable gains
// the decimals that show its side as far as its field holds them: eight columns for σc and σs
// (10.00001 against 10.00, 180.0002 against 180), nine for τ (0.3900004 against 0.39). It stands
// right-aligned in six, its digits where they stood in the narrower field before.
void stress_check(ListWriter& w, int nn, int decimals, double value, double allowed) {
    const Relation r = w.relation(nn, nn + 1, value, allowed, Bound::at_most, 6, decimals, 5, decimals);
    w.text(nn, r.value);
    w.text(nn + 1, r.limit);
    w.text(nn + 2, r.ok ? mark_le() : std::string(">  "));
    w.text(nn + 3, verdict(r.ok));
}

// ---- limit state: shared forms -----------------------------------------------------------------

// The verdict cell of the limit-state tables.
std::string cell_verdict(int nn, bool ok) { return cfmt(ok ? "%02d      OK   " : "%02d     OUT   ", nn); }

// "%02d  %8.3f" and its like: the number is part of the format.
void numbered(ListWriter& w, const char* format, int nn, double v) { w.raw(cfmt(format, nn, v)); }

void dash(ListWriter& w, int nn) { w.raw(cfmt("%02d   ------ ", nn)); }

// A value, or the dash when the profile kind does not show it.
void value_or_dash(ListWriter& w, int nn, bool shown, double v) {
    if (shown)
        numbered(w, "%02d  %8.3f", nn, v);
    else
        dash(w, nn);
}

std::string count_text(double n) {
    const CycleCount c = cycle_count(n);
    return cfmt("%5.3f x 10$U%-2d$Z", c.mantissa, c.exponent);
}

// The life of the governing row with its mark against two million, and the failure text.
void life_cells(ListWriter& w, int nn, double max_value, double life, int flag) {
    w.raw(cfmt("%02d  %10.3f", nn, max_value));
    w.text(nn + 1, count_text(life) + " " + sj(flag == 1 ? "≦" : "＞") + "  2.0 x 10$U6$Z");
    w.text(nn + 2, sj("疲労破壊") + sj(flag == 1 ? "する  " : "しない"));
}

// The vertical label of a side down the first column of its rows.
std::string rank_label(int n_lv, int row, int side) {
    const char* last = side == 0 ? "山" : "谷";
    if (n_lv >= 3) {
        if (row == 0) return sj("波");
        if (row == 1) return sj("の");
        if (row == 2) return sj(last);
    } else if (row == 0) {
        return sj(last);
    }
    return "  ";
}

const char* side_text(int j) { return j == 0 ? "〔波の山〕" : "〔波の谷〕"; }

void one_line(ListWriter& w, const char* text) {
    w.page(0, "CW_DKH01.PFM");
    w.text(0, sj(text));
}

void section_head(ListWriter& w, const char* text) {
    w.page(1, "CW_DKH01.PFM");
    w.text(0, sj(text));
}

// The pressure cells of one tide level or fatigue row from field first on: the Goda values, or
// the Kuroda/Hiroi values with a dash where the crest or trough profile does not show them.
template <class Rec>
void wave_cells(ListWriter& w, const Rec& r, std::size_t i, int first, bool goda) {
    if (goda) {
        const double v[] = {r.hb[i], r.a1[i], r.a2[i], r.a3[i], r.eta[i], r.p1[i],
                            r.p2[i], r.p3[i], r.w[i][0], r.pt[i], r.w[i][1]};
        for (int k = 0; k < 11; ++k) numbered(w, "%02d  %8.3f", first + k, v[k]);
        return;
    }
    const bool standing = r.kind[i][0] == 1, standing_tr = r.kind[i][1] == 1;
    value_or_dash(w, first, standing, r.eta_kh[i]);
    value_or_dash(w, first + 1, standing, r.ph[i]);
    value_or_dash(w, first + 2, standing, r.p1[i]);
    value_or_dash(w, first + 3, standing, r.p2[i]);
    value_or_dash(w, first + 4, !standing, r.ph[i]);
    numbered(w, "%02d  %8.3f", first + 5, r.w[i][0]);
    value_or_dash(w, first + 6, standing_tr, r.p1t[i]);
    value_or_dash(w, first + 7, standing_tr, r.p2t[i]);
    value_or_dash(w, first + 8, !standing_tr, r.pt[i]);
    numbered(w, "%02d  %8.3f", first + 9, r.w[i][1]);
}

// ---- limit state: steps -------------------------------------------------------------------------

void design_conditions(ListWriter& w, const CwLimit& k) {
    w.page(1, "BLANK00.PFM");
    w.heading(1, sj("設計条件"));
    w.page(0, "BLANK00.PFM");
    w.page(0, "CW_DKG00.PFM");
    const bool crest = k.kind == 0 || k.kind == 2;
    w.field(2, sj("%s(%+7.3fm) %sが作用する場合に発生する").c_str(), k.name.c_str(), k.zt,
            sj(crest ? "波の山" : "波の谷").c_str());
    w.field(3, "%4.2f", k.gf[0]);
    w.field(4, "%7.3f", k.pw);
    w.field(5, "%7.3f", k.q[0]);
    if (k.seis == 1) {
        w.page(0, "CW_DKG01.PFM");
        w.field(6, "%4.2f", k.h / 100);
        w.field(7, "%4.1f", k.gam);
        w.field(8, "%4.2f", k.kh);
        w.field(9, "%6.3f", k.pin);
        w.field(10, "%7.3f", k.ps);
        w.field(11, "%4.2f", k.gf[1]);
        w.field(12, "%7.3f", k.q[1]);
    }
    w.page(0, "CW_DKG02.PFM");
    w.field(13, "%4.2f", k.gf[2]);
    w.field(14, "%7.3f", k.q[2]);
    w.field(23, "%7.3f", k.psv);
}

// One column per studied tide level, compacted to the levels in use.
void serviceability_waves(ListWriter& w, const SiyouFile& s) {
    const bool goda = s.wave_sw == 1;
    w.page(0, goda ? "CW_DKG15.PFM" : "CW_DKG16.PFM");
    int m = 0;
    for (std::size_t t = 0; t < 4; ++t) {
        if (s.use[t] != 1) continue;
        const int b = 20 * m++;
        w.raw(cfmt("%02d  %8s", b, s.name[t].c_str()));
        numbered(w, "%02d  %8.3f", b + 1, s.swl[t]);
        numbered(w, "%02d  %8.3f", b + 2, s.hmax[t]);
        numbered(w, "%02d  %8.3f", b + 3, s.t[t]);
        numbered(w, "%02d  %8.3f", b + 4, s.l[t]);
        wave_cells(w, s, t, b + 5, goda);
    }
}

void design_forces(ListWriter& w, const CwLimit& k) {
    w.page(0, "BLANK00.PFM");
    w.heading(1, sj("設計断面力"));
    // The page without the seismic block still receives the seismic values.
    w.page(0, k.seis == 1 ? "CW_DKG13.PFM" : "CW_DKG14.PFM");
    w.field(5, "%7.3f", k.q[0]);
    w.field(12, "%7.3f", k.q[1]);
    w.field(14, "%7.3f", k.q[2]);
    w.field(16, "%5.3f", k.l);
    w.field(17, "%7.3f", k.m[0]);
    w.field(18, "%7.3f", k.s[0]);
    w.field(19, "%7.3f", k.m[1]);
    w.field(20, "%7.3f", k.s[1]);
    w.field(21, "%7.3f", k.m[2]);
    w.field(22, "%7.3f", k.s[2]);
}

void member_pages(ListWriter& w, const CwallTables& c) {
    w.heading(1, sj("部材の検討"));
    w.page(1, "BLANK00.PFM");
    w.page_with_drawing(0, "CW_DKG03.PFM", "CW_DKG03.PZK");
    w.page(0, "CW_DKG04.PFM");
    if (c.crack_sw == 1)
        w.page_with_drawing(0, "CW_DKG05.PFM", "CW_DKG05.PZK");
    else
        w.page_with_drawing(0, "CW_DKG06.PFM", "CW_DKG06.PZK");
    w.page(0, "CW_DKG07.PFM");
    w.page(0, "CW_DKG08.PFM");
    if (c.chlor_sw == 2) {
        w.page_with_drawing(0, "CW_DKG25.PFM", "CW_DKG25.PZK");
        w.page(0, "CW_DKG26.PFM");
        w.page_with_drawing(0, "CW_DKG27.PFM", "CW_DKG27.PZK");
    }
}

// A ratio at its limit passes (the engine keeps such a bar).
bool ratio_ok(double ratio) { return ratio <= 1.0; }

// A ratio judged against 1.0 (the page's "≦1.0"), "%<width>.<decimals>f" and as many more
// decimals as show its side of 1 where it would print as 1.
std::string ratio_text(int width, int decimals, double ratio) {
    return cfmt("%*s", width, relate(ratio, 1.0, Bound::at_most, decimals, 1).value.c_str());
}

// The crack width w against its limit w_lim, both in cm with six decimals and more where those
// would hide its side; equal fails.
Relation crack_relation(ListWriter& w, int wk_nn, int wa_nn, const CwLimit& k) {
    return w.relation(wk_nn, wa_nn, k.wk, k.wa, Bound::below, 9, 6, 9, 6);
}

void ultimate_bending(ListWriter& w, const CwLimit& k) {
    w.page(1, k.seis == 1 ? "CW_DKG17.PFM" : "CW_DKG18.PFM");
    for (int c = 0; c < (k.seis == 1 ? 2 : 1); ++c) {
        const int b = 20 * c;
        numbered(w, "%02d  %9.3f", b, k.m[c]);
        numbered(w, "%02d  %9.1f", b + 1, k.b);
        numbered(w, "%02d  %9.1f", b + 2, k.h);
        numbered(w, "%02d  %9.1f", b + 3, k.dc);
        numbered(w, "%02d  %9.1f", b + 4, k.d);
        w.raw(cfmt("%02d  %9s", b + 5, cfmt("D%d", k.no).c_str()));
        numbered(w, "%02d  %9.0f", b + 6, k.pitch);
        numbered(w, "%02d  %9.2f", b + 7, k.as);
        numbered(w, "%02d  %9.6f", b + 8, k.p);
        numbered(w, "%02d  %9.2f", b + 9, k.gbm[c]);
        numbered(w, "%02d  %9.3f", b + 10, k.mud[c]);
        numbered(w, "%02d  %9.2f", b + 11, k.gi[c]);
        w.raw(cell_verdict(b + 12, ratio_ok(k.mr[c])));
        w.raw(cfmt("%02d  ", b + 13) + ratio_text(9, 3, k.mr[c]));
    }
}

void ultimate_shear(ListWriter& w, const CwLimit& k) {
    w.page(0, "BLANK00.PFM");
    w.page(0, k.seis == 1 ? "CW_DKG19.PFM" : "CW_DKG20.PFM");
    for (int c = 0; c < (k.seis == 1 ? 2 : 1); ++c) {
        const int b = 20 * c;
        numbered(w, "%02d  %9.3f", b, k.s[c]);
        numbered(w, "%02d  %9.3f", b + 1, k.bd);
        numbered(w, "%02d  %9.3f", b + 2, k.bp);
        numbered(w, "%02d  %9.3f", b + 3, k.bn);
        numbered(w, "%02d  %9.3f", b + 4, k.fvcd[0]);
        numbered(w, "%02d  %9.2f", b + 5, k.gbv[c]);
        numbered(w, "%02d  %9.3f", b + 6, k.vcd[c]);
        numbered(w, "%02d  %9.2f", b + 7, k.gi[c]);
        w.raw(cell_verdict(b + 8, ratio_ok(k.vr[c])));
        w.raw(cfmt("%02d  ", b + 9) + ratio_text(9, 3, k.vr[c]));
    }
}

void crack_width(ListWriter& w, const CwLimit& k, int crack_sw) {
    w.page(0, "BLANK00.PFM");
    const bool first = crack_sw == 1;
    w.page(0, first ? "CW_DKG09.PFM" : "CW_DKG10.PFM");
    w.field(0, "%9.3f", k.m[2]);
    w.field(1, "%9.3f", k.k1);
    int n = 2;
    if (!first) {
        w.field(n++, "%9.3f", k.k2);
        w.field(n++, "%9.3f", k.k3);
    }
    w.field(n++, "%9.1f", k.c);
    w.field(n++, "%9.1f", k.pitch);
    w.field(n++, "%9.1f", k.phi);
    // The ratio as the neutral axis was computed with it (200/28 is 7.14, not 7).
    w.field(n++, "%9.2f", k.nmod);
    w.field(n++, "%9.6f", k.kc);
    w.field(n++, "%9.6f", k.jc);
    w.field(n++, "%9.3f", k.sse);
    w.field(n++, "%9.2f", k.es);
    w.field(n++, "%9.2f", k.eps);
    // The crack width alone fails at its limit, as the engine checks it; w and w_lim show their
    // side with their own digits (0.0350004 against 0.035000).
    const Relation crack = crack_relation(w, n, n + 2, k);
    w.text(n, crack.value);
    w.field(n + 1, "%9.6f", k.wc);
    w.text(n + 2, crack.limit);
    w.raw(cell_verdict(n + 3, crack.ok));
}

void serviceability_shear(ListWriter& w, const CwLimit& k) {
    w.page(0, "BLANK00.PFM");
    w.page(0, "CW_DKG11.PFM");
    w.field(0, "%9.3f", k.s[2]);
    w.field(1, "%9.3f", k.bd);
    w.field(2, "%9.3f", k.bp);
    w.field(3, "%9.3f", k.bn);
    w.field(4, "%9.3f", k.fvcd[1]);
    w.field(5, "%9.2f", k.gbv[2]);
    w.field(6, "%9.3f", k.vcd[2]);
    w.field(7, "%9.3f", k.vcd07);
    w.raw(cell_verdict(9, ratio_ok(k.vr2)));
}

void chloride(ListWriter& w, const Report& r) {
    const CwLimit& k = r.c2.cw_kg;
    const Cwall2Tables& c2 = r.c2;
    w.page(0, "BLANK00.PFM");
    w.page(0, "CW_DKG12.PFM");
    w.field(0, "%9.0f", r.service_life_copy);
    w.field(1, "%9.3f", c2.D0);
    w.field(2, "%9.3f", c2.C0);
    w.field(3, "%9.2f", r.cw.chlor_sf);
    w.field(4, "%9.3f", c2.Dk);
    w.field(5, "%9.3f", k.sse);
    w.field(6, "%9.2f", k.es);
    w.field(7, "%9.3f", k.eps);
    const Relation crack = crack_relation(w, 8, 9, k);
    w.text(8, crack.value);
    w.text(9, crack.limit);
    w.field(10, "%9.6f", k.wl);
    w.field(11, "%9.3f", k.c);
    w.field(12, "%9.3f", k.dd);
    w.field(13, "%9.3f", k.cd);
    w.field(14, "%9.3f", c2.Clim);
    w.field(15, "%9.2f", c2.gi_cl);
    // Judged in the decimals of its terms: γi·Cd equal to Clim is 1 and passes (1.1 x 1.1 / 1.21).
    const ChlorideRatio cl = chloride_ratio(r);
    const Relation rel = relate(cl.ratio, 1.0, Bound::at_most, 6, 1, 0, 0, cl.side);
    w.text(16, cfmt("%9s", rel.value.c_str()));
    w.raw(cell_verdict(17, rel.ok));
}

// Goda's pressures take Hmax, 1.8 times the typed height of a wave whose switch asks for it and
// the typed height itself otherwise; the tables below list the waves by the typed height H_D.
// The note under the wave table says which, so that neither height passes for the other.
const char* hmax_note(const HirouFile& h) {
    int raised = 0;
    for (int i = 0; i < h.n_lv; ++i) raised += h.brk[static_cast<std::size_t>(i)] == 1 ? 1 : 0;
    if (raised == h.n_lv) return "  H$Smax$Z = 1.8・H$SD$Z   (H$SD$Z : 各波の入力した波高、以下の表の H$SD$Z)";
    if (raised == 0) return "  H$Smax$Z = H$SD$Z   (H$SD$Z : 各波の入力した波高、以下の表の H$SD$Z)";
    return "  H$Smax$Z = 1.8・H$SD$Z または H$SD$Z (入力による)  (H$SD$Z : 入力した波高、以下の表の H$SD$Z)";
}

void fatigue_waves(ListWriter& w, const HirouFile& h) {
    w.heading(1, sj("疲労限界状態の検討"));
    w.page(1, "BLANK00.PFM");
    w.raw(kDkh00PageLine);
    section_head(w, "c) 波力及び設計荷重");
    w.page(0, "CW_DKH01.PFM");
    w.field(0, sj("    検討潮位  %8.3fm").c_str(), h.swl);
    const bool goda = h.wave_sw == 1;
    for (int first = 0; first < h.n_lv; first += 5) {
        w.page(0, goda ? "CW_DKH02.PFM" : "CW_DKH03.PFM");
        for (int col = 0; col < 5 && first + col < h.n_lv; ++col) {
            const auto i = static_cast<std::size_t>(first + col);
            const int b = 15 * col;
            numbered(w, "%02d  %8.0f", b, h.ni[i]);
            numbered(w, "%02d  %8.3f", b + 1, h.hmax[i]);
            numbered(w, "%02d  %8.3f", b + 2, h.t[i]);
            numbered(w, "%02d  %8.3f", b + 3, h.l[i]);
            wave_cells(w, h, i, b + 4, goda);
        }
        w.page(0, "BLANK00.PFM");
    }
    if (goda) {
        w.page(0, "CW_DKH22.PFM");
        w.text(0, sj(hmax_note(h)));
    }
}

void moments(ListWriter& w, const HirouFile& h) {
    section_head(w, "d) 曲げモーメント及び応力度");
    w.page(0, "CW_DKH04.PFM");
    w.head_page("CW_DKH04.PFM");
    for (std::size_t j = 0; j < 2; ++j)
        for (int row = 0; row < h.n_lv; ++row) {
            const auto i = static_cast<std::size_t>(row);
            w.page(0, row == 0 ? "CW_DKH05.PFM" : "CW_DKH06.PFM");
            w.field(0, "%8.3f", h.hd[i]);
            w.field(1, "%8.3f", h.w[i][j]);
            w.field(2, "%8.3f", h.mf[i][j]);
            w.field(3, "%8.3f", h.sc[i][j]);
            w.field(4, "%8.3f", h.scf[i][j]);
            w.field(5, "%10.3f", h.ss1[i][j]);
            w.field(6, "%10.3f", h.ss2[i][j]);
            w.text(99, rank_label(h.n_lv, row, static_cast<int>(j)));
        }
    w.page(0, "BLANK00.PFM");
    w.head_end();
}

// The rows of one damage table: a stress or force per row, its life, the number of waves and,
// for the rows whose life is counted, the equivalent cycles.
void damage_rows(ListWriter& w, const HirouFile& h, std::size_t j, const D2<20>& value, const D2<20>& life,
                 const I2<20>& flag, const D2<20>& neq) {
    for (int row = 0; row < h.n_lv; ++row) {
        const auto i = static_cast<std::size_t>(row);
        w.page(0, "CW_DKH09.PFM");
        w.field(0, "%8.3f", h.hd[i]);
        w.field(1, "%10.3f", value[i][j]);
        w.text(2, count_text(life[i][j]));
        w.text(3, count_text(h.ni[i] * 1000));
        if (flag[i][j] == 1)
            w.text(4, count_text(neq[i][j]));
        else
            w.raw("04            $U  $Z");
    }
}

void damage_head(ListWriter& w, const HirouFile& h, const char* page, std::string_view title) {
    w.keep(h.n_lv + 8, false);
    w.page(0, page);
    w.text(0, title);
}

// The sum page of a damage table: the label of the strength row (bending only), the sum of the
// equivalent cycles, the strength, the largest stress or force, the ratio with its verdict, and
// the factor texts as fields 05 on.
void damage_sum(ListWriter& w, const char* page, const std::string& label, double sum, double strength,
                double largest, double ratio, const std::vector<std::string>& factors) {
    w.page(0, page);
    if (!label.empty()) w.raw(label);
    w.text(0, count_text(sum));
    w.field(1, "%10.3f", strength);
    w.field(2, "%10.3f", largest);
    w.text(3, ratio_text(10, 3, ratio));
    w.text(4, verdict(ratio_ok(ratio)));
    for (std::size_t k = 0; k < factors.size(); ++k) w.text(5 + static_cast<int>(k), factors[k]);
}

void bending_fatigue(ListWriter& w, const HirouFile& h) {
    section_head(w, "e) 曲げに対する設計疲労強度");
    w.page(0, "CW_DKH07.PFM");
    bool any = false;
    for (std::size_t j = 0; j < 2; ++j) {
        const auto g = static_cast<std::size_t>(h.sc_imax[j]);
        life_cells(w, 3 * static_cast<int>(j), h.sc_max[j], h.life_c[g][j], h.flag_c[g][j]);
        any = any || h.flag_c[g][j] == 1;
    }
    for (std::size_t j = 0; j < 2; ++j) {
        const auto g = static_cast<std::size_t>(h.ds_imax[j]);
        life_cells(w, 3 * static_cast<int>(j) + 6, h.ds_max[j], h.life_s[g][j], h.flag_s[g][j]);
        any = any || h.flag_s[g][j] == 1;
    }
    one_line(w, any ? "  疲労寿命が200万回を下回る部材について疲労に対する検討を行う"
                    : "  疲労寿命は全て200万回を越えているため疲労に対する検討を省略する");
    w.page(0, "BLANK00.PFM");

    // Concrete, per side whose governing row has a counted life.
    for (std::size_t j = 0; j < 2; ++j) {
        if (h.flag_c[static_cast<std::size_t>(h.sc_imax[j])][j] != 1) continue;
        damage_head(w, h, "CW_DKH08.PFM", sj("コンクリート") + sj(side_text(static_cast<int>(j))));
        damage_rows(w, h, j, h.scf2, h.life_c, h.flag_c, h.neq_c);
        damage_sum(w, "CW_DKH10.PFM", sj("12         f$Srd$Z  (N/mm$U2$Z) "), h.sum_c[j], h.frd[j], h.sc_max[j],
                   h.fc_ratio[j],
                   {cfmt("k$S1$Z  = %5.2f", h.k1f), cfmt("K   = %5.2f", h.kk), cfmt("f$Sd$Z  = %5.2f", h.fcd_f),
                    cfmt(sj("σ$Sp$Z = %5.2f").c_str(), h.sp), cfmt(sj("γ$Sm$Z = %5.2f").c_str(), h.gc_f),
                    cfmt(sj("γ$Si$Z = %5.2f").c_str(), h.gi_f), cfmt(sj("γ$Sb$Z = %5.2f").c_str(), h.gb_f)});
    }
    w.page(0, "BLANK00.PFM");

    // Bars, per bar whose governing row has a counted life.
    for (std::size_t j = 0; j < 2; ++j) {
        if (h.flag_s[static_cast<std::size_t>(h.ds_imax[j])][j] != 1) continue;
        damage_head(w, h, "CW_DKH08.PFM", sj("鉄  筋") + sj(side_text(static_cast<int>(j))));
        damage_rows(w, h, j, h.ds, h.life_s, h.flag_s, h.neq_s);
        damage_sum(w, "CW_DKH10.PFM", sj("12        f$Ssrd$Z  (N/mm$U2$Z) "), h.sum_s[j], h.fsrd[j], h.ds_max[j],
                   h.fs_ratio[j],
                   {cfmt(sj("α   = %6.3f").c_str(), h.alpha), cfmt("k    = %6.2f", h.ks),
                    cfmt("f$Sud$Z  = %6.2f", h.fud), cfmt(sj("σ$Ssp$Z = %6.2f").c_str(), h.ssp),
                    cfmt(sj("γ$Sm$Z  = %6.2f").c_str(), h.gs_f), cfmt(sj("γ$Si$Z  = %6.2f").c_str(), h.gi_f),
                    cfmt(sj("γ$Sb$Z  = %6.2f").c_str(), h.gb_f)});
    }
}

void shear_forces(ListWriter& w, const HirouFile& h) {
    section_head(w, "f) せん断力及びせん断耐力");
    w.page(0, "CW_DKH11.PFM");
    w.head_page("CW_DKH11.PFM");
    for (std::size_t j = 0; j < 2; ++j)
        for (int row = 0; row < h.n_lv; ++row) {
            const auto i = static_cast<std::size_t>(row);
            w.page(0, row == 0 ? "CW_DKH12.PFM" : "CW_DKH13.PFM");
            w.field(0, "%8.3f", h.hd[i]);
            w.field(1, "%8.3f", h.w[i][j]);
            w.field(2, "%10.3f", h.sf[i][j]);
            w.text(99, rank_label(h.n_lv, row, static_cast<int>(j)));
        }
    w.head_end();
    w.page(0, "BLANK00.PFM");
    w.page(0, "CW_DKH14.PFM");
    w.field(0, "%5.3f", h.bd_f);
    w.field(1, "%5.3f", h.bp_f);
    w.field(2, "%5.3f", h.bn_f);
    // The page multiplies its numbers out to kN: the strength in kN/m2 and the width and depth in
    // m (the check file holds N/mm2 and cm, which would read ten times the capacity).
    w.field(3, "%5.1f", h.fvcd_f * 1000);
    w.field(4, "%6.3f", h.b / 100);
    w.field(5, "%5.3f", h.r_d / 100);
    w.field(6, "%4.2f", h.gbv_f);
    w.field(7, "%8.3f", h.vcd_f);
}

void shear_fatigue(ListWriter& w, const HirouFile& h) {
    section_head(w, "g) せん断に対する設計疲労耐力");
    w.page(0, "CW_DKH15.PFM");
    bool any = false;
    for (std::size_t j = 0; j < 2; ++j) {
        const auto g = static_cast<std::size_t>(h.sa_imax[j]);
        life_cells(w, 3 * static_cast<int>(j), h.sa_max[j], h.life_v[g][j], h.flag_v[g][j]);
        any = any || h.flag_v[g][j] == 1;
    }
    one_line(w, any ? "  疲労寿命が200万回を下回る部材について疲労に対する検討を行う"
                    : "  疲労寿命は全て200万回を越えているため、疲労に対する検討を省略する");
    w.page(0, "BLANK00.PFM");
    for (std::size_t j = 0; j < 2; ++j) {
        if (h.flag_v[static_cast<std::size_t>(h.sa_imax[j])][j] != 1) continue;
        damage_head(w, h, "CW_DKH16.PFM", sj(side_text(static_cast<int>(j))));
        damage_rows(w, h, j, h.sa, h.life_v, h.flag_v, h.neq_v);
        damage_sum(w, "CW_DKH17.PFM", "", h.sum_v[j], h.vrcd[j], h.sa_max[j], h.fv_ratio[j],
                   {cfmt(sj("γ$Si$Z = %4.2f").c_str(), h.gi_f), cfmt(sj("γ$Sb$Z = %4.2f").c_str(), h.gbv_f)});
    }
}

// A run without fatigue waves has nothing to check: the engine leaves zeros in the check file,
// which would print a life of 0 as above two million and a check as made and passed. The page
// says instead that no fatigue check was made, in place of the moments, lives and verdicts.
void no_fatigue_waves(ListWriter& w) {
    w.page(0, "CW_DKH21.PFM");
    w.page(0, "BLANK00.PFM");
}

// The load of a seismic case is made of two pressures and the raise of the allowable stresses:
// W = (pd + kh γ t) / 1.5, pd the dynamic water pressure at the plate's bottom, kh γ t the
// plate's own inertia (its thickness t and unit weight γ in air), the 1.5 taken off the load in
// place of raising the allowables. The page names each term beside W (fields 26 to 30).
void seismic_load_terms(ListWriter& w, const Report& r) {
    const double pd = r.cw.dsa.p_cwb, kh = r.cw.shindo, gamma = r.cw.cw_gamma, t = r.cw.cw_dim[1];
    const double inertia = rnd_dec(t * gamma * kh, 3);
    w.text(26, sj("= ( p$Sd$Z + k$Sh$Z・γ・t ) / 1.5"));
    w.field(27, "= ( %.3f + %.3f ) / 1.5", pd, inertia);
    w.field(28, sj("p$Sd$Z     : 動水圧 (ウェスターガード式，カーテン版下端)  = %.3f (kN/m$U2$Z)").c_str(), pd);
    w.field(29, sj("k$Sh$Z・γ・t : カーテン版の慣性力 = %.2f x %.1f x %.3f = %.3f (kN/m$U2$Z)").c_str(), kh, gamma, t,
            inertia);
    w.text(30, sj("1.5 : 地震時の許容応力度の割増し"));
}

}  // namespace

CycleCount cycle_count(double n) {
    if (!(n > 0)) return {};
    CycleCount c;
    c.exponent = static_cast<int>(std::trunc(std::log10(n)));
    c.mantissa = n / std::pow(10.0, c.exponent);
    if (cfmt("%5.3f", c.mantissa) == "10.000") {
        c.mantissa = 1.0;
        ++c.exponent;
    }
    return c;
}

void wr_cwd_allow(const Report& r, const std::filesystem::path& dir) {
    static const char* const acting[4] = {"波の山が作用", "波の谷が作用", "港外側から作用", "港内側から作用"};
    const CwDesign& c = r.c2.cwd;
    ListWriter w(dir, list_of(r), sj(kChapterTitle), r);
    w.heading(0, sj(kChapterHeading));
    w.page_with_drawing(1, "CW_CWDM0.PFM", "CW_CWDM0.PZK");
    // side and seismic are checked by the reader of CWALL2.SIK (1..2 and 0..1).
    w.field(0, sj("%s %s(%+7.3fm) %sする場合に発生する").c_str(), sj(c.seismic == 0 ? "波圧時" : "地震時").c_str(),
            c.name.c_str(), c.level, sj(acting[c.side + 2 * c.seismic - 1]).c_str());
    w.field(1, "%7.3f", c.w);
    w.field(2, "%6.3f", c.l);
    w.field(3, "%6.3f", 2 * c.l);
    w.field(4, "%7.3f", c.mmax);
    w.field(5, "%7.3f", c.smax);
    w.field(6, "%2d", c.dia);
    w.field(7, "%5.1f", c.pitch);
    w.field(8, "%5.1f", c.d);
    w.field(9, "%6.2f", c.ab);
    w.field(10, "%6.1f", c.as);
    w.field(11, "%8.6f", c.p);
    w.field(12, "%5.3f", c.k);
    w.field(13, "%5.3f", c.j);
    stress_check(w, 14, 2, c.sc, c.sca);
    stress_check(w, 18, 0, c.ss, c.ssa);
    stress_check(w, 22, 2, c.tau, c.taua);
    if (c.seismic == 1) seismic_load_terms(w, r);
    w.end();
}

void wr_cwd_limit(const Report& r, const std::filesystem::path& dir) {
    const SiyouFile siyou = rd_cw_siyou(dir);
    const HirouFile hirou = rd_cw_hirou(dir);
    const CwLimit& k = r.c2.cw_kg;
    // A chloride limit of zero has no ratio; a clear stop, not a printed infinity (the reader
    // refuses one at its line already).
    if (r.cw.chlor_sw == 2 && !(r.c2.Clim > 0)) malformed_file("CWALL2.SIK", sj("塩化物イオン濃度の限界値が0以下です"));

    ListWriter w(dir, list_of(r), sj(kChapterTitle), r);
    w.heading(0, sj(kChapterHeading));
    design_conditions(w, k);
    serviceability_waves(w, siyou);
    design_forces(w, k);
    member_pages(w, r.cw);
    ultimate_bending(w, k);
    ultimate_shear(w, k);
    crack_width(w, k, r.cw.crack_sw);
    serviceability_shear(w, k);
    if (r.cw.chlor_sw == 2) chloride(w, r);
    w.page(0, "BLANK00.PFM");
    fatigue_waves(w, hirou);
    if (hirou.n_lv > 0) {
        moments(w, hirou);
        bending_fatigue(w, hirou);
        shear_forces(w, hirou);
        shear_fatigue(w, hirou);
    } else {
        no_fatigue_waves(w);
    }
    w.end();
}

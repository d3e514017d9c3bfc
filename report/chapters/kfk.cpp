// Writing the joint chapter by allowable stresses: conditions, then each case's checks.
#include "kfk.h"

#include "cfmt.h"
#include "cp932.h"

#include <cstdlib>

namespace {

constexpr const char* kTitle = "杭とﾌｰﾁﾝｸﾞの結合計算";

// A stress against its allowable value in the fields value_nn, value_nn + 1 (two decimals; a
// value that would print like its limit gains the decimals that show its side: 0.9000002
// against 0.90, 10.80005 against 10.80; its field of eleven holds down to a hundred-millionth
// of a limit of 10), the mark and the verdict after them, equal passing. The value stands
// right-aligned in six columns, its digits where they stood in the narrower field before. These
// pages mark an excess with a plain ">" and two blanks.
void verdict_fields(ListWriter& w, int value_nn, int mark_nn, double value, double limit) {
    const Relation r = w.relation(value_nn, value_nn + 1, value, limit, Bound::at_most, 6, 2, 5, 2);
    w.text(value_nn, r.value);
    w.text(value_nn + 1, r.limit);
    w.text(mark_nn, r.ok ? mark_le() : std::string(">  "));
    w.text(mark_nn + 1, verdict(r.ok));
}

// What acts in a case, by load kind (0 wave, 1 seismic) and side (1, 2).
const char* side_text(int kind, int side) {
    static const char* const text[2][2] = {{"波の山が作用", "波の谷が作用"}, {"港外側から作用", "港内側から作用"}};
    return text[kind == 0 ? 0 : 1][side == 1 ? 0 : 1];
}

// The same in the first column of the forces table, laid out to its width.
const char* cond_side_text(int kind, int side) {
    static const char* const text[2][2] = {{"    波の山が作用    ", "    波の谷が作用    "},
                                           {"    港外側から作用  ", "    港内側から作用  "}};
    return text[kind == 0 ? 0 : 1][side == 1 ? 0 : 1];
}

// An allowable stress of the concrete with its symbol and unit.
std::string stress_text(const char* symbol, double value) {
    return sj(symbol) + cfmt(" = %6.2f N/mm", value) + "$U2$Z";
}

void pushed_pile(ListWriter& w, const JointPile& j, const std::string& label, int sheet) {
    w.page(sheet, "CW_KFK02.PFM");
    w.text(0, label);
    w.fixed(1, 8, 3, j.p_push);
    w.fixed(2, 6, 1, j.k_dia);
    verdict_fields(w, 3, 5, j.sig_cv, j.sig_cak);
    w.fixed(7, 6, 1, j.k_h);
    verdict_fields(w, 8, 10, j.tau_v, j.tau_a);
}

void pulled_pile(ListWriter& w, const JointPile& j, const std::string& label, int sheet) {
    w.page(sheet, "CW_KFK03.PFM");
    w.text(0, label);
    w.fixed(1, 8, 3, j.p_pull);
    w.fixed(2, 6, 1, j.k_dia);
    w.fixed(3, 6, 1, j.k_ht);
    verdict_fields(w, 4, 6, j.tau_vt, j.tau_at);
}

void horizontal_bearing(ListWriter& w, const JointPile& j) {
    w.page(0, "CW_KFK04.PFM");
    w.fixed(0, 8, 3, j.h_hor);
    w.fixed(1, 6, 1, j.k_dia);
    w.fixed(2, 6, 1, j.emb_l);
    w.fixed(3, 8, 3, j.m_head);
    verdict_fields(w, 4, 6, j.sig_ch, j.sig_cak);
}

void horizontal_punching(ListWriter& w, const JointPile& j) {
    w.page(0, "CW_KFK05.PFM");
    w.fixed(0, 8, 3, j.h_hor);
    w.fixed(1, 6, 1, j.k_h2);
    w.fixed(2, 6, 1, j.emb_l);
    w.fixed(3, 6, 1, j.k_dia);
    verdict_fields(w, 4, 6, j.tau_hp, j.tau_a);
}

}  // namespace

std::string kfk_tide_text(const std::string& name, double level) {
    const std::string text = cfmt("%s (%+7.3fm)", name.c_str(), level);
    const int pad = 18 - static_cast<int>(text.size());
    return text + std::string(static_cast<size_t>(std::abs(pad)), ' ');
}

void kfk_cond(ListWriter& w, const Report& r) {
    const Cwall2Tables& c2 = r.c2;
    w.heading(1, sj("設計条件"));
    w.page(1, "CW_KFK08.PFM");
    w.page(0, "CW_KFK06.PFM");
    for (const JointCase& jc : c2.kfk) {
        w.page(0, "CW_KFK07.PFM");
        w.text(97, sj(jc.key.kind == 0 ? "波圧作用時          " : "地震時              "));
        w.text(98, "  " + kfk_tide_text(jc.key.name, jc.key.level));
        w.text(99, sj(cond_side_text(jc.key.kind, jc.key.side)));
        for (int p = 0; p < 2; ++p) {
            const JointPile& j = jc.p[static_cast<size_t>(p)];
            w.field(3 * p + 1, "%10.3f", j.cv_v);
            w.field(3 * p + 2, "%10.3f", j.cv_h);
            w.field(3 * p + 3, "%10.3f", j.cv_m);
        }
    }
    w.page(0, "CW_KFK08.PFM");
    w.drawing(0, "CW_KFK.PZK");
    w.page(0, "CW_KFK08.PFM");
    w.page(0, "CW_KFK09.PFM");
    for (int p = 0; p < 2; ++p) {
        const PileHead& h = c2.jh[static_cast<size_t>(p)];
        const int base = 10 * p;
        w.field(base + 1, "%8.0f", h.jh_d * 1000);
        w.field(base + 2, "%8.1f", h.jh_l * 1000);
        w.field(base + 3, "%8.1f", h.jh_h * 1000);
        w.field(base + 4, "%8.1f", h.jh_ht * 1000);
        // The engine writes the edge distance h' in cm, the other dimensions in m.
        w.field(base + 5, "%8.1f", h.jh_h2 * 10);
    }
    w.page(0, "CW_KFK08.PFM");
    w.page(0, "CW_KFK10.PFM");
    const JointPile& first = c2.kfk.at(0).p[0];
    w.text(0, stress_text("σ$Sck$Z", r.cw.fck_sup));
    w.text(1, stress_text("σ$Sca$Z", first.sig_cak));
    w.text(2, stress_text("τ$Sa$Z ", first.tau_a));
    w.text(3, stress_text("τ$Sat$Z", first.tau_at));
    w.page(0, "CW_KFK11.PFM");
}

void kfk_case(ListWriter& w, const Report& r, int rec) {
    const JointCase& jc = r.c2.kfk.at(static_cast<size_t>(rec));
    const CaseKey& k = jc.key;
    w.heading(2, cfmt("%s  %s(%+7.3fm)  %s%s", sj(k.kind == 0 ? "波圧時" : "地震時").c_str(), k.name.c_str(), k.level,
                      sj(side_text(k.kind, k.side)).c_str(),
                      k.uplift == 1 ? sj("（揚圧力が作用）").c_str() : std::string(16, ' ').c_str()));
    w.page(rec == 0 ? 0 : 1, "CW_KFK08.PFM");
    for (int p = 0; p < 2; ++p) {
        const JointPile& j = jc.p[static_cast<size_t>(p)];
        const std::string& label = sj(p == 0 ? "前 杭" : "後 杭");
        if (j.push_sw == 1)
            pushed_pile(w, j, label, p);
        else
            pulled_pile(w, j, label, p);
        horizontal_bearing(w, j);
        if (j.end_sw == 1) horizontal_punching(w, j);
    }
}

void wr_kfk_allow(const Report& r, const std::filesystem::path& dir) {
    ListWriter w(dir, case_list_name(r.kh.ki_case_cnt, "KFK"), sj(kTitle), r);
    w.heading(0, sj("杭とフーチングの結合計算"));
    w.page(0, "CW_KFK01.PFM");
    kfk_cond(w, r);
    w.heading(1, sj("各検討ケース毎の杭頭部の検討"));
    w.page(1, "BLANK00.PFM");
    for (int rec = 0; rec < static_cast<int>(r.c2.kfk.size()); ++rec) kfk_case(w, r, rec);
    w.end();
}

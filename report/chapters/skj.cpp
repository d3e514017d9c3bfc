// Writing chapter 00, the input conditions: its list, the pages it fills, the combined page.
#include "skj.h"

#include "cfmt.h"
#include "cp932.h"
#include "files.h"
#include "list_writer.h"
#include "pile_wall.h"
#include "rnd_unit.h"
#include "steel_grade.h"
#include "text_page.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The two lists must be different objects: inserting a vector's own range into itself is
// undefined.
void append(Lines& to, const Lines& from) { to.insert(to.end(), from.begin(), from.end()); }

// The tolerance absorbs the noise of binary fractions, so a mound entered at ground level counts
// as none. The difference is absolute: a mound level below the ground counts as a mound too.
bool has_mound(const CwallTables& c) { return std::fabs(c.mound_lv - c.ground_lv) >= 0.00001; }

// The shape levels, ending with two empty lines.
Lines shape_lines(const CwallTables& c) {
    // sj runs on the format, not on the finished line, and its temporary string lives until cfmt
    // has returned, so c_str() stays valid for the call.
    Lines l = {"", cfmt(sj("   天端高                                                   %+7.3f m").c_str(), c.sup_top), "",
               cfmt(sj("   上部工下端高                                             %+7.3f m").c_str(), c.sup_btm), "",
               cfmt(sj("   カーテン版下端高                                         %+7.3f m").c_str(), c.cw_btm_lv)};
    if (has_mound(c))
        append(l, {"", cfmt(sj("   マウンド天端高                                           %+7.3f m").c_str(), c.mound_lv)});
    append(l, {"", cfmt(sj("   地盤高                                                   %+7.3f m").c_str(), c.ground_lv), "", ""});
    return l;
}

// An empty line and the level line of each studied tide level (switch 3: not studied).
Lines tide_lines(const CwallTables& c) {
    static const char* const fixed[3] = {
        "   H.H.W.L.                                                 %+7.3f m",
        "   H.W.L.                                                   %+7.3f m",
        "   L.W.L.                                                   %+7.3f m"};
    Lines l;
    // The first three levels have fixed labels; the fourth takes its name from the input, as it
    // stands without sj. If all four switches are 3, the result is empty.
    for (int t = 0; t < 4; ++t) {
        if (c.study_sw[t] == 3) continue;
        l.push_back("");
        // The index into fixed is guarded by t < 3. %-8s pads but does not cut: a name longer than
        // 8 bytes pushes its level to the right.
        l.push_back(t < 3 ? cfmt(fixed[t], c.tide_lv[t])
                          : cfmt("   %-8s                                                 %+7.3f m", c.tide_name.c_str(),
                                 c.tide_lv[t]));
    }
    return l;
}

// Whether kh is the product of the three factors (otherwise it was given directly).
bool kh_is_product(const CwallTables& c) { return c.seis_mode == 1; }

// The three factors of the seismic coefficient and their product.
Lines factor_lines(const CwallTables& c) {
    const double* f = c.seis_fac;
    // The product is worked out here and shown with three decimals, while the last figure is the
    // stored c.shindo. Factors 0.15, 1.20 and 1.00 show 0.180, and then whatever c.shindo holds
    // with two decimals.
    return {cfmt(sj("                                               地域別震度    %5.2f").c_str(), f[0]),
            cfmt(sj("                                             地盤種別震度    %5.2f").c_str(), f[1]),
            cfmt(sj("                                               重要度係数    %5.2f").c_str(), f[2]),
            cfmt("                               %5.2f x%5.2f x%5.2f =%6.3f  =%5.2f", f[0], f[1], f[2],
                 rnd_unit(f[0] * f[1] * f[2], 0.001, 1), c.shindo)};
}

double steel_allow(int code) { return steel_grade::base_allowable(code); }

// The allowable stresses of the normal case (N/mm2); the seismic ones are 1.5 times these.
struct Allowable {
    // The steel arrays are indexed by pile row, 0 front and 1 rear: steel is for the kAbove part
    // of the pile, steel2 for the kBelow part.
    double conc_sup, conc_cw, steel[2], steel2[2];
};

// Concrete of 24 N/mm2 gives 24 / 3 + 1 = 9.0, and 13.5 in the seismic column. Both pile rows are
// read whatever pile_rows says.
Allowable allowable(const CwallTables& c) {
    const auto& w = c.pile;
    return {c.fck_sup / 3.0 + 1.0,
            c.fck_cw / 3.0 + 1.0,
            {steel_allow(w[0].steel[pile_wall::kAbove]), steel_allow(w[1].steel[pile_wall::kAbove])},
            {steel_allow(w[0].steel[pile_wall::kBelow]), steel_allow(w[1].steel[pile_wall::kBelow])}};
}

// The stress lines in the two-column form (wave and seismic) or the one-column form.
struct StressForm {
    // Each member but the header is a format, filled by position in this order. The three steel
    // formats take a name before the numbers, and below serves both pile rows.
    const char *header, *sup, *cw, *front, *below, *rear;
};
// Two numbers per line: the normal value and 1.5 times it.
constexpr StressForm two_col = {
    "                                                    波圧時        地震時",
    "   上部工コンクリート                           %5.1f N/mm$U2$Z   %5.1f N/mm$U2$Z",
    "   カーテンウォールコンクリート                 %5.1f N/mm$U2$Z   %5.1f N/mm$U2$Z",
    "   鋼管杭   前杭 (%s)                       %5.1f N/mm$U2$Z   %5.1f N/mm$U2$Z",
    "                 (%s)                       %5.1f N/mm$U2$Z   %5.1f N/mm$U2$Z",
    "            後杭 (%s)                       %5.1f N/mm$U2$Z   %5.1f N/mm$U2$Z"};
// One number per line. The concrete lines have no decimals here, so 25 / 3 + 1 = 9.33 shows as 9,
// where the two-column form shows 9.3.
constexpr StressForm one_col = {
    "                                                                  波圧時",
    "   上部工コンクリート                                         %5.0f N/mm$U2$Z",
    "   カーテンウォールコンクリート                               %5.0f N/mm$U2$Z",
    "   鋼管杭   前杭 (%s)                                     %5.1f N/mm$U2$Z",
    "                 (%s)                                     %5.1f N/mm$U2$Z",
    "            後杭 (%s)                                     %5.1f N/mm$U2$Z"};

Lines stress_lines(const CwallTables& c, const Allowable& a) {
    const bool seis = c.jisin_sw > 0;
    const StressForm& form = seis ? two_col : one_col;
    // seis picks both the form and the number of arguments, here and in named. The two must stay
    // tied: a two-column format given one value would read an argument that was not passed.
    auto value = [&](const char* fmt, double v) {
        return seis ? cfmt(sj(fmt).c_str(), v, 1.5 * v) : cfmt(sj(fmt).c_str(), v);
    };
    auto named = [&](const char* fmt, const char* name, double v) {
        return seis ? cfmt(sj(fmt).c_str(), name, v, 1.5 * v) : cfmt(sj(fmt).c_str(), name, v);
    };
    Lines l = {sj(form.header), value(form.sup, a.conc_sup)};
    if (c.cw_kind == 0) l.push_back(value(form.cw, a.conc_cw));
    for (int p = 0; p < 2; ++p) {
        const int above = c.pile[p].steel[pile_wall::kAbove], below = c.pile[p].steel[pile_wall::kBelow];
        l.push_back(named(p == 0 ? form.front : form.rear, steel_grade::name_of(above), a.steel[p]));
        // The lower part gets a line only when its grade code differs. That line carries no pile
        // name, so it must directly follow the line of its own row.
        if (below != above) l.push_back(named(form.below, steel_grade::name_of(below), a.steel2[p]));
    }
    return l;
}

// Per pile row its name, one line per corrosion range and an empty line.
Lines corrosion_lines(const CwallTables& c) {
    Lines l;
    for (int p = 0; p < c.pile_rows; ++p) {
        const CorrosionSide& s = c.fsk[static_cast<size_t>(p)];
        l.push_back(sj(p == 0 ? "   前  杭" : "   後  杭"));
        // The three arrays run in parallel and s.n is their common count. With s.n at 0 the row
        // keeps its name and the empty line.
        for (int k = 0; k < s.n; ++k)
            l.push_back(cfmt(sj("                                         %+7.3f ～ %+7.3f   %5.3f mm/年").c_str(),
                             s.z_top[static_cast<size_t>(k)], s.z_btm[static_cast<size_t>(k)],
                             s.c_rate[static_cast<size_t>(k)]));
        // After the last row this line is also the gap before the service life on the combined
        // page, which adds none of its own there.
        l.push_back("");
    }
    return l;
}

void wr_list(const Report& r, const std::filesystem::path& dir) {
    ListWriter w(dir, "CW_00SKJ.PDT", sj("入力条件"), r);
    w.heading(0, sj("設計条件"));
    w.page(1, "BLANK00.PFM");
    const struct {
        const char* heading;
        const char* page;
        bool seismic_only;
    } sections[] = {{"形状寸法", "CW_SKJ00.PFM", false}, {"潮位", "CW_SKJ01.PFM", false},
                    {"設計震度", "CW_SKJ02.PFM", true},  {"許容応力度", "CW_SKJ03.PFM", false},
                    {"腐食速度", "CW_SKJ04.PFM", false}, {"耐用年数", "CW_SKJ05.PFM", false}};
    for (const auto& s : sections) {
        // Without a seismic study the heading and its page reference are both left out, though
        // wr_skj still writes CW_SKJ02.PFM.
        if (s.seismic_only && r.cw.jisin_sw <= 0) continue;
        w.heading(1, sj(s.heading));
        w.page(0, s.page);
    }
    w.caption(1, sj("検討条件図"));
    w.drawing(1, "ZM_KNT.PZK");
    w.end();
}

// All the above under numbered headings on one page.
Lines combined_lines(const CwallTables& c, const Allowable& a) {
    int n = 1;
    // The counter advances with each heading, so a skipped section leaves no gap: the service life
    // is 1-6 with the seismic section and 1-5 without it. Headings must therefore be made in
    // printing order.
    auto numbered = [&](const char* fmt) { return cfmt(sj(fmt).c_str(), n++); };
    Lines l = {"", "", sj("1.設計条件"), "", ""};
    l.push_back(numbered(" 1-%1d.形状寸法"));
    append(l, shape_lines(c));
    l.push_back(numbered(" 1-%1d.潮  位"));
    append(l, tide_lines(c));
    if (c.jisin_sw > 0) {
        // The tide lines end without a gap, unlike the shape lines, so it is added here. The gap
        // after this section is added outside the branch and serves both cases.
        append(l, {"", ""});
        // By the seismic mode, as CW_SKJ02.PFM: a kh given directly has no product to show.
        if (kh_is_product(c)) {
            l.push_back(numbered(" 1-%1d.設計震度"));
            append(l, factor_lines(c));
        } else {
            // Number and coefficient share one line, so this heading steps the counter itself
            // instead of going through numbered, which passes a single argument.
            l.push_back(cfmt(sj(" 1-%1d.設計震度                                                %5.2f").c_str(), n++, c.shindo));
        }
    }
    append(l, {"", ""});
    l.push_back(numbered(" 1-%1d.許容応力度"));
    append(l, stress_lines(c, a));
    append(l, {"", ""});
    l.push_back(numbered(" 1-%1d.腐食速度"));
    l.push_back("");
    append(l, corrosion_lines(c));
    l.push_back(cfmt(sj(" 1-%1d.耐用年数                                                   %2.0f 年").c_str(), n++,
                     c.service_life));
    return l;
}

}  // namespace

void wr_skj(Report& r, const std::filesystem::path& dir) {
    const CwallTables& c = r.cw;
    wr_list(r, dir);
    write_text_page(dir, "CW_SKJ00.PFM", shape_lines(c));
    Lines tides = tide_lines(c);
    // The closing empty lines are added here and not in tide_lines, because the combined page sets
    // its own gaps. The seismic and stress pages do the same.
    append(tides, {"", ""});
    write_text_page(dir, "CW_SKJ01.PFM", tides);
    Lines seis;
    // Only the seismic mode decides here, not jisin_sw, so the page is written in both cases.
    if (kh_is_product(c)) {
        seis = {""};
        append(seis, factor_lines(c));
    } else {
        seis = {cfmt("                                                             %5.2f", c.shindo)};
    }
    append(seis, {"", ""});
    write_text_page(dir, "CW_SKJ02.PFM", seis);
    // Worked out once and used for both the stress page and the combined page, so that the two
    // agree.
    const Allowable a = allowable(c);
    Lines stress = stress_lines(c, a);
    append(stress, {"", ""});
    write_text_page(dir, "CW_SKJ03.PFM", stress);
    Lines corr = {""};
    append(corr, corrosion_lines(c));
    write_text_page(dir, "CW_SKJ04.PFM", corr);
    write_text_page(dir, "CW_SKJ05.PFM", {cfmt(sj("                                                                %2.0f 年").c_str(), c.service_life)});
    // Its own name line is in lower case; the count line is the true number of lines, as on
    // every other text page.
    write_text_page(dir, "CW_SKJ.PFM", "cw_skj.pfm", combined_lines(c, a));
    // The pile results reuse the service-life field; the curtain-wall chapter prints this copy.
    r.service_life_copy = c.service_life;
}

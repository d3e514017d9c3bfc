// Writing chapter 01, the wave pressures, with the pages of the formula each case used.
#include "hat.h"

#include "cfmt.h"
#include "cp932.h"
#include "goda_depth.h"
#include "list_writer.h"
#include "zm_hat.h"

#include <cmath>
#include <vector>

namespace {

// One value field of a formula page: a field of the case's parameters, or w0 when none.
struct Field {
    int nn;
    const char* format;
    double FormulaParams::*value;
};
using Fields = std::vector<Field>;

constexpr double FormulaParams::*w0 = nullptr;
using P = FormulaParams;

const Fields goda_conditions = {{0, "%7.3f", &P::depth_h},  {1, "%7.3f", &P::depth_hb}, {2, "%7.3f", &P::depth_h2},
                                {3, "%7.3f", &P::depth_d},  {4, "%7.3f", w0},           {5, "%7.3f", &P::hd},
                                {6, "%7.3f", &P::wave_len}, {7, "%7.3f", &P::beta},     {8, "%7.3f", &P::lambda1},
                                {9, "%7.3f", &P::lambda2}};
const Fields goda_evaluation = {
    {0, "%6.3f", &P::beta},     {1, "%6.3f", &P::hd},      {2, "%6.3f", &P::eta},      {3, "%6.3f", &P::depth_h},
    {4, "%7.3f", &P::wave_len}, {5, "%6.3f", &P::alpha1},  {6, "%6.3f", &P::depth_hb}, {7, "%6.3f", &P::depth_d},
    {8, "%6.3f", &P::alpha2},   {9, "%6.3f", &P::depth_h2}, {10, "%6.3f", &P::alpha3}, {11, "%5.3f", w0},
    {12, "%7.3f", &P::p1},      {13, "%7.3f", &P::p2},     {14, "%7.3f", &P::p3},      {15, "%6.3f", &P::alpha2a},
    {16, "%6.3f", &P::alpha2b}, {17, "%5.3f", &P::lambda1}, {18, "%5.3f", &P::lambda2}};
const Fields stand_port = {{0, "%6.3f", w0},         {1, "%6.3f", &P::depth_h}, {2, "%6.3f", &P::hd},
                           {3, "%7.3f", &P::wave_len}, {4, "%6.3f", &P::eta},   {5, "%7.3f", &P::p3},
                           {6, "%7.3f", &P::p2},      {7, "%7.3f", &P::p1},      {8, "%6.3f", &P::beta},
                           {9, "%6.3f", &P::h13},     {10, "%6.3f", &P::depth_d}};
const Fields stand_fish = {{0, "%6.3f", w0},         {1, "%6.3f", &P::depth_h}, {2, "%6.3f", &P::hd},
                           {3, "%7.3f", &P::wave_len}, {4, "%6.3f", &P::eta},   {5, "%7.3f", &P::p3},
                           {6, "%7.3f", &P::p2},      {7, "%7.3f", &P::p1},      {9, "%6.3f", &P::h13},
                           {10, "%6.3f", &P::depth_d}};
const Fields stand_trough = {{0, "%6.3f", w0},          {1, "%6.3f", &P::depth_h}, {2, "%6.3f", &P::hd},
                             {3, "%7.3f", &P::wave_len}, {4, "%6.3f", &P::eta},    {5, "%7.3f", &P::p1},
                             {6, "%7.3f", &P::p2},       {9, "%6.3f", &P::h13},    {10, "%6.3f", &P::depth_d}};
const Fields break_port = {{0, "%6.3f", w0},        {1, "%6.3f", &P::hd},      {2, "%6.3f", &P::beta},
                           {3, "%7.3f", &P::p3},    {4, "%6.3f", &P::depth_d}, {5, "%6.3f", &P::h13}};
const Fields break_fish_head = {{0, "%6.3f", w0}, {1, "%6.3f", &P::hd}, {2, "%6.3f", &P::beta}};
const Fields break_fish_tail = {{6, "%7.3f", &P::p3}, {7, "%6.3f", &P::depth_d}, {8, "%6.3f", &P::h13}};
const Fields break_trough = {{0, "%6.3f", w0},    {1, "%6.3f", &P::hd},      {2, "%7.3f", &P::p3},
                             {3, "%6.3f", &P::depth_d}, {4, "%6.3f", &P::h13}};

class HatWriter {
public:
    HatWriter(Report& r, ListWriter& w, const std::filesystem::path& dir) : r_(r), w_(w), dir_(dir) {}

    void wr_case(int i);

private:
    FormulaParams& hg(int i) { return r_.cw.hg[static_cast<size_t>(i)]; }
    void fields(int i, const Fields& fs);
    // The standing- and breaking-wave pages show d as the depth over the mound.
    void depth_over_mound(int i) { hg(i).depth_d = r_.cw.ha[static_cast<size_t>(i)].level - r_.cw.mound_lv; }
    int goda_height_mode(int i) { return hg(i).hd_mode == 0 ? 0 : 1; }

    void hat_goda_crest(int i);
    void hat_trough_port(int i, bool standing);
    void pressure_pages(int i, bool wavelen, int height_mode, const char* page, const char* drawing);
    void over_mound(int i, bool wavelen, int height_mode, const char* page, const char* drawing, const Fields& fs);
    void hat_break_fish(int i);
    void hat_wavelen(int i, int mode);
    void hat_waveheight(int i, int mode);
    void hat_resultant(int i);
    void zm_hat(int i);

    Report& r_;
    ListWriter& w_;
    const std::filesystem::path& dir_;
};

void HatWriter::fields(int i, const Fields& fs) {
    for (const Field& f : fs) w_.field(f.nn, f.format, f.value ? hg(i).*f.value : r_.w0);
}

void HatWriter::hat_wavelen(int i, int mode) {
    w_.heading(3, sj("波  長"));
    if (mode == 0) {
        // The wavelength was entered as input.
        w_.page(0, "CW_HLL00.PFM");
        w_.field(0, "%7.3f", hg(i).wave_len);
    } else {
        w_.page(0, "CW_HLL01.PFM");
        w_.field(0, "%7.3f", hg(i).wave_len);
        w_.field(1, "%6.3f", hg(i).depth_h);
        w_.field(2, "%6.3f", hg(i).period);
    }
}

void HatWriter::hat_waveheight(int i, int mode) {
    const double hd = hg(i).hd;
    w_.heading(3, sj("設計波高"));
    switch (mode) {
    case 0:
        w_.page(0, "CW_HHDG0.PFM");
        w_.field(0, "%6.3f", hg(i).h13);
        w_.field(1, "%6.3f", hd);
        break;
    case 1:
        w_.page(0, "CW_HHDG1.PFM");
        w_.field(0, "%6.3f", hd);
        break;
    case 2:
        w_.page(0, "CW_HHDK0.PFM");
        w_.field(0, "H$SD$Z =  %6.3f (m)", hd);
        break;
    default:   // the fishing-port pages call the entered height H
        w_.page(0, "CW_HHDK0.PFM");
        w_.field(0, " H =  %6.3f (m)", hd);
        break;
    }
}

int wavelen_mode(const FormulaParams& p) { return std::fabs(p.period) < 0.0001 ? 0 : 1; }

// The wavelength page where the formula needs it, the design wave height page and the
// formula's first page line (with its drawing when it has one).
void HatWriter::pressure_pages(int i, bool wavelen, int height_mode, const char* page, const char* drawing) {
    if (wavelen) hat_wavelen(i, wavelen_mode(hg(i)));
    hat_waveheight(i, height_mode);
    w_.heading(3, sj("波圧強度"));
    if (drawing != nullptr)
        w_.page_with_drawing(0, page, drawing);
    else
        w_.page(0, page);
}

// A formula page whose fields end with d over the mound, and the resultant.
void HatWriter::over_mound(int i, bool wavelen, int height_mode, const char* page, const char* drawing,
                           const Fields& fs) {
    pressure_pages(i, wavelen, height_mode, page, drawing);
    depth_over_mound(i);
    fields(i, fs);
    hat_resultant(i);
}

void HatWriter::hat_goda_crest(int i) {
    pressure_pages(i, true, goda_height_mode(i), "CW_HGY00.PFM", "CW_HGY00.PZK");
    fields(i, goda_conditions);
    w_.page_with_drawing(0, "CW_HGY01.PFM", "CW_HGY01.PZK");
    fields(i, goda_evaluation);
    // The coefficients and p2 are computed from pi h / L rounded: the page prints that value
    // (from the h and L it prints) and its formulas take it.
    w_.field(19, "%6.3f", goda_depth::pi_h_over_l(hg(i).depth_h, hg(i).wave_len));
    hat_resultant(i);
}

// The uniform trough pressure pn of the port rules. The Goda and the breaking-wave troughs
// compute it with 0.5 x 1.03 x 9.81, which CW_HGT00 prints as constants; the standing-wave
// trough computes it with the unit weight w0 (10.1 kN/m3), so its page prints w0 as the crest
// page of the same rules does (5 columns there: "10.10").
void HatWriter::hat_trough_port(int i, bool standing) {
    const int mode = r_.cw.ha[static_cast<size_t>(i)].formula == 1 ? goda_height_mode(i) : 2;
    pressure_pages(i, false, mode, standing ? "CW_HGT10.PFM" : "CW_HGT00.PFM", nullptr);
    w_.field(0, standing ? "%5.2f" : "%5.3f", r_.w0);
    w_.field(1, "%6.3f", hg(i).hd);
    w_.field(2, "%7.3f", standing ? hg(i).p1 : hg(i).p3);
    hat_resultant(i);
}

void HatWriter::hat_break_fish(int i) {
    pressure_pages(i, false, 3, "CW_HSYG.PFM", nullptr);
    fields(i, break_fish_head);
    const double beta = hg(i).beta;
    if (beta < 45.0) {
        w_.text(3, sj("β＜45ﾟ"));
        w_.field(4, "%4.2f", 1.5);
        w_.field(5, "x cos$U2$Z%6.3f", beta);
    } else {
        w_.text(3, sj("β≧45ﾟ"));
        w_.field(4, "%4.2f", 0.75);
        w_.field(5, "%12s", "");
    }
    depth_over_mound(i);
    fields(i, break_fish_tail);
    hat_resultant(i);
}

void HatWriter::hat_resultant(int i) {
    const WaveForces& g = r_.cw.hgm[static_cast<size_t>(i)];
    if (g.n > 0) w_.keep(g.n + 6, false);
    w_.page(0, "BLANK00.PFM");
    w_.heading(3, sj("波圧合力及びモーメント"));
    w_.page(0, "BLANK00.PFM");
    if (g.n <= 0) {
        w_.page(0, "CW_HHGM0.PFM");   // no wave pressure on the superstructure
        return;
    }
    w_.page(0, "CW_HHGM1.PFM");
    for (size_t k = 0; k < static_cast<size_t>(g.n); ++k) {
        w_.page(0, "CW_HHGM2.PFM");
        w_.field(0, "%2d", static_cast<int>(k + 1));
        w_.field(1, g.shape[k] == 0 ? "  1/2 x%8.3f x%7.3f" : "       %8.3f x%7.3f", g.inten[k], g.height[k]);
        w_.field(2, "%10.3f", g.force[k]);
        w_.field(3, "%8.3f", g.arm[k]);
        w_.field(4, "%12.3f", g.moment[k]);
    }
    w_.page(0, "CW_HHGM3.PFM");
    w_.field(0, "%10.3f", g.sum_force);
    w_.field(1, "%12.3f", g.sum_moment);
}

// The case's wave-pressure drawing on the superstructure, seen from the sea.
void HatWriter::zm_hat(int i) { ::zm_hat(w_, r_, dir_, i, kWaveOnSuperstructure, 0); }

void HatWriter::wr_case(int i) {
    const WaveHead& h = r_.cw.ha[static_cast<size_t>(i)];
    const bool crest = h.side == 1;
    const bool port = r_.cw.kijun_sw == 1;
    w_.heading(2, cfmt(sj("%s時 (%+6.3fm) %sが作用").c_str(), h.name.c_str(), h.level,
                       sj(crest ? "波の山" : "波の谷").c_str()));
    w_.page(i == 0 ? 0 : 1, "BLANK00.PFM");
    if (h.formula == 1) {
        if (crest)
            hat_goda_crest(i);
        else
            hat_trough_port(i, false);
    } else if (h.formula == 2) {
        if (crest && port)
            over_mound(i, true, 2, "CW_HCYK.PFM", "CW_HCYK.PZK", stand_port);
        else if (crest)
            over_mound(i, true, 3, "CW_HCYG.PFM", "CW_HCYG.PZK", stand_fish);
        else if (port)
            hat_trough_port(i, true);
        else
            over_mound(i, true, 3, "CW_HCTG.PFM", "CW_HCTG.PZK", stand_trough);
    } else {
        if (crest && port)
            over_mound(i, false, 2, "CW_HSYK.PFM", nullptr, break_port);
        else if (crest)
            hat_break_fish(i);
        else if (port)
            hat_trough_port(i, false);
        else
            over_mound(i, false, 3, "CW_HSTG.PFM", nullptr, break_trough);
    }
    zm_hat(i);
}

}  // namespace

void wr_hat(Report& r, const std::filesystem::path& dir) {
    ListWriter w(dir, "CW_01HAT.PDT", sj("波圧の算定"), r);
    w.heading(0, sj("外力の算定"));
    w.page(1, "BLANK00.PFM");
    w.heading(1, sj("波圧の算定"));
    w.page(0, "BLANK00.PFM");
    HatWriter h(r, w, dir);
    for (int i = 0; i < r.cw.nami_cnt; ++i) h.wr_case(i);
    w.end();
}

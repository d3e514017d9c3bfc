// inp_gaib: reads TZN_WIN.CAL in the writer's order into gaibu and the input records.
//
// The file is read as data lines (label lines skipped) split into blank-separated words. Every
// switch is checked against the values the front end writes, every count against its room, and
// the file must hold every line: a reader that went on with wrong values would compute a
// different structure from the one the engineer entered.
#include "inp_gaib.h"

#include "cal_input.h"
#include "cal_items.h"
#include "cfmt.h"
#include "corrosion_ranges.h"
#include "concrete_strength.h"
#include "cp932.h"
#include "curtain_design.h"
#include "curtain_input.h"
#include "cw_hirou.h"
#include "cw_siyou.h"
#include "dositu.h"
#include "fsk_tbl.h"
#include "gaibu.h"
#include "goda_hb.h"
#include "inp_checks.h"
#include "inp_parts.h"
#include "joint_inputs.h"
#include "plate_limit.h"
#include "cal_ranges.h"
#include "namicho.h"
#include "numeric.h"
#include "pile_layout.h"
#include "pile_rules.h"
#include "pile_wall.h"
#include "sea_state.h"
#include "seismic_gate.h"
#include "tip_bearing.h"
#include "structure_levels.h"
#include "tide_study.h"
#include "wave_limit.h"
#include "winmain.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

const std::filesystem::path kHere = ".";
const char* const kPileWord[2] = {"前杭", "後杭"};

// The counts the file may give fit the records.
static_assert(cal_field::kSoilLayers[0].hi <= kDosoLayers && cal_field::kSoilLayers[1].hi <= kDosoLayers);
static_assert(cal_field::kFatigueRows.hi <= kHirouRoom);
static_assert(cal_field::kCorrosionRanges.hi <= kFskRoom);

// Lines of the wave values, for the refusals that come after the reading.
struct wave_lines {
    int h13 = 0;   // 0: the formula has no H1/3 line
    int h = 0, t = 0, l = 0, beta = 0;
};
wave_lines wave_at;
int kh_alpha_line = 0;                // the line of the subgrade-reaction factors alpha
int tide_at[4] = {0, 0, 0, 0};   // the line of each tide level
int hb_at = 0;                   // the line of the seabed levels at hb
int bottom_at = 0;               // the line of the superstructure bottom level
// The mound top and the seabed as typed (a mound top of 0: no mound), for the ground at Goda's
// hb, which is judged against them after they have become depths.
double mound_typed = 0.0, bed_typed = 0.0;
double hb_level[4] = {0.0, 0.0, 0.0, 0.0};   // the wave table's ground at hb as a level

// The walls and steels of the piles as typed: the lower steel comes late in the file, so the
// piles' records (kui_hai::wall) are built from these once it is read.
struct typed_walls {
    int steel1[2] = {};        // steel code from the head
    double wall1[2] = {};      // wall thickness from the head, mm
    double wall2[2] = {};      // wall thickness below the change, mm
    double change[2] = {};     // change position from the pile head, m (0 or less: none)
};

// ---- file head, levels, tide levels and waves

void inp_head(CalInput& in) {
    CalLine version = in.line();   // version number: it tells only whether labels follow the texts
    in.set_version(version.r());
    version.text_follows();
    // The title is not used, but it is a text of the file like the names.
    const std::string title = in.raw_after(sj("$業務名称"), "業務名称");
    inp_text(title, "業務名称", in.name(), in.line_no());
    in.label_follows("業務名称", title);
    gaibu.kijun_sw = in.line().whole(cal_field::kDesignStandard);
    gaibu.wave_sw = in.line().whole(cal_field::kWaveFormula);
    gaibu.hani_sw = in.line().whole(cal_field::kWaveActionRange);
    // The five levels by structure_levels::Level, each with its line.
    double lv[structure_levels::kLevels];
    int lv_line[structure_levels::kLevels];
    static const Quantity* const kLevelQuantity[structure_levels::kLevels] = {
        &cal_quantity::kTopLevel, &cal_quantity::kBottomLevel, &cal_quantity::kCurtainLevel, &cal_quantity::kMoundLevel,
        &cal_quantity::kSeabedLevel};
    for (int k = 0; k < structure_levels::kLevels; ++k) {
        lv[k] = in.line().r(*kLevelQuantity[k]);
        lv_line[k] = in.line_no();
    }
    const double top = lv[structure_levels::kTop], btm = lv[structure_levels::kBottom];
    const double cwb = lv[structure_levels::kCurtain], bed = lv[structure_levels::kSeabed];
    double mound = lv[structure_levels::kMound];
    cal_items.top = lv_line[structure_levels::kTop];
    cal_items.cw_btm = lv_line[structure_levels::kCurtain];
    cal_items.mound = lv_line[structure_levels::kMound];
    cal_items.bed = lv_line[structure_levels::kSeabed];
    bottom_at = lv_line[structure_levels::kBottom];
    if (structure_levels::no_ground(mound, bed)) cal_refuse(in.name(), in.line_no(), sj(structure_levels::kNoGround));
    chk_levels(in.name(), lv, lv_line);
    mound_typed = mound;
    bed_typed = bed;
    mound = goda_hb::mound_level(mound, bed);
    gaibu.jbk_top = top;      // elevations until inp_depths turns them into depths
    gaibu.jbk_btm_lv = btm;
    gaibu.cw_btm = cwb;
    gaibu.mound_d = mound;
    gaibu.jiban_d = bed;
    gaibu.es_steel = 2.0e8;
}

void inp_tides(CalInput& in) {
    for (int t = 0; t < 4; ++t) {
        gaibu.tide_lv[t] = in.line().r(cal_quantity::kTideLevel);
        tide_at[t] = in.line_no();
        cal_items.tide[t] = in.line_no();
    }
    // The serviceability table keeps the elevations as read: turned into depths and back they
    // can come out a bit off (1.5 - (1.5 - 0.3) is not 0.3).
    for (int t = 0; t < 4; ++t) cw_siyou.swl[t] = gaibu.tide_lv[t];
    gaibu.tide_name[0] = "H.H.W.L";
    gaibu.tide_name[1] = "H.W.L";
    gaibu.tide_name[2] = "L.W.L";
    const std::string raw = in.raw_after(sj("$任意潮位名称"), "任意潮位名称");
    gaibu.tide_name[3] = inp_name(raw, kTideNameRoom, "任意潮位名称", in.name(), in.line_no());
    const int name_line = in.line_no();
    in.label_follows("任意潮位名称", raw);
    CalLine l = in.line();
    for (int t = 0; t < 4; ++t) {
        gaibu.kento_sw[t] = l.whole(cal_field::kStudyPattern);
        gaibu.tide_use[t] = gaibu.kento_sw[t] >= 3 ? 0 : gaibu.kento_sw[t];
    }
    cal_items.study = l.line_no();
    if (const auto f = tide_study::fault(gaibu.kento_sw, !gaibu.tide_name[3].empty()))
        cal_refuse(in.name(), f->at_name ? name_line : l.line_no(), sj(f->text));
}

// Four values of one line, one per tide level; the line's number.
template <class T, class F>
int per_level(CalInput& in, T (&dst)[4], F&& take) {
    CalLine l = in.line();
    for (int t = 0; t < 4; ++t) dst[t] = take(l, t);
    return l.line_no();
}

void inp_waves(CalInput& in) {
    // The switches of levels that are not studied are not used, yet the front end writes 1 or 2
    // for every level and the check list prints them: any other value is no switch.
    auto sw12 = [](const CalWhole& f) {
        return [&f](CalLine& l, int) { return l.whole(f); };
    };
    auto real = [](const Quantity& q) {
        return [&q](CalLine& l, int) { return l.r(q); };
    };
    wave_at = wave_lines{};
    if (gaibu.wave_sw == 1) {
        int brk[4];
        per_level(in, brk, sw12(cal_field::kBreaking));
        for (int t = 0; t < 4; ++t) gaibu.saiha_sw[t] = brk[t] == 2 ? 1 : 0;
    } else {
        wave_at.h13 = per_level(in, gaibu.nami_h13, real(cal_quantity::kWaveHeight));
    }
    wave_at.h = per_level(in, gaibu.nami_h, real(cal_quantity::kWaveHeight));
    cal_items.wave_h = wave_at.h;
    per_level(in, gaibu.namicho_sw, sw12(cal_field::kWaveLengthMode));
    wave_at.t = per_level(in, gaibu.nami_t, real(cal_quantity::kWavePeriod));
    wave_at.l = per_level(in, gaibu.nami_l, real(cal_quantity::kWaveLength));
    wave_at.beta = per_level(in, gaibu.nami_beta, [](CalLine& l, int) { return l.r(); });
    cal_items.beta = wave_at.beta;
    per_level(in, gaibu.hikinami_sw, sw12(cal_field::kTroughCheck));
    for (int& h : gaibu.hikinami_sw) h = h == 2 ? 0 : h;
    per_level(in, gaibu.yoatsu_sw, sw12(cal_field::kUpliftMode));
    if (gaibu.wave_sw == 1) {
        hb_at = per_level(in, gaibu.hb_jiban, real(cal_quantity::kBreakerBed));
        for (double& hb : gaibu.hb_jiban) hb = goda_hb::wave_table_level(hb, gaibu.jiban_d);  // still an elevation
    }
    chk_steepness(in.name(), wave_at.h, wave_at.h13, wave_at.beta);
}

void wave_cases() {
    int n = 0;
    for (int t = 0; t < 4; ++t) {
        if (gaibu.tide_use[t] == 0) continue;
        gaibu.case_tide[n] = t;
        gaibu.case_kind[n++] = 1;
        if (gaibu.hikinami_sw[t] != 0) {
            gaibu.case_tide[n] = t;
            gaibu.case_kind[n++] = 2;
        }
    }
    gaibu.nami_cnt = gaibu.case_cnt = n;
}

// ---- other forces, seismic coefficient, corrosion

void inp_forces(CalInput& in, sonota& so) {
    so = sonota{};
    std::string raw = in.raw_after(sj("$外力"), "外力の名称");
    so.name[0] = inp_name(raw, kSonotaNameRoom, "外力の名称", in.name(), in.line_no());
    raw = in.raw_next();
    so.name[1] = inp_name(raw, kSonotaNameRoom, "外力の名称", in.name(), in.line_no());
    in.label_follows("外力の名称", raw);
    for (int k = 0; k < 2; ++k) {
        CalLine l = in.line();
        so.v[k] = l.r(cal_quantity::kForce);
        so.x[k] = l.r(cal_quantity::kForcePlace);
        so.h[k] = l.r(cal_quantity::kForce);
        so.y[k] = l.r(cal_quantity::kForcePlace);
        if (so.v[k] != 0.0 || so.h[k] != 0.0) {
            so.flag = 1;
            cal_items.force[k] = l.line_no();
        }
        cal_items.force_name[k] = so.name[k];
    }
}

void inp_seismic(CalInput& in) {
    CalLine l = in.line();
    gaibu.shindo_sw = l.whole(cal_field::kSeismicInputMode);
    gaibu.shindo_f1 = l.r();
    gaibu.shindo_f2 = l.r();
    gaibu.shindo_f3 = l.r();
    const double given = l.r();
    int lv = -1;
    for (int t = 0; t < 4; ++t)
        if (gaibu.kento_sw[t] == 2) lv = t;
    const std::string fault = seismic_gate::line_fault(lv >= 0, gaibu.shindo_sw, gaibu.shindo_f1, gaibu.shindo_f2,
                                                       gaibu.shindo_f3, given);
    if (!fault.empty()) l.refuse(sj(fault));
    gaibu.shindo = seismic_gate::coefficient(gaibu.shindo_sw, gaibu.shindo_f1, gaibu.shindo_f2, gaibu.shindo_f3, given);
    gaibu.shindo_f1 = seismic_gate::regional(gaibu.shindo_sw, gaibu.shindo_f1, given);
    if (seismic_gate::cases(lv >= 0, gaibu.shindo)) {
        for (int kind = 1; kind <= 2; ++kind) {
            gaibu.case_tide[gaibu.case_cnt] = lv;
            gaibu.case_kind[gaibu.case_cnt++] = kind;
        }
    } else {
        gaibu.shindo = gaibu.shindo_f1 = gaibu.shindo_f2 = gaibu.shindo_f3 = 0.0;
    }
}

void inp_corrosion(CalInput& in) {
    const Quantity& rate = cal_quantity::kZoneCorrosionRate;
    gaibu.fsk_hwl = in.line().r(rate);
    gaibu.fsk_lwl = in.line().r(rate);
    gaibu.fsk_sea = in.line().r(rate);
    gaibu.fsk_bed = in.line().r(rate);
    gaibu.fsk_mud = in.line().r(rate);
    gaibu.fsk_depth = in.line().r(cal_quantity::kCorrosionSeabedDepth);
    if (gaibu.fsk_depth == 0.0) gaibu.fsk_bed = gaibu.fsk_sea;
    gaibu.taiyo_nen = in.line().whole(cal_field::kServiceLife);
    // A negative life would let the corroded pile grow thicker than the new one.
    if (gaibu.taiyo_nen < 0.0) cal_refuse(in.name(), in.line_no(), sj("耐用年数が負の値です"));
    // 1 with corrosion inside the curtain wall; the front end writes 2 for none (0 reads as none too).
    gaibu.cw_fsk_sw = in.line().whole(cal_field::kCurtainCorrosion) == 1 ? 1 : 0;
}

// ---- depths and wavelengths

// A formula of the wave pressure divides by each of these; a zero would give no finite load.
// The line named is the one of the value that cannot be (for a depth: the tide level's line).
void chk_wave(int t, const std::string& file) {
    const sea_state::Wave w{gaibu.wave_sw == 1, gaibu.saiha_sw[t] == 1, gaibu.namicho_sw[t] == 2, gaibu.nami_h[t],
                            gaibu.nami_h13[t], gaibu.nami_t[t],     gaibu.nami_l[t],          gaibu.nami_beta[t]};
    const bool to_mound = gaibu.wave_sw == 2 && gaibu.hani_sw == 2;
    const sea_state::Water s{gaibu.kijun_lv, cw_siyou.swl[t], bed_typed,
                             to_mound ? goda_hb::mound_level(mound_typed, bed_typed) : bed_typed, mound_typed, hb_level[t],
                             mound_typed != 0.0 ? cal_items.mound : cal_items.bed};
    const std::optional<sea_state::Fault> f = sea_state::water_fault(w, s);
    if (!f) return;
    using sea_state::Line;
    const int line = f->at == Line::height ? wave_at.h : f->at == Line::tide ? tide_at[t] : f->at == Line::hb ? hb_at
                     : f->at == Line::period                                                 ? wave_at.t
                                                                                             : wave_at.l;
    cal_refuse(file, line, gaibu.tide_name[t] + sj(f->text));   // the name is cp932
}

void inp_depths(const std::string& file) {
    for (int t = 0; t < 4; ++t) hb_level[t] = gaibu.hb_jiban[t];
    gaibu.kijun_lv = gaibu.jbk_btm_lv;
    gaibu.jbk_btm = to_depth(gaibu.jbk_btm_lv);
    gaibu.jbk_top = to_depth(gaibu.jbk_top);
    gaibu.jiban_d = to_depth(gaibu.jiban_d);
    gaibu.mound_d = to_depth(gaibu.mound_d);
    gaibu.cw_btm = to_depth(gaibu.cw_btm);
    for (int t = 0; t < 4; ++t) {
        gaibu.tide_lv[t] = to_depth(gaibu.tide_lv[t]);
        gaibu.hb_jiban[t] = to_depth(gaibu.hb_jiban[t]);
    }
    gaibu.coh_ref = gaibu.kijun_lv;
    gaibu.nami_btm = gaibu.wave_sw == 2 && gaibu.hani_sw == 2 ? gaibu.mound_d : gaibu.jiban_d;
    for (int t = 0; t < 4; ++t) {
        if (gaibu.tide_use[t] == 0) continue;
        chk_wave(t, file);
        if (gaibu.namicho_sw[t] == 1)
            gaibu.nami_l[t] = rnd_dec(get_namicho(gaibu.nami_t[t], gaibu.nami_btm - gaibu.tide_lv[t]), 3);
    }
}

// ---- superstructure block, curtain plate, concrete, piles

void inp_block(CalInput& in, brk_name& brk) {
    brk = brk_name{};
    brk.n = 1;
    brk.name[0] = "a";
    CalLine l = in.line();
    brk.gam[0] = l.r();
    brk.gam_w[0] = l.r();
    // The submerged weight enters only the buoyancy of the part below a studied tide level.
    bool submerged = false;
    for (int t = 0; t < 4; ++t)
        if (gaibu.tide_use[t] != 0 && cw_siyou.swl[t] > gaibu.jbk_btm_lv) submerged = true;
    chk_unit_weights(in.name(), l.line_no(), "上部工", brk.gam[0], brk.gam_w[0], submerged);
}

void inp_curtain(CalInput& in) {
    gaibu.cw_type = in.line().whole(cal_field::kCurtainType);
    const Quantity& size = cal_quantity::kCurtainSize;
    double a = in.line().r(size);
    cal_items.cw_height = in.line_no();
    double b = in.line().r(size), c = in.line().r(size);
    double d = in.line().r(size), e = in.line().r(size), n = in.line().r(cal_quantity::kCurtainSlope);
    cal_items.cw_slope = in.line_no();
    if (gaibu.cw_type == 3) b = d = e = n = 0.0;
    CalLine w = in.line();
    gaibu.cw_gamma = w.r();
    gaibu.cw_gamma_w = w.r();
    // A superstructure without a curtain plate (its bottom at the superstructure bottom) has no
    // curtain weights to judge.
    if (gaibu.cw_btm > gaibu.jbk_btm)
        chk_unit_weights(in.name(), w.line_no(), "カーテン版", gaibu.cw_gamma, gaibu.cw_gamma_w, true);
    CalLine r = in.line();
    cal_items.cw_rebar = r.line_no();
    gaibu.cw_pitch = r.r();
    gaibu.cw_sa = r.r();
    gaibu.cw_cover = r.r();
    if (curtain_input::cover_negative(gaibu.cw_cover)) r.refuse(sj(curtain_input::kCoverNegative));
    gaibu.cw_dim[0] = c;
    gaibu.cw_dim[1] = a;
    gaibu.cw_dim[2] = b;
    gaibu.cw_dim[3] = d;
    gaibu.cw_dim[4] = e;
    gaibu.cw_dim[6] = n;
    if (gaibu.cw_type == 1) {
        gaibu.cw_dim[3] = n;
        kei_cw_sun(gaibu.cw_dim);
    }
}

// The curtain plate's section as the design method reads it, once the method and the rebar's
// strengths are read: the plate is designed in every run.
void chk_curtain_design(bool limit_state) {
    const double a = gaibu.cw_dim[1], cover = gaibu.cw_cover, pitch = gaibu.cw_pitch;
    const std::optional<curtain_design::Fault> f =
        limit_state ? curtain_design::limit_fault(a, cover, pitch, gaibu.fck_cw, gaibu.cw_fy, cal_items.cw_rebar)
                    : curtain_design::allowable_fault(a, cover, pitch, gaibu.cw_sa, cal_items.cw_rebar);
    if (!f) return;
    using curtain_design::Line;
    refuse_item(f->at == Line::height ? cal_items.cw_height : f->at == Line::rebar ? cal_items.cw_rebar
                : f->at == Line::concrete                                        ? cal_items.fck
                                                                                 : cal_items.fy_fu,
                f->text);
}

// One line of a value per pile.
void pair(CalInput& in, double (&v)[2]) {
    CalLine l = in.line();
    v[0] = l.r();
    v[1] = l.r();
}

void pair(CalInput& in, double (&v)[2], const Quantity& q) {
    CalLine l = in.line();
    v[0] = l.r(q);
    v[1] = l.r(q);
}

void inp_piles(CalInput& in, kui_hai& hai, typed_walls& tw) {
    CalLine fck = in.line();
    cal_items.fck = fck.line_no();
    gaibu.fck_sup = fck.r();
    gaibu.fck_cw = fck.r();
    gaibu.hen_kjn_sw = 1;
    gaibu.kui_pitch = in.line().r();
    const int pitch_line = in.line_no();
    // Every pile load is the load per metre times this spacing.
    if (const std::string fault = pile_layout::pitch_fault(gaibu.kui_pitch); !fault.empty())
        cal_refuse(in.name(), in.line_no(), sj(fault));
    CalLine ty = in.line();
    for (int& k : tw.steel1) k = ty.whole(cal_field::kPileType);

    hai = kui_hai{};
    hai.n = 2;
    pair(in, hai.x);
    cal_items.pos = in.line_no();
    const double row_distance = hai.x[1];
    hai.x[1] += hai.x[0];
    pair(in, hai.len, cal_quantity::kPileLength);
    cal_items.len = in.line_no();
    pair(in, hai.ume, cal_quantity::kPileEmbedment);
    const int ume_line = in.line_no();
    cal_items.ume = ume_line;
    for (int p = 0; p < 2; ++p) hai.l_all[p] = hai.len[p] - hai.ume[p];
    CalLine dl = in.line();
    cal_items.dia = dl.line_no();
    double diameter[2];   // mm, as typed
    for (int p = 0; p < 2; ++p) hai.dia[p] = (diameter[p] = dl.r(cal_quantity::kPileDiameter)) * 0.001;
    CalLine al = in.line();
    for (double& a : hai.ang) a = al.r();
    cal_items.ang = al.line_no();
    pair(in, hai.h_push);
    const int push_line = in.line_no();
    pair(in, hai.h_pull);
    cal_items.push = push_line;
    cal_items.pull = in.line_no();
    const pile_layout::Bent bent{gaibu.kui_pitch, row_distance, {hai.len[0], hai.len[1]}, {hai.ume[0], hai.ume[1]},
                                 {hai.dia[0], hai.dia[1]}, {hai.ang[0], hai.ang[1]}, gaibu.jbk_btm_lv,
                                 to_depth(gaibu.jiban_d)};
    if (const std::optional<pile_layout::Fault> f = pile_layout::fault(bent, {pitch_line, cal_items.pos, cal_items.len})) {
        using pile_layout::Item;
        const int line = f->at == Item::ume ? ume_line : f->at == Item::len ? cal_items.len
                         : f->at == Item::ang ? al.line_no() : dl.line_no();
        cal_refuse(in.name(), line, sj(f->text));
    }
    for (int p = 0; p < 2; ++p) {
        gaibu.kui_edge[p] = pile_rules::edge_distance(p == 1, hai.x[p], hai.dia[p], hai.ang[p], gaibu.btm_width);
        hai.edge[p] = gaibu.kui_edge[p];
    }
    // The walls as typed (mm), for the rule that judges them.
    CalLine t1 = in.line();
    for (double& w : tw.wall1) w = t1.r(cal_quantity::kPileThickness);
    CalLine t2 = in.line();
    for (double& w : tw.wall2) w = t2.r(cal_quantity::kPileThickness);
    for (int p = 0; p < 2; ++p)
        if (const std::string fault = pile_rules::wall_fault("杭厚さ１", tw.wall1[p], diameter[p]); !fault.empty())
            cal_refuse(in.name(), t1.line_no(), sj(kPileWord[p] + fault));
    CalLine ch = in.line();
    cal_items.t_change = ch.line_no();
    for (int p = 0; p < 2; ++p) {
        const double pos = tw.change[p] = ch.r(cal_quantity::kChangePosition);
        if (const std::string fault = pile_rules::change_fault(pos, hai.len[p]); !fault.empty())
            ch.refuse(sj(kPileWord[p] + fault));
        // The lower wall is judged only where the pile has one.
        if (!pile_wall::typed_change(pos)) continue;
        if (const std::string fault = pile_rules::wall_fault("杭厚さ２", tw.wall2[p], diameter[p]); !fault.empty())
            cal_refuse(in.name(), t2.line_no(), sj(kPileWord[p] + fault));
    }
}

void inp_install(CalInput& in) {
    gaibu.dasetsu_sw = in.line().whole(cal_field::kDrivingMethod);
    gaibu.sentan_sw = in.line().whole(cal_field::kPileTip);
    // The support-layer level and slope: a value, then a note that is no label ("（未使用）").
    for (double* v : {&gaibu.shiji_d[0], &gaibu.shiji_kobai}) {
        CalLine l = in.line();
        *v = l.r();
        l.text_follows();
    }
    // The tip values (N values, unconfined strength, factors) enter the tip resistance as they
    // are: a negative one would quietly lower the bearing capacity.
    auto tip_pair = [&](double (&v)[2]) {
        pair(in, v);
        if (cal_items.tip == 0) cal_items.tip = in.line_no();
        if (const std::string fault = tip_bearing::negative_fault(v[0], v[1]); !fault.empty())
            cal_refuse(in.name(), in.line_no(), sj(fault));
    };
    if (gaibu.dasetsu_sw != 1) {
        gaibu.nkbr_a[0] = gaibu.nkbr_a[1] = 0.0;
        gaibu.nkbr_b[0] = gaibu.nkbr_b[1] = 0.0;
    }
    // An N value is held to the range of a layer's N (the in-excavation methods cap it at 50 later).
    auto n_pair = [&](double (&v)[2], const char* item) {
        tip_pair(v);
        for (int p = 0; p < 2; ++p) {
            const std::string fault = pile_rules::tip_n_fault(item, p, v[p]);
            if (!fault.empty()) cal_refuse(in.name(), in.line_no(), sj(fault));
        }
    };
    if (gaibu.dasetsu_sw == 1) {
        n_pair(gaibu.sentan_n, "杭先端位置でのN値");
        n_pair(gaibu.heikin_n, "杭先端から上方へ杭径の４倍までの範囲における平均N値");
    } else if (gaibu.dasetsu_sw == 2) {
        gaibu.nkbr_sri = in.line().whole(cal_field::kTipTreatment);
        if (gaibu.nkbr_sri == 2 || gaibu.nkbr_sri == 3)
            n_pair(gaibu.nkbr_a, "杭先端位置のN値");
        else if (gaibu.nkbr_sri != 4 && gaibu.nkbr_sri != 6)
            tip_pair(gaibu.nkbr_a);
        if (gaibu.nkbr_sri == 1) n_pair(gaibu.nkbr_b, "先端地盤平均N値");
    } else {
        tip_pair(gaibu.nkbr_a);
        n_pair(gaibu.nkbr_b, "先端抵抗N値");
    }
}

// ---- design options, factors, wave tables

// Four factors of one line into the columns 0, 1, 2 and 4 of a row; the line's number.
int factor_row(CalInput& in, double (&row)[8]) {
    CalLine l = in.line();
    for (int col : {0, 1, 2, 4}) row[col] = l.r();
    return l.line_no();
}

void inp_options(CalInput& in, kui_hai& hai) {
    gaibu.mom_sw = in.line().whole(cal_field::kMomentTable);
    gaibu.cwwt_sw = in.line().whole(cal_field::kCurtainWeightInPile);
    CalLine lam = in.line();
    gaibu.hats_lam1 = lam.r();
    gaibu.hats_lam2 = lam.r();
    for (int k = 0; k < 2; ++k)
        if (const std::string f = sea_state::lambda_fault(k, k == 0 ? gaibu.hats_lam1 : gaibu.hats_lam2); !f.empty())
            lam.refuse(sj(f));
    if (std::fabs(gaibu.hats_lam1) < 0.0001) gaibu.hats_lam1 = 1.0;
    if (std::fabs(gaibu.hats_lam2) < 0.0001) gaibu.hats_lam2 = 1.0;
    gaibu.sekkei_sw = in.line().whole(cal_field::kDesignMethod);
    const bool limit_state = gaibu.sekkei_sw == 1;
    int (&factor_lines)[10] = cal_items.factors;
    CalLine gc = in.line();
    for (double& g : gaibu.lsf_gm_c) g = gc.r();
    factor_lines[0] = gc.line_no();
    CalLine gs = in.line();
    for (double& g : gaibu.lsf_gm_s) g = gs.r();
    factor_lines[1] = gs.line_no();
    for (int k = 0; k < 5; ++k) factor_lines[2 + k] = factor_row(in, gaibu.lsf_tbl[k]);
    factor_lines[7] = factor_row(in, gaibu.lsf_row6);
    factor_lines[8] = factor_row(in, gaibu.lsf_row7);
    factor_lines[9] = factor_row(in, gaibu.lsf_row8);
    // The superstructure's concrete, judged by the method read just now.
    if (const std::string fault = joint_inputs::concrete_fault(limit_state, gaibu.fck_sup); !fault.empty())
        cal_refuse(in.name(), cal_items.fck, sj(fault));
    // The curtain plate's concrete, looked up in the same table by the allowable-stress method.
    if (!limit_state)
        if (const char* f = concrete_strength::below_table(gaibu.fck_cw)) cal_refuse(in.name(), cal_items.fck, sj(f));
    for (int j = 0; j < 4; ++j) {
        CalLine l = in.line();
        cal_items.joint[j] = l.line_no();
        gaibu.joint_sw[j] = l.whole(cal_field::kJointCheck);
        gaibu.joint_v[j] = l.r();
        if (const std::string fault = joint_inputs::member_factor_fault(limit_state, gaibu.joint_sw[j], gaibu.joint_v[j]);
            !fault.empty())
            l.refuse(sj(fault));
    }
    // The footing heights of the punching shear, now that the checks chosen are known.
    const bool punching = joint_inputs::punching_checked(limit_state, gaibu.joint_sw[0]);
    for (int k = 0; k < 2; ++k)
        for (int p = 0; p < 2; ++p)
            if (const std::string fault = joint_inputs::height_fault(punching, k == 0, k == 0 ? hai.h_push[p] : hai.h_pull[p]);
                !fault.empty())
                cal_refuse(in.name(), k == 0 ? cal_items.push : cal_items.pull, sj(kPileWord[p] + fault));
    for (int k = 0; k < 2; ++k) {
        double (&ratio)[2] = k == 0 ? hai.p_push : hai.p_pull;
        pair(in, ratio);
        (k == 0 ? cal_items.rebar_push : cal_items.rebar_pull) = in.line_no();
        for (int p = 0; p < 2; ++p)
            if (const std::string fault = joint_inputs::rebar_ratio_fault(limit_state && punching, k == 0, ratio[p]);
                !fault.empty())
                cal_refuse(in.name(), in.line_no(), sj(kPileWord[p] + fault));
    }
    CalLine f = in.line();
    cal_items.fy_fu = f.line_no();
    gaibu.cw_fy = f.r();
    gaibu.cw_fu = f.r();
    if (limit_state)
        if (const std::string fault = plate_limit::rebar_fault(gaibu.cw_fy, gaibu.cw_fu); !fault.empty()) f.refuse(sj(fault));
    chk_curtain_design(limit_state);
}

// The eight wave values of row r of a curtain-plate table (fatigue or serviceability: both
// tables name them alike); a row that is used must be one the wave routines can compute. The two
// switches take their sets in every row, used or not; brk is the set of the breaking switch,
// which only the Goda design wave reads.
template <class Table>
void wave_row(CalLine& l, bool used, const CalWhole& brk, Table& tb, int r) {
    tb.hd[r] = l.r(cal_quantity::kWaveHeight);
    tb.h13[r] = l.r(cal_quantity::kWaveHeight);
    tb.brk[r] = l.whole(brk);
    tb.lmode[r] = l.whole(cal_field::kWaveLengthMode);
    tb.t[r] = l.r(cal_quantity::kWavePeriod);
    tb.l[r] = l.r(cal_quantity::kWaveLength);
    tb.beta[r] = l.r();
    tb.zhb[r] = l.r();
    // The design wave of the row no steeper than any sea holds, as the waves of the tide levels.
    // Goda's pressure of a row not affected by breaking (switch 1) takes 1.8 times the height.
    const plate_limit::Wave wave{tb.hd[r], tb.brk[r] != 1, tb.lmode[r] == 2, tb.t[r], tb.l[r], tb.beta[r]};
    if (const std::string fault = plate_limit::wave_fault(wave, gaibu.wave_sw == 1); used && !fault.empty())
        l.refuse(sj(fault));
    // These tables take the ground at hb as a level as typed.
    if (used && gaibu.wave_sw == 1) {
        const std::string fault =
            goda_hb::fault(tb.zhb[r], mound_typed, bed_typed, true, mound_typed != 0.0 ? cal_items.mound : cal_items.bed);
        if (!fault.empty()) l.refuse(sj(fault));
    }
}

// The height of row r of a table whose row is used, which the pressure is computed from.
template <class Table>
void wave_row_height(const CalLine& l, bool used, const char* table, const Table& tb, int r) {
    if (const std::string fault = plate_limit::height_fault(table, r + 1, tb.hd[r]); used && !fault.empty())
        l.refuse(sj(fault));
}

void inp_wave_tables(CalInput& in) {
    cw_hirou.swl = in.line().r(plate_limit::kFatigueTide);
    const int swl_line = in.line_no();
    CalLine lam = in.line();
    cw_hirou.lam1 = lam.r();
    cw_hirou.lam2 = lam.r();
    const int lam_line = lam.line_no();
    cw_hirou.n_lv = in.line().whole(cal_field::kFatigueRows);
    // A negative factor turns the fatigue wave pressure around: fatigue failure becomes none.
    // They are read only for the fatigue wave ranks.
    const bool fatigue = gaibu.sekkei_sw == 1 && cw_hirou.n_lv > 0;
    if (const std::string fault = plate_limit::fatigue_depth_fault(gaibu.wave_sw == 1, gaibu.hani_sw, cw_hirou.swl,
                                                                   gaibu.jbk_btm_lv, bed_typed,
                                                                   goda_hb::mound_level(mound_typed, bed_typed));
        fatigue && !fault.empty())
        cal_refuse(in.name(), swl_line, sj(fault));
    for (int k = 0; k < 2; ++k)
        if (const std::string fault = plate_limit::fatigue_lambda_fault(k, k == 0 ? cw_hirou.lam1 : cw_hirou.lam2);
            fatigue && !fault.empty())
            cal_refuse(in.name(), lam_line, sj(fault));
    for (int r = 0; r < cw_hirou.n_lv; ++r) {
        CalLine l = in.line();
        cal_items.hirou[r] = l.line_no();
        const bool used = gaibu.sekkei_sw == 1;
        wave_row(l, used, used && gaibu.wave_sw == 1 ? cal_field::kFatigueBreaking : cal_field::kFatigueBreakingUnread,
                 cw_hirou, r);
        cw_hirou.ni[r] = l.whole(cal_field::kOccurrences);
        wave_row_height(l, used, "疲労限界の波", cw_hirou, r);
    }
    for (int t = 0; t < 4; ++t) {
        cw_siyou.use[t] = gaibu.kento_sw[t] == 1 || gaibu.kento_sw[t] == 2 ? 1 : 0;
        CalLine l = in.line();
        cal_items.siyou[t] = l.line_no();
        wave_row(l, gaibu.sekkei_sw == 1 && cw_siyou.use[t] == 1, cal_field::kBreaking, cw_siyou, t);
        wave_row_height(l, gaibu.sekkei_sw == 1 && cw_siyou.use[t] == 1, "使用限界の波", cw_siyou, t);
        cw_siyou.name[t] = cut_bytes(gaibu.tide_name[t], kSiyouNameRoom);
    }
    for (int k = 0; k < 5; ++k)
        gaibu.lsf_eq[k] = std::fabs(gaibu.lsf_tbl[k][0] - gaibu.lsf_tbl[k][1]) < 0.0001 ? 1 : 2;
}

// ---- tail

void inp_tail(CalInput& in, kui_hai& hai, const typed_walls& tw) {
    CalLine ty = in.line();
    for (int& k : gaibu.kui_type2) k = ty.whole(cal_field::kPileType2);
    for (int p = 0; p < 2; ++p)
        hai.wall[p] = pile_wall::pile_of(tw.change[p], hai.ume[p], tw.wall1[p] * 0.001, tw.wall2[p] * 0.001,
                                         tw.steel1[p], gaibu.kui_type2[p]);
    gaibu.joint_red = in.line().r();
    cal_items.joint_red = in.line_no();
    // The rate scales the allowance at a pile's joint down; above 100 % it would raise it.
    const bool joint = pile_wall::typed_change(tw.change[0]) || pile_wall::typed_change(tw.change[1]);
    if (const std::string fault = joint_inputs::reduction_fault(gaibu.joint_red, joint); !fault.empty())
        cal_refuse(in.name(), in.line_no(), sj(fault));
    CalLine wt = in.line();
    for (int& k : gaibu.kui_wt_sw) k = wt.whole(cal_field::kPileWeightCorrosion);
    gaibu.kui_cut_sw = in.line().whole(cal_field::kPileHeadCut);
    for (int p = 0; p < 2; ++p)
        hai.ume_v[p] = pile_rules::vertical_embedment(hai.ume[p], hai.ang[p], hai.dia[p], gaibu.kui_cut_sw == 1);
    CalLine rs = in.line();
    for (int& k : gaibu.rsv_sw) k = rs.whole(cal_field::kConstructionMethod);  // 1: slip layer
    gaibu.rsv_val = in.line().r();
    CalLine zk = in.line();
    gaibu.zakutsu_sw = zk.whole(cal_field::kBucklingLength);
    gaibu.cw_pile_ofs = zk.r(cal_quantity::kCurtainPileDistance);
    gaibu.qu_div = in.line().r();
    cal_items.qu_div = in.line_no();
    hai.sum = hai.x[0] + hai.x[1];
    hai.cen = hai.sum / hai.n;
    for (int p = 0; p < 2; ++p) hai.xg[p] = hai.cen - hai.x[p];
    // Negative friction is not studied when every tide level the run studies (each has its crest
    // case) has its trough case built, and that case carries the uplift. The cases the run built
    // say so; only a trough case carries the uplift.
    bool all_uplift = true;
    for (int i = 0; i < gaibu.nami_cnt; ++i) {
        if (gaibu.case_kind[i] != 1) continue;
        const int t = gaibu.case_tide[i];
        bool uplifted_trough = false;
        for (int j = 0; j < gaibu.nami_cnt; ++j)
            if (gaibu.case_kind[j] == 2 && gaibu.case_tide[j] == t && gaibu.yoatsu_sw[t] == 1) uplifted_trough = true;
        if (!uplifted_trough) all_uplift = false;
    }
    if (all_uplift) gaibu.fneg_sw[0] = gaibu.fneg_sw[1] = 0;
}

void inp_fsk_tables(CalInput& in) {
    for (fsk_tbl_rec& f : gaibu.fsk_tbl) {
        const int side = static_cast<int>(&f - gaibu.fsk_tbl);
        f.n = in.line().whole(cal_field::kCorrosionRanges);
        cal_items.fsk_count[side] = in.line_no();
        for (int i = 0; i < f.n; ++i) {
            CalLine l = in.line();
            cal_items.fsk[side][i] = l.line_no();
            f.upper[i] = l.r();
            f.rate[i] = l.r();
            if (const std::string fault = corrosion_ranges::rate_fault(side, f.rate[i]); !fault.empty()) l.refuse(sj(fault));
            if (i > 0)
                if (const std::string fault = corrosion_ranges::order_fault(side, f.upper[i], f.upper[i - 1], cal_items.fsk[side][i - 1]);
                    !fault.empty())
                    l.refuse(sj(fault));
        }
        for (int i = 0; i < f.n; ++i) f.lower[i] = i + 1 < f.n ? f.upper[i + 1] : -999.0;
    }
}

void inp_last(CalInput& in, dositu (&soil)[2]) {
    gaibu.cw_dim6 = in.line().r(cal_quantity::kCurtainSize);
    gaibu.h14_fric_sw = in.line().whole(cal_field::kMaxFriction);
    gaibu.crack_sw = in.line().whole(cal_field::kCrackMethod);
    gaibu.enso_sw = in.line().whole(cal_field::kChlorideCheck);
    gaibu.gam_cl = in.line().r();
    // The chloride inputs, when the check is made.
    const bool chloride = gaibu.sekkei_sw == 1 && gaibu.enso_sw == 2;
    if (const std::string fault = plate_limit::chloride_safety_fault(gaibu.gam_cl); chloride && !fault.empty())
        cal_refuse(in.name(), in.line_no(), sj(fault));
    for (int k = 0; k < 4; ++k) {
        double& v = gaibu.enso_v[k];
        v = in.line().r();
        cal_items.chloride[k] = in.line_no();
        if (const std::string fault = plate_limit::chloride_fault(k, v); chloride && !fault.empty())
            cal_refuse(in.name(), in.line_no(), sj(fault));
    }
    gaibu.bane_sw = in.line().whole(cal_field::kAxialSpring);
    pair(in, gaibu.kh_alpha);
    kh_alpha_line = in.line_no();
    cal_items.kh_alpha = kh_alpha_line;
    gaibu.kui_strs_sw = in.line().whole(cal_field::kPileStressCheck);
    for (int s = 0; s < 2; ++s) {
        soil[s].coh_lv = in.line().r();
        cal_items.coh_ref[s] = in.line_no();
    }
}

// PROGSW.DAT: the two limits of the embedment-length files, when the file is there.
void inp_progsw() {
    OptInput f;
    if (!f.open("PROGSW.DAT")) {
        gaibu.progsw1 = kProgswDefault[0];
        gaibu.progsw2 = kProgswDefault[1];
        return;
    }
    double* dst[2] = {&gaibu.progsw1, &gaibu.progsw2};
    for (int k = 0; k < 2; ++k) {
        std::string w;
        if (!f.next(w)) cal_refuse(f.file().name(), f.file().line_no() + 1, sj("行が足りません"));
        *dst[k] = opt_real(w, f.file());
        cal_items.progsw[k] = f.file().line_no();
    }
    // The first limit is always taken; one of 0 or below would give an embedment of a millimetre
    // or a negative one. The second is a switch as well: 0.0001 or below writes no second file.
    if (!(gaibu.progsw1 > 0.0))
        cal_refuse(f.file().name(), cal_items.progsw[0], sj("βLの限界値が 0 以下です"));
    f.finish();
}

}  // namespace

void inp_gaib(inp_rec& r) { inp_gaib(r.so, r.pxy, r.pts, r.brk, r.soil, r.hai); }

void inp_gaib(sonota& so, ring& pxy, xy& pts, brk_name& brk, dositu (&soil)[2], kui_hai& hai) {
    LineReader f;
    f.open(kHere, "TZN_WIN.CAL", sj("指定されたデータファイルが見つかりません"));
    refuse_unended_lines(f);
    TextWriter trace;
    trace.open(kHere, "chwrite", sj("ファイル[chwrite]がオープンできません"));
    trace.close();
    CalInput in(f);
    cal_items = cal_item_lines{};
    cal_items.file = f.name();
    gaibu.deg_rad = pile_rules::kDegRad;   // as the shared rules turn a pile's angle
    for (int& t : gaibu.case_tide) t = 0;

    inp_head(in);
    inp_tides(in);
    inp_waves(in);
    wave_cases();
    inp_forces(in, so);
    inp_seismic(in);
    inp_corrosion(in);
    inp_depths(f.name());
    inp_outline(in, pxy, pts, bottom_at);
    inp_block(in, brk);
    inp_curtain(in);
    typed_walls walls;
    inp_piles(in, hai, walls);
    inp_install(in);
    inp_soil(in, 0, soil[0]);
    inp_options(in, hai);
    inp_wave_tables(in);
    // The fatigue factors are judged only for fatigue wave ranks, which come after them.
    if (gaibu.sekkei_sw == 1) chk_factors(in.name(), cal_items.factors, so);
    inp_soil(in, 1, soil[1]);
    inp_tail(in, hai, walls);
    // The piles' record is whole from here (the lower steels and the head cut come with the
    // tail): no step before this point reads it.
    for (int s = 0; s < 2; ++s) chk_reach(s, hai);
    // The head's vertical embedment needs the head cut, which comes with the tail.
    chk_pile_head(in.name(), hai, pts, gaibu.jbk_btm_lv, cal_items.ume, cal_items.push, cal_items.pull);
    inp_fsk_tables(in);
    inp_last(in, soil);
    in.finish();
    f.close();
    // A pile head's edge distance, judged by the design method that comes late in the file.
    for (int p = 0; p < 2; ++p)
        if (pile_rules::edge_fault(hai.edge[p], gaibu.sekkei_sw == 1))
            cal_refuse(in.name(), cal_items.pos,
                       sj(std::string(kPileWord[p]) + "が上部工の底面の外にあります（杭の位置と杭径から求めた縁端距離が 0 以下です）"));
    chk_kh_alpha(in.name(), kh_alpha_line, soil);
    for (int s = 0; s < 2; ++s) chk_cohesion(in.name(), s, soil[s], hai);
    for (int s = 0; s < 2; ++s) soil_n_from_cohesion(s, soil[s], hai);
    inp_progsw();
}

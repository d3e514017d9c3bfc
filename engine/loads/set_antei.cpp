// set_antei: the stability-loads driver. Buoyancy and uplift are kept per tide level: a level
// with a crest and a trough case is computed twice with equal results, the last one stays.
#include "set_antei.h"

#include "get_jijyu.h"
#include "goda.h"
#include "k_cw_oms.h"
#include "kuroda.h"
#include "load_rec.h"
#include "numeric.h"
#include "set_dsiat.h"

#include <cassert>

namespace {

const char* const kBlockName = "a";  // the input reader's name of the whole superstructure

void wave_pressure(per_case<aid>& aid, per_case<gyo_nami>& gyo, per_case<sih>& sih, per_case<kajyu>& kaj) {
    for (int i = 0; i < gaibu.nami_cnt; ++i) {
        const int t = gaibu.case_tide[i];
        const bool crest = gaibu.case_kind[i] == 1;
        assert(gaibu.wave_sw == 1 || gaibu.wave_sw == 2);  // the input reader refuses others
        if (gaibu.wave_sw == 1) {
            if (crest) {
                set_hats(i, aid, kaj);
                gaibu.case_kind[i] = gaibu.saiha_sw[t] == 1 ? 3 : 1;
            } else {
                set_thats(i, aid, kaj);
            }
        } else if (crest) {
            if (kuroda_standing(t)) {
                sg_hats(i, gyo, kaj);
            } else {
                gaibu.case_kind[i] = 3;
                set_sih(i, sih, kaj);
            }
        } else {
            sg_thats(i, gyo, kaj);
        }
    }
}

// The one group per wave case: block "a", lever arms about point 0.
void block_groups(std::unique_ptr<an_jy>& anjy) {
    anjy = new_rec<an_jy>("安定条件用のエリアを確保できません");
    anjy->n = gaibu.nami_cnt;
    for (int j = 0; j < gaibu.nami_cnt; ++j) {
        anjy->no[j] = 0;
        anjy->b_n[j] = 1;
        anjy->name[j][0] = std::string(kBlockName);
    }
}

void buoyancy(xy& pts, std::span<const ring> pxy, const an_jy& anjy, const brk_name& brk, brk_name& f_brk,
              std::vector<ring>& fpxy, per_tide<c_jijyu>& f_jijyu, per_tide<j_bnkt>& f_bnkt) {
    for (int j = 0; j < gaibu.nami_cnt; ++j) {
        if (gaibu.case_kind[j] == 2) continue;
        const int l = gaibu.case_tide[j];
        get_furyoku(pts, pxy, anjy, j, brk, gaibu.tide_lv[l], fpxy, f_brk);
        if (f_brk.n == 0) {
            f_jijyu[l].reset();
            f_bnkt[l].reset();
            continue;
        }
        f_jijyu[l] = new_rec<c_jijyu>("浮力用エリアを確保できません");
        f_bnkt[l] = new_rec<j_bnkt>("浮力分割線のエリアを確保できません");
        get_jijyu(pts, anjy, j, f_brk, fpxy, *f_jijyu[l], 1, *f_bnkt[l]);
    }
}

void uplift(per_tide<yoatsu>& uy) {
    for (auto& u : uy) u.reset();
    // The uplift acts under a trough: a level whose trough is not studied gets no record, so no
    // result file or page shows an uplift that no case carries.
    for (int j = 0; j < gaibu.nami_cnt; ++j) {
        const int l = gaibu.case_tide[j];
        if (gaibu.case_kind[j] != 2 && gaibu.case_kind[j] != 4) continue;
        uy[l].reset();
        if (gaibu.tide_use[l] == 0 || gaibu.yoatsu_sw[l] != 1) continue;
        uy[l] = new_rec<yoatsu>("揚圧力のエリアを確保できません");
        yoatsu& u = *uy[l];
        const double h = gaibu.nami_h[l];
        u.H = rnd_dec(gaibu.wave_sw == 1 && gaibu.saiha_sw[l] != 1 ? 1.8 * h : h, 3);
        u.pu = rnd_dec(u.H * 4.0 * gaibu.w0, 3);
        u.B = gaibu.btm_width;
        u.Pu = rnd_dec(u.B * u.pu, 3);
        u.x = u.B / 2.0;
        u.Mu = rnd_dec(u.Pu * u.x, 3);
    }
}

}  // namespace

void set_antei(per_case<aid>& aid, per_case<gyo_nami>& gyo, per_case<sih>& sih, xy& pts,
               std::unique_ptr<dsiat>& dsi, std::unique_ptr<an_jy>& anjy, std::unique_ptr<c_jijyu>& jijyu,
               j_bnkt& bnkt, std::span<const ring> pxy, const brk_name& brk, std::unique_ptr<brk_name>& f_brk,
               std::vector<ring>& fpxy, per_tide<yoatsu>& uy, const kui_hai& hai, per_case<kajyu>& kaj,
               per_tide<c_jijyu>& f_jijyu, per_tide<j_bnkt>& f_bnkt) {
    wave_pressure(aid, gyo, sih, kaj);

    const int s = gaibu.nami_cnt;  // the first seismic case
    if (gaibu.gbkju_sw != 0)
        set_dsiat2(s, dsi);
    else
        set_dsiat(s, dsi);
    if (gaibu.shindo != 0.0) gaibu.cw_p[s + 1] = -gaibu.cw_p[s];

    block_groups(anjy);
    jijyu = new_rec<c_jijyu>("上部工重量用のエリアを確保できません");
    get_jijyu(pts, *anjy, 0, brk, pxy, *jijyu, 0, bnkt);

    f_brk = new_rec<brk_name>("浮力のブロック名称用エリアを確保できません");
    fpxy.clear();
    buoyancy(pts, pxy, *anjy, brk, *f_brk, fpxy, f_jijyu, f_bnkt);

    uplift(uy);
    gaibu.case_cnt = gaibu.nami_cnt + (gaibu.shindo != 0.0 ? 2 : 0);
    k_cw_oms(hai.dia[0]);
}

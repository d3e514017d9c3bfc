// The curtain-plate check files (see cw_files.h). Each record is laid out field by field in
// file order; at() pins the offset where each table part ends, so that a field slipped in or
// left out shows at once in the tests.
#include "cw_files.h"

#include "binbuf.h"
#include "cp932.h"
#include "cw_hirou.h"
#include "cw_siyou.h"
#include "files.h"
#include "winmain.h"

#include <cassert>
#include <cstdio>
#include <filesystem>

namespace {

// With NDEBUG the assert and its use of both parameters vanish, hence maybe_unused; a wrong offset
// then goes into the file silently. The offset counts from the start of the writer, not of the
// current block.
void at([[maybe_unused]] const BinWriter& w, [[maybe_unused]] std::size_t off) { assert(w.size() == off); }

// N comes from the field's declaration, so resizing an array in the record moves everything behind
// it and breaks the pinned offsets.
template <std::size_t N>
void f64s(BinWriter& w, const double (&v)[N]) {
    for (double x : v) w.f64(x);
}
// Each row goes through the one-dimensional overload, which keeps its two values side by side: a
// [20][2] field takes 320 bytes.
template <std::size_t N>
void f64s(BinWriter& w, const double (&v)[N][2]) {
    for (const auto& row : v) f64s(w, row);
}
template <std::size_t N>
void i32s(BinWriter& w, const int (&v)[N]) {
    for (int x : v) w.i32(x);
}
template <std::size_t N>
void i32s(BinWriter& w, const int (&v)[N][2]) {
    for (const auto& row : v) i32s(w, row);
}

void hirou_levels(BinWriter& w, const cw_hirou_rec& h) {
    w.i32(h.n_lv);
    w.i32(h.wave_sw);
    w.i32(h.range_sw);
    i32s(w, h.kind);
    w.zeros(4);   // alignment of the doubles that follow
    at(w, 176);
    for (double x : {h.swl, h.z_ground, h.z_mound, h.z_top, h.z_btm}) w.f64(x);
    f64s(w, h.hd);
    f64s(w, h.h13);
    // Twenty int32 take 80 bytes, a multiple of 8, so the doubles behind them stay aligned without
    // padding. An odd number of levels would need some.
    i32s(w, h.brk);
    i32s(w, h.lmode);
    f64s(w, h.t);
    f64s(w, h.l);
    f64s(w, h.beta);
    f64s(w, h.zhb);
    f64s(w, h.ni);
    at(w, 1496);
    for (double x : {h.lam1, h.lam2, h.d, h.h, h.hp}) w.f64(x);
    for (const auto* a : {&h.hb, &h.hmax, &h.a1, &h.a2, &h.a3, &h.a2a, &h.a2b, &h.eta, &h.p1, &h.p2, &h.p3, &h.pt,
                          &h.dt})
        f64s(w, *a);
    f64s(w, h.w);
    at(w, 3936);
    w.f64(h.z_base);
    for (const auto* a : {&h.eta_kh, &h.ph, &h.dt_kh, &h.p1t, &h.p2t}) f64s(w, *a);
    at(w, kHirouLevelBytes);
}

// Must follow hirou_levels in the same writer, because its offsets count from the start of the
// file.
void hirou_result(BinWriter& w, const cw_hirou_res& r) {
    f64s(w, r.mf);
    f64s(w, r.sf);
    for (double x : {r.l, r.as, r.as2, r.d, r.dc, r.b, r.p, r.pp, r.n, r.k}) w.f64(x);
    for (const auto* a : {&r.sc, &r.scf, &r.ss1, &r.ss2}) f64s(w, *a);
    f64s(w, r.sc_max);
    f64s(w, r.ds_max);
    i32s(w, r.sc_imax);
    i32s(w, r.ds_imax);
    // The 2048 bytes are 640 for mf and sf, 80 for ten scalars, 1280 for four stress tables, 32
    // for the maxima and 16 for their indices.
    at(w, kHirouLevelBytes + 2048);   // 6792
    f64s(w, r.scf2);
    f64s(w, r.ds);
    for (double x : {r.gc_f, r.fck, r.fcd_f, r.k1f, r.kk, r.sp}) w.f64(x);
    f64s(w, r.life_c);
    i32s(w, r.flag_c);
    f64s(w, r.neq_c);
    for (const auto* a : {&r.sum_c, &r.frd, &r.fc_ratio}) f64s(w, *a);
    for (double x : {r.gs_f, r.fu, r.fud, r.phi, r.alpha, r.k0, r.ks, r.ssp}) w.f64(x);
    at(w, 8392);
    f64s(w, r.life_s);
    i32s(w, r.flag_s);
    f64s(w, r.neq_s);
    for (const auto* a : {&r.sum_s, &r.fsrd, &r.fs_ratio}) f64s(w, *a);
    for (double x : {r.gi_f, r.gb_f, r.fvcd_f, r.bd_f, r.bp_f, r.bn_f, r.vcd_f, r.gbv_f}) w.f64(x);
    f64s(w, r.sa);
    f64s(w, r.sa_max);
    i32s(w, r.sa_imax);
    w.f64(r.vpd);
    at(w, 9656);
    // Laid out like the _c and _s groups: 320 + 160 + 320 bytes of tables and 48 of pairs, 848 in
    // all, which takes 9656 to the end at 10504.
    f64s(w, r.life_v);
    i32s(w, r.flag_v);
    f64s(w, r.neq_v);
    for (const auto* a : {&r.sum_v, &r.vrcd, &r.fv_ratio}) f64s(w, *a);
    at(w, kHirouLevelBytes + kHirouResultBytes);
}

void write_binary(const char* name, const std::string& bytes) {
    const std::filesystem::path path = create_path_ci(".", name);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) err_exitf("ファイル[%s]をオープンできません (cw_genkai)", name);
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first in the condition so that the file is closed even after a short write. Its
    // result counts too, since buffered bytes may fail only when flushed.
    if (std::fclose(f) != 0 || !ok) err_exitf("ファイル[%s]に書き込めません (cw_genkai)", name);
}

}  // namespace

// Reads the global record, so siyou_hap must have run; cw_genkai writes this file before it
// chooses a bar.
std::string cw_siyou_bytes() {
    const cw_siyou_rec& s = cw_siyou;
    BinWriter w;
    i32s(w, s.use);
    w.i32(s.wave_sw);
    w.i32(s.range_sw);
    i32s(w, s.kind);
    for (const std::string& name : s.name) {
        const std::string cut = cut_bytes(name, kSiyouNameRoom);
        w.bytes(cut);
        // The size is unsigned: a cut name longer than 20 bytes would wrap the count instead of
        // giving a negative one.
        w.zeros(20 - cut.size());
    }
    at(w, 136);
    f64s(w, s.swl);
    for (double x : {s.z_ground, s.z_mound, s.z_top, s.z_btm}) w.f64(x);
    f64s(w, s.hd);
    f64s(w, s.h13);
    i32s(w, s.brk);
    i32s(w, s.lmode);
    for (const auto* a : {&s.t, &s.l, &s.beta, &s.zhb}) f64s(w, *a);
    w.f64(s.lam1);
    w.f64(s.lam2);
    at(w, 440);
    for (const auto* a : {&s.d, &s.h, &s.hp, &s.hb, &s.hmax, &s.a1, &s.a2, &s.a3, &s.a2a, &s.a2b, &s.eta, &s.p1,
                          &s.p2, &s.p3, &s.pt, &s.dt})
        f64s(w, *a);
    f64s(w, s.w);
    at(w, 1016);
    w.f64(s.z_base);
    for (const auto* a : {&s.eta_kh, &s.ph, &s.dt_kh, &s.p1t, &s.p2t}) f64s(w, *a);
    at(w, kSiyouBytes);
    return w.data();
}

std::string cw_hirou_bytes() {
    BinWriter w;
    hirou_levels(w, cw_hirou);
    hirou_result(w, cw_hirou.res);
    return w.data();
}

void p_cw_siyou() { write_binary("CW_SIYOU.SIK", cw_siyou_bytes()); }

// Needs the results of cw_hirou_chk in cw_hirou.res.
void p_cw_hirou() {
    write_binary("CW_HIROU.SIK", cw_hirou_bytes());
    TextWriter f;
    f.open(".", "CW_HIROU.CSV", sj("ファイル[CW_HIROU.CSV]をオープンできません (cw_genkai)"));
    const cw_hirou_res& r = cw_hirou.res;
    for (int j = 0; j < 2; ++j) {
        // Only the n_lv levels in use get a line, unlike the binary tables, which are written
        // whole. With 3 levels the file has 6 lines, and the fourth is level 0 again with j = 1.
        for (int i = 0; i < cw_hirou.n_lv; ++i) {
            // The doubled commas leave empty columns that split the 17 values into groups of 4, 9
            // and 4; format and arguments must change together.
            f.printf("%f,%f,%f,%f,,%f,%f,%f,%f,%f,%f,%f,%f,%f,,%f,%f,%f,%f\n", cw_hirou.hd[i], cw_hirou.w[i][j], r.l,
                     r.mf[i][j], r.as, r.as2, r.d, r.dc, r.b, r.p, r.pp, r.n, r.k, r.sc[i][j], r.scf[i][j],
                     r.ss1[i][j], r.ss2[i][j]);
        }
    }
    f.close();
}

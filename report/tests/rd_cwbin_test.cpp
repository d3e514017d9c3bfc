// The readers of the two binary check files: every field at its offset, the engine's own writer
// read back, and the files the reader must refuse.
#include "binbuf.h"
#include "cfmt.h"
#include "cp932.h"
#include "cw_files.h"
#include "cw_hirou.h"
#include "cw_siyou.h"
#include "farthest_read.h"
#include "numfmt.h"
#include "rd_cwbin.h"
#include "result_in.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

using qpx_test::fatal_message;

namespace {

enum Kind { I, F };

// One field of a file's layout table: its offset, its count of values (arrays [row][2] counted
// row-major), and how to reach it in the report's record and in the engine's.
template <class Rec>
struct Field {
    // Serves distinct(), which picks out the few restricted fields by it, and the failure
    // messages. It need not be unique: "l" and "d" each stand twice in the table of the larger
    // file, once for the wave part and once for the results, and the test values differ all the
    // same because they are built from the row's index in the table.
    const char* name;
    std::size_t offset;
    // Number of values, not of bytes. For an array [row][2] the accessors split the running index
    // k into [k / 2][k % 2], so a count of 40 is 20 rows of two and k = 5 is row 2, column 1.
    std::size_t count;
    Kind kind;
    // Reads value k from the report's decoded record. Integers come back as double, which holds
    // each 32-bit integer exactly, so one comparison serves both kinds. A plain function pointer
    // is enough because the lambdas in the tables capture nothing.
    double (*get)(const Rec&, std::size_t);
    // Writes value k into the engine's global record, which is why it takes no record argument and
    // why a test using it has to clear cw_hirou and cw_siyou itself. Integer fields are cast from
    // double; distinct() gives them whole numbers, so the cast loses nothing.
    void (*set)(std::size_t, double);
};
using HField = Field<HirouFile>;
using SField = Field<SiyouFile>;

// The layout tables, field for field as the files are documented.
const HField kHirouFields[] = {
    {"n_lv", 0, 1, I, [](const HirouFile& x, std::size_t) -> double { return x.n_lv; },
     [](std::size_t, double v) { cw_hirou.n_lv = static_cast<int>(v); }},
    {"wave_sw", 4, 1, I, [](const HirouFile& x, std::size_t) -> double { return x.wave_sw; },
     [](std::size_t, double v) { cw_hirou.wave_sw = static_cast<int>(v); }},
    {"range_sw", 8, 1, I, [](const HirouFile& x, std::size_t) -> double { return x.range_sw; },
     [](std::size_t, double v) { cw_hirou.range_sw = static_cast<int>(v); }},
    {"kind", 12, 40, I, [](const HirouFile& x, std::size_t k) -> double { return x.kind[k / 2][k % 2]; },
     [](std::size_t k, double v) { cw_hirou.kind[k / 2][k % 2] = static_cast<int>(v); }},
    {"swl", 176, 1, F, [](const HirouFile& x, std::size_t) -> double { return x.swl; },
     [](std::size_t, double v) { cw_hirou.swl = v; }},
    {"z_ground", 184, 1, F, [](const HirouFile& x, std::size_t) -> double { return x.z_ground; },
     [](std::size_t, double v) { cw_hirou.z_ground = v; }},
    {"z_mound", 192, 1, F, [](const HirouFile& x, std::size_t) -> double { return x.z_mound; },
     [](std::size_t, double v) { cw_hirou.z_mound = v; }},
    {"z_top", 200, 1, F, [](const HirouFile& x, std::size_t) -> double { return x.z_top; },
     [](std::size_t, double v) { cw_hirou.z_top = v; }},
    {"z_btm", 208, 1, F, [](const HirouFile& x, std::size_t) -> double { return x.z_btm; },
     [](std::size_t, double v) { cw_hirou.z_btm = v; }},
    {"hd", 216, 20, F, [](const HirouFile& x, std::size_t k) -> double { return x.hd[k]; },
     [](std::size_t k, double v) { cw_hirou.hd[k] = v; }},
    {"h13", 376, 20, F, [](const HirouFile& x, std::size_t k) -> double { return x.h13[k]; },
     [](std::size_t k, double v) { cw_hirou.h13[k] = v; }},
    {"brk", 536, 20, I, [](const HirouFile& x, std::size_t k) -> double { return x.brk[k]; },
     [](std::size_t k, double v) { cw_hirou.brk[k] = static_cast<int>(v); }},
    {"lmode", 616, 20, I, [](const HirouFile& x, std::size_t k) -> double { return x.lmode[k]; },
     [](std::size_t k, double v) { cw_hirou.lmode[k] = static_cast<int>(v); }},
    {"t", 696, 20, F, [](const HirouFile& x, std::size_t k) -> double { return x.t[k]; },
     [](std::size_t k, double v) { cw_hirou.t[k] = v; }},
    {"l", 856, 20, F, [](const HirouFile& x, std::size_t k) -> double { return x.l[k]; },
     [](std::size_t k, double v) { cw_hirou.l[k] = v; }},
    {"beta", 1016, 20, F, [](const HirouFile& x, std::size_t k) -> double { return x.beta[k]; },
     [](std::size_t k, double v) { cw_hirou.beta[k] = v; }},
    {"zhb", 1176, 20, F, [](const HirouFile& x, std::size_t k) -> double { return x.zhb[k]; },
     [](std::size_t k, double v) { cw_hirou.zhb[k] = v; }},
    {"ni", 1336, 20, F, [](const HirouFile& x, std::size_t k) -> double { return x.ni[k]; },
     [](std::size_t k, double v) { cw_hirou.ni[k] = v; }},
    {"lam1", 1496, 1, F, [](const HirouFile& x, std::size_t) -> double { return x.lam1; },
     [](std::size_t, double v) { cw_hirou.lam1 = v; }},
    {"lam2", 1504, 1, F, [](const HirouFile& x, std::size_t) -> double { return x.lam2; },
     [](std::size_t, double v) { cw_hirou.lam2 = v; }},
    {"d", 1512, 1, F, [](const HirouFile& x, std::size_t) -> double { return x.d; },
     [](std::size_t, double v) { cw_hirou.d = v; }},
    {"h", 1520, 1, F, [](const HirouFile& x, std::size_t) -> double { return x.h; },
     [](std::size_t, double v) { cw_hirou.h = v; }},
    {"hp", 1528, 1, F, [](const HirouFile& x, std::size_t) -> double { return x.hp; },
     [](std::size_t, double v) { cw_hirou.hp = v; }},
    {"hb", 1536, 20, F, [](const HirouFile& x, std::size_t k) -> double { return x.hb[k]; },
     [](std::size_t k, double v) { cw_hirou.hb[k] = v; }},
    {"hmax", 1696, 20, F, [](const HirouFile& x, std::size_t k) -> double { return x.hmax[k]; },
     [](std::size_t k, double v) { cw_hirou.hmax[k] = v; }},
    {"a1", 1856, 20, F, [](const HirouFile& x, std::size_t k) -> double { return x.a1[k]; },
     [](std::size_t k, double v) { cw_hirou.a1[k] = v; }},
    {"a2", 2016, 20, F, [](const HirouFile& x, std::size_t k) -> double { return x.a2[k]; },
     [](std::size_t k, double v) { cw_hirou.a2[k] = v; }},
    {"a3", 2176, 20, F, [](const HirouFile& x, std::size_t k) -> double { return x.a3[k]; },
     [](std::size_t k, double v) { cw_hirou.a3[k] = v; }},
    {"a2a", 2336, 20, F, [](const HirouFile& x, std::size_t k) -> double { return x.a2a[k]; },
     [](std::size_t k, double v) { cw_hirou.a2a[k] = v; }},
    {"a2b", 2496, 20, F, [](const HirouFile& x, std::size_t k) -> double { return x.a2b[k]; },
     [](std::size_t k, double v) { cw_hirou.a2b[k] = v; }},
    {"eta", 2656, 20, F, [](const HirouFile& x, std::size_t k) -> double { return x.eta[k]; },
     [](std::size_t k, double v) { cw_hirou.eta[k] = v; }},
    {"p1", 2816, 20, F, [](const HirouFile& x, std::size_t k) -> double { return x.p1[k]; },
     [](std::size_t k, double v) { cw_hirou.p1[k] = v; }},
    {"p2", 2976, 20, F, [](const HirouFile& x, std::size_t k) -> double { return x.p2[k]; },
     [](std::size_t k, double v) { cw_hirou.p2[k] = v; }},
    {"p3", 3136, 20, F, [](const HirouFile& x, std::size_t k) -> double { return x.p3[k]; },
     [](std::size_t k, double v) { cw_hirou.p3[k] = v; }},
    {"pt", 3296, 20, F, [](const HirouFile& x, std::size_t k) -> double { return x.pt[k]; },
     [](std::size_t k, double v) { cw_hirou.pt[k] = v; }},
    {"dt", 3456, 20, F, [](const HirouFile& x, std::size_t k) -> double { return x.dt[k]; },
     [](std::size_t k, double v) { cw_hirou.dt[k] = v; }},
    {"w", 3616, 40, F, [](const HirouFile& x, std::size_t k) -> double { return x.w[k / 2][k % 2]; },
     [](std::size_t k, double v) { cw_hirou.w[k / 2][k % 2] = v; }},
    {"z_base", 3936, 1, F, [](const HirouFile& x, std::size_t) -> double { return x.z_base; },
     [](std::size_t, double v) { cw_hirou.z_base = v; }},
    {"eta_kh", 3944, 20, F, [](const HirouFile& x, std::size_t k) -> double { return x.eta_kh[k]; },
     [](std::size_t k, double v) { cw_hirou.eta_kh[k] = v; }},
    {"ph", 4104, 20, F, [](const HirouFile& x, std::size_t k) -> double { return x.ph[k]; },
     [](std::size_t k, double v) { cw_hirou.ph[k] = v; }},
    {"dt_kh", 4264, 20, F, [](const HirouFile& x, std::size_t k) -> double { return x.dt_kh[k]; },
     [](std::size_t k, double v) { cw_hirou.dt_kh[k] = v; }},
    {"p1t", 4424, 20, F, [](const HirouFile& x, std::size_t k) -> double { return x.p1t[k]; },
     [](std::size_t k, double v) { cw_hirou.p1t[k] = v; }},
    {"p2t", 4584, 20, F, [](const HirouFile& x, std::size_t k) -> double { return x.p2t[k]; },
     [](std::size_t k, double v) { cw_hirou.p2t[k] = v; }},
    {"mf", 4744, 40, F, [](const HirouFile& x, std::size_t k) -> double { return x.mf[k / 2][k % 2]; },
     [](std::size_t k, double v) { cw_hirou.res.mf[k / 2][k % 2] = v; }},
    {"sf", 5064, 40, F, [](const HirouFile& x, std::size_t k) -> double { return x.sf[k / 2][k % 2]; },
     [](std::size_t k, double v) { cw_hirou.res.sf[k / 2][k % 2] = v; }},
    {"l", 5384, 1, F, [](const HirouFile& x, std::size_t) -> double { return x.r_l; },
     [](std::size_t, double v) { cw_hirou.res.l = v; }},
    {"as", 5392, 1, F, [](const HirouFile& x, std::size_t) -> double { return x.as; },
     [](std::size_t, double v) { cw_hirou.res.as = v; }},
    {"as2", 5400, 1, F, [](const HirouFile& x, std::size_t) -> double { return x.as2; },
     [](std::size_t, double v) { cw_hirou.res.as2 = v; }},
    {"d", 5408, 1, F, [](const HirouFile& x, std::size_t) -> double { return x.r_d; },
     [](std::size_t, double v) { cw_hirou.res.d = v; }},
    {"dc", 5416, 1, F, [](const HirouFile& x, std::size_t) -> double { return x.dc; },
     [](std::size_t, double v) { cw_hirou.res.dc = v; }},
    {"b", 5424, 1, F, [](const HirouFile& x, std::size_t) -> double { return x.b; },
     [](std::size_t, double v) { cw_hirou.res.b = v; }},
    {"p", 5432, 1, F, [](const HirouFile& x, std::size_t) -> double { return x.p; },
     [](std::size_t, double v) { cw_hirou.res.p = v; }},
    {"pp", 5440, 1, F, [](const HirouFile& x, std::size_t) -> double { return x.pp; },
     [](std::size_t, double v) { cw_hirou.res.pp = v; }},
    {"n", 5448, 1, F, [](const HirouFile& x, std::size_t) -> double { return x.n; },
     [](std::size_t, double v) { cw_hirou.res.n = v; }},
    {"k", 5456, 1, F, [](const HirouFile& x, std::size_t) -> double { return x.k; },
     [](std::size_t, double v) { cw_hirou.res.k = v; }},
    {"sc", 5464, 40, F, [](const HirouFile& x, std::size_t k) -> double { return x.sc[k / 2][k % 2]; },
     [](std::size_t k, double v) { cw_hirou.res.sc[k / 2][k % 2] = v; }},
    {"scf", 5784, 40, F, [](const HirouFile& x, std::size_t k) -> double { return x.scf[k / 2][k % 2]; },
     [](std::size_t k, double v) { cw_hirou.res.scf[k / 2][k % 2] = v; }},
    {"ss1", 6104, 40, F, [](const HirouFile& x, std::size_t k) -> double { return x.ss1[k / 2][k % 2]; },
     [](std::size_t k, double v) { cw_hirou.res.ss1[k / 2][k % 2] = v; }},
    {"ss2", 6424, 40, F, [](const HirouFile& x, std::size_t k) -> double { return x.ss2[k / 2][k % 2]; },
     [](std::size_t k, double v) { cw_hirou.res.ss2[k / 2][k % 2] = v; }},
    {"sc_max", 6744, 2, F, [](const HirouFile& x, std::size_t k) -> double { return x.sc_max[k]; },
     [](std::size_t k, double v) { cw_hirou.res.sc_max[k] = v; }},
    {"ds_max", 6760, 2, F, [](const HirouFile& x, std::size_t k) -> double { return x.ds_max[k]; },
     [](std::size_t k, double v) { cw_hirou.res.ds_max[k] = v; }},
    {"sc_imax", 6776, 2, I, [](const HirouFile& x, std::size_t k) -> double { return x.sc_imax[k]; },
     [](std::size_t k, double v) { cw_hirou.res.sc_imax[k] = static_cast<int>(v); }},
    {"ds_imax", 6784, 2, I, [](const HirouFile& x, std::size_t k) -> double { return x.ds_imax[k]; },
     [](std::size_t k, double v) { cw_hirou.res.ds_imax[k] = static_cast<int>(v); }},
    {"scf2", 6792, 40, F, [](const HirouFile& x, std::size_t k) -> double { return x.scf2[k / 2][k % 2]; },
     [](std::size_t k, double v) { cw_hirou.res.scf2[k / 2][k % 2] = v; }},
    {"ds", 7112, 40, F, [](const HirouFile& x, std::size_t k) -> double { return x.ds[k / 2][k % 2]; },
     [](std::size_t k, double v) { cw_hirou.res.ds[k / 2][k % 2] = v; }},
    {"gc_f", 7432, 1, F, [](const HirouFile& x, std::size_t) -> double { return x.gc_f; },
     [](std::size_t, double v) { cw_hirou.res.gc_f = v; }},
    {"fck", 7440, 1, F, [](const HirouFile& x, std::size_t) -> double { return x.fck; },
     [](std::size_t, double v) { cw_hirou.res.fck = v; }},
    {"fcd_f", 7448, 1, F, [](const HirouFile& x, std::size_t) -> double { return x.fcd_f; },
     [](std::size_t, double v) { cw_hirou.res.fcd_f = v; }},
    {"k1f", 7456, 1, F, [](const HirouFile& x, std::size_t) -> double { return x.k1f; },
     [](std::size_t, double v) { cw_hirou.res.k1f = v; }},
    {"kk", 7464, 1, F, [](const HirouFile& x, std::size_t) -> double { return x.kk; },
     [](std::size_t, double v) { cw_hirou.res.kk = v; }},
    {"sp", 7472, 1, F, [](const HirouFile& x, std::size_t) -> double { return x.sp; },
     [](std::size_t, double v) { cw_hirou.res.sp = v; }},
    {"life_c", 7480, 40, F, [](const HirouFile& x, std::size_t k) -> double { return x.life_c[k / 2][k % 2]; },
     [](std::size_t k, double v) { cw_hirou.res.life_c[k / 2][k % 2] = v; }},
    {"flag_c", 7800, 40, I, [](const HirouFile& x, std::size_t k) -> double { return x.flag_c[k / 2][k % 2]; },
     [](std::size_t k, double v) { cw_hirou.res.flag_c[k / 2][k % 2] = static_cast<int>(v); }},
    {"neq_c", 7960, 40, F, [](const HirouFile& x, std::size_t k) -> double { return x.neq_c[k / 2][k % 2]; },
     [](std::size_t k, double v) { cw_hirou.res.neq_c[k / 2][k % 2] = v; }},
    {"sum_c", 8280, 2, F, [](const HirouFile& x, std::size_t k) -> double { return x.sum_c[k]; },
     [](std::size_t k, double v) { cw_hirou.res.sum_c[k] = v; }},
    {"frd", 8296, 2, F, [](const HirouFile& x, std::size_t k) -> double { return x.frd[k]; },
     [](std::size_t k, double v) { cw_hirou.res.frd[k] = v; }},
    {"fc_ratio", 8312, 2, F, [](const HirouFile& x, std::size_t k) -> double { return x.fc_ratio[k]; },
     [](std::size_t k, double v) { cw_hirou.res.fc_ratio[k] = v; }},
    {"gs_f", 8328, 1, F, [](const HirouFile& x, std::size_t) -> double { return x.gs_f; },
     [](std::size_t, double v) { cw_hirou.res.gs_f = v; }},
    {"fu", 8336, 1, F, [](const HirouFile& x, std::size_t) -> double { return x.fu; },
     [](std::size_t, double v) { cw_hirou.res.fu = v; }},
    {"fud", 8344, 1, F, [](const HirouFile& x, std::size_t) -> double { return x.fud; },
     [](std::size_t, double v) { cw_hirou.res.fud = v; }},
    {"phi", 8352, 1, F, [](const HirouFile& x, std::size_t) -> double { return x.phi; },
     [](std::size_t, double v) { cw_hirou.res.phi = v; }},
    {"alpha", 8360, 1, F, [](const HirouFile& x, std::size_t) -> double { return x.alpha; },
     [](std::size_t, double v) { cw_hirou.res.alpha = v; }},
    {"k0", 8368, 1, F, [](const HirouFile& x, std::size_t) -> double { return x.k0; },
     [](std::size_t, double v) { cw_hirou.res.k0 = v; }},
    {"ks", 8376, 1, F, [](const HirouFile& x, std::size_t) -> double { return x.ks; },
     [](std::size_t, double v) { cw_hirou.res.ks = v; }},
    {"ssp", 8384, 1, F, [](const HirouFile& x, std::size_t) -> double { return x.ssp; },
     [](std::size_t, double v) { cw_hirou.res.ssp = v; }},
    {"life_s", 8392, 40, F, [](const HirouFile& x, std::size_t k) -> double { return x.life_s[k / 2][k % 2]; },
     [](std::size_t k, double v) { cw_hirou.res.life_s[k / 2][k % 2] = v; }},
    {"flag_s", 8712, 40, I, [](const HirouFile& x, std::size_t k) -> double { return x.flag_s[k / 2][k % 2]; },
     [](std::size_t k, double v) { cw_hirou.res.flag_s[k / 2][k % 2] = static_cast<int>(v); }},
    {"neq_s", 8872, 40, F, [](const HirouFile& x, std::size_t k) -> double { return x.neq_s[k / 2][k % 2]; },
     [](std::size_t k, double v) { cw_hirou.res.neq_s[k / 2][k % 2] = v; }},
    {"sum_s", 9192, 2, F, [](const HirouFile& x, std::size_t k) -> double { return x.sum_s[k]; },
     [](std::size_t k, double v) { cw_hirou.res.sum_s[k] = v; }},
    {"fsrd", 9208, 2, F, [](const HirouFile& x, std::size_t k) -> double { return x.fsrd[k]; },
     [](std::size_t k, double v) { cw_hirou.res.fsrd[k] = v; }},
    {"fs_ratio", 9224, 2, F, [](const HirouFile& x, std::size_t k) -> double { return x.fs_ratio[k]; },
     [](std::size_t k, double v) { cw_hirou.res.fs_ratio[k] = v; }},
    {"gi_f", 9240, 1, F, [](const HirouFile& x, std::size_t) -> double { return x.gi_f; },
     [](std::size_t, double v) { cw_hirou.res.gi_f = v; }},
    {"gb_f", 9248, 1, F, [](const HirouFile& x, std::size_t) -> double { return x.gb_f; },
     [](std::size_t, double v) { cw_hirou.res.gb_f = v; }},
    {"fvcd_f", 9256, 1, F, [](const HirouFile& x, std::size_t) -> double { return x.fvcd_f; },
     [](std::size_t, double v) { cw_hirou.res.fvcd_f = v; }},
    {"bd_f", 9264, 1, F, [](const HirouFile& x, std::size_t) -> double { return x.bd_f; },
     [](std::size_t, double v) { cw_hirou.res.bd_f = v; }},
    {"bp_f", 9272, 1, F, [](const HirouFile& x, std::size_t) -> double { return x.bp_f; },
     [](std::size_t, double v) { cw_hirou.res.bp_f = v; }},
    {"bn_f", 9280, 1, F, [](const HirouFile& x, std::size_t) -> double { return x.bn_f; },
     [](std::size_t, double v) { cw_hirou.res.bn_f = v; }},
    {"vcd_f", 9288, 1, F, [](const HirouFile& x, std::size_t) -> double { return x.vcd_f; },
     [](std::size_t, double v) { cw_hirou.res.vcd_f = v; }},
    {"gbv_f", 9296, 1, F, [](const HirouFile& x, std::size_t) -> double { return x.gbv_f; },
     [](std::size_t, double v) { cw_hirou.res.gbv_f = v; }},
    {"sa", 9304, 40, F, [](const HirouFile& x, std::size_t k) -> double { return x.sa[k / 2][k % 2]; },
     [](std::size_t k, double v) { cw_hirou.res.sa[k / 2][k % 2] = v; }},
    {"sa_max", 9624, 2, F, [](const HirouFile& x, std::size_t k) -> double { return x.sa_max[k]; },
     [](std::size_t k, double v) { cw_hirou.res.sa_max[k] = v; }},
    {"sa_imax", 9640, 2, I, [](const HirouFile& x, std::size_t k) -> double { return x.sa_imax[k]; },
     [](std::size_t k, double v) { cw_hirou.res.sa_imax[k] = static_cast<int>(v); }},
    {"vpd", 9648, 1, F, [](const HirouFile& x, std::size_t) -> double { return x.vpd; },
     [](std::size_t, double v) { cw_hirou.res.vpd = v; }},
    {"life_v", 9656, 40, F, [](const HirouFile& x, std::size_t k) -> double { return x.life_v[k / 2][k % 2]; },
     [](std::size_t k, double v) { cw_hirou.res.life_v[k / 2][k % 2] = v; }},
    {"flag_v", 9976, 40, I, [](const HirouFile& x, std::size_t k) -> double { return x.flag_v[k / 2][k % 2]; },
     [](std::size_t k, double v) { cw_hirou.res.flag_v[k / 2][k % 2] = static_cast<int>(v); }},
    {"neq_v", 10136, 40, F, [](const HirouFile& x, std::size_t k) -> double { return x.neq_v[k / 2][k % 2]; },
     [](std::size_t k, double v) { cw_hirou.res.neq_v[k / 2][k % 2] = v; }},
    {"sum_v", 10456, 2, F, [](const HirouFile& x, std::size_t k) -> double { return x.sum_v[k]; },
     [](std::size_t k, double v) { cw_hirou.res.sum_v[k] = v; }},
    {"vrcd", 10472, 2, F, [](const HirouFile& x, std::size_t k) -> double { return x.vrcd[k]; },
     [](std::size_t k, double v) { cw_hirou.res.vrcd[k] = v; }},
    {"fv_ratio", 10488, 2, F, [](const HirouFile& x, std::size_t k) -> double { return x.fv_ratio[k]; },
     [](std::size_t k, double v) { cw_hirou.res.fv_ratio[k] = v; }},
};
// The rows leave a hole from byte 56, where "kind" ends (24 + 8 x 4), to byte 136, where "swl"
// begins. The four level names of 20 bytes each lie there; a Field carries numbers alone, so
// siyou_image() writes the names and the tests compare them separately.
const SField kSiyouFields[] = {
    {"use", 0, 4, I, [](const SiyouFile& x, std::size_t k) -> double { return x.use[k]; },
     [](std::size_t k, double v) { cw_siyou.use[k] = static_cast<int>(v); }},
    {"wave_sw", 16, 1, I, [](const SiyouFile& x, std::size_t) -> double { return x.wave_sw; },
     [](std::size_t, double v) { cw_siyou.wave_sw = static_cast<int>(v); }},
    {"range_sw", 20, 1, I, [](const SiyouFile& x, std::size_t) -> double { return x.range_sw; },
     [](std::size_t, double v) { cw_siyou.range_sw = static_cast<int>(v); }},
    {"kind", 24, 8, I, [](const SiyouFile& x, std::size_t k) -> double { return x.kind[k / 2][k % 2]; },
     [](std::size_t k, double v) { cw_siyou.kind[k / 2][k % 2] = static_cast<int>(v); }},
    {"swl", 136, 4, F, [](const SiyouFile& x, std::size_t k) -> double { return x.swl[k]; },
     [](std::size_t k, double v) { cw_siyou.swl[k] = v; }},
    {"z_ground", 168, 1, F, [](const SiyouFile& x, std::size_t) -> double { return x.z_ground; },
     [](std::size_t, double v) { cw_siyou.z_ground = v; }},
    {"z_mound", 176, 1, F, [](const SiyouFile& x, std::size_t) -> double { return x.z_mound; },
     [](std::size_t, double v) { cw_siyou.z_mound = v; }},
    {"z_top", 184, 1, F, [](const SiyouFile& x, std::size_t) -> double { return x.z_top; },
     [](std::size_t, double v) { cw_siyou.z_top = v; }},
    {"z_btm", 192, 1, F, [](const SiyouFile& x, std::size_t) -> double { return x.z_btm; },
     [](std::size_t, double v) { cw_siyou.z_btm = v; }},
    {"hd", 200, 4, F, [](const SiyouFile& x, std::size_t k) -> double { return x.hd[k]; },
     [](std::size_t k, double v) { cw_siyou.hd[k] = v; }},
    {"h13", 232, 4, F, [](const SiyouFile& x, std::size_t k) -> double { return x.h13[k]; },
     [](std::size_t k, double v) { cw_siyou.h13[k] = v; }},
    {"brk", 264, 4, I, [](const SiyouFile& x, std::size_t k) -> double { return x.brk[k]; },
     [](std::size_t k, double v) { cw_siyou.brk[k] = static_cast<int>(v); }},
    {"lmode", 280, 4, I, [](const SiyouFile& x, std::size_t k) -> double { return x.lmode[k]; },
     [](std::size_t k, double v) { cw_siyou.lmode[k] = static_cast<int>(v); }},
    {"t", 296, 4, F, [](const SiyouFile& x, std::size_t k) -> double { return x.t[k]; },
     [](std::size_t k, double v) { cw_siyou.t[k] = v; }},
    {"l", 328, 4, F, [](const SiyouFile& x, std::size_t k) -> double { return x.l[k]; },
     [](std::size_t k, double v) { cw_siyou.l[k] = v; }},
    {"beta", 360, 4, F, [](const SiyouFile& x, std::size_t k) -> double { return x.beta[k]; },
     [](std::size_t k, double v) { cw_siyou.beta[k] = v; }},
    {"zhb", 392, 4, F, [](const SiyouFile& x, std::size_t k) -> double { return x.zhb[k]; },
     [](std::size_t k, double v) { cw_siyou.zhb[k] = v; }},
    {"lam1", 424, 1, F, [](const SiyouFile& x, std::size_t) -> double { return x.lam1; },
     [](std::size_t, double v) { cw_siyou.lam1 = v; }},
    {"lam2", 432, 1, F, [](const SiyouFile& x, std::size_t) -> double { return x.lam2; },
     [](std::size_t, double v) { cw_siyou.lam2 = v; }},
    {"d", 440, 4, F, [](const SiyouFile& x, std::size_t k) -> double { return x.d[k]; },
     [](std::size_t k, double v) { cw_siyou.d[k] = v; }},
    {"h", 472, 4, F, [](const SiyouFile& x, std::size_t k) -> double { return x.h[k]; },
     [](std::size_t k, double v) { cw_siyou.h[k] = v; }},
    {"hp", 504, 4, F, [](const SiyouFile& x, std::size_t k) -> double { return x.hp[k]; },
     [](std::size_t k, double v) { cw_siyou.hp[k] = v; }},
    {"hb", 536, 4, F, [](const SiyouFile& x, std::size_t k) -> double { return x.hb[k]; },
     [](std::size_t k, double v) { cw_siyou.hb[k] = v; }},
    {"hmax", 568, 4, F, [](const SiyouFile& x, std::size_t k) -> double { return x.hmax[k]; },
     [](std::size_t k, double v) { cw_siyou.hmax[k] = v; }},
    {"a1", 600, 4, F, [](const SiyouFile& x, std::size_t k) -> double { return x.a1[k]; },
     [](std::size_t k, double v) { cw_siyou.a1[k] = v; }},
    {"a2", 632, 4, F, [](const SiyouFile& x, std::size_t k) -> double { return x.a2[k]; },
     [](std::size_t k, double v) { cw_siyou.a2[k] = v; }},
    {"a3", 664, 4, F, [](const SiyouFile& x, std::size_t k) -> double { return x.a3[k]; },
     [](std::size_t k, double v) { cw_siyou.a3[k] = v; }},
    {"a2a", 696, 4, F, [](const SiyouFile& x, std::size_t k) -> double { return x.a2a[k]; },
     [](std::size_t k, double v) { cw_siyou.a2a[k] = v; }},
    {"a2b", 728, 4, F, [](const SiyouFile& x, std::size_t k) -> double { return x.a2b[k]; },
     [](std::size_t k, double v) { cw_siyou.a2b[k] = v; }},
    {"eta", 760, 4, F, [](const SiyouFile& x, std::size_t k) -> double { return x.eta[k]; },
     [](std::size_t k, double v) { cw_siyou.eta[k] = v; }},
    {"p1", 792, 4, F, [](const SiyouFile& x, std::size_t k) -> double { return x.p1[k]; },
     [](std::size_t k, double v) { cw_siyou.p1[k] = v; }},
    {"p2", 824, 4, F, [](const SiyouFile& x, std::size_t k) -> double { return x.p2[k]; },
     [](std::size_t k, double v) { cw_siyou.p2[k] = v; }},
    {"p3", 856, 4, F, [](const SiyouFile& x, std::size_t k) -> double { return x.p3[k]; },
     [](std::size_t k, double v) { cw_siyou.p3[k] = v; }},
    {"pt", 888, 4, F, [](const SiyouFile& x, std::size_t k) -> double { return x.pt[k]; },
     [](std::size_t k, double v) { cw_siyou.pt[k] = v; }},
    {"dt", 920, 4, F, [](const SiyouFile& x, std::size_t k) -> double { return x.dt[k]; },
     [](std::size_t k, double v) { cw_siyou.dt[k] = v; }},
    {"w", 952, 8, F, [](const SiyouFile& x, std::size_t k) -> double { return x.w[k / 2][k % 2]; },
     [](std::size_t k, double v) { cw_siyou.w[k / 2][k % 2] = v; }},
    {"z_base", 1016, 1, F, [](const SiyouFile& x, std::size_t) -> double { return x.z_base; },
     [](std::size_t, double v) { cw_siyou.z_base = v; }},
    {"eta_kh", 1024, 4, F, [](const SiyouFile& x, std::size_t k) -> double { return x.eta_kh[k]; },
     [](std::size_t k, double v) { cw_siyou.eta_kh[k] = v; }},
    {"ph", 1056, 4, F, [](const SiyouFile& x, std::size_t k) -> double { return x.ph[k]; },
     [](std::size_t k, double v) { cw_siyou.ph[k] = v; }},
    {"dt_kh", 1088, 4, F, [](const SiyouFile& x, std::size_t k) -> double { return x.dt_kh[k]; },
     [](std::size_t k, double v) { cw_siyou.dt_kh[k] = v; }},
    {"p1t", 1120, 4, F, [](const SiyouFile& x, std::size_t k) -> double { return x.p1t[k]; },
     [](std::size_t k, double v) { cw_siyou.p1t[k] = v; }},
    {"p2t", 1152, 4, F, [](const SiyouFile& x, std::size_t k) -> double { return x.p2t[k]; },
     [](std::size_t k, double v) { cw_siyou.p2t[k] = v; }},
};

// A distinct value for value k of field f that the reader accepts: the row count and the
// governing rows must stay in their ranges.
double distinct(const char* name, Kind kind, std::size_t f, std::size_t k) {
    // Copied into a std::string so that the comparisons below compare the text and not the
    // addresses of two literals.
    const std::string n = name;
    // A row count must lie in 0 to 20. The general rule would give this first field (f = 0, k = 0)
    // the value 0, which a reader that skipped the field could return as well; 7 is in range and
    // not zero.
    if (n == "n_lv") return 7;
    // A governing row must lie in 0 to 19, far below what the general rule gives. The remainder is
    // at most 6 and the second value adds 5, so the result never passes 11. The three fields stand
    // at indexes 61, 62 and 101 and get 5 and 10, 6 and 11, 3 and 8: six different values, so a
    // swap among them shows.
    if (n == "sc_imax" || n == "ds_imax" || n == "sa_imax") return static_cast<double>(f % 7 + k * 5);
    // Field index times 100 plus value index: no field has more than 40 values, so two fields
    // never share a number. "kind" of the larger file (f = 3) has 305 as value 5, "hd" (f = 9) has
    // 903.25 as value 3. The quarter is exact in binary, which allows comparison with EXPECT_EQ,
    // and it is lost if a float ever passes through an integer.
    return static_cast<double>(f * 100 + k) + (kind == F ? 0.25 : 0.0);
}

// Builds the bytes of a file straight from its layout table, without the engine's writer, so that
// an offset error shared by writer and reader cannot hide. Taking the table as a reference to an
// array lets N be deduced, and a row added to a table is covered with no count to update.
template <class Rec, std::size_t N>
std::string image(const Field<Rec> (&fields)[N], std::size_t size) {
    // Bytes that no row covers stay zero. In the larger file these are 172 to 175, between the end
    // of "kind" and the first float at 176; in the smaller one they are the name slots, which
    // therefore read as empty until siyou_image() fills them.
    std::string b(size, '\0');
    for (std::size_t f = 0; f < N; ++f) {
        const auto& fd = fields[f];
        for (std::size_t k = 0; k < fd.count; ++k) {
            // A new writer for each value, so that w.size() is the width of this single value, 4
            // or 8, and can serve as the stride in the replace below. A writer kept across values
            // would grow and spoil the position.
            BinWriter w;
            if (fd.kind == I)
                w.i32(static_cast<std::int32_t>(distinct(fd.name, fd.kind, f, k)));
            else
                w.f64(distinct(fd.name, fd.kind, f, k));
            // Replaces exactly as many bytes as it inserts, so the image keeps its size and the
            // fields behind keep their places. For value 5 of "kind" the position is 12 + 4 x 5 =
            // 32. A row whose position lay past the end of the image would make replace throw
            // std::out_of_range.
            b.replace(fd.offset + w.size() * k, w.size(), w.data());
        }
    }
    // The image is complete for the larger file; the smaller one still lacks its names, so use
    // siyou_image() for it where names matter.
    return b;
}

// The counterpart of image() and of the set functions: it recomputes the value for the same field
// index and value index and compares. Both sides must therefore walk the same table in the same
// order. The comparison is exact, with no tolerance, since the values are copied and never
// calculated with.
template <class Rec, std::size_t N>
void expect_fields(const Field<Rec> (&fields)[N], const Rec& got) {
    // The loop goes on after a mismatch, so one run lists all the wrong values. A shifted offset
    // can be read off the numbers: a got value of 1003.25 means field index 10, value 3, whatever
    // field was asked for.
    for (std::size_t f = 0; f < N; ++f)
        for (std::size_t k = 0; k < fields[f].count; ++k)
            EXPECT_EQ(fields[f].get(got, k), distinct(fields[f].name, fields[f].kind, f, k)) << fields[f].name << "[" << k << "]";
}

// The complete sound image of the smaller file: the numbers from the table plus the four level
// names, which the table cannot express. The refusal tests start from it and damage one place.
std::string siyou_image() {
    // The names have to be written after this call, since it builds the whole string anew, with
    // zeros in the name slots.
    std::string b = image(kSiyouFields, kSiyouFileBytes);
    // Each name must be shorter than its 20-byte slot, because the reader wants a closing NUL
    // inside the slot. The longest here has 15 characters and leaves five zero bytes. The four
    // differ, so a wrong slot would be noticed where a name is compared.
    const char* names[4] = {"H.H.W.L", "H.W.L", "L.W.L", "ARBITRARY-LEVEL"};
    // Slots begin at 56, 76, 96 and 116, and the last ends at 136 where the levels start. Just the
    // characters are copied, without a terminator; the zeros already in the slot end the name.
    for (std::size_t k = 0; k < 4; ++k) b.replace(56 + 20 * k, std::strlen(names[k]), names[k]);
    return b;
}

// Tests the readers against the layout tables alone. The engine's writer takes no part here, so a
// failure in this test points at the reader or the table, while one in the round-trip test below
// with this one passing points at the writer or its record.
TEST(CwCheckFiles, EveryFieldIsReadAtItsOffset) {
    const HirouFile h = decode_hirou(image(kHirouFields, kHirouFileBytes));
    expect_fields(kHirouFields, h);
    const SiyouFile s = decode_siyou(siyou_image());
    expect_fields(kSiyouFields, s);
    // The names are no part of kSiyouFields, so expect_fields() does not look at them. The first
    // and the last slot are checked, which also pins the 20-byte step between slots.
    EXPECT_EQ(s.name[0], "H.H.W.L");
    EXPECT_EQ(s.name[3], "ARBITRARY-LEVEL");
    // The tables cover the files: the last field ends at the end of each file.
    EXPECT_EQ(kHirouFields[std::size(kHirouFields) - 1].offset + 16, kHirouFileBytes);
    // The last rows hold two and four floats, hence the 16 and the 32: 10488 + 16 = 10504 and 1152
    // + 32 = 1184. If a field is appended to a file, its row must be added to the table and the
    // number here adjusted to the new last row.
    EXPECT_EQ(kSiyouFields[std::size(kSiyouFields) - 1].offset + 32, kSiyouFileBytes);
}

// The engine's writer and the report's reader agree on every field.
TEST(CwCheckFiles, TheEnginesFilesReadBackFieldForField) {
    // Both records are globals shared by the tests of this program, and the set functions fill in
    // numbers only. Clearing them first makes sure that whatever is not set below, such as
    // name[1], is empty and not left over from elsewhere.
    cw_hirou = {};
    cw_siyou = {};
    // Fills the engine's records through the same tables that later check the result. Values under
    // res in the engine's record are flat members of the report's record, so a row ties together
    // two differently shaped structures and one offset.
    for (std::size_t f = 0; f < std::size(kHirouFields); ++f)
        for (std::size_t k = 0; k < kHirouFields[f].count; ++k)
            kHirouFields[f].set(k, distinct(kHirouFields[f].name, kHirouFields[f].kind, f, k));
    // The same for the smaller file. Its four levels replace the 20 rows of the larger one, so the
    // counts are 4 and 8 where the other table has 20 and 40.
    for (std::size_t f = 0; f < std::size(kSiyouFields); ++f)
        for (std::size_t k = 0; k < kSiyouFields[f].count; ++k)
            kSiyouFields[f].set(k, distinct(kSiyouFields[f].name, kSiyouFields[f].kind, f, k));
    // Slots 1 and 3 are deliberately not set: an unset name has to survive the round trip as an
    // empty string and must not pick up bytes of its neighbours.
    cw_siyou.name[0] = "H.H.W.L";
    // A Japanese name in the report's cp932 encoding: four characters of two bytes each, eight
    // bytes in the 20-byte slot. It shows that name bytes above 0x7F pass the writer and the
    // reader unchanged.
    cw_siyou.name[2] = sj("任意潮位");
    // The bytes are taken only after all numbers and names are set, since the writers read the
    // global records as they stand at this moment.
    const std::string hb = cw_hirou_bytes(), sb = cw_siyou_bytes();
    // The lengths are written out as numbers and not as the reader's constants, so a change of the
    // format on both sides at once still fails here. ASSERT stops the test at this point, because
    // the decoders refuse a wrong length and the comparisons after it would have nothing to work
    // on.
    ASSERT_EQ(hb.size(), 10504u);
    ASSERT_EQ(sb.size(), 1184u);
    // The chain under test is record, writer, bytes, reader, record. Since each value carries its
    // field and index, two fields exchanged by the writer are found even when they have the same
    // type and count.
    expect_fields(kHirouFields, decode_hirou(hb));
    const SiyouFile s = decode_siyou(sb);
    expect_fields(kSiyouFields, s);
    EXPECT_EQ(s.name[0], "H.H.W.L");
    // The empty slot between two filled ones shows that a name ends inside its own slot.
    EXPECT_EQ(s.name[1], "");
    EXPECT_EQ(s.name[2], sj("任意潮位"));
    // Leaves the globals empty for tests that run later in the same process.
    cw_hirou = {};
    cw_siyou = {};
}

// Each case spoils one thing in an otherwise sound image, so the message can stem from that alone.
// The full text is compared: the file's name, the byte offset and the value as printed. A change
// in the wording of a refusal therefore has to be made here too.
TEST(CwCheckFiles, MalformedFilesAreRefusedNamingThem) {
    const std::string good = image(kHirouFields, kHirouFileBytes);
    // Returns a damaged copy; good itself is never changed, so the cases do not depend on each
    // other. The replaced piece is four bytes, the width of the integer written, which keeps the
    // length right and lets the file pass the length check to reach the check of the value.
    auto with_i32 = [&](std::size_t off, std::int32_t v) {
        BinWriter w;
        w.i32(v);
        return std::string(good).replace(off, 4, w.data());
    };
    // As above for a float, eight bytes wide. The offset has to be the start of a float field; any
    // other position would spoil two neighbouring values and the reported offset would differ.
    auto with_f64 = [&](std::size_t off, double v) {
        BinWriter w;
        w.f64(v);
        return std::string(good).replace(off, 8, w.data());
    };
    const struct {
        // A label for the failure message; it plays no part in the decoding.
        const char* what;
        // The whole file as the decoder gets it. The length cases cut or extend the image; 4744 is
        // where "mf", the first of the results, begins, so that case holds the level table and
        // nothing after it. The others patch single values: 6776 is sc_imax[0], 6788 is ds_imax[1]
        // (6784 + 4) and 9644 is sa_imax[1] (9640 + 4), so both columns of governing rows are
        // tried.
        std::string bytes;
        // The message after its prefix. There are four kinds of refusal in this list: wrong
        // length, integer out of range, float that is not finite, and finite float that is too
        // large. The row count may reach 20 because it counts rows, while a governing row stops at
        // 19 because it is an index from 0.
        const char* why;
    } hirou[] = {
        {"one byte short", good.substr(0, good.size() - 1), "長さ10503バイトが10504バイトではありません"},
        {"one byte long", good + '\0', "長さ10505バイトが10504バイトではありません"},
        {"level table only", good.substr(0, 4744), "長さ4744バイトが10504バイトではありません"},
        {"21 fatigue rows", with_i32(0, 21), "オフセット0の値[21]が0から20の範囲にありません"},
        {"a negative row count", with_i32(0, -1), "オフセット0の値[-1]が0から20の範囲にありません"},
        {"crest governing row 20", with_i32(6776, 20), "オフセット6776の値[20]が0から19の範囲にありません"},
        {"bar governing row -1", with_i32(6788, -1), "オフセット6788の値[-1]が0から19の範囲にありません"},
        {"shear governing row 20", with_i32(9644, 20), "オフセット9644の値[20]が0から19の範囲にありません"},
        {"a NaN life", with_f64(7480, std::numeric_limits<double>::quiet_NaN()), "オフセット7480の値[nan]が数値ではありません"},
        {"an infinite wave height", with_f64(216, std::numeric_limits<double>::infinity()),
         "オフセット216の値[inf]が数値ではありません"},
        {"a life of 1e300", with_f64(7480, 1e300), "オフセット7480の値[1e+300]が大きすぎます"},
        {"a wave height at the report's limit", with_f64(216, -1e50), "オフセット216の値[-1e+50]が大きすぎます"},
    };
    // The decoder receives bytes and no path, yet its message must name CW_HIROU.SIK. The prefix
    // and the reason are joined in UTF-8 and converted as a whole, since the messages are cp932.
    for (const auto& c : hirou)
        EXPECT_EQ(fatal_message([&] { decode_hirou(c.bytes); }), sj(std::string("報告書作成用ファイル(CW_HIROU.SIK)：") + c.why))
            << c.what;
    // The limits themselves are accepted.
    EXPECT_EQ(decode_hirou(with_i32(0, 20)).n_lv, 20);
    // 19 is the last index of the 20 rows. The row count in this image is 7, so the bound is the
    // size of the table and not the number of rows in use.
    EXPECT_EQ(decode_hirou(with_i32(6776, 19)).sc_imax[0], 19);
    // A file with no rows at all is valid: zero is refused neither as a count nor as missing data.
    EXPECT_EQ(decode_hirou(with_i32(0, 0)).n_lv, 0);
    // Just inside the limit on magnitude: -1e50 is refused above and -9.99e49 passes, so the limit
    // applies to negative values as well and 1e50 itself is outside it. The value comes back
    // exactly, as its eight bytes are copied.
    EXPECT_EQ(decode_hirou(with_f64(216, -9.99e49)).hd[0], -9.99e49);

    // The start for the cases of the smaller file; unlike a bare image() it has its names, so the
    // name case differs from it in a single slot.
    const std::string s = siyou_image();
    const struct {
        const char* what;
        // In the name case, 20 letters fill bytes 56 to 75 completely, so no NUL is left in the
        // slot. The reader has to refuse that and not run on into the next name at byte 76. The
        // empty file is refused by its length before any field is looked at.
        std::string bytes;
        const char* why;
    } siyou[] = {
        {"one byte short", s.substr(0, s.size() - 1), "長さ1183バイトが1184バイトではありません"},
        {"one byte long", s + '\0', "長さ1185バイトが1184バイトではありません"},
        {"empty", "", "長さ0バイトが1184バイトではありません"},
        {"a name without its end", std::string(s).replace(56, 20, std::string(20, 'A')),
         "オフセット56の20バイトの文字列に終わりのNULがありません"},
        {"a NaN pressure", [&] {
             // The bytes are built in place by a lambda called at once, because with_f64 above
             // patches the image of the other file. Byte 952 is w[0][0].
             BinWriter w;
             w.f64(std::nan(""));
             return std::string(s).replace(952, 8, w.data());
         }(),
         "オフセット952の値[nan]が数値ではありません"},
        {"a pressure of 1e300", [&] {
             // 1e300 is a finite number, so it passes the check that refuses the NaN above and has
             // to be caught by the limit on magnitude, with its own wording.
             BinWriter w;
             w.f64(1e300);
             return std::string(s).replace(952, 8, w.data());
         }(),
         "オフセット952の値[1e+300]が大きすぎます"},
    };
    // Same comparison as for the larger file, with the other file name in the prefix, so a decoder
    // that reports under the wrong name fails here.
    for (const auto& c : siyou)
        EXPECT_EQ(fatal_message([&] { decode_siyou(c.bytes); }), sj(std::string("報告書作成用ファイル(CW_SIYOU.SIK)：") + c.why))
            << c.what;
}

// The report ends the run through its hook when it prints a value that is not finite, blaming the
// value read farthest from 1. Formatting the refusal of a binary file's infinity or NaN must not
// go through that hook: with the program's own hook installed, and a sound but large value read
// before from a text file, the refusal still names the binary file, the offset and the value.
TEST(CwCheckFiles, ANonFiniteFieldIsRefusedAtItsOffsetUnderTheProgramsOwnHook) {
    // The hook is a setting of the whole process. The lambda adapts refuse_non_finite_result() to
    // the callback's form. It must be in place before the decoders run, or the test would pass
    // without proving anything.
    numfmt_on_non_finite([] { refuse_non_finite_result(); });
    note_read(-1e38, "CWALL2.SIK", 67, "-99999999999999997748809823456034029568.000000");
    // Takes its image by value and patches that copy, so hirou and siyou stay sound for the next
    // case. Unlike the helper of the test above it is handed the image, as the cases switch
    // between the two files.
    const auto with_f64 = [](std::string b, std::size_t off, double v) {
        BinWriter w;
        w.f64(v);
        return b.replace(off, 8, w.data());
    };
    // Both are written with either sign in the cases below. The sign is part of the expected text,
    // so "-nan" and "nan" are different messages.
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    const std::string hirou = image(kHirouFields, kHirouFileBytes), siyou = siyou_image();
    const struct {
        const char* file;
        // The start of a float field in the file named beside it. The offsets reach to the end of
        // both files: 1176 is p2t[3] (1152 + 24) and 10496 is fv_ratio[1] (10488 + 8), each the
        // last eight bytes. 336 is l[1], a value inside an array, so the reported offset must be
        // that of the value and not of its field.
        std::size_t off;
        double v;
        const char* text;
    } cases[] = {
        {"CW_SIYOU.SIK", 336, inf, "inf"},   {"CW_SIYOU.SIK", 336, -inf, "-inf"},
        {"CW_SIYOU.SIK", 1176, nan, "nan"},  {"CW_SIYOU.SIK", 168, -nan, "-nan"},
        {"CW_HIROU.SIK", 216, inf, "inf"},   {"CW_HIROU.SIK", 7480, nan, "nan"},
        {"CW_HIROU.SIK", 10496, -inf, "-inf"},
    };
    for (const auto& c : cases) {
        // A std::string, so that the test below compares text and the expected message can be
        // joined with +.
        const std::string file = c.file;
        // fatal_message() runs the decoder and hands back the text with which it ended the run, so
        // the loop can go on to the next case.
        const std::string msg = fatal_message([&] {
            if (file == "CW_SIYOU.SIK")
                decode_siyou(with_f64(siyou, c.off, c.v));
            else
                decode_hirou(with_f64(hirou, c.off, c.v));
        });
        // The entire message is compared, so it must hold the binary file, the offset and the
        // value, and nothing from the decoy.
        EXPECT_EQ(msg, sj("報告書作成用ファイル(" + file + ")：オフセット" + std::to_string(c.off) + "の値[" + c.text +
                          "]が数値ではありません"))
            << file << " " << c.off;
    }
    // Takes the hook out again; otherwise a later test that formats an infinity would end in a
    // refusal. The checks above are EXPECTs, which do not leave the test early, so a mismatch does
    // not skip this line.
    numfmt_on_non_finite(nullptr);
}

// The hook itself: a value that is not finite where the report writes ends the run for the value
// read farthest from 1, at its file and line, in the words of a refused value.
TEST(ReportHook, ANonFiniteValueWrittenBlamesTheFarthestValueRead) {
    numfmt_on_non_finite([] { refuse_non_finite_result(); });
    // Three reads from three files, with the farthest in the middle: a hook that blamed the first
    // or the latest value read would name the wrong file.
    note_read(2.5, "CWALL.SIK", 4, "2.500000");
    // 9e49 lies just under the limit of 1e50, so it is a value a reader would let through; it is
    // called too large only once a result computed after it is not finite. It also lies farther
    // out than the -1e38 noted by the test before, so the outcome is the same whether or not that
    // read is still remembered.
    note_read(9e49, "KUIHAN.SIK", 17, "9e49");
    // Negative, read last, and far larger in size than 2.5, but still well short of 9e49.
    note_read(-3e10, "CWALL2.SIK", 30, "-3e10");
    // The infinity is formatted directly, standing in for a result the report would print. The
    // message quotes the text handed to note_read(), "9e49", and not the infinity, and gives a
    // line number where the binary files give an offset.
    EXPECT_EQ(fatal_message([] { cfmt("%f", std::numeric_limits<double>::infinity()); }),
              sj("報告書作成用ファイル(KUIHAN.SIK)の17行目：値[9e49]が大きすぎます"));
    // As in the test before, the process must not keep the hook.
    numfmt_on_non_finite(nullptr);
}

// Covers the functions that open the files, where the tests above hand bytes to the decoders. The
// temporary directory is new and nothing is written to it, so neither file exists.
TEST(CwCheckFiles, AMissingFileEndsTheRunWithItsMessage) {
    qpx_test::TempDir dir;
    // The reader is given the directory and supplies the file name itself; the message names the
    // file without its path.
    EXPECT_EQ(fatal_message([&] { rd_cw_siyou(dir.path()); }), sj("報告書作成用ファイル(CW_SIYOU.SIK)が見つかりません。"));
    EXPECT_EQ(fatal_message([&] { rd_cw_hirou(dir.path()); }), sj("報告書作成用ファイル(CW_HIROU.SIK)が見つかりません。"));
}

}  // namespace

// The two binary check files of the limit-state curtain plate, read back field by field at the
// offsets the engine writes them (int32 and IEEE double, little-endian, [row][2] arrays
// row-major, names NUL-padded):
//   CW_SIYOU.SIK  the serviceability waves of the four tide levels, 1184 bytes;
//   CW_HIROU.SIK  the fatigue level table (4744 bytes) and its result block (5760 bytes).
// A missing file ends the run with "報告書作成用ファイル(name)が見つかりません。". A file that is
// not the engine's ends it with "報告書作成用ファイル(name)：<reason>", the reason naming the byte
// offset of the field at fault: a file of another size ("長さ1183バイトが1184バイトではありません"),
// a row count outside 0..20 or a governing row outside 0..19 ("オフセット0の値[21]が0から20の
// 範囲にありません"), a value that is not a finite number or lies at or past the report's limit
// (kResultLimit) as in the text result files ("オフセット216の値[inf]が数値ではありません",
// "…の値[1e+300]が大きすぎます"), a name without its NUL or breaking the text rule, and (when read
// from the folder) a switch, profile kind or flag outside the values the engine writes. Nothing
// is left at zero for lack of bytes.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

constexpr int kFatigueRows = 20;
constexpr int kSiyouLevels = 4;

using Row2 = std::array<double, 2>;
template <std::size_t N>
using D = std::array<double, N>;
template <std::size_t N>
using D2 = std::array<Row2, N>;
template <std::size_t N>
using I2 = std::array<std::array<int, 2>, N>;

struct SiyouFile {                 // cw_siyou
    std::array<int, 4> use{};
    int wave_sw = 0, range_sw = 0;
    I2<4> kind{};
    std::array<std::string, 4> name;
    D<4> swl{};
    double z_ground = 0, z_mound = 0, z_top = 0, z_btm = 0;
    D<4> hd{}, h13{};
    std::array<int, 4> brk{}, lmode{};
    D<4> t{}, l{}, beta{}, zhb{};
    double lam1 = 0, lam2 = 0;
    D<4> d{}, h{}, hp{}, hb{}, hmax{}, a1{}, a2{}, a3{}, a2a{}, a2b{}, eta{}, p1{}, p2{}, p3{}, pt{}, dt{};
    D2<4> w{};
    double z_base = 0;
    D<4> eta_kh{}, ph{}, dt_kh{}, p1t{}, p2t{};
};

struct HirouFile {                 // cw_hirou: the level table, then the result block
    // Level table.
    int n_lv = 0, wave_sw = 0, range_sw = 0;
    I2<20> kind{};
    double swl = 0, z_ground = 0, z_mound = 0, z_top = 0, z_btm = 0;
    D<20> hd{}, h13{};
    std::array<int, 20> brk{}, lmode{};
    D<20> t{}, l{}, beta{}, zhb{}, ni{};
    double lam1 = 0, lam2 = 0, d = 0, h = 0, hp = 0;
    D<20> hb{}, hmax{}, a1{}, a2{}, a3{}, a2a{}, a2b{}, eta{}, p1{}, p2{}, p3{}, pt{}, dt{};
    D2<20> w{};
    double z_base = 0;
    D<20> eta_kh{}, ph{}, dt_kh{}, p1t{}, p2t{};
    // Result block ([row][crest, trough] or [row][sea-side bar, harbour-side bar]).
    D2<20> mf{}, sf{};
    double r_l = 0, as = 0, as2 = 0, r_d = 0, dc = 0, b = 0, p = 0, pp = 0, n = 0, k = 0;
    D2<20> sc{}, scf{}, ss1{}, ss2{};
    Row2 sc_max{}, ds_max{};
    std::array<int, 2> sc_imax{}, ds_imax{};
    D2<20> scf2{}, ds{};
    double gc_f = 0, fck = 0, fcd_f = 0, k1f = 0, kk = 0, sp = 0;
    D2<20> life_c{};
    I2<20> flag_c{};
    D2<20> neq_c{};
    Row2 sum_c{}, frd{}, fc_ratio{};
    double gs_f = 0, fu = 0, fud = 0, phi = 0, alpha = 0, k0 = 0, ks = 0, ssp = 0;
    D2<20> life_s{};
    I2<20> flag_s{};
    D2<20> neq_s{};
    Row2 sum_s{}, fsrd{}, fs_ratio{};
    double gi_f = 0, gb_f = 0, fvcd_f = 0, bd_f = 0, bp_f = 0, bn_f = 0, vcd_f = 0, gbv_f = 0;
    D2<20> sa{};
    Row2 sa_max{};
    std::array<int, 2> sa_imax{};
    double vpd = 0;
    D2<20> life_v{};
    I2<20> flag_v{};
    D2<20> neq_v{};
    Row2 sum_v{}, vrcd{}, fv_ratio{};
};

constexpr std::size_t kSiyouFileBytes = 1184;
constexpr std::size_t kHirouFileBytes = 4744 + 5760;

// Decode a file image; name is the file name for the messages.
SiyouFile decode_siyou(std::string_view bytes, std::string_view name = "CW_SIYOU.SIK");
HirouFile decode_hirou(std::string_view bytes, std::string_view name = "CW_HIROU.SIK");

// Read and decode the file in dir.
SiyouFile rd_cw_siyou(const std::filesystem::path& dir);
HirouFile rd_cw_hirou(const std::filesystem::path& dir);

// The binary check files of the limit-state curtain plate (see rd_cwbin.h). Every field is
// taken at its own offset, so that the decoder reads as the file's layout table does.
#include "rd_cwbin.h"

#include "binbuf.h"
#include "cfmt.h"
#include "cp932.h"
#include "files.h"
#include "result_in.h"
#include "result_range.h"
#include "winmain.h"

#include <cmath>
#include <string>
#include <utility>

namespace {

// Ends the run for the field at byte offset off of the file name, utf8_why saying what is wrong
// with it.
[[noreturn]] void refuse_at(std::string_view name, std::size_t off, const std::string& utf8_why) {
    malformed_file(name, sj(cfmt("オフセット%zuの", off) + utf8_why));
}

// A whole number of the file (a count, an index, a switch or a flag) refused outside lo..hi.
void code_in(std::string_view name, std::size_t off, int v, int lo, int hi) {
    if (v < lo || v > hi) refuse_at(name, off, cfmt("値[%d]が%dから%dの範囲にありません", v, lo, hi));
}

// A value that is not finite as printf's "%g" spells it.
const char* non_finite_text(double v) {
    if (std::isnan(v)) return std::signbit(v) ? "-nan" : "nan";
    return v < 0 ? "-inf" : "inf";
}

class Dec {
public:
    Dec(std::string_view bytes, std::string_view name) : in_(bytes, std::string(name)), name_(name) {}

    int i32(std::size_t off) const { return in_.i32(off); }
    double f64(std::size_t off) const {
        // The binary files are held to the report's limit as the text ones are: a value at or
        // past it is no result of the engine, and would print as a number of fifty digits or more.
        const double v = in_.f64(off);
        if (std::isfinite(v) && std::fabs(v) < kResultLimit) return v;
        if (std::isfinite(v)) refuse(off, cfmt("値[%g]が大きすぎます", v));
        // Spelled here, not printed: the program's hook for a value that is not finite ends the
        // run at once, blaming a sound value read earlier in another file.
        refuse(off, std::string("値[") + non_finite_text(v) + "]が数値ではありません");
    }
    template <std::size_t N>
    void f64s(std::size_t off, std::array<double, N>& v) const {
        for (std::size_t k = 0; k < N; ++k) v[k] = f64(off + 8 * k);
    }
    template <std::size_t N>
    void f64s(std::size_t off, std::array<std::array<double, 2>, N>& v) const {
        for (std::size_t k = 0; k < N; ++k) f64s(off + 16 * k, v[k]);
    }
    template <std::size_t N>
    void i32s(std::size_t off, std::array<int, N>& v) const {
        for (std::size_t k = 0; k < N; ++k) v[k] = i32(off + 4 * k);
    }
    template <std::size_t N>
    void i32s(std::size_t off, std::array<std::array<int, 2>, N>& v) const {
        for (std::size_t k = 0; k < N; ++k) i32s(off + 8 * k, v[k]);
    }
    // A whole number that indexes a table or counts its rows: refused outside lo..hi.
    int i32_in(std::size_t off, int lo, int hi) const {
        const int v = i32(off);
        code_in(name_, off, v, lo, hi);
        return v;
    }
    // A NUL-terminated text in a field of room bytes; the text ends at the first NUL. It keeps
    // the text rule of every text the programs read (text_fault), or the file is refused at the
    // field's offset: a file without lines has no line to name.
    std::string text(std::string_view bytes, std::size_t off, std::size_t room) const {
        const std::string_view f = bytes.substr(off, room);
        const std::size_t end = f.find('\0');
        if (end == std::string_view::npos) refuse(off, cfmt("%zuバイトの文字列に終わりのNULがありません", room));
        if (const TextFault t = text_fault(f.substr(0, end))) refuse(off, cfmt("文字列に%s", t.words()));
        return std::string(f.substr(0, end));
    }
    // The file's length must be that of its layout.
    void length(std::size_t size, std::size_t want) const {
        if (size != want) malformed_file(name_, sj(cfmt("長さ%zuバイトが%zuバイトではありません", size, want)));
    }

private:
    [[noreturn]] void refuse(std::size_t off, const std::string& utf8_why) const { refuse_at(name_, off, utf8_why); }
    BinReader in_;
    std::string_view name_;
};

std::string read_whole(const std::filesystem::path& dir, const char* name) {
    std::optional<std::string> b = read_file_ci(dir, name);
    if (!b) err_exitf("報告書作成用ファイル(%s)が見つかりません。", name);
    return *std::move(b);
}

}  // namespace

SiyouFile decode_siyou(std::string_view b, std::string_view name) {
    const Dec d(b, name);
    d.length(b.size(), kSiyouFileBytes);
    SiyouFile s;
    d.i32s(0, s.use);
    s.wave_sw = d.i32(16);
    s.range_sw = d.i32(20);
    d.i32s(24, s.kind);
    for (std::size_t k = 0; k < 4; ++k) s.name[k] = d.text(b, 56 + 20 * k, 20);
    d.f64s(136, s.swl);
    s.z_ground = d.f64(168);
    s.z_mound = d.f64(176);
    s.z_top = d.f64(184);
    s.z_btm = d.f64(192);
    d.f64s(200, s.hd);
    d.f64s(232, s.h13);
    d.i32s(264, s.brk);
    d.i32s(280, s.lmode);
    d.f64s(296, s.t);
    d.f64s(328, s.l);
    d.f64s(360, s.beta);
    d.f64s(392, s.zhb);
    s.lam1 = d.f64(424);
    s.lam2 = d.f64(432);
    d.f64s(440, s.d);
    d.f64s(472, s.h);
    d.f64s(504, s.hp);
    d.f64s(536, s.hb);
    d.f64s(568, s.hmax);
    d.f64s(600, s.a1);
    d.f64s(632, s.a2);
    d.f64s(664, s.a3);
    d.f64s(696, s.a2a);
    d.f64s(728, s.a2b);
    d.f64s(760, s.eta);
    d.f64s(792, s.p1);
    d.f64s(824, s.p2);
    d.f64s(856, s.p3);
    d.f64s(888, s.pt);
    d.f64s(920, s.dt);
    d.f64s(952, s.w);
    s.z_base = d.f64(1016);
    d.f64s(1024, s.eta_kh);
    d.f64s(1056, s.ph);
    d.f64s(1088, s.dt_kh);
    d.f64s(1120, s.p1t);
    d.f64s(1152, s.p2t);
    return s;
}

HirouFile decode_hirou(std::string_view b, std::string_view name) {
    const Dec d(b, name);
    d.length(b.size(), kHirouFileBytes);
    HirouFile h;
    // The level table.
    h.n_lv = d.i32_in(0, 0, kFatigueRows);
    h.wave_sw = d.i32(4);
    h.range_sw = d.i32(8);
    d.i32s(12, h.kind);
    h.swl = d.f64(176);
    h.z_ground = d.f64(184);
    h.z_mound = d.f64(192);
    h.z_top = d.f64(200);
    h.z_btm = d.f64(208);
    d.f64s(216, h.hd);
    d.f64s(376, h.h13);
    d.i32s(536, h.brk);
    d.i32s(616, h.lmode);
    d.f64s(696, h.t);
    d.f64s(856, h.l);
    d.f64s(1016, h.beta);
    d.f64s(1176, h.zhb);
    d.f64s(1336, h.ni);
    h.lam1 = d.f64(1496);
    h.lam2 = d.f64(1504);
    h.d = d.f64(1512);
    h.h = d.f64(1520);
    h.hp = d.f64(1528);
    d.f64s(1536, h.hb);
    d.f64s(1696, h.hmax);
    d.f64s(1856, h.a1);
    d.f64s(2016, h.a2);
    d.f64s(2176, h.a3);
    d.f64s(2336, h.a2a);
    d.f64s(2496, h.a2b);
    d.f64s(2656, h.eta);
    d.f64s(2816, h.p1);
    d.f64s(2976, h.p2);
    d.f64s(3136, h.p3);
    d.f64s(3296, h.pt);
    d.f64s(3456, h.dt);
    d.f64s(3616, h.w);
    h.z_base = d.f64(3936);
    d.f64s(3944, h.eta_kh);
    d.f64s(4104, h.ph);
    d.f64s(4264, h.dt_kh);
    d.f64s(4424, h.p1t);
    d.f64s(4584, h.p2t);
    // The result block.
    d.f64s(4744, h.mf);
    d.f64s(5064, h.sf);
    h.r_l = d.f64(5384);
    h.as = d.f64(5392);
    h.as2 = d.f64(5400);
    h.r_d = d.f64(5408);
    h.dc = d.f64(5416);
    h.b = d.f64(5424);
    h.p = d.f64(5432);
    h.pp = d.f64(5440);
    h.n = d.f64(5448);
    h.k = d.f64(5456);
    d.f64s(5464, h.sc);
    d.f64s(5784, h.scf);
    d.f64s(6104, h.ss1);
    d.f64s(6424, h.ss2);
    d.f64s(6744, h.sc_max);
    d.f64s(6760, h.ds_max);
    d.i32s(6776, h.sc_imax);
    d.i32s(6784, h.ds_imax);
    d.f64s(6792, h.scf2);
    d.f64s(7112, h.ds);
    h.gc_f = d.f64(7432);
    h.fck = d.f64(7440);
    h.fcd_f = d.f64(7448);
    h.k1f = d.f64(7456);
    h.kk = d.f64(7464);
    h.sp = d.f64(7472);
    d.f64s(7480, h.life_c);
    d.i32s(7800, h.flag_c);
    d.f64s(7960, h.neq_c);
    d.f64s(8280, h.sum_c);
    d.f64s(8296, h.frd);
    d.f64s(8312, h.fc_ratio);
    h.gs_f = d.f64(8328);
    h.fu = d.f64(8336);
    h.fud = d.f64(8344);
    h.phi = d.f64(8352);
    h.alpha = d.f64(8360);
    h.k0 = d.f64(8368);
    h.ks = d.f64(8376);
    h.ssp = d.f64(8384);
    d.f64s(8392, h.life_s);
    d.i32s(8712, h.flag_s);
    d.f64s(8872, h.neq_s);
    d.f64s(9192, h.sum_s);
    d.f64s(9208, h.fsrd);
    d.f64s(9224, h.fs_ratio);
    h.gi_f = d.f64(9240);
    h.gb_f = d.f64(9248);
    h.fvcd_f = d.f64(9256);
    h.bd_f = d.f64(9264);
    h.bp_f = d.f64(9272);
    h.bn_f = d.f64(9280);
    h.vcd_f = d.f64(9288);
    h.gbv_f = d.f64(9296);
    d.f64s(9304, h.sa);
    d.f64s(9624, h.sa_max);
    d.i32s(9640, h.sa_imax);
    h.vpd = d.f64(9648);
    d.f64s(9656, h.life_v);
    d.i32s(9976, h.flag_v);
    d.f64s(10136, h.neq_v);
    d.f64s(10456, h.sum_v);
    d.f64s(10472, h.vrcd);
    d.f64s(10488, h.fv_ratio);
    // The governing rows index the 20-row arrays.
    for (std::size_t j = 0; j < 2; ++j)
        for (std::size_t off : {6776, 6784, 9640}) d.i32_in(off + 4 * j, 0, kFatigueRows - 1);
    return h;
}

namespace {

// The switches and flags of the files hold only the values the engine gives them (a range switch
// of 0 is that of a record the wave routines left as it was): each is refused at its offset.
// The wave and range switches at wave_off and wave_off + 4, the profile kinds ([row][2]) at kind_off.
template <class Rec>
void codes_hold(const Rec& r, std::string_view name, std::size_t wave_off, std::size_t kind_off) {
    code_in(name, wave_off, r.wave_sw, 1, 2);
    code_in(name, wave_off + 4, r.range_sw, 0, 2);
    for (std::size_t k = 0; k < r.kind.size(); ++k)
        for (std::size_t j = 0; j < 2; ++j) code_in(name, kind_off + 8 * k + 4 * j, r.kind[k][j], 0, 2);
}

}  // namespace

SiyouFile rd_cw_siyou(const std::filesystem::path& dir) {
    const SiyouFile s = decode_siyou(read_whole(dir, "CW_SIYOU.SIK"));
    codes_hold(s, "CW_SIYOU.SIK", 16, 24);
    for (std::size_t k = 0; k < s.use.size(); ++k) code_in("CW_SIYOU.SIK", 4 * k, s.use[k], 0, 1);
    return s;
}

HirouFile rd_cw_hirou(const std::filesystem::path& dir) {
    const HirouFile h = decode_hirou(read_whole(dir, "CW_HIROU.SIK"));
    codes_hold(h, "CW_HIROU.SIK", 4, 12);
    // The flags of the fatigue lives are 1 or 0.
    const std::pair<const I2<kFatigueRows>*, std::size_t> flags[] = {{&h.flag_c, 7800}, {&h.flag_s, 8712}, {&h.flag_v, 9976}};
    for (const auto& [rows, off] : flags)
        for (std::size_t k = 0; k < rows->size(); ++k)
            for (std::size_t j = 0; j < 2; ++j) code_in("CW_HIROU.SIK", off + 8 * k + 4 * j, (*rows)[k][j], 0, 1);
    return h;
}

#include "kekka.h"

#include "files.h"

#include <cmath>
#include <string>

BearingRatio bearing_ratio(const Bearing& b, int dasetsu_sw, int cwwt_sw) {
    const double a = cwwt_sw == 1 ? b.wc : 0.0;
    const bool pulled = b.pull != 0;
    const double push = b.p_ax + b.w_chk + a;
    const double pull = std::fabs(b.p_ax) - b.w_chk - a;
    BearingRatio out;
    out.f = (dasetsu_sw == 1 || dasetsu_sw == 2) && !pulled ? push : std::fabs(b.p_ax);
    // A divisor that is zero for all practical purposes (a pulled pile whose pull equals its
    // weights) gives R = 0: the result window does not show R, and the file never holds inf.
    const double div = pulled ? pull : push;
    out.r = std::fabs(div) >= 1e-9 ? b.ru / div : 0.0;
    return out;
}

void wr_kekka(const Report& r, const std::filesystem::path& dir) {
    const KuihanTables& k = r.kh;
    TextWriter f(dir, "CW_KEKKA.DAT");
    f.printf("%d %d\n", k.ki_case_cnt, k.kui_cnt);
    for (size_t c = 0; c < static_cast<size_t>(k.ki_case_cnt); ++c) {
        const StressCase& s = k.kou[c];
        f.line(std::string(70, '='));
        f.printf("%s\n", s.key.name.c_str());
        f.printf("%f %d %d\n", s.key.level, s.key.kind, s.key.side);
        for (const PileStress& p : s.p)
            f.printf("%s%f %f %f %f\n", p.n_ax < 0 ? "1 " : "0 ", p.chk, 1.0, p.sig_t, p.sig_ba);
        for (const auto& head : k.khs[c].head) f.printf("%f\n", head[0]);
        for (const Bearing& b : k.ksj[c].p) {
            const BearingRatio br = bearing_ratio(b, r.cw.dasetsu_sw, r.cw.cwwt_sw);
            f.printf("%d %f %f %f %f %f %f\n", b.pull, b.ra, br.f, b.sj_f, b.ru, br.r, b.w_chk);
        }
    }
    f.close();
}

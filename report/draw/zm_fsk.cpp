// Laying out and drawing the corrosion-rate drawing between the two piles' corrosion ranges.
#include "zm_fsk.h"

#include "cfmt.h"
#include "cp932.h"
#include "outline.h"
#include "rnd_unit.h"
#include "zm_knt.h"
#include "zm_levels.h"

#include <string>

namespace {

// Seven columns: tide labels, gap, front corrosion, gap, cross-section, gap, rear corrosion.
void fsk_layout(Report& r) {
    ZmCol& k = r.zm_col;
    k.ch = 60;
    k.ch2 = 60;
    // At ch 60 the label column is 810 wide, each gap 120 and each corrosion column 400. These
    // take 1970 of the 3700, so 1730 is offered to the cross-section, whose entry stays 0 until
    // fit_to_column returns its width.
    const int label = (k.ch * 22) / 2 + 150, gap = 2 * k.ch, corr = (k.ch * 10) / 2 + 100;
    const int w_other[] = {label, gap, corr, gap, 0, gap, corr};
    int others = 0;
    for (int i = 0; i < 7; ++i) {
        k.colw[i] = w_other[i];
        others += w_other[i];
    }
    k.colw[4] = fit_to_column(r.zm_area, 3700 - others, 5000);
    int sum = 0;
    for (int i = 0; i < 7; ++i) sum += k.colw[i];
    // Centres the row of columns in 3700, moved right by 200: a sum of 3700 starts it at 200, a
    // sum of 3300 at 400.
    k.colx[0] = (3700 - sum) / 2 + 200;
    for (int i = 1; i < 7; ++i) k.colx[i] = k.colx[i - 1] + k.colw[i - 1];
}

void text(Pzk& f, int x, int y, const std::string& t) { f.K(x, y, 60, 60, 0, KAngle::w5, t); }

// The corrosion ranges of one pile side in its column; a label closer than 168 units below the
// one above moves down to 168 below it, and its level line jogs to it.
void corrosion_column(Pzk& f, const Report& r, int q) {
    const CorrosionSide& s = r.cw.fsk[static_cast<size_t>(q)];
    // Cutting n to the shorter list keeps ii valid in both z_btm and c_rate; of z_top only the
    // first entry is read, since each later range starts where the one above ended.
    const int n = std::min<int>(s.n, static_cast<int>(std::min(s.z_btm.size(), s.c_rate.size())));
    if (n <= 0 || s.z_top.empty()) return;
    const ZmArea& z = r.zm_area;
    const int col = q == 0 ? 2 : 6;
    const int lx = r.zm_col.colx[col], rx = lx + r.zm_col.colw[col];
    const int tx = q == 0 ? lx + 30 : rx - 300;
    const std::string rate = sj("%5.3fmm/年");
    int a = z.col_Y(s.z_top[0]);
    f.L(lx, a, rx, a, 0, 2);
    text(f, tx, a - 12, cfmt("%+6.3fm", s.z_top[0]));
    // c follows the label as drawn, a the true level. With c at 1000, a level at 1100 is labelled
    // at 1168, and one at 1300 is then only 132 below that, so it moves to 1336.
    int c = a;
    for (int i = 0; i < n; ++i) {
        const size_t ii = static_cast<size_t>(i);
        const int lo = z.col_Y(s.z_btm[ii]);
        const bool shifted = !(168 < lo - c);
        if (!shifted) {
            f.L(lx, lo, rx, lo, 0, 2);
            c = lo;
        } else {
            const int to = c + 168;
            if (q == 0) {
                f.L(rx, lo, rx - 30, lo, 0, 2);
                f.L(rx - 30, lo, rx - 60, to, 0, 2);
                f.L(rx - 60, to, lx, to, 0, 2);
            } else {
                f.L(lx, lo, lx + 30, lo, 0, 2);
                f.L(lx + 30, lo, lx + 60, to, 0, 2);
                f.L(lx + 60, to, rx, to, 0, 2);
            }
            c = to;
        }
        text(f, tx, c - 12, cfmt("%+6.3fm", s.z_btm[ii]));
        // The arrow spans the true levels a and lo, 15 inside the edge facing the cross-section,
        // where a jogged line still runs straight for 30.
        const int dx = q == 0 ? rx - 15 : lx + 15;
        f.Y(dx, a, dx, lo, 50, 30, 2);
        text(f, tx, shifted ? c - 90 : (a + c) / 2, cfmt(rate.c_str(), s.c_rate[ii]));
        a = lo;
    }
}

}  // namespace

void zm_fsk(Report& r, const std::filesystem::path& dir) {
    Pzk f(dir, "ZM_FSK.PZK");
    f.name_line("zm_fsk.pzk", sj("腐食速度図"));
    f.height(64);
    knt_frame(f, sj("《 腐 食 速 度 》"));
    // The extents must be set before fsk_layout fits the section to them, and every piece below
    // reads the columns fsk_layout leaves in r.zm_col.
    outline_box(r.outline, 0, r.zm_area);
    fsk_layout(r);
    const ZmCol& k = r.zm_col;
    zm_levels(f, r, k.colx[0] + k.colw[0], 1);
    zm_outline(f, r.outline, r.zm_area, 0, k.colx[4]);
    zm_soil(f, r, k.colx[0], 1);
    zm_kui(f, r, k.colx[4]);
    zm_kuitbl(f, r);
    if (r.zm_area.scaled()) {
        corrosion_column(f, r, 0);
        corrosion_column(f, r, 1);
    }
    zm_joint(f, r, k.colx[4]);
    f.close();
}

// Allowable stresses of steel-pipe piles by slenderness: the full base value up to the lower
// limit, a straight line to the upper limit, an Euler curve above it.
#include "set_strs.h"

#include "cal_items.h"
#include "gaibu.h"
#include "cfmt.h"
#include "steel_grade.h"
#include "winmain.h"

#include <cmath>

namespace {

using grade_consts = steel_grade::Consts;
using steel_grade::consts_of;

// Allowable tensile/bending (sta) and axial compressive (sca) stress, kN/m2.
void allowables(const grade_consts& g, double lr, bool increased, double& sta, double& sca) {
    sta = g.kst[1] * 1000.0;
    if (lr <= g.kst[0])
        sca = g.kst[1] * 1000.0;
    else if (lr <= g.kst[3])
        sca = (g.kst[4] - (lr - g.kst[2]) * g.kcoef) * 1000.0;
    else
        sca = g.knum / (lr * lr + g.kst[8]) * 1000.0;
    if (increased) {
        sta *= 1.5;
        sca *= 1.5;
    }
}

// The stress fields shared by the case record and the section nodes.
struct stress_out {
    double sc, sb, sdif, ssum;
    bool has;   // false when the section has no area or modulus
};

stress_out stresses(double nf, double mf, double a, double z) {
    if (!(a > 0.0) || !(z > 0.0)) return {0.0, 0.0, 0.0, 0.0, false};
    const double sc = nf / a;
    const double sb = mf / z;
    return {sc, sb, std::fabs(sc - sb), sc + sb, true};
}

template <class Dst>
void copy_consts(const grade_consts& g, Dst& kst, double& kcoef, double& knum) {
    for (int k = 0; k < 9; ++k) kst[k] = g.kst[k];
    kcoef = g.kcoef;
    knum = g.knum;
}

}  // namespace

double base_allowable(int grade) { return consts_of(grade).kst[1] * 1000.0; }

void set_strs(bool increased, p_kui_strs& rec, const int grade[2], int below_joint) {
    for (int i = 0; i < rec.n && i < 2; ++i) {
        const grade_consts& g = consts_of(grade[i]);
        allowables(g, rec.lr[i], increased, rec.sta[i], rec.sca[i]);
        if (below_joint == 1) {
            rec.sta[i] = rec.sta[i] * gaibu.joint_red / 100.0;
            rec.sca[i] = rec.sca[i] * gaibu.joint_red / 100.0;
        }
        copy_consts(g, rec.kst[i], rec.kcoef[i], rec.knum[i]);
        const stress_out s = stresses(rec.nf[i], rec.mf[i], rec.ak[i], rec.zk[i]);
        if (!s.has) continue;
        rec.sc[i] = s.sc;
        rec.sb[i] = s.sb;
        rec.sdif[i] = s.sdif;
        rec.ssum[i] = s.ssum;
        if (!(s.ssum > 0.0)) continue;
        // A reduction of 0 % leaves no allowance; a ratio would divide by it.
        if (!(rec.sta[i] > 0.0) || !(rec.sca[i] > 0.0))
            refuse_item(cal_items.joint_red,
                        cfmt("継手位置での許容応力度の低減率が %g%% なので継手位置の許容応力度が 0 になります（100 で低減なし）",
                             gaibu.joint_red));
        rec.ratio[i] = s.sc / rec.sca[i] + s.sb / rec.sta[i];
    }
}

void set_strs2(bool increased, kui_dan& dan, int grade, int c, int j) {
    sect_node& nd = dan.node[c][static_cast<size_t>(j)];
    const size_t s = static_cast<size_t>(j);
    const grade_consts& g = consts_of(grade);
    allowables(g, dan.lr[s], increased, nd.sta, nd.sca);
    copy_consts(g, nd.kst, nd.kcoef, nd.knum);
    const stress_out st = stresses(nd.nf, nd.mf, dan.a[s], dan.z[s]);
    nd.sc = st.sc;
    nd.sb = st.sb;
    nd.sdif = st.sdif;
    nd.ssum = st.ssum;
    nd.ratio = st.ssum > 0.0 ? st.sc / nd.sca + st.sb / nd.sta : -1.0;
}

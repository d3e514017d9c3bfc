// KUIHAN2.SIK: per case, pile and section five lines of the section's stress check. The report
// reads the lines field by field (sect_node values e1..e12 are nf, mf, sta, sca, sc, sb, ratio,
// sdif, ssum, kcoef, knum, w_plate), so the formats are fixed.
#include "p_kuihan2.h"

#include "cp932.h"
#include "gaibu.h"
#include "result_file.h"

#include <algorithm>

namespace {

const sect_node kNoNode{};

// The check entry of case i and section k, a zero entry where the table holds none.
const sect_node& node_at(const kui_dan& d, int i, int k) {
    if (i < 0 || i >= kDanCaseRoom || k < 0 || static_cast<size_t>(k) >= d.node[i].size()) return kNoNode;
    return d.node[i][static_cast<size_t>(k)];
}

double at(const std::vector<double>& v, int k) {
    return k >= 0 && static_cast<size_t>(k) < v.size() ? v[static_cast<size_t>(k)] : 0.0;
}

void p_section(TextWriter& f, const kui_dan& d, const sect_node& e, double beta, int k) {
    f.printf("%d %f %f %f %f %f %f %f\n", d.kno, e.nf, e.mf, at(d.lk, k) * 100.0, at(d.ri, k) * 100.0, at(d.lr, k),
             e.sta * 0.001, e.sca * 0.001);
    f.printf("%f %f %f %f %f %f\n", at(d.a, k) * 1.0e4, at(d.z, k) * 1.0e6, beta, at(d.l_v, k), e.sc * 0.001,
             e.sb * 0.001);
    f.printf("%f %f %f %f %f\n", e.ratio, e.sdif * 0.001, e.sta * 0.001, e.ssum * 0.001, e.sta * 0.001);
    f.printf("%d %d %d %d %d %d %d %d %d %f\n", e.kst[0], e.kst[1], e.kst[2], e.kst[3], e.kst[4], e.kst[5],
             e.kst[6], e.kst[7], e.kst[8], e.kcoef);
    f.printf("%f %f\n", e.knum, e.w_plate);
}

}  // namespace

void p_kuihan2(const kui_dan (&dan)[2], int pile_cnt, const dan_beta_t& beta) {
    TextWriter f;
    open_result(f, "kuihan2.sik", "ファイル[kuihan2.sik]をオープンできません (p_kuihan2)");
    const int n = std::min(dan[0].case_cnt, kDanCaseRoom);
    f.put(sj("$各断面での応力照査\n"));
    f.printf("%d %d %d %d %d\n", gaibu.kui_strs_sw, dan[0].case_cnt, 2, dan[0].n, dan[1].n);
    const int piles = std::clamp(pile_cnt, 0, 2);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < piles; ++j) {
            f.put(sj(j == 0 ? "$前杭\n" : "$後杭\n"));
            const kui_dan& d = dan[j];
            const std::vector<double>& b = static_cast<size_t>(i) < beta.size() ? beta[static_cast<size_t>(i)][static_cast<size_t>(j)] : d.elm.beta;
            for (int k = 0; k < d.n; ++k) p_section(f, d, node_at(d, i, k), at(b, k), k);
        }
    }
    f.close();
}

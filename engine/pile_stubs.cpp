// Stand-ins for the routines of the pile analysis that are not built yet. Each does the least
// that keeps the run and every later reader in step: zero-filled records of the right size and
// well-formed (zero) blocks in the files. Each goes away when its real routine lands.
#include "alloc.h"
#include "cp932.h"
#include "cfmt.h"
#include "gaibu.h"
#include "numeric.h"
#include "pile.h"
#include "readers.h"
#include "winmain.h"

#include <algorithm>
#include <memory>

void kjn_neire(TextWriter& f, int a, int eq, int p, int crest, const kui_elm& /*elm*/, const dositu& /*soil*/,
               const kui_hai& hai, int lim) {
    const int t = gaibu.case_tide[a];
    f.printf("%s\n", gaibu.tide_name[t].c_str());
    f.printf("%d %d %d %f\n", eq, 1 - crest, p, to_depth(gaibu.tide_lv[t]));
    f.printf("%d %f %f %f %f %f\n", 0, 0.0, 0.0, hai.dia[p], lim == 0 ? gaibu.progsw1 : gaibu.progsw2,
             gaibu.es_steel);
}

void nkrkei(p_ki_case& pk, dositu (&/*soil*/)[2], std::vector<kui_kiso>& /*kiso*/, const kui_hai& /*hai*/,
            ka_case& /*kc*/, nkr_out& out, kui_dan (&/*dan*/)[2]) {
    const size_t n = static_cast<size_t>(std::max(pk.cnt, 0));
    out = nkr_out{};
    out.strs.assign(n, p_kui_strs{});
    out.strsr.assign(n, p_kui_strs{});
    out.uckm.assign(n, {});
    out.nkbr.assign(n, {});
    out.neg.assign(n, {});
    out.tou.assign(n, {});
    for (size_t a = 0; a < n; ++a) out.strs[a].n = out.strsr[a].n = 2;
}

// kui_elm2.csv: a readable copy of every layer model of the run, one block per case and pile in
// the order they are built. A check file for the engineer; no program reads it.
#include "cp932.h"
#include "files.h"
#include "set_kui_elm.h"
#include "winmain.h"

#include <utility>

void p_kui_elm2(int p, const kui_elm& e) {
    TextWriter w;
    if (!w.try_append(".", "kui_elm2.csv")) err_exitf("ファイル[kui_elm2.csv]がオープンできません (set_kui_elm)");
    w.line(sj(p == 0 ? "《前　杭》" : "《後　杭》"));
    const std::pair<const char*, int> counts[] = {
        {"層数      ,", e.n}, {"先端支持  ,", e.tip}, {"地表面番号,", e.gl}};
    for (const auto& [label, v] : counts) {
        w.put(sj(label));
        w.printf("%d\n", v);
    }
    const std::pair<const char*, double> lengths[] = {
        {"突出長    ,", e.l_tsk}, {"全長      ,", e.l_all}, {"最小断面積,", e.a_min}, {"最小径    ,", e.d_min}};
    for (const auto& [label, v] : lengths) {
        w.put(sj(label));
        w.printf("%1.5f\n", v);
    }
    w.line(sj("ヤング係数,杭径,断面積,二次モーメント,層長さ,Ｋ値,β"));
    for (size_t q = 0; q < static_cast<size_t>(e.n); ++q)
        w.printf("%1.8f,%1.8f,%1.8f,%1.8f,%1.8f,%1.8f,%1.8f\n", e.e[q], e.d[q], e.a[q], e.i[q], e.l[q], e.k[q],
                 e.beta[q]);
    w.put("\n\n");
    w.close();
}

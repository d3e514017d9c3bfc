// Reading the joint-check files of a limit-state run: the combination cells and design values.
#include "rd_kj.h"

#include "cfmt.h"
#include "result_in.h"

#include <string>

std::vector<KjCell> kj_cells(const CwallTables& c, int u) {
    std::vector<KjCell> cells;
    // The wave cases stand level by level, a crest case and then a trough case where the trough
    // is studied at that level.
    size_t w = 0;
    for (int t = 0; t < 4; ++t) {
        const int sw = c.study_sw[t];
        if (u == 1) {
            if (sw == 2) cells.push_back({t, 0}), cells.push_back({t, 1});
            continue;
        }
        if (sw != 1 && sw != 2) continue;
        cells.push_back({t, 0});
        if (w < c.ha.size() && c.ha[w].side == 1) ++w;
        if (w < c.ha.size() && c.ha[w].side == 2) {
            cells.push_back({t, 1});
            ++w;
        }
    }
    return cells;
}

std::vector<KjCombination> rd_kjmaxab(const std::filesystem::path& dir, const char* name,
                                      const std::vector<KjCell>& cells) {
    ResultIn f(dir, name);
    std::vector<KjCombination> lines;
    for (const KjCell& cell : cells)
        for (int p = 0; p < 2; ++p)
            for (int d = 0; d < 3; ++d) {
                f.next();
                KjCombination k;
                k.a = f.sw({cell.level});
                k.b = f.sw({cell.side});
                k.c = f.sw({p});
                k.d = f.sw({d});
                for (double& v : k.v) v = f.d();
                lines.push_back(k);
            }
    f.finish();
    return lines;
}

KjDesign rd_kjmax(const std::filesystem::path& dir) {
    ResultIn f(dir, "KJ_MAX.DAT");
    KjDesign d{};
    for (auto& line : d) {
        f.next();
        for (double& v : line) v = f.d();
    }
    f.finish();
    return d;
}

KjSources rd_kjdes(const std::filesystem::path& dir) {
    ResultIn f(dir, "KJ_DES.DAT");
    KjSources all{};
    for (auto& situation : all)
        for (auto& pile : situation)
            for (KjSource& s : pile) {
                f.next();
                s.level = f.sw({-1, 0, 1, 2, 3});
                s.side = f.sw({-1, 0, 1});
                s.n = f.sw({0, 2, 3, 4});
                // No combination gives the value: no level, no side and no term; else all three.
                f.check((s.level < 0) == (s.side < 0) && (s.level < 0) == (s.n == 0),
                        cfmt("潮位[%d]、側[%d]、項の数[%d]が組合せのあるなしで食い違っています", s.level, s.side, s.n).c_str());
                for (size_t i = 0; i < 4; ++i) {
                    s.f[i] = f.d();
                    s.gam[i] = f.d();
                }
                s.value = f.d();
            }
    f.finish();
    return all;
}

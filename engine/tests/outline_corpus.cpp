// The outlines of the corpus, each also mirrored.
#include "outline_corpus.h"

#include <algorithm>

namespace corpus {

namespace {

// Points are (x, elevation) without a repeated closing point; the last one joins the first. A new
// entry must already be clockwise and start at its leftmost bottom point, because it enters the
// corpus as written and mirrored() reverses the walk without checking it.
const std::vector<Outline> kBase = {
    {"rectangle", {{0, 0}, {0, 3}, {10, 3}, {10, 0}}},
    {"sloped front face", {{0, 0}, {1.5, 3}, {10, 3}, {10, 0}}},
    {"sloped rear face", {{0, 0}, {0, 3}, {8, 3}, {10, 0}}},
    {"both faces sloped", {{0, 0}, {1, 3}, {9, 3}, {10, 0}}},
    {"faces sloped outward", {{0, 0}, {-1, 3}, {11, 3}, {10, 0}}},
    {"haunched bottom", {{1, 0}, {0, 1}, {0, 3}, {10, 3}, {10, 1}, {9, 0}}},
    {"stepped crown wall", {{0, 0}, {0, 5}, {2, 5}, {2, 3}, {10, 3}, {10, 0}}},
    {"crown wall in the middle", {{0, 0}, {0, 3}, {3, 3}, {3, 5}, {4.5, 5}, {4.5, 3}, {10, 3}, {10, 0}}},
    {"crown wall with sloped back", {{0, 0}, {0, 5.2}, {1.2, 5.2}, {2.4, 3.1}, {9.5, 3.1}, {9.5, 0}}},
    {"overhanging parapet", {{0, 0}, {0, 3}, {-1, 4}, {-1, 5}, {2, 5}, {2, 3}, {10, 3}, {10, 0}}},
    {"parapet with sloped soffit", {{0, 0}, {0, 4}, {-1, 5}, {3, 5}, {3, 3}, {10, 3}, {10, 0}}},
    {"parapet overhanging both ways", {{0, 0}, {0, 4}, {-0.8, 4.6}, {-0.8, 5.5}, {1.6, 5.5}, {1.6, 4.2}, {2.2, 3.5}, {8, 3.5}, {8, 0}}},
    {"sloped top edge", {{0, 0}, {0, 3}, {10, 2}, {10, 0}}},
    {"ridge on top", {{0, 0}, {0, 3}, {4, 3.6}, {10, 3}, {10, 0}}},
    {"triangle", {{0, 0}, {0, 3}, {4, 3}}},
    {"ledge under the rear face", {{0, 0}, {0, 3.5}, {1, 3.5}, {1, 5}, {4, 5}, {6, 3}, {3, 3}, {3, 0}}},
    {"haunches, crown wall and slopes",
     {{1, 0}, {0, 1}, {0, 4.5}, {1.5, 4.5}, {1.5, 3}, {9, 3}, {10, 2}, {10, 1}, {9, 0}}},
    {"hook under the crown", {{3, 0}, {3, 3}, {0, 3}, {0, 5}, {2, 5}, {6, 1}, {6, 0}}},
    {"hook under a sloped crown", {{3, 0}, {3, 3}, {0, 3}, {0.5, 5}, {2, 5}, {6, 1}, {6, 0}}},
    {"stepped rear", {{0, 0}, {0, 4}, {3, 4}, {3, 3}, {6, 3}, {6, 2}, {9, 2}, {9, 0}}},
    {"real-world numbers", {{0, 0}, {0, 2.35}, {0.85, 4.1}, {2.15, 4.1}, {2.15, 2.6}, {7.75, 2.6}, {8.4, 1.95}, {8.4, 0}}},
};

// Mirror about x = 0 and walk the other way, point 0 again the leftmost bottom point.
Outline mirrored(const Outline& o) {
    // Negating x alone would turn the clockwise walk into a counterclockwise one, so the points
    // are also taken in reverse.
    poly::Poly m;
    for (auto it = o.pts.rbegin(); it != o.pts.rend(); ++it) m.push_back({-it->first, it->second});
    double ymin = 1e38;
    for (const auto& q : m) ymin = std::min(ymin, q.second);
    size_t s = 0;
    // Reversing can leave point 0 above the bottom: the triangle becomes (-4, 3), (0, 3), (0, 0),
    // so s ends at 2. The first clause lets a bottom point replace such a start whatever its x,
    // the second then prefers the smaller x. The == is exact because ymin is a copy of one of
    // these values.
    for (size_t i = 0; i < m.size(); ++i)
        if (m[i].second == ymin && (m[s].second != ymin || m[i].first < m[s].first)) s = i;
    std::rotate(m.begin(), m.begin() + static_cast<long>(s), m.end());
    return {o.name + " (mirrored)", m};
}

}  // namespace

std::vector<Outline> outlines() {
    std::vector<Outline> all = kBase;
    for (const Outline& o : kBase) all.push_back(mirrored(o));
    return all;
}

poly::Poly random_outline(std::mt19937& g) {
    std::uniform_int_distribution<int> levels(1, 4), one_in_4(0, 3), dx(-4, 4), dy(1, 4);
    const int m = levels(g);
    std::vector<double> ys{0};
    // Steps of 0.5 to 2.0 make the elevations rise strictly, to 8 at most. They are drawn once; a
    // rejected attempt redraws just the x values.
    for (int k = 0; k < m; ++k) ys.push_back(ys.back() + dy(g) * 0.5);
    for (;;) {
        // Per level one or two x values on the left and on the right chain (two: a step).
        std::vector<std::vector<double>> left(m + 1), right(m + 1);
        bool ok = true;
        for (int k = 0; k <= m; ++k) {
            // The bottom of the left chain gets a single x, so the first point of the walk is also
            // the leftmost bottom point.
            const int nl = k == 0 || one_in_4(g) != 0 ? 1 : 2;
            const int nr = one_in_4(g) == 0 ? 2 : 1;
            // Left x lies in -2 to 2 and right x in 4 to 8, which keeps the chains at least 2
            // apart.
            for (int i = 0; i < nl; ++i) left[k].push_back(dx(g) * 0.5);
            for (int i = 0; i < nr; ++i) right[k].push_back(6 + dx(g) * 0.5);
            // Equal x values on one level would give the same point twice in a row, an edge of
            // length zero.
            if (nl == 2 && left[k][0] == left[k][1]) ok = false;
            if (nr == 2 && right[k][0] == right[k][1]) ok = false;
            if (*std::max_element(left[k].begin(), left[k].end()) >= *std::min_element(right[k].begin(), right[k].end()))
                ok = false;
        }
        // steps at the top run left to right, at the bottom right to left (no spike)
        if (left[m].size() == 2) std::sort(left[m].begin(), left[m].end());
        if (right[m].size() == 2) std::sort(right[m].begin(), right[m].end());
        // Reverse iterators sort in descending order: 4.5 and 6 become 6, 4.5, and the closing
        // edge goes on left to left[0]. Steps between top and bottom keep the order drawn, so they
        // may run either way.
        if (right[0].size() == 2) std::sort(right[0].rbegin(), right[0].rend());
        if (!ok) continue;
        poly::Poly p;  // clockwise: the left chain up, the right chain down
        for (int k = 0; k <= m; ++k)
            for (double x : left[k]) p.push_back({x, ys[k]});
        for (int k = m; k >= 0; --k)
            for (double x : right[k]) p.push_back({x, ys[k]});
        return p;
    }
}

}  // namespace corpus

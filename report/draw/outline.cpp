// Building the structure outline from CWALL.SIK's geometry, and drawing it to a drawing's scale.
#include "outline.h"

#include "cp932.h"
#include "rep_tables.h"
#include "result_in.h"

#include <cmath>

namespace {

// Turns the geometry tables into one list of nodes and segments, then measures and draws that
// list. mk_outline puts the superstructure polygon first and lets add_pile append pile 0 and pile
// 1, whose segments refer to their nodes by index. The kind given to a segment there decides
// whether outline_box measures it and zm_outline draws it, so one model serves both the
// full-length and the cut piles.
constexpr double pi = 3.141592653589793;

// The offset is taken at q, to the left of p->q for a positive e with y upwards. Walking the same
// axis the other way needs the opposite sign for the same side.
Pt perp(Pt p, Pt q, double e) {
    Pt out;
    geo_perp_point(p, q, e, out);
    return out;
}

// Where a horizontal line at level y meets the line through p and q.
Pt at_level(double y, Pt p, Pt q) {
    Pt out;
    // The ends at -100 and 100 only give the direction; a crossing beyond them is used just the
    // same, as the status is not looked at.
    geo_cross_point({-100, y}, {100, y}, p, q, out);
    return out;
}

struct Builder {
    Outline& o;
    void seg(int a, int b, int type, int kind) { o.seg.push_back({a, b, type, kind}); }
};

void add_pile(const CwallTables& c, int k, Outline& o) {
    Builder bl{o};
    const int b = static_cast<int>(o.node.size());
    const double lb = c.kui_len[k] - c.kui_emb[k];
    // A horizontal axis never meets the horizontal lines of the levels, and the slope of the
    // enclosed front pile divides by its length below the reference point.
    if (std::fabs(c.kui_ang[k]) >= 90 || (k == 0 && c.cw_kind == 0 && std::fabs(lb) < 1e-10))
        malformed("CWALL.SIK", c.kui_line[k],
                  sj(std::fabs(c.kui_ang[k]) >= 90 ? "杭の傾斜角が90度以上です" : "前杭の基準点より下の長さが0です"));
    const double r = c.kui_dia[k] / 2;
    // An inclination of 0 gives 270 degrees, straight down; 10 gives 260, leaning towards smaller
    // x.
    const double al = (270 - c.kui_ang[k]) * pi / 180;
    const Pt u{std::cos(al), std::sin(al)};
    const Pt R{c.sup_x[0] + c.kui_pos[k], c.sup_y[0]};
    const Pt T{R.x + lb * u.x, R.y + lb * u.y};
    const Pt H{R.x - c.kui_emb[k] * u.x, R.y - c.kui_emb[k] * u.y};
    o.node.resize(static_cast<size_t>(b) + 12);
    // Looks the node up in o.node at each call, so it stays usable after the later resizes move
    // the storage.
    auto n = [&](int i) -> Pt& { return o.node[static_cast<size_t>(b + i)]; };
    n(0) = R;
    n(1) = T;
    n(2) = H;
    // Nodes 3 and 5 are the left edge at head and tip, 4 and 6 the right edge; the signs differ
    // because the second pair is offset walking down.
    n(3) = perp(T, H, r);
    n(4) = perp(T, H, -r);
    n(5) = perp(H, T, -r);
    n(6) = perp(H, T, r);
    const double gl = c.ground_lv - 1.0;
    n(7) = at_level(c.sup_btm, n(3), n(5));
    n(8) = at_level(c.sup_btm, n(4), n(6));
    n(9) = at_level(gl, R, T);
    n(10) = at_level(gl, n(7), n(5));
    n(11) = at_level(gl, n(8), n(6));
    o.tip[k] = b + 1;
    bl.seg(b + 2, b + 1, 3, 1);
    bl.seg(b + 7, b + 3, 1, 0);
    bl.seg(b + 3, b + 4, 1, 0);
    bl.seg(b + 4, b + 8, 1, 0);
    if (c.hcut_sw == 1) {
        if (k == 0) {
            // A level head: the right corner gives the height for pile 0, the left one for the
            // other pile. The segments hold indices, so moving the nodes reshapes the head already
            // recorded.
            const double z = n(4).y;
            n(2) = at_level(z, R, H);
            n(3) = at_level(z, n(3), n(7));
        } else {
            const double z = n(3).y;
            n(2) = at_level(z, R, H);
            n(4) = at_level(z, n(4), n(8));
        }
    }
    int c0 = b + 12;
    if (k == 0 && c.cw_kind == 0) {
        const double cl = c.cw_btm_lv;
        // CWALL.SIK holds the plate dimensions in the order c, a, b.
        const double cc = c.cw_dim[0], a = c.cw_dim[1], bb = c.cw_dim[2], f = c.cw_pile_off;
        // Distance from the pile axis to the right face, f being the distance to the left one: a =
        // 0.3, bb = 0.6 and f = 0.4 give 0.5, or 0.7 with cc = 0.2 in type 5.
        const double w = c.cw_type == 5 ? a + bb + cc - f : a + bb - f;
        o.node.resize(static_cast<size_t>(b) + 19);
        n(12) = {R.x + (T.x - R.x) / (T.y - R.y) * (cl - R.y), cl};
        n(13) = perp(R, n(12), -r);
        n(14) = perp(R, n(12), r);
        n(15) = perp(R, n(12), -f);
        n(16) = perp(R, n(12), w);
        const Pt q1 = perp(n(12), R, f), q2 = perp(n(12), R, -w);
        n(17) = at_level(c.sup_btm, q1, n(15));
        n(18) = at_level(c.sup_btm, q2, n(16));
        const int s[][4] = {{17, 15, 0, 0}, {15, 16, 0, 0}, {16, 18, 0, 0}, {7, 13, 1, 0},  {8, 14, 1, 0},  {13, 5, 0, 1},
                            {5, 6, 0, 1},   {6, 14, 0, 1},  {2, 9, 3, 2},   {13, 10, 0, 2}, {14, 11, 0, 2}};
        for (const auto& e : s) bl.seg(b + e[0], b + e[1], e[2], e[3]);
        c0 = b + 19;
    } else {
        if (k == 0) {
            o.node.resize(static_cast<size_t>(b) + 15);
            n(12) = at_level(c.cw_btm_lv, n(7), n(5));
            const double t = c.cw_dim[1];   // dimension a
            // The plate stands against the pile's left edge, so only its bottom and outer face
            // need segments.
            n(13) = perp(n(7), n(12), -t);
            const Pt q = perp(n(12), n(7), t);
            n(14) = at_level(c.sup_btm, q, n(13));
            bl.seg(b + 12, b + 13, 0, 0);
            bl.seg(b + 13, b + 14, 0, 0);
            c0 = b + 15;
        }
        const int s[][4] = {{7, 5, 0, 1}, {5, 6, 0, 1}, {6, 8, 0, 1}, {2, 9, 3, 2}, {7, 10, 0, 2}, {8, 11, 0, 2}};
        for (const auto& e : s) bl.seg(b + e[0], b + e[1], e[2], e[3]);
    }
    // c0 is the first free index after the branch taken: b + 12, b + 15 or b + 19.
    if (c.pile[k].change) {
        const double d = c.pile[k].pos;
        const Pt m{R.x + d * u.x, R.y + d * u.y};
        o.node.resize(static_cast<size_t>(c0) + 3);
        o.node[static_cast<size_t>(c0)] = m;
        o.node[static_cast<size_t>(c0) + 1] = perp(R, m, -r);
        o.node[static_cast<size_t>(c0) + 2] = perp(R, m, r);
        bl.seg(c0 + 1, c0 + 2, 0, 3);
    }
}

}  // namespace

Outline mk_outline(const CwallTables& c) {
    Outline o;
    const int ns = c.sup_n;
    for (int i = 0; i < ns; ++i) o.node.push_back({c.sup_x[static_cast<size_t>(i)], c.sup_y[static_cast<size_t>(i)]});
    for (int i = 0; i < ns; ++i) o.seg.push_back({i, (i + 1) % ns, 0, 0});
    // add_pile measures from the first superstructure node, so without one no pile can be placed.
    if (ns == 0) return o;
    add_pile(c, 0, o);
    add_pile(c, 1, o);
    return o;
}

void outline_box(const Outline& o, int mode, ZmArea& a) {
    a.reset();
    for (const OutlineSeg& s : o.seg) {
        // Leaving out kind 1 in mode 1 keeps the pile tips from stretching the extents of a cut
        // drawing.
        if (s.kind == 3 || (mode == 1 && s.kind == 1)) continue;
        a.widen(o.node[static_cast<size_t>(s.from)]);
        a.widen(o.node[static_cast<size_t>(s.to)]);
    }
}

void zm_outline(Pzk& f, const Outline& o, const ZmArea& a, int mode, int c) {
    if (!a.scaled()) return;
    for (const OutlineSeg& s : o.seg) {
        if ((s.kind == 2 && mode == 0) || (s.kind == 1 && mode == 1)) continue;
        const Pt p = o.node[static_cast<size_t>(s.from)], q = o.node[static_cast<size_t>(s.to)];
        f.L(a.col_X(c, p.x), a.col_Y(p.y), a.col_X(c, q.x), a.col_Y(q.y), s.type, 2);
    }
}

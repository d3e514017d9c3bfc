#!/usr/bin/env python3
"""Derives the study-conditions drawing ZM_KNT.PZK and the corrosion-rate drawing ZM_FSK.PZK from
the engine's cwall.sik, without MVQKEEKA.

A check for the golden drawings *_ZM_KNT.PZK and *_ZM_FSK.PZK: after KOBU ran in a folder, run
    derive_pzk.py FOLDER/cwall.sik knt > expected.PZK
    derive_pzk.py FOLDER/cwall.sik fsk > expected.PZK
and compare the result byte for byte with the drawing the report program wrote. Nothing here is
shared with the report program: the values are taken from cwall.sik by their place in the
engine's head block and body, the cross-section is built again from the pile and plate data, and
every record is computed from the drawing rules written out below, so a fault in the report's
reader, outline, layout or any drawing piece shows as a difference.

Drawing units: x to the right, y down; an elevation z stands at 6000 - trunc((z - ymin) s) and
an x at c + trunc((x - xmin) s) for the column edge c; every coordinate computed from a real is
truncated toward zero, and halving an integer truncates toward zero too.
"""
import math
import sys


def data_lines(path):
    with open(path, 'rb') as f:
        text = f.read().decode('cp932')
    return [l.rstrip('\r') for l in text.split('\n') if not l.startswith('$')]


def idiv(a, b):
    """Integer division truncating toward zero."""
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b > 0) else -q


def tr(v):
    return int(v)          # toward zero


def rnd(v, unit):
    """Nearest multiple of unit (the fixtures hold no values at a tie)."""
    q = math.floor(abs(v) / unit + 0.5) * unit
    return -q if v < 0 else q


# ---- cwall.sik ------------------------------------------------------------------------------

class Case:
    pass


def read(path):
    lines = data_lines(path)
    w = [l.split() for l in lines]
    c = Case()
    h = w[:11]
    c.tide_lv = [float(v) for v in h[1][0:4]]
    c.study = [int(v) for v in h[1][4:8]]
    c.tide_name = lines[1].split(None, 8)[8] if len(h[1]) > 8 else ''
    c.sup_top, c.sup_btm = float(h[2][0]), float(h[2][1])
    c.cw_btm, c.mound, c.ground = float(h[3][1]), float(h[3][2]), float(h[3][4])
    c.shape = int(h[6][0])
    c.dim_c, c.dim_a, c.dim_b = float(h[6][3]), float(h[6][4]), float(h[6][5])
    c.offset = float(h[6][9])
    c.mat = [int(h[8][0]), int(h[8][1])]
    c.pitch = float(h[8][4])
    c.mat2 = [int(h[8][9]), int(h[8][10])]
    c.cut = int(h[9][10])
    at = 11
    c.cw_kind = int(w[at][0]); at += 1
    n = int(w[at][0]); at += 1
    c.pts = [(float(w[at + i][0]), float(w[at + i][1])) for i in range(n)]; at += n
    c.piles = []
    for k in range(2):
        v = [float(x) for x in w[at]]; at += 1
        c.piles.append(dict(pos=v[0], emb=v[1], len=v[2], dia=v[3] / 1000.0, thk1=v[4], thk2=v[5],
                            joint=v[6], ang=v[7]))
    c.soil = []
    for k in range(2):
        n = int(w[at][0]); at += 1
        c.soil.append([dict(lv=float(w[at + j][0]), c0=float(w[at + j][1]), k=float(w[at + j][2]),
                            n=float(w[at + j][5])) for j in range(n)])
        at += n
    # The corrosion table follows the engine's label line "$腐食率の影響範囲": the range line,
    # then per side the pile line, the count and the rows.
    with open(path, 'rb') as f:
        raw = [l.rstrip('\r') for l in f.read().decode('cp932').split('\n')]
    rest = [l.split() for l in raw[raw.index('$腐食率の影響範囲') + 1:] if not l.startswith('$')]
    s = 1
    c.fsk = []
    for _ in range(2):
        s += 1
        n = int(rest[s][0]); s += 1
        c.fsk.append([tuple(float(x) for x in rest[s + j][:3]) for j in range(n)])
        s += n
    return c


# ---- plane geometry ---------------------------------------------------------------------------

def cross(p1, p2, p3, p4):
    return (p2[0] - p1[0]) * (p4[1] - p3[1]) - (p2[1] - p1[1]) * (p4[0] - p3[0])


def meet(p1, p2, p3, p4):
    d = cross(p1, p2, p3, p4)
    assert abs(d) >= 1e-10
    t = cross(p1, p3, p3, p4) / d
    u = cross(p3, p1, p1, p2) / cross(p3, p4, p1, p2)
    if abs(u) < abs(t):
        return ((1 - u) * p3[0] + u * p4[0], (1 - u) * p3[1] + u * p4[1])
    return ((1 - t) * p1[0] + t * p2[0], (1 - t) * p1[1] + t * p2[1])


def perp(p1, p2, e):
    ln = math.hypot(p2[0] - p1[0], p2[1] - p1[1])
    hh = e / ln
    return (p2[0] + hh * (p1[1] - p2[1]), p2[1] + hh * (p2[0] - p1[0]))


def hline(y):
    return (-100.0, y), (100.0, y)


# ---- the cross-section ------------------------------------------------------------------------

def outline(c):
    """Segments (start point, end point, line type, kind) and the two pile tips."""
    segs = []
    pts = c.pts
    for i in range(len(pts)):
        segs.append((pts[i], pts[(i + 1) % len(pts)], 0, 0))
    tips, joints = [], []
    B = hline(c.sup_btm)
    G = hline(c.ground - 1.0)
    for k, p in enumerate(c.piles):
        lb = p['len'] - p['emb']
        r = p['dia'] / 2
        al = (270 - p['ang']) * math.pi / 180
        u = (math.cos(al), math.sin(al))
        R = (pts[0][0] + p['pos'], pts[0][1])
        T = (R[0] + lb * u[0], R[1] + lb * u[1])
        H = (R[0] - p['emb'] * u[0], R[1] - p['emb'] * u[1])
        hl, hr = perp(T, H, r), perp(T, H, -r)
        tl, trr = perp(H, T, -r), perp(H, T, r)
        bl, br = meet(*B, hl, tl), meet(*B, hr, trr)
        ax = meet(*G, R, T)
        gl, gr = meet(*G, bl, tl), meet(*G, br, trr)
        if c.cut == 1:
            if k == 0:
                Z = hline(hr[1])
                H = meet(*Z, R, H)
                hl = meet(*Z, hl, bl)
            else:
                Z = hline(hl[1])
                H = meet(*Z, R, H)
                hr = meet(*Z, hr, br)
        tips.append(T)
        segs += [(H, T, 3, 1), (bl, hl, 1, 0), (hl, hr, 1, 0), (hr, br, 1, 0)]
        if k == 0 and c.cw_kind == 0:
            C = c.cw_btm
            a12 = (R[0] + (T[0] - R[0]) / (T[1] - R[1]) * (C - R[1]), C)
            a13, a14 = perp(R, a12, -r), perp(R, a12, r)
            wd = (c.dim_a + c.dim_b + c.dim_c - c.offset) if c.shape == 5 else (c.dim_a + c.dim_b - c.offset)
            a15, a16 = perp(R, a12, -c.offset), perp(R, a12, wd)
            q1, q2 = perp(a12, R, c.offset), perp(a12, R, -wd)
            a17, a18 = meet(*B, q1, a15), meet(*B, q2, a16)
            segs += [(a17, a15, 0, 0), (a15, a16, 0, 0), (a16, a18, 0, 0), (bl, a13, 1, 0), (br, a14, 1, 0),
                     (a13, tl, 0, 1), (tl, trr, 0, 1), (trr, a14, 0, 1), (H, ax, 3, 2), (a13, gl, 0, 2),
                     (a14, gr, 0, 2)]
        elif k == 0:
            C = hline(c.cw_btm)
            a12 = meet(*C, bl, tl)
            a13 = perp(bl, a12, -c.dim_a)
            q = perp(a12, bl, c.dim_a)
            a14 = meet(*B, q, a13)
            segs += [(a12, a13, 0, 0), (a13, a14, 0, 0), (bl, tl, 0, 1), (tl, trr, 0, 1), (trr, br, 0, 1),
                     (H, ax, 3, 2), (bl, gl, 0, 2), (br, gr, 0, 2)]
        else:
            segs += [(bl, tl, 0, 1), (tl, trr, 0, 1), (trr, br, 0, 1), (H, ax, 3, 2), (bl, gl, 0, 2),
                     (br, gr, 0, 2)]
        if rnd(p['thk2'], 0.001) > 0:
            j0 = (R[0] + (p['joint'] - p['emb']) * u[0], R[1] + (p['joint'] - p['emb']) * u[1])
            segs.append((perp(R, j0, -r), perp(R, j0, r), 0, 3))
            joints.append(j0)
    return segs, tips, joints


class Area:
    pass


def box(segs):
    a = Area()
    a.xmin = a.ymin = 999.9
    a.xmax = a.ymax = -999.9
    for p, q, _, kind in segs:
        if kind == 3:
            continue
        for x, y in (p, q):
            if x < a.xmin: a.xmin = x
            if x > a.xmax: a.xmax = x
            if y < a.ymin: a.ymin = y
            if y > a.ymax: a.ymax = y
    return a


# ---- the drawing ------------------------------------------------------------------------------

class Out:
    def __init__(self, a):
        self.o, self.a = [], a

    def X(self, x, col):
        return col + tr((x - self.a.xmin) * self.a.s)

    def Y(self, y):
        return 6000 - tr((y - self.a.ymin) * self.a.s)

    def L(self, x1, y1, x2, y2, t=0, p=2):
        self.o.append('L %4d %4d %4d %4d %1d %1d' % (x1, y1, x2, y2, t, p))

    def K(self, x, y, size, text):
        self.o.append('K %4d %4d %4d %4d    0 2' % (x, y, size, size))
        self.o.append(text)


def frame(o, title):
    o.o += ['L  100  300 4000  300 0 3', 'L 4000  300 4000 6200 0 3', 'L 4000 6200  100 6200 0 3',
            'L  100 6200  100  300 0 3', 'L  100  500 4000  500 0 3', 'K  300  460  120  120    0 2', title]


def lvmark(o, x, y):
    for dx1, dy1, dx2, dy2 in ((0, 0, -25, -50), (-25, -50, 25, -50), (25, -50, 0, 0),
                               (-75, 10, 75, 10), (-50, 20, 50, 20), (-25, 30, 25, 30)):
        o.o.append('L %4d %4d %4d %4d 0 2' % (x + dx1, y + dy1, x + dx2, y + dy2))


def levels(o, c, x, mode, ch):
    e = []
    names = ['H.H.W.L.', 'H.W.L.  ', 'L.W.L.  ', '%-8s' % c.tide_name]
    for t in range(4):
        if c.study[t] != 3:
            e.append((c.tide_lv[t], names[t], 1))
    if mode == 0:
        for lv in (c.sup_top, c.sup_btm, c.cw_btm, c.ground):
            e.append((lv, ' ' * 8, 2))
        if abs(c.mound - c.ground) >= 0.0001:
            e.append((c.mound, ' ' * 8, 2))
    for i in range(len(e) - 1):
        for j in range(i + 1, len(e)):
            if e[i][0] <= e[j][0]:
                e[i], e[j] = e[j], e[i]
    p = 0
    step = tr(1.6 * ch)
    for lv, name, kind in e:
        x0, y = x, o.Y(lv)
        x1 = x0 - ch // 2
        x2 = x1 - ch // 2
        y2 = p + step if y - p < step else y
        x3 = x2 - (ch // 2) * 20 - 150 if kind == 1 else x2 - (ch // 2) * 10
        p = y2
        if y2 == y:
            o.L(x0, y, x3, y)
        else:
            o.L(x0, y, x1, y)
            o.L(x1, y, x2, y2)
            o.L(x2, y2, x3, y2)
        o.K(x2 - (ch // 2) * 18, y2 - tr(0.2 * ch), ch, '%s %+8.3f' % (name, lv))
        if kind == 1:
            lvmark(o, x3 + ch // 2 + 75, y2)


def draw_outline(o, segs, col):
    for p, q, t, kind in segs:
        if kind == 2:
            continue
        o.L(o.X(p[0], col), o.Y(p[1]), o.X(q[0], col), o.Y(q[1]), t, 2)


def name(m):
    return 'SKK400' if m == 1 else 'SKK490'


def pile_table(o, c):
    ch2 = 60
    widths = [((n + 1) * ch2) // 2 for n in (4, 14, 4, 16, 20, 8)]
    xs = [0] * 7
    xs[6] = 4000
    for i in range(5, -1, -1):
        xs[i] = xs[i + 1] - widths[i]
    tl = lambda x1, y1, x2, y2: o.o.append('L %4d %4d %4d %4d 0 %1d' % (x1, y1, x2, y2, 2))
    y1 = 500 + tr(2.6 * ch2)
    head = [(None, None), ('   材    質   ', None), ('外径', '(mm)'), ('杭長さ (埋込長）', '      (m)       '),
            ('    厚み    (mm)    ', None), ('縦断方向', '間隔 (m)')]
    for i in range(6):
        tl(xs[i], 500, xs[i], y1)
        if head[i][0]: o.K(xs[i] + ch2 // 4, 500 + tr(1.2 * ch2), ch2, head[i][0])
        if head[i][1]: o.K(xs[i] + ch2 // 4, 500 + tr(2.4 * ch2), ch2, head[i][1])
    tl(xs[0], y1, 4000, y1)
    p = y1
    for k, pl in enumerate(c.piles):
        two = abs(pl['thk2']) >= 0.0001
        if two:
            y = p + tr(2.6 * ch2); ya = y - tr(0.8 * ch2); yb = y - tr(1.4 * ch2)
        else:
            y = p + tr(1.4 * ch2); ya = yb = y - tr(0.2 * ch2)
        y3 = yb + tr(1.2 * ch2)
        tl(xs[0], y, 4000, y)
        up, low = name(c.mat[k]), name(c.mat2[k])
        for i in range(6):
            tl(xs[i], p, xs[i], y)
            x = xs[i] + ch2 // 4
            if i == 0:
                o.K(x, ya, ch2, '前杭' if k == 0 else '後杭')
            elif i == 1:
                if two and c.mat[k] != c.mat2[k]:
                    o.K(x, ya, ch2, '鋼管杭'); o.K(x, yb, ch2, '      (%s)' % up); o.K(x, y3, ch2, '      (%s)' % low)
                else:
                    o.K(x, ya, ch2, '鋼管杭(%s)' % up)
            elif i == 2:
                o.K(x, ya, ch2, '%4.0f' % (pl['dia'] * 1000))
            elif i == 3:
                o.K(x, ya, ch2, ' %6.3f (%6.3f)' % (pl['len'], pl['emb']))
            elif i == 4:
                if two:
                    o.K(x, yb, ch2, '%6.3f～%6.3f  %4.1f' % (0, pl['joint'], pl['thk1']))
                    o.K(x, y3, ch2, '%6.3f～%6.3f  %4.1f' % (pl['joint'], pl['len'], pl['thk2']))
                else:
                    o.K(x, yb, ch2, '%6.3f～%6.3f  %4.1f' % (0, pl['len'], pl['thk1']))
            else:
                o.K(x, ya, ch2, '  %6.3f' % c.pitch)
        p = y


def soil(o, c, x, mode, ch, col):
    xm = tr(((c.piles[0]['pos'] + c.piles[1]['pos']) / 2 + c.pts[0][0] - o.a.xmin) * o.a.s) + col
    xs = [x, 3900 - 12 * ch]
    for q in range(2):
        lay = c.soil[q]
        if not lay:
            continue

        def boundary(lv):
            y = o.Y(lv)
            if q == 0: o.L(200, y, xm, y, 2, 2)
            else: o.L(xm, y, 3900, y, 2, 2)
            o.K(xs[q] + ch, y - tr(0.2 * ch), ch, '%+8.3f' % lv)
            return y
        p = boundary(lay[0]['lv'])
        for j, l in enumerate(lay):
            if j < len(lay) - 1:
                y = boundary(lay[j + 1]['lv'])
                m = idiv(y + p, 2)
            else:
                y, m = p, p + 2 * ch
            p = y
            if mode != 1:
                if abs(l['c0']) < 0.0001:
                    o.K(xs[q] + 4 * ch, m, ch, '砂質土'); o.K(xs[q] + 4 * ch, m + tr(1.2 * ch), ch, 'N=%1.0f' % l['n'])
                else:
                    o.K(xs[q] + 4 * ch, m, ch, '粘性土')
                    o.K(xs[q] + 4 * ch, m + tr(1.2 * ch), ch, 'C=%1.3f+%1.3fZ' % (l['c0'], l['k']))


def marks(o, c, col, ch):
    for pl in c.piles:
        th = pl['ang']
        if rnd(th, 1) == 0:
            continue
        al = (270 - th) * math.pi / 180
        R = (c.pts[0][0] + pl['pos'], c.pts[0][1])
        lb = pl['len'] - pl['emb']
        T = (R[0] + lb * math.cos(al), R[1] + lb * math.sin(al))
        P = meet(*hline(c.ground), R, T)
        X, Y = o.X(P[0], col), o.Y(P[1])
        text = '%1.0fﾟ' % abs(th)
        w = (len(text.encode('cp932')) * ch) // 2
        h = max(tr(w / math.tan(abs(th) * math.pi / 180)), 3 * ch)
        o.L(X, Y, X, Y + h + ch // 2)
        q = (X + tr(h * math.cos((th + 90) * math.pi / 180)), Y + tr(h * math.sin((th + 90) * math.pi / 180)))
        if th > 0:
            o.o.append('P %4d %4d %4d %4d %4d %4d 2' % (q[0], q[1], X, Y, X, Y + h))
            o.K(X - w, Y + h + tr(1.2 * ch), ch, text)
        else:
            o.o.append('P %4d %4d %4d %4d %4d %4d 2' % (X, Y + h, X, Y, q[0], q[1]))
            o.K(X + 5, Y + h + tr(1.2 * ch), ch, text)


def joint_labels(o, segs, joints, col, ch):
    k = 0
    for p, q, t, kind in segs:
        if kind != 3:
            continue
        o.K(o.X(q[0], col) + ch // 2, o.Y(q[1]) + ch // 2, ch, '継手位置 %-7.3f' % joints[k][1])
        k += 1


def start(c, name, title):
    """The cross-section, its extents, and the drawing's head and frame."""
    segs, tips, joints = outline(c)
    o = Out(box(segs))
    o.o += [name, '46  64']
    frame(o, title)
    return segs, tips, joints, o.a, o


def knt(c):
    segs, tips, joints, a, o = start(c, 'zm_knt.pzk      検討条件図', '《 検 討 条 件 図 》')
    ch = 70
    cw = [(ch * 22) // 2 + 150, 2 * ch, 0]
    cw[2] = 3700 - cw[0] - cw[1]
    w, h = a.xmax - a.xmin, a.ymax - a.ymin
    a.s = cw[2] / w if cw[2] / w < 4700 / h else 4700 / h
    a.ymin -= (4700 - h * a.s) / 2 / a.s
    cw[2] = tr(w * a.s / 10 + 1) * 10
    cx = [idiv(3700 - sum(cw), 2) + 200]
    cx += [cx[0] + cw[0], cx[0] + cw[0] + cw[1]]
    levels(o, c, cx[0] + cw[0], 0, ch)
    draw_outline(o, segs, cx[2])
    pile_table(o, c)
    soil(o, c, cx[0], 0, ch, cx[2])
    marks(o, c, cx[2], ch)
    joint_labels(o, segs, joints, cx[2], ch)
    for t in tips:
        o.K(o.X(t[0], cx[2]) + ch, o.Y(t[1]) + ch // 2, ch, '%-7.3f' % t[1])
    return o.o


def fsk(c):
    segs, tips, joints, a, o = start(c, 'zm_fsk.pzk      腐食速度図', '《 腐 食 速 度 》')
    ch = 60
    cw = [810, 120, 400, 120, 0, 120, 400]
    cw[4] = 3700 - sum(cw)
    w, h = a.xmax - a.xmin, a.ymax - a.ymin
    a.s = min(cw[4] / w, 5000 / h)
    a.ymin -= (5000 - h * a.s) / 2 / a.s
    cw[4] = tr(w * a.s / 10 + 1) * 10
    cx = [idiv(3700 - sum(cw), 2) + 200]
    for k in range(1, 7):
        cx.append(cx[k - 1] + cw[k - 1])
    levels(o, c, cx[0] + cw[0], 1, ch)
    draw_outline(o, segs, cx[4])
    soil(o, c, cx[0], 1, ch, cx[4])
    marks(o, c, cx[4], ch)
    pile_table(o, c)
    for side in range(2):
        rows = c.fsk[side]
        if not rows:
            continue
        col = 2 if side == 0 else 6
        lx, rx = cx[col], cx[col] + cw[col]
        tx = lx + 30 if side == 0 else rx - 300
        av = o.Y(rows[0][0])
        o.L(lx, av, rx, av)
        o.K(tx, av - 12, 60, '%+6.3fm' % rows[0][0])
        cl = av
        for top, btm, rate in rows:
            f = o.Y(btm)
            if 168 < f - cl:
                o.L(lx, f, rx, f)
                cl = f
                shifted = False
            else:
                if side == 0:
                    o.L(rx, f, rx - 30, f); o.L(rx - 30, f, rx - 60, cl + 168); o.L(rx - 60, cl + 168, lx, cl + 168)
                else:
                    o.L(lx, f, lx + 30, f); o.L(lx + 30, f, lx + 60, cl + 168); o.L(lx + 60, cl + 168, rx, cl + 168)
                cl += 168
                shifted = True
            o.K(tx, cl - 12, 60, '%+6.3fm' % btm)
            ax = rx - 15 if side == 0 else lx + 15
            o.o.append('Y %4d %4d %4d %4d %4d %4d %1d' % (ax, av, ax, f, 50, 30, 2))
            o.K(tx, cl - 90 if shifted else idiv(av + cl, 2), 60, '%5.3fmm/年' % rate)
            av = f
    joint_labels(o, segs, joints, cx[4], ch)
    return o.o


if __name__ == '__main__':
    case = read(sys.argv[1])
    out = knt(case) if sys.argv[2] == 'knt' else fsk(case)
    sys.stdout.buffer.write(''.join(l + '\r\n' for l in out).encode('cp932'))

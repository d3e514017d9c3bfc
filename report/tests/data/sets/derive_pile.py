#!/usr/bin/env python3
"""Derives the pile lists CW_07KUI.PDT and CW_nnHAN.PDT from the engine's result files, without
MVQKEEKA.

A check for the golden pile lists <set>_CW_07KUI.PDT and <set>_CW_nnHAN.PDT: after KOBU ran in a
folder, run
    derive_pile.py FOLDER OUTDIR
and compare the lists it writes byte for byte with those MVQKEEKA wrote in FOLDER. The values are
taken from kuihan.sik, kuihan2.sik and a few switches and tables of cwall.sik, walked line by
line in the order the engine writes them (lines beginning with "$" are comments; the cwall.sik
blocks are found after their comment lines). Nothing here is shared with the report program, so
a fault in its readers or in the chapters' choices of pages, fields and formats shows as a
difference. The title is PROJECT1 and the date 24/05/17 14:03:09, as the report tests give them.
"""
import os
import sys

from derive_kekka import Walk, data_lines

DATE = '  24   5  17  14   3   9        PROJECT1'
GRADE = {1: 'SKK400', 2: 'SKK490'}


def raw_lines(path):
    with open(path, 'rb') as f:
        text = f.read().decode('cp932')
    return text.replace('\r\n', '\n').split('\n')


def f(v):
    return float(v)


def fit(width, decimals, v):
    """The value in a field of width columns: fewer decimals before a cut, the page never loses a digit."""
    for d in range(decimals, -1, -1):
        t = '%*.*f' % (width, d, v)
        if len(t) <= width:
            return t
    return '%*.*e' % (width, max(0, width - 7), v)


def ls(text, width):
    """C's "%-Ns": padded to width bytes of cp932."""
    return text + ' ' * max(0, width - len(text.encode('cp932')))


class Cwall:
    def __init__(self, folder):
        d = data_lines(os.path.join(folder, 'cwall.sik'))
        g = d[:11]
        self.pile_rows = int(g[0][6])
        self.joint_red = f(g[7][5])
        self.steel_gr = [int(g[8][0]), int(g[8][1])]
        self.steel_gr2 = [int(g[8][9]), int(g[8][10])]
        self.joint_sw = [int(g[8][11]), int(g[8][12])]
        self.mt_mode = int(g[10][0])
        self.cwwt_sw = int(g[10][1])
        raw = raw_lines(os.path.join(folder, 'cwall.sik'))
        # the pile sizes: two lines after their comment; the inclination is the eighth field
        k = next(i for i, l in enumerate(raw) if l.startswith('$杭の寸法'))
        self.kui_ang = [f(raw[k + 1].split()[7]), f(raw[k + 2].split()[7])]
        # the walls (mm) and the change position as typed (from the pile head, m): fields 5 to 7
        self.wall1 = [f(raw[k + 1 + p].split()[4]) for p in range(2)]
        self.wall2 = [f(raw[k + 1 + p].split()[5]) for p in range(2)]
        self.change_at = [f(raw[k + 1 + p].split()[6]) for p in range(2)]
        # the corrosion ranges: per side a comment, two values, the count, the rows
        k = next(i for i, l in enumerate(raw) if l.startswith('$腐食率の影響範囲'))
        rest = [l.split() for l in raw[k + 1:] if l and not l.startswith('$')]
        w = Walk(rest)
        w.skip(1)
        self.z_top = []
        for s in range(2):
            w.skip(1)
            n = int(w.next()[0])
            rows = [w.next() for _ in range(n)]
            self.z_top.append(f(rows[0][0]) if rows else 0.0)


def stress_rows(w):
    l1, l2, l3, l4, l5 = (w.next() for _ in range(5))
    return dict(n_ax=f(l1[1]), m_bd=f(l1[2]), buck_l=f(l1[3]), gyr_r=f(l1[4]), slend=f(l1[5]),
                sig_ba=f(l1[6]), sig_ca=f(l1[7]), a_sec=f(l2[0]), z_sec=f(l2[1]), sig_n=f(l2[2]),
                sig_bc=f(l2[3]), chk=f(l3[0]), sig_t=f(l3[1]), ck=[int(v) for v in l4[:9]], slope=f(l4[9]),
                numer=f(l5[0]), cw_wt=f(l5[1]))


class Kuihan:
    def __init__(self, folder):
        w = Walk(data_lines(os.path.join(folder, 'kuihan.sik')))
        w.skip(11)
        self.cases, self.piles = (int(v) for v in w.next()[:2])
        l = w.next()
        self.tip, self.install = int(l[0]), int(l[1])
        self.kua = []
        for _ in range(self.piles):
            v = [f(x) for x in w.next()[:12]]
            self.kua.append(dict(dia=v[0], thk1=v[1], plen=v[2], prot=v[3], inert1=v[4], area1=v[5], xpos=v[6],
                                 incl=v[7], thk2=v[8], inert2=v[9], area2=v[10], jpos=v[11]))
        self.kub = []
        for _ in range(self.piles):
            n = int(w.next()[0])
            self.kub.append([[f(x) for x in w.next()[:7]] for _ in range(n)])
        self.case = []
        for c in range(self.cases):
            h = w.next()
            case = dict(name=h[0], level=f(h[1]), kind=int(h[2]), side=int(h[3]))
            case['ll'] = [f(x) for x in w.next()[:self.piles]]
            l = w.next()
            case['sum_li'], case['g_ctr'] = f(l[0]), f(l[1])
            l = w.next()
            case.update(v_x=f(l[0]), h_y=f(l[1]), v_tot=f(l[2]), x_res=f(l[4]), e_ecc=f(l[5]), m_grp=f(l[6]))
            case['layers'] = []
            for _ in range(self.piles):
                n = int(w.next()[0])
                case['layers'].append([[f(x) for x in w.next()[:3]] for _ in range(n)])
            case['springs'] = [[f(x) for x in w.next()[:5]] for _ in range(self.piles)]
            case['ext'] = [f(x) for x in w.next()[:6]]
            case['head'], case['star'] = [], []
            for _ in range(self.piles):            # the head values, then V*, H*, M* of the pile
                case['head'].append([f(x) for x in w.next()[:8]])
                vs, hs, ms = (f(x) for x in w.next()[:3])
                case['star'].append([hs, vs, ms])
            w.skip(1)
            case['kms'] = []
            for _ in range(self.piles):
                n = int(w.next()[1])
                pts = [w.next() for _ in range(n)]
                m = dict(pit=[f(p[0]) for p in pts], dlt=[f(p[1]) for p in pts], mom=[f(p[2]) for p in pts],
                         sen=[f(p[3]) for p in pts], momp=[f(p[5]) for p in pts])
                l = w.next()
                m.update(xf=f(l[0]), mf=f(l[1]), xp=f(l[2]), mp=f(l[3]))
                l = w.next()
                m.update(rot=f(l[0]), disp=f(l[1]), xh=f(l[4]), mh=f(l[5]))
                case['kms'].append(m)
            self.case.append(case)
        for c in range(self.cases):
            h = w.next()
            self.case[c]['kind2'], self.case[c]['uplift'] = int(h[2]), int(h[4])
            w.skip(1)
            self.case[c]['kou'] = [stress_rows(w) for _ in range(self.piles)]
            w.skip(1)
            self.case[c]['kour'] = [stress_rows(w) for _ in range(self.piles)]


def severity(r):
    """The severer of a record's two checks: the combined ratio and |sigma_t - sigma_bt| against
    the allowable bending stress."""
    return max(r['chk'], r['sig_t'] / r['sig_ba'] if r['sig_ba'] > 0 else 0.0)


def grade_of(cw, p, r):
    """The steel a record was checked in: the grade below the pile's thickness change where the
    record carries that grade's allowable stress, else the pile's own grade."""
    g2 = cw.steel_gr2[p]
    if cw.joint_sw[p] and g2 != cw.steel_gr[p] and r['ck'][1] == (140 if g2 == 1 else 185):
        return GRADE[g2]
    return GRADE[cw.steel_gr[p]]


class Kuihan2:
    """The section checks, with consecutive sections of equal area merged."""

    def __init__(self, folder, cases):
        w = Walk(data_lines(os.path.join(folder, 'kuihan2.sik')))
        head = w.next()
        self.ork_sw = int(head[0])
        counts = [int(head[3]), int(head[4])]
        secs = [[dict() for _ in range(n)] for n in counts]     # section values (last case's)
        recs = [[[None] * counts[p] for _ in range(cases)] for p in range(2)]
        for c in range(cases):
            for p in range(2):
                for j in range(counts[p]):
                    l1, l2, l3, l4, l5 = (w.next() for _ in range(5))
                    secs[p][j] = dict(s_bl=f(l1[3]), s_r=f(l1[4]), s_slend=f(l1[5]), s_area=f(l2[0]),
                                      s_z=f(l2[1]), s_len=f(l2[3]))
                    recs[p][c][j] = dict(n_ax=f(l1[1]), m_bd=f(l1[2]), sig_ba=f(l1[6]), sig_ca=f(l1[7]),
                                         sig_n=f(l2[4]), sig_bc=f(l2[5]), chk=f(l3[0]), sig_t=f(l3[1]),
                                         ck=[int(v) for v in l4[:9]], slope=f(l4[9]), numer=f(l5[0]),
                                         cw_wt=f(l5[1]))
        self.secs, self.recs = [], []
        for p in range(2):
            ks, kr = [], [[] for _ in range(cases)]
            for j in range(counts[p]):
                # One section: equal area and, in every case, the same steel; the joined section
                # shows its severest check.
                if ks and secs[p][j]['s_area'] == ks[-1]['s_area'] and \
                        all(recs[p][c][j]['ck'][1] == kr[c][-1]['ck'][1] for c in range(cases)):
                    ks[-1]['s_len'] += secs[p][j]['s_len']
                    ks[-1]['last'] = j
                    for c in range(cases):
                        if severity(recs[p][c][j]) > severity(kr[c][-1]):
                            kr[c][-1] = recs[p][c][j]
                else:
                    ks.append(dict(secs[p][j], last=j))
                    for c in range(cases):
                        kr[c].append(recs[p][c][j])
            self.secs.append(ks)
            self.recs.append(kr)


class List:
    def __init__(self, title):
        self.lines = [title, DATE]

    def add(self, *ls):
        self.lines += ls

    def fld(self, nn, text):
        self.lines.append('%02d  %s' % (nn, text))

    def bytes(self):
        return ''.join(l + '\r\n' for l in self.lines + ['$E']).encode('cp932')


def kui_list(cw, k):
    L = List('杭の諸元')
    joint = cw.joint_sw[0] + cw.joint_sw[1] != 0
    L.add('$M0 杭反力の算定', '$1  BLANK00.PFM', '$M1 鋼管杭の諸元', '$0  BLANK00.PFM', '$M2 設計条件',
          '$0  BLANK00.PFM', '$0  CW_KSHO6.PFM' if joint else '$0  CW_KSHO0.PFM')
    L.fld(0, ' 前杭 : %s  後杭 : %s ' % (ls(GRADE[cw.steel_gr[0]], 6), ls(GRADE[cw.steel_gr[1]], 6)))
    L.fld(2, ' 自  由' if k.tip == 1 else ' ヒンジ')
    L.fld(3, ' 打込鋼管' if k.install == 1 else ' 中堀鋼管')
    L.fld(4, ' %5.3f x 10$U5$Z         (N/mm$U2$Z)  ' % 2.0)
    if joint:
        L.fld(1, ''.join('       (%s)' % ls(GRADE[cw.steel_gr2[p]], 6) if cw.steel_gr2[p] != cw.steel_gr[p] else ' ' * 15
                         for p in range(2)))
    L.add('$0  BLANK00.PFM', '$M2 杭の諸定数 (腐食前)', '$0  BLANK00.PFM',
          '$0  CW_KSHO7.PFM' if joint else '$0  CW_KSHO5.PFM')
    for p in range(k.piles):
        a = k.kua[p]
        b = 20 * p
        # The walls and the change position are cwall.sik's, as typed; kuihan.sik gives the rest.
        a = dict(a, thk1=cw.wall1[p], thk2=cw.wall2[p], jpos=cw.change_at[p])
        for i, key, fm in [(1, 'dia', '%8.1f'), (2, 'plen', '%8.3f'), (3, 'prot', '%8.3f'), (4, 'incl', '%8.3f'),
                           (5, 'xpos', '%8.3f'), (6, 'thk1', '%8.3f'), (7, 'area1', '%8.1f'), (8, 'inert1', '%8.0f')]:
            L.fld(b + i, fm % a[key])
        for i, key, fm in [(9, 'thk2', '%8.3f'), (10, 'area2', '%8.1f'), (11, 'inert2', '%8.0f'), (12, 'jpos', '%8.3f')]:
            L.fld(b + i, fm % a[key] if cw.joint_sw[p] == 1 else '────')
    for p in range(k.piles):
        n = len(k.kub[p])
        if p == 0:
            L.add('$R  %2d' % (n + 6), '$0  BLANK00.PFM', '$M2 各層での杭の諸定数 (腐食後)', '$0  BLANK00.PFM',
                  '$0  CW_KSHO2.PFM', '00   〔前  杭〕')
        else:
            L.add('$R  %2d' % (n + 4), '$0  CW_KSHO2.PFM', '00   〔後  杭〕')
        for j, l in enumerate(k.kub[p]):
            L.add('$0  CW_KSHO3.PFM', '00  %2d層(%+7.3f～%+7.3f)' % (j + 1, l[0], l[1]))
            L.add('03  %8.3f' % l[2], '04  ' + fit(8, decimals_of(typed(l[3], 2, 3)), l[3]),
                  '05  ' + fit(8, decimals_of(typed(l[4], 2, 3)), l[4]), '06  %8.1f' % l[5], '07  %10.0f' % l[6])
        L.add('$0  BLANK00.PFM')
    L.add('$N3 腐食速度図', '$1' + ' ' * 18 + 'ZM_FSK.PZK', '$M1 杭反力の算定', '$1  CW_KSHO1.PFM',
          '$0  CW_KSHO4.PFM', '$0  CW_KSHO8.PFM')
    return L


def note(theta, side):
    if abs(theta) <= 0.001:
        return ''
    t = theta if side == 1 else -theta
    for lim, co in [(30, None), (20, '-0.051・θ+0.71'), (10, '-0.039・θ+0.95'), (0, '-0.034・θ+1.00'),
                    (-10, '-0.026・θ+1.00'), (-20, '-0.024・θ+0.98'), (-30, '-0.017・θ+0.84')]:
        if t > lim:
            return '' if co is None else "θ=%4.1fﾟ  Kh'= Kh・(%s)" % (-t, co)
    return ''


def moment_table(L, m, pile, pin, prot):
    label = '〔前 杭〕' if pile == 0 else '〔後 杭〕'
    pg = 'PMS' if pin else 'KMS'
    if pile == 0:
        L.add('$M3 最大モーメント及び 1m おきのモーメント・せん断力', '$1  BLANK00.PFM')
    L.add('$%d  CW_%s00.PFM' % (0 if pile == 0 else 1, pg), '00  ' + label, '$H  CW_%s00.PFM' % pg, '00  ' + label)
    x = m['pit']
    n = len(x)

    def place(xm):          # -1 before, i after row i, n - 1 after the table (also at the last depth)
        if n == 0 or x[0] > xm:
            return -1
        for i in range(n - 1):
            if x[i] <= xm < x[i + 1]:
                return i
        return n - 1

    def rows_at(pl):
        if not pin:
            if place(m['xf']) == pl:
                L.add('$0  CW_KMS01.PFM', '00  %9.3f ' % m['xf'], '02  %9.3f*' % m['mf'], '04  *Mmax ')
            return
        inside = 0 <= pl < n - 1
        if abs(m['xf'] - m['xp']) < 0.0001:
            if place(m['xf']) == pl:
                L.add('$0  CW_PMS01.PFM', '00  %9.3f ' % m['xf'], '02  %9.3f*' % m['mf'], '04  %9.3f*' % m['mp'],
                      '05  *Mmax' if inside else '05  *Mmax ')
            return
        for x_, key, m_ in [(m['xf'], '02', m['mf']), (m['xp'], '04', m['mp'])]:
            if place(x_) != pl:
                continue
            if pl == -1:      # before the table: nothing starred
                L.add('$0  CW_PMS01.PFM', '00  %9.3f ' % x_, '%s  %9.3f ' % (key, m_), '05  *Mmax ')
            elif inside:      # between rows: depth and value starred
                L.add('$0  CW_PMS01.PFM', '00  %9.3f*' % x_, '%s  %9.3f*' % (key, m_), '05  *Mmax ')
            else:             # after the table: the value starred
                L.add('$0  CW_PMS01.PFM', '00  %9.3f ' % x_, '%s  %9.3f*' % (key, m_), '05  *Mmax ')

    rows_at(-1)
    for i in range(n):
        L.add('$0  CW_%s01.PFM' % pg, '00  %9.3f ' % x[i], '01  %9.3f ' % m['dlt'][i], '02  %9.3f ' % m['mom'][i],
              '03  %9.3f ' % m['sen'][i])
        if pin:
            L.add('04  %9.3f ' % m['momp'][i])
        elif abs(x[i] - prot) < 0.0001:
            L.add('04  地表面')
        rows_at(i)
    L.add('$H  ', '$0  CW_%s02.PFM' % pg, '00  %9.6f' % m['rot'], '01  %7.3f' % m['disp'], '02  %7.3f' % m['xh'],
          '03  %9.3f' % (2 * m['mh']), '04  %9.3f' % m['mh'])


def allow_decimals(chk, ba, ca):
    """The decimals of the allowables beside the ratio: the fewest whose half unit h moves the ratio
    (taken as at least 1) by R h / min(ba, ca) no more than 0.0001."""
    r, a = max(abs(chk), 1.0), min(ba, ca)
    for d in range(0, 6):
        if a > 0 and r * 0.5 * 10 ** -d / a <= 0.0001:
            return d
    return 6


def shown(value, limit, vd, ld):
    """value and limit printed with vd and ld decimals, the value (then the limit) with more where
    the printed numbers would not stand as the computed ones do."""
    side = (value > limit) - (value < limit)
    for ml in range(0, 10):
        lt = '%.*f' % (ld + ml, limit)
        for mv in range(0, 10):
            vt = '%.*f' % (vd + mv, value)
            if (float(vt) > float(lt)) - (float(vt) < float(lt)) == side:
                return vt, lt
    return '%.*f' % (vd, value), '%.*f' % (ld, limit)


def stress_table(L, base, s):
    ad = allow_decimals(s['chk'], s['sig_ba'], s['sig_ca'])
    L.add('%02d  %10.3f' % (base + 1, s['n_ax']), '%02d  %10.3f' % (base + 2, s['m_bd']),
          '%02d  %10.1f' % (base + 3, s['buck_l']), '%02d  %10.1f' % (base + 4, s['gyr_r']),
          '%02d  %s' % (base + 5, fit(10, decimals_of(typed(s['slend'], 1, 3)), s['slend'])), '%02d  %10.*f' % (base + 6, ad, s['sig_ba']),
          '%02d  %10.*f' % (base + 7, ad, s['sig_ca']), '%02d  %10.1f' % (base + 8, s['a_sec']),
          '%02d  %10.0f' % (base + 9, s['z_sec']), '%02d  %10.0f' % (base + 10, s['sig_n']),
          '%02d  %10.0f' % (base + 11, s['sig_bc']))
    if s['n_ax'] >= 0:
        c = s['chk']
        vt, lt = shown(c, 1.0, 3, 3)
        L.add('%02d  %6s' % (base + 12, vt), '%02d  %s' % (base + 13, '≧' if c > 1.0 else '≦' if c == 1.0 else '< '),
              '%02d  %s ' % (base + 14, lt), '%02d  ' % (base + 15), '%02d  ' % (base + 16))
    else:
        t, a = s['sig_t'], s['sig_ba']
        vt, lt = shown(t, a, 0, ad)
        L.add('%02d  ' % (base + 12), '%02d  ' % (base + 13), '%02d  ' % (base + 14), '%02d  %5s' % (base + 15, vt),
              '%02d  %s%5s ' % (base + 16, '≧' if t > a else '≦' if t == a else '< ', lt))


def typed(v, least, most, width=0):
    """v with up to most decimals, its ending zeros dropped down to least: a value as typed."""
    t = '%.*f' % (most, v)
    while '.' in t and len(t) - t.index('.') - 1 > least and t.endswith('0'):
        t = t[:-1]
    return t.rjust(width)


def decimals_of(text):
    return len(text) - text.index('.') - 1 if '.' in text else 0


def allow(L, pile, grade, plain, s, red):
    title = ('前 杭(%s)' if pile == 0 else '後 杭(%s)') % grade
    ck, lr = s['ck'], s['slend']
    # σca as the stress table shows it; the factor with the typed percentage's decimals.
    sca = fit(8, allow_decimals(s['chk'], s['sig_ba'], s['sig_ca']), s['sig_ca'])
    factor = typed(red, 2, 6) if red is not None else None
    lrs = fit(7, decimals_of(typed(lr, 1, 3)), lr)   # L/r as the allowable took it
    if lr <= ck[0]:
        if plain and red is None:
            L.add('$0  CW_KORK02.PFM', '00  ' + title, '01  ' + lrs, '02  %3d' % ck[0], '03  ' + sca)
        else:
            L.add('$0  CW_KORK05.PFM', '00  ' + title, '01  ' + lrs, '02  %3d' % ck[0], '03  %4d' % ck[1],
                  '04  ' + sca)
            if plain:
                L.add('08  x ' + factor)
            elif red is not None:
                L.add('08  x 1.5 x ' + factor)
            else:
                L.add('08  x 1.5')
        return
    if lr <= ck[3]:
        L.add('$0  CW_KORK03.PFM' if plain else '$0  CW_KORK06.PFM', '00  ' + title, '01  %3d' % ck[0],
              '02  ' + lrs, '03  %3d' % ck[3], '04  %4d' % ck[4], '05  %4.2f' % s['slope'], '06  %2d)' % ck[0],
              '07  ' + sca)
    else:
        L.add('$0  CW_KORK04.PFM' if plain else '$0  CW_KORK07.PFM', '00  ' + title, '01  ' + lrs,
              '02  %3d' % ck[3], '03  %8.0f' % s['numer'], '04  %4d' % ck[8], '05  ' + sca)
    if red is not None:
        L.add('08  ・' + factor)


def below_joint(L, cw, k, c, plain):
    if cw.joint_sw[0] + cw.joint_sw[1] == 0:
        return
    kr = k.case[c]['kour']
    red = cw.joint_red / 100 if cw.joint_red < 100 else None
    L.add('$1  CW_KORK01.PFM',
          '00  〔継手位置〕(許容応力度は%s%%とする)' % typed(cw.joint_red, 1, 4, 4) if red is not None else '00  〔継手位置〕')
    L.add('$0  CW_KORK08.PFM')
    for p in range(2):
        if cw.joint_sw[p]:
            stress_table(L, 16 * p, kr[p])
    if cw.cwwt_sw == 1:
        L.add('$0  CW_KORKB.PFM', '01  %8.3f' % kr[0]['cw_wt'])
    L.add('$0  CW_KORK09.PFM')
    for p in range(2):
        if cw.joint_sw[p]:
            allow(L, p, GRADE[cw.steel_gr2[p]], plain, kr[p], red)


def han_list(cw, k, k2, c):
    h = k.case[c]
    kind = '波圧時' if h['kind'] == 0 else '地震時'
    side = [['波の山', '波の谷'], ['港外側', '港内側']][h['kind']][h['side'] - 1]
    L = List('杭反力/応力 %s %s %s' % (kind, h['name'], side))
    if c == 0:
        L.add('$M1 検討ケース毎の杭反力の算定', '$1  BLANK00.PFM')
    act = (['波の山が作用', '波の谷が作用'] if h['kind'] == 0 else ['港外側から作用', '港内側から作用'])[h['side'] - 1]
    up = '（揚圧力が作用）' if h.get('uplift') == 1 else ''
    L.add('$M2 %s  %s(%+7.3fm)  %s%s' % (kind, h['name'], h['level'], act, up))
    L.add('$0  BLANK00.PFM' if c == 0 else '$1  BLANK00.PFM', '$0' + ' ' * 18 + 'ZM_KGR%02d.PZK' % c)
    L.add('$M3 合力の偏心量', '$0  CW_KGRK02.PFM', '00  %6.3f' % h['ll'][0], '01  %6.3f' % h['ll'][1],
          '02  %3d' % k.piles, '03  %6.3f' % h['sum_li'], '04  %6.3f' % h['g_ctr'], '05  ' + fit(9, 3, h['v_x']),
          '06  ' + ('+' if h['h_y'] >= 0 else '-') + fit(9, 3, abs(h['h_y'])), '07  ' + fit(8, 3, h['v_tot']),
          '08  %6.3f' % h['x_res'], '09  %6.3f' % h['e_ecc'], '10  ' + fit(9, 3, h['m_grp']),
          ('11  -%6.3f' % h['x_res']) if h['x_res'] >= 0 else ('11  +%6.3f' % -h['x_res']),
          ('12  %6.3f  ' % h['e_ecc']) if h['e_ecc'] >= 0 else ('12  (%6.3f)' % h['e_ecc']))
    # springs
    notes = [note(cw.kui_ang[q], h['side']) for q in range(2)]
    shown = [False, False]
    nl = [len(h['layers'][0]), len(h['layers'][1])]
    L.add('$M3 各杭のバネ常数', '$1  BLANK00.PFM', '$0  CW_KBET01.PFM')
    for a in range(max(nl)):
        if a < nl[0] and a < nl[1]:
            L.add('$0  CW_KBET02.PFM')
        elif a < nl[0]:
            L.add('$0  CW_KBET04.PFM')
        else:
            L.add('$0  CW_KBET05.PFM')
        for q in range(2):
            if a < nl[q]:
                l = h['layers'][q][a]
                L.add('%02d  %2d' % (4 * q, a + 1), '%02d  %8.3f' % (4 * q + 1, l[0]), '%02d  %10.1f' % (4 * q + 2, l[1]),
                      '%02d  %8.6f' % (4 * q + 3, l[2]))
        for q in range(2):
            if a == nl[q] and notes[q]:
                L.add('%02d  %s' % (10 + q, notes[q]))
                shown[q] = True
    if notes[0] or notes[1]:
        L.add('$0  CW_KBET03.PFM')
        for q in range(2):
            if notes[q] and not shown[q]:
                L.add('%02d  %s' % (10 + q, notes[q]))
    L.add('$0  BLANK00.PFM', '$0  CW_KBET07.PFM')
    for q in range(2):
        for j in range(5):
            L.add('%2d  %12.3f' % (5 * q + j, h['springs'][q][j]))
    # reactions
    e = h['ext']
    L.add('$M3 杭反力及び杭頭作用力', '$1  BLANK00.PFM', '$0  CW_KHAN00.PFM', '00  %10.3f' % e[0], '01  %10.3f' % e[1],
          '02  %10.3f' % e[2], '$0  CW_KHAN01.PFM')
    for q in range(2):
        for j in range(3):
            L.add('%02d  %10.3f' % (3 * q + 3 + j, h['star'][q][j]))
    L.add('$0  CW_KHAN02.PFM', '09  %8.3f' % e[3], '10  %8.3f' % e[4], '11  %9.6f' % e[5], '$0  CW_KHAN03.PFM')
    for q in range(2):
        for j in range(8):
            L.add('%02d  %10.3f' % (8 * q + j + 12, h['head'][q][j]))
    # The fixed-end moment of the loads along each pile about its head: M0 = M* - x V*.
    L.add('$0  CW_KHAN04.PFM')
    for q in range(2):
        L.add('%02d  %10.3f' % (q, h['star'][q][2] - k.kua[q]['xpos'] * h['star'][q][1]))
    for b in range(2):
        moment_table(L, h['kms'][b], b, cw.mt_mode != 0, k.kua[b]['prot'])
        L.add('$1' + ' ' * 18 + 'ZM_MT%02d%1d.PZK' % (c, b))
    # stresses
    plain = h['kind2'] == 0 and h['uplift'] == 2
    why = {(False, False): '', (True, False): '（地震時）', (False, True): '（揚圧力が作用）',
           (True, True): '（地震時，揚圧力が作用）'}[(h['kind2'] != 0, h['uplift'] == 1)]
    L.add('$M3 杭応力の算定' + why, '$1  BLANK00.PFM')
    if k2.ork_sw == 0:
        L.add('$0  CW_KORK08.PFM')
        for p in range(2):
            stress_table(L, 16 * p, h['kou'][p])
        if cw.cwwt_sw == 1:
            L.add('$0  CW_KORKA.PFM', '01  %8.3f' % h['kou'][0]['cw_wt'])
        L.add('$0  CW_KORK09.PFM')
        for p in range(2):
            allow(L, p, grade_of(cw, p, h['kou'][p]), plain, h['kou'][p], None)
    else:
        top = list(cw.z_top)

        def row(p, s):
            r = dict(k2.recs[p][c][s])
            sec = k2.secs[p][s]
            r.update(buck_l=sec['s_bl'], gyr_r=sec['s_r'], slend=sec['s_slend'], a_sec=sec['s_area'], z_sec=sec['s_z'])
            return r

        # A section ends at the level the pile constants give the bottom of its last layer (taken
        # from the axis once); summing the sections' rounded lengths drifts on a raked pile.
        def bottom(p, s, top):
            last = k2.secs[p][s]['last']
            return k.kub[p][last][1] if last < len(k.kub[p]) else top - k2.secs[p][s]['s_len']

        n = [len(k2.secs[0]), len(k2.secs[1])]
        for s in range(min(n)):
            lo = [bottom(p, s, top[p]) for p in range(2)]
            L.add('$0  CW_KORK00.PFM' if s == 0 else '$1  CW_KORK00.PFM')
            for p in range(2):
                L.add('%02d  %+10.3f' % (2 * p + 33, top[p]), '%02d  %+10.3f' % (2 * p + 34, lo[p]))
            L.add('$0  CW_KORK08.PFM')
            for p in range(2):
                L.add('%02d  %+10.3f' % (2 * p + 33, top[p]), '%02d  %+10.3f' % (2 * p + 34, lo[p]))
                stress_table(L, 16 * p, row(p, s))
            if cw.cwwt_sw == 1:
                L.add('$0  CW_KORKA.PFM', '01  %8.3f' % row(0, s)['cw_wt'])
            L.add('$0  CW_KORK09.PFM')
            for p in range(2):
                allow(L, p, grade_of(cw, p, row(p, s)), plain, row(p, s), None)
            top = lo
        q = 0 if n[0] > n[1] else 1
        if n[0] != n[1] and (q == 0 or cw.pile_rows != 1):
            for s in range(min(n), max(n)):
                lo = bottom(q, s, top[q])
                name = '前  杭' if q == 0 else '後  杭'
                L.add('$1  CW_KORK10.PFM', '00  ' + ls(name, 6), '33  %+10.3f' % top[q], '34  %+10.3f' % lo,
                      '$0  CW_KORK11.PFM', '00  ' + ls(name, 6))
                stress_table(L, 0, row(q, s))
                if cw.cwwt_sw == 1 and q == 0:
                    L.add('$0  CW_KORKA.PFM', '01  %8.3f' % row(q, s)['cw_wt'])
                L.add('$0  CW_KORK09.PFM')
                allow(L, q, grade_of(cw, q, row(q, s)), plain, row(q, s), None)
                top[q] = lo
    below_joint(L, cw, k, c, plain)
    return L


def derive(folder, out):
    cw = Cwall(folder)
    k = Kuihan(folder)
    k2 = Kuihan2(folder, k.cases)
    with open(os.path.join(out, 'CW_07KUI.PDT'), 'wb') as fo:
        fo.write(kui_list(cw, k).bytes())
    for c in range(k.cases):
        with open(os.path.join(out, 'CW_%02dHAN.PDT' % (8 + c)), 'wb') as fo:
            fo.write(han_list(cw, k, k2, c).bytes())


if __name__ == '__main__':
    derive(sys.argv[1], sys.argv[2])

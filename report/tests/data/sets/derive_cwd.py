#!/usr/bin/env python3
"""Derives the curtain-wall list CW_nnCWD.PDT from the engine's result files, without MVQKEEKA.

A check for the golden lists <set>_CW_nnCWD.PDT: after KOBU ran in a folder, run
    derive_cwd.py FOLDER TITLE > expected.PDT
and compare it byte for byte with the list MVQKEEKA wrote there (the date line is the one the
tests write: TIMEDATE 24/05/17 14:03:09). The values come from cwall.sik (the design method, the
service life and the crack, chloride switches), kuihan.sik (the case count that numbers the
list), cwall2.sik (the curtain-plate record of the design method) and, for the limit-state
method, the binary files CW_SIYOU.SIK and CW_HIROU.SIK decoded with struct at their offsets.
Nothing is shared with the report program.
"""
import math
import os
import struct
import sys


def data_lines(folder, name):
    with open(os.path.join(folder, name), 'rb') as f:
        text = f.read().decode('cp932')
    return [l for l in text.replace('\r\n', '\n').split('\n') if l and not l.startswith('$')]


def c_int(tok):
    return int(float(tok)) if '.' in tok else int(tok)


class Out:
    def __init__(self):
        self.lines = []

    def __call__(self, line):
        self.lines.append(line)

    def f(self, nn, fmt, *v):
        self.lines.append('%02d  ' % nn + fmt % v)


def life_form(n):
    """Mantissa and exponent of a count of cycles."""
    if not n > 0:
        return 0.0, 0
    e = int(math.log10(n)) if n >= 1 else -int(-math.log10(n))
    m = n / 10.0 ** e
    if '%5.3f' % m == '10.000':
        m, e = 1.0, e + 1
    return m, e


def count_text(n):
    m, e = life_form(n)
    return '%5.3f x 10$U%-2d$Z' % (m, e)


# ---- the binary files --------------------------------------------------------------------

def i32s(b, off, n):
    return list(struct.unpack_from('<%di' % n, b, off))


def f64s(b, off, n):
    return list(struct.unpack_from('<%dd' % n, b, off))


def pairs(v):
    return [v[2 * k:2 * k + 2] for k in range(len(v) // 2)]


def siyou(folder):
    b = open(os.path.join(folder, 'CW_SIYOU.SIK'), 'rb').read()
    assert len(b) == 1184
    s = {'use': i32s(b, 0, 4), 'wave_sw': i32s(b, 16, 1)[0], 'kind': pairs(i32s(b, 24, 8))}
    s['name'] = [b[56 + 20 * k:76 + 20 * k].split(b'\0')[0].decode('cp932') for k in range(4)]
    for name, off in (('swl', 136), ('t', 296), ('l', 328), ('hb', 536), ('hmax', 568), ('a1', 600),
                      ('a2', 632), ('a3', 664), ('eta', 760), ('p1', 792), ('p2', 824), ('p3', 856),
                      ('pt', 888), ('eta_kh', 1024), ('ph', 1056), ('p1t', 1120), ('p2t', 1152)):
        s[name] = f64s(b, off, 4)
    s['w'] = pairs(f64s(b, 952, 8))
    return s


def hirou(folder):
    b = open(os.path.join(folder, 'CW_HIROU.SIK'), 'rb').read()
    assert len(b) == 10504
    h = {'n_lv': i32s(b, 0, 1)[0], 'wave_sw': i32s(b, 4, 1)[0], 'kind': pairs(i32s(b, 12, 40)),
         'swl': f64s(b, 176, 1)[0]}
    for name, off in (('hd', 216), ('t', 696), ('l', 856), ('ni', 1336), ('hb', 1536), ('hmax', 1696),
                      ('a1', 1856), ('a2', 2016), ('a3', 2176), ('eta', 2656), ('p1', 2816), ('p2', 2976),
                      ('p3', 3136), ('pt', 3296), ('eta_kh', 3944), ('ph', 4104), ('p1t', 4424),
                      ('p2t', 4584)):
        h[name] = f64s(b, off, 20)
    for name, off in (('w', 3616), ('mf', 4744), ('sf', 5064), ('sc', 5464), ('scf', 5784), ('ss1', 6104),
                      ('ss2', 6424), ('scf2', 6792), ('ds', 7112), ('life_c', 7480), ('neq_c', 7960),
                      ('life_s', 8392), ('neq_s', 8872), ('sa', 9304), ('life_v', 9656), ('neq_v', 10136)):
        h[name] = pairs(f64s(b, off, 40))
    for name, off in (('flag_c', 7800), ('flag_s', 8712), ('flag_v', 9976)):
        h[name] = pairs(i32s(b, off, 40))
    for name, off in (('sc_max', 6744), ('ds_max', 6760), ('sum_c', 8280), ('frd', 8296), ('fc_ratio', 8312),
                      ('sum_s', 9192), ('fsrd', 9208), ('fs_ratio', 9224), ('sa_max', 9624), ('sum_v', 10456),
                      ('vrcd', 10472), ('fv_ratio', 10488)):
        h[name] = f64s(b, off, 2)
    for name, off in (('sc_imax', 6776), ('ds_imax', 6784), ('sa_imax', 9640)):
        h[name] = i32s(b, off, 2)
    for name, off in (('b', 5424), ('d', 5408), ('k1f', 7456), ('kk', 7464), ('fcd_f', 7448), ('sp', 7472),
                      ('gc_f', 7432), ('gs_f', 8328), ('fud', 8344), ('alpha', 8360), ('ks', 8376),
                      ('ssp', 8384), ('gi_f', 9240), ('gb_f', 9248), ('fvcd_f', 9256), ('bd_f', 9264),
                      ('bp_f', 9272), ('bn_f', 9280), ('vcd_f', 9288), ('gbv_f', 9296)):
        h[name] = f64s(b, off, 1)[0]
    return h


# ---- the text files ----------------------------------------------------------------------

def switches(folder):
    d = data_lines(folder, 'cwall.sik')
    crack, chlor = (int(v) for v in d[-3].split())
    return {'sekkei': int(d[10].split()[4]), 'life': float(d[4].split()[0]), 'crack': crack, 'chlor': chlor,
            'chlor_sf': float(d[-2].split()[0])}


def case_count(folder):
    return int(data_lines(folder, 'kuihan.sik')[11].split()[0])


def cwall2_record(folder, sekkei, chlor):
    """The curtain-plate record of cwall2.sik: after the switch block, the two pile-head lines and
    the joint records (allowable stress: a count and per record a head line and five lines per
    pile; limit state: twelve lines for each load kind and pile)."""
    d = data_lines(folder, 'cwall2.sik')
    at = 11 + 2
    if sekkei == 0:
        at += 1 + int(d[at].split()[0]) * (1 + 5 * 2)
        return [l.split() for l in d[at:at + 4]]
    at += 2 * 2 * 12
    n = 20 if chlor == 2 else 19
    rec = d[at:at + n]
    return [rec[0]] + [l.split() for l in rec[1:]]


def stress_text(value, limit, decimals, width):
    """A stress as the plate page prints it against its allowable: right-aligned in six columns
    with the decimals asked for, and more (within the field's width) where it would print like its
    allowable though it lies on one side of it."""
    side = (value > limit) - (value < limit)
    lt = float('%.*f' % (decimals, limit))
    for d in range(decimals, decimals + 10):
        vt = '%.*f' % (d, value)
        if len(vt) > width:
            break
        if (float(vt) > lt) - (float(vt) < lt) == side:
            return '%6s' % vt
    return '%6.*f' % (decimals, value)


def derive_allow(o, rec):
    a, b, c, e = rec
    name, level, seismic, side = a[0], float(a[1]), int(a[2]), int(a[3])
    w, l, mmax, smax = (float(v) for v in a[4:8])
    h, d, dia, ab, pitch = float(b[0]), float(b[1]), int(b[2]), float(b[3]), float(b[4])
    as_, p, k, j, sc = (float(v) for v in c[:5])
    ss, tau, sca, ssa, taua = (float(v) for v in e[:5])
    acting = ['波の山が作用', '波の谷が作用', '港外側から作用', '港内側から作用'][side + 2 * seismic - 1]
    o('$1  CW_CWDM0.PFM    CW_CWDM0.PZK')
    o.f(0, '%s %s(%+7.3fm) %sする場合に発生する', '地震時' if seismic else '波圧時', name, level, acting)
    o.f(1, '%7.3f', w)
    o.f(2, '%6.3f', l)
    o.f(3, '%6.3f', 2 * l)
    o.f(4, '%7.3f', mmax)
    o.f(5, '%7.3f', smax)
    o.f(6, '%2d', dia)
    o.f(7, '%5.1f', pitch)
    o.f(8, '%5.1f', d)
    o.f(9, '%6.2f', ab)
    o.f(10, '%6.1f', as_)
    o.f(11, '%8.6f', p)
    o.f(12, '%5.3f', k)
    o.f(13, '%5.3f', j)
    o.f(14, '%s', stress_text(sc, sca, 2, 8))
    o.f(15, '%5.2f', sca)
    for nn, v, lim in ((16, sc, sca),):
        o.f(nn, '%s', '>  ' if v > lim else '≦ ')
        o.f(nn + 1, '%s', 'OUT' if v > lim else 'OK ')
    o.f(18, '%s', stress_text(ss, ssa, 0, 8))
    o.f(19, '%5.0f', ssa)
    o.f(20, '%s', '>  ' if ss > ssa else '≦ ')
    o.f(21, '%s', 'OUT' if ss > ssa else 'OK ')
    o.f(22, '%s', stress_text(tau, taua, 2, 9))
    o.f(23, '%5.2f', taua)
    o.f(24, '%s', '>  ' if tau > taua else '≦ ')
    o.f(25, '%s', 'OUT' if tau > taua else 'OK ')


def verdict_cell(nn, ok):
    return ('%02d      OK   ' if ok else '%02d     OUT   ') % nn


def wave_cells(r, i, goda):
    """The pressure values of a tide level or fatigue row; None where a dash stands."""
    if goda:
        return [r[k][i] for k in ('hb', 'a1', 'a2', 'a3', 'eta', 'p1', 'p2', 'p3')] + [r['w'][i][0], r['pt'][i],
                                                                                       r['w'][i][1]]
    cr, tr = r['kind'][i][0] == 1, r['kind'][i][1] == 1
    return [r['eta_kh'][i] if cr else None, r['ph'][i] if cr else None, r['p1'][i] if cr else None,
            r['p2'][i] if cr else None, None if cr else r['ph'][i], r['w'][i][0],
            r['p1t'][i] if tr else None, r['p2t'][i] if tr else None, None if tr else r['pt'][i], r['w'][i][1]]


def derive_limit(o, rec, sw, s, h):
    name = rec[0]
    v = [[float(x) for x in l] for l in rec[1:]]
    tide, kind, seis, zt = int(rec[1][0]), int(rec[1][1]), int(rec[1][2]), v[0][3]
    pw, ps, pin, psv = v[1]
    hh, l, gam, kh = v[2]
    gf, gi = v[3][0:3], v[3][3:6]
    gbm, gbv = v[4][0:3], v[4][3:6]
    q, m, sh = v[7], v[8], v[9]
    b, c, dc, d = v[10]
    no, pitch, as_, p = int(rec[12][0]), v[11][3], v[11][4], v[11][5]
    phi = v[11][1]
    mud, mr = v[12][0:2], v[12][2:4]
    bd, bp, bn, fvcd = v[13][0], v[13][1], v[13][2], v[13][3:5]
    vcd, vr = v[14][0:3], v[14][3:5]
    k1, k2, k3, kc, jc, sse, eps, wk = v[15]
    wc, wa, es, ec, nmod = v[16]
    vcd07, vr2 = v[17]
    # 1. design conditions
    o('$1  BLANK00.PFM')
    o('$M1 設計条件')
    o('$0  BLANK00.PFM')
    o('$0  CW_DKG00.PFM')
    o.f(2, '%s(%+7.3fm) %sが作用する場合に発生する', name, zt, '波の山' if kind in (0, 2) else '波の谷')
    o.f(3, '%4.2f', gf[0])
    o.f(4, '%7.3f', pw)
    o.f(5, '%7.3f', q[0])
    if seis == 1:
        o('$0  CW_DKG01.PFM')
        for nn, fmt, x in ((6, '%4.2f', hh / 100), (7, '%4.1f', gam), (8, '%4.2f', kh), (9, '%6.3f', pin),
                           (10, '%7.3f', ps), (11, '%4.2f', gf[1]), (12, '%7.3f', q[1])):
            o.f(nn, fmt, x)
    o('$0  CW_DKG02.PFM')
    o.f(13, '%4.2f', gf[2])
    o.f(14, '%7.3f', q[2])
    o.f(23, '%7.3f', psv)
    # 2. serviceability waves
    goda = s['wave_sw'] == 1
    o('$0  CW_DKG15.PFM' if goda else '$0  CW_DKG16.PFM')
    col = 0
    for t in range(4):
        if s['use'][t] != 1:
            continue
        base = 20 * col
        col += 1
        o('%02d  %8s' % (base, s['name'][t]))
        cells = [s['swl'][t], s['hmax'][t], s['t'][t], s['l'][t]] + wave_cells(s, t, goda)
        for k, x in enumerate(cells):
            o('%02d   ------ ' % (base + 1 + k) if x is None else '%02d  %8.3f' % (base + 1 + k, x))
    # 3. design forces
    o('$0  BLANK00.PFM')
    o('$M1 設計断面力')
    o('$0  CW_DKG13.PFM' if seis == 1 else '$0  CW_DKG14.PFM')
    for nn, fmt, x in ((5, '%7.3f', q[0]), (12, '%7.3f', q[1]), (14, '%7.3f', q[2]), (16, '%5.3f', l),
                       (17, '%7.3f', m[0]), (18, '%7.3f', sh[0]), (19, '%7.3f', m[1]), (20, '%7.3f', sh[1]),
                       (21, '%7.3f', m[2]), (22, '%7.3f', sh[2])):
        o.f(nn, fmt, x)
    # 4. member pages
    o('$M1 部材の検討')
    o('$1  BLANK00.PFM')
    o('$0  CW_DKG03.PFM    CW_DKG03.PZK')
    o('$0  CW_DKG04.PFM')
    o('$0  CW_DKG05.PFM    CW_DKG05.PZK' if sw['crack'] == 1 else '$0  CW_DKG06.PFM    CW_DKG06.PZK')
    o('$0  CW_DKG07.PFM')
    o('$0  CW_DKG08.PFM')
    if sw['chlor'] == 2:
        o('$0  CW_DKG25.PFM    CW_DKG25.PZK')
        o('$0  CW_DKG26.PFM')
        o('$0  CW_DKG27.PFM    CW_DKG27.PZK')
    cols = (0, 1) if seis == 1 else (0,)
    # 5. ultimate bending (a ratio equal to 1.0 passes)
    o('$1  CW_DKG17.PFM' if seis == 1 else '$1  CW_DKG18.PFM')
    for cc in cols:
        base = 20 * cc
        o('%02d  %9.3f' % (base, m[cc]))
        for k, x in ((1, b), (2, hh), (3, dc), (4, d)):
            o('%02d  %9.1f' % (base + k, x))
        o('%02d  %9s' % (base + 5, 'D%d' % no))
        o('%02d  %9.0f' % (base + 6, pitch))
        o('%02d  %9.2f' % (base + 7, as_))
        o('%02d  %9.6f' % (base + 8, p))
        o('%02d  %9.2f' % (base + 9, gbm[cc]))
        o('%02d  %9.3f' % (base + 10, mud[cc]))
        o('%02d  %9.2f' % (base + 11, gi[cc]))
        o(verdict_cell(base + 12, mr[cc] <= 1.0))
        o('%02d  %9.3f' % (base + 13, mr[cc]))
    # 6. ultimate shear
    o('$0  BLANK00.PFM')
    o('$0  CW_DKG19.PFM' if seis == 1 else '$0  CW_DKG20.PFM')
    for cc in cols:
        base = 20 * cc
        for k, x in ((0, sh[cc]), (1, bd), (2, bp), (3, bn), (4, fvcd[0])):
            o('%02d  %9.3f' % (base + k, x))
        o('%02d  %9.2f' % (base + 5, gbv[cc]))
        o('%02d  %9.3f' % (base + 6, vcd[cc]))
        o('%02d  %9.2f' % (base + 7, gi[cc]))
        o(verdict_cell(base + 8, vr[cc] <= 1.0))
        o('%02d  %9.3f' % (base + 9, vr[cc]))
    # 7. crack width (fails at equality)
    o('$0  BLANK00.PFM')
    vals = [('%9.3f', m[2]), ('%9.3f', k1)]
    if sw['crack'] != 1:
        vals += [('%9.3f', k2), ('%9.3f', k3)]
    vals += [('%9.1f', c), ('%9.1f', pitch), ('%9.1f', phi), ('%9.2f', nmod), ('%9.6f', kc), ('%9.6f', jc),
             ('%9.3f', sse), ('%9.2f', es), ('%9.2f', eps), ('%9.6f', wk), ('%9.6f', wc), ('%9.6f', wa)]
    o('$0  CW_DKG09.PFM' if sw['crack'] == 1 else '$0  CW_DKG10.PFM')
    for nn, (fmt, x) in enumerate(vals):
        o.f(nn, fmt, x)
    o(verdict_cell(len(vals), wk < wa))
    # 8. serviceability shear
    o('$0  BLANK00.PFM')
    o('$0  CW_DKG11.PFM')
    for nn, fmt, x in ((0, '%9.3f', sh[2]), (1, '%9.3f', bd), (2, '%9.3f', bp), (3, '%9.3f', bn),
                       (4, '%9.3f', fvcd[1]), (5, '%9.2f', gbv[2]), (6, '%9.3f', vcd[2]), (7, '%9.3f', vcd07)):
        o.f(nn, fmt, x)
    o(verdict_cell(9, vr2 <= 1.0))
    # 9. chloride
    if sw['chlor'] == 2:
        clim, c0, dk, d0, dd, cd, gi_cl, wl = v[18]
        o('$0  BLANK00.PFM')
        o('$0  CW_DKG12.PFM')
        ratio = gi_cl * cd / clim
        for nn, fmt, x in ((0, '%9.0f', sw['life']), (1, '%9.3f', d0), (2, '%9.3f', c0), (3, '%9.2f', sw['chlor_sf']),
                           (4, '%9.3f', dk), (5, '%9.3f', sse), (6, '%9.2f', es), (7, '%9.3f', eps),
                           (8, '%9.6f', wk), (9, '%9.6f', wa), (10, '%9.6f', wl), (11, '%9.3f', c),
                           (12, '%9.3f', dd), (13, '%9.3f', cd), (14, '%9.3f', clim), (15, '%9.2f', gi_cl),
                           (16, '%9.6f', ratio)):
            o.f(nn, fmt, x)
        o(verdict_cell(17, ratio <= 1.0))
    o('$0  BLANK00.PFM')
    derive_fatigue(o, h)


def label(n, i, j):
    if n >= 3 and i < 3:
        return ['波', 'の', '山' if j == 0 else '谷'][i]
    if n < 3 and i == 0:
        return '山' if j == 0 else '谷'
    return '  '


def derive_fatigue(o, h):
    n = h['n_lv']
    o('$M1 疲労限界状態の検討')
    o('$1  BLANK00.PFM')
    o('$0  CW_DKH00.PFM        CW_DKH00.PZK')
    o('$1  CW_DKH01.PFM')
    o('00  c) 波力及び設計荷重')
    o('$0  CW_DKH01.PFM')
    o('00      検討潮位  %8.3fm' % h['swl'])
    goda = h['wave_sw'] == 1
    for page in range((n + 4) // 5):
        o('$0  CW_DKH02.PFM' if goda else '$0  CW_DKH03.PFM')
        for col in range(5):
            i = 5 * page + col
            if i >= n:
                break
            base = 15 * col
            o('%02d  %8.0f' % (base, h['ni'][i]))
            cells = [h['hmax'][i], h['t'][i], h['l'][i]] + wave_cells(h, i, goda)
            for k, x in enumerate(cells):
                o('%02d   ------ ' % (base + 1 + k) if x is None else '%02d  %8.3f' % (base + 1 + k, x))
        o('$0  BLANK00.PFM')
    if goda:
        # Goda's pressures take Hmax, 1.8 times the typed H_D of a wave where the file's Hmax is
        # that, else H_D itself; the note names which, under the wave table.
        raised = sum(1 for i in range(n) if h['hd'][i] != 0 and abs(h['hmax'][i] - round(1.8 * h['hd'][i], 3)) < 1e-9)
        o('$0  CW_DKH22.PFM')
        tail = '(H$SD$Z : 各波の入力した波高、以下の表の H$SD$Z)'
        if raised == n:
            o('00    H$Smax$Z = 1.8・H$SD$Z   ' + tail)
        elif raised == 0:
            o('00    H$Smax$Z = H$SD$Z   ' + tail)
        else:
            o('00    H$Smax$Z = 1.8・H$SD$Z または H$SD$Z (入力による)  (H$SD$Z : 入力した波高、以下の表の H$SD$Z)')
    if n == 0:
        # No fatigue waves: no moments, lives or verdicts, the page that says no check was made.
        o('$0  CW_DKH21.PFM')
        o('$0  BLANK00.PFM')
        return
    # 12. moments
    o('$1  CW_DKH01.PFM')
    o('00  d) 曲げモーメント及び応力度')
    o('$0  CW_DKH04.PFM')
    o('$H  CW_DKH04.PFM')
    for j in range(2):
        for i in range(n):
            o('$0  CW_DKH05.PFM' if i == 0 else '$0  CW_DKH06.PFM')
            o.f(0, '%8.3f', h['hd'][i])
            for nn, key in ((1, 'w'), (2, 'mf'), (3, 'sc'), (4, 'scf')):
                o.f(nn, '%8.3f', h[key][i][j])
            o.f(5, '%10.3f', h['ss1'][i][j])
            o.f(6, '%10.3f', h['ss2'][i][j])
            o.f(99, '%s', label(n, i, j))
    o('$0  BLANK00.PFM')
    o('$H  ')
    # 13. bending fatigue
    o('$1  CW_DKH01.PFM')
    o('00  e) 曲げに対する設計疲労強度')
    o('$0  CW_DKH07.PFM')
    flags = []
    for base, mx, imax, life, flag in ((0, 'sc_max', 'sc_imax', 'life_c', 'flag_c'),
                                       (6, 'ds_max', 'ds_imax', 'life_s', 'flag_s')):
        for j in range(2):
            g = h[imax][j]
            fl = h[flag][g][j]
            flags.append(fl)
            nn = base + 3 * j
            o('%02d  %10.3f' % (nn, h[mx][j]))
            o.f(nn + 1, '%s %s  2.0 x 10$U6$Z', count_text(h[life][g][j]), '≦' if fl == 1 else '＞')
            o.f(nn + 2, '疲労破壊%s', 'する  ' if fl == 1 else 'しない')
    o('$0  CW_DKH01.PFM')
    o('00    疲労寿命が200万回を下回る部材について疲労に対する検討を行う' if 1 in flags
      else '00    疲労寿命は全て200万回を越えているため疲労に対する検討を省略する')
    o('$0  BLANK00.PFM')
    for j in range(2):
        if h['flag_c'][h['sc_imax'][j]][j] != 1:
            continue
        detail(o, h, n, j, 'CW_DKH08.PFM', 'コンクリート' + ('〔波の山〕', '〔波の谷〕')[j], 'scf2', 'life_c', 'flag_c',
               'neq_c')
        sum_page(o, 'CW_DKH10.PFM', '12         f$Srd$Z  (N/mm$U2$Z) ', h['sum_c'][j], h['frd'][j], h['sc_max'][j],
                 h['fc_ratio'][j], ['k$S1$Z  = %5.2f' % h['k1f'], 'K   = %5.2f' % h['kk'], 'f$Sd$Z  = %5.2f' % h['fcd_f'],
                                    'σ$Sp$Z = %5.2f' % h['sp'], 'γ$Sm$Z = %5.2f' % h['gc_f'],
                                    'γ$Si$Z = %5.2f' % h['gi_f'], 'γ$Sb$Z = %5.2f' % h['gb_f']])
    o('$0  BLANK00.PFM')
    for j in range(2):
        if h['flag_s'][h['ds_imax'][j]][j] != 1:
            continue
        detail(o, h, n, j, 'CW_DKH08.PFM', '鉄  筋' + ('〔波の山〕', '〔波の谷〕')[j], 'ds', 'life_s', 'flag_s', 'neq_s')
        sum_page(o, 'CW_DKH10.PFM', '12        f$Ssrd$Z  (N/mm$U2$Z) ', h['sum_s'][j], h['fsrd'][j], h['ds_max'][j],
                 h['fs_ratio'][j], ['α   = %6.3f' % h['alpha'], 'k    = %6.2f' % h['ks'], 'f$Sud$Z  = %6.2f' % h['fud'],
                                    'σ$Ssp$Z = %6.2f' % h['ssp'], 'γ$Sm$Z  = %6.2f' % h['gs_f'],
                                    'γ$Si$Z  = %6.2f' % h['gi_f'], 'γ$Sb$Z  = %6.2f' % h['gb_f']])
    # 16. shear forces
    o('$1  CW_DKH01.PFM')
    o('00  f) せん断力及びせん断耐力')
    o('$0  CW_DKH11.PFM')
    o('$H  CW_DKH11.PFM')
    for j in range(2):
        for i in range(n):
            o('$0  CW_DKH12.PFM' if i == 0 else '$0  CW_DKH13.PFM')
            o.f(0, '%8.3f', h['hd'][i])
            o.f(1, '%8.3f', h['w'][i][j])
            o.f(2, '%10.3f', h['sf'][i][j])
            o.f(99, '%s', label(n, i, j))
    o('$H  ')
    o('$0  BLANK00.PFM')
    o('$0  CW_DKH14.PFM')
    # The numbers of the page multiply out to the capacity in kN: the strength in kN/m2, the
    # width and depth in m (the file holds N/mm2 and cm).
    for nn, fmt, value in ((0, '%5.3f', h['bd_f']), (1, '%5.3f', h['bp_f']), (2, '%5.3f', h['bn_f']),
                           (3, '%5.1f', h['fvcd_f'] * 1000), (4, '%6.3f', h['b'] / 100), (5, '%5.3f', h['d'] / 100),
                           (6, '%4.2f', h['gbv_f']), (7, '%8.3f', h['vcd_f'])):
        o.f(nn, fmt, value)
    # 17. shear fatigue
    o('$1  CW_DKH01.PFM')
    o('00  g) せん断に対する設計疲労耐力')
    o('$0  CW_DKH15.PFM')
    vflags = []
    for j in range(2):
        g = h['sa_imax'][j]
        fl = h['flag_v'][g][j]
        vflags.append(fl)
        o('%02d  %10.3f' % (3 * j, h['sa_max'][j]))
        o.f(3 * j + 1, '%s %s  2.0 x 10$U6$Z', count_text(h['life_v'][g][j]), '≦' if fl == 1 else '＞')
        o.f(3 * j + 2, '疲労破壊%s', 'する  ' if fl == 1 else 'しない')
    o('$0  CW_DKH01.PFM')
    o('00    疲労寿命が200万回を下回る部材について疲労に対する検討を行う' if 1 in vflags
      else '00    疲労寿命は全て200万回を越えているため、疲労に対する検討を省略する')
    o('$0  BLANK00.PFM')
    for j in range(2):
        if vflags[j] != 1:
            continue
        detail(o, h, n, j, 'CW_DKH16.PFM', ('〔波の山〕', '〔波の谷〕')[j], 'sa', 'life_v', 'flag_v', 'neq_v')
        sum_page(o, 'CW_DKH17.PFM', None, h['sum_v'][j], h['vrcd'][j], h['sa_max'][j], h['fv_ratio'][j],
                 ['γ$Si$Z = %4.2f' % h['gi_f'], 'γ$Sb$Z = %4.2f' % h['gbv_f']])


def sum_page(o, page, label, total, strength, largest, ratio, factors):
    o('$0  ' + page)
    if label:
        o(label)
    o.f(0, '%s', count_text(total))
    o.f(1, '%10.3f', strength)
    o.f(2, '%10.3f', largest)
    o.f(3, '%10.3f', ratio)
    o.f(4, '%s', 'OK ' if ratio <= 1.0 else 'OUT')
    for k, text in enumerate(factors):
        o.f(5 + k, '%s', text)


def detail(o, h, n, j, page, title, value, life, flag, neq):
    o('$R  %d' % (n + 8))
    o('$0  ' + page)
    o('00  ' + title)
    for i in range(n):
        o('$0  CW_DKH09.PFM')
        o.f(0, '%8.3f', h['hd'][i])
        o.f(1, '%10.3f', h[value][i][j])
        o.f(2, '%s', count_text(h[life][i][j]))
        o.f(3, '%s', count_text(h['ni'][i] * 1000))
        if h[flag][i][j] == 1:
            o.f(4, '%s', count_text(h[neq][i][j]))
        else:
            o('04            $U  $Z')


def derive(folder, title):
    sw = switches(folder)
    o = Out()
    o('ｶｰﾃﾝｳｫｰﾙの断面計算')
    o('%4d%4d%4d%4d%4d%4d        %s' % (24, 5, 17, 14, 3, 9, title))
    o('$M0 カーテンウォールの断面計算')
    rec = cwall2_record(folder, sw['sekkei'], sw['chlor'])
    if sw['sekkei'] == 0:
        derive_allow(o, rec)
    else:
        derive_limit(o, rec, sw, siyou(folder), hirou(folder))
    o('$E')
    return 'CW_%02dCWD.PDT' % (case_count(folder) + 12), ''.join(l + '\r\n' for l in o.lines).encode('cp932')


if __name__ == '__main__':
    name, data = derive(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else 'PROJECT1')
    sys.stderr.write(name + '\n')
    sys.stdout.buffer.write(data)

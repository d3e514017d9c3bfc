#!/usr/bin/env python3
"""Derives the rigid-body check list CW_31GTC.PDT and the embedment-length list CW_33NIR.PDT from
the engine's result files, without MVQKEEKA.

A check for the golden lists <set>_CW_31GTC.PDT and <set>_CW_33NIR.PDT: after KOBU ran in a
folder, run
    derive_gtc_nir.py FOLDER SUP_BTM ANGLE_FRONT ANGLE_REAR OUT_DIR
with the level of the superstructure bottom (m) and the pile inclinations (degrees) read by hand
from the set's input; it writes both lists into OUT_DIR (the second only when K_NEIRE.SIK or
K_TUGIT.SIK exists) for a byte comparison with what MVQKEEKA wrote. KUINKR.DAT is read as eight
values and a 3 x 3 matrix; each embedment file as a case count, then per case and pile a block
of a name line, "seismic side pile level", "layers Xgl Lreq D0 limit E" and its layer lines. The
ratio passes when it reaches its limit; a pile's governing case is the first of its longest
required lengths (the first case when none is positive). Title PROJECT1, time 24/05/17 14:03:09.
"""
import math
import os
import sys

HEAD = '  24   5  17  14   3   9        PROJECT1'


def find(folder, name):
    for n in os.listdir(folder):
        if n.upper() == name:
            return os.path.join(folder, n)
    return None


def lines_of(path):
    text = open(path, 'rb').read().decode('cp932')
    return [l for l in text.replace('\r\n', '\n').split('\n')[:-1] if not l.startswith('$')]


def write(path, out):
    open(path, 'wb').write(''.join(l + '\r\n' for l in out).encode('cp932'))


def fit(width, places, value):
    # A value wider than its field loses decimals first, its leading digits never.
    for d in range(places, -1, -1):
        s = '%*.*f' % (width, d, value)
        if len(s) <= width:
            return s
    return '%*.*e' % (width, max(0, width - 7), value)


def gtc(folder, out_dir):
    l = lines_of(find(folder, 'KUINKR.DAT'))
    v = [float(x) for x in l[0].split()]
    a = [[float(x) for x in l[r].split()] for r in (1, 2, 3)]
    out = ['上部工剛体チェック', HEAD, '$N0 上部工剛体チェック', '$1  CW_GTC0.PFM']
    fm = [(6, 3), (6, 3), (7, 3), (5, 1), (9, 2), (6, 3), (8, 3), (5, 3)]
    vals = v[:3] + [v[3] / 1000000] + v[4:8]
    for k in range(8):
        out.append('%02d  %s' % (k, fit(fm[k][0], fm[k][1], vals[k])))
    r, lim = v[6], v[7]
    out.append('08  ' + ('＞ ' if r > lim else '≧ ' if r == lim else '≦ '))
    out.append('09  ' + ('OK ' if r >= lim else 'OUT'))
    for k in range(9):
        out.append('%02d  %s' % (20 + k, fit(11, 3, a[k // 3][k % 3])))
    out.append('$E')
    write(os.path.join(out_dir, 'CW_31GTC.PDT'), out)


def nir_table(path):
    l = lines_of(path)
    at = 0
    cases = int(l[at].split()[0]); at += 1
    rec = []
    for c in range(cases):
        row = []
        for p in range(2):
            at += 1   # name line
            at += 1   # seismic side pile level
            h = l[at].split(); at += 1
            m = int(h[0])
            layers = [[float(x) for x in l[at + k].split()] for k in range(m)]
            at += m
            row.append(dict(xgl=float(h[1]), lreq=float(h[2]), d0=float(h[3]), lim=float(h[4]), e=float(h[5]), layers=layers))
        rec.append(row)
    gov = []
    for p in range(2):
        best, g = 0.0, 0
        for c in range(cases):
            if rec[c][p]['lreq'] > best:
                best, g = rec[c][p]['lreq'], c
        gov.append(g)
    return rec, gov


def nir_part(out, rec, gov, cap98, cap99, last, sup_btm, ang):
    out.append('$1  KU_NEI0.PFM      KU_NEI0.PZK')
    out.append('00  %6.1f' % (rec[0][0]['e'] / 1000000))
    out.append('01  %4.2f' % rec[0][0]['lim'])
    out.append('98  ' + cap98)
    out.append('99  ' + cap99)
    for p in range(2):
        R = rec[gov[p]][p]
        out.append('$R  %2d' % (len(R['layers']) + 13))
        out.append('$0  KU_NEI1.PFM')
        out.append('99  %s  D = %6.1f (mm)' % ('[前  杭]' if p == 0 else '[後  杭]', R['d0'] * 1000))
        for k, y in enumerate(R['layers']):
            out += ['$0  KU_NEI2.PFM', '00  %4d' % (k + 1), '01  %8.3f' % y[0], '02  %8.1f' % y[1],
                    '03  %10.0f' % (y[2] * 100000000), '04  %8.6f' % y[3], '05  %10.6f' % y[4]]
        out += ['$0  KU_NEI3.PFM', '00  %8.3f' % R['lreq']]
        L = R['xgl'] + R['lreq']
        a = abs(ang[p])
        lv = L * math.cos(a * 3.141592653589793 / 180)
        out += ['$0  ' + last, '00  %8.3f' % R['xgl'], '01  %8.3f' % sup_btm, '02  %8.3f' % R['lreq']]
        if a < 0.0001:
            out.append('03  %8.3f = %8.3f m' % (L, sup_btm - lv))
        else:
            out.append('03  %8.3f x cos(%5.2f) =%8.3f m' % (L, a, sup_btm - lv))


def nir(folder, sup_btm, ang, out_dir):
    nei, tug = find(folder, 'K_NEIRE.SIK'), find(folder, 'K_TUGIT.SIK')
    if not nei and not tug:
        return
    out = ['杭の根入れ長(参考値)', HEAD, '$N0 杭の根入れ長(参考値)']
    if nei:
        rec, gov = nir_table(nei)
        nir_part(out, rec, gov, '【杭の根入れ長の算出】(参考値)', '杭の根入れ長', 'KU_NEI4.PFM', sup_btm, ang)
    if tug:
        rec, gov = nir_table(tug)
        nir_part(out, rec, gov, '【杭の断面変化位置の算出】(参考値)', '断面変化位置', 'KU_TUGI.PFM', sup_btm, ang)
    out.append('$E')
    write(os.path.join(out_dir, 'CW_33NIR.PDT'), out)


folder, sup_btm, a0, a1, out_dir = sys.argv[1:6]
gtc(folder, out_dir)
nir(folder, float(sup_btm), [float(a0), float(a1)], out_dir)

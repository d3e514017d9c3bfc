#!/usr/bin/env python3
"""Derives the input-conditions list CW_00SKJ.PDT and its pages CW_SKJ00.PFM to CW_SKJ05.PFM and
CW_SKJ.PFM from the engine's cwall.sik, without MVQKEEKA.

A check for the golden files <set>_CW_00SKJ.PDT, <set>_CW_SKJ*.PFM: after KOBU ran in FOLDER, run
    derive_skj.py FOLDER OUT
and compare the eight files written into OUT byte for byte with those MVQKEEKA wrote in FOLDER
(run with the tests' TIMEDATE 24/05/17 14:03:09 and title PROJECT1, which the date line below
assumes). The values are taken from cwall.sik by their place in the engine's head block and by
the engine's label lines; the page texts are the page formats typed again here. Every page's
count line is the number of its text lines; the seismic block of CW_SKJ.PFM takes the form of
CW_SKJ02.PFM, chosen by the seismic input mode (1: kh is the product of the three factors).
"""
import sys, math
d = sys.argv[1]; out = sys.argv[2]
raw = open(d + '/cwall.sik', 'rb').read().decode('cp932').replace('\r', '').split('\n')
g = raw[1:12]
f = [l.split() for l in g]
kijun = int(f[0][0]); fac = [float(x) for x in f[0][1:4]]; shindo = float(f[0][4]); seis_mode = int(f[0][5]); pile_rows = int(f[0][6])
l2 = g[1].split(); tide = [float(x) for x in l2[0:4]]; study = [int(x) for x in l2[4:8]]; tname = l2[8] if len(l2) > 8 else ''
sup_top, sup_btm = float(f[2][0]), float(f[2][1])
cw_btm, mound, ground = float(f[3][1]), float(f[3][2]), float(f[3][4])
life = float(f[4][0]); fck_sup, fck_cw = float(f[7][0]), float(f[7][1])
gr = [int(f[8][0]), int(f[8][1])]; gr2 = [int(f[8][9]), int(f[8][10])]
i = raw.index('$カーテンウオールタイプ'); cw_kind = int(raw[i+1].split()[0])
i = raw.index('$軸方向の外力の算定'); n = int(raw[i+1]); jisin = int(raw[i+2+n].split()[0])
fsk = []
for lab in ('$海側の杭の処理', '$陸側の杭の処理'):
    i = raw.index(lab); n = int(raw[i+2]); fsk.append([[float(x) for x in raw[i+3+k].split()] for k in range(n)])
print('kijun', kijun, 'seis', fac, shindo, seis_mode, 'rows', pile_rows, 'tide', tide, study, repr(tname), 'lv', sup_top, sup_btm, cw_btm, mound, ground, 'life', life, fck_sup, fck_cw, 'gr', gr, gr2, 'cwkind', cw_kind, 'jisin', jisin, 'fsk', fsk, file=sys.stderr)
name = {1: 'SKK400', 2: 'SKK490'}
def page(fn, lines, count=None, head=None):
    s = (head or fn) + '\n' + ('%d' % (len(lines) if count is None else count)) + '\n' + ''.join(l + '\n' for l in lines)
    open(out + '/' + fn, 'wb').write(s.replace('\n', '\r\n').encode('cp932'))
# list
datel = '%4d%4d%4d%4d%4d%4d        %s' % (24, 5, 17, 14, 3, 9, 'PROJECT1')
L = ['入力条件', datel, '$M0 設計条件', '$1  BLANK00.PFM', '$M1 形状寸法', '$0  CW_SKJ00.PFM', '$M1 潮位', '$0  CW_SKJ01.PFM']
if jisin > 0: L += ['$M1 設計震度', '$0  CW_SKJ02.PFM']
L += ['$M1 許容応力度', '$0  CW_SKJ03.PFM', '$M1 腐食速度', '$0  CW_SKJ04.PFM', '$M1 耐用年数', '$0  CW_SKJ05.PFM', '$N1 検討条件図', '$1' + ' ' * 18 + 'ZM_KNT.PZK', '$E']
open(out + '/CW_00SKJ.PDT', 'wb').write(''.join(l + '\r\n' for l in L).encode('cp932'))
has_mound = abs(mound - ground) >= 0.00001
p0 = ['', '   天端高                                                   %+7.3f m' % sup_top, '', '   上部工下端高                                             %+7.3f m' % sup_btm, '', '   カーテン版下端高                                         %+7.3f m' % cw_btm]
if has_mound: p0 += ['', '   マウンド天端高                                           %+7.3f m' % mound]
p0 += ['', '   地盤高                                                   %+7.3f m' % ground, '', '']
page('CW_SKJ00.PFM', p0, 12 if has_mound else 10)
fm = ['   H.H.W.L.                                                 %+7.3f m', '   H.W.L.                                                   %+7.3f m', '   L.W.L.                                                   %+7.3f m']
tl = []
for k in range(4):
    if study[k] == 3: continue
    tl.append('')
    tl.append(fm[k] % tide[k] if k < 3 else '   %-8s                                                 %+7.3f m' % (tname, tide[k]))
page('CW_SKJ01.PFM', tl + ['', ''], 2 + len(tl))
def floor3(x): return math.floor(x * 1000 + 0.001) / 1000  # down to 0.001 with a small tolerance
def seisf():
    p = fac[0] * fac[1] * fac[2]
    return ['                                               地域別震度    %5.2f' % fac[0], '                                             地盤種別震度    %5.2f' % fac[1], '                                               重要度係数    %5.2f' % fac[2], '                               %5.2f x%5.2f x%5.2f =%6.3f  =%5.2f' % (fac[0], fac[1], fac[2], floor3(p), shindo)]
if seis_mode == 1: page('CW_SKJ02.PFM', [''] + seisf() + ['', ''], 7)
else: page('CW_SKJ02.PFM', ['                                                             %5.2f' % shindo, '', ''], 3)
st = [140.0 if g_ == 1 else 185.0 for g_ in gr]; st2 = [140.0 if g_ == 1 else 185.0 for g_ in gr2]
pg = [name[1] if g_ == 1 else name[2] for g_ in gr]
cs, cc = fck_sup / 3.0 + 1.0, fck_cw / 3.0 + 1.0
def stress():
    s = []
    if jisin > 0:
        U = ' N/mm$U2$Z'
        s.append('                                                    波圧時        地震時')
        s.append('   上部工コンクリート                           %5.1f N/mm$U2$Z   %5.1f N/mm$U2$Z' % (cs, 1.5 * cs))
        if cw_kind == 0: s.append('   カーテンウォールコンクリート                 %5.1f N/mm$U2$Z   %5.1f N/mm$U2$Z' % (cc, 1.5 * cc))
        s.append('   鋼管杭   前杭 (%s)                       %5.1f N/mm$U2$Z   %5.1f N/mm$U2$Z' % (pg[0], st[0], 1.5 * st[0]))
        if gr2[0] != gr[0]: s.append('                 (%s)                       %5.1f N/mm$U2$Z   %5.1f N/mm$U2$Z' % (name[gr2[0]], st2[0], 1.5 * st2[0]))
        s.append('            後杭 (%s)                       %5.1f N/mm$U2$Z   %5.1f N/mm$U2$Z' % (pg[1], st[1], 1.5 * st[1]))
        if gr2[1] != gr[1]: s.append('                 (%s)                       %5.1f N/mm$U2$Z   %5.1f N/mm$U2$Z' % (name[gr2[1]], st2[1], 1.5 * st2[1]))
    else:
        s.append('                                                                  波圧時')
        s.append('   上部工コンクリート                                         %5.0f N/mm$U2$Z' % cs)
        if cw_kind == 0: s.append('   カーテンウォールコンクリート                               %5.0f N/mm$U2$Z' % cc)
        s.append('   鋼管杭   前杭 (%s)                                     %5.1f N/mm$U2$Z' % (pg[0], st[0]))
        if gr2[0] != gr[0]: s.append('                 (%s)                                     %5.1f N/mm$U2$Z' % (name[gr2[0]], st2[0]))
        s.append('            後杭 (%s)                                     %5.1f N/mm$U2$Z' % (pg[1], st[1]))
        if gr2[1] != gr[1]: s.append('                 (%s)                                     %5.1f N/mm$U2$Z' % (name[gr2[1]], st2[1]))
    return s
cnt3 = 6 + (cw_kind == 0) + (gr2[0] != gr[0]) + (gr2[1] != gr[1])
page('CW_SKJ03.PFM', stress() + ['', ''], cnt3)
def corr():
    s = []
    for r in range(pile_rows):
        s.append('   前  杭' if r == 0 else '   後  杭')
        for z in fsk[r]: s.append('                                         %+7.3f ～ %+7.3f   %5.3f mm/年' % (z[0], z[1], z[2]))
        s.append('')
    return s
page('CW_SKJ04.PFM', [''] + corr(), len(fsk[0]) + len(fsk[1]) + 5)
page('CW_SKJ05.PFM', ['                                                                %2.0f 年' % life], 1)
c = ['', '', '1.設計条件', '', '']; n = 1
c.append(' 1-%1d.形状寸法' % n); n += 1; c += p0
c.append(' 1-%1d.潮  位' % n); n += 1; c += tl
if jisin > 0:
    c += ['', '']
    if seis_mode == 1: c.append(' 1-%1d.設計震度' % n); c += seisf()
    else: c.append(' 1-%1d.設計震度                                                %5.2f' % (n, shindo))
    n += 1
c += ['', '', ' 1-%1d.許容応力度' % n]; n += 1; c += stress()
c += ['', '', ' 1-%1d.腐食速度' % n, '']; n += 1; c += corr()
c.append(' 1-%1d.耐用年数                                                   %2.0f 年' % (n, life))
page('CW_SKJ.PFM', c, None, 'cw_skj.pfm')

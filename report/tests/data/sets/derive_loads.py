#!/usr/bin/env python3
"""Derives the load chapters' lists CW_02YAT, CW_03DSA, CW_04BLK, CW_05TZN and CW_06GAI.PDT from
the engine's cwall.sik, without MVQKEEKA.

A check for the golden lists <set>_CW_0nXXX.PDT: after KOBU ran in a folder, run
    derive_loads.py FOLDER OUTDIR
and compare each list written to OUTDIR byte for byte with the one MVQKEEKA wrote (title
PROJECT1, TIMEDATE 24/05/17 14:03:09, as the tests give them). The file is walked by the
engine's own comment labels ("$揚圧力パターン数", "$jijyu.h   自重", ...), not by counting data
lines as the report's reader does, and the lists are composed here from the chapters' line
formats, so a fault in the reader or in a chapter shows as a difference.
"""
import math
import os
import sys

HEAD = '  24   5  17  14   3   9        PROJECT1'


class Cwall:
    def __init__(self, folder):
        with open(os.path.join(folder, 'cwall.sik'), 'rb') as f:
            self.raw = f.read().decode('cp932').replace('\r\n', '\n').split('\n')

    def after(self, label, nth=0):
        """The index of the line after the nth line starting with label."""
        hits = [k for k, l in enumerate(self.raw) if l.startswith(label)]
        return hits[nth] + 1

    def data(self, at):
        """The data lines from index at on (comment lines skipped), as a generator of (index, line)."""
        k = at
        while k < len(self.raw):
            if not self.raw[k].startswith('$'):
                yield self.raw[k]
            k += 1


def fields(line):
    """The blank-separated fields; a name may hold a full-width blank, which does not separate."""
    return [v for v in line.split(' ') if v]


def nums(line):
    return [float(v) for v in fields(line)]


def read(folder):
    c = Cwall(folder)
    t = {}
    g = list(_take(c.data(c.after('$gaibu.h')), 11))
    t['sup_btm'] = nums(g[2])[1]
    t['cw_btm'] = nums(g[3])[1]
    l7 = fields(g[6])
    t['cw_type'] = int(l7[0])
    t['f'], t['e'] = float(l7[8]), float(l7[10])
    t['cw_kind'] = int(c.raw[c.after('$カーテンウオールタイプ')])
    d = c.data(c.after('$軸方向の外力の算定'))
    n = int(next(d))
    for _ in range(n):
        next(d)
    t['jisin'] = int(next(d))

    d = c.data(c.after('$揚圧力パターン数'))
    t['yat'] = []
    for _ in range(int(next(d))):
        name, level = fields(next(d))
        pu, wave_h = nums(next(d))[:2]
        width, force, arm, moment = nums(next(d))[:4]
        t['yat'].append(dict(name=name, level=float(level), pu=pu, wave_h=wave_h, width=width, force=force,
                             arm=arm, moment=moment))
    if t['jisin'] > 0:
        d = c.data(c.after('$dsiat.h'))
        name, level = fields(next(d))
        l2 = nums(next(d))
        l3 = nums(next(d))
        p = nums(c.raw[c.after('$各レベルでの動水圧')])
        t['dsa'] = dict(name=name, level=float(level), kh=l2[1], force=l2[3], y=l2[4], h=l2[5], arm=l3[0],
                        moment=l3[1], p_sup=p[0], p_cwb=p[1])

    t['blk'] = weights(c.data(c.after('$jijyu.h   自重')))
    t['frk'] = []
    for i in range(int(c.raw[c.after('$浮力パターン数')])):
        at = c.after('$jijyu.h   浮力', i)
        name, level = fields(c.raw[at - 2])   # the tide line stands just above the label
        w = weights(c.data(at))
        t['frk'].append(dict(name=name, level=float(level), w=w))
    t['dim'] = nums(c.raw[c.after('$cw_jijyu.h  カーテンウオールの寸法')])
    t['tzn'] = []
    d = c.data(c.after('$カーテンウオール重量パターン数'))
    for _ in range(int(next(d))):
        name, level = fields(next(d))
        a = nums(next(d))
        b = nums(next(d))
        next(d)
        t['tzn'].append(dict(name=name, level=float(level), area=a[0], gamma=a[4], gamma_sub=a[5], w_air=b[1],
                             w_sub=b[2], hforce=b[4], kh=b[5]))
    d = c.data(c.after('$syrkn_gki.h'))
    head = fields(next(d))
    t['gai_width'] = float(head[1])
    t['gai'] = []
    for _ in range(int(head[0])):
        n, name, kind, side, level = fields(next(d))
        rows = []
        for _ in range(int(n)):
            line = next(d)
            f = fields(line)
            if line.startswith(' '):
                rows.append(('', [float(v) for v in f[:4]]))
            else:
                rows.append((f[0], [float(v) for v in f[1:5]]))
        tot = [nums(next(d)), nums(next(d))]
        t['gai'].append(dict(name=name, kind=int(kind), side=int(side), level=float(level), rows=rows, tot=tot))
    return t


def _take(gen, n):
    for _ in range(n):
        yield next(gen)


def weights(d):
    n, kh = fields(next(d))[:2]
    w = dict(kh=float(kh), pieces=[])
    for _ in range(int(n)):
        a = fields(next(d))
        b = nums(next(d))
        w['pieces'].append(dict(tri=int(a[1]), base=float(a[2]), height=float(a[3]), gamma=float(a[4]),
                                weight=float(a[5]), arm_x=b[0], mom_x=b[1], arm_y=b[2], mom_y=b[3], hforce=b[4]))
    s = nums(next(d))
    w['sum_w'], w['sum_h'], w['sum_wx'], w['sum_hy'] = s[:4]
    return w


def shown(p):
    """p still above 0 when rounded to a thousandth (a half of a thousandth goes to the even side)."""
    q = abs(p) / 0.001
    fl = math.floor(q)
    fr = q - fl
    r = fl + (1 if fr > 0.5001 else (fl % 2 if 0.4999 < fr < 0.5001 else 0))
    return p > 0 and r >= 1


W0 = 10.1


def yat(t):
    o = ['揚圧力の算定', HEAD, '$M1 揚圧力の算定', '$1  CW_YAT00.PFM']
    for y in t['yat']:
        o += ['$M2 %s時 (%+6.3f) 波の谷が作用' % (y['name'], y['level']), '$0  BLANK00.PFM', '$M3 揚圧力強度',
              '$0  CW_YAT01.PFM', '02  %6.3f' % W0, '03  %6.3f' % y['wave_h'], '04  %7.3f' % y['pu'],
              '$M3 揚圧力及びモーメント', '$0  CW_YAT02.PFM', '00  %6.3f x %7.3f' % (y['width'], y['pu']),
              '01  %10.3f' % y['force'], '02  %8.3f' % y['arm'], '03  %12.3f' % y['moment']]
    return o + ['$E']


def dsa(t):
    d = t['dsa']
    o = ['動水圧の算定', HEAD, '$M1 動水圧の算定', '$1  BLANK00.PFM', '$M2 %s時 (%+6.3fm)' % (d['name'], d['level']),
         '$0  BLANK00.PFM', '$M3 動水圧・動水圧の合力及び作用点', '$0  BLANK00.PFM', '$0  CW_DSA00.PFM    CW_DSA00.PZK',
         '01  %6.3f' % d['kh'], '02  %6.3f' % W0, '03  %6.3f' % d['h']]
    if d['level'] >= t['sup_btm']:
        o += ['$M3 上部工に作用する動水圧の合力及びモーメント', '$0  BLANK00.PFM', '$0  CW_DSA01.PFM    CW_DSA01.PZK',
              '00  %6.3f' % d['kh'], '01  %6.3f' % W0, '02  %6.3f' % d['h'], '03  %6.3f' % d['y'],
              '04  %7.3f' % d['force'], '05  %7.3f' % d['arm'], '06  %8.3f' % d['moment']]
    else:
        o += ['$M3 上部工に作用する動水圧', '$0  BLANK00.PFM', '$0  CW_DSA02.PFM']
    lv = [(shown(d['p_sup']), '上部工下端 (%+6.3fm)' % t['sup_btm'], t['sup_btm'], d['p_sup']),
          (shown(d['p_cwb']), 'カーテンウォール下端 (%+6.3fm)' % t['cw_btm'], t['cw_btm'], d['p_cwb'])]
    m = sum(1 for x in lv if x[0])
    if m == 0:
        o += ['$R  5', '$M3 各レベルでの動水圧', '$0  BLANK00.PFM', '$0  CW_DSA05.PFM']
    else:
        o += ['$R  %2d' % (5 * m + 2), '$M3 各レベルでの動水圧', '$0  BLANK00.PFM']
        for on, cap, level, p in lv:
            if on:
                o += ['$0  CW_DSA04.PFM    CW_DSA04.PZK', '00  ' + cap, '01  %6.3f' % d['kh'], '02  %6.3f' % W0,
                      '03  %6.3f' % d['h'], '04  %6.3f' % (d['level'] - level), '05  %7.3f' % p]
    o += ['$N3 動水圧図 - 港外側', '$1' + ' ' * 18 + 'ZM_DSAJ0.PZK', '$N3 動水圧図 - 港内側', '$1' + ' ' * 18 + 'ZM_DSAJ1.PZK',
          '$E']
    return o


def rows(w):
    o = []
    for k, p in enumerate(w['pieces']):
        calc = ('1/2 x' if p['tri'] == 1 else '     ') + '%6.3fx%6.3fx%7.3f' % (p['base'], p['height'], p['gamma'])
        o += ['$0  CW_BLK02.PFM', '00  %2d' % (k + 1), '01  ' + calc, '02  %8.3f' % p['weight'],
              '03  %8.3f' % p['arm_x'], '04  %10.3f' % p['mom_x']]
    return o + ['$0  CW_BLK03.PFM', '00  %8.3f' % w['sum_w'], '01  %10.3f' % w['sum_wx']]


def blk(t):
    b = t['blk']
    o = ['壁体重量の算定', HEAD, '$M1 堤体重量・浮力の算定', '$1  BLANK00.PFM', '$M2 上部工鉛直力及びモーメント', '$0  BLANK00.PFM',
         '$0  CW_BLK01.PFM', '00         底辺 x 高さ x γ$S $Z    '] + rows(b) + ['$0  BLANK00.PFM',
                                                                          '$0' + ' ' * 18 + 'ZM_BLKV.PZK']
    if t['jisin'] > 0:
        o += ['$R  %2d' % (len(b['pieces']) + 6), '$M2 上部工水平力及びモーメント', '$0  BLANK00.PFM', '$0  CW_BLK05.PFM']
        for k, p in enumerate(b['pieces']):
            o += ['$0  CW_BLK06.PFM', '00  %2d' % (k + 1), '01  %8.3fx%6.3f' % (p['weight'], b['kh']),
                  '02  %10.3f' % p['hforce'], '03  %8.3f' % p['arm_y'], '04  %12.3f' % p['mom_y']]
        o += ['$0  CW_BLK07.PFM', '00  %10.3f' % b['sum_h'], '01  %12.3f' % b['sum_hy'], '$0  BLANK00.PFM']
    for i, f in enumerate(t['frk']):
        if i == 0:
            o += ['$M2 浮力及びモーメント', '$1  BLANK00.PFM']
        o += ['$M3 %s時 (%+6.3fm)' % (f['name'], f['level']), '$0  BLANK00.PFM']
        if not f['w']['pieces']:
            o += ['$0  CW_BLK10.PFM']
            continue
        o += ['$0  CW_BLK01.PFM', '00         底辺 x 高さ x γ$Sw$Z    '] + rows(f['w'])
        o += ['$0' + ' ' * 18 + 'ZM_FRKV%d.PZK' % i]
    return o + ['$E']


def tzn(t):
    d1, d2, d3, d4, d5, D = t['dim'][:6]
    f, e, a = t['f'], t['e'], t['tzn'][0]['area']
    o = ['ｶｰﾃﾝｳｫｰﾙ重量の算定', HEAD, '$M1 カーテンウォール重量の算定']
    pages = {5: ('CW_TZN08.PFM', [(1, d2), (2, d4), (3, d3), (4, d5), (5, d1), (6, 2 * f + d5), (7, e), (8, D), (9, a)]),
             4: ('CW_TZN07.PFM', [(1, d1), (2, d2), (3, 2 * d5 + d4), (4, d3), (5, f), (8, d5), (6, D), (7, a)]),
             3: ('CW_TZN06.PFM', [(1, d1), (2, d2), (3, a)])}
    page, fs = pages.get(t['cw_type'], ('CW_TZN00.PFM', [(1, d1), (2, d2), (3, d4), (4, 2 * d5 + d4), (5, d3), (6, D),
                                                         (7, a)]))
    o += ['$0  ' + page] + ['%02d  %6.3f' % x for x in fs] + ['$0' + ' ' * 18 + 'ZM_TZNS.PZK']
    for i, r in enumerate(t['tzn']):
        if i == 0:
            o += ['$M2 カーテンウォール鉛直力', '$0  BLANK00.PFM']
        o += ['$R  %2d' % (2 + (r['w_air'] > 0) + (r['w_sub'] > 0)), '$M3 %s時 (%+6.3fm)' % (r['name'], r['level']),
              '$0  BLANK00.PFM']
        cuts = t['cw_btm'] < r['level'] < t['sup_btm']
        if r['w_air'] > 0:
            o += ['$0  CW_TZN03.PFM', '00  %+6.3f' % t['sup_btm'], '01  %+6.3f' % (r['level'] if cuts else t['cw_btm']),
                  '02  %6.3f' % r['area'], '03  %6.3f' % r['gamma'], '04  %7.3f' % r['w_air']]
        if r['w_sub'] > 0:
            o += ['$0  CW_TZN04.PFM', '00  %+6.3f' % (r['level'] if cuts else t['sup_btm']), '01  %+6.3f' % t['cw_btm'],
                  '02  %6.3f' % r['area'], '03  %6.3f' % r['gamma_sub'], '04  %7.3f' % r['w_sub']]
        o += ['$0  BLANK00.PFM']
    if t['jisin'] > 0:
        r = t['tzn'][0]
        o += ['$M2 カーテンウォール水平力', '$0  BLANK00.PFM', '$0  CW_TZN05.PFM', '01  %6.3f' % r['area'],
              '02  %6.3f' % r['gamma'], '03  %5.3f' % r['kh'], '04  %7.3f' % r['hforce']]
    return o + ['$E']


def gai(t):
    kinds = ['波圧時', '地震時']
    sides = ['波の山が作用  ', '波の谷が作用  ', '港外側から作用', '港内側から作用']
    o = ['外力の集計', HEAD, '$M1 外力の集計', '$0  BLANK00.PFM']
    s = 0
    for i, z in enumerate(t['gai']):
        o += ['$M2 %s  %s(%+6.3fm)  %s' % (kinds[z['kind']], z['name'], z['level'], sides[z['side'] + 2 * z['kind'] - 1]),
              '$%d  BLANK00.PFM' % (0 if i == 0 else 1), '$M3 上部工に作用する外力', '$0  BLANK00.PFM', '$0  CW_GAI01.PFM']
        for name, v in z['rows']:
            if name:
                o += ['$0  CW_GAI02.PFM', '00  ' + name] + ['%02d  %10.3f' % (k + 1, v[k]) for k in range(4)]
        o += ['$0  CW_GAI03.PFM'] + ['%02d  %10.3f' % (4 * r + k, z['tot'][r][k]) for r in range(2) for k in range(4)]
        o += ['08  幅%6.3f m当たり' % t['gai_width'], '$0  BLANK00.PFM']
        cw = next((r for r in t['tzn'] if r['level'] == z['level']), None)
        if cw:
            o += ['$M3 カーテンウォールに作用する外力', '$0  BLANK00.PFM', '$0  CW_GAI04.PFM']
            for w, part in ((cw['w_air'], '水上'), (cw['w_sub'], '水中')):
                if w > 0:
                    o += ['$0  CW_GAI05.PFM', '00  %6.3f' % t['gai_width'], '01  %7.3f' % w, '02  ' + part]
        if z['kind'] == 0:
            o += ['$0  CW_GAI06.PFM', '$N3 波圧強度図', '$1' + ' ' * 18 + 'ZM_HATC%d.PZK' % i]
        else:
            o += ['$0  CW_GAI07.PFM', '00  %6.3f' % t['gai_width'], '01  %7.3f' % t['tzn'][0]['hforce'],
                  '$N3 動水圧図 - %s' % ('港外側' if s == 0 else '港内側'), '$1' + ' ' * 18 + 'ZM_DSAC%d.PZK' % s]
            s += 1
    return o + ['$E']


def main():
    folder, out = sys.argv[1], sys.argv[2]
    t = read(folder)
    lists = {'CW_04BLK.PDT': blk, 'CW_05TZN.PDT': tzn, 'CW_06GAI.PDT': gai}
    if t['yat']:
        lists['CW_02YAT.PDT'] = yat
    if t['jisin'] > 0:
        lists['CW_03DSA.PDT'] = dsa
    for name, fn in lists.items():
        with open(os.path.join(out, name), 'wb') as f:
            f.write(''.join(l + '\r\n' for l in fn(t)).encode('cp932'))


if __name__ == '__main__':
    main()

#!/usr/bin/env python3
"""Derives the wave-pressure list CW_01HAT.PDT from the engine's cwall.sik, without MVQKEEKA.

A check for the golden lists *_CW_01HAT.PDT: after KOBU ran in a folder, run
    derive_hat.py FOLDER/cwall.sik > expected.PDT
and compare it byte for byte with the CW_01HAT.PDT that MVQKEEKA wrote there (run with the
tests' TIMEDATE 24/05/17 14:03:09 and title PROJECT1, which the date line below assumes).
cwall.sik is walked line by line in the order the engine writes it (lines beginning with "$" are
comments): the switch block, the structure, the wave case heads with their formula parameters,
then the resultant tables. Nothing here is shared with the report program, so a fault in its
reader, in its choice of pages or in a field format shows as a difference.

Pages per case (formula 1 Goda, 2 standing wave, else breaking wave; side 1 crest):
  Goda crest: wavelength page, height page by hd_mode, CW_HGY00 and CW_HGY01;
  Goda trough (both standards), breaking trough (port, pn = p3): height page (Goda by hd_mode,
    else "H$SD$Z"), CW_HGT00 (its formula prints 0.5 x 1.03 x 9.81, what these troughs take);
  standing trough (port, pn = p1 = 0.5 w0 H): height page "H$SD$Z", CW_HGT10 with w0 as "%5.2f";
  standing crest: wavelength page, CW_HCYK (port, with beta) or CW_HCYG (fishing port);
  standing trough (fishing port): wavelength page, CW_HCTG;
  breaking crest: CW_HSYK (port) or CW_HSYG (fishing port: 1.5 x cos2 beta below 45 degrees,
    0.75 from 45); breaking trough (fishing port): CW_HSTG;
  d of the standing and breaking pages is the tide level less the mound crown;
  then the resultant table ("$R  n+6", or the no-pressure page when it has no rows) and the
  figure ZM_HATJ<case>.PZK.
"""
import math
import re
import sys

W0 = 10.1          # unit weight of sea water the report uses (kN/m3)
DATE_LINE = '%4d%4d%4d%4d%4d%4d        %s' % (24, 5, 17, 14, 3, 9, 'PROJECT1')


def data_lines(path):
    with open(path, 'rb') as f:
        text = f.read().decode('cp932')
    return [l.rstrip('\r') for l in text.split('\n') if not l.startswith('$')]


class Walk:
    def __init__(self, lines):
        self.lines, self.at = lines, 0

    def line(self):
        l = self.lines[self.at]
        self.at += 1
        return l

    def words(self):
        return self.line().split()


def ai(s):
    m = re.match(r'\s*[+-]?\d+', s)
    return int(m.group()) if m else 0


def read_cases(path):
    w = Walk(data_lines(path))
    head = [w.words() for _ in range(11)]
    kijun, pile_rows = ai(head[0][0]), ai(head[0][6])
    mound = float(head[3][2])
    lam = (float(head[10][2]), float(head[10][3]))
    w.line()                                   # curtain-wall kind
    for _ in range(ai(w.words()[0])):          # superstructure points
        w.line()
    for _ in range(pile_rows):                 # pile rows
        w.line()
    for _ in range(pile_rows):                 # soil layers per pile row
        for _ in range(ai(w.words()[0])):
            w.line()
    nami = ai(w.words()[0])
    for _ in range(nami):
        w.line()
    for _ in range(ai(w.words()[0])):          # seismic cases
        w.line()
    w.line()
    w.line()
    cases = []
    for _ in range(nami):
        t = w.words()
        c = dict(name=t[1], level=float(t[2]), side=ai(t[3]))
        for _ in range(ai(t[0])):              # pressure segments
            w.line()
        f = c['formula'] = ai(w.words()[0])
        for k in ('hd_mode', 'h13', 'hd', 'period', 'wave_len', 'depth_h', 'depth_hb', 'depth_h2',
                  'depth_d', 'eta', 'p1', 'p2', 'p3', 'alpha1', 'alpha2', 'alpha3', 'alpha2a',
                  'alpha2b', 'beta', 'lambda1', 'lambda2'):
            c[k] = 0.0
        if f in (1, 2, 3):
            w.line()
        if f == 1:
            b = w.words()
            c.update(wave_len=float(b[1]), h13=float(b[2]), hd=float(b[3]), eta=float(b[4]),
                     period=float(b[5]), hd_mode=ai(b[6]))
            b = w.words()
            c.update(p1=float(b[0]), p2=float(b[1]), p3=float(b[2]), depth_h=float(b[3]),
                     depth_hb=float(b[4]))
            b = w.words()
            c.update(alpha1=float(b[0]), alpha2a=float(b[1]), alpha2b=float(b[2]),
                     alpha2=float(b[3]), alpha3=float(b[4]))
            b = w.words()
            c.update(depth_d=float(b[0]), depth_h2=float(b[1]), beta=float(b[2]),
                     lambda1=lam[0], lambda2=lam[1])
        elif f == 2:
            b = w.words()
            c.update(hd=float(b[1]), wave_len=float(b[2]), p3=float(b[3]), p1=float(b[4]),
                     h13=float(b[5]))
            b = w.words()
            c.update(p2=float(b[0]), eta=float(b[1]), depth_d=float(b[2]), depth_h=float(b[3]),
                     period=float(b[4]), beta=float(b[5]))
        elif f == 3:
            b = w.words()
            c.update(eta=float(b[0]), p3=float(b[1]), depth_h=float(b[2]), hd=float(b[3]),
                     beta=float(b[4]), h13=float(b[5]))
        cases.append(c)
    for c in cases:                            # resultant tables
        w.line()
        n = max(ai(w.words()[0]), 0)
        rows = []
        for _ in range(n):
            t = w.words()
            rows.append(dict(shape=ai(t[0]), height=float(t[1]), inten=float(t[2]),
                             force=float(t[3]), arm=float(t[4]), moment=float(t[5])))
        t = w.words()
        c['rows'] = rows
        c['sf'], c['sm'] = (float(t[0]), float(t[1])) if n >= 1 else (0.0, 0.0)
    return kijun, mound, cases


def derive(path):
    kijun, mound, cases = read_cases(path)
    port = kijun == 1
    o = ['波圧の算定', DATE_LINE, '$M0 外力の算定', '$1  BLANK00.PFM', '$M1 波圧の算定',
         '$0  BLANK00.PFM']

    def fields(pairs):
        for k, (fmt, v) in enumerate(pairs):
            if fmt is not None:
                o.append('%02d  ' % k + fmt % v)

    def wavelen(c):
        o.append('$M3 波  長')
        if abs(c['period']) < 0.0001:
            o.extend(['$0  CW_HLL00.PFM', '00  %7.3f' % c['wave_len']])
        else:
            o.extend(['$0  CW_HLL01.PFM', '00  %7.3f' % c['wave_len'], '01  %6.3f' % c['depth_h'],
                      '02  %6.3f' % c['period']])

    def height(c, mode):
        o.append('$M3 設計波高')
        if mode == 0:
            o.extend(['$0  CW_HHDG0.PFM', '00  %6.3f' % c['h13'], '01  %6.3f' % c['hd']])
        elif mode == 1:
            o.extend(['$0  CW_HHDG1.PFM', '00  %6.3f' % c['hd']])
        elif mode == 2:
            o.extend(['$0  CW_HHDK0.PFM', '00  H$SD$Z =  %6.3f (m)' % c['hd']])
        else:
            o.extend(['$0  CW_HHDK0.PFM', '00   H =  %6.3f (m)' % c['hd']])

    def result(c):
        r = c['rows']
        if not r:
            o.extend(['$0  BLANK00.PFM', '$M3 波圧合力及びモーメント', '$0  BLANK00.PFM',
                      '$0  CW_HHGM0.PFM'])
            return
        o.extend(['$R  %d' % (len(r) + 6), '$0  BLANK00.PFM', '$M3 波圧合力及びモーメント',
                  '$0  BLANK00.PFM', '$0  CW_HHGM1.PFM'])
        for k, x in enumerate(r):
            fmt = '  1/2 x%8.3f x%7.3f' if x['shape'] == 0 else '       %8.3f x%7.3f'
            o.extend(['$0  CW_HHGM2.PFM', '00  %2d' % (k + 1), '01  ' + fmt % (x['inten'], x['height']),
                      '02  %10.3f' % x['force'], '03  %8.3f' % x['arm'], '04  %12.3f' % x['moment']])
        o.extend(['$0  CW_HHGM3.PFM', '00  %10.3f' % c['sf'], '01  %12.3f' % c['sm']])

    for i, c in enumerate(cases):
        f, crest = c['formula'], c['side'] == 1
        goda_mode = 0 if c['hd_mode'] == 0 else 1
        o.append('$M2 %s時 (%+6.3fm) %sが作用' % (c['name'], c['level'], '波の山' if crest else '波の谷'))
        o.append('$0  BLANK00.PFM' if i == 0 else '$1  BLANK00.PFM')
        if f == 1 and crest:
            wavelen(c)
            height(c, goda_mode)
            o.extend(['$M3 波圧強度', '$0  CW_HGY00.PFM    CW_HGY00.PZK'])
            fields([('%7.3f', c['depth_h']), ('%7.3f', c['depth_hb']), ('%7.3f', c['depth_h2']),
                    ('%7.3f', c['depth_d']), ('%7.3f', W0), ('%7.3f', c['hd']),
                    ('%7.3f', c['wave_len']), ('%7.3f', c['beta']), ('%7.3f', c['lambda1']),
                    ('%7.3f', c['lambda2'])])
            o.append('$0  CW_HGY01.PFM    CW_HGY01.PZK')
            fields([('%6.3f', c['beta']), ('%6.3f', c['hd']), ('%6.3f', c['eta']),
                    ('%6.3f', c['depth_h']), ('%7.3f', c['wave_len']), ('%6.3f', c['alpha1']),
                    ('%6.3f', c['depth_hb']), ('%6.3f', c['depth_d']), ('%6.3f', c['alpha2']),
                    ('%6.3f', c['depth_h2']), ('%6.3f', c['alpha3']), ('%5.3f', W0),
                    ('%7.3f', c['p1']), ('%7.3f', c['p2']), ('%7.3f', c['p3']),
                    ('%6.3f', c['alpha2a']), ('%6.3f', c['alpha2b']), ('%5.3f', c['lambda1']),
                    ('%5.3f', c['lambda2']),
                    # pi h / L rounded to 3 decimals, which the coefficients and p2 take
                    ('%6.3f', round(math.pi * c['depth_h'] / c['wave_len'], 3))])
        elif not crest and (f == 1 or port):
            height(c, goda_mode if f == 1 else 2)
            if f == 2:
                o.extend(['$M3 波圧強度', '$0  CW_HGT10.PFM'])
                fields([('%5.2f', W0), ('%6.3f', c['hd']), ('%7.3f', c['p1'])])
            else:
                o.extend(['$M3 波圧強度', '$0  CW_HGT00.PFM'])
                fields([('%5.3f', W0), ('%6.3f', c['hd']), ('%7.3f', c['p3'])])
        elif f == 2:
            wavelen(c)
            c['depth_d'] = c['level'] - mound
            if crest:
                height(c, 2 if port else 3)
                o.extend(['$M3 波圧強度',
                          '$0  CW_HCYK.PFM     CW_HCYK.PZK' if port else '$0  CW_HCYG.PFM     CW_HCYG.PZK'])
                fields([('%6.3f', W0), ('%6.3f', c['depth_h']), ('%6.3f', c['hd']),
                        ('%7.3f', c['wave_len']), ('%6.3f', c['eta']), ('%7.3f', c['p3']),
                        ('%7.3f', c['p2']), ('%7.3f', c['p1']), ('%6.3f' if port else None, c['beta']),
                        ('%6.3f', c['h13']), ('%6.3f', c['depth_d'])])
            else:
                height(c, 3)
                o.extend(['$M3 波圧強度', '$0  CW_HCTG.PFM     CW_HCTG.PZK'])
                fields([('%6.3f', W0), ('%6.3f', c['depth_h']), ('%6.3f', c['hd']),
                        ('%7.3f', c['wave_len']), ('%6.3f', c['eta']), ('%7.3f', c['p1']),
                        ('%7.3f', c['p2']), (None, 0), (None, 0), ('%6.3f', c['h13']),
                        ('%6.3f', c['depth_d'])])
        else:
            c['depth_d'] = c['level'] - mound
            if crest and port:
                height(c, 2)
                o.extend(['$M3 波圧強度', '$0  CW_HSYK.PFM'])
                fields([('%6.3f', W0), ('%6.3f', c['hd']), ('%6.3f', c['beta']), ('%7.3f', c['p3']),
                        ('%6.3f', c['depth_d']), ('%6.3f', c['h13'])])
            elif crest:
                height(c, 3)
                o.extend(['$M3 波圧強度', '$0  CW_HSYG.PFM'])
                below = c['beta'] < 45.0
                fields([('%6.3f', W0), ('%6.3f', c['hd']), ('%6.3f', c['beta']),
                        ('%s', 'β＜45ﾟ' if below else 'β≧45ﾟ'), ('%4.2f', 1.5 if below else 0.75),
                        ('x cos$U2$Z%6.3f' if below else '%12s', c['beta'] if below else ''),
                        ('%7.3f', c['p3']), ('%6.3f', c['depth_d']), ('%6.3f', c['h13'])])
            else:
                height(c, 3)
                o.extend(['$M3 波圧強度', '$0  CW_HSTG.PFM'])
                fields([('%6.3f', W0), ('%6.3f', c['hd']), ('%7.3f', c['p3']),
                        ('%6.3f', c['depth_d']), ('%6.3f', c['h13'])])
        result(c)
        o.extend(['$N3 波圧強度図', '$1' + ' ' * 18 + 'ZM_HATJ%d.PZK' % i])
    o.append('$E')
    return ''.join(l + '\r\n' for l in o)


if __name__ == '__main__':
    sys.stdout.buffer.write(derive(sys.argv[1]).encode('cp932'))

#!/usr/bin/env python3
"""Derives the bearing-capacity and negative-friction lists from the engine's result files,
without MVQKEEKA.

A check for the golden lists <set>_CW_nnSIJ.PDT and <set>_CW_nnSYM.PDT: after KOBU ran in a
folder (with CAL_DATA and TIMEDATE beside it), run
    derive_sij_sym.py FOLDER OUTDIR
which writes CW_nnSIJ.PDT and, when either pile has negative friction, CW_nnSYM.PDT into OUTDIR;
compare them byte for byte with what MVQKEEKA wrote. The values come from kuihan.sik (the bearing
block of every case and the negative-friction block of each pile), the switches from cwall.sik
(the head block and the front pile's inclination) and the skin-friction edition from the input
TZN_WIN.CAL; the list lines follow the chapter's rules as written out below, sharing nothing
with the report program.
"""
import os
import sys

HEAD_LINES = 11


def data_lines(path):
    with open(path, 'rb') as f:
        text = f.read().decode('cp932')
    return [l.split() for l in text.replace('\r\n', '\n').split('\n') if l and not l.startswith('$')]


def find(folder, name):
    for n in os.listdir(folder):
        if n.lower() == name.lower():
            return os.path.join(folder, n)
    raise SystemExit('no ' + name)


class Walk:
    def __init__(self, lines):
        self.lines, self.at = lines, 0

    def next(self):
        self.at += 1
        return self.lines[self.at - 1]

    def peek(self):
        return self.lines[self.at]

    def skip(self, n=1):
        self.at += n


def switches(folder):
    cw = data_lines(find(folder, 'cwall.sik'))
    s = {'kijun': int(cw[0][0]), 'neg': int(cw[9][8]) | int(cw[9][9]), 'cwwt': int(cw[10][1]),
         'cons': (int(cw[10][5]), int(cw[10][6]))}
    sup_n = int(cw[HEAD_LINES + 1][0])
    s['theta'] = float(cw[HEAD_LINES + 2 + sup_n][7])
    with open(find(folder, 'TZN_WIN.CAL'), 'rb') as f:
        cal = f.read().decode('cp932').split('\r\n')
    s['h14'] = int(next(l for l in cal if '$杭周面に働く最大周面摩擦力度の推定' in l).split()[0])
    return s


def num(v):
    return float(v)


def read_kuihan(folder, with_neg):
    w = Walk(data_lines(find(folder, 'kuihan.sik')))
    w.skip(HEAD_LINES)
    cases, piles = (int(v) for v in w.next()[:2])
    install = int(w.next()[1])
    w.skip(piles)
    for _ in range(piles):
        w.skip(int(w.next()[0]))
    for c in range(cases):
        w.skip(4)
        for _ in range(piles):
            w.skip(int(w.next()[0]))
        w.skip(piles + 1)
        w.skip(2 * piles)
        w.skip(1)
        for _ in range(piles):
            w.skip(int(w.next()[1]) + 2)
    for c in range(cases):                       # stresses above and below the joint
        w.skip(1)
        w.skip(1 + 5 * piles)
        w.skip(1 + 5 * piles)
    bearing = []
    for c in range(cases):
        head = w.next()
        key = (head[0], num(head[1]), int(head[2]), int(head[3]), int(head[4]))
        assert int(w.next()[0]) == piles
        rows = []
        for _ in range(piles):
            first = w.next()
            b = {'pull': int(first[0]), 'bcode': int(first[1]), 'wcorr': int(first[4]), 'slip': int(first[5])}
            b['layers'] = []
            for _ in range(int(first[2])):
                l = w.next()
                b['layers'].append([num(v) for v in l[:5]] + [int(l[5])])
            b['s3'], b['s5'] = (num(v) for v in w.next()[:2])
            tip = w.next()
            b['tip'] = [num(v) for v in tip] + [0.0] * (5 - len(tip))
            l = w.next()
            b['two'] = int(l[0])
            b['gam'], b['gamw'], b['A'], b['L'], b['Lw'], b['W1'] = (num(v) for v in l[1:7])
            b['A2'], b['L2'], b['Lw2'], b['W2'], b['W'] = (num(v) for v in w.next()[:5])
            l = w.next()
            b['Wcorr'], b['Wchk'] = num(l[1]), num(l[2])
            b['B'], b['U'], b['F'], b['Ru'], b['Ra'], b['P'] = (num(v) for v in w.next()[:6])
            b['Ac'], b['gamc'], b['Lc'], b['gamwc'], b['Lcw'], b['Wc'] = (num(v) for v in w.next()[:6])
            rows.append(b)
        bearing.append((key, rows))
    w.skip(1)                                    # the engine's negative-friction flag
    neg = []
    if with_neg:
        for p in range(2):
            h = w.next()
            g = {'fbear': int(h[0]), 'ftip': int(h[1]), 'name': h[5], 'level': num(h[6]), 'kind': int(h[7]),
                 'side': int(h[8]), 'ra_push': int(h[9]), 'pile': int(h[10])}
            layers, limit = int(h[2]), int(h[3])
            g['rows'] = []
            ns = 0
            while ns < limit and len(w.peek()) == 6 and w.peek()[5].lstrip('+-').isdigit():
                l = w.next()
                g['rows'].append([num(v) for v in l[:5]] + [int(l[5])])
                ns += 1
            for _ in range(layers - limit):
                g['rows'].append([num(v) for v in w.next()[:5]] + [0])
            g['ns'] = ns
            g['b3'], g['b5'] = (num(v) for v in w.next()[:2])
            g['s3'], g['s5'] = (num(v) for v in w.next()[:2])
            g['B'], g['U'], g['Ap'] = (num(v) for v in w.next()[:3])
            tip = w.next()
            g['tip'] = [num(v) for v in tip] + [0.0] * (5 - len(tip))
            g['rnf'], g['rp'], g['ra'] = (num(v) for v in w.next()[:3])
            g['sig'], g['sig15'], g['sigf'], g['Ae'], g['din'] = (num(v) for v in w.next()[:5])
            g['c1'], g['c2'] = (num(v) for v in w.next()[:2])
            neg.append(g)
    return cases, piles, install, bearing, neg


KIND = ['波圧時', '地震時']
SIDE = [['波の山が作用', '波の谷が作用'], ['港外側から作用', '港内側から作用']]
PILE = ['前 杭', '後 杭']


def head(folder, title):
    with open(find(folder, 'CAL_DATA'), 'rb') as f:
        name = f.read().decode('cp932').split('\r\n')[0]
    with open(find(folder, 'TIMEDATE'), 'rb') as f:
        d, t = f.read().decode('cp932').split('\r\n')[:2]
    nums = [int(x) for x in d.split('/')] + [int(x) for x in t.split(':')]
    return [title, ''.join('%4d' % v for v in nums) + ' ' * 8 + name]


def sij(folder, sw, cases, piles, install, bearing):
    rules = 'driven' if install == 1 else 'road' if install == 2 else 'fishing'
    out = head(folder, '支持力の検討') + ['$M0 支持力の検討', '$1  BLANK00.PFM']
    slip = any(b['slip'] == 1 for _, rows in bearing for b in rows)
    out.append('$M1 軸方向押し込み支持力')
    if slip:
        out.append('$0  CW_SIJ50.PFM')
    elif rules == 'road':
        out.append('$0  CW_SIJ00.PFM')
    else:
        out.append('$0  CW_SIJ00.PFM    CW_SIJ00.PZK')
    out.append('$M1 軸方向引き抜き支持力')
    out.append(('$1  ' if rules == 'driven' else '$0  ') + ('CW_SIJ51.PFM' if slip else 'CW_SIJ01.PFM'))
    for c, (key, rows) in enumerate(bearing):
        if c == 0:
            out += ['$M1 検討ケース毎の支持力の検討', '$1  BLANK00.PFM']
        for p, b in enumerate(rows):
            plate = p == 0 and sw['cwwt'] == 1
            page = 'CW_SIJ02.PFM' if b['slip'] == 0 else 'CW_SIJ52.PFM'
            if p == 0:
                name, level, kind, side, uplift = key
                up = ' (揚圧力が作用) ' if uplift == 1 else ' ' * 16
                out.append('$M2 %s  %s(%+7.3fm)  %s%s' % (KIND[kind], name, level, SIDE[kind][side - 1], up))
                out.append('$0  BLANK00.PFM' if c == 0 else '$1  BLANK00.PFM')
                out.append('$0  ' + page)
            else:
                out.append('$1  ' + page)
            if rules == 'road':
                out += ['01  Ni・Li', '02  0.5・Cai・Li'] if sw['h14'] == 0 else ['01  2・Ni・Li', '02  0.8・Cai・Li']
            if b['pull'] == 1:
                t = '軸方向引き抜き支持力'
            elif rules == 'driven':
                t = '軸方向押し込み支持力 (支持層 : %s)' % ('砂質土' if b['bcode'] == 0 else '粘性土')
            else:
                t = '軸方向押し込み支持力'
            out.append('00  〔%s〕%s' % (PILE[p], t))
            for j, (li, ni, n2, ca, cal, tau) in enumerate(b['layers']):
                out += ['$0  CW_SIJ03.PFM', '00  %3d' % (j + 1), '01  %7.3f' % li]
                if ni >= 0.0001:
                    out += ['02  ' + ('%6.3f' if tau else '%6.0f') % ni, '03  %8.1f' % n2]
                else:
                    out += ['02  ───', '03  ────']
                if ca >= 0.0001:
                    out += ['04  ' + ('%7.1f' if rules == 'fishing' and not tau else '%7.3f') % ca, '05  %8.1f' % cal]
                else:
                    out += ['04   ───', '05  ────']
            out += ['$0  CW_SIJ04.PFM', '00  %8.1f' % b['s3'], '01  %8.1f' % b['s5']]

            def weight():
                if b['wcorr']:
                    return ['$0  CW_SIJ44.PFM', '00  %7.3f' % b['Wcorr']]
                return ['$0  ' + ('CW_SIJ41.PFM' if b['two'] else 'CW_SIJ40.PFM'),
                        '11  %6.3f' % b['A'], '12  %6.3f' % b['gam'], '13  %7.3f' % b['L'], '14  %6.3f' % b['gamw'],
                        '15  %7.3f' % b['Lw'], '16  %7.3f' % b['W1'], '17  %6.3f' % b['A2'], '18  %7.3f' % b['L2'],
                        '19  %7.3f' % b['Lw2'], '20  %7.3f' % b['W2'], '21  %7.3f' % b['W']]

            def curtain():
                if not plate:
                    return []
                th = abs(sw['theta'])
                return ['$0  ' + ('CW_SIJ25.PFM' if th < 0.0001 else 'CW_SIJ31.PFM'), '00  %6.3f' % b['Ac'],
                        '01  %6.3f' % b['gamc'], '02  %7.3f' % b['Lc'], '03  %6.3f' % b['gamwc'], '04  %7.3f' % b['Lcw'],
                        '05  %7.3f' % b['Wc'], '06  %6.3f' % th]

            def ra_head():
                return ['$0  CW_SIJ27.PFM' if plate else '$0  CW_SIJ26.PFM']

            def pull_ra(fmt):
                return ['$0  ' + ('CW_SIJ43.PFM' if plate else 'CW_SIJ42.PFM'), '05  %7.3f' % b['Wchk'],
                        '06  %6.1f' % b['Ru'], '07  %3.1f' % b['F'], '08  ' + fmt % b['Ra'], '13  %7.3f' % b['Wc']]

            tip = b['tip']
            if rules == 'driven':
                t99 = '99  )・U' if b['slip'] == 0 else '99  + Στi・Li )・U'
                if b['pull'] == 1:
                    out += ['$0  CW_SIJ07.PFM', t99, '00  %6.3f' % b['B'], '01  %7.3f' % b['U'], '02  %6.1f' % b['s3'],
                            '03  %6.1f' % b['s5'], '04  %6.1f' % b['Ru']]
                    out += ra_head() + weight() + curtain() + pull_ra('%6.1f')
                elif b['bcode'] == 0:
                    out += ['$0  CW_SIJ05.PFM    CW_SIJ05.PZK', t99, '00  %6.3f' % b['B'], '01  %7.3f' % tip[2],
                            '02  %4.1f' % tip[0], '03  %4.1f' % tip[1], '04  %5.2f' % tip[3], '05  %7.3f' % b['U'],
                            '06  %6.1f' % b['s3'], '07  %6.1f' % b['s5'], '08  %7.1f' % b['Ru'], '09  %3.1f' % b['F'],
                            '10  %7.1f' % b['Ra']]
                    out += weight() + curtain()
                else:
                    out += ['$0  CW_SIJ06.PFM', t99, '00  %6.3f' % b['B'], '01  %7.3f' % tip[2], '02  %7.3f' % b['U'],
                            '03  %6.1f' % tip[4], '04  %6.1f' % b['s3'], '05  %6.1f' % b['s5'], '06  %7.1f' % b['Ru'],
                            '07  %3.1f' % b['F'], '08  %7.1f' % b['Ra']]
                    out += weight() + curtain()
                out += verdict(b, plate, b['pull'])
            elif rules == 'road':
                t99 = '99  )' if b['slip'] == 0 else '99  + Στi・Li )'
                if b['pull'] == 0:
                    out += ['$0  ' + ('CW_SIJ05.PFM' if sw['h14'] == 0 else 'CW_SIJ06.PFM'), t99]
                    code = b['bcode']
                    if code == 1:
                        out += ['$0  CW_SIJ11.PFM', '00  %4.1f' % tip[2], '01  %6.3f' % tip[3], '02  %6.1f' % tip[1]]
                    elif code in (2, 3):
                        out += ['$0  CW_SIJ12.PFM', '00   (先端砂層) ' if code == 2 else '00   (先端砂礫層) ',
                                '01  150' if code == 2 else '01  200', '02  %4.1f' % tip[2], '03  %6.1f' % tip[1]]
                    elif code == 4:
                        out += ['$0  CW_SIJ13.PFM', '00  %6.1f' % tip[1]]
                    elif code == 5:
                        out += ['$0  CW_SIJ14.PFM', '00  %6.1f' % tip[2], '01  %6.1f' % tip[1]]
                    else:
                        out += ['$0  CW_SIJ15.PFM', '00  %6.1f' % tip[1]]
                    out += ['$0  CW_SIJ07.PFM', '00  %6.3f' % b['B'], '01  %7.3f' % tip[0], '02  %7.3f' % b['U'],
                            '03  %6.1f' % tip[1], '04  %6.1f' % b['s3'], '05  %6.1f' % b['s5'], '06  %7.1f' % b['Ru'],
                            '07  %3.1f' % b['F'], '08  %7.1f' % b['Ra']]
                    out += weight() + curtain()
                else:
                    out += ['$0  ' + ('CW_SIJ08.PFM' if sw['h14'] == 0 else 'CW_SIJ09.PFM'), '00  %6.3f' % b['B'],
                            '01  %7.3f' % b['U'], '02  %6.1f' % b['s3'], '03  %6.1f' % b['s5'], '04  %7.1f' % b['Ru'], t99]
                    out += ra_head() + weight() + curtain() + pull_ra('%7.1f')
                out += verdict(b, plate, b['pull'])
            else:
                wc = lambda nn, sign: '%s  %s%7.3f' % (nn, sign, b['Wc']) if plate else nn + ' ' * 10
                if b['pull'] == 0:
                    out += ['$0  CW_SIJ05.PFM    CW_SIJ05.PZK', '00  %6.3f' % b['B'], '01  %7.3f' % tip[2],
                            '02  %7.3f' % b['U'], '99  )・ψ} - W' if b['slip'] == 0 else '99  +Στi・Li )・ψ} - W']
                    out += weight() + curtain()
                    out += ['$0  CW_SIJ07.PFM', '00  %5.3f' % tip[0], '01  %5.1f' % tip[1], '02  %7.3f' % tip[2],
                            '03  %6.1f' % b['s3'], '04  %6.1f' % b['s5'], '05  %7.3f' % b['U'], '06  %7.3f' % b['Wchk'],
                            wc('07', '-'), '08  %7.1f' % b['Ra'], '09  %3.1f' % b['F']]
                else:
                    out += ['$0  CW_SIJ06.PFM', '00  %6.3f' % b['B'], '01  %7.3f' % b['U'],
                            '99  )・ψ + W' if b['slip'] == 0 else '99  + Στi・Li )・ψ + W']
                    out += weight() + curtain()
                    out += ['$0  CW_SIJ08.PFM', '00  %6.1f' % b['s3'], '01  %6.1f' % b['s5'], '02  %7.3f' % b['U'],
                            '03  %7.3f' % b['Wchk'], wc('04', '+'), '05  %7.1f' % b['Ra'], '06  %3.1f' % b['F']]
                out += verdict(b, plate, 1)
    out.append('$E')
    return out


def verdict(b, plate, pull):
    if pull == 1:
        load = abs(b['P'])
        ok = not (b['Ra'] < load)
        return ['$0  CW_SIJ32.PFM', '00  %7.1f' % b['Ra'], '01  %8.3f' % load,
                '02  ≧ ' if ok else '02  <  ', '03  OK    ' if ok else '03  OUT   ']
    if plate:
        load = b['P'] + b['Wchk'] + b['Wc']
        ok = not (b['Ra'] < load)
        return ['$0  CW_SIJ30.PFM', '00  %7.1f' % b['Ra'], '01  %8.3f' % b['P'], '02  %7.3f' % b['Wchk'],
                '03  %8.3f' % load, '04  ≧ ' if ok else '04  <  ', '05  OK    ' if ok else '05  OUT   ',
                '06  %7.3f' % b['Wc']]
    load = b['P'] + b['Wchk']
    ok = not (b['Ra'] < load)
    return ['$0  CW_SIJ24.PFM', '00  %7.1f' % b['Ra'], '01  %8.3f' % b['P'], '02  %7.3f' % b['Wchk'],
            '03  %8.3f' % load, '04  ≧ ' if ok else '04  < ', '05  OK    ' if ok else '05  OUT   ']


def sym(folder, sw, install, neg):
    rules = 'driven' if install == 1 else 'road' if install == 2 else 'fishing'
    h14 = sw['h14'] != 0
    out = head(folder, '負の周面摩擦の検討') + ['$M0 負の周面摩擦力の検討', '$1  BLANK00.PFM', '$M1 負の周面摩擦力の検討方法']
    slip = sw['cons'][0] + sw['cons'][1] > 0
    if rules == 'driven':
        out.append('$1  CW_SYM31.PFM    CW_SYM00.PZK' if slip else '$0  CW_SYM00.PFM    CW_SYM00.PZK')
        out.append('00  ' + ('ψ' if sw['kijun'] == 1 else 'U'))
    elif rules == 'road':
        out.append(('$1  CW_SYM34.PFM' if h14 else '$1  CW_SYM32.PFM') if slip else '$0  CW_SYM00.PFM')
    else:
        out.append('$1  CW_SYM33.PFM    CW_SYM33.PZK' if slip else '$0  CW_SYM00.PFM    CW_SYM00.PZK')

    def row(j, r, page, nfmt, c4fmt):
        li, n, c3, c4, c5, _ = r
        o = [page, '00  %3d' % (j + 1), '01  %7.3f' % li]
        o += ['02  ' + nfmt % n, '03  %8.1f' % c3] if n >= 0.0001 else ['02  ───', '03  ────']
        o += ['04  ' + c4fmt % c4, '05  %8.1f' % c5] if c4 >= 0.0001 else ['04   ───', '05  ────']
        return o

    def sums(nn, v):
        return '%s  %8.1f' % (nn, v) if v > 0.001 else nn + '  ────'

    def skin(g, nn, both, one):
        s1, s2 = g['b3'] > 0.001, g['b5'] > 0.001
        if s1 and s2:
            return [nn + '  ' + both % (g['b3'], g['b5'], g['U'], g['rp'])]
        if s1 or s2:
            return [nn + '  ' + one % (g['b3'] if s1 else g['b5'], g['U'], g['rp'])]
        return []

    for p, g in enumerate(neg):
        rows, ns = g['rows'], g['ns']
        nt = len(rows)
        out.append('$M1 〔%s〕 %s  %s(%+7.3fm)  %s' % (PILE[g['pile'] - 1], KIND[g['kind']], g['name'], g['level'],
                                                     SIDE[g['kind']][g['side'] - 1]))
        cons = sw['cons'][p] == 1
        if rules == 'driven':
            s = 'ψ ' if sw['kijun'] == 1 else 'U  '
            out.append('$1  CW_SYM30.PFM' if cons else '$1  CW_SYM01.PFM    CW_SYM01.PZK')
            # A slip pile's head names τi under the N and qu columns.
            out += ['00  ' + s, '$0  CW_SYM36.PFM' if cons else '$0  CW_SYM02.PFM']
            for j in range(ns):
                out += row(j, rows[j], '$0  CW_SYM03.PFM', '%6.3f' if rows[j][5] else '%6.0f', '%7.3f')
            out += ['$0  CW_SYM04.PFM', '00  %8.1f' % g['s3'], '01  %8.1f' % g['s5'], '$0  CW_SYM05.PFM']
            for j in range(ns, nt):
                out += row(j, rows[j], '$0  CW_SYM03.PFM', '%4.0f', '%7.3f')
            if nt - ns > 1:
                out += ['$0  CW_SYM04.PFM', sums('00', g['b3']), sums('01', g['b5'])]
            out += ['$0  CW_SYM35.PFM' if cons else '$0  CW_SYM06.PFM'] + rnf_terms(g, cons) + ['05  ' + s]
            t = g['tip']
            if g['fbear'] == 0:
                out += ['$0  CW_SYM07.PFM    CW_SYM07.PZK', '00  ' + s, '01  %4.1f' % t[0], '02  %4.1f' % t[1],
                        '03  %5.2f' % t[2], '04  %6.3f' % g['B'], '05  %6.3f' % g['Ap']]
                out += skin(g, '06', '(%6.1f +%6.1f) x%6.3f = %7.1f (kN)', '%6.1f x%7.3f           = %7.1f (kN)')
            else:
                out += ['$0  CW_SYM08.PFM', '00  ' + s, '01  %6.3f' % g['B'], '02  %6.3f' % g['Ap'], '03  %6.1f' % t[3]]
                out += skin(g, '04', '(%6.1f + %6.1f ) x%7.3f    = %7.1f (kN)', '%6.1f x%7.3f           = %7.1f (kN)')
        else:
            road = rules == 'road'
            s = 'U  ' if road else 'ψ '
            if cons:
                out += ['$1  CW_SYM30.PFM', '00  ' + s]
            elif road and not h14:
                out += ['$1  CW_SYM01.PFM', '$0  CW_SYM03.PFM', '01  Nsi・Li', '02  0.5・Cai・Li']
            elif road:
                out += ['$1  CW_SYM02.PFM', '$0  CW_SYM03.PFM', '01  2・Nsi・Li', '02  0.8・Cai・Li']
            else:
                out += ['$1  CW_SYM01.PFM', '$0  CW_SYM02.PFM']
            for j in range(ns):
                out += row(j, rows[j], '$0  CW_SYM04.PFM', '%6.3f' if rows[j][5] else '%6.0f',
                           '%7.1f' if not cons and not road else '%7.3f')
            out += ['$0  CW_SYM05.PFM', '00  %8.1f' % g['s3'], '01  %8.1f' % g['s5'], '$0  CW_SYM06.PFM']
            if road:
                out += ['01  2・Ns・L', '02  0.8・Ca・L'] if h14 else ['01  Ns・L', '02  0.5・Ca・L']
            for j in range(ns, nt):
                out += row(j, rows[j], '$0  CW_SYM04.PFM', '%6.0f', '%7.3f' if road else '%7.1f')
            if nt - ns > 1:
                out += ['$0  CW_SYM05.PFM', '$0  CW_SYM47.PFM', sums('00', g['b3']), sums('01', g['b5'])]
            out += ['$0  CW_SYM35.PFM' if cons else '$0  CW_SYM07.PFM', '05  ' + s] + rnf_terms(g, cons)
            t = g['tip']
            if road:
                if g['fbear'] == 0:
                    out.append('$0  CW_SYM11.PFM' if h14 else '$0  CW_SYM10.PFM')
                else:
                    out.append('$0  CW_SYM09.PFM' if h14 else '$0  CW_SYM08.PFM')
                code = g['ftip']
                out.append('$0  CW_SYM12.PFM')
                if code == 1:
                    out += ['00  最終打撃', '$0  CW_SYM13.PFM', '00  %4.1f' % t[1], '01  %6.3f' % t[2], '02  %6.1f' % t[0]]
                elif code in (2, 3):
                    out += ['00  セメントミルク噴出攪拌(%s)' % ('先端砂層' if code == 2 else '先端砂礫層'), '$0  CW_SYM14.PFM',
                            '01  150' if code == 2 else '01  200', '00  %4.1f' % t[1], '02  %6.1f' % t[0]]
                elif code == 4:
                    out += ['00  コンクリート打設(砂礫層及び砂層)', '$0  CW_SYM15.PFM', '00  %6.1f' % t[0]]
                elif code == 5:
                    out += ['00  コンクリート打設方式(硬質粘性土層)', '$0  CW_SYM16.PFM', '00  %6.1f' % t[1], '01  %6.1f' % t[0]]
                else:
                    out += ['00  コンクリート打設方式(良質な砂礫層)', '$0  CW_SYM15.PFM', '00  %6.1f' % t[0]]
                out += ['$0  CW_SYM17.PFM', '00  %6.3f' % g['B'], '01  %6.3f' % g['Ap'], '02  %6.1f' % t[0]]
                out += skin(g, '03', '(%6.1f + %6.1f ) x%6.3f  = %7.1f (kN)', '%6.1f x%6.3f               = %7.1f (kN)')
            else:
                out.append('$0  CW_SYM08.PFM    CW_SYM08.PZK' if g['fbear'] == 0 else '$0  CW_SYM09.PFM')
                out += ['00  %6.3f' % g['B'], '01  %6.3f' % g['Ap'], '02  %5.3f' % t[0], '03  %5.1f' % t[1]]
                out += skin(g, '04', '(%6.1f + %6.1f ) x%7.3f  = %7.1f (kN)', '%6.1f x%6.3f      = %7.1f (kN)')
        ok1, ok2 = g['ra'] <= g['c1'], g['ra'] <= g['c2']
        out.append('$0  CW_SYM24.PFM')
        if g['ra_push'] == 1:
            out.append('15  Ra     : 押込み力の作用するケースがないので、常時の押込み許容支持力とする')
        out += ['00  ' + fit(8, 1, g['ra']), '01  ' + fit(9, 1, g['rp']), '02  ' + fit(8, 1, g['rnf']),
                '03  ' + fit(9, 1, g['c1']), '04  ' + fit(4, 0, g['sig']), '05  ' + fit(6, 1, g['sig15']),
                '06  ' + fit(6, 0, g['sigf']), '07  ' + fit(6, 3, g['B']), '08  ' + typed(8, 3, 6, g['din']),
                '09  ' + fit(7, 3, g['Ae']), '10  ' + fit(9, 1, g['c2']),
                '11  ≦ ' if ok1 else '11  ＞ ', '12  OK ' if ok1 else '12  OUT',
                '13  ≦ ' if ok2 else '13  ＞ ', '14  OK ' if ok2 else '14  OUT']
    out.append('$E')
    return out


def rnf_terms(g, slip):
    """B, U, the shaft terms and Rnf,max; a slip pile's τi・Li (its slip rows' sums) as a third term."""
    s3, s5 = g['s3'], g['s5']
    o = ['00  %6.3f' % g['B'], '01  %6.3f' % g['U']]
    if not slip:
        return o + ['02  %6.1f' % s3, '03  %6.1f' % s5, '04  %6.1f' % g['rnf']]
    t3 = sum(r[2] for r in g['rows'][:g['ns']] if r[5])
    t5 = sum(r[4] for r in g['rows'][:g['ns']] if r[5])
    return o + ['02  %6.1f' % (round(s3 - t3, 3) + 0.0), '03  %6.1f' % (round(s5 - t5, 3) + 0.0),
                '06  %6.1f' % (t3 + t5), '04  %6.1f' % g['rnf']]


def typed(width, least, most, v):
    """The value with up to most decimals, its ending zeros dropped down to least."""
    t = '%.*f' % (most, v)
    while t.count('.') and len(t) - t.index('.') - 1 > least and t.endswith('0'):
        t = t[:-1]
    return t.rjust(width)


def fit(width, decimals, v):
    """The value in a field of width columns: fewer decimals before a cut, the page never loses a digit."""
    for d in range(decimals, -1, -1):
        t = '%*.*f' % (width, d, v)
        if len(t) <= width:
            return t
    return '%*.*e' % (width, max(0, width - 7), v)


def write(path, lines):
    with open(path, 'wb') as f:
        f.write(''.join(l + '\r\n' for l in lines).encode('cp932'))


if __name__ == '__main__':
    folder, outdir = sys.argv[1], sys.argv[2]
    sw = switches(folder)
    cases, piles, install, bearing, neg = read_kuihan(folder, sw['neg'] == 1)
    write(os.path.join(outdir, 'CW_%02dSIJ.PDT' % (cases + 9)), sij(folder, sw, cases, piles, install, bearing))
    if sw['neg'] == 1:
        write(os.path.join(outdir, 'CW_%02dSYM.PDT' % (cases + 10)), sym(folder, sw, install, neg))

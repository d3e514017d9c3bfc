#!/usr/bin/env python3
"""Derives the pile-footing joint list CW_nnKFK.PDT from the engine's result files, without MVQKEEKA.

A check for the golden lists <set>_CW_nnKFK.PDT: after KOBU ran in a folder, run
    derive_kfk.py FOLDER CASES FCK_SUP TIDE_NAME DIA_FRONT DIA_REAR > expected.PDT
with the pile-analysis case count, the footing concrete strength (N/mm2), the name of the
arbitrary tide level and the pile diameters (m) read by hand from the set's input, and compare it
byte for byte with the list that MVQKEEKA wrote. The design method follows from the files:
KJ_MAX.DAT exists only in a limit-state run's check (pass "limit" or "allow" as a seventh
argument). CWALL2.SIK is walked line by line in the order the engine's writer prints it (lines
beginning with "$" are comments); the KJ files are read whole. The title line and the date line
are those of a run with the title PROJECT1 and the time stamp 24/05/17 14:03:09.
"""
import sys


def stress_pair(value, limit):
    """A stress and its allowable as the joint pages print them: the stress in six columns with
    two decimals and more (within seven columns) where it would print like its allowable though
    it lies on one side of it; the allowable with two."""
    side = (value > limit) - (value < limit)
    lt = '%.2f' % limit
    for d in range(2, 12):
        vt = '%.*f' % (d, value)
        if len(vt) > 7:
            break
        if (float(vt) > float(lt)) - (float(vt) < float(lt)) == side:
            return '%6s' % vt, '%5s' % lt
    return '%6.2f' % value, '%5s' % lt


def ratio_text(c):
    """A punching ratio as its page prints it against the page's 1.0: right-aligned in six columns
    with two decimals, and more (within the field's eight columns) where it would print as 1.00
    though it lies on one side of 1."""
    side = (c > 1.0) - (c < 1.0)
    for d in range(2, 12):
        vt = '%.*f' % (d, c)
        if len(vt) > 8:
            break
        if (float(vt) > 1.0) - (float(vt) < 1.0) == side:
            return '%6s' % vt
    return '%6.2f' % c


def data_lines(path):
    # The engine names some files in lower case.
    import os
    folder, name = os.path.split(path)
    for n in os.listdir(folder):
        if n.upper() == name.upper():
            path = os.path.join(folder, n)
    with open(path, 'rb') as f:
        text = f.read().decode('cp932')
    return [l for l in text.replace('\r\n', '\n').split('\n')[:-1] if not l.startswith('$')]


def nums(line):
    return [float(t) for t in line.split()]


out = []


def put(s):
    out.append(s)


def verdict(nn, value, limit):
    put('%02d  %s' % (nn, '>  ' if value > limit else '≦ '))
    put('%02d  %s' % (nn + 1, 'OUT' if value > limit else 'OK '))


def allowable(lines, cases, fck_sup):
    at = 13
    n = int(lines[at].split()[0]); at += 1
    recs = []
    for _ in range(n):
        k = lines[at].split(); at += 1
        rec = {'name': k[0], 'level': float(k[1]), 'kind': int(k[2]), 'side': int(k[3]), 'uplift': int(k[4]), 'p': []}
        for _p in range(2):
            sw = lines[at].split(); a = nums(lines[at + 1]); b = nums(lines[at + 2]); c = nums(lines[at + 3]); d = nums(lines[at + 4])
            at += 5
            rec['p'].append(dict(push=int(sw[0]), end=int(sw[1]), sig_cv=a[0], sig_ch=a[1], sig_cak=a[2],
                                 tau_v=b[0], tau_vt=b[1], tau_hp=b[2], tau_a=b[3], tau_at=b[4],
                                 p_push=c[0], p_pull=c[1], h=c[2], m=c[3], cv_v=c[4], cv_h=c[5], cv_m=c[6],
                                 l=d[0], dia=d[1], h1=d[2], h2=d[3], ht=d[4]))
        recs.append(rec)
    jh = [nums(lines[11]), nums(lines[12])]   # h ht p p' D l h'(cm)
    put('$M0 杭とフーチングの結合計算')
    put('$0  CW_KFK01.PFM')
    put('$M1 設計条件')
    put('$1  CW_KFK08.PFM')
    put('$0  CW_KFK06.PFM')
    for r in recs:
        put('$0  CW_KFK07.PFM')
        put('97  ' + ('波圧作用時          ' if r['kind'] == 0 else '地震時              '))
        t = '%s (%+7.3fm)' % (r['name'], r['level'])
        put('98    ' + t + ' ' * abs(18 - len(t.encode('cp932'))))
        put('99  ' + {(0, 1): '    波の山が作用    ', (0, 2): '    波の谷が作用    ',
                      (1, 1): '    港外側から作用  ', (1, 2): '    港内側から作用  '}[(r['kind'], r['side'])])
        for p in range(2):
            q = r['p'][p]
            put('%02d  %10.3f' % (3 * p + 1, q['cv_v']))
            put('%02d  %10.3f' % (3 * p + 2, q['cv_h']))
            put('%02d  %10.3f' % (3 * p + 3, q['cv_m']))
    put('$0  CW_KFK08.PFM')
    put('$0                  CW_KFK.PZK')
    put('$0  CW_KFK08.PFM')
    put('$0  CW_KFK09.PFM')
    for p in range(2):
        h = jh[p]
        put('%02d  %8.0f' % (10 * p + 1, h[4] * 1000))
        put('%02d  %8.1f' % (10 * p + 2, h[5] * 1000))
        put('%02d  %8.1f' % (10 * p + 3, h[0] * 1000))
        put('%02d  %8.1f' % (10 * p + 4, h[1] * 1000))
        put('%02d  %8.1f' % (10 * p + 5, h[6] * 10))
    put('$0  CW_KFK08.PFM')
    put('$0  CW_KFK10.PFM')
    f = recs[0]['p'][0]
    put('00  σ$Sck$Z = %6.2f N/mm$U2$Z' % fck_sup)
    put('01  σ$Sca$Z = %6.2f N/mm$U2$Z' % f['sig_cak'])
    put('02  τ$Sa$Z  = %6.2f N/mm$U2$Z' % f['tau_a'])
    put('03  τ$Sat$Z = %6.2f N/mm$U2$Z' % f['tau_at'])
    put('$0  CW_KFK11.PFM')
    put('$M1 各検討ケース毎の杭頭部の検討')
    put('$1  BLANK00.PFM')
    for i, r in enumerate(recs):
        side = {(0, 1): '波の山が作用', (0, 2): '波の谷が作用', (1, 1): '港外側から作用', (1, 2): '港内側から作用'}[(r['kind'], r['side'])]
        put('$M2 %s  %s(%+7.3fm)  %s%s' % ('波圧時' if r['kind'] == 0 else '地震時', r['name'], r['level'], side,
                                          '（揚圧力が作用）' if r['uplift'] == 1 else ' ' * 16))
        put('$%d  CW_KFK08.PFM' % (0 if i == 0 else 1))
        for p in range(2):
            q = r['p'][p]
            label = '前 杭' if p == 0 else '後 杭'
            if q['push'] == 1:
                put('$%d  CW_KFK02.PFM' % p)
                put('00  ' + label)
                put('01  %8.3f' % q['p_push']); put('02  %6.1f' % q['dia']); v, a = stress_pair(q['sig_cv'], q['sig_cak']); put('03  ' + v)
                put('04  ' + a); verdict(5, q['sig_cv'], q['sig_cak'])
                put('07  %6.1f' % q['h1']); v, a = stress_pair(q['tau_v'], q['tau_a']); put('08  ' + v); put('09  ' + a)
                verdict(10, q['tau_v'], q['tau_a'])
            else:
                put('$%d  CW_KFK03.PFM' % p)
                put('00  ' + label)
                put('01  %8.3f' % q['p_pull']); put('02  %6.1f' % q['dia']); put('03  %6.1f' % q['ht'])
                v, a = stress_pair(q['tau_vt'], q['tau_at']); put('04  ' + v); put('05  ' + a); verdict(6, q['tau_vt'], q['tau_at'])
            put('$0  CW_KFK04.PFM')
            put('00  %8.3f' % q['h']); put('01  %6.1f' % q['dia']); put('02  %6.1f' % q['l']); put('03  %8.3f' % q['m'])
            v, a = stress_pair(q['sig_ch'], q['sig_cak']); put('04  ' + v); put('05  ' + a); verdict(6, q['sig_ch'], q['sig_cak'])
            if q['end'] == 1:
                put('$0  CW_KFK05.PFM')
                put('00  %8.3f' % q['h']); put('01  %6.1f' % q['h2']); put('02  %6.1f' % q['l']); put('03  %6.1f' % q['dia'])
                v, a = stress_pair(q['tau_hp'], q['tau_a']); put('04  ' + v); put('05  ' + a); verdict(6, q['tau_hp'], q['tau_a'])


def limit(folder, lines, tide_name, dia):
    jh = [nums(lines[11]), nums(lines[12])]
    at = 13
    g = {}
    for k in range(2):
        for p in range(2):
            at += 1   # "kind pile" line
            L = [lines[at + i] for i in range(11)]; at += 11
            sw = [int(x) for x in L[0].split()]
            gb = nums(L[1]); gi = nums(L[2]); hl = L[3].split(); f4 = nums(L[4]); f5 = nums(L[5]); f6 = nums(L[6])
            f7 = nums(L[7]); f8 = nums(L[8]); f9 = nums(L[9]); f10 = nums(L[10])
            g[k, p] = dict(f_push=sw[0], f_emb=sw[1], f_bend=sw[2], f_hor=sw[3], f_pull=sw[4],
                           gb_push=gb[0], gb_emb=gb[1], gb_bend=gb[2], gb_hor=gb[3], gb_pull=gb[4],
                           gi_push=gi[0], gi_bend=gi[2], gi_pull=gi[4], end=int(hl[1]), gam_m=float(hl[2]),
                           p_emb=f4[0], h_hor=f4[1], m_bend=f4[2], sd_push=f4[3], sd_pull=f4[4],
                           fck=f5[0], fcd=f5[1], fpcd=f5[2], fbod=f5[3], fad=f5[4], g_dia=f6[0], g_u=f6[1],
                           up_push=f7[0], up_pull=f7[1], d_push=f7[2], d_pull=f7[3], p_push=f7[4], p_pull=f7[5],
                           bd_push=f8[0], bd_pull=f8[1], bp_push=f8[2], bp_pull=f8[3], br_push=f8[4], br_pull=f8[5],
                           v_push=f8[6], v_pull=f8[7], l_emb=f9[0], l_bend=f9[1],
                           tau_hor=f10[0], b_edge=f10[1], l_have=f10[2], c_push=f10[3], c_pull=f10[4], tau_lim=f10[5])
    put('$M0 杭とフーチングの結合計算')
    put('$1  BLANK00.PFM')
    for n, page in enumerate(['CW_GKT00.PFM', 'CW_GKT01.PFM', 'CW_GKT02.PFM    CW_GKT00.PZK', 'CW_GKT03.PFM']):
        put('$0  ' + page)
        put('00  %d) ' % (n + 1))
    put('$M1 検討パターン毎の荷重と荷重係数の組み合わせ')
    put('$1  BLANK00.PFM')
    tides = ['H.H.W.L', 'H.W.L', 'L.W.L', tide_name]
    for k, name in enumerate(['KJ_MAXA.DAT', 'KJ_MAXB.DAT']):
        rows = [l.split() for l in data_lines(folder + '/' + name)]
        two = any(float(r[8]) > 0.0001 or float(r[10]) > 0.0001 for r in rows)
        prev = None
        for r in rows:
            a, b, c, d = map(int, r[:4])
            v = [float(x) for x in r[4:13]]
            if (a, b) != prev:
                put('$0  BLANK00.PFM')
                put('$0  ' + ('CW_CHK11.PFM' if two else 'CW_CHK10.PFM'))
                side = [['波の山が作用する場合  ', '波の谷が作用する場合  '], ['港外側から作用する場合', '港内側から作用する場合']][k][b]
                put('99  %s %s %s' % ('波圧作用時' if k == 0 else '地震時', tides[a], side))
                prev = (a, b)
            for j in range(9):
                put(('%02d  %4.2f' if j in (1, 3, 5, 7) else '%02d  %10.3f') % ((c * 3 + d) * 10 + j, v[j]))
    put('$M1 設計用値のまとめ')
    put('$1  BLANK00.PFM')
    mx = [nums(l) for l in data_lines(folder + '/KJ_MAX.DAT')]
    # Seismic design values and checks only in a run with a seismic situation, which is the run
    # whose seismic combination file holds lines.
    kinds = 2 if data_lines(folder + '/KJ_MAXB.DAT') else 1
    for k, line in ((0, mx[0]), (1, mx[2]))[:kinds]:
        put('$0  GKT_SYO1.PFM')
        put('99  ' + ('[波圧作用時]' if k == 0 else '[地震時]'))
        for p in range(2):
            v = line[4 * p:4 * p + 4]
            put('$0  GKT_SYO2.PFM')
            put('00  ' + ('前杭' if p == 0 else '後杭'))
            put('01  %10.3f' % v[1]); put('02  %10.3f' % v[0]); put('03  %10.3f' % v[3]); put('04  %10.3f' % v[2])
        put('$0  BLANK00.PFM')
    put('$0                  GKT_ZU.PZK')
    put('$0  GKT_SNP1.PFM')
    for p in range(2):
        h = jh[p]
        put('$0  GKT_SNP2.PFM')
        put('00  ' + ('前杭' if p == 0 else '後杭'))
        put('01  %8.0f' % (dia[p] * 1000)); put('02  %8.0f' % (h[5] * 1000)); put('03  %8.0f' % (h[0] * 1000))
        put('04  %8.6f' % h[2]); put('05  %8.0f' % (h[1] * 1000)); put('06  %8.6f' % h[3])
    put('$0  BLANK00.PFM')
    put('$M1 各検討ケース毎の杭頭部の検討')
    put('$1  BLANK00.PFM')
    for k in range(kinds):
        for p in range(2):
            q = g[k, p]
            if p == 0:
                put('$M2 ' + ('波圧作用時' if k == 0 else '地震時'))
                put('$%d  BLANK00.PFM' % k)
                put('$0  CW_GKT08.PFM'); put('00   [前  杭]')
            else:
                put('$1  CW_GKT08.PFM'); put('00   [後  杭]')
            n = 1
            for which, title in (('push', '押し抜きせん断'), ('pull', '引き抜きせん断')):
                if q['f_' + which] != 1:
                    continue
                put('$0  CW_GKT04.PFM'); put('99   %d)' % n); n += 1
                put('98  ' + title)
                vals = [('%5.2f', q['d_' + which]), ('%5.2f', q['bd_' + which]), ('%8.6f', q['p_' + which]),
                        ('%5.2f', q['bp_' + which]), ('%5.2f', q['g_dia']), ('%8.4f', q['g_u']), ('%5.2f', q['br_' + which]),
                        ('%5.1f', q['fck']), ('%5.2f', q['gam_m']), ('%6.1f', q['fcd']), ('%6.1f', q['fpcd']),
                        ('%8.4f', q['up_' + which]), ('%5.2f', q['gb_' + which]), ('%8.1f', q['v_' + which]),
                        ('%5.2f', q['gi_' + which]), ('%8.3f', q['sd_' + which]), ('%s', ratio_text(q['c_' + which]))]
                for i, (fm, v) in enumerate(vals):
                    put(('%02d  ' + fm) % (i + 1, v))
                verdict(20, q['c_' + which], 1.0)
            if q['f_emb'] == 1:
                put('$0  CW_GKT05.PFM'); put('99   %d)' % n); n += 1
                for nn, fm, v in ((1, '%5.2f', q['g_dia']), (2, '%8.4f', q['g_u']), (3, '%5.1f', q['fck']), (9, '%5.2f', q['gam_m']),
                                  (4, '%6.1f', q['fbod']), (5, '%8.3f', q['p_emb']), (6, '%5.2f', q['gb_emb']),
                                  (7, '%6.3f', q['l_emb']), (8, '%6.3f', q['l_have'])):
                    put(('%02d  ' + fm) % (nn, v))
                verdict(20, q['l_emb'], q['l_have'])
            if q['f_bend'] == 1:
                put('$0  CW_GKT06.PFM    CW_GKT01.PZK'); put('99   %d)' % n); n += 1
                for nn, fm, v in ((0, '%5.1f', q['fck']), (1, '%5.2f', q['gam_m']), (2, '%6.1f', q['fad']),
                                  (3, '%10.3f', q['m_bend']), (4, '%5.2f', q['g_dia']), (5, '%5.2f', q['gb_bend']),
                                  (6, '%5.2f', q['gi_bend']), (7, '%6.3f', q['l_bend']), (8, '%6.3f', q['l_have'])):
                    put(('%02d  ' + fm) % (nn, v))
                verdict(20, q['l_bend'], q['l_have'])
            if q['f_hor'] == 1 and q['end'] == 1:
                put('$0  CW_GKT07.PFM'); put('99   %d)' % n); n += 1
                for nn, fm, v in ((0, '%5.1f', q['fck']), (1, '%5.2f', q['gam_m']), (2, '%6.1f', q['fcd']),
                                  (3, '%6.1f', q['fpcd']), (4, '%8.3f', q['h_hor']), (5, '%5.2f', q['b_edge']),
                                  (6, '%6.2f', q['l_have']), (7, '%5.2f', q['g_dia']), (8, '%6.2f', q['tau_hor']),
                                  (9, '%5.2f', q['gb_hor']), (10, '%6.1f', q['tau_lim'])):
                    put(('%02d  ' + fm) % (nn, v))
                verdict(20, q['tau_hor'], q['tau_lim'])


def main():
    folder, cases, fck_sup, tide_name, d0, d1, method = sys.argv[1:8]
    lines = data_lines(folder + '/CWALL2.SIK')
    put('杭とﾌｰﾁﾝｸﾞの結合計算')
    put('  24   5  17  14   3   9        PROJECT1')
    if method == 'allow':
        allowable(lines, int(cases), float(fck_sup))
    else:
        limit(folder, lines, tide_name, [float(d0), float(d1)])
    put('$E')
    sys.stdout.buffer.write(''.join(l + '\r\n' for l in out).encode('cp932'))


main()

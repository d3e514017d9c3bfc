#!/usr/bin/env python3
"""Makes the older-version project files from v2145.qz2 (written by the writer test).

Each step takes the layout one version back: it removes the lines that version did not have
and rewrites the lines whose layout differed. The steps are cumulative, newest first, so every
file differs from the next newer one by exactly one change of the format. Run it from this
folder after v2145.qz2 changed: python3 make_versions.py
"""

def load(name):
    data = open(name, 'rb').read().decode('cp932')
    assert data.endswith('\r\n')
    return data[:-2].split('\r\n')

def save(name, lines):
    open(name, 'wb').write(('\r\n'.join(lines) + '\r\n').encode('cp932'))

def at(lines, text):
    return lines.index(text)

def tail_start(lines):
    """Index of the first line after the rear-pile soil block (PileType2)."""
    r = at(lines, '$ 土質常数(後杭側)')
    return r + 3 + int(lines[r + 1])

def front_soil_end(lines):
    f = at(lines, '$ 土質常数(前杭側)')
    return f + 3 + int(lines[f + 1])

lines = load('v2145.qz2')
version_steps = []

def step(version, change):
    global lines
    change(lines)
    if lines[0].strip().isdigit():
        lines[0] = ' %d' % version
    version_steps.append(version)
    return list(lines)

def seismic_by_standard(ls):
    i = at(ls, '$震度') + 1
    f = ls[i]
    ls[i] = f[8:32]                     # the three factors from column 1 (port standard)

def forces_8(ls):
    i = at(ls, '$鉛直力V   位置x 水平力H   位置y') + 1
    for k in (i, i + 1):
        vals, text = ls[k][:44], ls[k][44:]
        ls[k] = ''.join('%8.3f' % float(vals[j:j + 11]) for j in range(0, 44, 11)) + text

def drop_alpha(ls):
    del ls[-4:]

def drop_chloride(ls):
    del ls[-12:]

def drop_corrosion_tables(ls):
    t = tail_start(ls) + 8
    n0 = int(ls[t])
    n1 = int(ls[t + 1 + n0])
    del ls[t:t + 2 + n0 + n1 + 1]        # both tables and the seventh curtain dimension

def drop_buckling(ls):
    t = tail_start(ls) + 6
    del ls[t:t + 2]

def drop_head_cut(ls):
    t = tail_start(ls) + 3
    del ls[t:t + 3]

def drop_steel_grade2(ls):
    t = tail_start(ls)
    del ls[t:t + 3]

def drop_rear_side(ls):
    r = at(ls, '$ 土質常数(後杭側)')
    del ls[r:r + 3 + int(ls[r + 1])]
    # These versions hold the level of the corrosion-design seabed, not its depth below the seabed.
    i = at(ls, '$腐食速度') + 6
    depth = float(ls[i][:8])
    seabed = float(ls[at(ls, '$形状') + 5][:8])
    ls[i] = '%8.3f' % (seabed - depth) + ls[i][8:]

def drop_service_rows(ls):
    r = len(ls)  # the four rows end the file now
    del ls[r - 4:]

def drop_options(ls):
    s = front_soil_end(ls)
    n = int(ls[s + 23])                  # fatigue rows
    del ls[s:s + 24 + n]

def to_old_product(ls):
    del ls[0]                            # no version line
    # Gravitational units; Kh and E0 8 wide.
    i = at(ls, '$鉛直力V   位置x 水平力H   位置y') + 1
    ls[i] = '  10.000   3.000  -2.000   4.000    $波圧時'
    ls[i + 1] = '   5.000   3.500   4.000   4.500    $地震時'
    i = at(ls, '$上部工単位体積重量') + 1
    ls[i] = '   2.450   1.450' + ls[i][16:]
    i = at(ls, '$カーテン版') + 8
    ls[i] = '   2.500   1.470' + ls[i][16:]
    ls[i + 1] = '  20.0001800.000  10.000  $鉄筋 ピッチ,許容応力度,かぶり厚'
    i = at(ls, '$鋼管杭寸法') + 1
    ls[i] = '   240.000   300.000' + ls[i][20:]
    f = at(ls, '$ 土質常数(前杭側)')
    ls[f + 3] = ' -12.000   0.000   0.000   1   1  10     1.5'
    ls[f + 4] = ' -15.000   2.500   0.350   2   5   5    28.0'
    ls[f + 5] = ' -24.000   0.000   0.000   3   3  50   0.000'
    ls.append('       1')                # moment-table mode
    ls.append('       1')                # curtain weight in the pile

save('v2144.qz2', step(2144, seismic_by_standard))
save('v2141.qz2', step(2141, forces_8))
save('v2139.qz2', step(2139, drop_alpha))
save('v2137.qz2', step(2137, drop_chloride))
save('v2136.qz2', step(2136, drop_corrosion_tables))
save('v2133.qz2', step(2133, drop_buckling))
save('v2132.qz2', step(2132, drop_head_cut))
save('v2131.qz2', step(2131, drop_steel_grade2))
save('v2110.qz2', step(2110, drop_rear_side))
save('v2100.qz2', step(2100, drop_service_rows))
save('v2000.qz2', step(2000, drop_options))
old = step(1000, to_old_product)
save('old.cdt', old)
save('old_short.cdt', old[:-2])

# Labels as older writers worded them: other units, other notes, the other width of a character,
# other words. None is the word of another line, so both files open as the ones they come from.
OLD_WORDING = [
    ('$設計基準      1:港湾基準  2:漁港基準', '$設計基準(1:港湾 2:漁港)'),
    ('$上部工天端', '$上部工天端高'),
    ('$ｶｰﾃﾝ版下端', '$カーテン版下端'),
    ('$H.H.W.L.', '$Ｈ．Ｈ．Ｗ．Ｌ．'),
    ('$波高       砕波影響受けない→Ｈ1/3  受ける→Ｈmax', '$波高 (m) Ｈ1/3 or Ｈmax'),
    ('$周期Ｔ', '$周期T (s)'),
    ('$防食用海底面深さ           (m)', '$防食用海底面までの深さ (m)'),
    ('$耐用年数                  (年)', '$耐用年数(年)'),
    ('$ｺﾝｸﾘｰﾄ基準強度(上部工,ｶｰﾃﾝ版)   (N/mm2)', '$ｺﾝｸﾘｰﾄ設計基準強度(上部工,ｶｰﾃﾝ版) (kgf/cm2)'),
    ('$単位体積重量  空中,水中', '$単位重量 (tf/m3) 空中,水中'),
    ('$杭　長 （埋込長含む）', '$杭長(埋込長を含む)'),
    ('$杭先端支持方法  1:ピン  2:自由', '$杭の先端条件 1:ﾋﾟﾝ 2:自由'),
    ('$ 土質常数(前杭側)', '$土質定数（前杭）'),
    ('$ 標高,Ｃ0,Ｋ,負の周面摩擦ｓｗ,Ｋ値の計算法,Ｎ値,Kh or E0', '$ 標高,C0(tf/m2),K,負の周面摩擦sw,K値の計算法,N値,Kh(kgf/cm3) or E0'),
    ('$杭周面に働く最大周面摩擦力度の推定', '$最大周面摩擦力度の推定式'),
    ('$ ひび割れの計算方法', '$ ひびわれ幅の算定式'),
]

def old_wording(ls):
    out = []
    for l in ls:
        for a, b in OLD_WORDING:
            l = l.replace(a, b)
        out.append(l)
    return out

save('labels_v2145.qz2', old_wording(load('v2145.qz2')))
save('labels_v2000.qz2', old_wording(load('v2000.qz2')))

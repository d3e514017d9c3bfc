#!/usr/bin/env python3
"""Makes the calculation inputs of the report's fixture sets from the project fixtures.

Each set is a project fixture's TZN_WIN.CAL with a few input lines changed, so that KOBU run on
it writes the result files of one kind of run. Run it from this folder; it writes
<set>/TZN_WIN.CAL. The tests run KOBU on these inputs and MVQKEEKA on what KOBU writes.
The sets are kept as written; run this again only on purpose (the project fixtures change), and
then check that each set still reaches what its comment below says, derive the results summaries
<set>_CW_KEKKA.DAT again with derive_kekka.py from the engine's files of each set, compare them
byte for byte with what MVQKEEKA writes, and check a few lines by hand against the format.
The wave-pressure lists are checked the same way with derive_hat.py, the input-conditions list
and pages with derive_skj.py, the study-conditions and corrosion-rate drawings with
derive_pzk.py, and the load chapters' lists <set>_CW_02YAT .. CW_06GAI.PDT with derive_loads.py.
"""
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
PROJECT = os.path.join(HERE, '..', '..', '..', '..', 'frontend', 'model', 'tests', 'data')


def load(name):
    with open(os.path.join(PROJECT, name, 'TZN_WIN.CAL'), 'rb') as f:
        return f.read().decode('cp932').split('\r\n')


def set_values(lines, label, values, nth=0):
    """Replaces the values before the comment of the nth line holding label."""
    hits = [k for k, l in enumerate(lines) if label in l]
    k = hits[nth]
    line = lines[k]
    at = line.index('$')
    lines[k] = values.rstrip().ljust(at) + line[at:]


def set_line(lines, k, text):
    lines[k] = text


def soil_code(lines, side_label, layer, code):
    """The negative-friction code (fourth field) of a soil layer of one pile side."""
    k = next(i for i, l in enumerate(lines) if side_label in l) + 3 + layer
    f = lines[k].split()
    f[3] = str(code)
    lines[k] = ' {:>7} {:>7} {:>7} {:>3} {:>3} {:>3}      {:>10}'.format(*f)


def tail_value(lines, from_end, value):
    """A line counted from the end of the file (1 = the last data line)."""
    data = [k for k, l in enumerate(lines) if l.strip()]
    k = data[-from_end]
    lines[k] = re.sub(r'\S+', value, lines[k], count=1)


def write(name, lines):
    os.makedirs(os.path.join(HERE, name), exist_ok=True)
    with open(os.path.join(HERE, name, 'TZN_WIN.CAL'), 'wb') as f:
        f.write('\r\n'.join(lines).encode('cp932'))


# Allowable stress, port standard with Goda's formula, driven piles, no seismic case, negative
# skin friction on the front pile (uplift not studied at H.W.L., so the check is made).
c = load('port_goda_allowable_seismic')
set_values(c, '$検討SW', '       1       1       1       1')
set_values(c, '$揚圧力SW', '       1       2       1       1')
soil_code(c, '$ 土質常数(前杭側)', 0, 2)
set_line(c, next(i for i, l in enumerate(c) if l.startswith('$震度')) + 1, '       0   0.150   1.000   1.000   0.000')
write('allow_goda_driven', c)

# Limit state, Kuroda/Hiroi, inner excavation by road-bridge rules, a seismic case, negative skin
# friction on the rear pile only (uplift not studied at H.W.L., so the check is made), a
# thickness change on the front pile only, moment tables with the pinned head, stresses per
# section, the curtain-plate weight carried by the piles.
c = load('port_kuroda_limit_noseismic')
set_values(c, '$検討SW', '       2       1       3       3')
set_line(c, next(i for i, l in enumerate(c) if l.startswith('$震度')) + 1, '       0   0.150   1.000   1.000   0.150')
set_values(c, '$揚圧力SW', '       1       2       1       1')
soil_code(c, '$ 土質常数(前杭側)', 0, 1)
set_values(c, '$杭厚さ２', '  22.000   0.000')
set_values(c, '$杭厚変化位置', '  12.000   0.000')
set_values(c, '$断面変化位置', '       1')
set_values(c, '$杭の断面/支持力計算', '       1')   # the curtain-plate weight in the pile checks
tail_value(c, 3, '1')
write('limit_kuroda_inner', c)

# Allowable stress, fishing-port standard, inner excavation by fishing-port rules, uplift at
# every tide level.
c = load('fishing_kuroda_allowable')
set_values(c, '$揚圧力SW', '       1       1       1       1')
write('fishing_inner_uplift', c)

# Allowable stress, fishing-port standard, inner excavation by fishing-port rules, neither
# uplift nor a seismic case nor negative skin friction.
write('fishing_inner_plain', load('fishing_kuroda_allowable'))

# Allowable stress, fishing-port standard, Kuroda/Hiroi with breaking waves: H.H.W.L. keeps the
# standing wave; H.W.L. (beta 30, no trough) and L.W.L. (beta 45 exactly, with its trough) have
# H1/3 of at least half the depth over the mound, so their crests and trough are breaking waves.
c = load('fishing_kuroda_allowable')
set_values(c, '$有義波高', '   2.500   3.800   3.500   0.000')
set_values(c, '$設計波高', '   4.500   5.000   5.000   0.000')
set_values(c, '$入射角β', '   0.000  30.000  45.000   0.000')
write('fishing_breaking', c)

# Limit state, port standard, Kuroda/Hiroi: H.H.W.L. keeps the standing wave, H.W.L. (beta 20)
# has H1/3 of at least half the depth over the mound: a breaking crest and a breaking trough.
c = load('port_kuroda_limit_noseismic')
set_values(c, '$有義波高', '   3.200   6.000   0.000   0.000')
set_values(c, '$設計波高', '   5.800   8.000   0.000   0.000')
set_values(c, '$入射角β', '   0.000  20.000   0.000   0.000')
write('port_breaking', c)

# Allowable stress, fishing-port standard, inner excavation by fishing-port rules, a seismic case
# at H.H.W.L. with kh the product of its factors (0.15 x 1.2 x 1.0), both piles inclined (the
# front pile 5 degrees one way, the rear pile 15 degrees the other), a thickness change on the
# rear pile only, with another steel grade below it.
c = load('fishing_kuroda_allowable')
set_values(c, '$検討SW', '       2       1       1       3')
set_line(c, next(i for i, l in enumerate(c) if l.startswith('$震度')) + 1, '       1   0.150   1.200   1.000   0.180')
set_values(c, '$傾斜角', '   5.000 -15.000')
set_values(c, '$杭厚さ２', '   0.000  19.000')
set_values(c, '$杭厚変化位置', '   0.000  12.000')
set_values(c, '$杭タイプ', '       1       2', nth=1)
write('fishing_seismic', c)

# Allowable stress, fishing-port standard with Goda's formula: Goda crests and troughs (one
# wavelength given) under the fishing-port standard.
c = load('port_goda_allowable_seismic')
set_values(c, '$設計基準', '       2')
write('fishing_goda', c)

# Allowable stress, port standard with Goda's formula, driven piles as allow_goda_driven, the
# rear pile built by the slip-layer method over its first soil layer (negative friction on both
# piles), and the pile weights taken with the corrosion of each segment on the rear pile.
c = load('port_goda_allowable_seismic')
set_values(c, '$検討SW', '       1       1       1       1')
set_values(c, '$揚圧力SW', '       1       2       1       1')
soil_code(c, '$ 土質常数(前杭側)', 0, 2)
soil_code(c, '$ 土質常数(後杭側)', 0, 2)
set_line(c, next(i for i, l in enumerate(c) if l.startswith('$震度')) + 1, '       0   0.150   1.000   1.000   0.000')
k = next(i for i, l in enumerate(c) if '$継手位置での許容応力度の低減率' in l)
set_line(c, k + 1, '       0       1')             # corroded pile weight: rear pile
set_line(c, k + 3, '       0       1')             # construction method: rear pile slip layer
set_line(c, k + 4, '  15.000')                     # tau of the slip layer (kN/m2)
write('driven_slip', c)

# As limit_kuroda_inner, but the maximum skin friction by the 2002 road-bridge rules, tip
# treatment 2 (cement-milk jet mixing at a sand tip), and the front pile built by the slip-layer
# method.
c = load('port_kuroda_limit_noseismic')
set_values(c, '$検討SW', '       2       1       3       3')
set_line(c, next(i for i, l in enumerate(c) if l.startswith('$震度')) + 1, '       0   0.150   1.000   1.000   0.150')
set_values(c, '$揚圧力SW', '       1       2       1       1')
soil_code(c, '$ 土質常数(前杭側)', 0, 1)
set_values(c, '$杭の断面/支持力計算', '       1')
tail_value(c, 3, '1')
set_values(c, '$先端処理方法', '       2')
set_values(c, '$杭周面に働く最大周面摩擦力度の推定', '         1')
k = next(i for i, l in enumerate(c) if '$継手位置での許容応力度の低減率' in l)
set_line(c, k + 3, '       1       0')
set_line(c, k + 4, '  20.000')
write('road_h14_slip', c)

# Allowable stress, fishing-port standard, inner excavation by fishing-port rules, no uplift, the
# first soil layer of both pile sides under negative skin friction and the front pile built by
# the slip-layer method.
c = load('fishing_kuroda_allowable')
set_values(c, '$揚圧力SW', '       2       2       2       2')
soil_code(c, '$ 土質常数(前杭側)', 0, 2)
soil_code(c, '$ 土質常数(後杭側)', 0, 2)
k = next(i for i, l in enumerate(c) if '$継手位置での許容応力度の低減率' in l)
set_line(c, k + 3, '       1       0')
set_line(c, k + 4, '  10.000')
write('fishing_slip', c)

# Allowable stress, port standard with Goda's formula and a seismic case, the superstructure
# bottom lowered to +1.500 with its upper harbour-side corner cut off (a triangular division):
# H.H.W.L. and H.W.L. reach above the bottom (buoyancy, the dynamic pressure on the
# superstructure), L.W.L. and M.S.L. do not (no buoyancy drawing for them).
c = load('port_goda_allowable_seismic')
set_values(c, '$上部工下面', '   1.500')
k = c.index('$上部工')
c[k + 1:k + 6] = ['       5', '   0.000   1.500', '   0.000   5.000', '   7.000   5.000', '   8.000   4.000',
                  '   8.000   1.500']
# The corrosion ranges start at the superstructure bottom, on both pile sides.
for k in [i for i, l in enumerate(c) if l == '     2.500     0.100']:
    c[k:k + 2] = ['     1.500     0.100', '     0.800     0.100']
write('seismic_submerged', c)

# Limit state, Goda: seven fatigue rows (two pages of the fatigue-wave table), the largest
# waves with lives below two million cycles in bending as well as in shear, and only H.W.L. and
# the arbitrary tide level studied (serviceability columns 0 and 1).
c = load('port_goda_limit_fatigue_ng')
set_values(c, '$検討SW', '       3       1       3       1')
set_line(c, next(i for i, l in enumerate(c) if l.startswith('$任意潮位名称')) + 1, 'ANY')
set_values(c, '$波高', '   5.000   5.000   4.500   4.000')
set_values(c, '$周期Ｔ', '   9.000   9.000   9.000   8.000')
k = next(i for i, l in enumerate(c) if l.split() == ['3'] and len(c[i + 1].split()) == 9)
rows = [(2.0, 6.0, 20000), (3.0, 7.0, 5000), (4.0, 8.0, 2000), (5.0, 9.0, 800), (6.0, 10.0, 300),
        (7.0, 11.0, 100), (8.0, 12.0, 20)]
c[k:k + 4] = ['       7'] + ['{0:8.3f}{0:8.3f}   1   1{1:8.3f}   0.000   0.000   -10.000 {2:9d}'.format(*r) for r in rows]
c[k + 8 + 3] = '   3.000   3.000   1   1   8.000   0.000   0.000   -10.000'   # serviceability waves, arbitrary level
write('limit_goda_fatigue', c)

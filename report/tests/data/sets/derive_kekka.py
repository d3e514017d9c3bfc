#!/usr/bin/env python3
"""Derives a results summary CW_KEKKA.DAT from the engine's result files, without MVQKEEKA.

A check for the golden summaries <set>_CW_KEKKA.DAT: after KOBU ran in a folder, run
    derive_kekka.py FOLDER > expected.DAT
and compare it byte for byte with the CW_KEKKA.DAT that MVQKEEKA wrote there. The summary is
taken from kuihan.sik (the case heads, the pile stresses, the pile-head displacements and the
bearing capacity) and one switch of cwall.sik (whether the curtain-plate weight is carried by the
piles), walked line by line in the order the engine writes them; lines beginning with "$" are
comments. Nothing here is shared with the report program, so a fault in its reader or in its
summary formulas shows as a difference. The note section after the last case block (from the
line "NOTE" on) is not derived here: derive_kekka_notes.py derives it from the report's pages.

Summary, one block per load case after the head line "cases piles":
  70 "=", the case name, "level kind side";
  per pile the stress check: "1 " when the axial force is a pull (N < 0) else "0 ", then the
  combined ratio, 1.0, |sigma_t - sigma_bt| and the allowable bending stress;
  the pile-head displacement of the front and of the rear pile (cm);
  per pile the bearing check: pull flag, Ra, F, safety factor, Ru, R, pile weight W, where
  a = Wc (curtain-plate weight on the pile) when the plate weight is carried, else 0,
  F = P + W + a pushed / |P| pulled for driven piles and road-bridge inner excavation,
  F = |P| for both under fishing-port rules, and R = Ru / (P + W + a) pushed,
  Ru / (|P| - W - a) pulled.
"""
import os
import sys


def data_lines(path):
    with open(path, 'rb') as f:
        text = f.read().decode('cp932')
    return [l.split() for l in text.replace('\r\n', '\n').split('\n') if l and not l.startswith('$')]


class Walk:
    def __init__(self, lines):
        self.lines, self.at = lines, 0

    def next(self):
        line = self.lines[self.at]
        self.at += 1
        return line

    def skip(self, n=1):
        self.at += n


HEAD_LINES = 11          # the engine's switch block that opens both files


def plate_weight_carried(folder):
    # last line of the switch block: the curtain-plate weight switch is its second field
    return int(data_lines(os.path.join(folder, 'cwall.sik'))[HEAD_LINES - 1][1]) == 1


def derive(folder):
    w = Walk(data_lines(os.path.join(folder, 'kuihan.sik')))
    w.skip(HEAD_LINES)
    cases, piles = (int(v) for v in w.next()[:2])
    install = int(w.next()[1])
    w.skip(piles)                                  # pile sizes
    for _ in range(piles):                         # layer constants per pile
        w.skip(int(w.next()[0]))

    head_disp = []
    for c in range(cases):
        w.skip(4)                                  # case head, Li, sums, eccentricity
        for _ in range(piles):                     # springs per layer
            w.skip(int(w.next()[0]))
        w.skip(piles)                              # K1..Kv
        w.skip(1)                                  # external forces and origin displacement
        disp = []
        for _ in range(piles):                     # pile-head forces, then V*, H*, M* of the pile
            disp.append(float(w.next()[0]))
            w.skip(1)
        head_disp.append(disp)
        w.skip(1)                                  # a count
        for _ in range(piles):                     # moments every metre
            w.skip(int(w.next()[1]) + 2)

    stress = []
    for c in range(cases):
        head = w.next()
        assert int(w.next()[0]) == piles
        rows = []
        for _ in range(piles):
            l1, _, l3 = w.next(), w.next(), w.next()
            w.skip(2)
            rows.append((float(l1[1]), float(l3[0]), float(l3[1]), float(l1[6])))
        w.skip(1 + 5 * piles)                      # below the joint
        stress.append((head, rows))

    bearing = []
    for c in range(cases):
        head = w.next()
        assert head[:4] == stress[c][0][:4], (head, stress[c][0])
        assert int(w.next()[0]) == piles
        rows = []
        for _ in range(piles):
            first = w.next()
            w.skip(int(first[2]) + 3)              # layers, sums, tip values, weight part 1
            w.skip(1)                              # weight part 2
            w_chk = float(w.next()[2])
            sf, ru, ra, p = (float(v) for v in w.next()[2:6])
            wc = float(w.next()[5])
            rows.append((int(first[0]), ra, p, sf, ru, w_chk, wc))
        bearing.append(rows)
    assert len(w.next()) == 1                      # in step: the negative-friction flag follows

    carried = plate_weight_carried(folder)
    out = ['%d %d' % (cases, piles)]
    for c in range(cases):
        head, rows = stress[c]
        out += ['=' * 70, head[0], '%f %d %d' % (float(head[1]), int(head[2]), int(head[3]))]
        for n_ax, chk, sig_t, sig_ba in rows:
            out.append(('1 ' if n_ax < 0 else '0 ') + '%f %f %f %f' % (chk, 1.0, sig_t, sig_ba))
        out += ['%f' % d for d in head_disp[c][:2]]
        for pull, ra, p, sf, ru, w_chk, wc in bearing[c]:
            a = wc if carried else 0.0
            if install in (1, 2):
                f = abs(p) if pull else p + w_chk + a
            else:
                f = abs(p)
            r = ru / (abs(p) - w_chk - a) if pull else ru / (p + w_chk + a)
            out.append('%d %f %f %f %f %f %f' % (pull, ra, f, sf, ru, r, w_chk))
    return ''.join(l + '\r\n' for l in out)


if __name__ == '__main__':
    sys.stdout.buffer.write(derive(sys.argv[1]).encode('cp932'))

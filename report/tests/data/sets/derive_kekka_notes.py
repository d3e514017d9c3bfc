#!/usr/bin/env python3
"""Derives the note section of a results summary CW_KEKKA.DAT from the report's own pages.

A check for the golden summaries <set>_CW_KEKKA.DAT of allowable-stress runs: after the chain
ran in a folder, run
    derive_kekka_notes.py FOLDER
and compare its output with the CW_KEKKA.DAT there from the line "NOTE" on (read as UTF-8 with
LF line ends). It walks the joint chapter CW_nnKFK.PDT: each case heading ("$M2") opens a case,
whose uplift is the heading's "（揚圧力が作用）"; on the joint pages (CW_KFK02 to 05) every
verdict field reading OUT gives one line, with the pile of the page before it (field 00 of
CW_KFK02 or 03) and the value and allowable as the page prints them. Runs whose plate, negative
friction, embedment or rigid-body checks fail have more lines than this derives; the sets this
is used on fail none of them (their CWD, SYM and GTC lists hold no OUT, and each pile reaches
its reference embedment).
"""
import glob
import sys

PAGES = {'CW_KFK02.PFM': [('垂直支圧応力度 σcv', '03', '04', '06'), ('押抜きせん断応力度 τv', '08', '09', '11')],
         'CW_KFK03.PFM': [('引抜きせん断応力度 τvt', '04', '05', '07')],
         'CW_KFK04.PFM': [('水平支圧応力度 σch', '04', '05', '07')],
         'CW_KFK05.PFM': [('水平方向の押抜きせん断応力度 τh', '04', '05', '07')]}


def derive(folder):
    kfk = glob.glob(folder + '/CW_*KFK.PDT')[0]
    lines = open(kfk, 'rb').read().decode('cp932').replace('\r\n', '\n').split('\n')
    cases, page, fields, pile = [], None, {}, None

    def flush():
        for what, v, lim, ok in PAGES.get(page, []):
            if cases and fields.get(ok, '').strip() == 'OUT':
                cases[-1][1].append('杭とフーチングの結合 %s %s %s > %s OUT' %
                                    (pile, what, fields[v].strip(), fields[lim].strip()))

    for l in lines:
        if l.startswith('$M2 '):
            flush()
            page, fields = None, {}
            cases.append([1 if '（揚圧力が作用）' in l else 0, []])
        elif l.startswith('$0 ') or l.startswith('$1 '):
            flush()
            page, fields = l[4:].strip(), {}
        elif len(l) > 4 and l[:2].isdigit() and l[2:4] == '  ':
            fields[l[:2]] = l[4:]
            if l[:2] == '00' and page in ('CW_KFK02.PFM', 'CW_KFK03.PFM'):
                pile = l[4:].replace(' ', '')
    flush()
    out = ['NOTE %d' % len(cases)]
    for uplift, texts in cases:
        out.append('%d %d' % (uplift, len(texts)))
        out += texts
    return ''.join(l + '\n' for l in out)


if __name__ == '__main__':
    sys.stdout.write(derive(sys.argv[1]))

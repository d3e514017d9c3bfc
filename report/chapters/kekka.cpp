// The notes of each case for the result window, and writing CW_KEKKA.DAT with them.
#include "kekka.h"

#include "cfmt.h"
#include "cp932.h"
#include "files.h"
#include "relation.h"
#include "winmain.h"

#include <cmath>
#include <string>

std::vector<CaseNote> kekka_notes(const Report& r, const std::vector<CheckRow>& checks) {
    const KuihanTables& k = r.kh;
    std::vector<CaseNote> notes(static_cast<size_t>(k.ki_case_cnt));
    // The uplift as the report's captions of the case's bearing and joint checks say it (the
    // stress table's flag also marks the seismic cases that take the raised allowables).
    for (size_t c = 0; c < notes.size(); ++c) notes[c].uplift = k.ksj[c].key.uplift == 1;
    for (const CheckRow& row : checks) {
        if (row.ok || row.on_window) continue;
        for (size_t c = 0; c < notes.size(); ++c) {
            const CaseKey& key = k.kou[c].key;
            bool here = row.scope == CheckRow::Scope::every;
            if (row.scope == CheckRow::Scope::kind) here = (key.kind == 0) == (row.key.kind == 0);
            if (row.scope == CheckRow::Scope::one_case)
                here = key.name == row.key.name && std::fabs(key.level - row.key.level) < 5e-7 &&
                       key.kind == row.key.kind && key.side == row.key.side;
            if (here) notes[c].outs.push_back(sj(row.text));
        }
    }
    return notes;
}

std::vector<CaseNote> kekka_notes(const Report& r, const NoteFiles& files) {
    return kekka_notes(r, report_checks(r, files));
}

void wr_kekka(const Report& r, const std::filesystem::path& dir, const std::vector<CaseNote>& notes) {
    const KuihanTables& k = r.kh;
    TextWriter f(dir, "CW_KEKKA.DAT");
    f.printf("%d %d\n", k.ki_case_cnt, k.kui_cnt);
    for (size_t c = 0; c < static_cast<size_t>(k.ki_case_cnt); ++c) {
        const StressCase& s = k.kou[c];
        f.line(std::string(70, '='));
        f.printf("%s\n", s.key.name.c_str());
        f.printf("%f %d %d\n", s.key.level, s.key.kind, s.key.side);
        // The window shows the verdict the digits it reads carry: each value is written with six
        // decimals, and more where six would put it on its limit or past it (relate()), so the
        // side of the written value is the side of the computed one; the bearing force is judged
        // in the decimals of its terms, and a sum equal to Ra is written equal to it.
        for (const PileStress& p : s.p) {
            const Relation comp = relate(p.chk, 1.0, Bound::at_most, 6, 6),
                           tens = relate(p.sig_t, p.sig_ba, Bound::at_most, 6, 6);
            f.printf("%s%s %s %s %s\n", p.n_ax < 0 ? "1 " : "0 ", comp.value.c_str(), comp.limit.c_str(),
                     tens.value.c_str(), tens.limit.c_str());
        }
        for (const auto& head : k.khs[c].head) f.printf("%f\n", head[0]);
        for (const Bearing& b : k.ksj[c].p) {
            const BearingRatio br = bearing_ratio(b, r.cw.dasetsu_sw, r.cw.cwwt_sw);
            const Relation load = relate(br.f, b.ra, Bound::at_most, 6, 6, 0, 0, br.side);
            f.printf("%d %s %s %f %f %f %f\n", b.pull, load.limit.c_str(), load.value.c_str(), b.sj_f, b.ru, br.r,
                     b.w_chk);
        }
    }
    bool any = false;
    for (const CaseNote& n : notes) any = any || n.uplift || !n.outs.empty();
    // Notes of other cases than the blocks would put texts on the wrong pages.
    if (any && notes.size() != static_cast<size_t>(k.ki_case_cnt)) err_exit("(wr_kekka) notes do not match the cases");
    if (any) {
        f.printf("NOTE %d\n", k.ki_case_cnt);
        for (const CaseNote& n : notes) {
            f.printf("%d %d\n", n.uplift ? 1 : 0, static_cast<int>(n.outs.size()));
            for (const std::string& o : n.outs) f.line(o);
        }
    }
    f.close();
}

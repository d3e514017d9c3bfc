// The report's checks as one table: every verdict a page prints, with the page that prints it,
// the case it belongs to and the words the result window names it by. The pages judge through
// the verdict routines below, and the window's line of failing checks is the table's failing
// rows that the window's own rows do not already show, so a check a page prints as failing is
// named on its case's window page.
#pragma once

#include "gtc_nir.h"
#include "rd_cwbin.h"
#include "relation.h"
#include "rep_tables.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The check files the table reads besides the report's tables; one that is absent has nothing to
// say (the fatigue of an allowable-stress run, a run without the embedment file).
struct NoteFiles {
    std::optional<HirouFile> hirou;      // CW_HIROU.SIK, limit states only
    std::optional<NirTable> neire;       // K_NEIRE.SIK
    std::optional<GtcValues> gtc;        // KUINKR.DAT
};
NoteFiles rd_note_files(const Report& r, const std::filesystem::path& dir);

// The stress verdict of one pile's row as the stress tables print it: the combined ratio against
// 1 for a pile in compression, |σt - σbt| against the allowable tension in N/mm2 for a pile in
// tension. A value equal to its limit passes.
struct StressVerdict {
    bool tension = false;
    double value = 0, limit = 0;
    bool ok = true;
};
StressVerdict stress_verdict(const PileStress& s);

// The decimals of the allowable stresses σba and σca printed beside the combined ratio chk
// (three decimals), so that the ratio recomputes from the printed numbers to its digits.
int allowable_decimals(double chk, double sig_ba, double sig_ca);

// The acting axial force F and the ratio R = Ru / acting force of one pile's bearing check, as
// the results summary gives them to the window's row; side: F against Ra, judged in the decimals
// of the results file (decimal.h), so that a sum equal to Ra is equal.
struct BearingRatio {
    double f = 0, r = 0;
    Side side = Side::equal;
};
BearingRatio bearing_ratio(const Bearing& b, int dasetsu_sw, int cwwt_sw);

// The acting force the bearing page sets against Ra: |N| for a pulled pile (and under the rules
// that judge every pile in the pull-out form), else N + the pile's weight, with the plate's
// weight for a pile that carries it.
double bearing_load(const Bearing& b, bool pull_form, bool plate);
// That force against Ra, judged in the decimals of the results file: N + W equal to Ra in their
// digits is equal, whichever way the doubles' sum rounds.
Side bearing_load_side(const Bearing& b, bool pull_form, bool plate);

// The chloride check γi·Cd/Clim against 1 (Clim > 0): the ratio, and its side of 1 judged in the
// decimals of the results file, so that γi·Cd equal to Clim is equal (1.1 x 1.1 / 1.21).
struct ChlorideRatio {
    double ratio = 0;
    Side side = Side::equal;
};
ChlorideRatio chloride_ratio(const Report& r);

struct CheckRow {
    enum class Scope { one_case, kind, every };
    Scope scope = Scope::every;
    CaseKey key;            // one_case: the case; kind: key.kind (0 wave, 1 seismic)
    std::string page;       // the page template that prints the verdict
    std::string text;       // the check in the report's words, value and limit with the unit (UTF-8)
    bool ok = true;
    bool on_window = false; // the window's own row shows it failing already
};

// Every check of the run's report, in the order of its chapters.
std::vector<CheckRow> report_checks(const Report& r, const NoteFiles& files);

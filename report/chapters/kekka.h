// The results summary CW_KEKKA.DAT that the front end shows in its result window: per
// pile-analysis case the stress check and the bearing capacity of each pile and the
// horizontal displacement of the pile heads.
//
// After the last case block, and only when there is something to say, a note section: what
// the window's page of each case must say besides its own values, so that a page never looks
// all clear while the report fails a check it does not show.
//   "NOTE <case count>"                 the count equals the head line's case count
//   per case, in the order of the blocks:
//     "<uplift> <m>"                    uplift 1 when an uplift acts in the case, else 0;
//                                       m the number of failing checks that follow
//     m lines, one failing check each, in the report's own words (cp932)
// A file without the section (an older one, or a run where no case has an uplift or a failing
// check) reads as: no uplift and nothing failing in any case.
#pragma once

#include "gtc_nir.h"
#include "rd_cwbin.h"
#include "rep_tables.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The acting axial force F and the ratio R = Ru / acting force of one pile's bearing check.
struct BearingRatio {
    double f = 0, r = 0;
};
BearingRatio bearing_ratio(const Bearing& b, int dasetsu_sw, int cwwt_sw);

// What the window's page of one case says besides its values.
struct CaseNote {
    bool uplift = false;
    std::vector<std::string> outs;   // every failing check of the report not on the page (cp932)
};

// The check files the notes read besides the report's tables; one that is absent has nothing to
// say (the fatigue of an allowable-stress run, a run without the embedment file).
struct NoteFiles {
    std::optional<HirouFile> hirou;      // CW_HIROU.SIK, limit states only
    std::optional<NirTable> neire;       // K_NEIRE.SIK
    std::optional<GtcValues> gtc;        // KUINKR.DAT
};
NoteFiles rd_note_files(const Report& r, const std::filesystem::path& dir);

// The notes of every case of r.kh. A check the report makes for one case goes on the page of
// that case; one made for a load kind (the limit-state joint and the limit-state plate's
// ultimate checks) on every page of that kind; one made once for the structure (crack width,
// serviceability shear, chloride, fatigue, the reference embedment, the rigid-body check) on
// every page. A check whose case matches no page goes on every page, never on none.
std::vector<CaseNote> kekka_notes(const Report& r, const NoteFiles& files);

// Writes the whole file, with the note section when a note says anything.
void wr_kekka(const Report& r, const std::filesystem::path& dir, const std::vector<CaseNote>& notes = {});

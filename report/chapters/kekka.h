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
//     m lines, one failing check each, in the report's own words, its value and limit with
//                                       the page's unit where it has one (cp932); words apart
//                                       by single blanks, where the window may break the line
// A file without the section (an older one, or a run where no case has an uplift or a failing
// check) reads as: no uplift and nothing failing in any case.
#pragma once

#include "checks.h"
#include "rep_tables.h"

#include <filesystem>
#include <string>
#include <vector>

// What the window's page of one case says besides its values.
struct CaseNote {
    bool uplift = false;
    std::vector<std::string> outs;   // every failing check of the report not on the page (cp932)
};

// The notes of every case of r.kh: the failing rows of the report's check table (checks.h) that
// the page's own rows do not show. A check the report makes for one case goes on the page of
// that case; one made for a load kind (the limit-state joint and the limit-state plate's
// ultimate checks) on every page of that kind; one made once for the structure (crack width,
// serviceability shear, chloride, fatigue, the reference embedment, the rigid-body check) on
// every page. A check whose case matches no page goes on every page, never on none.
std::vector<CaseNote> kekka_notes(const Report& r, const std::vector<CheckRow>& checks);
std::vector<CaseNote> kekka_notes(const Report& r, const NoteFiles& files);

// Writes the whole file, with the note section when a note says anything.
void wr_kekka(const Report& r, const std::filesystem::path& dir, const std::vector<CaseNote>& notes = {});

// The bearing-capacity and negative-skin-friction blocks of KUIHAN.SIK, one per case and pile,
// for a driven pile (p_ru_uckm) or an inner-excavated pile (p_ru_nkbr).
#pragma once

#include "files.h"
#include "p_ru_nkbr.h"
#include "p_ru_uckm.h"

// Bearing-capacity block of pile m; first 1 starts it with the block's label line.
void p_uckm_ru(int first, TextWriter& f, const p_ru_uckm& r, int m);
void p_nkbr_ru(int first, TextWriter& f, const p_ru_nkbr& r, int m);

// Negative-skin-friction block of pile m in its governing case i, from the bearing record; a
// record of a case that pulls the pile out marks the block (the check's Ra is then the push-in
// allowable).
void p_uckm_neg(TextWriter& f, const p_ru_uckm& r, int m, int i);
void p_nkbr_neg(TextWriter& f, const p_ru_nkbr& r, int m, int i);

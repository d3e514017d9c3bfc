// Division lines of a decomposed block: the piece sides that are not part of the block's
// outline, each cut recorded once.
#pragma once

#include "j_bnkt.h"
#include "ring.h"
#include "snkk_skk.h"
#include "xy.h"

// Fills jb from the pieces s of the block whose outline (before the decomposition) is ring.
// Fatal when the block has more than kBnktRoom division lines.
void set_brk_edges(xy& p, const snkk_skk& s, const ring& outline, j_bnkt& jb);

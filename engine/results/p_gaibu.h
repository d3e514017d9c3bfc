// p_gaibu: the gaibu head block at the top of CWALL.SIK, CWALL2.SIK and KUIHAN.SIK.
#pragma once

#include "files.h"
#include "kui_hai.h"

// Writes the label line "$gaibu.h    外部変数の印刷" and the 11 data lines of the head block;
// levels are printed as elevations, the piles' steels and changes as hai's walls give them (the
// lower steel as typed). The file is flushed after each line.
void p_gaibu(TextWriter& f, const kui_hai& hai);

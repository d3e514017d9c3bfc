// The ten page writers of the input check list. Each appends its page (marker, two empty lines,
// title, its lines) to the open scratch file and reads chk_inp only.
#pragma once
#include "files.h"

void chk_basic1(TextWriter& fp);
void chk_basic2(TextWriter& fp);
void chk_basic3(TextWriter& fp);
void chk_wave(TextWriter& fp);
void chk_super(TextWriter& fp);
void chk_plate(TextWriter& fp);
void chk_pile(TextWriter& fp);
void chk_install(TextWriter& fp);
void chk_soil(TextWriter& fp);
void chk_force(TextWriter& fp);

// The ten writers in page order.
inline void (*const kChkPages[10])(TextWriter&) = {chk_basic1, chk_basic2, chk_basic3, chk_wave, chk_super,
                                                   chk_plate, chk_pile, chk_install, chk_soil, chk_force};

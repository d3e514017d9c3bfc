// rd_katamo: reads back one pile record of the scratch file katamo.dat (p_kttwm.h writes it).
#pragma once

#include "files.h"
#include "kt_twm.h"

// Reads the next record into tsk_frm (the six frame values), s0m0 (N0, S0, M0) and tw (new
// arrays, counts, stations and solutions). The record must be the one the first pass wrote for
// tw: its element and station counts must equal those tw holds. A record that ends early, does
// not match or holds anything but numbers stops the run with a message naming the file.
void rd_katamo(LineReader& f, double (&tsk_frm)[6], double (&s0m0)[3], kt_twm& tw);

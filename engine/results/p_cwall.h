// p_cwall: the body of the result file CWALL.SIK (after the gaibu head block): the structure,
// the piles and soils, the external forces of every stability case and the corrosion ranges.
#pragma once

#include "antei_rec.h"
#include "c_jijyu.h"
#include "dositu.h"
#include "files.h"
#include "inp_gaib.h"
#include "ka_case.h"
#include "kui_f.h"
#include "p_ki_case.h"
#include "trai_t.h"
#include "tskj.h"

#include <vector>

// Writes the body to f. ckuikjz: per case the load table of the protruding part by depth; kc,
// trai and kf hold (at least) the kc.cnt stability cases. Fatal when a division-line count is
// outside 0..100.
void p_cwall(TextWriter& f, const inp_rec& in, const antei_rec& an, const std::vector<tskj>& ckuikjz,
             const p_ki_case& pk, const ka_case& kc, const std::vector<trai_t>& trai, const std::vector<kui_f>& kf);

// The external-force blocks: axial forces, wave pressure per wave case with its formula values,
// moments about the superstructure bottom, uplift and dynamic water pressure.
void p_gairyoku(TextWriter& f, const antei_rec& an, const std::vector<tskj>& ckuikjz);

// One self-weight block under "$jijyu.h   name" (name UTF-8); rec null gives "0  0.0".
void p_jijyu(TextWriter& f, const c_jijyu* rec, const char* name);

// The pieces and the totals line of a self-weight record as p_jijyu prints them.
void p_jijyu_pieces(TextWriter& f, const c_jijyu& rec);

// One pressure-and-moment block: the profile as rectangles ("1") and triangles ("0") and the
// totals. Fatal when sw is neither 0 nor 1.
void pkajyu(TextWriter& f, const kajyu& rec, int sw, const char* name);

// The tide line of tide level iz: its name and its elevation.
void p_tide_line(TextWriter& f, int iz);

// The diagnostic dumps m_var_*.qqq: the state of the calculation at fixed points of the run.
// No program reads them. Each routine creates its file in the working folder (fatal, naming the
// file, when it cannot) and closes it.
#pragma once

#include "antei_rec.h"
#include "dositu.h"
#include "inp_gaib.h"
#include "ka_case.h"
#include "kui_f.h"
#include "kui_hai.h"
#include "kui_kiso.h"
#include "p_ki_case.h"
#include "pile.h"
#include "trai_t.h"
#include "tskj.h"

#include <vector>

// m_var_1.qqq: global scalars.
void p_mvar1();

// m_var_1y.qqq: the front pile's soil, the wave-formula records, the dynamic water pressure.
void p_mvar1y(const dositu& soil, const antei_rec& an);

// m_var_1z.qqq: the pile arrangement and the loads on the pile foundation of every case.
void p_mvar1z(const kui_hai& hai, const std::vector<kui_f>& kf);

// m_var_2.qqq: inputs, outline, self weight, pressures, buoyancy, equilibrium tables, uplift.
void p_mvar2(const inp_rec& in, const antei_rec& an, const std::vector<trai_t>& trai);

// m_var_3.qqq: case flags, layer models, springs, group matrices, resultants and the loads of
// the front pile per case.
void p_mvar3(const ka_case& kc, const std::vector<kui_kiso>& kiso, const p_ki_case& pk, const ckuikj_t& ckuikj);

// m_var_3y.qqq: the load tables of the protruding part by depth.
void p_mvar3y(const std::vector<tskj>& ckuikjz);

// m_var_3z.qqq: pile-cap displacements, pile-head results and the 1 m tables of every case.
void p_mvar3z(const star_tbl& st, const ka_case& kc, int piles);

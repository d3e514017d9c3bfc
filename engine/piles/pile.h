// The pile analysis and member design as the engine frame calls it: the layer model, the
// embedment-length blocks, the pile-head and axial springs, the pile-group matrix, the two
// passes through katamo.dat, and the soil and section helpers the input reader and the result
// writers use. The two passes live in kikuihan.cpp, the member design in nkrkei.cpp with its
// stress checks in nkr_strs.cpp.
#pragma once

#include "cw_kg.h"
#include "cw_kisnk.h"
#include "dositu.h"
#include "files.h"
#include "gkui_t.h"
#include "ka_case.h"
#include "kt_twm.h"
#include "kui_dan.h"
#include "kui_elm.h"
#include "kui_hai.h"
#include "kui_kiso.h"
#include "kui_tou.h"
#include "p_ki_case.h"
#include "p_kui_strs.h"
#include "p_neg_f.h"
#include "p_ru_nkbr.h"
#include "p_ru_uckm.h"
#include "tskj.h"

#include <array>
#include <vector>

// Per case a row with one table per pile.
using ckuikj_t = std::vector<std::array<tskj, 2>>;     // loads along the protruding pile axis
using ckuitwm_t = std::vector<std::array<kt_twm, 2>>;  // deflection work records

// Per case and pile: the values headed H*, V*, M* in VHM_CHK.CSV (also: eq_h, eq_v, eq_m) and
// three work tables (also: eq_n, eq_s, eq_mo); kN, kN m.
struct star_tbl {
    std::vector<std::array<double, 2>> h_star, v_star, m_star;
    std::vector<std::array<double, 2>> eq_n, eq_s, eq_mo;
};

// The result records of the member design, per stability case (and pile); the driver owns
// them and the result writers print them.
struct nkr_out {
    std::vector<p_kui_strs> strs;                   // pile stresses at the maximum moment
    std::vector<p_kui_strs> strsr;                  // pile stresses below the joint (also: p_kui_strsr)
    std::vector<std::array<p_ru_uckm, 2>> uckm;     // bearing capacity, driven piles
    std::vector<std::array<p_ru_nkbr, 2>> nkbr;     // bearing capacity, inner-excavated piles
    std::vector<std::array<p_neg_f, 2>> neg;        // negative skin friction
    std::vector<std::array<kui_tou, 2>> tou;        // pile-head joint, allowable stress
    gkui_t gkui[2][2];                              // pile-head joint, limit state [block][pile]
    cw_kisnk kisnk;                                 // curtain plate, allowable stress
    cw_kg kg;                                       // curtain plate, limit state
};

// Cohesion at a depth, kN/m2: c0 + k (depth + gaibu.coh_ref).
double n_lin(double c0, double k, double depth);

// N value from a cohesion c (kN/m2): 0.001 qu_div 2c. Fatal when gaibu.qu_div is below 0.001.
double n_coh(double c);

// Area (m2) and second moment of area (m4) of a steel pipe of outer diameter d and wall t (m).
void set_I(double d, double t, double& a, double& i);

// Layer model of pile p for one case into elm, the section data into dan; appends to
// kui_elm2.csv.
void set_kui_elm(int p, int crest, const kui_hai& hai, kui_elm& elm, const dositu& soil, kui_dan& dan);

// Appends the embedment-length block of case a and pile p to K_NEIRE.SIK (lim 0) or
// K_TUGIT.SIK (lim 1).
void kjn_neire(TextWriter& f, int a, int eq, int p, int crest, const kui_elm& elm, const dositu& soil,
               const kui_hai& hai, int lim);

// Pile-head spring constants K1..K4 of each pile of the case.
void set_k124(kui_kiso& kiso);

// Axial spring constant Kv of each pile by the installation method.
void set_kv(kui_kiso& kiso);

// Pile-group stiffness matrix of case a; h the front pile's push-in height plus embedment (m),
// ec the Young's modulus of the superstructure concrete (kN/m2). Case 0 writes kuinkr.dat.
void set_mat(int a, kui_kiso& kiso, double h, double ec);

// First pass of case a: the protruding part of each pile reduced to equivalent head forces
// (get_s0m0.h), one record per pile appended to katamo.dat. kc is not used.
void kikuihan_tsk(TextWriter& katamo, std::vector<kui_kiso>& kiso, ka_case& kc, ckuikj_t& ckuikj,
                  ckuitwm_t& ckuitwm, int a);

// Second pass of case a: reads the case's records back from katamo.dat (rd_katamo.h), solves the
// pile-cap displacements, fills the case's vhm entry of kc (head forces, 1 m tables of the fixed
// and the pinned head, kui_ms1m.h), the star tables, and in dan the section nodes' axial forces
// and moments and the marked points of case a.
void kikuihan(LineReader& katamo, std::vector<kui_kiso>& kiso, ka_case& kc, ckuikj_t& ckuikj,
              ckuitwm_t& ckuitwm, star_tbl& st, int a, kui_dan (&dan)[2]);

// Member design of the stability cases (gaibu.case_cnt of them): pile stresses, bearing capacity,
// negative skin friction, pile-head joint and curtain plate, into out. Leaves the edge
// distances of hai in cm, shortens each section table to the section holding the joint.
void nkrkei(p_ki_case& pk, dositu (&soil)[2], std::vector<kui_kiso>& kiso, kui_hai& hai, ka_case& kc,
            nkr_out& out, kui_dan (&dan)[2]);

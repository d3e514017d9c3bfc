// antei_rec: the records of the stability loads as the driver holds them for the run: what the
// stability-loads routine creates per wave case, per tide level and once, and the result writers
// and dumps print.
#pragma once

#include "aid.h"
#include "an_jy.h"
#include "brk_name.h"
#include "c_jijyu.h"
#include "dsiat.h"
#include "gyo_nami.h"
#include "j_bnkt.h"
#include "kajyu.h"
#include "per_case.h"
#include "rec_or_zero.h"
#include "ring.h"
#include "sih.h"
#include "set_antei.h"
#include "yoatsu.h"

#include <array>
#include <memory>
#include <vector>

struct antei_rec {
    per_case<aid> aids;               // Goda formula values of each wave case
    per_case<gyo_nami> gyos;          // standing-wave crests and every trough (Kuroda/Hiroi)
    per_case<sih> sihs;               // breaking-wave crests (Kuroda/Hiroi)
    per_case<kajyu> kajyus;           // pressure on the superstructure face of each wave case
    std::unique_ptr<dsiat> ds;        // dynamic water pressure of the seismic cases
    std::unique_ptr<an_jy> groups;    // block groups of the self weight and the buoyancy
    std::unique_ptr<c_jijyu> jijyu;   // self weight of the superstructure
    j_bnkt bnkt{};                    // its division lines
    std::unique_ptr<brk_name> sub_brk;// block table of the submerged parts
    std::vector<ring> sub_pxy;        // their outlines
    per_tide<c_jijyu> fu_jijyu;       // buoyancy of the submerged part at each tide level
    per_tide<j_bnkt> fu_bnkt;         // its division lines
    per_tide<yoatsu> yoatsus;         // uplift at each tide level
};


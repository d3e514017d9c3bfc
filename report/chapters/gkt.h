// The pile-footing joint chapter by the limit-state method (list CW_nnKFK.PDT, n the case count
// plus 11): the check formulas, the governing load combinations per tide level and side, the
// design values of the pile-head forces, the standard figure, the section values, and per load
// kind and pile the punching, embedment, bending and horizontal-punching checks.
#pragma once

#include "list_writer.h"
#include "rd_kj.h"
#include "rep_tables.h"

#include <filesystem>
#include <vector>

// Reads KJ_MAXA.DAT, KJ_MAXB.DAT, KJ_MAX.DAT and KJ_DES.DAT (each whole, before the list is begun), then
// writes the list and GKT_ZU.PZK.
void wr_kfk_limit(const Report& r, const std::filesystem::path& dir);

// The load-combination pages of load kind k (0 the lines of KJ_MAXA.DAT, 1 of KJ_MAXB.DAT). A
// file with a second load pair anywhere (a third or fourth load value off zero) has every page
// on the two-pair table.
void gkt_kjmaxab(ListWriter& w, const Report& r, const std::vector<KjCombination>& lines, int k);
// The design-value pages of the first `kinds` load kinds (wave, then seismic): the summary table,
// then each value of each pile with the tide level, side and terms of its combination.
void gkt_kjmax(ListWriter& w, const Report& r, const KjDesign& d, const KjSources& src, int kinds);
// The section values of both piles.
void gkt_section(ListWriter& w, const Report& r);
// The checks of load kind k and pile p that their flags ask for, numbered from 1.
void gkt_case(ListWriter& w, const Report& r, int k, int p);

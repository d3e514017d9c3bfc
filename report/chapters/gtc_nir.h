// The last two chapters: the rigid-body check of the superstructure (CW_31GTC.PDT, from
// KUINKR.DAT) and the reference embedment lengths of the piles (CW_33NIR.PDT, from K_NEIRE.SIK
// and K_TUGIT.SIK).
#pragma once

#include "rep_tables.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// KUINKR.DAT: the values of the rigid-body check and the equilibrium matrix of the pile group.
struct GtcValues {
    double gt_b = 0, gt_h = 0, gt_i = 0, gt_e = 0, gt_kv = 0, gt_t = 0, gt_r = 0, gt_lim = 0;
    double gt_a[3][3] = {};
};

// One layer line of an embedment block.
struct NirLayer {
    double n_lt = 0, n_lk = 0, n_li = 0, n_lb = 0, n_lcum = 0;
};

// One block of K_NEIRE.SIK or K_TUGIT.SIK: one load case and pile.
struct NirRecord {
    std::string n_cap;   // the case's tide-level name
    int n_seis = 0, n_side = 0, n_pile = 0;
    double n_level = 0;
    double n_xgl = 0, n_lreq = 0, n_d0 = 0, n_lim = 0, n_e = 0;
    std::vector<NirLayer> layers;   // n_m lines
};

// nei or tug: rec[case][pile], and the governing case of each pile.
struct NirTable {
    std::vector<std::vector<NirRecord>> rec;
    int gov[2] = {};
};

GtcValues rd_kuinkr(const std::filesystem::path& dir);
// The table of name (K_NEIRE.SIK or K_TUGIT.SIK), or nothing when the file does not exist.
std::optional<NirTable> rd_nir(const std::filesystem::path& dir, const char* name, int pile_rows);
// The case with the largest required length of pile p; the first of equal ones.
int governing_case(const NirTable& t, int p);

void wr_gtc(const Report& r, const std::filesystem::path& dir);
void wr_nir(const Report& r, const std::filesystem::path& dir);

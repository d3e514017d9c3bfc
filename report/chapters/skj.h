// Chapter 00, the input conditions: the list CW_00SKJ.PDT and the text pages it names, which
// this chapter fills itself (shape levels, tide levels, seismic coefficient, allowable
// stresses, corrosion rates, service life), and the combined page CW_SKJ.PFM. Sets the pile
// grade names and the copy of the service life that later chapters print.
#pragma once

#include "rep_tables.h"

#include <filesystem>

void wr_skj(Report& r, const std::filesystem::path& dir);

// The report chapters, page templates and drawings that are still to come. Each chapter writer
// here already writes its section list under its own name and condition, with the title line,
// the date line and the end mark, so that a run leaves the full set of lists; each is replaced
// by the real chapter when it is built.
#pragma once

#include "rep_tables.h"

#include <filesystem>

// Chapter lists.
void wr_yat(const Report& r, const std::filesystem::path& dir);         // CW_02YAT, uplift
void wr_dsa(const Report& r, const std::filesystem::path& dir);         // CW_03DSA, dynamic water pressure
void wr_blk(const Report& r, const std::filesystem::path& dir);         // CW_04BLK
void wr_tzn(const Report& r, const std::filesystem::path& dir);         // CW_05TZN
void wr_gai(const Report& r, const std::filesystem::path& dir);         // CW_06GAI
void wr_kui(const Report& r, const std::filesystem::path& dir);         // CW_07KUI and one CW_nnHAN per case
void wr_kfk_allow(const Report& r, const std::filesystem::path& dir);   // CW_nnKFK
void wr_kfk_limit(const Report& r, const std::filesystem::path& dir);   // CW_nnKFK

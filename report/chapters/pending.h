// The report chapters, page templates and drawings that are still to come. Each chapter writer
// here already writes its section list under its own name and condition, with the title line,
// the date line and the end mark, so that a run leaves the full set of lists; each is replaced
// by the real chapter when it is built.
#pragma once

#include "rep_tables.h"

#include <filesystem>

// Chapter lists.
void wr_cwd_allow(const Report& r, const std::filesystem::path& dir);   // CW_nnCWD
void wr_cwd_limit(const Report& r, const std::filesystem::path& dir);   // CW_nnCWD, needs the two dumps

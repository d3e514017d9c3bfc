// The run of MVQKEEKA: the report title and date, then the result files stage by stage and the
// report written from them. The report's folders follow the stages of the run: read/ the
// result-file readers, chapters/ the section writers, draw/ the drawings and the plot file,
// templates/ the page templates and fixed drawings with their data; the report context (the
// tables, the drawing area and the outline model) is rep_tables.h.
#pragma once

#include "rep_tables.h"

#include <filesystem>

// The whole run in the folder dir. A run that ends with a fatal error (or runs out of memory)
// first removes every output of the report's that it wrote (run_outputs.h), never the check list.
void kek_main(Report& r, const std::filesystem::path& dir);
// The program's main routine: the run in the current folder.
void kek_main();
// The chapters of the run's stages, each after the result file it prints is read: the load
// chapters (CWALL.SIK; they build the outline model), the pile chapters (KUIHAN.SIK, KUIHAN2.SIK,
// with the templates of the installation method) and the joint and curtain-plate chapters of the
// design method (CWALL2.SIK, with their templates).
void kek_load_chapters(Report& r, const std::filesystem::path& dir);
void kek_pile_chapters(Report& r, const std::filesystem::path& dir);
void kek_joint_chapters(const Report& r, const std::filesystem::path& dir);
// The report title from CAL_DATA and the date and time from TIMEDATE.
void rd_title_date(Report& r, const std::filesystem::path& dir);

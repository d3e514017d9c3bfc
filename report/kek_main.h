// The run of MVQKEEKA: the report title and date, then the result files stage by stage and the
// report written from them.
#pragma once

#include "rep_tables.h"

#include <filesystem>

// The whole run in the folder dir.
void kek_main(Report& r, const std::filesystem::path& dir);
// The program's main routine: the run in the current folder.
void kek_main();
// The report title from CAL_DATA and the date and time from TIMEDATE.
void rd_title_date(Report& r, const std::filesystem::path& dir);

// The check-list program's run: report title and date, the calculation input, the scratch
// passes and the page files.
#pragma once
#include <filesystem>
#include <string>

extern std::string rep_title;   // first line of CAL_DATA, at most 63 bytes (cp932)
extern int rep_date[6];         // year (two digits), month, day, hour, minute, second

// Reads CAL_DATA of dir into rep_title.
void chk_read_title(const std::filesystem::path& dir);
// Reads TIMEDATE of dir ("yy/mm/dd", "hh:nn:ss") into rep_date.
void chk_read_date(const std::filesystem::path& dir);
// The whole check list into CHKLIST.TMP.
void chk_write(const std::filesystem::path& dir);
// The line count of every page of CHKLIST.TMP into CHKCNT.TMP.
void chk_count(const std::filesystem::path& dir);
// The page files CHKLST%d.PFM and their section list CW_30CHK.PDT.
void chk_split(const std::filesystem::path& dir);
// The whole run in dir.
void chk_run(const std::filesystem::path& dir);
// The program's main routine: the run in the current folder.
void chk_main();

// The curtain-plate check files of the limit-state method, in the working folder:
//   CW_SIYOU.SIK  cw_siyou, 1184 bytes;
//   CW_HIROU.SIK  the level table of cw_hirou (4744 bytes) and its result block (5760 bytes);
//   CW_HIROU.CSV  the fatigue stresses of every row, crest rows first, then trough rows.
// The binary files have no header: int32 and IEEE-754 double, little-endian, at fixed offsets;
// [row][2] arrays row-major; names NUL-padded; rows and levels not used hold 0. The report
// reads them back by the same offsets.
#pragma once

#include <cstddef>
#include <string>

constexpr std::size_t kSiyouBytes = 1184;
constexpr std::size_t kHirouLevelBytes = 4744;
constexpr std::size_t kHirouResultBytes = 5760;

// The file images of the two records.
std::string cw_siyou_bytes();
std::string cw_hirou_bytes();

// Writes CW_SIYOU.SIK; CW_HIROU.SIK and CW_HIROU.CSV. Fatal, naming the file, when one cannot
// be created or written.
void p_cw_siyou();
void p_cw_hirou();

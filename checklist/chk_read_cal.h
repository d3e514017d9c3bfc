// Reader of the calculation input file TZN_WIN.CAL into the check-list record chk_inp.
#pragma once
#include <filesystem>

// Reads TZN_WIN.CAL of dir into chk_inp (reset first). Fatal when the file is missing, ends
// before its last data line, or holds a count beyond the record's room.
void chk_read_cal(const std::filesystem::path& dir = ".");

// The run's date and time as the front end writes them into TIMEDATE, read alike by the check
// list and the report, so that both print the same stamp or both refuse the file.
#pragma once

#include <string>

// A TIMEDATE line: "yy/mm/dd" (k 0) or "hh:nn:ss" (k 1), eight bytes, two digits in each group
// and the separator of its kind between them; the three numbers go to out. False for anything
// else, a date that is no day of the calendar or a time that is no time of the day among them,
// so that swapped or damaged lines never print as another date.
bool timedate_fields(const std::string& line, int k, int* out);

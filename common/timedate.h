// The run's date and time as the front end writes them into TIMEDATE, read alike by the check
// list and the report, so that both print the same stamp or both refuse the file.
#pragma once

#include <filesystem>
#include <string>

// A TIMEDATE line: "yy/mm/dd" (k 0) or "hh:nn:ss" (k 1), eight bytes, two digits in each group
// and the separator of its kind between them; the three numbers go to out. False for anything
// else, a date that is no day of the calendar or a time that is no time of the day among them,
// so that swapped or damaged lines never print as another date.
bool timedate_fields(const std::string& line, int k, int* out);

// TIMEDATE of dir, its two lines by timedate_fields into out: year (two digits), month, day, hour,
// minute, second. A missing file ends the run with "報告書作成用ファイル(TIMEDATE)が見つかりません。",
// a line refused with "報告書作成用ファイル(TIMEDATE)の内容が不正です。(n行目：<reason>)", n the
// line: "ファイルが途中で終わっています" for a line missing, "値[…]が年/月/日(yy/mm/dd)の日付では
// ありません" (or "…時:分:秒(hh:mm:ss)の時刻ではありません") quoting a line that is no date or time,
// and "制御文字があります" (or the text rule's other words, text_fault) for a line that breaks the
// rule; out is then left as it was.
void read_timedate(const std::filesystem::path& dir, int (&out)[6]);

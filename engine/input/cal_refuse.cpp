// The refusal of a value of the engine's input files (cal_refuse.h).
#include "cal_refuse.h"

#include "cfmt.h"
#include "cp932.h"
#include "winmain.h"

void cal_refuse(const std::string& file, int line_no, const std::string& cp932_text) {
    err_exit(sj("入力データファイル[") + file + cfmt(sj("]の%d行目：").c_str(), line_no) + cp932_text);
}

#include "pending.h"

#include "cp932.h"
#include "files.h"
#include "list_writer.h"
#include "winmain.h"

#include <string>

namespace {

// A list with its title line, its date line and the end mark.
void frame(const Report& r, const std::filesystem::path& dir, const std::string& name, const char* title_utf8) {
    ListWriter w(dir, name, sj(title_utf8), r);
    w.end();
}

// A result file the chapter will read; its absence ends the run where the chapter stands.
void require_file(const std::filesystem::path& dir, const char* name) {
    if (!exists_ci(dir, name)) err_exitf("報告書作成用ファイル(%s)が見つかりません。", name);
}

}  // namespace

void wr_cwd_allow(const Report& r, const std::filesystem::path& dir) {
    frame(r, dir, case_list_name(r.kh.ki_case_cnt, "CWD"), "ｶｰﾃﾝｳｫｰﾙの断面計算");
}

void wr_cwd_limit(const Report& r, const std::filesystem::path& dir) {
    require_file(dir, "CW_SIYOU.SIK");
    require_file(dir, "CW_HIROU.SIK");
    frame(r, dir, case_list_name(r.kh.ki_case_cnt, "CWD"), "ｶｰﾃﾝｳｫｰﾙの断面計算");
}

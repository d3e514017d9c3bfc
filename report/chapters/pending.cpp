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

void wr_yat(const Report& r, const std::filesystem::path& dir) { frame(r, dir, "CW_02YAT.PDT", "揚圧力の算定"); }
void wr_dsa(const Report& r, const std::filesystem::path& dir) { frame(r, dir, "CW_03DSA.PDT", "動水圧の算定"); }
void wr_blk(const Report& r, const std::filesystem::path& dir) { frame(r, dir, "CW_04BLK.PDT", "壁体重量の算定"); }
void wr_tzn(const Report& r, const std::filesystem::path& dir) {
    frame(r, dir, "CW_05TZN.PDT", "ｶｰﾃﾝｳｫｰﾙ重量の算定");
}
void wr_gai(const Report& r, const std::filesystem::path& dir) { frame(r, dir, "CW_06GAI.PDT", "外力の集計"); }

void wr_sij(const Report& r, const std::filesystem::path& dir) {
    frame(r, dir, case_list_name(r.kh.ki_case_cnt, "SIJ"), "支持力の検討");
}

void wr_sym(const Report& r, const std::filesystem::path& dir) {
    if (r.cw.neg_sw == 1) frame(r, dir, case_list_name(r.kh.ki_case_cnt, "SYM"), "負の周面摩擦の検討");
}

void wr_kfk_allow(const Report& r, const std::filesystem::path& dir) {
    frame(r, dir, case_list_name(r.kh.ki_case_cnt, "KFK"), "杭とﾌｰﾁﾝｸﾞの結合計算");
}

void wr_kfk_limit(const Report& r, const std::filesystem::path& dir) {
    frame(r, dir, case_list_name(r.kh.ki_case_cnt, "KFK"), "杭とﾌｰﾁﾝｸﾞの結合計算");
}

void wr_cwd_allow(const Report& r, const std::filesystem::path& dir) {
    frame(r, dir, case_list_name(r.kh.ki_case_cnt, "CWD"), "ｶｰﾃﾝｳｫｰﾙの断面計算");
}

void wr_cwd_limit(const Report& r, const std::filesystem::path& dir) {
    require_file(dir, "CW_SIYOU.SIK");
    require_file(dir, "CW_HIROU.SIK");
    frame(r, dir, case_list_name(r.kh.ki_case_cnt, "CWD"), "ｶｰﾃﾝｳｫｰﾙの断面計算");
}

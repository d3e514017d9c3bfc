/*
 * Produces lists that carry a title and an end mark but no body: each is opened as a ListWriter
 * for a directory and file name and ended at once. The pile list adds one further list per case,
 * and the two joint writers take their file name from the case count.
 */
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

// The title of a case's list: load kind, case name, and the side by load kind.
std::string han_title(const CaseHead& h) {
    // kind counts from 0 but side from 1: kind 1 with side 2 gives 地震時 and 港内側. Values outside
    // those ranges would read past the tables.
    static const char* const kind[2] = {"波圧時", "地震時"};
    static const char* const side[2][2] = {{"波の山", "波の谷"}, {"港外側", "港内側"}};
    return sj("杭反力/応力 ") + sj(kind[h.kind]) + " " + h.name + " " + sj(side[h.kind][h.side - 1]);
}

}  // namespace

void wr_yat(const Report& r, const std::filesystem::path& dir) { frame(r, dir, "CW_02YAT.PDT", "揚圧力の算定"); }
void wr_dsa(const Report& r, const std::filesystem::path& dir) { frame(r, dir, "CW_03DSA.PDT", "動水圧の算定"); }
void wr_blk(const Report& r, const std::filesystem::path& dir) { frame(r, dir, "CW_04BLK.PDT", "壁体重量の算定"); }
void wr_tzn(const Report& r, const std::filesystem::path& dir) {
    frame(r, dir, "CW_05TZN.PDT", "ｶｰﾃﾝｳｫｰﾙ重量の算定");
}
void wr_gai(const Report& r, const std::filesystem::path& dir) { frame(r, dir, "CW_06GAI.PDT", "外力の集計"); }

void wr_kui(const Report& r, const std::filesystem::path& dir) {
    frame(r, dir, "CW_07KUI.PDT", "杭の諸元");
    // With no cases, only the pile data list above is written.
    for (int c = 0; c < r.kh.ki_case_cnt; ++c) {
        ListWriter w(dir, case_list_name(r.kh.ki_case_cnt, "HAN", c), han_title(r.kh.kuh[static_cast<size_t>(c)]), r);
        w.end();
    }
}

void wr_kfk_allow(const Report& r, const std::filesystem::path& dir) {
    frame(r, dir, case_list_name(r.kh.ki_case_cnt, "KFK"), "杭とﾌｰﾁﾝｸﾞの結合計算");
}

// Same file name and title as wr_kfk_allow, so the two are alternatives for one directory.
void wr_kfk_limit(const Report& r, const std::filesystem::path& dir) {
    frame(r, dir, case_list_name(r.kh.ki_case_cnt, "KFK"), "杭とﾌｰﾁﾝｸﾞの結合計算");
}

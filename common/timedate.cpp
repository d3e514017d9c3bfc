// Reading and checking the run's date and time from TIMEDATE.
#include "timedate.h"

#include "cfmt.h"
#include "cp932.h"
#include "files.h"
#include "winmain.h"

bool timedate_fields(const std::string& line, int k, int* out) {
    const char sep = k == 0 ? '/' : ':';
    if (line.size() != 8 || line[2] != sep || line[5] != sep) return false;
    for (size_t g = 0; g < 3; ++g) {
        const char hi = line[3 * g], lo = line[3 * g + 1];
        if (hi < '0' || hi > '9' || lo < '0' || lo > '9') return false;
        out[g] = (hi - '0') * 10 + (lo - '0');
    }
    if (k == 1) return out[0] <= 23 && out[1] <= 59 && out[2] <= 59;
    // The year has two digits only, so 29 February stands in every year.
    static const int days[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return out[1] >= 1 && out[1] <= 12 && out[2] >= 1 && out[2] <= days[out[1] - 1];
}

void read_timedate(const std::filesystem::path& dir, int (&out)[6]) {
    LineReader f;
    f.open(dir, "TIMEDATE", sj("報告書作成用ファイル(TIMEDATE)が見つかりません。"));
    // The front end ends both lines: a line without its line end was cut off part way.
    f.refuse_unended([](int line_no) {
        err_exit(sj(cfmt("報告書作成用ファイル(TIMEDATE)の内容が不正です。(%d行目：行末の改行がありません)", line_no)));
    });
    int got[6];
    for (int k = 0; k < 2; ++k) {
        std::string line;
        // A broken text is named for what breaks it, as in every other file the programs read.
        if (f.next(line))
            if (const TextFault t = text_fault(line))
                err_exit(sj(cfmt("報告書作成用ファイル(TIMEDATE)の内容が不正です。(%d行目：%s)", k + 1, t.words())));
        const char* why = nullptr;
        if (f.line_no() < k + 1) why = "ファイルが途中で終わっています";
        else if (!timedate_fields(line, k, got + 3 * k))
            why = k == 0 ? "値[%s]が年/月/日(yy/mm/dd)の日付ではありません" : "値[%s]が時:分:秒(hh:mm:ss)の時刻ではありません";
        // The line keeps the text rule here: it is quoted as it stands.
        if (why)
            err_exit(sj(cfmt("報告書作成用ファイル(TIMEDATE)の内容が不正です。(%d行目：", k + 1)) +
                     cfmt(sj(why).c_str(), line.c_str()) + ")");
    }
    for (int k = 0; k < 6; ++k) out[k] = got[k];
}

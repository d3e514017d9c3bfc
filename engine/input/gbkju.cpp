// Reader of the optional pile-load file GbKju.kj.
#include "gbkju.h"

#include "cal_input.h"
#include "cal_items.h"
#include "cfmt.h"
#include "cp932.h"
#include "gaibu.h"
#include "numeric.h"
#include "winmain.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

// The first word of the next data line. A file that ends early would otherwise leave the
// loads of the later cases undefined: that stops the run.
std::string next_word(OptInput& f) {
    std::string w;
    if (!f.next(w)) cal_refuse(f.file().name(), f.file().line_no() + 1, sj("行が足りません"));
    return w;
}

double next_real(OptInput& f) { return opt_real(next_word(f), f.file()); }
int next_int(OptInput& f) { return opt_int(next_word(f), f.file()); }

// A count (what it counts, UTF-8) whose lines and those the layout still needs after them
// (need, down to the final level) are more than the file holds is refused at the count's own
// line: read on, the loads would be taken from the lines of later groups and the fault named at
// the file's end or at another value.
void chk_lines_ahead(OptInput& f, const char* what, int count, long long need) {
    const long long ahead = f.lines_ahead();
    if (need > ahead)
        cal_refuse(f.file().name(), f.file().line_no(),
                   sj(cfmt("%s %d に対して続く行が %lld 行しかありません（最終行のレベルまで %lld 行必要です）", what,
                           count, ahead, need)));
}

constexpr int kLinesPerLoad = 4;   // start level, its intensity, end level, its intensity

// The load groups the data lines after the group count hold down to the final level, each
// group its count line and its loads' lines as its count says: nullopt where no number of
// groups ends one line before the file does (a load count is off, or a line is not a count).
std::optional<int> groups_in_file(const std::vector<std::string>& lines) {
    const auto first_word = [](const std::string& line) {
        const size_t at = line.find_first_not_of(' ');
        return at == std::string::npos ? std::string() : line.substr(at, line.find(' ', at) - at);
    };
    size_t at = 0;
    for (int g = 0;; ++g) {
        if (at + 1 == lines.size()) return g;
        if (at >= lines.size()) return std::nullopt;
        const std::string w = first_word(lines[at]);
        const std::optional<int> n = w == "-" ? std::optional<int>(0) : c_atoi_whole(w);
        if (!n) return std::nullopt;
        at += 1 + static_cast<size_t>(kLinesPerLoad) * static_cast<size_t>(std::max(*n, 0));
    }
}

// Group g (from 0) of the n groups of the file.
void read_group(OptInput& f, tskj& t, int g, int n_groups) {
    const int n = next_int(f);
    // This group's loads, the count lines of the groups after it and the final level.
    const std::string what = cfmt("荷重グループ%dの荷重の数", g + 1);
    if (n > 0) chk_lines_ahead(f, what.c_str(), n, kLinesPerLoad * static_cast<long long>(n) + (n_groups - g - 1) + 1);
    // A group without loads is named at its count; else at its strongest intensity.
    auto& group = cal_items.gbkju_group.emplace_back(f.file().line_no(), 0.0);
    double strongest = -1.0;
    const auto weigh = [&](double q) {
        if (std::fabs(q) > strongest) {
            strongest = std::fabs(q);
            group.line = f.file().line_no();
        }
    };
    // A count below 1 is a valid empty group: that case has no given loads.
    for (int j = 0; j < n; ++j) {
        const double x0 = next_real(f), q0 = next_real(f);
        weigh(q0);
        const double x1 = next_real(f);
        // A load runs down the pile from its start to its end: an end above the start is a
        // typing slip of this file, refused at its line (equal levels give a load of no length).
        if (x1 > x0)
            cal_refuse(f.file().name(), f.file().line_no(),
                       cfmt(sj("荷重の終わりの標高 %g が始まりの標高 %g より高くなっています").c_str(), x1, x0));
        const double q1 = next_real(f);
        weigh(q1);
        group.resultant += (std::fabs(q0) + std::fabs(q1)) / 2.0 * (x0 - x1);
        t.sw.push_back(0);
        t.x.push_back({x0, x1});
        t.q.push_back({q0, q1});
    }
    t.n = n < 0 ? 0 : n;
}

}  // namespace

void inp_gbkju(std::vector<tskj>& grp, int n_cases) {
    grp.clear();
    gaibu.gbkju_sw = 0;
    cal_items.gbkju_group.clear();
    cal_items.gbkju_lv = 0;
    cal_items.gbkju_dynamic = 0.0;
    OptInput f;
    if (!f.open("GbKju.kj")) return;
    const int n = next_int(f);
    if (n < n_cases)
        cal_refuse(f.file().name(), f.file().line_no(),
                   cfmt(sj("荷重グループ数 %d が安定計算のケース数 %d より少ない").c_str(), n, n_cases));
    // Each group has its count line at least, and the final level ends the file.
    chk_lines_ahead(f, "荷重グループ数", n, static_cast<long long>(n) + 1);
    // A group count that the groups after it do not fill, where they fill another, is refused
    // here: read on, a group too many takes the final level for its count and the fault is
    // named at the file's end, one too few takes a group's count for the final level.
    constexpr size_t kMostLines = 1000000;   // far past any file of given loads
    if (const std::optional<int> held = groups_in_file(f.lines_peek(kMostLines)); held && *held != n)
        cal_refuse(f.file().name(), f.file().line_no(),
                   cfmt(sj("荷重グループ数 %d に対して、最終行のレベルまでの行は荷重グループ %d 個分です").c_str(), n, *held));
    for (int g = 0; g < n; ++g) read_group(f, grp.emplace_back(), g, n);
    gaibu.gbkju_lv = to_depth(next_real(f));
    cal_items.gbkju_lv = f.file().line_no();
    f.finish();
    gaibu.gbkju_sw = 1;
}

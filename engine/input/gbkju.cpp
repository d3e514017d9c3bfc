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

// The data lines after the group count as the counts lay them out. From each line taken as a
// group's count, the groups that run, each its count line and its loads' lines as its count
// says, to one line before the file's last data line (the final level): -1 where none do (a
// count is off, a line is not a count, or a blank line lies among them, which the reader refuses
// at its own line). Blank lines after the final level hold nothing and are left out. A count
// that the lines do not fill, where another would, is refused at its own line: read on, its
// loads would be taken from the lines of later groups and the fault named at another value.
class Layout {
public:
    explicit Layout(std::vector<std::string> lines) {
        const auto blank = [](const std::string& l) { return l.find_first_not_of(" \t") == std::string::npos; };
        while (!lines.empty() && blank(lines.back())) lines.pop_back();
        const size_t n = lines.size();
        blanks_.assign(n + 1, 0);
        for (size_t i = 0; i < n; ++i) blanks_[i + 1] = blanks_[i] + (blank(lines[i]) ? 1 : 0);
        groups_.assign(n, -1);
        counts_.assign(n, 0);
        if (n > 0) groups_[n - 1] = 0;
        for (size_t i = n > 0 ? n - 1 : 0; i-- > 0;) {
            const std::optional<int> c = count_of(lines[i]);
            if (!c) continue;
            counts_[i] = *c;
            const size_t next = after(i, *c);
            if (next < n && groups_[next] >= 0 && clear(i, next)) groups_[i] = groups_[next] + 1;
        }
    }

    // The groups from line i to the final level; -1 where none run there.
    int groups_at(size_t i) const { return i < groups_.size() ? groups_[i] : -1; }
    // The count of loads on line i, where groups run from it.
    int count_at(size_t i) const { return counts_[i]; }

    // The line after the group whose count of loads (count) stands on line at.
    static size_t after(size_t at, long long count) {
        return at + 1 + static_cast<size_t>(kLinesPerLoad) * static_cast<size_t>(std::max(count, 0LL));
    }

    // The count of loads, other than own, that the group whose count stands on line at would
    // need for the groups after it to number exactly later, the nearest to own first; nullopt
    // where none would, or where the search has spent budget (a bound on the work for files far
    // larger than any of given loads).
    std::optional<int> other_count(size_t at, int own, int later, long long& budget) const {
        if (later < 0) return std::nullopt;
        own = std::max(own, 0);
        const auto fits = [&](int c) { return groups_at(after(at, c)) == later && clear(at, after(at, c)); };
        for (int d = 1;; ++d) {
            const bool below = own - d >= 0, above = after(at, static_cast<long long>(own) + d) < groups_.size();
            if (!below && !above) return std::nullopt;
            if ((budget -= 2) < 0) return std::nullopt;
            if (below && fits(own - d)) return own - d;
            if (above && fits(own + d)) return own + d;
        }
    }

private:
    // A count of loads as the reader takes it: the first word, a whole number or "-" (0).
    static std::optional<int> count_of(const std::string& line) {
        const size_t at = line.find_first_not_of(' ');
        if (at == std::string::npos) return std::nullopt;
        const std::string w = line.substr(at, line.find(' ', at) - at);
        return w == "-" ? std::optional<int>(0) : c_atoi_whole(w);
    }

    // No blank line among lines from to to - 1.
    bool clear(size_t from, size_t to) const { return blanks_[std::min(to, groups_.size())] == blanks_[from]; }

    std::vector<int> groups_;
    std::vector<int> counts_;
    std::vector<int> blanks_;   // blank lines before each line
};

// Group g (from 0) of the n groups of the file, its count on line at of the layout.
void read_group(OptInput& f, tskj& t, int g, int n_groups, const Layout& layout, size_t at, long long& budget) {
    const int n = next_int(f);
    // This group's loads, the count lines of the groups after it and the final level.
    const std::string what = cfmt("荷重グループ%dの荷重の数", g + 1);
    if (n > 0) chk_lines_ahead(f, what.c_str(), n, kLinesPerLoad * static_cast<long long>(n) + (n_groups - g - 1) + 1);
    const int later = n_groups - g - 1;
    if (layout.groups_at(Layout::after(at, n)) != later)
        if (const std::optional<int> held = layout.other_count(at, n, later, budget))
            cal_refuse(f.file().name(), f.file().line_no(),
                       sj(cfmt("%s %d に対して、最終行のレベルまでの行は荷重 %d 個と荷重グループ %d 個分です", what.c_str(), n,
                               *held, later)));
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
    // A group count the groups fill where one group's count of loads is off is left to that
    // count, refused at its own line below.
    constexpr size_t kMostLines = 1000000;   // far past any file of given loads
    const Layout layout(f.lines_peek(kMostLines));
    long long budget = 10000000;             // likewise the counts tried in the searches
    if (const int held = layout.groups_at(0); held >= 0 && held != n) {
        bool load_count_off = false;
        for (size_t at = 0; !load_count_off && layout.groups_at(at) > 0; at = Layout::after(at, layout.count_at(at))) {
            const int later = n - 1 - (held - layout.groups_at(at));   // the groups after this one
            load_count_off = layout.other_count(at, layout.count_at(at), later, budget).has_value();
        }
        if (!load_count_off)
            cal_refuse(f.file().name(), f.file().line_no(),
                       cfmt(sj("荷重グループ数 %d に対して、最終行のレベルまでの行は荷重グループ %d 個分です").c_str(), n, held));
    }
    size_t at = 0;
    for (int g = 0; g < n; ++g) {
        read_group(f, grp.emplace_back(), g, n, layout, at, budget);
        at = Layout::after(at, grp.back().n);
    }
    gaibu.gbkju_lv = to_depth(next_real(f));
    cal_items.gbkju_lv = f.file().line_no();
    f.finish();
    gaibu.gbkju_sw = 1;
}

#include "run_outputs.h"

#include "cp932.h"
#include "dir_listing.h"
#include "winmain.h"

#include <array>
#include <cctype>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace run_outputs {

namespace {

// MVQIOCHK: the check list's pages, its section list and its two scratch files.
constexpr std::array<const char*, 4> kChecklist = {"CHKLST*.PFM", "CW_30CHK.PDT", "CHKLIST.TMP", "CHKCNT.TMP"};

// KOBU: the result files, the design tables and their CSV forms, the scratch files, the
// trace of the input and the diagnostic dumps, those written only for some cases included.
constexpr std::array<const char*, 15> kEngine = {
    "*.SIK",       "*.qqq",       "katamo.dat",  "kuinkr.dat",   "chwrite",     "ERROR.TZN",
    "KJ_MAX.DAT",  "KJ_MAXA.DAT", "KJ_MAXB.DAT", "KJ_MAX.CSV",   "KJ_CHECK.CSV", "KJ_PTN.CSV",
    "VHM_CHK.CSV", "CW_HIROU.CSV", "kui_elm2.csv"};

// MVQKEEKA: section lists, page templates, drawings, the results summary and the plot file.
constexpr std::array<const char*, 5> kReport = {"*.PDT", "*.PFM", "*.PZK", "CW_KEKKA.DAT", "MVQPLT.PLT"};

// VEXDRAW: the drawing exchange file the front end orders.
constexpr std::array<const char*, 1> kDrawing = {"MVQPLT.DXF"};

constexpr std::array<Program, 4> kOrder = {Program::checklist, Program::engine, Program::report, Program::drawing};

// Not fnmatch: its case folding and its reading of multibyte names follow the locale, and the
// front end, which removes these files too, runs in the user's (a cp932 name is no valid UTF-8).
bool match_from(std::string_view p, std::string_view n) {
    // Backtracking over the last "*" only: enough for patterns of a few stars.
    std::size_t pi = 0, ni = 0, star = std::string_view::npos, mark = 0;
    while (ni < n.size()) {
        if (pi < p.size() && p[pi] == '*') {
            star = pi++;
            mark = ni;
        } else if (pi < p.size() && (p[pi] == '?' || std::tolower(static_cast<unsigned char>(p[pi])) ==
                                                          std::tolower(static_cast<unsigned char>(n[ni])))) {
            ++pi;
            ++ni;
        } else if (star != std::string_view::npos) {
            pi = star + 1;
            ni = ++mark;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == '*') ++pi;
    return pi == p.size();
}

}  // namespace

std::span<const char* const> patterns(Program p) {
    switch (p) {
    case Program::checklist: return kChecklist;
    case Program::engine: return kEngine;
    case Program::report: return kReport;
    case Program::drawing: return kDrawing;
    }
    return {};
}

bool matches(std::string_view pattern, std::string_view name) { return match_from(pattern, name); }

std::optional<Program> owner(std::string_view name) {
    for (Program p : kOrder)
        for (const char* pattern : patterns(p))
            if (matches(pattern, name)) return p;
    return std::nullopt;
}

std::optional<std::string> remove_old(const fs::path& dir, Program p) {
    const fs::path d = dir.empty() ? fs::path(".") : dir;
    std::vector<fs::directory_entry> mine;
    std::error_code ec;
    for (fs::directory_iterator it(d, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The enumerators follow the run's order.
        if (const std::optional<Program> o = owner(name); o && *o >= p) mine.push_back(*it);
    }
    if (ec) return d.string();
    bool removed = false;
    std::optional<std::string> stuck;
    for (const fs::directory_entry& e : mine) {
        std::error_code kind;
        const bool folder = e.is_directory(kind) && !e.is_symlink(kind);
        if (folder || !fs::remove(e.path(), kind) || kind) {
            stuck = e.path().filename().string();
            break;
        }
        removed = true;
    }
    if (removed) dir_listing::forget(d);
    return stuck;
}

void remove_old_or_exit(const fs::path& dir, Program p) {
    const std::optional<std::string> stuck = remove_old(dir, p);
    if (!stuck) return;
    // Names on a Linux disk are UTF-8; the message is cp932 until WinMain prints it.
    const std::string name = utf8_to_cp932(*stuck).value_or(*stuck);
    err_exitf("前回の計算結果のファイル[%s]を削除できません", name.c_str());
}

}  // namespace run_outputs

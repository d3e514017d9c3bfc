// Which program of the run owns each output name, and the removal of an earlier run's outputs.
#include "run_outputs.h"

#include "cp932.h"
#include "dir_listing.h"
#include "winmain.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace run_outputs {

namespace {

// MVQIOCHK: the check list's pages, its section list and its two scratch files.
constexpr std::array<const char*, 4> kChecklist = {"CHKLST*.PFM", "CW_30CHK.PDT", "CHKLIST.TMP", "CHKCNT.TMP"};

// KOBU: the result files, the design tables and their CSV forms, the scratch files, the
// trace of the input and the diagnostic dumps, those written only for some cases included.
constexpr std::array<const char*, 16> kEngine = {
    "*.SIK",       "*.qqq",       "katamo.dat",  "kuinkr.dat",   "chwrite",     "ERROR.TZN",
    "KJ_MAX.DAT",  "KJ_MAXA.DAT", "KJ_MAXB.DAT", "KJ_DES.DAT",   "KJ_MAX.CSV",  "KJ_CHECK.CSV",
    "KJ_PTN.CSV",  "VHM_CHK.CSV", "CW_HIROU.CSV", "kui_elm2.csv"};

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

namespace {

// The inputs of a run, and the programs (with or without ".EXE").
constexpr std::array<const char*, 10> kInputs = {"TZN_WIN.CAL", "CAL_DATA",   "TIMEDATE",   "MVQPLT.DAT",  "DXF_CONV.TMP",
                                                 "PROGSW.DAT",  "GbKju.kj",   "JIJYU.DAT",  "SYSVER.DAT",  "NEWFILE.QZ2"};
constexpr std::array<const char*, 6> kPrograms = {"MVQIOCHK", "KOBU", "MVQPRN", "MVQKEEKA", "VEXDRAW", "VIEWZOR2"};

bool same_ci(std::string_view a, std::string_view b) { return a.size() == b.size() && match_from(a, b); }

// Whether name is p's or a later program's. Each pattern is tried once at most: those of p and
// the programs after it first (most names of a used folder match none of them), and only for a
// name one of them matches, the earlier programs' (a name the lists share belongs to the
// earlier program).
bool removed_by(std::string_view name, Program p) {
    const auto any_of = [&](auto keep) {
        for (Program q : kOrder)
            if (keep(q))
                for (const char* pattern : patterns(q))
                    if (matches(pattern, name)) return true;
        return false;
    };
    return any_of([&](Program q) { return q >= p; }) && !any_of([&](Program q) { return q < p; });
}

}  // namespace

bool is_input(std::string_view name) {
    for (const char* input : kInputs)
        if (same_ci(input, name)) return true;
    for (const char* program : kPrograms) {
        const std::string_view pn = program;
        if (same_ci(pn, name)) return true;
        if (name.size() == pn.size() + 4 && same_ci(pn, name.substr(0, pn.size())) && same_ci(".EXE", name.substr(pn.size())))
            return true;
    }
    return false;
}

Leftovers remove_old(const fs::path& dir, Program p) {
    const fs::path d = dir.empty() ? fs::path(".") : dir;
    // Straight from readdir, without a path object or a remembered listing's map: this listing
    // is most of what a program that writes little (the converter) spends on the run folder.
    std::vector<std::string> mine;
    DIR* dp = ::opendir(d.c_str());
    if (!dp) return {{}, true};
    while (const dirent* e = ::readdir(dp)) {
        const std::string_view name = e->d_name;
        if (name != "." && name != ".." && removed_by(name, p)) mine.emplace_back(name);
    }
    ::closedir(dp);
    std::vector<std::string> stayed;
    for (const std::string& name : mine) {
        // unlink never removes a folder (nor what a link points at): a folder of an output's name
        // stays, named.
        if (::unlink((d / name).c_str()) != 0) {
            if (errno != ENOENT) stayed.push_back(name);
            continue;
        }
        if (dir_listing::remembering()) dir_listing::removed(d, name);
    }
    std::sort(stayed.begin(), stayed.end());
    return {stayed, false};
}

std::string stayed_text(const std::vector<std::string>& stayed) {
    std::string text;
    const size_t named = stayed.size() <= 3 ? stayed.size() : 1;
    for (size_t k = 0; k < named; ++k) text += "[" + stayed[k] + "]";
    if (named < stayed.size()) text += "ほか" + std::to_string(stayed.size() - named) + "個";
    return text;
}

void remove_old_or_exit(const fs::path& dir, Program p) {
    const Leftovers left = remove_old(dir, p);
    if (left.unreadable) {
        std::error_code ec;
        std::string name = fs::absolute(dir.empty() ? fs::path(".") : dir, ec).lexically_normal().string();
        if (name.size() > 1 && name.back() == '/') name.pop_back();   // "/run/." reads "/run/"
        err_exitf("計算用フォルダ[%s]を読めないため、前回の計算結果のファイルを削除できません",
                  utf8_to_cp932(name).value_or(name).c_str());
    }
    const std::vector<std::string>& stayed = left.stayed;
    if (stayed.empty()) return;
    // Names on a Linux disk are UTF-8; the message is cp932 until WinMain prints it.
    const std::string text = stayed_text(stayed);
    err_exitf("前回の計算結果のファイル%sを削除できません", utf8_to_cp932(text).value_or(text).c_str());
}

}  // namespace run_outputs

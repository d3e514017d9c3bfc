// Checking a report run: each list's files present, and each field it writes fits its page.
#include "run_check.h"

#include "cfmt.h"
#include "cp932.h"
#include "files.h"
#include "list_writer.h"
#include "pfm_validate.h"

#include <algorithm>
#include <map>
#include <optional>

namespace {

// Reads the .PDT lists of a run folder line by line and collects what is wrong as text, going on
// after a problem. A page directive selects the page against which the field lines after it are
// held, until the next directive. A page's markers are parsed at its first use and kept in a map
// that the lists share. The location put before a message is set for each list line, so a problem
// can only be raised while a line is being read.
struct Page {
    bool exists = false, text = false;
    std::map<int, std::vector<int>> fields;
};

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Runs of spaces part the words, and a blank text gives none. After the last word end is npos,
// from which the next search finds nothing, so the loop stops.
std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out;
    size_t at = 0;
    while ((at = s.find_first_not_of(' ', at)) != std::string::npos) {
        const size_t end = s.find(' ', at);
        out.push_back(s.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end;
    }
    return out;
}

class Checker {
public:
    // The allowed fields are held by reference, so the vector must outlive the Checker.
    Checker(const std::filesystem::path& dir, const std::vector<AllowedField>& allowed) : dir_(dir), allowed_(allowed) {}

    void list(const std::string& name) {
        const auto bytes = read_file_ci(dir_, name);
        std::vector<std::string> ignored;
        const auto lines = pfm_lines(bytes.value_or(""), ignored);
        const Page* page = nullptr;
        std::string page_name;
        for (size_t i = 2; i < lines.size(); ++i) {
            const std::string& l = lines[i];
            where_ = cfmt("%s line %zu", name.c_str(), i + 1);
            if (l.compare(0, 2, "$0") == 0 || l.compare(0, 2, "$1") == 0 || l.compare(0, 2, "$H") == 0) {
                const auto w = words(l.substr(2));
                // Dropped before the names are read: a directive with only a drawing leaves no
                // page, and a field line after it is a problem.
                page = nullptr;
                for (const std::string& f : w) {
                    need(f);
                    if (upper(f).ends_with(".PFM") && !page) {
                        page = &load(f);
                        page_name = upper(f);
                    }
                }
                if (w.size() > 2 || (l[1] == 'H' && w.size() > 1)) problem("more than a page and its drawing");
            } else if (!l.empty() && l[0] == '$') {
                page = nullptr;   // a directive ends the field lines of the page above
            } else if (l.size() >= 4 && (std::isdigit(static_cast<unsigned char>(l[0])) || l[0] == ' ') &&
                       std::isdigit(static_cast<unsigned char>(l[1])) && l.compare(2, 2, "  ") == 0) {
                // A leading blank counts as zero: " 0" gives field 0 and "12" gives 12. The value
                // starts at byte 4 and may be empty.
                const int nn = (l[0] == ' ' ? 0 : l[0] - '0') * 10 + (l[1] - '0');
                if (page) field(*page, page_name, nn, l.substr(4));
                else problem("a field line without a page");
            } else {
                problem("neither a directive nor a field line");
            }
        }
    }

    std::vector<std::string> problems;

private:
    void problem(const std::string& what) { problems.push_back(where_ + ": " + what); }

    void need(const std::string& file) {
        if (!exists_ci(dir_, file)) problem(file + " is missing");
    }

    const Page& load(const std::string& file) {
        // The upper-case key gives one entry however a list spells the name. It is made before the
        // file is read, so a missing page is remembered with exists false. Map entries do not
        // move, so the reference returned stays good while later pages are added.
        auto [it, fresh] = pages_.try_emplace(upper(file));
        if (!fresh) return it->second;
        const auto bytes = read_file_ci(dir_, file);
        if (!bytes) return it->second;
        std::vector<std::string> ignored;
        const auto lines = pfm_lines(*bytes, ignored);
        it->second.exists = true;
        it->second.fields = pfm_markers(pfm_field_lines(lines, it->second.text), ignored);
        return it->second;
    }

    void field(const Page& p, const std::string& page, int nn, const std::string& value) {
        if (!p.exists) return;   // reported as missing
        const auto f = p.fields.find(nn);
        if (f == p.fields.end()) {
            // The page name comes in upper case already, so only the allowed entry's is converted.
            // An allowed field has no marker here and gets no width check.
            const bool ok = std::any_of(allowed_.begin(), allowed_.end(),
                                        [&](const AllowedField& a) { return upper(a.page) == page && a.field == nn; });
            if (!ok) problem(cfmt("field %02d is not on %s", nn, page.c_str()));
            return;
        }
        if (!p.text || (nn == 3 && (page == "KU_NEI4.PFM" || page == "KU_TUGI.PFM"))) return;
        // A field may stand several times on a page, and the value must fit the narrowest. With
        // occurrences of 3 and 7 columns, "four" takes 4 and is reported.
        const int width = *std::min_element(f->second.begin(), f->second.end());
        if (page_columns(value) > static_cast<size_t>(width))
            problem(cfmt("the value of field %02d takes %zu columns, its field on %s %d", nn, page_columns(value),
                         page.c_str(), width));
    }

    std::filesystem::path dir_;
    const std::vector<AllowedField>& allowed_;
    std::map<std::string, Page> pages_;
    std::string where_;
};

}  // namespace

std::vector<std::string> check_run(const std::filesystem::path& dir, const std::vector<AllowedField>& allowed) {
    Checker c(dir, allowed);
    std::vector<std::string> lists;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        const std::string n = e.path().filename().string();
        if (upper(n).ends_with(".PDT")) lists.push_back(n);
    }
    // Directory order is unspecified; sorting keeps the order of the problems the same from run to
    // run.
    std::sort(lists.begin(), lists.end());
    for (const std::string& l : lists) c.list(l);
    return c.problems;
}

std::vector<AllowedField> unfilled_by_design() {
    std::vector<AllowedField> a;
    auto add = [&](const char* page, std::initializer_list<int> fields, const char* writer) {
        for (int f : fields) a.push_back({page, f, writer});
    };
    add("CW_HGY00.PFM", {4}, "wr_hat");   // w0 on every Goda page
    add("CW_HGY01.PFM", {11}, "wr_hat");
    add("CW_HGT00.PFM", {0}, "wr_hat");
    add("CW_KSHO5.PFM", {9, 10, 11, 12, 29, 30, 31, 32}, "kui_spec");
    add("CW_KORK08.PFM", {33, 34, 35, 36}, "ork_sect");   // the range lines again per section
    add("CW_SIJ25.PFM", {6}, "wr_sij");
    add("CW_SIJ40.PFM", {17, 18, 19, 20, 21}, "wr_sij");
    add("CW_SIJ42.PFM", {13}, "wr_sij");
    // Four fields in each block of ten: 4 to 7, 14 to 17, and so on up to 54 to 57, 24 entries in
    // all.
    for (int c = 0; c < 6; ++c) add("CW_CHK10.PFM", {c * 10 + 4, c * 10 + 5, c * 10 + 6, c * 10 + 7}, "gkt_kjmaxab");
    add("CW_DKG14.PFM", {12, 19, 20}, "wr_cwd_limit");   // the seismic fields without a seismic situation
    return a;
}

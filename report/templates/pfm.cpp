// Writing a writer's page templates and fixed drawings from the manifest, each file closed in turn.
#include "pfm.h"

#include "files.h"
#include "pfm_source.h"
#include "winmain.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <vector>

void pfm_write(std::string_view writer, const Report& r, const std::filesystem::path& dir) {
    pfm_write(pfm_manifest(), writer, r, dir);
}

// Finds the writer by exact, case-sensitive name and writes its pages in manifest order. The
// return after the first match means a second entry of the same name would not be reached, and a
// writer with no pages still counts as found.
void pfm_write(std::span<const PfmWriter> manifest, std::string_view writer, const Report& r,
               const std::filesystem::path& dir) {
    for (const PfmWriter& w : manifest) {
        if (w.name != writer) continue;
        for (const PfmPage& p : w.pages) {
            TextWriter f(dir, p.name);
            // The bytes hold their CR LF already; put() leaves them as they are.
            f.put(p.h14 && r.cw.h14_sw != 0 ? p.bytes_h14 : p.bytes);
            f.close();
        }
        return;
    }
    // A string_view need not end in a NUL, which %s relies on, so the name is copied first.
    const std::string name(writer);
    err_exitf("テンプレート(%s)がありません。", name.c_str());
}

namespace {

std::string upper(std::string_view s) {
    std::string u(s);
    // toupper is undefined for negative values other than EOF, which bytes from 0x80 up can be in
    // a plain char, hence the unsigned char.
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

// Whether a page's file is a text page: its second line is its line count (a table page's is
// its head).
bool text_page(std::string_view bytes) {
    const size_t first = bytes.find("\r\n");
    if (first == std::string_view::npos) return false;
    const size_t second = bytes.find("\r\n", first + 2);
    if (second == std::string_view::npos) return false;
    // The + 2 and - 2 step over the first CR LF. For "X", CR LF, "12", CR LF, first is 1 and
    // second is 5, so count starts at 3, has length 2 and reads "12".
    const std::string_view count = bytes.substr(first + 2, second - first - 2);
    return !count.empty() &&
           std::all_of(count.begin(), count.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// Whether a writer's condition ("dasetsu_sw:1", "sekkei_sw:other", or none) holds for s; the
// conditions are those pfm_sij, pfm_sym and the design-method writers choose by.
bool in_force(std::string_view when, const PfmSelect& s) {
    if (when.empty()) return true;
    const size_t colon = when.find(':');
    // Without a colon, npos + 1 wraps to 0 and value becomes the whole text, which equals no
    // number, so such a condition does not hold.
    const std::string_view sw = when.substr(0, colon), value = when.substr(colon + 1);
    int v = 0;
    std::vector<std::string_view> named;
    // named lists the values that have a set of their own, and "other" holds for the rest. With
    // dasetsu_sw 3, "dasetsu_sw:other" holds and "dasetsu_sw:2" does not. The list has to agree
    // with the choice in pfm_method_set.
    if (sw == "dasetsu_sw") v = s.dasetsu_sw, named = {"1", "2"};
    else if (sw == "sekkei_sw") v = s.sekkei_sw, named = {"0"};
    else return false;
    const std::string mine = std::to_string(v);
    if (value == "other") return std::find(named.begin(), named.end(), mine) == named.end();
    return value == mine;
}

}  // namespace

PfmSelect pfm_select(const Report& r) { return {r.cw.dasetsu_sw, r.cw.sekkei_sw}; }

// Looks at each template of that name whose condition holds and takes the smallest width field nn
// has in them, so a value fitted to the result fits wherever the field stands.
int pfm_text_field_width(const PfmSelect& s, std::string_view page, int nn) {
    // The manifest gives every field of a page with its widths (checked against the page's files,
    // both files of an h14 page, when the templates are tested).
    struct Entry {
        std::string_view when;
        std::map<int, std::vector<int>> fields;
    };
    // Built on the first call and only read afterwards. Each entry's condition is a view into the
    // manifest, so the manifest's text has to outlive the map.
    static const std::map<std::string, std::vector<Entry>> pages = [] {
        std::map<std::string, std::vector<Entry>> m;
        for (const PfmWriter& w : pfm_manifest())
            for (const PfmPage& p : w.pages) {
                if (!text_page(p.bytes)) continue;
                std::string error;
                const std::optional<PfmAttrs> attrs = pfm_parse_attrs(p.attrs, error);
                // Templates for different switch settings may share a page name, so each name
                // holds a list. A page whose attributes do not parse gets no entry, and its fields
                // count as absent.
                if (attrs) m[upper(p.name)].push_back({w.when, attrs->fields});
            }
        return m;
    }();
    const auto p = pages.find(upper(page));
    if (p == pages.end()) return 0;
    int width = 0;
    for (const Entry& e : p->second) {
        if (!in_force(e.when, s)) continue;
        const auto at = e.fields.find(nn);
        if (at == e.fields.end()) continue;
        // Relies on each listed field having at least one width, since the minimum of an empty
        // list cannot be dereferenced.
        const int narrowest = *std::min_element(at->second.begin(), at->second.end());
        // 0 means that no width has been found yet; a plain min would stay at 0. Narrowest widths
        // of 8 and then 6 take width from 0 to 8 to 6.
        width = width == 0 ? narrowest : std::min(width, narrowest);
    }
    return width;
}

// The bearing-capacity, negative-friction and design-method writers are not in this list, so their
// pages need calls of their own.
void pfm_all(const Report& r, const std::filesystem::path& dir) {
    pfm_write("pfm_all", r, dir);
    for (auto* writer : {pfm_hat, pfm_yat, pfm_dsa, pfm_blk, pfm_tzn, pfm_gai, pfm_ksho, pfm_kgrk, pfm_gtc,
                         pfm_kunei, pfm_kek})
        writer(r, dir);
}

// Each of these wrappers passes its own name, which must match a manifest writer exactly or the
// run ends.
void pfm_hat(const Report& r, const std::filesystem::path& dir) { pfm_write("pfm_hat", r, dir); }
void pfm_yat(const Report& r, const std::filesystem::path& dir) { pfm_write("pfm_yat", r, dir); }
void pfm_dsa(const Report& r, const std::filesystem::path& dir) { pfm_write("pfm_dsa", r, dir); }
void pfm_blk(const Report& r, const std::filesystem::path& dir) { pfm_write("pfm_blk", r, dir); }
void pfm_tzn(const Report& r, const std::filesystem::path& dir) { pfm_write("pfm_tzn", r, dir); }
void pfm_gai(const Report& r, const std::filesystem::path& dir) { pfm_write("pfm_gai", r, dir); }
void pfm_ksho(const Report& r, const std::filesystem::path& dir) { pfm_write("pfm_ksho", r, dir); }
void pfm_kgrk(const Report& r, const std::filesystem::path& dir) { pfm_write("pfm_kgrk", r, dir); }
void pfm_gtc(const Report& r, const std::filesystem::path& dir) { pfm_write("pfm_gtc", r, dir); }
void pfm_kunei(const Report& r, const std::filesystem::path& dir) { pfm_write("pfm_kunei", r, dir); }
void pfm_kek(const Report& r, const std::filesystem::path& dir) { pfm_write("pfm_kek", r, dir); }

std::string pfm_method_set(const Report& r, std::string_view base) {
    // set stays within 1..3, so one digit is enough: dasetsu_sw 0 or 7 turns "pfm_sij" into
    // "pfm_sij3".
    const int set = r.cw.dasetsu_sw == 1 ? 1 : r.cw.dasetsu_sw == 2 ? 2 : 3;
    return std::string(base) + static_cast<char>('0' + set);
}

// Needs two writers in the manifest, the common one and the chosen set: with dasetsu_sw 2,
// "pfm_sij" and then "pfm_sij2".
void pfm_sij(const Report& r, const std::filesystem::path& dir) {
    pfm_write("pfm_sij", r, dir);
    pfm_write(pfm_method_set(r, "pfm_sij"), r, dir);
}

void pfm_sym(const Report& r, const std::filesystem::path& dir) {
    pfm_write("pfm_sym", r, dir);
    pfm_write(pfm_method_set(r, "pfm_sym"), r, dir);
}

void pfm_kfk(const Report& r, const std::filesystem::path& dir) { pfm_write("pfm_kfk", r, dir); }
void pfm_cwdm(const Report& r, const std::filesystem::path& dir) { pfm_write("pfm_cwdm", r, dir); }

// Callers need not call pfm_chk after this one, but pfm_dkg is not included and has to be called
// separately.
void pfm_gkt(const Report& r, const std::filesystem::path& dir) {
    pfm_write("pfm_gkt", r, dir);
    pfm_chk(r, dir);
}

void pfm_chk(const Report& r, const std::filesystem::path& dir) { pfm_write("pfm_chk", r, dir); }
void pfm_dkg(const Report& r, const std::filesystem::path& dir) { pfm_write("pfm_dkg", r, dir); }

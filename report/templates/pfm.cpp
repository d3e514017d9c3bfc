#include "pfm.h"

#include "cp932.h"
#include "files.h"
#include "winmain.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

void pfm_write(std::string_view writer, const Report& r, const std::filesystem::path& dir) {
    pfm_write(pfm_manifest(), writer, r, dir);
}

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
    const std::string name(writer);
    err_exitf("テンプレート(%s)がありません。", name.c_str());
}

namespace {

std::string upper(std::string_view s) {
    std::string u(s);
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

// The field widths of one text page's file: "$nn" and the "^" that follow it make a field of
// that many columns; a table page (its second line is no line count) gives none.
void text_fields(std::string_view bytes, std::map<int, int>& widths) {
    std::vector<std::string_view> lines;
    for (size_t at = 0; at < bytes.size();) {
        const size_t end = bytes.find("\r\n", at);
        lines.push_back(bytes.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        if (end == std::string_view::npos) break;
        at = end + 2;
    }
    if (lines.size() < 3 || lines[1].empty() ||
        !std::all_of(lines[1].begin(), lines[1].end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return;
    for (size_t n = 2; n < lines.size(); ++n) {
        const std::string_view l = lines[n];
        for (size_t i = 0; i < l.size(); ++i) {
            if (is_lead_byte(static_cast<unsigned char>(l[i]))) {
                ++i;
            } else if (l[i] == '$' && i + 2 < l.size() && std::isdigit(static_cast<unsigned char>(l[i + 1])) &&
                       std::isdigit(static_cast<unsigned char>(l[i + 2]))) {
                const int nn = (l[i + 1] - '0') * 10 + (l[i + 2] - '0');
                size_t e = i + 3;
                while (e < l.size() && l[e] == '^') ++e;
                const int w = static_cast<int>(e - i);
                auto [it, fresh] = widths.try_emplace(nn, w);
                if (!fresh) it->second = std::min(it->second, w);
                i = e - 1;
            }
        }
    }
}

// Whether a writer's condition ("dasetsu_sw:1", "sekkei_sw:other", or none) holds for s; the
// conditions are those pfm_sij, pfm_sym and the design-method writers choose by.
bool in_force(std::string_view when, const PfmSelect& s) {
    if (when.empty()) return true;
    const size_t colon = when.find(':');
    const std::string_view sw = when.substr(0, colon), value = when.substr(colon + 1);
    int v = 0;
    std::vector<std::string_view> named;
    if (sw == "dasetsu_sw") v = s.dasetsu_sw, named = {"1", "2"};
    else if (sw == "sekkei_sw") v = s.sekkei_sw, named = {"0"};
    else return false;
    const std::string mine = std::to_string(v);
    if (value == "other") return std::find(named.begin(), named.end(), mine) == named.end();
    return value == mine;
}

}  // namespace

PfmSelect pfm_select(const Report& r) { return {r.cw.dasetsu_sw, r.cw.sekkei_sw, r.cw.h14_sw}; }

int pfm_text_field_width(const PfmSelect& s, std::string_view page, int nn) {
    struct Entry {
        std::string_view when;
        std::map<int, int> widths[2];   // for h14_sw 0 and any other value
    };
    static const std::map<std::string, std::vector<Entry>> pages = [] {
        std::map<std::string, std::vector<Entry>> m;
        for (const PfmWriter& w : pfm_manifest())
            for (const PfmPage& p : w.pages) {
                Entry e{w.when, {}};
                text_fields(p.bytes, e.widths[0]);
                text_fields(p.h14 ? p.bytes_h14 : p.bytes, e.widths[1]);
                m[upper(p.name)].push_back(std::move(e));
            }
        return m;
    }();
    const auto p = pages.find(upper(page));
    if (p == pages.end()) return 0;
    int width = 0;
    for (const Entry& e : p->second) {
        if (!in_force(e.when, s)) continue;
        const std::map<int, int>& f = e.widths[s.h14_sw != 0 ? 1 : 0];
        const auto at = f.find(nn);
        if (at != f.end()) width = width == 0 ? at->second : std::min(width, at->second);
    }
    return width;
}

void pfm_all(const Report& r, const std::filesystem::path& dir) {
    pfm_write("pfm_all", r, dir);
    for (auto* writer : {pfm_hat, pfm_yat, pfm_dsa, pfm_blk, pfm_tzn, pfm_gai, pfm_ksho, pfm_kgrk, pfm_gtc,
                         pfm_kunei, pfm_kek})
        writer(r, dir);
}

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
    const int set = r.cw.dasetsu_sw == 1 ? 1 : r.cw.dasetsu_sw == 2 ? 2 : 3;
    return std::string(base) + static_cast<char>('0' + set);
}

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

void pfm_gkt(const Report& r, const std::filesystem::path& dir) {
    pfm_write("pfm_gkt", r, dir);
    pfm_chk(r, dir);
}

void pfm_chk(const Report& r, const std::filesystem::path& dir) { pfm_write("pfm_chk", r, dir); }
void pfm_dkg(const Report& r, const std::filesystem::path& dir) { pfm_write("pfm_dkg", r, dir); }

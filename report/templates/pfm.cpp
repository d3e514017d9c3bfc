#include "pfm.h"

#include "files.h"
#include "winmain.h"

#include <string>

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

// KUIHAN2.SIK: the stress check of every pile section in every case, then consecutive sections
// of equal area joined into one.
#include "cfmt.h"
#include "rd_files.h"
#include "pile_wall.h"
#include "result_in.h"

#include <algorithm>

namespace {

constexpr int kSectionMax = 500;

size_t uz(int n) { return static_cast<size_t>(n); }

void rd_section(ResultIn& f, PileSections& k, SectionCheck& e, size_t j) {
    f.next();
    f.skip();
    e.n_ax = f.d();
    e.m_bd = f.d();
    k.s_bl[j] = f.d();
    k.s_r[j] = f.d();
    k.s_slend[j] = f.d();
    e.sig_ba = f.d();
    e.sig_ca = f.d();
    f.next();
    k.s_area[j] = f.d();
    k.s_z[j] = f.d();
    f.skip();
    k.s_len[j] = f.d();
    e.sig_n = f.d();
    e.sig_bc = f.d();
    f.next();
    e.chk = f.d();
    e.sig_t = f.d();
    f.skip(3);
    f.next();
    for (int& v : e.ck) v = f.i();
    e.slope = f.d();
    f.next();
    e.numer = f.d();
    e.cw_wt = f.d();
}

// The severer of a section's two checks, by the rule the calculation chooses the severest place by.
double severity(const SectionCheck& e) { return pile_wall::severity(e.chk, e.sig_t, e.sig_ba); }

// Sections j and kept are one: equal area and, in every case, the same steel (a thickness change
// whose wall stays as thick may still change the steel).
bool same_section(const PileSections& k, size_t kept, size_t j, int cases) {
    if (k.s_area[j] != k.s_area[kept]) return false;
    for (size_t c = 0; c < uz(cases); ++c)
        if (k.rec[c][j].ck[1] != k.rec[c][kept].ck[1]) return false;
    return true;
}

}  // namespace

void merge_sections(PileSections& k, int cases) {
    // A section of the file is the layer of the same place in the pile constants.
    k.s_last.resize(uz(std::max(k.n_sec, 0)));
    for (size_t j = 0; j < k.s_last.size(); ++j) k.s_last[j] = static_cast<int>(j);
    size_t kept = 0;
    for (size_t j = 1; j < uz(k.n_sec); ++j) {
        if (same_section(k, kept, j, cases)) {
            k.s_len[kept] += k.s_len[j];
            k.s_last[kept] = k.s_last[j];
            // The joined section shows its severest check.
            for (size_t c = 0; c < uz(cases); ++c)
                if (severity(k.rec[c][j]) > severity(k.rec[c][kept])) k.rec[c][kept] = k.rec[c][j];
            continue;
        }
        ++kept;
        if (kept == j) continue;
        for (auto* v : {&k.s_area, &k.s_z, &k.s_bl, &k.s_r, &k.s_slend, &k.s_len}) (*v)[kept] = (*v)[j];
        k.s_last[kept] = k.s_last[j];
        for (size_t c = 0; c < uz(cases); ++c) k.rec[c][kept] = k.rec[c][j];
    }
    const int n = k.n_sec > 0 ? static_cast<int>(kept) + 1 : 0;
    k.n_sec = n;
    for (auto* v : {&k.s_area, &k.s_z, &k.s_bl, &k.s_r, &k.s_slend, &k.s_len}) v->resize(uz(n));
    k.s_last.resize(uz(n));
    for (auto& r : k.rec) r.resize(uz(n));
}

void rd_kuihan2(Report& r, const std::filesystem::path& dir) {
    ResultIn f(dir, "KUIHAN2.SIK", "報告書作成用ファイル(%s)が見つかりません");
    Kuihan2Tables& t = r.k2;
    t = {};
    const int cases = r.kh.ki_case_cnt;
    f.next();
    t.ork_sw = f.sw({0, 1});
    // The case count must be that of KUIHAN.SIK.
    if (f.i() != cases) f.refuse_value(f.last_field(), cfmt("値[%%s]がKUIHAN.SIKのケースの数%dと違います", cases).c_str());
    f.sw({2});                 // the pile count
    for (PileSections& k : t.kdn) {
        k.n_sec = f.count(kSectionMax);
        for (auto* v : {&k.s_area, &k.s_z, &k.s_bl, &k.s_r, &k.s_slend, &k.s_len}) v->assign(uz(k.n_sec), 0.0);
        k.rec.assign(uz(cases), std::vector<SectionCheck>(uz(k.n_sec)));
    }
    for (size_t c = 0; c < uz(cases); ++c)
        for (PileSections& k : t.kdn)
            for (size_t j = 0; j < uz(k.n_sec); ++j) rd_section(f, k, k.rec[c][j], j);
    f.finish();
    for (PileSections& k : t.kdn) merge_sections(k, cases);
}

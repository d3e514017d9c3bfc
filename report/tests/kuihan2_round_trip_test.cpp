// KUIHAN.SIK's companion KUIHAN2.SIK from the engine's own writer to the report's reader: every
// section value and every check entry the writer prints is distinct, and the report keeps each
// at its place (no two neighbouring sections share an area here, so none are joined); then the
// same file with equal areas next to each other, joined as the report joins them.
#include "cfmt.h"
#include "gaibu.h"
#include "p_kuihan2.h"
#include "rd_files.h"
#include "round_trip.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

constexpr int kCases = 3;

struct Sections {
    kui_dan dan[2];
    dan_beta_t beta;
    Seq s;

    Sections() {
        reset_gaibu();
        gaibu.kui_strs_sw = 1;
        beta.resize(kCases);
        for (int j = 0; j < 2; ++j) {
            kui_dan& d = dan[j];
            d.n = 3 + j;
            d.case_cnt = kCases;
            d.kno = j;
            for (auto* v : {&d.l_v, &d.a, &d.z, &d.lk, &d.ri, &d.lr}) {
                v->resize(static_cast<size_t>(d.n));
                for (double& x : *v) x = s.d();
            }
            for (int c = 0; c < kCases; ++c) {
                beta[static_cast<size_t>(c)][static_cast<size_t>(j)].assign(static_cast<size_t>(d.n), 0.5);
                d.node[c].resize(static_cast<size_t>(d.n) + 1);
                for (sect_node& e : d.node[c]) {
                    for (double* x : {&e.nf, &e.mf, &e.sta, &e.sca, &e.sc, &e.sb, &e.ratio, &e.sdif, &e.ssum, &e.kcoef,
                                      &e.knum, &e.w_plate})
                        *x = s.d();
                    for (int& x : e.kst) x = s.i();
                }
            }
        }
    }

    Report read() {
        qpx_test::TempDir dir;
        in_folder(dir.path(), [&] { p_kuihan2(dan, 2, beta); });
        Report r;
        r.cw.pile_rows = 2;
        r.kh.ki_case_cnt = kCases;
        rd_kuihan2(r, dir.path());
        return r;
    }
};

TEST(Kuihan2RoundTrip, EveryValueTheReportKeepsIsTheOneTheEngineWrote) {
    Sections e;
    const Report r = e.read();
    EXPECT_EQ(r.k2.ork_sw, 1);
    for (size_t j = 0; j < 2; ++j) {
        const PileSections& k = r.k2.kdn[j];
        const kui_dan& d = e.dan[j];
        ASSERT_EQ(k.n_sec, d.n);
        for (size_t q = 0; q < static_cast<size_t>(d.n); ++q) {
            SAME(k.s_area[q], d.a[q] * 1.0e4);
            SAME(k.s_z[q], d.z[q] * 1.0e6);
            SAME(k.s_bl[q], d.lk[q] * 100);
            SAME(k.s_r[q], d.ri[q] * 100);
            SAME(k.s_slend[q], d.lr[q]);
            SAME(k.s_len[q], d.l_v[q]);
            for (size_t c = 0; c < kCases; ++c) {
                const SectionCheck& x = k.rec[c][q];
                const sect_node& n = d.node[c][q];
                SAME(x.n_ax, n.nf);
                SAME(x.m_bd, n.mf);
                SAME(x.sig_ba, n.sta * 0.001);
                SAME(x.sig_ca, n.sca * 0.001);
                SAME(x.sig_n, n.sc * 0.001);
                SAME(x.sig_bc, n.sb * 0.001);
                SAME(x.chk, n.ratio);
                SAME(x.sig_t, n.sdif * 0.001);
                for (size_t t = 0; t < 9; ++t) EXPECT_EQ(x.ck[t], n.kst[t]);
                SAME(x.slope, n.kcoef);
                SAME(x.numer, n.knum);
                SAME(x.cw_wt, n.w_plate);
            }
        }
    }
}

// The rear pile's sections 1 and 2 of equal area and steel are one section of their added
// length, and in each case it keeps the severer check of the two.
TEST(Kuihan2RoundTrip, NeighbouringSectionsOfEqualAreaAreJoined) {
    Sections e;
    kui_dan& d = e.dan[1];
    d.a[2] = d.a[1];
    for (int c = 0; c < kCases; ++c)
        for (size_t j : {1u, 2u}) {
            d.node[c][j].kst[1] = 185;
            d.node[c][j].sdif = 0.0;   // the ratios decide
        }
    d.node[0][2].ratio = d.node[0][1].ratio + 1;   // case 0: the lower section's check is severer
    d.node[1][2].ratio = d.node[1][1].ratio - 1;   // case 1: the upper section's
    const Report r = e.read();
    const PileSections& k = r.k2.kdn[1];
    ASSERT_EQ(k.n_sec, 3);
    SAME(k.s_len[1], d.l_v[1] + d.l_v[2]);
    SAME(k.s_area[2], d.a[3] * 1.0e4);
    SAME(k.rec[0][1].n_ax, d.node[0][2].nf);
    SAME(k.rec[1][1].n_ax, d.node[1][1].nf);
    SAME(k.rec[2][2].n_ax, d.node[2][3].nf);
    EXPECT_EQ(r.k2.kdn[0].n_sec, 3);
}

}  // namespace

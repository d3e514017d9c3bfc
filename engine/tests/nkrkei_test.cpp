// The member design's stress checks on a hand-built two-pile case: the curtain-plate weight
// carried by the front pile, the forces at the maximum moment and below the joint, the sections
// at their severest places down to the tip, and the record at the maximum standing for the
// severest check of the pile.
#include "alloc.h"
#include "cal_fixture.h"
#include "cw_fixture.h"
#include "cp932.h"
#include "gaibu.h"
#include "numeric.h"
#include "pile.h"
#include "pile_builder.h"
#include "set_kui_elm.h"
#include "testing.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

using pile_builder::kA;
using pile_builder::kD;
using pile_builder::kI;

// One wave case; both piles vertical, 5 m above the ground and 15 m in it (sections 5, 5, 10).
struct Case1 {
    p_ki_case pk{};
    dositu soil[2]{};
    std::vector<kui_kiso> kiso;
    kui_hai hai{};
    ka_case kc{};
    nkr_out out;
    kui_dan dan[2]{};
    vhm* v = nullptr;

    explicit Case1(int cases = 1) {
        cw_fixture::plate_case();   // a plate whose limit-state design goes through
        gaibu.case_tide[0] = 0;
        gaibu.case_kind[0] = 0;
        gaibu.case_cnt = gaibu.antei_cnt = gaibu.nami_cnt = cases;
        gaibu.sekkei_sw = 1;     // limit state
        gaibu.dasetsu_sw = 1;
        gaibu.sentan_n[0] = gaibu.sentan_n[1] = 30.0;
        gaibu.heikin_n[0] = gaibu.heikin_n[1] = 30.0;
        gaibu.kui_type2[0] = gaibu.kui_type2[1] = 2;
        gaibu.joint_red = 90.0;
        gaibu.cwwt_sw = 1;
        gaibu.cw_btm = 8.0;
        gaibu.tide_lv[0] = 2.0;
        gaibu.cw_w_air = 10.0;
        gaibu.cw_w_sub = 6.0;
        pk.cnt = cases;
        pk.crest[0] = 1;
        gaibu.fck_sup = 24.0;
        gaibu.cw_sa = 180.0;
        const kui_elm e = pile_builder::make({5.0}, {5.0, 10.0}, 20000.0);
        kiso.resize(static_cast<size_t>(cases));
        for (int p = 0; p < 2; ++p) {
            for (kui_kiso& k : kiso) k.elm[p] = e;
            hai.ume_v[p] = 1.0;
            hai.dia[p] = kD;
            hai.wall[p] = pile_wall::pile_with(false, 0.0, 0.012, 0.0, 1, 2);
            hai.l_all[p] = 20.0;
            hai.edge[p] = 0.5;
            hai.h_push[p] = hai.h_pull[p] = 0.5;
            soil[p].n = 1;
            soil[p].z[0] = 5.0;
            soil[p].t[0] = 995.0;
            soil[p].z[1] = 1000.0;
            soil[p].n_in[0] = 10.0;
            kui_dan& d = dan[p];
            d.n = 3;
            d.elm = e;
            d.l_v = {5.0, 5.0, 10.0};
            d.a.assign(3, kA);
            d.z.assign(3, 2.0 * kI / kD);
            d.ri.assign(3, std::sqrt(kI / kA));
            d.lk.assign(3, 0.0);
            d.lr.assign(3, 0.0);
            for (int c = 0; c < cases; ++c) {
                d.node[c].assign(4, sect_node{});
                const double mf[4] = {100.0, 300.0, 200.0, 0.0};
                for (int j = 0; j < 4; ++j) d.node[c][static_cast<size_t>(j)].mf = mf[j];
                for (int j = 0; j < 3; ++j) d.node[c][static_cast<size_t>(j)].nf = p == 0 ? 1000.0 : 800.0;
                d.mark[0][c] = 6.0;
                d.mark[1][c] = p == 0 ? 500.0 : 400.0;   // each pile's own maximum
                d.mark[2][c] = 12.0;
                d.mark[3][c] = -250.0;
            }
        }
        mlkacase(kc, cases);
        for (int c = 0; c < cases; ++c) {
            kc.vhm[static_cast<size_t>(c)] = std::make_unique<vhm>();
            vhm& h = *kc.vhm[static_cast<size_t>(c)];
            h.hn[0] = 1000.0;
            h.hn[1] = 800.0;
            h.m_max[0] = -500.0;
            h.m_max[1] = 400.0;
            h.x_max[0] = h.x_max[1] = 6.0;
        }
        v = kc.vhm[0].get();
    }
    qpx_test::TempDir dir;   // the plate design writes its check files into the current folder

    void run() {
        const cal_fixture::InDir in(dir.path());
        // Each section takes the wall of the side of the change its middle lies on, as the
        // layer model gives it.
        for (int p = 0; p < 2; ++p) {
            kui_dan& d = dan[p];
            d.wall = hai.wall[p];
            d.part.clear();
            double x = 0.0;
            for (int j = 0; j < d.n; ++j) {
                const double l = d.elm.l[static_cast<size_t>(j)];
                d.part.push_back(pile_wall::section_part(d.wall, x, x + l));
                x += l;
            }
        }
        nkrkei(pk, soil, kiso, hai, kc, out, dan);
    }
};

}  // namespace

TEST(Nkrkei, CurtainPlateWeightAboveTheMaximumMoment) {
    struct Row {
        double cw_btm, tide, x_max;
        int cwwt;
        double w;   // kN: 10 kN/m in air, 6 kN/m under water
    };
    const Row rows[] = {
        {8.0, -1.0, 6.0, 1, 36.0},   // water above the head: all under water
        {8.0, 8.0, 6.0, 1, 60.0},    // water at the plate bottom: all in air
        {8.0, 6.0, 6.0, 1, 60.0},    // point at the water level: only air above it
        {8.0, 2.0, 6.0, 1, 44.0},    // 2 m in air, 4 m under water
        {4.0, 2.0, 6.0, 1, 32.0},    // point below the plate: the whole plate
        {8.0, 2.0, 6.0, 0, 0.0},     // plate weight not carried by the pile
    };
    for (const Row& r : rows) {
        Case1 k;
        gaibu.cw_btm = r.cw_btm;
        gaibu.tide_lv[0] = r.tide;
        gaibu.cwwt_sw = r.cwwt;
        k.v->x_max[0] = r.x_max;
        k.run();
        const p_kui_strs& s = k.out.strs[0];
        EXPECT_DOUBLE_EQ(s.w_plate[0], r.w) << r.cw_btm << " " << r.tide;
        EXPECT_DOUBLE_EQ(s.nf[0], 1000.0 + r.w);
        EXPECT_EQ(s.w_plate[1], 0.0);
        EXPECT_EQ(s.nf[1], 800.0);
    }
}

TEST(Nkrkei, StressesAtTheMaximumMomentAndNoneBelowAMissingJoint) {
    Case1 k;
    k.run();
    const p_kui_strs& s = k.out.strs[0];
    EXPECT_EQ(s.n, 2);
    EXPECT_EQ(s.kno[1], 1);
    EXPECT_EQ(s.mf[0], 500.0);
    EXPECT_EQ(s.lk[0], 5.0);
    EXPECT_EQ(s.ri[0], rnd_dec(std::sqrt(kI / kA), 3));
    EXPECT_EQ(s.lr[0], rnd_dec(5.0 / s.ri[0], 3));
    EXPECT_DOUBLE_EQ(s.zk[1], 2.0 * kI / kD);
    EXPECT_DOUBLE_EQ(s.sb[1], 400.0 / s.zk[1]);
    EXPECT_GT(s.ratio[0], 0.0);
    const p_kui_strs& r = k.out.strsr[0];
    EXPECT_EQ(r.n, 2);
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(r.nf[p], 0.0);
        EXPECT_EQ(r.ak[p], 0.0);
        EXPECT_EQ(r.sc[p], 0.0);
        EXPECT_EQ(r.ratio[p], 0.0);
    }
    // Every section takes the buckling length and keeps its sections without a joint.
    EXPECT_EQ(k.dan[0].lk[2], 5.0);
    EXPECT_EQ(k.dan[0].ri[0], s.ri[0]);
    EXPECT_EQ(k.dan[1].n, 3);
    EXPECT_EQ(k.dan[0].kno, 0);
}

// The check at the maximum moment when the maximum lies below the head: the head's moment in the
// head's section is checked too, and the severer of the two is the record, whole (moment, axial
// force with the plate weight above it, section, stresses). The front pile's maximum of 500 lies
// at 6 m; its head moment is 480 (or 100, or 495), its first 5 m have the section scaled by f (a
// corroded head). The plate adds 44 kN above 6 m, 26 kN above 3 m and nothing above the head, so
// a pulled pile's head carries the larger tension even in the maximum's own section.
TEST(Nkrkei, HeadIsCheckedWithTheMaximumMomentBelowIt) {
    struct Row {
        double f;        // head section (A and I) against the rest
        double hn;       // axial force at the head, kN (pushed +)
        double head_m;   // head moment, kN m
        double x_max;    // position of the maximum, m
        bool head;       // the head's check is the record
    };
    const Row rows[] = {
        {0.7, 1000.0, -480.0, 6.0, true},    // weaker head, nearly the maximum's moment: the head governs
        {0.7, 1000.0, -100.0, 6.0, false},   // weaker head, small moment: the maximum stands
        {1.0, 1000.0, -480.0, 6.0, false},   // one section all along, pushed: the maximum as it is
        {0.7, 1000.0, -480.0, 3.0, false},   // the maximum inside the head's own length, pushed
        {1.3, 1000.0, -480.0, 6.0, false},   // a stronger head
        {0.7, 1000.0, -480.0, 0.0, false},   // the maximum is the head row itself
        // Pulled: |N/A - M/Z| at the head 1000/A + 495/Z against 956/A + 500/Z at 6 m (974/A +
        // 500/Z at 3 m); 44/A (26/A) outweighs 5/Z.
        {1.0, -1000.0, -495.0, 6.0, true},   // one section all along
        {0.7, -1000.0, -495.0, 3.0, true},   // the maximum inside the head's own length
        {1.0, -1000.0, -450.0, 6.0, false},  // a smaller head moment: the maximum stands
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "f " << r.f << " N " << r.hn << " head " << r.head_m << " x_max " << r.x_max);
        Case1 k;
        k.kiso[0].elm[0].a[0] = kA * r.f;
        k.kiso[0].elm[0].i[0] = kI * r.f;
        k.v->hn[0] = r.hn;
        k.v->hm[0] = r.head_m;
        k.v->x_max[0] = r.x_max;
        if (r.x_max == 0.0) k.v->m_max[0] = r.head_m;
        k.run();
        const p_kui_strs& s = k.out.strs[0];
        const double a = r.head || r.x_max < 5.0 ? kA * r.f : kA;
        const double z = 2.0 * (r.head || r.x_max < 5.0 ? kI * r.f : kI) / kD;
        const double m = r.head || r.x_max == 0.0 ? std::fabs(r.head_m) : 500.0;
        const double w = r.head || r.x_max == 0.0 ? 0.0 : r.x_max == 3.0 ? 26.0 : 44.0;
        EXPECT_DOUBLE_EQ(s.mf[0], m);
        EXPECT_DOUBLE_EQ(s.ak[0], a);
        EXPECT_DOUBLE_EQ(s.zk[0], z);
        EXPECT_DOUBLE_EQ(s.w_plate[0], w);
        EXPECT_DOUBLE_EQ(s.nf[0], r.hn + w);
        EXPECT_DOUBLE_EQ(s.sb[0], m / z);
        EXPECT_DOUBLE_EQ(s.sc[0], (r.hn + w) / a);
        EXPECT_DOUBLE_EQ(s.sdif[0], std::fabs(s.sc[0] - s.sb[0]));
        EXPECT_DOUBLE_EQ(s.ratio[0], s.sc[0] / s.sca[0] + s.sb[0] / s.sta[0]);
        // The rear pile, pushed, one section all along, keeps its maximum.
        EXPECT_EQ(s.mf[1], 400.0);
        EXPECT_DOUBLE_EQ(s.ak[1], kA);
        EXPECT_EQ(s.w_plate[1], 0.0);
    }
}

TEST(Nkrkei, BucklingLengthFromBetaL) {
    Case1 k;
    gaibu.zakutsu_sw = 1;
    k.run();
    const kui_elm& e = k.kiso[0].elm[0];
    const double b = e.beta[1];
    ASSERT_GT(rnd_dec(b * 5.0, 6), 1.0);
    EXPECT_EQ(k.out.strs[0].lk[0], rnd_dec(5.0 + rnd_dec(1.001 / b, 3), 3));
}

TEST(Nkrkei, SectionNodesTakeTheLargerMomentAndItsPlateWeight) {
    Case1 k;
    k.run();
    const std::vector<sect_node>& n = k.dan[0].node[0];
    // Section 0 takes the moment of its bottom node and the weight there (5 m: 2 air, 3 water).
    EXPECT_EQ(n[0].mf, 300.0);
    EXPECT_EQ(n[0].mflag, 1);
    EXPECT_DOUBLE_EQ(n[0].w_plate, 38.0);
    EXPECT_DOUBLE_EQ(n[0].nf, 1038.0);
    // Section 1 holds the maximum (6 m): its moment and the weight above it.
    EXPECT_EQ(n[1].mf, 500.0);
    EXPECT_EQ(n[1].mflag, 1);
    EXPECT_DOUBLE_EQ(n[1].w_plate, 44.0);
    // Section 2 holds the second marked point; the weight of its top node (10 m).
    EXPECT_EQ(n[2].mf, 250.0);
    EXPECT_DOUBLE_EQ(n[2].w_plate, 56.0);
    EXPECT_EQ(n[0].sta, 140000.0);
    EXPECT_GT(n[1].ratio, 0.0);
    // The rear pile carries no plate.
    EXPECT_EQ(k.dan[1].node[0][0].w_plate, 0.0);
    EXPECT_EQ(k.dan[1].node[0][0].nf, 800.0);
}

TEST(Nkrkei, MarkedPointBelowTheNodeMomentLeavesTheNodeWeight) {
    Case1 k;
    k.dan[0].mark[1][0] = 100.0;   // smaller than the 300 of section 1's top node
    k.run();
    const sect_node& n = k.dan[0].node[0][1];
    EXPECT_EQ(n.mf, 300.0);
    EXPECT_DOUBLE_EQ(n.w_plate, 38.0);   // the weight above that node (5 m)
    EXPECT_DOUBLE_EQ(n.nf, 1038.0);
}

TEST(Nkrkei, PileWithAJointIsCheckedBelowItAndItsTableReachesTheTip) {
    Case1 k;
    k.hai.wall[1] = pile_wall::pile_with(true, 5.0, 0.012, 0.0, 1, 2);
    k.v->m_joint[1] = -150.0;
    k.run();
    const p_kui_strs& r = k.out.strsr[0];
    EXPECT_EQ(r.nf[1], 800.0);
    EXPECT_EQ(r.mf[1], 150.0);
    EXPECT_EQ(r.lk[1], 0.0);
    EXPECT_EQ(r.lr[1], 0.0);
    EXPECT_DOUBLE_EQ(r.sta[1], 185000.0 * 0.9);
    EXPECT_DOUBLE_EQ(r.sca[1], 185000.0 * 0.9);
    EXPECT_EQ(r.ak[0], 0.0);
    // Sections below the joint take the lower grade; the table keeps every section down to the
    // tip.
    EXPECT_EQ(k.dan[1].node[0][0].kst[1], 140);
    EXPECT_EQ(k.dan[1].node[0][1].kst[1], 185);
    EXPECT_EQ(k.dan[1].node[0][2].kst[1], 185);
    EXPECT_EQ(k.dan[1].n, 3);
    EXPECT_EQ(k.dan[0].n, 3);
}

// Each section is checked at its severest place: its nodes, the fixed-head table's rows and
// shear zeros inside it and the marked points, with the plate weight above that place and the
// steel of its part of the pile; the record at the maximum is the severest check of the whole
// pile, the maximum's own point judged in the steel where it lies. The front pile's table has
// rows at 0, 5, 10, 15 and 20 m (moments 100, 300, 200, m15, 0 as the nodes have them), its
// maximum 500 at 6 m and its second marked point 250 at 12 m; the plate (bottom 8 m, water at
// 2 m) weighs 10 kN/m in air and 6 under water.
TEST(Nkrkei, SectionsAtTheirSeverestPlaceAndTheRecordAtTheSeverestOfThePile) {
    struct Row {
        const char* what;
        double m15;                 // the table row at 15 m
        double zero_x, zero_m;      // one shear zero of the table (x < 0: none)
        double t_pos;               // thickness change along the axis (0: none)
        int grade, grade2;          // steel above and below it (1 SKK400, 2 SKK490)
        int sec;                    // the section whose record is looked at
        double sec_m, sec_w;        // its moment and plate weight
        int sec_steel;              // its base allowable, N/mm2
        double rec_m, rec_w;        // the record at the maximum: moment and plate weight
        int rec_steel;
    };
    const Row rows[] = {
        {"a row inside the deepest section outweighs the maximum", 700.0, -1.0, 0.0, 0.0, 1, 1, 2, 700.0, 56.0, 140,
         700.0, 56.0, 140},
        {"a shear zero inside the top section", 150.0, 2.5, -450.0, 0.0, 1, 1, 0, 450.0, 23.0, 140, 500.0, 44.0, 140},
        {"a shear zero next to the head outweighs the maximum", 150.0, 2.5, -520.0, 0.0, 1, 1, 0, 520.0, 23.0, 140,
         520.0, 23.0, 140},
        {"the weaker steel below the change governs with a smaller moment", 450.0, -1.0, 0.0, 10.0, 2, 1, 2, 450.0,
         56.0, 140, 450.0, 56.0, 140},
        {"the maximum below the change is judged in the steel there", 150.0, -1.0, 0.0, 5.0, 2, 1, 1, 500.0, 44.0,
         140, 500.0, 44.0, 140},
        {"the maximum above the change keeps the head's steel", 150.0, -1.0, 0.0, 10.0, 1, 2, 1, 500.0, 44.0, 140,
         500.0, 44.0, 140},
        {"nothing severer than the maximum", 150.0, -1.0, 0.0, 0.0, 2, 2, 2, 250.0, 56.0, 185, 500.0, 44.0, 185},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Case1 k;
        k.hai.wall[0] = pile_wall::pile_with(r.t_pos > 0.0, r.t_pos, 0.012, 0.0, r.grade, r.grade2);
        auto t = std::make_unique<kui_1m_tbl>();
        const double x[5] = {0.0, 5.0, 10.0, 15.0, 20.0};
        const double m[5] = {-100.0, 300.0, -200.0, r.m15, 0.0};
        t->n = 5;
        for (size_t i = 0; i < 5; ++i) {
            t->x[i] = x[i];
            t->m[i] = m[i];
        }
        if (r.zero_x >= 0.0) {
            t->zero_x = {r.zero_x};
            t->zero_m = {r.zero_m};
        }
        k.v->tab_fix[0] = std::move(t);
        k.run();
        const sect_node& n = k.dan[0].node[0][static_cast<size_t>(r.sec)];
        EXPECT_DOUBLE_EQ(n.mf, r.sec_m);
        EXPECT_DOUBLE_EQ(n.w_plate, r.sec_w);
        EXPECT_DOUBLE_EQ(n.nf, 1000.0 + r.sec_w);
        EXPECT_EQ(n.kst[1], r.sec_steel);
        EXPECT_DOUBLE_EQ(n.sb, r.sec_m / k.dan[0].z[static_cast<size_t>(r.sec)]);
        const p_kui_strs& s = k.out.strs[0];
        EXPECT_DOUBLE_EQ(s.mf[0], r.rec_m);
        EXPECT_DOUBLE_EQ(s.w_plate[0], r.rec_w);
        EXPECT_DOUBLE_EQ(s.nf[0], 1000.0 + r.rec_w);
        EXPECT_EQ(s.kst[0][1], r.rec_steel);
        EXPECT_DOUBLE_EQ(s.sta[0], r.rec_steel * 1000.0);
        EXPECT_DOUBLE_EQ(s.ratio[0], s.sc[0] / s.sca[0] + s.sb[0] / s.sta[0]);
        // No section of the pile is severer than the record.
        for (int j = 0; j < k.dan[0].n; ++j) {
            const sect_node& a = k.dan[0].node[0][static_cast<size_t>(j)];
            EXPECT_LE(std::max(a.ratio, a.sdif / a.sta), std::max(s.ratio[0], s.sdif[0] / s.sta[0])) << j;
        }
    }
}

// The record's place and the wall it was checked in: a maximum at the change is judged in both
// walls and the severer counts; a change at the embedment puts the whole pile, the head and every
// section in the lower steel. The sections' areas are equal, so the weaker steel is the severer.
TEST(Nkrkei, RecordIsCheckedInTheWallsOfItsPlace) {
    struct Row {
        const char* what;
        double t_pos;        // the change along the axis below the superstructure bottom
        int grade, grade2;   // steel above and below it
        double x_max;        // the maximum's place
        int part;            // the wall part the record is checked in
        int steel;           // its base allowable, N/mm2
        int sec_steel[3];    // the sections'
    };
    const Row rows[] = {
        {"maximum at the change, weaker steel below", 5.0, 2, 1, 5.0, pile_wall::kBelow, 140, {185, 140, 140}},
        {"maximum at the change, weaker steel above", 5.0, 1, 2, 5.0, pile_wall::kAbove, 140, {140, 185, 185}},
        {"maximum a millimetre above the change", 5.0, 2, 1, 4.999, pile_wall::kAbove, 185, {185, 140, 140}},
        {"change at the embedment", 0.0, 2, 1, 6.0, pile_wall::kBelow, 140, {140, 140, 140}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Case1 k;
        k.hai.wall[0] = pile_wall::pile_with(true, r.t_pos, 0.012, 0.012, r.grade, r.grade2);
        k.v->x_max[0] = r.x_max;
        for (auto& m : k.dan[0].mark) m[0] = 0.0;   // no marked point outweighs the maximum
        k.run();
        const p_kui_strs& s = k.out.strs[0];
        EXPECT_EQ(s.part[0], r.part);
        EXPECT_EQ(s.x_at[0], r.x_max);
        EXPECT_EQ(s.kst[0][1], r.steel);
        EXPECT_DOUBLE_EQ(s.mf[0], 500.0);
        for (int j = 0; j < 3; ++j) EXPECT_EQ(k.dan[0].node[0][static_cast<size_t>(j)].kst[1], r.sec_steel[j]) << j;
        // The record below the joint lies in the lower wall and steel.
        EXPECT_DOUBLE_EQ(k.out.strsr[0].sta[0], (r.grade2 == 1 ? 140000.0 : 185000.0) * 0.9);
    }
}

TEST(Nkrkei, EdgeDistancesEndInCentimetres) {
    Case1 k;
    k.run();
    EXPECT_DOUBLE_EQ(k.hai.edge[0], 50.0);
    EXPECT_DOUBLE_EQ(k.hai.edge[1], 50.0);
}

TEST(Nkrkei, MaximumMomentBeyondThePileStops) {
    Case1 k;
    k.v->x_max[1] = 25.0;
    EXPECT_EQ(qpx_test::fatal_message([&] { k.run(); }),
              sj("最大モーメントの位置（上部工下面から 25.010m）が上部工下面から杭先端までの長さ 20.000m を超えました"));
}

TEST(Nkrkei, BearingRecordsTakeTheSoilAlongThePileAndTheHeadForce) {
    Case1 k;
    k.hai.wall[1] = pile_wall::pile_with(true, 12.0, 0.012, 0.0, 1, 1);
    k.run();
    for (int p = 0; p < 2; ++p) {
        const p_ru_uckm& r = k.out.uckm[0][p];
        EXPECT_EQ(r.nl, 1);
        EXPECT_DOUBLE_EQ(r.ls[0], 15.0);   // ground at 5 m, tip at 20 m
        EXPECT_EQ(r.ns[0], 10.0);
        EXPECT_EQ(r.n_head, p == 0 ? 1000.0 : 800.0);
    }
    // The negative friction takes the allowable at the maximum moment, or the base value of
    // the lower grade for a pile with a joint.
    EXPECT_DOUBLE_EQ(k.out.neg[0][0].sa_n, 0.001 * k.out.strs[0].sta[0]);
    EXPECT_DOUBLE_EQ(k.out.neg[0][1].sa_n, 140.0);
}

TEST(Nkrkei, GoverningCurtainPlateCaseByAllowableStress) {
    // Wave cases 0 and 1, seismic case 2; a trough case with uplift counts 1.5 as well. The
    // seismic case carries the plate's own inertia, 0.5 m x 24 kN/m3 x 0.125 = 1.5 kN/m2, in
    // the direction of its pressure.
    struct Row {
        double p[3];
        int trough_uplift;   // case index with uplift at its tide level, -1 none
        int gov;
        double w;
    };
    const Row rows[] = {
        {{10.0, 15.0, 21.0}, -1, 1, 15.0},   // equal after the factor: the first wins
        {{10.0, 15.0, 22.5}, -1, 2, 16.0},   // equal without the inertia: the inertia decides
        {{10.0, 15.0, 24.0}, -1, 2, 17.0},
        {{10.0, 21.0, 15.0}, 1, 1, 14.0},    // the trough case's factor
        {{-5.0, -3.0, -6.0}, -1, 1, -3.0},   // only suction: the largest signed value
        {{-5.0, -6.0, -3.0}, -1, 2, -3.0},   // the inertia adds to a suction's magnitude
    };
    for (const Row& r : rows) {
        Case1 k(3);
        gaibu.sekkei_sw = 0;
        gaibu.nami_cnt = 2;
        gaibu.cw_dim[1] = 0.5;
        gaibu.cw_gamma = 24.0;
        gaibu.shindo = 0.125;
        k.pk.eq[2] = 1;
        for (int c = 0; c < 3; ++c) gaibu.cw_p[c] = r.p[c];
        if (r.trough_uplift >= 0) {
            gaibu.case_kind[r.trough_uplift] = 2;
            gaibu.case_tide[r.trough_uplift] = 1;
            gaibu.yoatsu_sw[1] = 1;
        }
        k.run();
        EXPECT_EQ(k.out.kisnk.case_no, r.gov) << r.p[2];
        EXPECT_DOUBLE_EQ(k.out.kisnk.w, r.w);
        EXPECT_EQ(k.out.tou.size(), 3u);
    }
}

// The engine's table allocators: the rooms they make, their spare entries, the clearing limit.
#include "alloc.h"
#include "cp932.h"
#include "testing.h"

#include <gtest/gtest.h>

using qpx_test::fatal_message;

// Presetting n to 7 lets the test see whether mal_tskj writes to it. A request of 0 leaves the
// tables without entries, while 1 gives 1 + 5 = 6, and the loop reads the spare ones too, since
// they must be zero as well.
TEST(MalTskj, NothingBelowOneEntryFiveSpareEntriesOtherwise) {
    tskj t{};
    t.n = 7;
    mal_tskj(t, 0);
    EXPECT_TRUE(t.sw.empty());
    EXPECT_TRUE(t.x.empty());
    EXPECT_EQ(t.n, 7);  // the count is the caller's
    mal_tskj(t, 1);
    ASSERT_EQ(t.sw.size(), 6u);
    ASSERT_EQ(t.x.size(), 6u);
    ASSERT_EQ(t.q.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(t.sw[i], 0);
        EXPECT_EQ(t.x[i][1], 0.0);
        EXPECT_EQ(t.q[i][0], 0.0);
    }
}

TEST(MalTskj, LargestTableWithinTheClearingLimit) {
    tskj t{};
    mal_tskj(t, 2026);  // 2031 entries: x and q take 64992 bytes
    EXPECT_EQ(t.x.size(), 2031u);
    // One entry more makes 2032; at two pairs of doubles, 32 bytes an entry, that is the 65024 in
    // the message. The largest accepted size therefore lies from 64992 up to 65023 bytes.
    EXPECT_EQ(fatal_message([] { tskj u{}; mal_tskj(u, 2027); }),
              sj("配列の０クリヤールーチンで n が大きすぎる  n=65024\n"));
}

TEST(Allocators, RoomsAndClearedCounters) {
    xy p{};
    p.n = 3;
    mal_zhy(p, 4);
    EXPECT_EQ(p.n, 0);
    EXPECT_EQ(p.x.size(), 4u);
    EXPECT_EQ(p.y.size(), 4u);

    ring r{};
    EXPECT_EQ(mal_poi(r, 6).size(), 6u);

    tstb_elm t{};
    EXPECT_EQ(mltstbel(t, 2, 7.6), 10);
    EXPECT_EQ(t.l.size(), 11u);

    kt_twm w{};
    mlkttwm(w, 5);
    EXPECT_EQ(w.poi.size(), 5u);
    EXPECT_EQ(w.x.size(), 7u);
    EXPECT_EQ(w.hen.size(), 21u);

    kui_elm e{};
    // Set to values other than zero first, so that the zeros checked below show that mlkuielm
    // cleared them.
    e.n = 4;
    e.l_tsk = 2.0;
    mlkuielm(e, 3);
    EXPECT_EQ(e.n, 0);
    EXPECT_EQ(e.l_tsk, 0.0);
    EXPECT_EQ(e.beta.size(), 3u);

    kajyu k{};
    k.n = 2;
    k.sum[2] = 5.0;
    mlkajyu(k, 3);
    EXPECT_EQ(k.n, 0);
    EXPECT_EQ(k.sum[2], 0.0);
    EXPECT_EQ(k.m.size(), 3u);

    ka_case c{};
    mlkacase(c, 5);
    EXPECT_EQ(c.cnt, 0);
    EXPECT_EQ(c.rot.size(), 5u);
    EXPECT_EQ(c.no.size(), 5u);
    ASSERT_EQ(c.vhm.size(), 5u);
    EXPECT_EQ(c.vhm[4], nullptr);
}

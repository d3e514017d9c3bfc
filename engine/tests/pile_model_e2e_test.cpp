// The pile model on a whole design case as the input reader leaves it: layer models of both
// piles, their springs and the group matrix are complete and consistent.
#include "cal_fixture.h"
#include "files.h"
#include "gaibu.h"
#include "pile.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

// Runs two design cases through the pile model in the order it is built: the records are read from
// a temporary directory, set_kui_elm fills each pile's layer elements, and set_k124, set_kv and
// set_mat then work on the shared kiso. Each stage is checked for consistency rather than against
// stored numbers.
TEST(PileModelOnAFixture, BothPilesGetModelsSpringsAndAGroupMatrix) {
    for (const char* fixture : {"goda.cal", "kuroda.cal"}) {
        qpx_test::TempDir dir;
        cal_fixture::write(dir, cal_fixture::corrosion_as_checked(cal_fixture::load(fixture)));
        cal_fixture::InDir in(dir.path());
        cal_fixture::Records r;
        r.read();
        const kui_hai& hai = r.hai;
        dositu (&soil)[2] = r.soil;
        gaibu.pai = std::numbers::pi;
        kui_kiso kiso{};
        // kiso keeps a pointer into r, so r has to outlive it.
        kiso.fix = &hai;
        kui_dan dan[2]{};
        for (int p = 0; p < 2; ++p) {
            set_kui_elm(p, 1, hai, kiso.elm[p], soil[p], dan[p]);
            const kui_elm& e = kiso.elm[p];
            ASSERT_GT(e.n, e.gl) << fixture << " pile " << p;
            // Starts from l_tsk and adds only the elements from gl down; the sum must give the
            // whole pile length.
            double x = e.l_tsk;
            for (int q = 0; q < e.n; ++q) {
                EXPECT_GT(e.a[q], 0.0);
                // Comparing the two conditions checks both ways: no spring above index gl, a
                // positive one from gl on.
                EXPECT_EQ(e.k[q] > 0.0, q >= e.gl) << fixture << " pile " << p << " element " << q;
                if (q >= e.gl) x += e.l[q];
            }
            EXPECT_NEAR(x, hai.l_all[p], 1e-9) << fixture << " pile " << p;
        }
        set_k124(kiso);
        set_kv(kiso);
        set_mat(0, kiso, hai.h_push[0] + hai.ume[0], 2.5e7);
        for (int p = 0; p < 2; ++p) {
            for (double k : kiso.k1234[p]) EXPECT_GT(k, 0.0) << fixture << " pile " << p;
            EXPECT_NEAR(kiso.k1234[p][0], kiso.k1234[p][3], 1e-6 * kiso.k1234[p][3]) << fixture;
            EXPECT_GT(kiso.kv[p], 0.0) << fixture;
            EXPECT_LE(kiso.kv[p], kiso.kv_g[p]) << fixture;  // the protruding part only softens it
        }
        for (double m : kiso.mat) EXPECT_TRUE(std::isfinite(m)) << fixture;
        EXPECT_GT(kiso.mat[0], 0.0) << fixture;
        // Looked up in the current directory, which InDir has set.
        const auto file = read_file_ci(".", "KUINKR.DAT");
        ASSERT_TRUE(file.has_value()) << fixture;
        EXPECT_EQ(std::count(file->begin(), file->end(), '\n'), 4) << fixture;
        reset_gaibu();
    }
}

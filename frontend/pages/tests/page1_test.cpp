/*
 * Checks that page 1 is current once the fixture has started.
 */
#include "MainFixture.h"

#include "Page1.h"

using namespace qpx_test_main;

namespace {

class Page1Test : public MainFixture {
protected:
    // The reference cast throws std::bad_cast if branch 1 is no Page1.
    qpx::pages::Page1& page() { return dynamic_cast<qpx::pages::Page1&>(w->Branch(1)); }
};

TEST_F(Page1Test, Smoke) {
    start(true, 2);
    EXPECT_EQ(w->State().CurrentPage, 1);
}

}  // namespace

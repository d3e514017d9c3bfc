// A started main window with the real page 3 (pages 4 to 8 record their calls) whose outline
// preview is really drawn, and the moves of a user on it: show a model, leave the page (which
// commits it), come back.
#pragma once

#include "MainFixture.h"

#include "Page3.h"
#include "PageUser.h"

#include "user_input.h"
#include "zorgrid.h"

#include <utility>
#include <vector>

namespace qpx_test_page3 {

using namespace qpx_test_main;
namespace user = vbui::user;

using Points = std::vector<std::pair<double, double>>;

// d with its outline replaced by the points.
inline qpx::ProjectData withOutline(qpx::ProjectData d, const Points& pts) {
    d.SuperPointCount = static_cast<qpx::i16>(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) {
        d.SuperPointX[i] = pts[i].first;
        d.SuperPointY[i] = pts[i].second;
    }
    return d;
}

// Five points clockwise from the lower left, on the template's superstructure bottom 2.5.
inline const Points kFive = {{0, 2.5}, {0, 5}, {4, 5}, {4, 4}, {2.5, 2.5}};

using qpx_test_pages::typeAndLeave;

class Page3Fixture : public MainFixture {
public:
    qpx::pages::Page3& page() { return dynamic_cast<qpx::pages::Page3&>(w->Branch(3)); }
    vbui::ZorGrid& grid() { return *page().ZFLG_Jbk; }
    TestMain& startPage3() {
        TestMain& m = start(true, 4);
        m.realPreview = true;
        return m;
    }
    // Page 3 shown from d, as after opening a file: nothing of the page before is stored, both
    // change flags are clear.
    void showModel(const qpx::ProjectData& d) { qpx_test_pages::showAsOpened(*w, "jyoubu", d); }
    // The five-point outline as a shown and committed page 3 leaves it.
    qpx::ProjectData settledFive() {
        showModel(withOutline(w->Project(), kFive));
        leavePage();
        return w->Project();
    }
    void leavePage() { user::press(*w->Toolbar2, "ka-ten"); }
    void comeBack() { user::press(*w->Toolbar2, "jyoubu"); }
    QString panel() const { return w->StatusBar1->Panels(1).Text(); }
};

}  // namespace qpx_test_page3

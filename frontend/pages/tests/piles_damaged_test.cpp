// Codes out of range, as a damaged project file brings them, on the pile pages: no button of
// their own group is on and never a button of another group, a list shows no item, and the
// commit stores what the page's store rule gives, counted as a change where it differs.
#include "PileFixture.h"

#include <filesystem>
#include <functional>

using namespace qpx_test_piles;
using qpx::ProjectData;

namespace {

using PilesDamaged = PileFixture;

TEST_F(PilesDamaged, CodesOutOfRange) {
    struct Case {
        const char* name;
        int page;
        std::function<void(ProjectData&)> damage;
        const char* options;  // the page's option array
        std::vector<int> on;  // its buttons on after the show, all others off
        std::function<void(ProjectData&)> stored;  // what the commit makes of the damaged model
        bool changed;
    };
    const Case cases[] = {
        {"TipCondition3", 5, [](ProjectData& d) { d.PileTipCondition = 3; }, "opt_gm8", {2, 4, 7},
         [](ProjectData& d) { d.PileTipCondition = 2; }, true},
        {"HeadCut2", 5, [](ProjectData& d) { d.PileHeadCut = 2; }, "opt_gm8", {0, 4, 7},
         [](ProjectData& d) { d.PileHeadCut = 1; }, true},
        {"HeadCutMinus1", 5, [](ProjectData& d) { d.PileHeadCut = -1; }, "opt_gm8", {0, 4, 7},
         [](ProjectData& d) { d.PileHeadCut = 1; }, true},
        {"Buckling5", 5, [](ProjectData& d) { d.BucklingLengthMode = 5; }, "opt_gm8", {0, 2, 7},
         [](ProjectData& d) { d.BucklingLengthMode = 1; }, true},
        {"StressCheck5", 5, [](ProjectData& d) { d.PileStressCheckMode = 5; }, "opt_gm8", {0, 2, 4, 6},
         [](ProjectData& d) { d.PileStressCheckMode = 1; }, true},
        {"PileType3", 5, [](ProjectData& d) { d.PileType[0] = 3; }, "opt_gm8", {0, 2, 4, 7},
         [](ProjectData& d) { d.PileType[0] = 0; }, true},
        {"PileType0", 5, [](ProjectData& d) { d.PileType[1] = 0; }, "opt_gm8", {0, 2, 4, 7}, {}, false},
        {"PileType2Negative", 5, [](ProjectData& d) { d.PileType2[1] = -4; }, "opt_gm8", {0, 2, 4, 7},
         [](ProjectData& d) { d.PileType2[1] = 0; }, true},
        // Page 6: a group with no button on keeps its field, except the pile weights (1).
        {"DrivingMethod4", 6, [](ProjectData& d) { d.DrivingMethod = 4; }, "opt_gm9", {3, 8, 10, 14}, {}, false},
        {"TipTreatment7", 6, [](ProjectData& d) { d.TipTreatment = 7; }, "opt_gm9", {1, 8, 10, 14}, {}, false},
        {"PushWeight2", 6, [](ProjectData& d) { d.PileWeightCorrosion[0] = 2; }, "opt_gm9", {1, 3, 10, 14},
         [](ProjectData& d) { d.PileWeightCorrosion[0] = 1; }, true},
        {"PullWeightMinus1", 6, [](ProjectData& d) { d.PileWeightCorrosion[1] = -1; }, "opt_gm9", {1, 3, 8, 14},
         [](ProjectData& d) { d.PileWeightCorrosion[1] = 1; }, true},
    };
    startPiles();
    ProjectData base = w->Project();
    // Every group of page 5 at its first code, so that a stray button shows.
    base.PileTipCondition = 1;
    base.PileHeadCut = 0;
    base.BucklingLengthMode = 0;
    base.PileStressCheckMode = 0;
    // and of page 6: the inner excavation, treatment 1, weights before corrosion, H8.
    base.DrivingMethod = 2;
    base.TipTreatment = 1;
    base.PileWeightCorrosion = {0, 0, 0};
    base.MaxFrictionMethod = 0;
    showModel(base, 5);
    leave();
    showModel(w->Project(), 6);
    leave();
    base = w->Project();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectData d = base;
        c.damage(d);
        showModel(d, c.page);
        auto& controls = c.page == 5 ? page5().Controls() : page6().Controls();
        for (const auto& [i, b] : controls.options(c.options)) {
            const bool on = std::find(c.on.begin(), c.on.end(), i) != c.on.end();
            EXPECT_EQ(b->Value(), on) << c.options << "(" << i << ")";
        }
        if (c.page == 5) {
            EXPECT_EQ(page5().cbo_gm8(0).ListIndex(), d.PileType[0] == 1 || d.PileType[0] == 2 ? d.PileType[0] - 1 : -1);
            EXPECT_EQ(page5().img_gm8(1).Visible(), !page5().opt_gm8(2).Value());
        }
        leave();
        expectCommitted(d, c.stored, c.changed);
    }
}

// A damaged method or treatment the page keeps is refused before a save writes it.
TEST_F(PilesDamaged, SaveRefusesADamagedMethod) {
    startPiles();
    for (int damage = 0; damage < 2; ++damage) {
        SCOPED_TRACE(damage ? "TipTreatment 7" : "DrivingMethod 4");
        ProjectData d = w->Project();
        d.DrivingMethod = damage ? 2 : 4;
        d.TipTreatment = damage ? 7 : 1;
        showModel(d, 6);
        typeAndLeave(page6().txt_gm9(damage ? 13 : 9), "5");  // something to save
        const size_t before = msg.shown().size();
        const std::string path = (app / "damaged.qz2").string();
        dialogs.chooseNext(QString::fromStdString(path));
        w->mnuFileSaveAs->trigger();
        ASSERT_EQ(msg.shown().size(), before + 1);
        const QString text = msg.shown().back().text;
        EXPECT_TRUE(text.contains(damage ? "〔打設条件〕中堀り鋼管の先端処理方法 の値 7 が範囲 1～6 の外です。"
                                         : "〔打設条件〕鋼管杭打設工法 の値 4 が範囲 1～3 の外です。"))
            << text.toStdString();
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_TRUE(w->State().ProjectDirty);
    }
}

}  // namespace

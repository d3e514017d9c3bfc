// Page 4's limit-state wave tab through its real controls: each input reaches exactly its own
// field, the column sets of both formulas, the fatigue ranks, the chloride inputs, and what a
// damaged file may hold.
#include "WavePagesFixture.h"

#include "File_io.h"
#include "process.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <set>

using namespace qpx_test_waves;
using qpx::FatigueWaveRec;
using qpx::LimitWaveRec;
using qpx::ProjectData;
using qpx::i16;
using qpx::pages::Page4;
using qpx::pages::WaveQty;

namespace {

// The limit-state blocks with every field of its own, values at their patterns: five fatigue
// ranks, the fields of neither layout (H1/3 under Goda, breaking and hb under Kuroda/Hiroi)
// and element 4 among them.
ProjectData limitModel(ProjectData d, i16 formula) {
    d.WaveFormula = formula;
    d.DesignMethod = 1;
    FatigueWaveRec& f = d.FatigueWaveBlock;
    f.count = 5;
    for (int i = 0; i < qpx::kFatigueRowRoom; ++i) {
        f.hd[i] = 6.0 - i * 0.5;
        f.h13[i] = 4.0 - i * 0.25;
        f.t[i] = 8.0 + i;
        f.l[i] = 90.0 + i;
        f.beta[i] = 10.0 + i;
        f.hb[i] = -11.0 - i;
        f.ni[i] = 100 * (i + 1);
        f.waveLengthMode[i] = i % 2 ? 1 : 2;
        f.breaking[i] = i % 2 ? 2 : 1;
    }
    f.lambda1 = 0.85;
    f.lambda2 = 1.04;
    f.studyTideLevel = 1.25;
    LimitWaveRec& l = d.LimitWaveBlock;
    for (int i = 0; i < 5; ++i) {
        l.hd[i] = 5.0 + i;
        l.h13[i] = 3.5 + i;
        l.t[i] = 9.0 + i;
        l.l[i] = 110.0 + i;
        l.beta[i] = 5.0 + i;
        l.hb[i] = -10.5 - i;   // below the template's seabed (-10.000), as Goda's formula needs
        l.waveLengthMode[i] = i % 2 ? 2 : 1;
        l.breaking[i] = i % 2 ? 1 : 2;
        l.spare[i] = 0;
    }
    l.crackMethod = 2;
    l.chlorideCheck = 2;
    l.clim = 1.2;
    l.c0 = 4.5;
    l.diffusionCoef = 0.35;
    l.crackConstant = 200;
    return d;
}

// The block field a grid column edits, as the tab's tables of columns name it.
double* numberField(ProjectData& d, bool fatigue, WaveQty q, int i) {
    FatigueWaveRec& f = d.FatigueWaveBlock;
    LimitWaveRec& l = d.LimitWaveBlock;
    switch (q) {
    case WaveQty::SigHeight: return fatigue ? &f.h13[i] : &l.h13[i];
    case WaveQty::DesignHeight: return fatigue ? &f.hd[i] : &l.hd[i];
    case WaveQty::Period: return fatigue ? &f.t[i] : &l.t[i];
    case WaveQty::Length: return fatigue ? &f.l[i] : &l.l[i];
    case WaveQty::Angle: return fatigue ? &f.beta[i] : &l.beta[i];
    case WaveQty::HbLevel: return fatigue ? &f.hb[i] : &l.hb[i];
    default: return nullptr;
    }
}
i16* codeField(ProjectData& d, bool fatigue, WaveQty q, int i) {
    if (q == WaveQty::Breaking) return fatigue ? &d.FatigueWaveBlock.breaking[i] : &d.LimitWaveBlock.breaking[i];
    if (q == WaveQty::LengthMode)
        return fatigue ? &d.FatigueWaveBlock.waveLengthMode[i] : &d.LimitWaveBlock.waveLengthMode[i];
    return nullptr;
}

class Page4Limit : public WavePagesFixture {
protected:
    Page4& p() { return page4(); }
    ProjectData base(i16 formula) { return settled(limitModel(w->Project(), formula)); }
    // Shows d, does what act does, leaves the page; the model must then be d changed by want.
    void expectCommit(const ProjectData& d, const std::function<void(Page4&)>& act,
                      const std::function<void(ProjectData&)>& want, bool changed) {
        showPage4(d);
        if (act) act(p());
        leavePage();
        ProjectData expected = d;
        if (want) want(expected);
        EXPECT_TRUE(w->Project() == expected);
        EXPECT_EQ(flagsSet(), changed);
        EXPECT_EQ(w->State().ProjectDirty, changed);
    }
};

TEST_F(Page4Limit, UntouchedShowAndCommitChangeNothing) {
    for (i16 formula : {1, 2}) {
        SCOPED_TRACE(formula);
        const ProjectData d = base(formula);
        EXPECT_EQ(d.FatigueWaveBlock.lambda1, 0.85);  // three decimals survive the visits
        EXPECT_EQ(d.FatigueWaveBlock.lambda2, 1.04);
        expectCommit(d, {}, {}, false);
        EXPECT_EQ(p().ZFLG_CWsg->Cols(), formula == 1 ? 9 : 8);
        EXPECT_EQ(p().ZFLG_CWhg->Cols(), formula == 1 ? 9 : 8);
    }
    // With the Kuroda/Hiroi formula the fatigue grid shows HD in column 1 and H1/3 in column 2.
    EXPECT_EQ(p().ZFLG_CWhg->Cell(2, 1), "5.500");
    EXPECT_EQ(p().ZFLG_CWhg->Cell(2, 2), "3.750");
    EXPECT_EQ(p().txt_gm14(7).Text(), "0.850");
}

// Every box, option and input cell of the tab, changed alone: exactly its field changes and
// both flags are set.
TEST_F(Page4Limit, EachInputReachesExactlyItsField) {
    std::set<std::pair<std::string, int>> tested;
    for (const auto* rows : {&qpx::pages::Page4FatigueBoxes(), &qpx::pages::Page4DurabilityInputs()}) {
        for (const qpx::pages::Binding& b : *rows) {
            for (size_t k = 0; k < b.index.size(); ++k) {
                const int i = b.index[k];
                SCOPED_TRACE(std::string(b.control) + "(" + std::to_string(i) + ")");
                ProjectData d = base(1);
                const qpx::pages::FieldRef field = b.field(d);
                ProjectData want = d;
                std::function<void(Page4&)> act;
                if (b.kind == qpx::pages::Kind::Options) {
                    // The model holds the other button's code; the click gives this one's.
                    *std::get<i16*>(field) = b.codes[1 - k];
                    want = d;
                    *std::get<i16*>(b.field(want)) = b.codes[k];
                    act = [&b, i](Page4& pg) { user::click(pg.Controls().options(b.control)(static_cast<int16_t>(i))); };
                } else {
                    *std::get<double*>(b.field(want)) = 7.0;
                    act = [&b, i](Page4& pg) { typeAndLeave(pg.Controls().texts(b.control)(static_cast<int16_t>(i)), "7"); };
                }
                expectCommit(d, act, [&want](ProjectData& e) { e = want; }, true);
                tested.insert({b.control, i});
            }
        }
    }
    // Every box and option of the tab is in the tables.
    EXPECT_EQ(tested.size(), 11u);

    for (bool fatigue : {false, true}) {
        for (int set : {0, 1}) {
            const qpx::pages::WaveGridLayout& layout =
                fatigue ? qpx::pages::FatigueWaveLayout(set) : qpx::pages::LimitWaveLayout(set);
            for (size_t k = 0; k < layout.columns.size(); ++k) {
                const int c = layout.fixedCols + static_cast<int>(k);
                SCOPED_TRACE(std::string(fatigue ? "fatigue" : "serviceability") + " set " + std::to_string(set) +
                             " column " + std::to_string(c));
                const ProjectData d = base(static_cast<i16>(set + 1));
                showPage4(d);
                vbui::ZorGrid& g = fatigue ? *p().ZFLG_CWhg : *p().ZFLG_CWsg;
                int r = 1;
                while (r <= 4 && !g.IsInput(r, c)) ++r;
                ASSERT_LE(r, 4);
                QString text = g.Cell(r, c) == "7.000" ? "8" : "7";
                if (g.ColKind(c) == vbui::zgChoice) text = g.ColItems(c).value(g.ColItems(c).indexOf(g.Cell(r, c)) == 0 ? 1 : 0);
                EXPECT_TRUE(g.userEdit(r, c, text));
                leavePage();
                ProjectData want = d;
                const WaveQty q = layout.columns[k];
                if (double* v = numberField(want, fatigue, q, r - 1)) *v = *v == 7.0 ? 8.0 : 7.0;
                if (i16* code = codeField(want, fatigue, q, r - 1)) *code = *code == 1 ? 2 : 1;
                if (q == WaveQty::Occurrences) want.FatigueWaveBlock.ni[r - 1] = text.toInt();
                EXPECT_TRUE(w->Project() == want);
                EXPECT_TRUE(flagsSet());
            }
        }
    }
}

TEST_F(Page4Limit, EdgeCases) {
    struct Case {
        const char* name;
        std::function<void(ProjectData&)> model;
        std::function<void(Page4&)> act;
        std::function<void(ProjectData&)> stored;
        bool changed;
        std::function<void(Page4&)> screen = {};
    };
    const Case cases[] = {
        {"OptionsSwitchedAndBack", {},
         [](Page4& p) {
             user::click(p.opt_gm15(6));
             user::click(p.opt_gm15(7));
             user::click(p.opt_gm15(4));
             user::click(p.opt_gm15(5));
         },
         {}, false},
        // Do shows a whole number, and the decimals the files carry where it has them.
        {"DoOfAFileShownAsItIs", [](ProjectData& d) { d.LimitWaveBlock.crackConstant = 200.4; }, {}, {}, false,
         [](Page4& p) { EXPECT_EQ(p.txt_gm15(9).Text(), "200.4"); }},
        {"DoTypedIsKeptOnLeaving", {}, [](Page4& p) { typeAndLeave(p.txt_gm15(9), "200.625"); },
         [](ProjectData& d) { d.LimitWaveBlock.crackConstant = 200.625; }, true,
         [](Page4& p) { EXPECT_EQ(p.txt_gm15(9).Text(), "200.625"); }},
        {"DoTypedBeyondTheFilesDecimals", {}, [](Page4& p) { typeAndLeave(p.txt_gm15(9), "200.6004"); },
         [](ProjectData& d) { d.LimitWaveBlock.crackConstant = 200.6; }, true,
         [](Page4& p) { EXPECT_EQ(p.txt_gm15(9).Text(), "200.6"); }},
        {"LambdaTypedShowsThreeDecimals", {}, [](Page4& p) { typeAndLeave(p.txt_gm14(7), "1"); },
         [](ProjectData& d) { d.FatigueWaveBlock.lambda1 = 1; }, true,
         [](Page4& p) { EXPECT_EQ(p.txt_gm14(7).Text(), "1.000"); }},
        {"LettersRefused", {}, [](Page4& p) { typeAndLeave(p.txt_gm15(6), "abc"); }, {}, false,
         [](Page4& p) { EXPECT_EQ(p.txt_gm15(6).Text(), "1.200"); }},
        {"CrackCode0", [](ProjectData& d) { d.LimitWaveBlock.crackMethod = 0; }, {},
         [](ProjectData& d) { d.LimitWaveBlock.crackMethod = 2; }, true},
        {"ChlorideCode0DisablesItsInputs", [](ProjectData& d) { d.LimitWaveBlock.chlorideCheck = 0; },
         [](Page4& p) {
             EXPECT_FALSE(p.opt_gm15(6).Value() || p.opt_gm15(7).Value());
             EXPECT_FALSE(p.txt_gm15(6).Enabled());
         },
         [](ProjectData& d) { d.LimitWaveBlock.chlorideCheck = 2; }, true},
        {"EleventhCharacterRefused", {},
         [](Page4& p) {
             for (vbui::TextBox* b : {&p.txt_gm14(7), &p.txt_gm14(9), &p.txt_gm15(6), &p.txt_gm15(9)}) {
                 user::type(*b, "1234567890");
                 user::type(*b, "12345678901");
                 EXPECT_EQ(b->Text(), "1234567890");
             }
         },
         // Ten digits are more than the fields of the files hold: refused at the commit.
         {}, false},
        {"LongValueOfAFileShownWhole", [](ProjectData& d) { d.FatigueWaveBlock.studyTideLevel = 123456789.5; }, {}, {},
         false, [](Page4& p) { EXPECT_EQ(p.txt_gm14(9).Text(), "123456789.500"); }},
        {"RankHdEmptiedEndsTheList", {},
         [this](Page4& p) {
             msg.answerNext(vbui::vbYes);  // the ranks from 3 on are deleted
             EXPECT_TRUE(p.ZFLG_CWhg->userEdit(3, 1, ""));
         },
         [](ProjectData& d) { d.FatigueWaveBlock.count = 2; }, true},
        {"BlanksInAnHdCellCountAsARank", {}, [](Page4& p) { EXPECT_TRUE(p.ZFLG_CWhg->userEdit(6, 1, " ")); },
         [](ProjectData& d) {
             FatigueWaveRec& f = d.FatigueWaveBlock;
             f.count = 6;
             f.hd[5] = 0;
             f.breaking[5] = 2;       // the first items of the lists, shown in the new row
             f.waveLengthMode[5] = 1;
             f.t[5] = f.l[5] = f.beta[5] = f.hb[5] = 0;
             f.ni[5] = 0;
         },
         true},
        // A fraction of a thousand is refused: rounding would drop the rarest ranks.
        {"OccurrenceFractionRefused", {}, [](Page4& p) { EXPECT_FALSE(p.ZFLG_CWhg->userEdit(1, 8, "12.5")); }, {},
         false},
        {"OccurrenceOf1e12Refused", {}, [](Page4& p) { EXPECT_FALSE(p.ZFLG_CWhg->userEdit(1, 8, "1e12")); }, {},
         false},
        {"TwentyOneRanksKept",
         [](ProjectData& d) { d.FatigueWaveBlock.count = 21; },
         [](Page4& p) {
             EXPECT_EQ(p.ZFLG_CWhg->Cell(21, 1), "-4.000");
             EXPECT_EQ(p.ZFLG_CWhg->Cell(21, 8), "2100");
         },
         {}, false},
        {"DamagedRankCountShowsWhatTheGridHolds", [](ProjectData& d) { d.FatigueWaveBlock.count = 30; }, {},
         [](ProjectData& d) { d.FatigueWaveBlock.count = 21; }, true},
    };
    const ProjectData settledBase = base(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectData d = settledBase;
        if (c.model) c.model(d);
        expectCommit(d, c.act, c.stored, c.changed);
        if (c.screen) c.screen(p());
        // What the page now shows is what the model holds: the next commit finds no change.
        showPage4(w->Project());
        w->State().ProjectDirty = w->State().CalcStale = false;
        leavePage();
        EXPECT_TRUE(flagsClear()) << "second visit";
    }
}

TEST_F(Page4Limit, ShownAgainAfterEdits) {
    const ProjectData d = base(1);
    showPage4(d);
    msg.answerNext(vbui::vbYes);
    p().ZFLG_CWhg->userEdit(3, 1, "");       // ranks 3 to 5 leave the list but stay in the block
    p().ZFLG_CWhg->userEdit(1, 8, "1e12");   // refused: beyond 32 bits
    leavePage();
    EXPECT_EQ(w->Project().FatigueWaveBlock.hd[3], d.FatigueWaveBlock.hd[3]);
    showPage4(w->Project());
    EXPECT_EQ(p().ZFLG_CWhg->Cell(3, 1), "");
    EXPECT_EQ(p().ZFLG_CWhg->Cell(1, 8), "100");
}

TEST_F(Page4Limit, ChlorideInputsFollowTheCheck) {
    ProjectData d = base(1);
    d.LimitWaveBlock.chlorideCheck = 1;
    showPage4(d);
    auto enabled = [this] {
        bool all = true, none = true;
        for (int16_t i = 6; i <= 9; ++i) (p().txt_gm15(i).Enabled() ? none : all) = false;
        for (int16_t i : {16, 17, 18, 19, 9, 20, 21, 22}) (p().lbl_gm15(i).Enabled() ? none : all) = false;
        return all ? 1 : none ? 0 : -1;
    };
    EXPECT_EQ(enabled(), 0);
    user::click(p().opt_gm15(7));
    EXPECT_EQ(enabled(), 1);
    user::click(p().opt_gm15(5));  // the crack options enable nothing
    EXPECT_EQ(enabled(), 1);
    typeAndLeave(p().txt_gm15(8), "0.5");
    user::click(p().opt_gm15(6));
    EXPECT_EQ(enabled(), 0);
    EXPECT_EQ(p().txt_gm15(8).Text(), "0.500");  // kept, and stored while disabled
    leavePage();
    EXPECT_EQ(w->Project().LimitWaveBlock.diffusionCoef, 0.5);
    EXPECT_EQ(w->Project().LimitWaveBlock.chlorideCheck, 1);
}

// Under the allowable-stress method the tab takes no input, yet its values are shown, compared
// and stored like any other.
TEST_F(Page4Limit, ValuesKeptWhileTheTabIsDisabled) {
    ProjectData d = base(2);
    d.DesignMethod = 0;
    w->Project() = d;
    w->State().CurrentPage = -1;
    user::press(*w->Toolbar2, "kihon");  // page 1 applies the method
    EXPECT_FALSE(w->tab_gm(3).TabEnabled(2));
    d.FatigueWaveBlock.ni[2] = 7;
    d.LimitWaveBlock.c0 = 4.56789;
    showModel(d, "ka-ten");
    EXPECT_EQ(p().ZFLG_CWhg->Cell(3, 7), "7");
    leavePage();
    ProjectData want = d;
    want.LimitWaveBlock.c0 = 4.568;
    EXPECT_TRUE(w->Project() == want);
    EXPECT_TRUE(flagsSet());
}

TEST_F(Page4Limit, Guidance) {
    showPage4(base(1));
    user::enter(p().txt_gm14(9));
    EXPECT_EQ(panel(), "疲労限界状態で検討する潮位を入力します。");
    user::hover(p().txt_gm15(9));
    EXPECT_EQ(panel(), "コンクリート中の塩化物イオンの移動に及ぼすひび割れの影響を表す定数を入力します。");
    user::hover(p().opt_gm15(6));
    EXPECT_EQ(panel(), "塩化物イオン濃度の検討を行うかどうか指定します。");
    user::hover(p().opt_gm15(5));
    EXPECT_EQ(panel(), "曲げひび割れの計算方法を指定します。");
    p().ZFLG_CWhg->userSelectCell(4, 8);
    EXPECT_EQ(panel(), "代表波高の発生回数（千回）を入力します。");
}

// What the user typed on pages 2 and 4 is in the saved file, comes back when it is opened, and
// is what the calculation reads.
TEST_F(Page4Limit, SavedReopenedAndCalculated) {
    const ProjectData d = base(1);
    showPage2(d);
    EXPECT_TRUE(page2().ZFLG_WV1->userEdit(2, 7, "12.5"));  // β of H.W.L.
    user::press(*w->Toolbar2, "ka-ten");
    user::chooseTab(w->tab_gm(3), 2);
    EXPECT_TRUE(p().ZFLG_CWhg->userEdit(2, 8, "4321"));
    typeAndLeave(p().txt_gm14(8), "0.875");
    const std::string path = (app / "waves.qz2").string();
    dialogs.chooseNext(QString::fromStdString(path));
    w->mnuFileSaveAs->trigger();
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(w->State().ProjectDirty);
    EXPECT_EQ(w->Project().IncidentAngle[1], 12.5);
    w->mnuFileNew->trigger();
    w->mnuRecentFile(1).trigger();
    user::press(*w->Toolbar2, "ka-ten");
    EXPECT_EQ(p().ZFLG_CWhg->Cell(2, 8), "4321");
    EXPECT_EQ(p().txt_gm14(8).Text(), "0.875");
    user::press(*w->Toolbar2, "nami");
    EXPECT_EQ(page2().ZFLG_WV1->Cell(2, 7), "12.500");
    EXPECT_FALSE(w->State().ProjectDirty);

    vbui::FakeProcesses procs;  // every program ends with 0
    vbui::ScopedService<vbui::ProcessService> use(procs);
    EXPECT_TRUE(page2().ZFLG_WV1->userEdit(1, 5, "11.25"));  // T of H.H.W.L.
    msg.answerNext(vbui::vbNo);  // do not save before the run
    w->mnuRunCal_Click();
    EXPECT_EQ(w->Project().WavePeriod[0], 11.25);
    std::ifstream in(app / "TZN_WIN.CAL", std::ios::binary);
    const std::string cal((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(cal.find("11.250"), std::string::npos);
    EXPECT_NE(cal.find("4321"), std::string::npos);
}

// The Tab key goes down the frames on the right, through each option group.
TEST_F(Page4Limit, TabKeyOrder) {
    showPage4(base(1));
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    auto focused = [] {
        QWidget* f = QApplication::focusWidget();
        return f ? f->objectName() : QString();
    };
    QTest::mouseClick(&p().opt_gm15(5), Qt::LeftButton);
    QStringList seen;
    for (int k = 0; k < 8; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << focused();
    }
    EXPECT_EQ(seen, QStringList({"opt_gm15_7", "txt_gm15_6", "txt_gm15_7", "txt_gm15_8", "txt_gm15_9", "txt_gm14_7",
                                 "txt_gm14_8", "txt_gm14_9"}));
}

}  // namespace

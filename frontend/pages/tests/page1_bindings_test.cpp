// Page 1's transfer through its real controls: each control reaches exactly its own field,
// values pass through their shown texts, and the edge cases of the basic conditions.
#include "Page1Fixture.h"

#include <functional>
#include <set>

using namespace qpx_test_page1;
using qpx::ProjectData;
using qpx::i16;
using qpx::pages::Page1;

namespace {

// One control, the field it stands for on the form, and how a user changes it.
enum class How { Number, Integer, Text, Option, Combo, Check };
struct Edit {
    std::string control;
    int index;
    How how;
    std::function<double&(ProjectData&)> number;
    std::function<i16&(ProjectData&)> code;
    std::function<std::string&(ProjectData&)> text;
    i16 gives = 0, before = 0;  // Option: the code of the clicked button, the code the model holds first
};

Edit num(const char* c, int i, std::function<double&(ProjectData&)> f) { return {c, i, How::Number, f, {}, {}}; }
Edit whole(const char* c, int i, std::function<i16&(ProjectData&)> f) { return {c, i, How::Integer, {}, f, {}}; }
Edit txt(const char* c, int i, std::function<std::string&(ProjectData&)> f) { return {c, i, How::Text, {}, {}, f}; }
Edit opt(const char* c, int i, std::function<i16&(ProjectData&)> f, i16 gives, i16 before) {
    return {c, i, How::Option, {}, f, {}, gives, before};
}
Edit combo(int i, std::function<i16&(ProjectData&)> f) { return {"cbo_gm1", i, How::Combo, {}, f, {}}; }
Edit check(int i, std::function<i16&(ProjectData&)> f) { return {"chk_gm13", i, How::Check, {}, f, {}}; }

// The partial factor that txt_gm13(i) holds, as the form lays them out: the material factors
// 0-5, then rows of four from 6 (ultimate at wave time, serviceability, fatigue, ultimate at
// seismic time) for the five load factors, the two member factors and the structure factor;
// 38-41 the joint factors, 42 the chloride factor.
double& factorOf(ProjectData& d, int i) {
    auto& f = d.LimitStateFactors;
    if (i < 3) return f.materialConcrete[i];
    if (i < 6) return f.materialSteel[i - 3];
    if (i == 42) return d.ChlorideSafetyFactor;
    if (i >= 38) return f.jointFactor[i - 38];
    const int row = (i - 6) / 4, col = (i - 6) % 4;
    const int limitState[] = {0, 1, 2, 0}, loadCase[] = {0, 0, 0, 1};
    qpx::FactorTable& t = row < 5 ? f.loadFactor[row] : row < 7 ? f.memberFactor[row - 5] : f.structureFactor;
    return t.v[limitState[col]][loadCase[col]];
}

std::vector<Edit> allEdits() {
    std::vector<Edit> e = {
        txt("txt_gm1", 0, [](ProjectData& d) -> std::string& { return d.ProjectTitle; }),
        txt("txt_gm1", 10, [](ProjectData& d) -> std::string& { return d.ArbitraryTideName; }),
        opt("opt_gm1", 0, [](ProjectData& d) -> i16& { return d.DesignStandard; }, 1, 2),
        opt("opt_gm1", 1, [](ProjectData& d) -> i16& { return d.DesignStandard; }, 2, 1),
        opt("opt_gm1", 2, [](ProjectData& d) -> i16& { return d.DesignMethod; }, 0, 1),
        opt("opt_gm1", 3, [](ProjectData& d) -> i16& { return d.DesignMethod; }, 1, 0),
        whole("txt_gm2", 6, [](ProjectData& d) -> i16& { return d.ServiceLife; }),
        num("txt_gm2", 7, [](ProjectData& d) -> double& { return d.SeismicCoefficient; }),
        num("txt_gm2", 11, [](ProjectData& d) -> double& { return d.ConcreteStrength[0]; }),
        num("txt_gm2", 12, [](ProjectData& d) -> double& { return d.ConcreteStrength[1]; }),
        num("txt_gm2", 13, [](ProjectData& d) -> double& { return d.QuDivisor; }),
        num("txt_gm2", 0, [](ProjectData& d) -> double& { return d.KhAlpha[0]; }),
        num("txt_gm2", 1, [](ProjectData& d) -> double& { return d.KhAlpha[1]; }),
        opt("opt_gm2", 0, [](ProjectData& d) -> i16& { return d.AxialSpringMethod; }, 0, 1),
        opt("opt_gm2", 1, [](ProjectData& d) -> i16& { return d.AxialSpringMethod; }, 1, 0),
        opt("opt_gm2", 2, [](ProjectData& d) -> i16& { return d.SeismicInputMode; }, 0, 1),
        opt("opt_gm2", 3, [](ProjectData& d) -> i16& { return d.SeismicInputMode; }, 1, 0),
        opt("opt_gm2", 4, [](ProjectData& d) -> i16& { return d.MomentTableMode; }, 0, 1),
        opt("opt_gm2", 5, [](ProjectData& d) -> i16& { return d.MomentTableMode; }, 1, 0),
        opt("opt_gm2", 6, [](ProjectData& d) -> i16& { return d.CurtainWeightInPile; }, 0, 1),
        opt("opt_gm2", 7, [](ProjectData& d) -> i16& { return d.CurtainWeightInPile; }, 1, 0),
    };
    for (int k = 0; k < 5; ++k)
        e.push_back(num("txt_gm1", 1 + k, [k](ProjectData& d) -> double& { return d.StructureLevel[k]; }));
    for (int k = 0; k < 4; ++k) {
        e.push_back(num("txt_gm1", 6 + k, [k](ProjectData& d) -> double& { return d.TideLevel[k]; }));
        e.push_back(combo(k, [k](ProjectData& d) -> i16& { return d.StudyPattern[k]; }));
        e.push_back(check(k, [k](ProjectData& d) -> i16& { return d.LimitStateFactors.jointCheck[k]; }));
    }
    for (int k = 0; k < 3; ++k)
        e.push_back(num("txt_gm2", 8 + k, [k](ProjectData& d) -> double& { return d.SeismicFactor[k]; }));
    for (int i = 0; i <= 42; ++i)
        e.push_back(num("txt_gm13", i, [i](ProjectData& d) -> double& { return factorOf(d, i); }));
    return e;
}

// Does what a user does to change the control; returns what the model should then hold.
ProjectData change(Page1& p, const Edit& e, const ProjectData& before) {
    ProjectData want = before;
    ProjectData old = before;
    auto& c = p.Controls();
    const auto i = static_cast<int16_t>(e.index);
    switch (e.how) {
    case How::Number: {
        // The seismic coefficient and factors are held to ranges of 1 and 2 (rules cal_ranges.h).
        const bool seismic = e.control == "txt_gm2" && e.index >= 7 && e.index <= 10;
        const double a = seismic ? 0.75 : 7.5, b = seismic ? 0.5 : 8.5;
        const double v = e.number(old) == a ? b : a;
        typeAndLeave(c.texts(e.control.c_str())(i), QString::number(v));
        e.number(want) = v;
        break;
    }
    case How::Integer: {
        const i16 v = e.code(old) == 7 ? 8 : 7;
        typeAndLeave(c.texts(e.control.c_str())(i), QString::number(v));
        e.code(want) = v;
        break;
    }
    case How::Text:
        typeAndLeave(c.texts(e.control.c_str())(i), QString::fromStdString(e.text(old) + "x"));
        e.text(want) += "x";
        break;
    case How::Option:
        user::click(c.options(e.control.c_str())(i));
        e.code(want) = e.gives;
        break;
    case How::Combo: {
        // Never the seismic item: the rule of one seismic level is tested on its own.
        const i16 v = e.code(old) == 3 ? 4 : 3;
        user::enter(c.combos("cbo_gm1")(i));
        user::select(c.combos("cbo_gm1")(i), v - 1);
        e.code(want) = v;
        break;
    }
    case How::Check:
        user::click(c.checks("chk_gm13")(i));
        e.code(want) = e.code(old) ? 0 : 1;
        break;
    }
    return want;
}

using Page1Bindings = Page1Fixture;

// Every control of the three tabs, changed alone as a user changes it and committed by leaving
// the page: exactly its field changes, both flags are set, nothing else of the model moves.
TEST_F(Page1Bindings, EachControlReachesExactlyItsField) {
    startPage1();
    ProjectData base = w->Project();
    base.DesignMethod = 1;  // every tab takes input
    showModel(base);
    leavePage();
    base = w->Project();

    const std::vector<Edit> edits = allEdits();
    // The edit table and the page's binding tables name the same controls, each once.
    std::set<std::pair<std::string, int>> fromEdits, fromTables;
    for (const Edit& e : edits) EXPECT_TRUE(fromEdits.insert({e.control, e.index}).second) << e.control << e.index;
    for (const auto* rows : {&qpx::pages::Page1Tab1(), &qpx::pages::Page1Tab2(), &qpx::pages::Page1Tab3()})
        for (const qpx::pages::Binding& b : *rows)
            if (b.kind != qpx::pages::Kind::Grid) {
                for (int i : b.index) EXPECT_TRUE(fromTables.insert({b.control, i}).second) << b.control << i;
            }
    EXPECT_EQ(fromEdits, fromTables);

    for (const Edit& e : edits) {
        SCOPED_TRACE(e.control + "(" + std::to_string(e.index) + ")");
        ProjectData before = base;
        if (e.how == How::Option) e.code(before) = e.before;
        showModel(before);
        chooseTabOf(e.control);
        const ProjectData want = change(page(), e, before);
        leavePage();
        EXPECT_TRUE(w->Project() == want);
        EXPECT_TRUE(flagsSet());
    }
}

// A model whose values are no finer than their patterns comes back unchanged and unflagged;
// one with more decimals is rounded to what the page shows, once.
TEST_F(Page1Bindings, ValuesPassThroughTheirShownTexts) {
    startPage1();
    const ProjectData templ = w->Project();
    showModel(templ);
    leavePage();
    EXPECT_TRUE(flagsClear());
    EXPECT_TRUE(w->Project() == templ);

    ProjectData fine = templ;
    fine.TideLevel[0] = 2.0004;
    fine.KhAlpha[0] = 0.34;
    fine.SeismicFactor[1] = 1.0004;                       // finer than the three decimals kept
    fine.LimitStateFactors.loadFactor[2].v[0][1] = 1.2344;
    fine.CorrosionTable[1].rate[0] = 0.1234;
    showModel(fine);
    EXPECT_EQ(page().txt_gm1(6).Text(), "2.000");
    EXPECT_EQ(page().txt_gm2(0).Text(), "0.3");
    EXPECT_EQ(page().ZFLG_Fsk(1).Cell(1, 2), "0.123");
    leavePage();
    EXPECT_TRUE(flagsSet());
    ProjectData rounded = fine;
    rounded.TideLevel[0] = 2.0;
    rounded.KhAlpha[0] = 0.3;
    rounded.SeismicFactor[1] = 1.0;
    rounded.LimitStateFactors.loadFactor[2].v[0][1] = 1.234;
    rounded.CorrosionTable[1].rate[0] = 0.123;
    EXPECT_TRUE(w->Project() == rounded);

    w->State().ProjectDirty = w->State().CalcStale = false;
    comeBack();
    leavePage();
    EXPECT_TRUE(flagsClear());
}

// The edge cases of the basic conditions, bad input from files included.
TEST_F(Page1Bindings, EdgeCases) {
    struct Case {
        const char* name;
        std::function<void(ProjectData&)> model;   // the model shown
        std::function<void(Page1&)> act;           // the user, then leaving the page
        std::function<void(ProjectData&)> stored;  // what the commit makes of the model shown
        bool changed;
        std::function<void(Page1&)> screen = {};   // the page after the commit
    };
    const std::string title70 = std::string(40, 'a') + "業務名称業務名称業務名称業務名称";  // 70 bytes
    auto serviceLife = [](Page1& p, const char* t) { user::type(p.txt_gm2(6), QString::fromUtf8(t)); };
    const Case cases[] = {
        // Typed and committed without leaving the box: the store rounds half to even.
        // A fraction in a whole-number box: refused, never rounded.
        {"ServiceLife50_5", {}, [&](Page1& p) { serviceLife(p, "50.5"); }, {}, false,
         [](Page1& p) { EXPECT_NE(p.txt_gm2(6).Text(), "50.5"); }},
        {"ServiceLife51_5", {}, [&](Page1& p) { serviceLife(p, "51.5"); }, {}, false},
        // Beyond 16 bits: refused at the commit, the previous value shown again, nothing stored.
        {"ServiceLife40000", {}, [&](Page1& p) { serviceLife(p, "40000"); }, {}, false,
         [](Page1& p) { EXPECT_NE(p.txt_gm2(6).Text(), "40000"); }},
        {"DesignStandard0", [](ProjectData& d) { d.DesignStandard = 0; }, {},
         [](ProjectData& d) { d.DesignStandard = 2; }, true},
        {"DesignMethod5", [](ProjectData& d) { d.DesignMethod = 5; }, {}, [](ProjectData& d) { d.DesignMethod = 1; }, true},
        {"StudyPattern0", [](ProjectData& d) { d.StudyPattern[3] = 0; }, {}, {}, false},
        {"StudyPattern7", [](ProjectData& d) { d.StudyPattern[2] = 7; }, {}, [](ProjectData& d) { d.StudyPattern[2] = 0; },
         true},
        {"UntrimmedTextsKept",
         [](ProjectData& d) {
             d.ProjectTitle = "  east pier  ";
             d.ArbitraryTideName = " T1 ";
         },
         {}, {}, false},
        {"TrailingBlankIsAChange", {}, [](Page1& p) { typeAndLeave(p.txt_gm1(0), p.txt_gm1(0).Text() + " "); },
         [](ProjectData& d) { d.ProjectTitle += " "; }, true},
        {"CaseIsAChange", [](ProjectData& d) { d.ArbitraryTideName = "abc"; },
         [](Page1& p) { typeAndLeave(p.txt_gm1(10), "aBc"); },
         [](ProjectData& d) { d.ArbitraryTideName = "aBc"; }, true},
        {"LettersInALevelBoxRefused", {}, [](Page1& p) { typeAndLeave(p.txt_gm1(3), "abc"); }, {}, false,
         [](Page1& p) { EXPECT_EQ(p.txt_gm1(3).Text(), "-4.000"); }},
        {"LevelOfFourDecimalsShownInThree", {}, [](Page1& p) { typeAndLeave(p.txt_gm1(3), "-4.1234"); },
         [](ProjectData& d) { d.StructureLevel[2] = -4.123; }, true,
         [](Page1& p) { EXPECT_EQ(p.txt_gm1(3).Text(), "-4.123"); }},
        {"TitleNeverReformatted", {}, [](Page1& p) { typeAndLeave(p.txt_gm1(0), "12.34567"); },
         [](ProjectData& d) { d.ProjectTitle = "12.34567"; }, true},
        {"EmptiedBoxOfAZeroField", [](ProjectData& d) { d.StructureLevel[3] = 0.0; },
         [](Page1& p) { typeAndLeave(p.txt_gm1(4), ""); }, {}, false,
         [](Page1& p) { EXPECT_EQ(p.txt_gm1(4).Text(), "0.000"); }},  // refused: the 0 shown again
        {"SameNumberInMoreDigits", [](ProjectData& d) { d.ConcreteStrength[0] = 24.0; },
         [](Page1& p) { user::type(p.txt_gm2(11), "24.000"); }, {}, false},
        {"FinerNumberIsAChange", [](ProjectData& d) { d.ConcreteStrength[0] = 24.0; },
         [](Page1& p) { user::type(p.txt_gm2(11), "24.00001"); },
         [](ProjectData& d) { d.ConcreteStrength[0] = 24.00001; }, true},
        {"LongTitleFromAFileShownWhole", [&](ProjectData& d) { d.ProjectTitle = title70; },
         [&](Page1& p) {
             EXPECT_EQ(p.txt_gm1(0).Text().toStdString(), title70);
             user::type(p.txt_gm1(0), p.txt_gm1(0).Text() + "x");  // no longer by typing
         },
         {}, false, [&](Page1& p) { EXPECT_EQ(p.txt_gm1(0).Text().toStdString(), title70); }},
        {"TitleTakes60Bytes", [](ProjectData& d) { d.ProjectTitle = ""; },
         [](Page1& p) {
             user::type(p.txt_gm1(0), QString(58, 'a') + "業");
             user::type(p.txt_gm1(0), QString(59, 'a') + "業");  // 61 bytes: refused
         },
         [](ProjectData& d) { d.ProjectTitle = std::string(58, 'a') + "業"; }, true},
        {"TideNameTakes15Bytes", [](ProjectData& d) { d.ArbitraryTideName = ""; },
         [](Page1& p) {
             user::type(p.txt_gm1(10), "任意潮位名称ABC");
             user::type(p.txt_gm1(10), "任意潮位名称ABCD");  // 16 bytes: refused
         },
         [](ProjectData& d) { d.ArbitraryTideName = "任意潮位名称ABC"; }, true},
    };
    startPage1();
    const ProjectData base = settledTemplate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectData shown = base;
        if (c.model) c.model(shown);
        showModel(shown);
        if (c.act) c.act(page());
        leavePage();
        expectCommitted(shown, c.stored, c.changed);
        EXPECT_EQ(w->State().ProjectDirty, c.changed);
        if (c.screen) c.screen(page());
        // What the page now shows is what the model holds: the next commit finds no change.
        w->State().ProjectDirty = w->State().CalcStale = false;
        w->State().CurrentPage = 1;
        EXPECT_TRUE(w->CommitCurrentPage());
        EXPECT_TRUE(flagsClear()) << "second commit";
    }
}

// A code outside its group shows no button or no item.
TEST_F(Page1Bindings, CodesOutsideTheirGroupsShowNothing) {
    startPage1();
    ProjectData d = w->Project();
    d.DesignStandard = 0;
    d.DesignMethod = 5;
    d.StudyPattern[1] = 0;
    d.StudyPattern[2] = 9;
    showModel(d);
    Page1& p = page();
    for (int16_t i = 0; i < 4; ++i) EXPECT_FALSE(p.opt_gm1(i).Value()) << i;
    EXPECT_EQ(p.cbo_gm1(1).ListIndex(), -1);
    EXPECT_EQ(p.cbo_gm1(2).ListIndex(), -1);
    EXPECT_FALSE(w->tab_gm(0).TabEnabled(2));
}

}  // namespace

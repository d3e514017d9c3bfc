// What is typed is what is saved and calculated: every box that its page shows with fewer
// decimals than its file field carries, and the tip values of page 6, typed with the file's
// decimals by real key events in a shown window, keep them after Tab, in the saved file, after a
// reopen, in the calculation input and in the check list. A pile pair quotes one range for both
// piles.
#include "PageFixture.h"

#include "BindingTables.h"
#include "File_io.h"
#include "UserHelpers.h"
#include "VbNumber.h"

#include "cp932.h"

#include <QProcess>
#include <QTest>

#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace qpx_test_pages;
using qpx::ProjectData;

namespace {

// A box typed into: its page (toolbar key) and tab, its name, the text typed (the file's
// decimals, the last one not zero), the field it sets, and whether the check list prints it.
struct Typed {
    const char* page;
    int tab;  // -1: the page has no tabs
    std::string box;
    std::string text;
    std::function<double(const ProjectData&)> field;
    bool listed = true;
};

std::vector<Typed> typedBoxes() {
    std::vector<Typed> t = {
        {"kihon", 1, "txt_gm2_7", "0.125", [](const ProjectData& d) { return d.SeismicCoefficient; }, false},
        {"kihon", 1, "txt_gm2_8", "0.155", [](const ProjectData& d) { return d.SeismicFactor[0]; }},
        {"kihon", 1, "txt_gm2_9", "1.125", [](const ProjectData& d) { return d.SeismicFactor[1]; }},
        {"kihon", 1, "txt_gm2_10", "1.375", [](const ProjectData& d) { return d.SeismicFactor[2]; }},
        {"kihon", 1, "txt_gm2_11", "24.25", [](const ProjectData& d) { return d.ConcreteStrength[0]; }},
        {"kihon", 1, "txt_gm2_12", "30.125", [](const ProjectData& d) { return d.ConcreteStrength[1]; }},
    };
    // The partial factors, each its own value: 1.001 in txt_gm13(0) ... 1.421 in txt_gm13(42).
    // The check list prints every one but the joint's member factors (38 to 41).
    for (int i = 0; i <= 42; ++i) {
        char text[16];
        std::snprintf(text, sizeof text, "1.%02d1", i);
        const qpx::pages::Binding* row = nullptr;
        for (const qpx::pages::Binding& b : qpx::pages::Page1Tab3())
            if (std::string_view(b.control) == "txt_gm13" && b.index[0] == i) row = &b;
        t.push_back({"kihon", 2, "txt_gm13_" + std::to_string(i), text,
                     [row](const ProjectData& d) {
                         ProjectData c = d;
                         return *std::get<double*>(row->field(c));
                     },
                     i < 38 || i > 41});
    }
    const std::vector<Typed> more = {
        {"ka-ten", 0, "txt_gm7_8", "125.25", [](const ProjectData& d) { return d.CurtainRebar.pitch; }},
        {"ka-ten", 0, "txt_gm7_9", "180.125", [](const ProjectData& d) { return d.CurtainRebar.allowStress; }},
        {"ka-ten", 0, "txt_gm7_10", "70.75", [](const ProjectData& d) { return d.CurtainRebar.cover; }},
        {"ka-ten", 0, "txt_gm7_11", "345.125", [](const ProjectData& d) { return d.CurtainRebar.yieldStrength; }},
        {"ka-ten", 0, "txt_gm7_12", "490.375", [](const ProjectData& d) { return d.CurtainRebar.tensileStrength; }},
        {"ka-ten", 2, "txt_gm15_9", "200.4", [](const ProjectData& d) { return d.LimitWaveBlock.crackConstant; }},
        // The check list prints the walls with the file's three decimals.
        {"kui_sun", -1, "txt_gm8_14", "12.75", [](const ProjectData& d) { return d.PileThickness1[0]; }},
        {"kui_sun", -1, "txt_gm8_15", "15.75", [](const ProjectData& d) { return d.PileThickness1[1]; }},
        {"kui_sun", -1, "txt_gm8_16", "9.125", [](const ProjectData& d) { return d.PileThickness2[0]; }},
        {"kui_sun", -1, "txt_gm8_17", "11.625", [](const ProjectData& d) { return d.PileThickness2[1]; }},
        {"dasetu", -1, "txt_gm9_2", "0.75", [](const ProjectData& d) { return d.TipValues.plugging[0]; }},
        {"dasetu", -1, "txt_gm9_11", "0.85", [](const ProjectData& d) { return d.TipValues.plugging[1]; }},
        {"dasetu", -1, "txt_gm9_3", "12.25", [](const ProjectData& d) { return d.TipValues.tipResistN[0]; }},
        {"dasetu", -1, "txt_gm9_12", "30.75", [](const ProjectData& d) { return d.TipValues.tipResistN[1]; }},
    };
    t.insert(t.end(), more.begin(), more.end());
    return t;
}

class TypedDigits : public PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        start(true, 9);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    vbui::TextBox& box(const std::string& name) {
        auto* b = w->findChild<vbui::TextBox*>(QString::fromStdString(name));
        EXPECT_NE(b, nullptr) << name;
        return *b;
    }
    // Clicks into the box, types the text key by key and leaves by Tab.
    void typeTab(vbui::TextBox& b, const std::string& text) {
        qpx_test_user::clickInto(b);
        QTest::keyClicks(&b, QString::fromStdString(text));
        QTest::keyClick(&b, Qt::Key_Tab);
    }
    // A design on which every box of the table takes input: the limit-state method (page 1's
    // third tab, page 4's limit-state tab), the chloride check made (Do), the coefficient given
    // directly (the factors are typed after switching), a joint in both piles (the second wall),
    // the fishing ports' embedded pile (η and its N).
    ProjectData design() {
        ProjectData d = qpx::File_io::LoadTemplate(w->State());
        d.DesignMethod = 1;
        d.LimitWaveBlock.chlorideCheck = 2;
        d.SeismicInputMode = 0;
        d.ThicknessChangePos = {5.0, 5.0, 0.0};
        d.DrivingMethod = 3;
        return d;
    }
};

TEST_F(TypedDigits, EveryBoxKeepsWhatIsTypedThroughTheSaveTheRunAndTheCheckList) {
    showAsOpened(*w, "kihon", design());
    const std::vector<Typed> boxes = typedBoxes();
    std::string page = "kihon";
    for (const Typed& t : boxes) {
        SCOPED_TRACE(t.box);
        if (page != t.page) user::press(*w->Toolbar2, t.page);
        page = t.page;
        if (t.tab >= 0) user::chooseTab(w->tab_gm(static_cast<int16_t>(w->State().CurrentPage - 1)), t.tab);
        // The factors are typed once the coefficient has been.
        if (t.box == "txt_gm2_8") QTest::mouseClick(w->findChild<QWidget*>("opt_gm2_3"), Qt::LeftButton, {}, QPoint(8, 10));
        vbui::TextBox& b = box(t.box);
        ASSERT_TRUE(b.isEnabled());
        typeTab(b, t.text);
        EXPECT_EQ(b.Text().toStdString(), t.text) << "after Tab";
    }
    user::press(*w->Toolbar2, "kihon");
    ASSERT_TRUE(msg.shown().empty()) << msg.shown()[0].text.toStdString();
    for (const Typed& t : boxes) EXPECT_EQ(t.field(w->Project()), std::stod(t.text)) << t.box << ": stored";

    // Saved as typed: read back, and in the lines a reader of the file sees.
    const std::string path = (app / "typed.qz2").string();
    dialogs.chooseNext(QString::fromStdString(path));
    w->mnuFileSaveAs->trigger();
    const std::string saved = qpx_test_user::readFile(path);
    const ProjectData templ = qpx::File_io::LoadTemplate(w->State());
    const ProjectData fromFile = qpx::File_io::ParseData(saved, templ).data;
    for (const Typed& t : boxes) EXPECT_EQ(t.field(fromFile), std::stod(t.text)) << t.box << ": saved";
    EXPECT_NE(saved.find(sj("    0.75    0.85            $開端くいの閉塞効力")), std::string::npos);
    EXPECT_NE(saved.find(sj("  12.750  15.750            $杭厚さ１")), std::string::npos);

    // Reopened: the pages show what was typed, and leaving them finds no change.
    w->mnuFileNew->trigger();
    w->mnuRecentFile(1).trigger();
    for (const Typed& t : boxes) {
        user::press(*w->Toolbar2, t.page);
        EXPECT_EQ(box(t.box).Text().toStdString(), t.text) << t.box << ": reopened";
    }
    user::press(*w->Toolbar2, "kihon");
    EXPECT_FALSE(w->State().ProjectDirty);

    // Calculated as typed.
    const std::string cal = runCalculation();
    const ProjectData calculated = qpx::File_io::ParseData(cal, templ).data;
    for (const Typed& t : boxes) EXPECT_EQ(t.field(calculated), std::stod(t.text)) << t.box << ": TZN_WIN.CAL";
    EXPECT_NE(cal.find(sj("    0.75    0.85            $開端くいの閉塞効力")), std::string::npos);

    // The check list of that input prints the typed digits (the walls with the file's three).
    QProcess chk;
    chk.setWorkingDirectory(QString::fromStdString(app.path().string()));
    chk.start(QString::fromUtf8(QPX_BIN_DIR "/MVQIOCHK"), {});
    ASSERT_TRUE(chk.waitForFinished(60000));
    ASSERT_EQ(chk.exitCode(), 0) << chk.readAllStandardError().toStdString();
    // CW_30CHK.PDT only lists the pages; the values stand in the page files it names.
    std::set<std::string> printed;
    std::istringstream pages(qpx_test_user::readFile(app / "CW_30CHK.PDT"));
    int listedPages = 0;
    for (std::string line; std::getline(pages, line);) {
        if (!line.starts_with("$0  ")) continue;
        std::string name = line.substr(4);
        while (!name.empty() && (name.back() == '\r' || name.back() == ' ')) name.pop_back();
        std::istringstream words(qpx_test_user::readFile(app / name));
        for (std::string word; words >> word;) printed.insert(word);
        ++listedPages;
    }
    ASSERT_GT(listedPages, 0);
    for (const Typed& t : boxes) {
        if (!t.listed) continue;
        const bool wall = t.box.starts_with("txt_gm8_");
        const std::string want = wall ? qpx::FormatPattern(std::stod(t.text), "0.000") : t.text;
        EXPECT_TRUE(printed.count(want)) << t.box << ": check list " << want;
    }
}

// A page left with a value still in the box, as typed, and 0.75 / 0.85 at η typed by keys:
// the stored value is the typed one whichever way the box is left.
TEST_F(TypedDigits, PluggingFactorTypedIsNotRounded) {
    showAsOpened(*w, "dasetu", design());
    for (const char* text : {"0.75", "0.85", "0.05", "1.25"}) {
        SCOPED_TRACE(text);
        typeTab(box("txt_gm9_2"), text);
        EXPECT_EQ(box("txt_gm9_2").Text(), text);
        user::press(*w->Toolbar2, "kihon");
        EXPECT_EQ(w->Project().TipValues.plugging[0], std::stod(text));
        user::press(*w->Toolbar2, "dasetu");
        EXPECT_EQ(box("txt_gm9_2").Text(), text);
    }
}

// The front and the rear pile of a pair are told one range: the one both fields of the file
// carry (the rear field, which must leave a blank before it, holds 999.999 at most).
TEST_F(TypedDigits, BothPilesOfAPairQuoteOneRange) {
    showAsOpened(*w, "kui_sun", design());
    struct Case { const char* front; const char* rear; const char* item; const char* range; };
    const Case cases[] = {
        {"txt_gm8_2", "txt_gm8_3", "杭 長 (m)", "0.000 から 999.999"},
        {"txt_gm8_4", "txt_gm8_5", "b (m)", "0.000 から 999.999"},
        {"txt_gm8_14", "txt_gm8_15", "杭厚さ １", "0.000 から 999.999"},
        {"txt_gm8_16", "txt_gm8_17", "杭厚さ ２", "0.000 から 999.999"},
    };
    for (const Case& c : cases) {
        for (const char* name : {c.front, c.rear}) {
            SCOPED_TRACE(name);
            const QString before = box(name).Text();
            const size_t shown = msg.shown().size();
            typeTab(box(name), "1000");
            ASSERT_EQ(msg.shown().size(), shown + 1);
            const std::string text = msg.shown().back().text.toStdString();
            EXPECT_NE(text.find(c.range), std::string::npos) << text;
            EXPECT_NE(text.find(c.item), std::string::npos) << text;
            EXPECT_EQ(box(name).Text(), before);
            typeTab(box(name), "999.999");
            EXPECT_EQ(msg.shown().size(), shown + 1) << "999.999 is taken";
            typeTab(box(name), before.toStdString());
        }
    }
}

// 帳票印刷 warns of data changed since the run only when the run would now calculate something
// else: a choice switched and back, each time committed, changes nothing; a value typed does,
// and typed back it does not.
TEST_F(TypedDigits, PrintComparesWhatTheRunWouldWriteNotWhetherAChoiceWasTouched) {
    // Tip values the input check takes: the run goes through and keeps its input.
    ProjectData d = design();
    d.TipValues.plugging = {0.75, 0.85};
    d.TipValues.tipResistN = {12.0, 30.0};
    showAsOpened(*w, "dasetu", d);
    ProgramsSucceed procs;
    vbui::ScopedService<vbui::ProcessService> use(procs);
    w->mnuRunCal_Click();
    // The stand-in programs write no results: the display that follows the run says so, and
    // that is the only message (no input check stopped the run).
    ASSERT_EQ(msg.shown().size(), 1u) << msg.shown()[0].text.toStdString();
    ASSERT_EQ(msg.shown()[0].text, "計算結果ファイルが見つかりません。");
    ASSERT_FALSE(w->State().CalcStale);
    const size_t before = msg.shown().size();
    const QString calculated = QString::fromStdString(qpx::FormatPattern(w->Project().TipValues.plugging[0], "0.00"));
    const auto option = [&](const char* name) {
        user::press(*w->Toolbar2, "dasetu");
        QTest::mouseClick(w->findChild<QWidget*>(name), Qt::LeftButton, {}, QPoint(8, 10));
        user::press(*w->Toolbar2, "kihon");
    };
    // After the print question the page gives the cursor back to η, so a click into it only
    // places the cursor: the old text is selected by keys before the new is typed.
    const auto eta = [&](const QString& text) {
        user::press(*w->Toolbar2, "dasetu");
        vbui::TextBox& b = box("txt_gm9_2");
        qpx_test_user::clickInto(b);
        QTest::keyClick(&b, Qt::Key_End);
        QTest::keyClick(&b, Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClicks(&b, text);
        QTest::keyClick(&b, Qt::Key_Tab);
        EXPECT_EQ(b.Text(), text);
        user::press(*w->Toolbar2, "kihon");
    };
    const std::string question = "データは更新されていますが、計算が実行されていません。\r\r帳票印刷しますか？";

    option("opt_gm9_0");   // driven piles, committed
    EXPECT_TRUE(w->State().CalcStale);
    option("opt_gm9_2");   // and back
    w->mnuFilePrint_Click();
    EXPECT_EQ(msg.shown().size(), before) << msg.shown().back().text.toStdString();

    eta("0.65");
    w->mnuFilePrint_Click();   // no answer scripted: Enter, the default No
    ASSERT_EQ(msg.shown().size(), before + 1);
    EXPECT_EQ(msg.shown().back().text.toStdString(), question);

    eta(calculated);
    w->mnuFilePrint_Click();
    EXPECT_EQ(msg.shown().size(), before + 1);
}

}  // namespace

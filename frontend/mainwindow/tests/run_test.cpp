// The calculation run with the real batch programs in a temporary program folder, the files
// it writes, the result window and the print command.
#include "MainFixture.h"

#include "RunFiles.h"
#include "frmKek.h"
#include "frmMsg.h"
#include "run_outputs.h"

#include "clock.h"
#include "cp932.h"
#include "process.h"
#include "process_probe.h"
#include "user_input.h"
#include "zorgrid.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QFile>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

using namespace qpx_test_main;
namespace fs = std::filesystem;

namespace {

// A program of the chain replaced by a script: what it writes to standard error and its code.
void stubProgram(const fs::path& dir, const std::string& name, const std::string& err, int code) {
    const fs::path p = dir / name;
    std::ofstream(dir / (name + ".err"), std::ios::binary) << sj(err);  // the programs write cp932
    std::ofstream(p) << "#!/bin/sh\ncat '" << (dir / (name + ".err")).string() << "' >&2\nexit " << code << "\n";
    fs::permissions(p, fs::perms::owner_all);
}

// The control named widget has the focus: a grid with (row, col) current, or a box (row -1)
// with its whole value selected.
void expectSelected(QWidget& m, const char* widget, int row, int col) {
    QWidget* target = m.findChild<QWidget*>(widget);
    ASSERT_NE(target, nullptr) << widget;
    if (auto* grid = dynamic_cast<vbui::ZorGrid*>(target)) {
        EXPECT_TRUE(grid->table()->hasFocus());
        EXPECT_EQ(grid->table()->currentRow(), row);
        EXPECT_EQ(grid->table()->currentColumn(), col);
        return;
    }
    if (auto* button = dynamic_cast<QAbstractButton*>(target)) {
        EXPECT_TRUE(button->hasFocus()) << widget;
        return;
    }
    auto* box = dynamic_cast<vbui::TextBox*>(target);
    ASSERT_NE(box, nullptr) << widget;
    EXPECT_TRUE(box->hasFocus());
    QCoreApplication::processEvents();   // the selection is made once the arrival is done
    EXPECT_EQ(box->selectedText(), box->text());
}

class Run : public MainFixture {
protected:
    void SetUp() override {
        MainFixture::SetUp();
        copyRunPrograms();
    }
    // Opens from the file menu the template whose superstructure concrete strength reads field
    // (the 10 characters of its column).
    void openTemplateWithStrength(TestMain& m, const char* field) {
        std::string bytes = app.read("NEWFILE.QZ2");
        const std::string strengths = "    24.000    30.000";   // superstructure, curtain plate
        const size_t at = bytes.find(strengths);
        ASSERT_NE(at, std::string::npos);
        bytes.replace(at, 10, field);
        app.write("strength.qz2", bytes);
        dialogs.chooseNext(QString::fromStdString((app / "strength.qz2").string()));
        m.mnuFileOpen->trigger();
    }
    // Runs the calculation; the result window, when it comes, is looked at by onResult.
    void run(std::function<void(qpx::frmKek&)> onResult = {}) {
        vbui::FakeDialogRunner runner([&](QDialog& d) {
            auto* kek = qobject_cast<qpx::frmKek*>(&d);
            ASSERT_NE(kek, nullptr);
            if (onResult) onResult(*kek);
        });
        vbui::ScopedService<vbui::DialogRunner> use(runner);
        w->mnuRunCal_Click();
        resultWindows = runner.runs();
    }
    // The print command starts the viewer at once, without a message.
    void expectPrintsAtOnce(TestMain& m) {
        vbui::FakeProcesses procs;
        vbui::ScopedService<vbui::ProcessService> useProcs(procs);
        const std::size_t before = msg.shown().size();
        m.mnuFilePrint_Click();
        EXPECT_EQ(msg.shown().size(), before);
        EXPECT_EQ(procs.calls().size(), 1u);
    }
    vbui::FakeClock clock{QDateTime(QDate(2009, 1, 8), QTime(5, 7, 3))};
    vbui::ScopedService<vbui::ClockService> useClock{clock};
    int resultWindows = 0;
};

// The template with the wave case's vertical force V -2488.035 kN/m at x 2.000 pulls the front
// pile so that the joint's pull-out shear stress τvt comes out 0.90000007 against 0.90: the
// engine, the report and the window all take it as over, and the window names it with the
// digits that show it ("0.90 > 0.90" would name no excess, "0.90 ≦ 0.90 OK" none at all).
TEST_F(Run, JointJustOverItsAllowableIsNamedInTheWindow) {
    TestMain& m = start();
    std::string bytes = app.read("NEWFILE.QZ2");
    const std::string none = "      0.000      0.000      0.000      0.000    ";
    const size_t at = bytes.find(none);   // the wave case's line comes first
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, none.size(), "  -2488.035      2.000      0.000      0.000    ");
    app.write("pulled.qz2", bytes);
    dialogs.chooseNext(QString::fromStdString((app / "pulled.qz2").string()));
    m.mnuFileOpen->trigger();
    QStringList named;
    run([&](qpx::frmKek& k) {
        for (int p = 0; p < k.PageCount(); ++p, k.Cmd_P[0]->click())
            if (k.lblOut->Caption().contains(QStringLiteral("τvt"))) named << k.lblOut->Caption().remove(QLatin1Char('\n'));
    });
    ASSERT_TRUE(msg.shown().empty()) << msg.shown()[0].text.toStdString();
    // The case the force was tuned for is the first; the other levels pull harder.
    ASSERT_FALSE(named.isEmpty());
    EXPECT_TRUE(named[0].contains(QStringLiteral("前杭 引抜きせん断応力度 τvt 0.9000001 > 0.90 (N/mm2) OUT")))
        << named[0].toStdString();
    for (const QString& line : named) EXPECT_FALSE(line.contains(QStringLiteral("τvt 0.90 >"))) << line.toStdString();
}

TEST_F(Run, FullRunOnTheTemplateShowsTheFirstCase) {
    TestMain& m = start();
    // The plot file comes from the part of the result generator that writes the report pages.
    app.write("MVQPLT.PLT", "plot\r\n");
    for (const char* old : {"OLD.SIK", "a.Pdt", "z1.PZK", "x.qqq", "cw_kekka.dat", "keep.qz2"}) app.write(old, "old\r\n");
    QString page;
    run([&](qpx::frmKek& k) {
        page = k.txtPage->Text();
        EXPECT_GT(k.PageCount(), 0);
        EXPECT_FALSE(k.lblTitle->Caption().isEmpty());
    });
    ASSERT_TRUE(msg.shown().empty()) << msg.shown()[0].text.toStdString();
    EXPECT_EQ(resultWindows, 1);
    EXPECT_TRUE(page.startsWith("1/"));
    EXPECT_TRUE(m.isEnabled());
    EXPECT_FALSE(m.Waiting());
    EXPECT_FALSE(m.State().CalcStale);
    EXPECT_FALSE(m.State().ProjectDirty);
    EXPECT_EQ(readAll(app / "CAL_DATA"), "UNTITLED\r\n");
    EXPECT_EQ(readAll(app / "TIMEDATE"), "09/01/08\r\n05:07:03\r\n");
    EXPECT_EQ(readAll(app / "DXF_CONV.TMP"), "MVQPLT.PLT\r\nMVQPLT.DXF\r\n0.0\r\n0.0\r\n");
    for (const char* gone : {"OLD.SIK", "a.Pdt", "z1.PZK", "x.qqq"}) EXPECT_FALSE(fs::exists(app / gone)) << gone;
    EXPECT_EQ(readAll(app / "keep.qz2"), "old\r\n");
    EXPECT_TRUE(fs::exists(app / "CW_KEKKA.DAT"));
    EXPECT_TRUE(fs::exists(app / "TZN_WIN.CAL"));
    EXPECT_EQ(QDir::currentPath(), QString::fromStdString(app.path().string()));
}

// Designs that are unusual but can be built pass the input checks and run through every
// program of the chain to the result window (the template changed as each case says).
TEST_F(Run, UnusualButPossibleDesignsRunThroughTheChain) {
    const struct {
        const char* what;
        std::function<void(qpx::ProjectData&)> change;
    } cases[] = {
        {"tide levels in no order", [](qpx::ProjectData& d) { d.TideLevel = {0.0, 1.8, 2.0, 1.0, 0.0}; }},
        {"waves at 90 degrees", [](qpx::ProjectData& d) { d.IncidentAngle = {90.0, 90.0, 90.0, 90.0, 0.0}; }},
        {"front soil layer of zero thickness",
         [](qpx::ProjectData& d) {
             qpx::SoilProfileRec& s = d.SoilProfile[0];
             s.count = 3;
             s.level[2] = s.level[1];
             s.friction[2] = s.friction[1];
             s.kMethod[2] = s.kMethod[1];
             s.n[2] = s.n[1];
             s.level[1] = s.level[0];
             s.friction[1] = 1;
         }},
        // (with no seismic case: the dynamic water pressure needs a plate reaching below still water)
        {"no curtain plate, its weights left at 0",
         [](qpx::ProjectData& d) {
             d.StructureLevel[2] = d.StructureLevel[1];
             d.CurtainUnitWeight = {0.0, 0.0, 0.0};
             d.StudyPattern = {1, 1, 1, 3, 0};
         }},
        {"stepped outline rising above the top level", [](qpx::ProjectData& d) { d.StructureLevel[0] = 4.0; }},
        {"solid piles", [](qpx::ProjectData& d) { d.PileThickness1 = {750.0, 750.0, 0.0}; d.PileThickness2 = {750.0, 750.0, 0.0}; }},
        {"service life of 0", [](qpx::ProjectData& d) { d.ServiceLife = 0; }},
        {"mound top at the seabed", [](qpx::ProjectData& d) { d.StructureLevel[3] = d.StructureLevel[4]; }},
        {"submerged weight 0 over a superstructure above every tide", [](qpx::ProjectData& d) { d.SuperUnitWeight[1] = 0.0; }},
        {"a raked pile whose vertical embedment and push-in height fit",
         [](qpx::ProjectData& d) { d.PileAngle[1] = -10.0; d.EmbedLength[1] = 2.0; d.PushEffectiveHeight[1] = 0.5; }},
        {"touching piles along the line and in the row", [](qpx::ProjectData& d) { d.PileRowSpacing = 1.5; d.PileSpacing[1] = 1.5; }},
        {"equal corrosion levels", [](qpx::ProjectData& d) { d.CorrosionTable[1].upper[2] = d.CorrosionTable[1].upper[1]; }},
        {"curtain plate reaching the seabed", [](qpx::ProjectData& d) { d.StructureLevel[2] = d.StructureLevel[4]; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestMain& m = start();
        app.write("MVQPLT.PLT", "plot\r\n");
        c.change(m.Project());
        const std::size_t before = msg.shown().size();
        run();
        ASSERT_EQ(msg.shown().size(), before) << msg.shown().back().text.toStdString();
        EXPECT_EQ(resultWindows, 1);
        EXPECT_FALSE(m.State().CalcStale);
        w.reset();
    }
}

// A refused input stops the run before any program; the message names the item, and its page
// comes up on the tab that carries it, with the focus on the box or the grid cell.
TEST_F(Run, ARefusedInputShowsItsPageWithTheFocusOnIt) {
    const struct {
        const char* what;
        std::function<void(qpx::ProjectData&)> change;
        const char* text;
        int page;
        const char* widget;
        int row, col;   // a grid's cell; -1 for a box
    } cases[] = {
        {"pile spacing emptied", [](qpx::ProjectData& d) { d.PileRowSpacing = 0.0; }, "杭縦断方向間隔が 0 以下です。", 5,
         "txt_gm8_20", -1, -1},
        {"rear soil above the superstructure bottom", [](qpx::ProjectData& d) { d.SoilProfile[1].level[0] = 3.0; },
         "土層の上限の標高(後杭側)が上部工下面高より高くなっています。", 7, "ZFLG_Doso_1", 1, 1},
        {"structure factor 0 on page 1's third tab",
         [](qpx::ProjectData& d) {
             d.DesignMethod = 1;
             d.LimitStateFactors.structureFactor.v[1][0] = 0.0;
         },
         "構造物係数 γiが 0 以下です。", 1, "txt_gm13_35", -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestMain& m = start(true, 9);
        m.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
        c.change(m.Project());
        qpx::i16 shown = m.State().CurrentPage;
        m.ShowPageData(shown);
        const std::size_t before = msg.shown().size();
        run();
        ASSERT_EQ(msg.shown().size(), before + 1);
        EXPECT_EQ(msg.shown().back().text.toStdString(), c.text);
        EXPECT_EQ(msg.shown().back().title, "入力値エラー");
        EXPECT_EQ(resultWindows, 0);
        EXPECT_FALSE(fs::exists(app / "TZN_WIN.CAL"));
        EXPECT_EQ(m.State().CurrentPage, c.page);
        QWidget* target = m.findChild<QWidget*>(c.widget);
        ASSERT_NE(target, nullptr);
        EXPECT_TRUE(target->isVisible());
        if (auto* grid = dynamic_cast<vbui::ZorGrid*>(target)) {
            EXPECT_TRUE(grid->table()->hasFocus());
            EXPECT_EQ(grid->table()->currentRow(), c.row);
            EXPECT_EQ(grid->table()->currentColumn(), c.col);
        } else {
            EXPECT_TRUE(target->hasFocus());
        }
        w.reset();
    }
}

// A refusal the calculation would make on typed values is made before any program: its page
// comes up with the item current, its value selected and its guidance in the status bar.
TEST_F(Run, ARefusalSelectsTheValueAndShowsItsGuidance) {
    const struct {
        const char* what;
        std::function<void(qpx::ProjectData&)> change;
        const char* text;
        const char* widget;
        int row, col;   // a grid's cell; -1 for a box
        const char* guide;
    } cases[] = {
        {"rear pile beyond the deck's end", [](qpx::ProjectData& d) { d.PileSpacing[1] = 6.5; },
         "後杭が上部工の底面の外にあります（杭の位置と杭径から求めた縁端距離が 0 以下です）。", "txt_gm8_1", -1, -1,
         "杭間隔を入力します。 図中 a1,a2 参照"},
        {"negative soil N", [](qpx::ProjectData& d) { d.SoilProfile[0].n[0] = -5; },
         "「〔土質条件〕N値(回)（前杭側 1行目）」には 0 から 999 までの整数を入力して下さい。", "ZFLG_Doso_0", 1, 6,
         "土層のN値を入力します"},
        {"a quote in the seismic-time force's name", [](qpx::ProjectData& d) { d.ExtForceName[1] = "地震時'付加"; },
         "「〔その他外力〕名称（地震時）」には「'」を使えません（計算データに書けない文字です）。", "txt_gm11_5", -1, -1,
         "外力の名称を入力します。（半角19文字まで）"},
        {"a negative joint reduction with the template's joints", [](qpx::ProjectData& d) { d.JointReduction = -5.0; },
         "「〔杭寸法〕継手位置許容応力度低減率（％）」には 0.000 から 100.000 までの数値を入力して下さい。", "txt_gm8_25", -1,
         -1, "継手位置の応力計算で使用する許容応力度の低減率を入力します。"},
        // The room of a name, at the name's box.
        {"an arbitrary tide name of 16 bytes", [](qpx::ProjectData& d) { d.ArbitraryTideName = "ABCDEFGHIJKLMNOP"; },
         "任意潮位名称が半角15文字（15バイト）を超えています。", "txt_gm1_10", -1, -1,
         "任意潮位の名称を入力します。（半角15文字まで）"},
        {"an other force's name of 20 bytes", [](qpx::ProjectData& d) { d.ExtForceName[0] = "ABCDEFGHIJKLMNOPQRST"; },
         "その他外力の名称(波圧時)が半角19文字（19バイト）を超えています。", "txt_gm11_0", -1, -1,
         "外力の名称を入力します。（半角19文字まで）"},
        // A value the calculation judges whose box takes input only under another choice: the
        // choice's button, on its own tab.
        {"an allowable-stress design's limit-state factor that no line holds",
         [](qpx::ProjectData& d) { d.LimitStateFactors.structureFactor.v[1][0] = 1.0e9; },
         "「〔基本条件〕構造物係数 γi（使用限界）」には -99.999 から 999.999 までの数値を入力して下さい（限界状態設計法で入力します）。",
         "opt_gm1_3", -1, -1, "杭頭部の結合計算／カーテン版の断面計算に使用する計算法を指定します。"},
        {"a type-1 plate's dimension e beyond the calculation's range",
         [](qpx::ProjectData& d) { d.CurtainType = 1; d.CurtainDim[5] = 2.0; d.CurtainDim[4] = -0.5; },
         "「〔ｶｰﾃﾝ版〕寸法 ｅ（形状）」には 0.000 から 1000.000 までの数値を入力して下さい（形状 type-2で入力します）。",
         "opt_gm7_1", -1, -1, "形状タイプを指定します。type-1の場合、寸法ｄを自動計算します。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestMain& m = start(true, 9);
        m.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
        c.change(m.Project());
        m.ShowPageData(m.State().CurrentPage);
        m.GuidePanel().setText("before");
        const std::size_t before = msg.shown().size();
        run();
        ASSERT_EQ(msg.shown().size(), before + 1);
        EXPECT_EQ(msg.shown().back().text.toStdString(), c.text);
        EXPECT_EQ(resultWindows, 0);
        expectSelected(m, c.widget, c.row, c.col);
        EXPECT_EQ(m.GuidePanel().Text().toStdString(), c.guide);
        w.reset();
    }
}

// A value that only the calculation refuses reaches the user in the pages' words: the box (or
// the grid row) in place of the line of the calculation input, the rest of the message kept, and
// the value selected with its guidance, as after the front end's own checks. On a line of two
// piles the pile the message names is the one selected; on a soil layer's line whose message
// names no column the row is named and its first cell taken.
TEST_F(Run, ACalculationRefusalNamesTheItemAndSelectsIt) {
    const struct {
        const char* what;
        std::function<void(qpx::ProjectData&)> change;
        const char* text;   // the message begins so (its values depend on the whole design)
        int page;
        const char* widget;
        int row, col;       // a grid's cell; -1 for a box
    } cases[] = {
        {"plate height a too small for any bar", [](qpx::ProjectData& d) { d.CurtainDim[0] = 0.2; },
         "〔ｶｰﾃﾝ版〕寸法 ａ（形状）：カーテン版の寸法ａと鉄筋では最大鉄筋(Ｄ41)でも応力が入りません（σc=", 4, "txt_gm7_0", -1, -1},
        {"no pull-out height where the pile is pulled", [](qpx::ProjectData& d) { d.PullEffectiveHeight[1] = 0.0; },
         "〔杭寸法〕引抜き有効厚 e（後杭）：後杭の引抜き有効厚が 0 以下なので押抜きせん断の照査ができません", 5, "txt_gm8_11", -1, -1},
        {"a joint reduction of 0 %",
         [](qpx::ProjectData& d) {
             d.PileThickness2 = {19.0, 19.0, 0};
             d.ThicknessChangePos = {10.0, 10.0, 0};
             d.JointReduction = 0.0;
         },
         "〔杭寸法〕継手位置許容応力度低減率（％）：継手位置での許容応力度の低減率が 0% なので継手位置の許容応力度が 0 になります", 5,
         "txt_gm8_25", -1, -1},
        {"the lowest rear layer without K", [](qpx::ProjectData& d) { d.SoilProfile[1].c0[1] = 50.0, d.SoilProfile[1].n[1] = 0.0; },
         "〔土質条件〕（後杭側 2行目）：土質常数の最下層（第2層）のK値が 0 のため、後杭の根入れ長が求まりません（", 7, "ZFLG_Doso_1", 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestMain& m = start(true, 9);
        m.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
        c.change(m.Project());
        m.ShowPageData(m.State().CurrentPage);
        m.GuidePanel().setText("before");
        const std::size_t before = msg.shown().size();
        run();
        ASSERT_EQ(msg.shown().size(), before + 1);
        const std::string text = msg.shown().back().text.toStdString();
        EXPECT_EQ(text.substr(0, std::string(c.text).size()), c.text) << text;
        EXPECT_EQ(msg.shown().back().title, "error");
        EXPECT_EQ(resultWindows, 0);
        EXPECT_EQ(m.State().CurrentPage, c.page);
        // The window was disabled while the programs ran; the box has the focus once it is
        // active again.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
        expectSelected(m, c.widget, c.row, c.col);
        EXPECT_NE(m.GuidePanel().Text(), "before");
        w.reset();
    }
}

// After no to the question about raked piles that cross, the angle of the raked pile is current
// with its guidance: the rear's when only the rear is raked, else the front's.
TEST_F(Run, NoToTheCrossingQuestionGoesToTheRakedPilesAngle) {
    const struct {
        const char* what;
        double front, rear;
        const char* widget;
    } cases[] = {
        {"only the rear raked", 0.0, 10.0, "txt_gm8_7"},
        {"only the front raked", -10.0, 0.0, "txt_gm8_6"},
        {"both raked", -5.0, 5.0, "txt_gm8_6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestMain& m = start(true, 9);
        m.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
        m.Project().PileAngle[0] = c.front;
        m.Project().PileAngle[1] = c.rear;
        m.ShowPageData(m.State().CurrentPage);
        m.GuidePanel().setText("before");
        msg.answerNext(vbui::vbNo);
        const std::size_t before = msg.shown().size();
        run();
        ASSERT_EQ(msg.shown().size(), before + 1);
        EXPECT_EQ(msg.shown().back().title, "入力値の確認");
        EXPECT_EQ(resultWindows, 0);
        EXPECT_EQ(m.State().CurrentPage, 5);
        auto* box = m.findChild<vbui::TextBox*>(c.widget);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->hasFocus());
        QCoreApplication::processEvents();   // the selection is made once the arrival is done
        EXPECT_EQ(box->selectedText(), box->text());
        EXPECT_EQ(m.GuidePanel().Text(), "鉛直下方向より左回りを（－）とする角度を入力します。 図中 c 参照");
        w.reset();
    }
}

// A level studied at seismic time whose seismic coefficient comes to 0 (the ground-type factor
// 0) would lose its seismic case without a word: the run asks first, and no stops at the factor.
TEST_F(Run, ASeismicCoefficientOfZeroIsAskedAboutAndNoStopsAtTheFactor) {
    TestMain& m = start(true, 9);
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    ASSERT_EQ(m.Project().StudyPattern[0], 2);
    m.Project().SeismicFactor[1] = 0.0;
    m.ShowPageData(m.State().CurrentPage);
    const std::size_t before = msg.shown().size();
    msg.answerNext(vbui::vbNo);
    run();
    ASSERT_EQ(msg.shown().size(), before + 1);
    EXPECT_EQ(msg.shown().back().text.toStdString(),
              "地震時を検討する潮位がありますが、設計震度が 0 のため地震時の検討は行われません。続行しますか？");
    EXPECT_EQ(msg.shown().back().title, "入力値の確認");
    EXPECT_EQ(resultWindows, 0);
    EXPECT_FALSE(fs::exists(app / "TZN_WIN.CAL"));
    EXPECT_EQ(m.State().CurrentPage, 1);
    QWidget* target = m.findChild<QWidget*>("txt_gm2_9");
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(target->isVisible());
    EXPECT_TRUE(target->hasFocus());
}

// Any program ending otherwise than with 0 stops the chain: nothing later runs, its standard
// error (or a line naming it) is shown in an "error" box, and the window takes input again.
TEST_F(Run, AFailingProgramStopsTheChainAndShowsItsError) {
    struct Case {
        const char* program;
        int code;
        const char* err;
        const char* shown;
    };
    const Case cases[] = {
        {"KOBU", 1, "入力データエラー", "入力データエラー"},
        {"MVQIOCHK", 1, "bad input", "bad input"},
        {"MVQKEEKA", 2, "", "MVQKEEKA.EXE が異常終了しました。（終了コード 2）"},
        {"VEXDRAW", 255, "cannot convert", "cannot convert"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        TestMain& m = start();
        app.write("MVQPLT.PLT", "plot\r\n");
        fs::remove(app / "CW_KEKKA.DAT");
        stubProgram(app.path(), c.program, c.err, c.code);
        const std::size_t before = msg.shown().size();
        run();
        ASSERT_EQ(msg.shown().size(), before + 1);
        EXPECT_EQ(msg.shown().back().title, "error");
        EXPECT_EQ(msg.shown().back().text.toStdString(), c.shown);
        EXPECT_EQ(resultWindows, 0);
        EXPECT_TRUE(m.isEnabled());
        EXPECT_FALSE(m.Waiting());
        EXPECT_TRUE(m.State().CalcStale);  // the old results are gone, no new ones match
        const bool keekaRan = std::string(c.program) == "VEXDRAW";
        EXPECT_EQ(fs::exists(app / "CW_KEKKA.DAT"), keekaRan);
        fs::copy_file(fs::path(QPX_BIN_DIR) / c.program, app / c.program, fs::copy_options::overwrite_existing);
    }
}

// After a run that stopped at a program, whatever the way (its refusal, a code no program gives,
// a crash), the result window is refused while no whole results summary was written, and the
// print command says at which step the run stopped (as the run's own messages name it, with its
// program) and what there is to print, No by default;
// never that no run was made. A report generator that stopped part way leaves no page of its own:
// the front end removes what it wrote. The real report generator refusing its plot settings at its
// start leaves the check list alone to print.
TEST_F(Run, AfterAStoppedRunThePrintSaysWhatThereIsAndNoResultsShow) {
    const std::string checkListOnly = "で止まったため、計算結果の帳票は作成されていません。"
                                      "印刷できるのは入力データチェックリストだけです。\r\r入力データチェックリストを印刷しますか？";
    struct Case {
        const char* program;
        const char* step;     // how the messages name the step
        const char* script;   // the stand-in's body; "" keeps the real program
        const char* print;    // the print command's text after "前回の計算は" and the step
        bool question;        // Yes/No, else a notice
        bool results;         // the result window opens
    };
    const std::string noPrint = "で止まったため、印刷できる帳票はありません。";
    const std::string noDrawing = "で止まったため、図面ファイル(MVQPLT.DXF)は作成されていません。\r\r帳票印刷しますか？";
    const Case cases[] = {
        {"MVQIOCHK", "入力データチェックリスト作成（MVQIOCHK）", "echo refused >&2; exit 1", noPrint.c_str(), false, false},
        {"KOBU", "計算（KOBU）", "echo refused >&2; exit 1", checkListOnly.c_str(), true, false},
        {"MVQPRN", "帳票データ作成（MVQPRN）", "exit 1", checkListOnly.c_str(), true, false},
        {"MVQKEEKA", "帳票作成（MVQKEEKA）", "echo page > CW_01HAT.PDT; echo half > CW_KEKKA.DAT; exit 2",
         checkListOnly.c_str(), true, false},
        {"MVQKEEKA", "帳票作成（MVQKEEKA）", "echo page > CW_01HAT.PDT; kill -KILL $$", checkListOnly.c_str(), true, false},
        {"MVQKEEKA", "帳票作成（MVQKEEKA）", "", checkListOnly.c_str(), true, false},
        {"VEXDRAW", "図面作成（VEXDRAW）", "echo half > MVQPLT.DXF; exit 1", noDrawing.c_str(), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.script);
        TestMain& m = start();
        if (*c.script) {
            const fs::path p = app / c.program;
            std::ofstream(p, std::ios::trunc) << "#!/bin/sh\n" << c.script << "\n";
            fs::permissions(p, fs::perms::owner_all);
        } else {
            app.write("MVQPLT.DAT", "0\r\n3.5\r\n");   // scale 0: refused at the generator's start
        }
        run();
        EXPECT_EQ(resultWindows, 0);
        ASSERT_FALSE(msg.shown().empty());
        EXPECT_EQ(msg.shown().back().title, "error");
        EXPECT_EQ(fs::exists(app / "CW_30CHK.PDT"), std::string(c.program) != "MVQIOCHK");
        if (std::string(c.program) == "MVQKEEKA") {
            for (const auto& e : fs::directory_iterator(app.path())) {
                const std::string name = e.path().filename().string();
                const std::optional<run_outputs::Program> owner = run_outputs::owner(name);
                EXPECT_FALSE(owner && *owner >= run_outputs::Program::report) << name << " stayed";
            }
        }
        EXPECT_FALSE(fs::exists(app / "MVQPLT.DXF"));

        vbui::FakeProcesses procs;
        vbui::ScopedService<vbui::ProcessService> useProcs(procs);
        vbui::FakeDialogRunner runner([](QDialog&) {});
        vbui::ScopedService<vbui::DialogRunner> useRunner(runner);
        const std::string stopped = std::string("前回の計算は") + c.step;
        std::size_t before = msg.shown().size();
        m.mnuRunDisp_Click();
        if (c.results) {
            EXPECT_EQ(runner.runs(), 1);
        } else {
            EXPECT_EQ(runner.runs(), 0);
            ASSERT_EQ(msg.shown().size(), before + 1);
            EXPECT_EQ(msg.shown().back().text.toStdString(), stopped + "で止まったため、計算結果はありません。");
        }

        before = msg.shown().size();
        m.mnuFilePrint_Click();   // no answer scripted: Enter, the default
        ASSERT_EQ(msg.shown().size(), before + 1);
        EXPECT_EQ(msg.shown().back().text.toStdString(), stopped + c.print);
        EXPECT_EQ(msg.shown().back().style, c.question ? vbui::vbYesNo | vbui::vbExclamation | vbui::vbDefaultButton2
                                                       : vbui::vbOKOnly | vbui::vbExclamation);
        EXPECT_TRUE(procs.calls().empty());
        if (c.question) {
            msg.answerNext(vbui::vbYes);
            m.mnuFilePrint_Click();
            ASSERT_EQ(procs.calls().size(), 1u);
            EXPECT_EQ(procs.calls()[0].name, "VIEWZOR2.EXE");
        }
        fs::copy_file(fs::path(QPX_BIN_DIR) / c.program, app / c.program, fs::copy_options::overwrite_existing);
        fs::copy_file(fs::path(QPX_BIN_DIR) / "MVQPLT.DAT", app / "MVQPLT.DAT", fs::copy_options::overwrite_existing);
    }
}

// A run that goes through after a stopped one prints and shows as any run does.
TEST_F(Run, ARunThroughAfterAStoppedOnePrintsWithoutAQuestion) {
    TestMain& m = start();
    app.write("MVQPLT.DAT", "0\r\n3.5\r\n");
    run();
    ASSERT_EQ(resultWindows, 0);
    fs::copy_file(fs::path(QPX_BIN_DIR) / "MVQPLT.DAT", app / "MVQPLT.DAT", fs::copy_options::overwrite_existing);
    run();
    EXPECT_EQ(resultWindows, 1);
    EXPECT_FALSE(m.State().CalcStale);
    expectPrintsAtOnce(m);
}

TEST_F(Run, AMissingProgramIsNamed) {
    TestMain& m = start();
    fs::remove(app / "MVQPRN");
    run();
    ASSERT_EQ(msg.shown().size(), 1u);
    EXPECT_EQ(msg.shown()[0].text, "MVQPRN.EXE を起動できません。");
    EXPECT_TRUE(m.isEnabled());
    EXPECT_EQ(resultWindows, 0);
}

// A program that never ends is stopped from the message window, by its button or its letter: the
// program is ended, the run stops like a failed run naming it, nothing after it runs, and the
// main window takes input again.
TEST_F(Run, AProgramThatNeverEndsIsStoppedFromTheWait) {
    const std::function<void(qpx::frmMsg&)> ways[] = {
        [](qpx::frmMsg& w) { w.cmdStop->click(); },
        [](qpx::frmMsg& w) { QTest::keyClick(&w, Qt::Key_S, Qt::AltModifier); },
    };
    for (const char* program : {"MVQIOCHK", "KOBU"}) {
        for (const auto& stop : ways) {
            SCOPED_TRACE(program);
            TestMain& m = start();
            m.show();
            const fs::path p = app / program;
            // The stand-in marks that it runs, so the stop comes while it (and not a program
            // before it, slow under the sanitizers) is waited for.
            const fs::path started = app / "hung.started";
            fs::remove(started);
            std::ofstream(p, std::ios::trunc) << "#!/bin/sh\ntouch '" << started.string() << "'\nexec sleep 600\n";
            fs::permissions(p, fs::perms::owner_all);
            fs::remove(app / "CW_KEKKA.DAT");
            bool windowUsable = false;
            QTimer poll;
            poll.setInterval(50);
            QObject::connect(&poll, &QTimer::timeout, [&] {
                if (!fs::exists(started)) return;
                auto* w = m.findChild<qpx::frmMsg*>();
                if (w == nullptr) {
                    poll.stop();
                    ADD_FAILURE() << "no run window while the program runs";
                    return;
                }
                // Keys reach the window the user sees active, as they reach it here: on a busy
                // machine the window may come active after the program has started, and Alt+S
                // sent before that would be typed into no window at all.
                if (!w->isActiveWindow()) return;
                poll.stop();
                windowUsable = w->isEnabled() && w->cmdStop->isEnabled() && !m.isEnabled();
                stop(*w);
            });
            poll.start();
            const std::size_t before = msg.shown().size();
            QElapsedTimer took;
            took.start();
            run();
            EXPECT_LT(took.elapsed(), 20000);
            EXPECT_TRUE(windowUsable);
            ASSERT_EQ(msg.shown().size(), before + 1);
            EXPECT_EQ(msg.shown().back().title, "error");
            EXPECT_EQ(msg.shown().back().text.toStdString(), std::string(program) + ".EXE を中止しました。");
            EXPECT_EQ(resultWindows, 0);
            EXPECT_TRUE(m.isEnabled());
            EXPECT_FALSE(m.Waiting());
            EXPECT_EQ(m.findChild<qpx::frmMsg*>(), nullptr);
            EXPECT_FALSE(fs::exists(app / "CW_KEKKA.DAT"));  // the report never ran
            fs::copy_file(fs::path(QPX_BIN_DIR) / program, p, fs::copy_options::overwrite_existing);
        }
    }
}

// A program ended by a signal did not say it failed: the box names the signal, not an exit
// code that reads as the program's own fatal error.
TEST_F(Run, AProgramEndedByASignalIsReportedWithTheSignal) {
    TestMain& m = start();
    const fs::path p = app / "KOBU";
    std::ofstream(p, std::ios::trunc) << "#!/bin/sh\nkill -KILL $$\n";
    fs::permissions(p, fs::perms::owner_all);
    run();
    ASSERT_EQ(msg.shown().size(), 1u);
    EXPECT_EQ(msg.shown()[0].title, "error");
    EXPECT_EQ(msg.shown()[0].text, "KOBU.EXE が異常終了しました。（シグナル 9 (SIGKILL)）");
    EXPECT_EQ(resultWindows, 0);
    EXPECT_TRUE(m.isEnabled());
}

TEST_F(Run, RefusedInputTouchesNoFile) {
    TestMain& m = start();
    app.write("old.pdt", "x");
    m.Project().StudyPattern.fill(0);
    run();
    ASSERT_EQ(msg.shown().size(), 1u);
    EXPECT_EQ(msg.shown()[0].text, "潮位が検討されていません。");
    EXPECT_TRUE(fs::exists(app / "old.pdt"));
    EXPECT_FALSE(fs::exists(app / "TZN_WIN.CAL"));
}

// A process service that lets the test look at the window while each program "runs".
class WatchedProcesses : public vbui::ProcessService {
public:
    std::function<void(const QString&)> during;
    std::vector<QString> names;
    vbui::RunResult runAndWait(const QString& name, const QStringList&, const QStringList&) override {
        names.push_back(name);
        if (during) during(name);
        vbui::RunResult r;
        r.started = true;
        r.exitCode = 0;
        return r;
    }
    void stop() override {}
};

using RunSteps = Run;

TEST_F(RunSteps, ProgramsRunInOrderWithTheWindowDisabledAndClosingRefused) {
    WatchedProcesses procs;
    vbui::ScopedService<vbui::ProcessService> use(procs);
    TestMain& m = start();
    m.show();
    m.State().ProjectDirty = true;
    msg.answerNext(vbui::vbNo);  // the save question: the run goes on with the unsaved project
    std::vector<QString> labels;
    procs.during = [&](const QString&) {
        EXPECT_FALSE(m.isEnabled());
        EXPECT_TRUE(m.Waiting());
        EXPECT_FALSE(m.close());
        auto* window = m.findChild<qpx::frmMsg*>();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        labels.push_back(window->Label1->Caption());
    };
    run();
    EXPECT_EQ(procs.names, (std::vector<QString>{"MVQIOCHK.EXE", "KOBU.EXE", "MVQPRN.EXE", "MVQKEEKA.EXE", "VEXDRAW.EXE"}));
    EXPECT_EQ(labels, (std::vector<QString>{"計  算  中", "計  算  中", "帳票データ作成中", "帳票データ作成中", "帳票データ作成中"}));
    EXPECT_TRUE(m.isEnabled());
    EXPECT_TRUE(m.isVisible());
    EXPECT_EQ(m.findChild<qpx::frmMsg*>(), nullptr);
    EXPECT_TRUE(m.State().ProjectDirty);
    EXPECT_FALSE(m.State().CalcStale);
    EXPECT_EQ(resultWindows, 1);  // the fakes wrote no summary: the window says so and opens empty
    EXPECT_EQ(msg.shown().back().text, "計算結果ファイルが見つかりません。");
}

TEST_F(RunSteps, CancelledSaveQuestionTouchesNoFile) {
    WatchedProcesses procs;
    vbui::ScopedService<vbui::ProcessService> use(procs);
    TestMain& m = start();
    m.State().ProjectDirty = true;
    app.write("old.pdt", "x");
    msg.answerNext(vbui::vbCancel);
    run();
    EXPECT_TRUE(procs.names.empty());
    EXPECT_TRUE(fs::exists(app / "old.pdt"));
    EXPECT_FALSE(fs::exists(app / "TZN_WIN.CAL"));
    EXPECT_TRUE(m.isEnabled());
}

// A run file that cannot be written (here a folder stands in its place) stops the run with a
// message naming it, before the program that needs it; the window takes input again and the
// missing results count as older than the input.
TEST_F(RunSteps, AnUnwritableRunFileStopsBeforeItsProgram) {
    const std::pair<const char*, std::size_t> cases[] = {
        {"TZN_WIN.CAL", 0}, {"CAL_DATA", 0}, {"TIMEDATE", 0}, {"DXF_CONV.TMP", 4}};
    for (const auto& [file, programsRun] : cases) {
        SCOPED_TRACE(file);
        WatchedProcesses procs;
        vbui::ScopedService<vbui::ProcessService> use(procs);
        TestMain& m = start();
        fs::create_directories(app / file / "inside");
        const std::size_t before = msg.shown().size();
        run();
        EXPECT_EQ(procs.names.size(), programsRun);
        ASSERT_EQ(msg.shown().size(), before + 1);
        EXPECT_NE(msg.shown().back().text.indexOf(QString::fromLatin1(file)), -1) << msg.shown().back().text.toStdString();
        EXPECT_EQ(resultWindows, 0);
        EXPECT_TRUE(m.isEnabled());
        EXPECT_FALSE(m.Waiting());
        EXPECT_TRUE(m.State().CalcStale);
        fs::remove_all(app / file);
    }
}

// An old result that cannot be removed stops the run with its name; the results already
// removed are gone, so printing afterwards warns. A folder that holds a file stands in its place:
// no user, root included, removes it as a file.
TEST_F(RunSteps, AnOldResultThatStaysStopsTheRun) {
    WatchedProcesses procs;
    vbui::ScopedService<vbui::ProcessService> use(procs);
    TestMain& m = start();
    app.write("a.sik", "x");
    fs::create_directories(app / "b.pdt");
    app.write("b.pdt/inside", "x");
    ASSERT_FALSE(m.State().CalcStale);
    run();
    ASSERT_EQ(msg.shown().size(), 1u);
    EXPECT_EQ(msg.shown()[0].text.toStdString(), "前回の計算結果のファイル[b.pdt]を削除できません。\r\r計算用ﾌｫﾙﾀﾞ " +
                                                     app.path().string() +
                                                     " から削除して、計算し直してください。それまで帳票印刷と結果表示はできません。");
    EXPECT_TRUE(procs.names.empty());
    EXPECT_FALSE(fs::exists(app / "a.sik"));
    EXPECT_FALSE(fs::exists(app / "TZN_WIN.CAL"));
    EXPECT_TRUE(m.isEnabled());
    EXPECT_TRUE(m.State().CalcStale);
}

// An earlier run's output that cannot be removed (a folder of its name, with something in it,
// which nobody can remove as a file) stops the run with its name; every other output of the
// earlier run is gone, and until a run has removed it, neither the print command nor the result
// window shows anything of the folder.
TEST_F(Run, AnEarlierOutputThatStaysLeavesNothingToPrintOrShow) {
    TestMain& m = start();
    run();
    ASSERT_EQ(resultWindows, 1);
    ASSERT_TRUE(msg.shown().empty()) << msg.shown()[0].text.toStdString();
    std::vector<std::string> earlier;
    for (const auto& e : fs::directory_iterator(app.path()))
        if (run_outputs::owner(e.path().filename().string())) earlier.push_back(e.path().filename().string());
    ASSERT_GT(earlier.size(), 100u);

    fs::remove(app / "CW_KEKKA.DAT");
    fs::create_directories(app / "CW_KEKKA.DAT" / "inside");
    run();
    EXPECT_EQ(resultWindows, 0);
    ASSERT_EQ(msg.shown().size(), 1u);
    EXPECT_EQ(msg.shown()[0].text.toStdString(), "前回の計算結果のファイル[CW_KEKKA.DAT]を削除できません。\r\r計算用ﾌｫﾙﾀﾞ " +
                                                     app.path().string() +
                                                     " から削除して、計算し直してください。それまで帳票印刷と結果表示はできません。");
    for (const std::string& name : earlier) {
        if (name != "CW_KEKKA.DAT") {
            EXPECT_FALSE(fs::exists(app / name)) << name << " of the earlier run stayed";
        }
    }
    EXPECT_TRUE(m.State().CalcStale);

    const std::string refusal = "前回の計算結果のファイル[CW_KEKKA.DAT]が計算用ﾌｫﾙﾀﾞ " + app.path().string() +
                                " に残っているため、帳票印刷と結果表示はできません。";
    {
        vbui::FakeProcesses procs;
        vbui::ScopedService<vbui::ProcessService> useProcs(procs);
        vbui::FakeDialogRunner runner([](QDialog&) {});
        vbui::ScopedService<vbui::DialogRunner> useRunner(runner);
        for (const auto command : {&qpx::frmMain::mnuFilePrint_Click, &qpx::frmMain::mnuRunDisp_Click}) {
            const std::size_t before = msg.shown().size();
            (m.*command)();
            ASSERT_EQ(msg.shown().size(), before + 1);
            EXPECT_EQ(msg.shown().back().text.toStdString(), refusal);
        }
        EXPECT_TRUE(procs.calls().empty());
        EXPECT_EQ(runner.runs(), 0);
    }

    // Once it is gone, the next run runs through and its report prints.
    fs::remove_all(app / "CW_KEKKA.DAT");
    run();
    EXPECT_EQ(resultWindows, 1);
    EXPECT_FALSE(m.State().CalcStale);
    expectPrintsAtOnce(m);
}

TEST(RunFiles, OldResultsMatchTheirPatternsWithoutRegardToCase) {
    qpx_test::TempDir d;
    const std::pair<const char*, bool> files[] = {
        {"A.SIK", true},     {"b.sik", true},      {"list.PDT", true},   {"Z01.pzk", true},   {"zx.PZK", true},
        {"other.pzk", true}, {"t.Qqq", true},      {"P.pfm", true},      {"CW_KEKKA.DAT", true}, {"cw_kekka.DAT", true},
        {"proj.qz2", false}, {"SYSVER.DAT", false}, {"MVQPLT.DAT", false}, {"NEWFILE.QZ2", false}, {"x.sik.bak", false},
        {"KUINKR.DAT", true},  {"katamo.dat", true},  {"CHKLST12.pfm", true}, {"MVQPLT.PLT", true},
        {"TZN_WIN.CAL", false}, {"CAL_DATA", false}, {"TIMEDATE", false}, {"DXF_CONV.TMP", false},
        {"MVQPLT.DXF", true},
    };
    for (const auto& [name, gone] : files) d.write(name, "x");
    QString failed;
    ASSERT_TRUE(qpx::RunFiles::RemoveOldResults(QString::fromStdString(d.path().string()), failed));
    for (const auto& [name, gone] : files) EXPECT_EQ(fs::exists(d / name), !gone) << name;
}

TEST(RunFiles, CalDataAndTimeDate) {
    const std::pair<const char*, const char*> names[] = {
        {"abc.qz2", "abc"}, {"", "UNTITLED"}, {"UNTITLED.CDT", "UNTITLED"}, {"ab", "ab"}, {"a.b.QZ2", "a.b"}, {"岸壁.qz2", "岸壁"}};
    for (const auto& [name, line] : names) EXPECT_EQ(qpx::RunFiles::CalDataLine(name), line) << name;
    const auto t = qpx::RunFiles::TimeDateLines(QDateTime(QDate(2009, 1, 8), QTime(5, 7, 3)));
    EXPECT_EQ(t[0], "09/01/08");
    EXPECT_EQ(t[1], "05:07:03");
    const auto late = qpx::RunFiles::TimeDateLines(QDateTime(QDate(2010, 12, 31), QTime(23, 59, 59)));
    EXPECT_EQ(late[0], "10/12/31");
    EXPECT_EQ(late[1], "23:59:59");
}

// ---- result window

std::string kekCase(const char* caption, int kind, int side, const char* front, const char* rear, const char* bearing) {
    return std::string("----\r\n") + caption + "\r\n5.0 " + std::to_string(kind) + " " + std::to_string(side) + "\r\n" +
           front + "\r\n" + rear + "\r\n1.234\r\n0.5\r\n" + bearing + "\r\n0 100.0 50.0 0 0 0 0\r\n";
}

using ResultWindow = MainFixture;

TEST_F(ResultWindow, ValuesAtTheirLimitShowNg) {
    struct Case {
        const char* stress;  // front pile stress line
        const char* value;
        const char* sign;
        QColor colour;
        bool unit;
    };
    const QColor red(255, 0, 0), blue(0, 0, 255);
    const Case cases[] = {
        {"0 0.613 1.000 0 0", "0.613", "≦", blue, false},  {"0 0.99998 1.0 0 0", "0.99998", "≦", blue, false},
        // At its limit, or just below it, a value passes as the report's page passes it; one that
        // would print like its limit shows the decimals that tell it from the limit.
        {"0 1.0 1.0 0 0", "1.000", "≦", blue, false},      {"0 0.999995 1.0 0 0", "0.99999", "≦", blue, false},   // the double read lies below 0.999995
        {"0 1.000001 1.0 0 0", "1.000001", "＞", red, false},
        {"1 0 0 185.26 180.0", "185.3", "＞", red, true},   {"1 0 0 179.99 180.0", "179.99", "≦", blue, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stress);
        app.write("CW_KEKKA.DAT", "1 2\r\n" + kekCase("H.W.L.", 1, 1, c.stress, "0 0.5 1.0 0 0", "1 6035.2 9685.045 0 0 0 0"));
        qpx::frmKek k(app.path().string());
        EXPECT_EQ(k.lbl_val[1]->Caption(), c.value);
        EXPECT_EQ(k.lbl_val[3]->Caption(), c.sign);
        EXPECT_EQ(k.lbl_val[1]->palette().color(QPalette::WindowText), c.colour);
        EXPECT_EQ(k.lbl_unit[3]->isVisibleTo(&k), c.unit);
        EXPECT_EQ(k.lbl_val[0]->Caption(), c.unit ? "引張" : "圧縮");
        EXPECT_EQ(k.lblTitle->Caption(), "H.W.L.  地震時  港外側から作用");
        EXPECT_EQ(k.lbl_val[8]->Caption(), "1.234");
        EXPECT_EQ(k.lbl_val[9]->Caption(), "引抜き");
        EXPECT_EQ(k.lbl_val[10]->Caption(), "Ra = 6035.200");
        EXPECT_EQ(k.lbl_val[11]->Caption(), "R = 9685.045");
        EXPECT_EQ(k.lbl_val[12]->Caption(), "＜");
        EXPECT_EQ(k.lbl_val[11]->palette().color(QPalette::WindowText), red);
        EXPECT_EQ(k.lbl_val[16]->Caption(), "≧");
        EXPECT_EQ(k.lbl_val[15]->palette().color(QPalette::WindowText), blue);
    }
    EXPECT_TRUE(msg.shown().empty());
}

TEST_F(ResultWindow, PagesMoveAndStopAtTheEnds) {
    const std::string c = kekCase("L.W.L.", 0, 2, "0 0.5 1.0 0 0", "0 0.5 1.0 0 0", "0 1 0 0 0 0 0");
    app.write("CW_KEKKA.DAT", "3 2\r\n" + c + c + c);
    qpx::frmKek k(app.path().string());
    EXPECT_EQ(k.txtPage->Text(), "1/3");
    EXPECT_EQ(k.lblTitle->Caption(), "L.W.L.  波圧作用時  波の谷が作用");
    const std::pair<int, const char*> steps[] = {{0, "2/3"}, {0, "3/3"}, {0, "3/3"}, {1, "2/3"}, {1, "1/3"}, {1, "1/3"}};
    for (const auto& [button, shown] : steps) {
        k.Cmd_P[button]->click();
        EXPECT_EQ(k.txtPage->Text(), shown);
    }
}

// A missing file is reported as missing; a file the result generator did not write as it
// stands (cut short, a token that is no whole number, a flag or a count outside what it writes,
// anything after the last case) is refused naming its line, and no page is shown: a page read
// in part would show zeros as results.
TEST_F(ResultWindow, MissingOrMalformedFileIsRefused) {
    const std::string c = kekCase("H.W.L.", 0, 1, "0 0.5 1.0 0 0", "0 0.5 1.0 0 0", "0 1 0 0 0 0 0");   // 9 lines
    auto at = [](int line, const std::string& why) {
        return "計算結果ファイル(CW_KEKKA.DAT)の" + std::to_string(line) + "行目：" + why;
    };
    auto second = [&](const char* front, const char* bearing) {
        return "2 2\r\n" + c + kekCase("H.W.L.", 0, 1, front, "0 0.5 1.0 0 0", bearing);   // lines 11 to 19
    };
    std::string many = "12 2\r\n";
    for (int i = 0; i < 12; ++i) many += c;
    const struct {
        std::string bytes;
        std::string message;
    } files[] = {
        {"", "計算結果ファイルが見つかりません。"},
        {"3 2\r\n" + c + "----\r\nX\r\n", at(13, "ファイルが途中で終わっています")},   // announces three, holds one and a half
        {"12 2\r\n", at(1, "値[12]が0から11の範囲にありません")},                           // more than the room
        {many, at(1, "値[12]が0から11の範囲にありません")},
        {"-1 2\r\n", at(1, "値[-1]が0から11の範囲にありません")},
        {"1 3\r\n" + c, at(1, "値[3]が2ではありません")},                         // a pile count other than 2
        {"1 2\r\n----\r\nX\r\n5.0 0\r\n", at(4, "値が足りません")},   // a case line short of a token
        {"\r\n", at(1, "値が足りません")},                               // an empty first line
        {"1 2\r\n" + c + "0\r\n", at(11, "値[0]がNOTE 1ではありません")},             // data after the last case
        {"2 2\r\n" + c + kekCase("H.W.L.", 2, 1, "0 0.5 1.0 0 0", "0 0.5 1.0 0 0", "0 1 0 0 0 0 0"), at(13, "値[2]は0、1のどれでもありません")},
        // A caption that breaks the text rule: a tab, a Ctrl-Z, a CR alone, a lone lead byte.
        {"2 2\r\n" + c + kekCase("H.\tW.L.", 0, 1, "0 0.5 1.0 0 0", "0 0.5 1.0 0 0", "0 1 0 0 0 0 0"), at(12, "文字列に制御文字があります")},
        {"2 2\r\n" + c + kekCase("H.W.L.\x1A", 0, 1, "0 0.5 1.0 0 0", "0 0.5 1.0 0 0", "0 1 0 0 0 0 0"), at(12, "文字列に制御文字があります")},
        {"2 2\r\n" + c + kekCase("H.W\rL.", 0, 1, "0 0.5 1.0 0 0", "0 0.5 1.0 0 0", "0 1 0 0 0 0 0"), at(12, "文字列に制御文字があります")},
        {"2 2\r\n" + c + kekCase("H.W.L.\x88", 0, 1, "0 0.5 1.0 0 0", "0 0.5 1.0 0 0", "0 1 0 0 0 0 0"), at(12, "文字列に２バイト目の欠けた文字があります")},
        {second("0 nan 1.0 0 0", "0 1 0 0 0 0 0"), at(14, "値[nan]が数値ではありません")},
        {second("1 0 0 -nan 180.0", "0 1 0 0 0 0 0"), at(14, "値[-nan]が数値ではありません")},
        {second("0 0.5 1.0 nan nan", "0 1 0 0 0 0 0"), at(14, "値[nan]が数値ではありません")},   // a value not on show
        {second("x 0.5 1.0 0 0", "0 1 0 0 0 0 0"), at(14, "値[x]は0、1のどれでもありません")},
        {second("7 0.5 1.0 0 0", "0 1 0 0 0 0 0"), at(14, "値[7]は0、1のどれでもありません")},
        {second("0 ******** 1.0 0 0", "0 1 0 0 0 0 0"), at(14, "値[********]が数値ではありません")},
        {second("0 4x0.5 1.0 0 0", "0 1 0 0 0 0 0"), at(14, "値[4x0.5]が数値ではありません")},
        {second("0 0.5 1.0 0 0", "0 1000.0 inf 0 0 0 0"), at(18, "値[inf]が数値ではありません")},
        {second("0 0.5 1.0 0 0", "0 1000.0  900.0 0 0 0 0"), at(18, "空白が続いています（値のない欄があります）")},
        {second("0 0.5 1.0 0 0", "0 1e999 10.0 0 0 0 0"), at(18, "値[1e999]が大きすぎます")},
        {second("0 1e-400 1.0 0 0", "0 1 0 0 0 0 0"), at(14, "値[1e-400]が小さすぎます")},
        {second("0 0.5 0x1p3 0 0", "0 1 0 0 0 0 0"), at(14, "値[0x1p3]が数値ではありません")},
        {second("0 0.5 1.0 0 0 0", "0 1 0 0 0 0 0"), at(14, "余分な値[0]があります")},
        {second("0 0.5 1.0 0 0", "0 1000.0 900.0 0 0 0 1.5e"), at(18, "値[1.5e]が数値ではありません")},
        // Damage the line reader itself refuses: a NUL byte, a line past its limit.
        {"1 2\r\n----\r\n" + std::string("H.W.L.\0\r\n", 9), at(3, "文字でないバイト（NUL）があります")},
        {"1 2\r\n" + std::string(70000, '1') + "\r\n", at(2, "行が長すぎます（1行65536バイトまで）")},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.bytes);
        fs::remove(app / "CW_KEKKA.DAT");
        if (!f.bytes.empty()) app.write("CW_KEKKA.DAT", f.bytes);
        const std::size_t before = msg.shown().size();
        qpx::frmKek k(app.path().string());
        ASSERT_EQ(msg.shown().size(), before + 1);
        EXPECT_EQ(msg.shown().back().text, QString::fromStdString(f.message));
        EXPECT_EQ(msg.shown().back().title, "Error");
        EXPECT_EQ(k.txtPage->Text(), "0/0");
        EXPECT_EQ(k.lbl_val[1]->Caption(), "");
        k.Cmd_P[0]->click();
        EXPECT_EQ(k.txtPage->Text(), "0/0");
    }
    // Exponents and the sound file of the room's size read.
    std::string eleven = "11 2\r\n";
    for (int i = 0; i < 11; ++i) eleven += c;
    app.write("CW_KEKKA.DAT", eleven);
    const std::size_t before = msg.shown().size();
    qpx::frmKek k(app.path().string());
    EXPECT_EQ(msg.shown().size(), before);
    EXPECT_EQ(k.PageCount(), qpx::kKekRoom);
    app.write("CW_KEKKA.DAT", "1 2\r\n" + kekCase("H.W.L.", 0, 1, "0 5e-1 1.0E0 0 0", "0 0.5 1.0 0 0", "0 1 0 0 0 0 0"));
    qpx::frmKek e(app.path().string());
    EXPECT_EQ(msg.shown().size(), before);
    EXPECT_EQ(e.lbl_val[1]->Caption(), "0.500");
}

// ---- print

class Print : public MainFixture {
protected:
    vbui::FakeProcesses procs;
    vbui::ScopedService<vbui::ProcessService> useProcs{procs};
};

TEST_F(Print, StaleDataAsksFirstAndNoStopsThere) {
    TestMain& m = start();
    m.State().CalcStale = true;
    m.mnuFilePrint_Click();  // no answer scripted: Enter, the default No
    ASSERT_EQ(msg.shown().size(), 1u);
    EXPECT_EQ(msg.shown()[0].text, "データは更新されていますが、計算が実行されていません。\r\r帳票印刷しますか？");
    EXPECT_EQ(msg.shown()[0].title, "確認");
    EXPECT_EQ(msg.shown()[0].style, vbui::vbYesNo | vbui::vbExclamation | vbui::vbDefaultButton2);
    EXPECT_TRUE(procs.calls().empty());
    EXPECT_TRUE(m.State().CalcStale);

    msg.answerNext(vbui::vbYes);
    m.mnuFilePrint_Click();
    ASSERT_EQ(procs.calls().size(), 1u);
    EXPECT_EQ(procs.calls()[0].name, "VIEWZOR2.EXE");
    EXPECT_EQ(procs.calls()[0].args, (QStringList{"/NOTEDIT", "/PDTOPEN"}));
    EXPECT_TRUE(m.isEnabled());
}

// The viewer saves its PDF beside the project the report belongs to: the front end names the
// project's folder in the viewer's environment (its command line stays as it is).
TEST_F(Print, TheViewerIsToldTheProjectsFolder) {
    TestMain& m = start();
    m.State().ProjectFolder = "/home/eng/port/";
    m.mnuFilePrint_Click();
    ASSERT_EQ(procs.calls().size(), 1u);
    EXPECT_EQ(procs.calls()[0].args, (QStringList{"/NOTEDIT", "/PDTOPEN"}));
    EXPECT_EQ(procs.calls()[0].env, (QStringList{"QPX_PROJECT_DIR=/home/eng/port/"}));
}

// The report is the last run's: the folder named is that run's project's, even after another
// project was opened.
TEST_F(Print, TheViewerIsToldTheFolderOfTheProjectWhoseRunMadeTheReport) {
    TestMain& m = start();
    m.State().ProjectFolder = "/home/eng/port/";
    vbui::FakeDialogRunner runner([](QDialog&) {});
    vbui::ScopedService<vbui::DialogRunner> use(runner);
    m.mnuRunCal_Click();   // the programs are stand-ins: no results to show, and a message says so
    ASSERT_TRUE(fs::exists(app / "CAL_DATA"));
    m.State().ProjectFolder = "/home/eng/other/";
    m.mnuFilePrint_Click();
    ASSERT_FALSE(procs.calls().empty());
    EXPECT_EQ(procs.calls().back().name, "VIEWZOR2.EXE");
    EXPECT_EQ(procs.calls().back().env, (QStringList{"QPX_PROJECT_DIR=/home/eng/port/"}));
}

TEST_F(Print, FreshResultsPrintAtOnce) {
    TestMain& m = start();
    m.mnuFilePrint_Click();
    EXPECT_TRUE(msg.shown().empty());
    EXPECT_EQ(procs.calls().size(), 1u);
}

// A viewer that never ends, and that started a helper of its own: the print wait shows the
// message window of the run, whose 中止 ends the viewer and its helper; the main window
// then takes input again, and no message follows (the stop was the user's).
TEST_F(Run, APrintWaitThatNeverEndsIsStoppedWithItsHelper) {
    const std::function<void(qpx::frmMsg&)> ways[] = {
        [](qpx::frmMsg& w) { w.cmdStop->click(); },
    };
    for (const auto& stop : ways) {
        TestMain& m = start();
        m.show();
        const fs::path pids = app / "viewer.pids";
        fs::remove(pids);
        const fs::path p = app / "VIEWZOR2";
        std::ofstream(p, std::ios::trunc) << "#!/bin/sh\nsleep 600 &\necho $$ $! > '" << pids.string()
                                          << ".tmp'\nmv '" << pids.string() << ".tmp' '" << pids.string()
                                          << "'\nwait\n";
        fs::permissions(p, fs::perms::owner_all);
        pid_t viewer = 0, helper = 0;
        QString label;
        bool windowUsable = false;
        QTimer poll;
        poll.setInterval(50);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            std::ifstream in(pids);
            if (!(in >> viewer >> helper)) return;
            poll.stop();
            auto* w = m.findChild<qpx::frmMsg*>();
            if (!w) {  // nothing to stop it with: end it here rather than wait for ever
                ADD_FAILURE() << "no message window during the print wait";
                ::kill(helper, SIGKILL);
                ::kill(viewer, SIGKILL);
                return;
            }
            label = w->Label1->Caption();
            windowUsable = w->isVisible() && w->isEnabled() && w->cmdStop->isEnabled() && !m.isEnabled();
            stop(*w);
        });
        poll.start();
        QElapsedTimer took;
        took.start();
        m.mnuFilePrint_Click();
        EXPECT_LT(took.elapsed(), 20000);
        EXPECT_EQ(label, "帳票印刷中");
        EXPECT_TRUE(windowUsable);
        EXPECT_TRUE(msg.shown().empty());
        EXPECT_TRUE(m.isEnabled());
        EXPECT_FALSE(m.Waiting());
        EXPECT_EQ(m.findChild<qpx::frmMsg*>(), nullptr);
        ASSERT_GT(helper, 0);
        for (int i = 0; i < 200 && vbui::probe::processAlive(helper); ++i) QTest::qWait(10);
        EXPECT_FALSE(vbui::probe::processAlive(viewer));
        EXPECT_FALSE(vbui::probe::processAlive(helper));
        if (vbui::probe::processAlive(helper)) ::kill(helper, SIGKILL);
    }
}


// A viewer that was killed, or that is not there, is named as the user knows it.
TEST_F(Run, AViewerThatWasKilledOrIsMissingIsNamedWithoutItsFileSuffix) {
    TestMain& m = start();
    const fs::path p = app / "VIEWZOR2";
    std::ofstream(p, std::ios::trunc) << "#!/bin/sh\nkill -KILL $$\n";
    fs::permissions(p, fs::perms::owner_all);
    m.mnuFilePrint_Click();
    ASSERT_EQ(msg.shown().size(), 1u);
    EXPECT_EQ(msg.shown()[0].text, "VIEWZOR2 が異常終了しました。（シグナル 9 (SIGKILL)）");
    fs::remove(p);
    m.mnuFilePrint_Click();
    ASSERT_EQ(msg.shown().size(), 2u);
    EXPECT_EQ(msg.shown()[1].text, "VIEWZOR2 を起動できません。");
    EXPECT_TRUE(m.isEnabled());
}


// The run and the print command disable the window while a program runs, and the page switch
// hides the page: none of these is the user moving the focus, so the box that has it sees no
// LostFocus (whose reformat would round what was typed), and a wait gives the focus back.
TEST_F(RunSteps, ProgrammaticHidesAndDisablesRaiseNoLostFocus) {
    WatchedProcesses procs;
    vbui::ScopedService<vbui::ProcessService> use(procs);
    struct Case {
        const char* name;
        std::function<void(TestMain&)> act;
        bool keepsFocus;
    };
    const Case cases[] = {
        {"Run", [this](TestMain&) { run(); }, true},
        {"Print", [](TestMain& m) { m.mnuFilePrint_Click(); }, true},
        {"PageSwitch", [](TestMain& m) { vbui::user::press(*m.Toolbar2, "nami"); }, false},
        {"SamePage", [](TestMain& m) { vbui::user::press(*m.Toolbar2, "kihon"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestMain& m = start();
        auto* box = new vbui::TextBox(&m.Container("fra_gm1", 4));
        box->setObjectName("txt_focus");
        m.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
        box->setFocus();
        ASSERT_TRUE(box->hasFocus());
        int lost = 0;
        QObject::connect(box, &vbui::TextBox::LostFocus, [&] { ++lost; });
        bool disabledMeanwhile = false, closeRefused = false;
        procs.during = [&](const QString&) {
            disabledMeanwhile = !m.isEnabled();
            closeRefused = !m.close();
        };
        c.act(m);
        EXPECT_EQ(lost, 0);
        if (c.keepsFocus) {
            EXPECT_TRUE(disabledMeanwhile);
            EXPECT_TRUE(closeRefused);
            EXPECT_TRUE(m.isVisible());
            EXPECT_TRUE(box->hasFocus());
        }
        w.reset();
    }
}

}  // namespace

namespace {

// A project file holding a concrete strength of the superstructure beyond the range the pile-head
// joint takes, opened from the file menu and run from another page: the check refuses it before
// any program, with page 1 brought back and the strength's box selected.
TEST_F(Run, AProjectFileWithAConcreteStrengthOutOfRangeIsRefusedAtItsBox) {
    TestMain& m = start(true, 9);
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    openTemplateWithStrength(m, "    50.000");
    EXPECT_EQ(m.Project().ConcreteStrength[0], 50.0);
    m.mnuDataIn_Click(4);
    ASSERT_EQ(m.State().CurrentPage, 5);
    const std::size_t before = msg.shown().size();
    run();
    ASSERT_EQ(msg.shown().size(), before + 1);
    EXPECT_EQ(msg.shown().back().text.toStdString(), "上部工のコンクリート基準強度が 18 から 40(N/mm2) の範囲にありません。");
    EXPECT_EQ(msg.shown().back().title, "入力値エラー");
    EXPECT_EQ(resultWindows, 0);
    EXPECT_FALSE(fs::exists(app / "TZN_WIN.CAL"));
    EXPECT_EQ(m.State().CurrentPage, 1);
    expectSelected(m, "txt_gm2_11", -1, -1);
}


// A value from a project file that the page on show refuses as it commits (beyond what its field
// holds) lands on its box on its own tab, shown and selected with its guidance, whatever tab was
// on show: the superstructure's concrete strength of 9999999.0 on 条件その２, page 1 showing
// 条件その１.
TEST_F(Run, AValueThePageOnShowRefusesIsSelectedOnItsOwnTab) {
    TestMain& m = start(true, 9);
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    openTemplateWithStrength(m, " 9999999.0");
    ASSERT_EQ(m.Project().ConcreteStrength[0], 9999999.0);
    m.mnuDataIn_Click(0);
    ASSERT_EQ(m.State().CurrentPage, 1);
    ASSERT_EQ(m.tab_gm(0).Tab(), 0);
    const std::size_t before = msg.shown().size();
    run();
    ASSERT_EQ(msg.shown().size(), before + 1);
    const std::string text = msg.shown().back().text.toStdString();
    EXPECT_NE(text.find("ｺﾝｸﾘｰﾄ基準強度"), std::string::npos) << text;
    EXPECT_NE(text.find("-99999.999 から 999999.999 までの数値"), std::string::npos) << text;
    EXPECT_EQ(resultWindows, 0);
    EXPECT_FALSE(fs::exists(app / "TZN_WIN.CAL"));
    EXPECT_EQ(m.State().CurrentPage, 1);
    EXPECT_EQ(m.tab_gm(0).Tab(), 1);
    expectSelected(m, "txt_gm2_11", -1, -1);
    EXPECT_EQ(m.GuidePanel().Text().toStdString(), "ｺﾝｸﾘｰﾄの基準強度(N/mm2)を入力します。");
}

}  // namespace

// A save whose file cannot hold what was typed under a wave formula or an installation method
// the design no longer uses: one question names every value, in a list by page and choice,
// before anything is written, OK saves
// without them, Cancel (the default) writes nothing; a design whose file keeps everything it
// shows is saved without a word. Through the real pages 2 and 6 and the file menu, the save
// question before a run and the one before closing.
#include "PageFixture.h"

#include "File_io.h"
#include "UserHelpers.h"
#include "Page2.h"
#include "Page6.h"
#include "Page7.h"

#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace qpx_test_pages;
using qpx::pages::Page2;
using qpx::pages::Page6;
using qpx::pages::Page7;

namespace {

// The question of a save that drops n values.
std::string ask(size_t n) {
    return "選ばれていない波圧算定式・打設工法・Kh値の計算方法の値 " + std::to_string(n) + " 項目は保存されません。このまま保存しますか？";
}
// The groups of the list under it.
const std::string kFormula = "〔波条件〕選ばれていない波圧算定式の値";
const std::string kMethod = "〔打設条件〕選ばれていない打設工法・先端処理方法の値";
const std::string kKh = "〔土質条件〕Kh値の計算方法が「1：Kh値直接入力」でない層の Kh";
const std::string kE0 = "〔土質条件〕Kh値の計算方法が「5：E0値→Kh値」でない層の E0";
// A group of the list: its heading with the count, each item on its own line.
std::string group(const std::string& heading, const std::vector<std::string>& items) {
    std::string g = heading + "（" + std::to_string(items.size()) + " 項目）";
    for (const std::string& item : items) g += "\r\n　" + item;
    return g;
}

class SaveUnkept : public PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        start(true, 9);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }

public:  // the moves of a user, which the table's rows make
    Page2& page2() { return dynamic_cast<Page2&>(w->Branch(2)); }
    Page6& page6() { return dynamic_cast<Page6&>(w->Branch(6)); }

    // The template on page 1, as after File > New: Goda's formula, driven piles.
    void fresh() {
        showAsOpened(*w, "kihon", qpx::File_io::LoadTemplate(w->State()));
    }
    // Page 2 shown; the formula chosen (0 Goda, 1 Kuroda/Hiroi) by its button.
    void formula(int button) {
        user::press(*w->Toolbar2, "nami");
        user::click(page2().opt_gm3(static_cast<int16_t>(button)));
    }
    // A cell of the formula's grid edited as the user edits it.
    void cell(int button, int row, int col, const char* text) {
        formula(button);
        vbui::ZorGrid& g = button == 0 ? *page2().ZFLG_WV1 : *page2().ZFLG_WV2;
        EXPECT_TRUE(g.userEdit(row, col, QString::fromUtf8(text)));
    }
    // Page 6 shown; the method (0 driven, 1 inner excavation of the road bridges, 2 of the
    // fishing ports) or a treatment (3 onwards) chosen by its button.
    void option(int button) {
        user::press(*w->Toolbar2, "dasetu");
        user::click(page6().opt_gm9(static_cast<int16_t>(button)));
    }
    void box(int index, const char* text) {
        user::press(*w->Toolbar2, "dasetu");
        typeAndLeave(page6().txt_gm9(static_cast<int16_t>(index)), QString::fromUtf8(text));
    }
    // A cell of a side's soil grid (0 front, 1 rear) edited as the user edits it: column 5 the K
    // method, 7 Kh, 8 E0.
    void soil(int side, int row, int col, const char* text) {
        user::press(*w->Toolbar2, "dosou");
        user::chooseTab(w->tab_gm(6), side);
        EXPECT_TRUE(dynamic_cast<Page7&>(w->Branch(7)).ZFLG_Doso(static_cast<int16_t>(side)).userEdit(row, col, QString::fromUtf8(text)));
    }
    // Pressing another page's button commits the page on show.
    void commit() { user::press(*w->Toolbar2, "kihon"); }

protected:
    // The texts of the boxes shown from the first'th on.
    std::vector<std::string> textsFrom(size_t first) const {
        std::vector<std::string> out;
        for (size_t i = first; i < msg.shown().size(); ++i) out.push_back(msg.shown()[i].text.toStdString());
        return out;
    }
};

// What the user does, and the list the save's question then shows (none: the save asks nothing).
struct Row {
    const char* what;
    std::function<void(SaveUnkept&)> moves;
    size_t count;       // the values named
    std::string named;  // the list; "" for no question
};

TEST_F(SaveUnkept, TheSaveNamesWhatItCannotKeep) {
    const std::vector<Row> rows = {
        {"Goda's breaking and hb, then Kuroda/Hiroi",
         [](SaveUnkept& t) {
             t.cell(0, 1, 2, "受ける");
             t.cell(0, 1, 10, "-12.5");
             t.formula(1);
         },
         2, group(kFormula, {"砕波の影響（H.H.W.L.）", "hbでの地盤高(m)（H.H.W.L.）"})},
        {"Kuroda/Hiroi's H1/3, then Goda",
         [](SaveUnkept& t) {
             t.cell(1, 1, 2, "3.2");
             t.formula(0);
         },
         1, group(kFormula, {"有義波高H1/3(m)（H.H.W.L.）"})},
        {"the fishing ports' inner excavation, then driven piles",
         [](SaveUnkept& t) {
             t.option(2);
             t.box(2, "0.8");
             t.box(12, "40");
             t.option(0);
         },
         2, group(kMethod, {"η：開端くいの閉塞効力（埋め込みくい、前杭）", "N：先端抵抗N値（埋め込みくい、後杭）"})},
        {"driven piles' tip N, then the fishing ports' inner excavation",
         [](SaveUnkept& t) {
             t.box(0, "45");
             t.option(2);
         },
         1, group(kMethod, {"N1：杭先端位置でのN値（打ち込み鋼管、前杭）"})},
        {"a treatment's value, then another treatment",
         [](SaveUnkept& t) {
             t.option(1);
             t.option(3);
             t.box(4, "2.5");
             t.option(4);
         },
         1, group(kMethod, {"a：支持層への換算根入れ／杭径（最終打撃方式、前杭）"})},
        {"a treatment chosen, then driven piles",
         [](SaveUnkept& t) {
             t.option(1);
             t.option(7);
             t.commit();
             t.option(0);
         },
         1, group(kMethod, {"中堀り鋼管の先端処理方法"})},
        {"a front layer's Kh under method 1, then method 5: the grid still shows it",
         [](SaveUnkept& t) {
             t.soil(0, 1, 5, "1");
             t.soil(0, 1, 7, "5000");
             t.soil(0, 1, 5, "5");
         },
         1, group(kKh, {"地盤反力係数 Kh（前杭側 1行目）"})},
        {"a rear layer's E0 under method 5, then method 2",
         [](SaveUnkept& t) {
             t.soil(1, 2, 5, "5");
             t.soil(1, 2, 8, "2744");
             t.soil(1, 2, 5, "2");
         },
         1, group(kE0, {"変形係数 E0（後杭側 2行目）"})},
        {"a layer's Kh under its own method 1", [](SaveUnkept& t) {
             t.soil(0, 2, 5, "1");
             t.soil(0, 2, 7, "5000");
         },
         0, ""},
        {"untouched", [](SaveUnkept&) {}, 0, ""},
        {"formula and method switched, nothing typed",
         [](SaveUnkept& t) {
             t.formula(1);
             t.option(2);
             t.option(1);
         },
         0, ""},
        {"switched back before the save",
         [](SaveUnkept& t) {
             t.cell(0, 2, 2, "受ける");
             t.formula(1);
             t.formula(0);
             t.option(2);
             t.box(2, "0.8");
             t.option(0);
             t.option(2);
         },
         0, ""},
        {"typed under the chosen branch only",
         [](SaveUnkept& t) {
             t.cell(0, 1, 10, "-12.5");
             t.box(9, "35");
         },
         0, ""},
    };
    int n = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        fresh();
        r.moves(*this);
        const size_t before = msg.shown().size();
        const std::string path = (app / ("unkept" + std::to_string(++n) + ".qz2")).string();
        dialogs.chooseNext(QString::fromStdString(path));
        if (!r.named.empty()) msg.answerNext(vbui::vbOK);
        w->mnuFileSaveAs->trigger();
        const std::vector<std::string> shown = textsFrom(before);
        if (r.named.empty()) {
            EXPECT_TRUE(shown.empty());
        } else {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0], ask(r.count));
            EXPECT_EQ(msg.shown().back().list.toStdString(), r.named);
            EXPECT_EQ(msg.shown().back().title, "保存確認");
            EXPECT_EQ(msg.shown().back().defaultAnswer(), vbui::vbCancel);
        }
        EXPECT_TRUE(std::filesystem::exists(path));  // OK saves: the user can still keep the design
        EXPECT_FALSE(w->State().ProjectDirty);
    }
}

// Thirty layers' Kh typed under K method 1 and eight values of Goda's formula, then every
// layer's method and the formula switched: the save names all thirty-eight, the formula's under
// page 2 and the Kh under page 7, in a list that scrolls in the real message box, whose default
// answer, Cancel, writes nothing.
TEST_F(SaveUnkept, ThirtyKhAndEightFormulaValuesAreNamedEveryOne) {
    qpx::ProjectData d = qpx::File_io::LoadTemplate(w->State());
    d.WaveFormula = 1;
    for (int t = 0; t < 4; ++t) {
        d.BreakingEffect[t] = 2;
        d.BreakingDepthLevel[t] = -12.25 - t;
    }
    for (int s = 0; s < 2; ++s) {
        qpx::SoilProfileRec& sp = d.SoilProfile[s];
        sp.count = 15;
        for (int i = 0; i < 15; ++i) {
            sp.level[i] = -1.0 - i;
            sp.friction[i] = i == 14 ? 3 : 1;
            sp.kMethod[i] = 1;
            sp.n[i] = 10;
            sp.kh[i] = 1000.0 + 100 * s + i;
        }
    }
    showAsOpened(*w, "kihon", d);
    formula(1);
    for (int s = 0; s < 2; ++s)
        for (int r = 1; r <= 15; ++r) soil(s, r, 5, "2");
    commit();

    std::vector<std::string> formulaItems, khItems;
    for (const char* tide : {"H.H.W.L.", "H.W.L.", "L.W.L.", "任意潮位"})
        formulaItems.push_back(std::string("砕波の影響（") + tide + "）");
    for (const char* tide : {"H.H.W.L.", "H.W.L.", "L.W.L.", "任意潮位"})
        formulaItems.push_back(std::string("hbでの地盤高(m)（") + tide + "）");
    for (const char* side : {"前杭側", "後杭側"})
        for (int r = 1; r <= 15; ++r) khItems.push_back(std::string("地盤反力係数 Kh（") + side + " " + std::to_string(r) + "行目）");
    const std::string list = group(kFormula, formulaItems) + "\r\n" + group(kKh, khItems);

    const std::string path = (app / "thirty.qz2").string();
    dialogs.chooseNext(QString::fromStdString(path));
    const size_t before = msg.shown().size();
    w->mnuFileSaveAs->trigger();   // no answer scripted: Enter, the default Cancel
    ASSERT_EQ(msg.shown().size(), before + 1);
    EXPECT_EQ(msg.shown().back().text.toStdString(), ask(38));
    EXPECT_EQ(msg.shown().back().list.toStdString(), list);
    EXPECT_EQ(msg.shown().back().title, "保存確認");
    EXPECT_EQ(msg.shown().back().defaultAnswer(), vbui::vbCancel);
    EXPECT_FALSE(std::filesystem::exists(path));

    // The real box: the whole list in a box of its own that scrolls; the default button Cancel.
    const std::unique_ptr<vbui::MsgBoxService> real = vbui::MsgBoxService::production();
    vbui::ScopedService<vbui::MsgBoxService> useReal(*real);
    QString seen;
    int scrollRange = 0;
    bool cancelDefault = false;
    QTimer::singleShot(0, [&] {
        QTimer* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [&, poll] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            poll->stop();
            poll->deleteLater();
            if (auto* view = box->findChild<QPlainTextEdit*>("msgBoxList")) {
                seen = view->toPlainText();
                scrollRange = view->verticalScrollBar()->maximum();
            }
            cancelDefault = box->defaultButton() == box->button(QMessageBox::Cancel);
            if (const QByteArray shot = qgetenv("QPX_SHOT_DIR"); !shot.isEmpty())
                box->grab().save(QString::fromUtf8(shot) + "/save_question.png");
            QTest::keyClick(box, Qt::Key_Return);
        });
        poll->start(10);
    });
    dialogs.chooseNext(QString::fromStdString(path));
    w->mnuFileSaveAs->trigger();
    EXPECT_EQ(seen, QString::fromStdString(list).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_GT(scrollRange, 0) << "the list scrolls";
    EXPECT_TRUE(cancelDefault);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(w->State().ProjectDirty);
}

// The method switch round trip, saved over its file: Cancel, the default, writes nothing and leaves the
// project changed, at 上書き保存 and at the save question before a run, before closing and before
// opening another project; OK writes the design without the values named.
TEST_F(SaveUnkept, CancelKeepsTheFileAndTheProject) {
    fresh();
    const std::string path = (app / "pier.qz2").string();
    dialogs.chooseNext(QString::fromStdString(path));
    w->mnuFileSaveAs->trigger();
    const std::string saved = qpx_test_user::readFile(path);
    ASSERT_FALSE(saved.empty());
    option(2);
    box(2, "0.8");
    box(3, "40");
    option(0);
    const std::string line = ask(2);

    struct Case {
        const char* what;
        std::function<void()> command;
        std::vector<int> answers;  // before the line's own; the line takes the default, Cancel
        std::vector<std::string> boxes;
    };
    const std::string ask = "データは更新されています。保存しますか？";
    const std::vector<Case> cases = {
        {"上書き保存", [&] { w->mnuFileOver->trigger(); }, {}, {line}},
        {"計算実行", [&] { w->mnuRunCal_Click(); }, {vbui::vbYes}, {ask, line}},
        {"close", [&] { EXPECT_FALSE(w->close()); }, {vbui::vbYes}, {ask, line}},
        {"開く", [&] { w->mnuFileOpen->trigger(); }, {vbui::vbYes}, {ask, line}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t before = msg.shown().size();
        for (int a : c.answers) msg.answerNext(a);
        c.command();
        const std::vector<std::string> shown = textsFrom(before);
        EXPECT_EQ(shown, c.boxes);
        EXPECT_EQ(qpx_test_user::readFile(path), saved);
        EXPECT_TRUE(w->State().ProjectDirty);
        EXPECT_EQ(w->Project().DrivingMethod, 1);
        EXPECT_EQ(w->Project().TipValues.plugging[0], 0.8);
        EXPECT_FALSE(std::filesystem::exists(app / "TZN_WIN.CAL"));  // no run started
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(dialogs.requests().size() == 1u);  // only the first save's
    }

    msg.answerNext(vbui::vbOK);
    w->mnuFileOver->trigger();
    EXPECT_EQ(msg.shown().back().text.toStdString(), line);
    EXPECT_FALSE(w->State().ProjectDirty);
    // Saved, and without the values named: the design is the template's again, as first saved.
    EXPECT_EQ(qpx_test_user::readFile(path), saved);
}

}  // namespace

// The result window's line of the report's failing checks, the uplift in the caption, and the
// bearing figures: from the note section after the last case of CW_KEKKA.DAT.
#include "MainFixture.h"

#include "frmKek.h"

#include "clock.h"
#include "cp932.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLayout>

#include <filesystem>
#include <string>

using namespace qpx_test_main;
namespace fs = std::filesystem;

namespace {

// One case block as the result generator writes it (9 lines), every value within its limit.
std::string block(const char* caption, int kind, int side) {
    return std::string(70, '=') + "\r\n" + caption + "\r\n1.800000 " + std::to_string(kind) + " " +
           std::to_string(side) + "\r\n0 0.5 1.0 0 0\r\n0 0.5 1.0 0 0\r\n1.234\r\n0.5\r\n" +
           "0 1514.1 900.0 2.5 3785.25 2.3 50.0\r\n0 1514.1 900.0 2.5 3785.25 2.3 50.0\r\n";
}

std::string cp932(const std::string& utf8) { return utf8_to_cp932(utf8).value(); }

using ResultWindowNotes = MainFixture;

// The page of a case with failing checks carries them in one red line, in the report's words;
// a page without has none; the caption says where an uplift acts.
TEST_F(ResultWindowNotes, FailingChecksAndUpliftPerPage) {
    const std::string joint1 = "杭とフーチングの結合 前杭 水平支圧応力度 σch 10.21 > 7.20 OUT";
    const std::string joint2 = "杭とフーチングの結合 後杭 水平支圧応力度 σch 13.97 > 7.20 OUT";
    app.write("CW_KEKKA.DAT", "3 2\r\n" + block("H.W.L", 0, 1) + block("H.W.L", 0, 2) + block("H.W.L", 1, 1) +
                                  "NOTE 3\r\n1 0\r\n0 2\r\n" + cp932(joint1) + "\r\n" + cp932(joint2) + "\r\n0 1\r\n" +
                                  cp932(joint1) + "\r\n");
    qpx::frmKek k(app.path().string());
    ASSERT_TRUE(msg.shown().empty());
    const struct {
        const char* title;
        QString line;
    } pages[] = {
        {"H.W.L  波圧作用時  波の山が作用（揚圧力が作用）", {}},
        {"H.W.L  波圧作用時  波の谷が作用",
         QString::fromStdString("報告書で OUT の照査：" + joint1 + "、" + joint2)},
        {"H.W.L  地震時  港外側から作用", QString::fromStdString("報告書で OUT の照査：" + joint1)},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.title);
        EXPECT_EQ(k.lblTitle->Caption(), QString::fromUtf8(p.title));
        EXPECT_EQ(k.lblOut->Caption().remove(QLatin1Char('\n')), p.line);
        EXPECT_EQ(k.lblOut->isVisibleTo(&k), !p.line.isEmpty());
        EXPECT_EQ(k.lblOut->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        k.Cmd_P[0]->click();
    }
    // Back to a page without: the line goes.
    k.Cmd_P[1]->click();
    k.Cmd_P[1]->click();
    k.Cmd_P[1]->click();
    EXPECT_FALSE(k.lblOut->isVisibleTo(&k));
}

// A file of an older generator, without the section, shows its pages without line or uplift.
TEST_F(ResultWindowNotes, FileWithoutTheSectionReads) {
    app.write("CW_KEKKA.DAT", "1 2\r\n" + block("H.W.L", 0, 1) + "\r\n");
    qpx::frmKek k(app.path().string());
    EXPECT_TRUE(msg.shown().empty());
    EXPECT_EQ(k.PageCount(), 1);
    EXPECT_EQ(k.lblTitle->Caption(), "H.W.L  波圧作用時  波の山が作用");
    EXPECT_FALSE(k.lblOut->isVisibleTo(&k));
}

// A section that is there but not as the generator writes it is refused naming its line: a
// page whose failing checks were lost would look all clear.
TEST_F(ResultWindowNotes, MalformedSectionIsRefused) {
    const std::string blocks = "2 2\r\n" + block("H.W.L", 0, 1) + block("L.W.L", 0, 2);   // lines 1 to 19
    auto at = [](int line, const std::string& why) {
        return "計算結果ファイル(CW_KEKKA.DAT)の" + std::to_string(line) + "行目：" + why;
    };
    const struct {
        std::string section;
        int line;
        std::string why;
    } cases[] = {
        {"NOTE 1\r\n0 0\r\n", 20, "値[NOTE 1]がNOTE 2ではありません"},                // another count than the cases
        {"NOTE\r\n0 0\r\n0 0\r\n", 20, "値[NOTE]がNOTE 2ではありません"},
        {"note 2\r\n0 0\r\n0 0\r\n", 20, "値[note 2]がNOTE 2ではありません"},
        {"NOTE 2\r\n0 0\r\n", 22, "ファイルが途中で終わっています"},                // a case short
        {"NOTE 2\r\n2 0\r\n0 0\r\n", 21, "値[2]は0、1のどれでもありません"},         // an uplift flag never written
        {"NOTE 2\r\n0 -1\r\n0 0\r\n", 21, "値[-1]が0から64の範囲にありません"},
        {"NOTE 2\r\n0 65\r\n0 0\r\n", 21, "値[65]が0から64の範囲にありません"},        // more checks than the room
        {"NOTE 2\r\n0 1x\r\n0 0\r\n", 21, "値[1x]が数値ではありません"},
        {"NOTE 2\r\n0 0 0\r\n0 0\r\n", 21, "余分な値[0]があります"},
        {"NOTE 2\r\n0 2\r\nA\r\n0 0\r\n", 24, "ファイルが途中で終わっています"},    // the next case line taken as a check, then short
        {"NOTE 2\r\n0 1\r\n\r\n0 0\r\n", 22, "照査の行が空です"},     // an empty check
        {"NOTE 2\r\n0 1\r\n   \r\n0 0\r\n", 22, "照査の行が空です"},  // a check of blanks
        {"NOTE 2\r\n0 0\r\n0 1\r\n\t \r\n", 23, "照査の行が空です"},
        {"NOTE 2\r\n0 0\r\n0 0\r\n0 0\r\n", 23, "データの終わりの後に値[0]があります"},  // something after the section
        {"NOTE 2\r\n0 0\r\n0 0\r\nNOTE 2\r\n", 23, "データの終わりの後に値[NOTE]があります"},
        // Cut inside its last line: the last check may have lost its verdict, the last count
        // its digits, though what is left reads as a whole line.
        {"NOTE 2\r\n0 0\r\n0 1\r\n" + cp932("杭 せん断〔波の谷〕 1.514"), 23, "行末の改行がありません"},
        {"NOTE 2\r\n0 0\r\n0 1\r\n" + cp932("杭 せん断〔波の谷〕 1.514 > 1.000 OUT") + "\r", 23, "行末の改行がありません"},
        {"NOTE 2\r\n0 0\r\n0 0", 22, "行末の改行がありません"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        app.write("CW_KEKKA.DAT", blocks + c.section);
        const std::size_t before = msg.shown().size();
        qpx::frmKek k(app.path().string());
        ASSERT_EQ(msg.shown().size(), before + 1);
        EXPECT_EQ(msg.shown().back().text, QString::fromStdString(at(c.line, c.why)));
        EXPECT_EQ(k.txtPage->Text(), "0/0");
    }
    // The room's count of checks, and empty lines after the section, read.
    std::string full = blocks + "NOTE 2\r\n0 64\r\n";
    for (int i = 0; i < 64; ++i) full += "X\r\n";
    app.write("CW_KEKKA.DAT", full + "1 0\r\n\r\n\r\n");
    const std::size_t before = msg.shown().size();
    qpx::frmKek k(app.path().string());
    EXPECT_EQ(msg.shown().size(), before);
    EXPECT_EQ(k.PageCount(), 2);
}

// On a narrow page the red line breaks only at a blank inside a check or after the "、" between
// two, never inside a word (「照／査」, 「〔波の／山〕」); the table's rows keep their height
// whether the page has no line, a short one or a long one.
TEST_F(ResultWindowNotes, NarrowPageBreaksBetweenWordsAndRowsKeepTheirHeight) {
    const std::vector<std::string> checks = {
        "杭とフーチングの結合 前杭 押し込み力／引き抜き力に対する照査 l 1.318 > 1.200 (m) OUT",
        "疲労限界状態の検討 曲げ コンクリート〔波の山〕 1.050 > 1.000 OUT",
        "杭応力の算定 〔継手位置〕 後杭 σ/σca + σbc/σba 1.122 > 1.000 OUT",
    };
    std::string many = std::to_string(checks.size()) + "\r\n";
    for (const std::string& c : checks) many += cp932(c) + "\r\n";
    app.write("CW_KEKKA.DAT", "3 2\r\n" + block("H.W.L", 0, 1) + block("H.W.L", 0, 2) + block("L.W.L", 0, 1) +
                                  "NOTE 3\r\n0 0\r\n0 " + many + "0 1\r\n" + cp932(checks[1]) + "\r\n");
    qpx::frmKek k(app.path().string());
    k.show();
    k.resize(k.minimumSizeHint().width(), k.height());
    QCoreApplication::processEvents();
    // Every word the line may not break inside, and the places it may break after.
    QStringList words;
    for (const std::string& c : checks) words << QString::fromStdString(c).split(QLatin1Char(' '));
    auto rows = [&] {
        std::vector<int> h;
        for (const vbui::Label* l : {k.lblTitle, k.lbl_val[1], k.lbl_val[5], k.lbl_val[8], k.lbl_val[9], k.lbl_val[13]})
            h.push_back(l->height());
        return h;
    };
    const std::vector<int> first = rows();
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        k.layout()->activate();
        EXPECT_EQ(rows(), first);
        const QStringList lines = k.lblOut->Caption().split(QLatin1Char('\n'));
        if (page == 0) {
            EXPECT_FALSE(k.lblOut->isVisibleTo(&k));
        }
        if (page == 1) {
            EXPECT_GE(lines.size(), 3);   // the page is narrow: the line takes several
        }
        for (int i = 0; i + 1 < lines.size(); ++i) {
            SCOPED_TRACE(lines[i].toStdString());
            EXPECT_TRUE(lines[i].endsWith(QLatin1Char(' ')) || lines[i].endsWith(QStringLiteral("、")) ||
                        lines[i].endsWith(QStringLiteral("：")));
            EXPECT_LE(k.lblOut->fontMetrics().horizontalAdvance(lines[i].trimmed()), k.lblOut->width());
        }
        for (const QString& w : words) {
            if (page == 1) {
                EXPECT_TRUE(k.lblOut->Caption().contains(w)) << w.toStdString();
            }
        }
        k.Cmd_P[0]->click();
    }
    // The report's symbols in a face where l, I and 1 are three glyphs.
    const QFontMetrics fm = k.lblOut->fontMetrics();
    EXPECT_NE(QFontInfo(k.lblOut->font()).family(), QFontInfo(QFont()).family());
    EXPECT_FALSE(fm.boundingRect(QStringLiteral("l")) == fm.boundingRect(QStringLiteral("1")) &&
                 fm.boundingRect(QStringLiteral("l")) == fm.boundingRect(QStringLiteral("I")));
}

// "Ra = ... ≧" stands on one line, R below it.
TEST_F(ResultWindowNotes, RaAndItsSignOnOneLine) {
    app.write("CW_KEKKA.DAT", "1 2\r\n" + block("H.W.L", 0, 1));
    qpx::frmKek k(app.path().string());
    k.layout()->activate();
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        const vbui::Label* ra = k.lbl_val[static_cast<std::size_t>(10 + 4 * p)];
        const vbui::Label* r = k.lbl_val[static_cast<std::size_t>(11 + 4 * p)];
        const vbui::Label* sign = k.lbl_val[static_cast<std::size_t>(12 + 4 * p)];
        EXPECT_EQ(ra->Caption(), "Ra = 1514.100");
        EXPECT_EQ(sign->Caption(), "≧");
        EXPECT_EQ(r->Caption(), "R = 900.000");
        auto top = [&](const QWidget* w) { return w->mapTo(&k, QPoint(0, 0)).y(); };
        auto left = [&](const QWidget* w) { return w->mapTo(&k, QPoint(0, 0)).x(); };
        EXPECT_EQ(top(sign), top(ra));
        EXPECT_GT(left(sign), left(ra));
        EXPECT_GE(top(r), top(ra) + ra->height());
    }
}

}  // namespace

#ifdef QPX_BIN_DIR
namespace {

// The template through the real chain: its pile-head joint fails in the three crest cases (the
// report's joint chapter prints σch 9.71 > 7.20 and 15.24 > 7.20 OUT at H.H.W.L), which the
// window's pages of those cases say; the trough cases, where an uplift acts, say that instead.
class ResultWindowChain : public MainFixture {
protected:
    void SetUp() override {
        MainFixture::SetUp();
        copyRunPrograms();
    }
    vbui::FakeClock clock{QDateTime(QDate(2009, 1, 8), QTime(5, 7, 3))};
    vbui::ScopedService<vbui::ClockService> useClock{clock};
};

TEST_F(ResultWindowChain, TemplateShowsTheFailingJointOnItsCases) {
    start();
    std::vector<std::pair<QString, QString>> pages;   // caption, red line ("" when hidden)
    vbui::FakeDialogRunner runner([&](QDialog& d) {
        auto* k = qobject_cast<qpx::frmKek*>(&d);
        ASSERT_NE(k, nullptr);
        for (int i = 0; i < k->PageCount(); ++i) {
            pages.emplace_back(k->lblTitle->Caption(),
                               k->lblOut->isVisibleTo(k) ? k->lblOut->Caption().remove(QLatin1Char('\n')) : QString());
            k->Cmd_P[0]->click();
        }
    });
    vbui::ScopedService<vbui::DialogRunner> use(runner);
    w->mnuRunCal_Click();
    ASSERT_TRUE(msg.shown().empty()) << msg.shown()[0].text.toStdString();
    ASSERT_EQ(pages.size(), 8u);
    auto joint = [](const char* front, const char* rear) {
        return QString::fromUtf8("報告書で OUT の照査：杭とフーチングの結合 前杭 水平支圧応力度 σch ") + front +
               QString::fromUtf8(" > 7.20 (N/mm2) OUT、杭とフーチングの結合 後杭 水平支圧応力度 σch ") + rear +
               " > 7.20 (N/mm2) OUT";
    };
    const std::pair<const char*, QString> want[8] = {
        {"H.H.W.L  波圧作用時  波の山が作用", joint("9.71", "15.24")},
        {"H.H.W.L  波圧作用時  波の谷が作用（揚圧力が作用）", {}},
        {"H.W.L  波圧作用時  波の山が作用", joint("9.63", "15.21")},
        {"H.W.L  波圧作用時  波の谷が作用（揚圧力が作用）", {}},
        {"L.W.L  波圧作用時  波の山が作用", joint("8.52", "14.46")},
        {"L.W.L  波圧作用時  波の谷が作用（揚圧力が作用）", {}},
        {"H.H.W.L  地震時  港外側から作用", {}},
        {"H.H.W.L  地震時  港内側から作用", {}},
    };
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pages[i].first, QString::fromUtf8(want[i].first));
        EXPECT_EQ(pages[i].second, want[i].second);
    }
}

}  // namespace
#endif

// The largest and the most negative figures a page can carry show whole in their cells: a ratio
// of 999.999, a tension of 99999.9, a negative displacement and force, an Ra of 10403.8. The
// window never narrows a cell below its text, however narrow it is made; the cells of a column
// stand at one left edge, and Ra and R at one.
TEST_F(ResultWindowNotes, ExtremeFiguresShowWholeInTheirCells) {
    const std::string extreme = std::string(70, '=') +
                                "\r\nH.H.W.L.\r\n1.800000 0 1\r\n"
                                "0 999.999000 1.000000 0.000000 185.000000\r\n"
                                "1 0.500000 1.000000 99999.900000 -185.000000\r\n"
                                "-12345.678000\r\n0.500000\r\n"
                                "0 10403.800000 -99999.999000 2.500000 25595.800000 -0.005000 413.900000\r\n"
                                "1 -10403.800000 99999.999000 2.500000 25595.800000 999.999000 413.900000\r\n";
    app.write("CW_KEKKA.DAT", "1 2\r\n" + extreme);
    qpx::frmKek k(app.path().string());
    ASSERT_TRUE(msg.shown().empty());
    k.show();
    const struct {
        std::size_t cell;
        const char* text;
    } cells[] = {
        {1, "999.999"},       {2, "1.000"},        {5, "99999.9"},        {6, "-185.0"},
        {8, "-12345.678"},    {10, "Ra = 10403.800"}, {11, "R = -99999.999"}, {14, "Ra = -10403.800"},
        {15, "R = 99999.999"},
    };
    auto left = [&](const QWidget* w) { return w->mapTo(&k, QPoint(0, 0)).x(); };
    for (const int width : {k.sizeHint().width(), 120}) {
        SCOPED_TRACE(width);
        k.resize(width, k.height());
        QCoreApplication::processEvents();
        k.layout()->activate();
        for (const auto& c : cells) {
            SCOPED_TRACE(c.text);
            const vbui::Label* l = k.lbl_val[c.cell];
            EXPECT_EQ(l->Caption(), QString::fromUtf8(c.text));
            EXPECT_GE(l->contentsRect().width(), l->fontMetrics().horizontalAdvance(l->Caption()));
        }
        EXPECT_EQ(left(k.lbl_val[1]), left(k.lbl_val[5]));
        EXPECT_EQ(left(k.lbl_val[2]), left(k.lbl_val[6]));
        EXPECT_EQ(left(k.lbl_val[10]), left(k.lbl_val[11]));
        EXPECT_EQ(left(k.lbl_val[14]), left(k.lbl_val[15]));
    }
}

// A value a hair's breadth from its limit shows its side in the cells as the pages print it: the
// cell's decimals and as many more as tell it from its limit, with the sign the verdict gives
// (a value equal to its limit passes). Each page's row of the front pile, rear pile and the
// bearing rows of the front pile. The sign and the colour are the verdict the file carries.
TEST_F(ResultWindowNotes, ValuesAtTheirLimitsShowTheirSide) {
    auto page = [](const char* front, const char* rear, const char* bearing) {
        return std::string(70, '=') + "\r\nH.W.L\r\n1.800000 0 1\r\n" + front + "\r\n" + rear +
               "\r\n0.5\r\n0.5\r\n" + bearing + "\r\n0 1514.1 900.0 2.5 3785.25 2.3 50.0\r\n";
    };
    app.write("CW_KEKKA.DAT",
              "2 2\r\n" +
                  page("0 0.999950 1.000000 0 0", "0 1.000001 1.000000 0 0",
                       "0 1514.100000 1514.1000004 2.5 3785.25 2.3 50.0") +
                  page("0 1.000073 1.000000 0 0", "1 2.0 1.0 277.4999999 277.500000",
                       "0 1514.100000 1514.100000 2.5 3785.25 2.3 50.0"));
    qpx::frmKek k(app.path().string());
    ASSERT_TRUE(msg.shown().empty());
    const struct {
        std::size_t value, sign, limit;
        const char *v, *s, *l;
    } pages[2][3] = {
        {{1, 3, 2, "0.99995", "≦", "1.000"}, {5, 7, 6, "1.000001", "＞", "1.000"},
         {11, 12, 10, "R = 1514.1000004", "＜", "Ra = 1514.100"}},
        // The rear pile's cell is its tension's, whose verdict holds whatever its ratio.
        {{1, 3, 2, "1.0001", "＞", "1.000"}, {5, 7, 6, "277.4999999", "≦", "277.5"},
         {11, 12, 10, "R = 1514.100", "≧", "Ra = 1514.100"}},
    };
    for (const auto& rows : pages) {
        for (const auto& c : rows) {
            SCOPED_TRACE(c.v);
            EXPECT_EQ(k.lbl_val[c.value]->Caption(), QString::fromUtf8(c.v));
            EXPECT_EQ(k.lbl_val[c.sign]->Caption(), QString::fromUtf8(c.s));
            EXPECT_EQ(k.lbl_val[c.limit]->Caption(), QString::fromUtf8(c.l));
            const bool ng = QString::fromUtf8(c.s) == QStringLiteral("＞") || QString::fromUtf8(c.s) == QStringLiteral("＜");
            EXPECT_EQ(k.lbl_val[c.value]->palette().color(QPalette::WindowText), ng ? QColor(255, 0, 0) : QColor(0, 0, 255));
        }
        k.Cmd_P[0]->click();
    }
}

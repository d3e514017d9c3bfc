// Pages 7 and 8 used to the end: what the user typed is in the saved file, comes back when the
// file is opened, and is what the calculation reads.
#include "Page78Fixture.h"

#include "SoilGrids.h"

#include <filesystem>
#include <functional>

using namespace qpx_test_page78;
using namespace qpx::pages;

namespace {

using Pages78User = Page78Fixture;

TEST_F(Pages78User, SavedReopenedAndCalculated) {
    TestMain& m = startPages();
    m.show();
    user::press(*m.Toolbar2, "dosou");
    Page7& p7 = page7();
    user::chooseTab(m.tab_gm(6), 1);
    vbui::ZorGrid& rear = p7.ZFLG_Doso(1);
    const int row = m.Project().SoilProfile[1].count + 1;  // a new layer after the last
    ASSERT_TRUE(rear.userEdit(row, 1, "-25.5"));  // a bearing layer the rear pile reaches
    ASSERT_TRUE(rear.userEdit(row, 2, "12.25"));
    ASSERT_TRUE(rear.userEdit(row, kFrictionCol, "支持地盤"));
    ASSERT_TRUE(rear.userEdit(row, kMethodCol, "5"));
    ASSERT_TRUE(rear.userEdit(row, 6, "38"));
    ASSERT_TRUE(rear.userEdit(row, kE0Col, "5600"));
    typeAndLeave(p7.txt_gm16(6), "-4.5");
    user::press(*m.Toolbar2, "gairyoku");
    Page8& p8 = page8();
    typeAndLeave(p8.txt_gm11(5), "係船柱");
    typeAndLeave(p8.txt_gm11(8), "-12.5");

    saveNewReopen("soil.qz2");
    user::press(*m.Toolbar2, "dosou");
    EXPECT_EQ(rear.Cell(row, 1), "-25.500");
    EXPECT_EQ(rear.Cell(row, kFrictionCol), "支持地盤");
    EXPECT_EQ(rear.Cell(row, kE0Col), "5600.0");
    EXPECT_EQ(p7.txt_gm16(6).Text(), "-4.500");
    user::press(*m.Toolbar2, "gairyoku");
    EXPECT_EQ(p8.txt_gm11(5).Text(), "係船柱");
    EXPECT_EQ(p8.txt_gm11(8).Text(), "-12.500");

    // The run writes the calculation input from the model.
    typeAndLeave(p8.txt_gm11(1), "3.25");
    const std::string cal = runCalculation();
    // The layer line: level, C0, k, friction, K method, N, and E0 for method 5.
    EXPECT_NE(cal.find(" -25.500  12.250   0.000   3   5  38          5600.0\r\n"), std::string::npos);
    EXPECT_NE(cal.find("3.250"), std::string::npos);
    EXPECT_EQ(m.Project().ExtForceV[0], 3.25);
    EXPECT_EQ(m.Project().ExtForceName[1], "係船柱");
}

// Values the pages take but the calculation input cannot hold are refused with a message
// before anything is written: a name that would read as a label line, a name longer than typing
// allows and a side of 16 layers, both from a file.
TEST_F(Pages78User, BadValuesRefusedBeforeASave) {
    startPages();
    struct Case {
        const char* name;
        std::function<void(qpx::ProjectData&)> model;
        const char* page;
        std::function<void()> act;
        std::string message;
    };
    const Case cases[] = {
        // Typed, such a name is refused at once; from a file, the commit before the save refuses it.
        {"NameStartingWithADollar", [](qpx::ProjectData& d) { d.ExtForceName[0] = "$係留力"; }, "gairyoku", {},
         "の先頭には「$」を使えません"},
        {"NameOf40BytesFromAFile",
         [](qpx::ProjectData& d) { d.ExtForceName[1] = "外力の名称外力の名称外力の名称外力の名称"; }, "gairyoku", {},
         "その他外力の名称(地震時)が半角19文字（19バイト）を超えています。"},
        {"SixteenLayersFromAFile",
         [](qpx::ProjectData& d) {
             d.SoilProfile[1].count = 16;
             for (int i = 0; i < 16; ++i) d.SoilProfile[1].level[i] = -i;
         },
         "dosou", {}, "土層数(後杭側)が15を超えています。"},
    };
    const qpx::ProjectData templ = w->Project();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qpx::ProjectData d = templ;
        if (c.model) c.model(d);
        showModelOn(d, c.page);
        if (c.act) c.act();
        const std::filesystem::path path = app / (std::string(c.name) + ".qz2");
        dialogs.chooseNext(QString::fromStdString(path.string()));
        const size_t before = msg.shown().size();
        w->mnuFileSaveAs->trigger();
        EXPECT_FALSE(std::filesystem::exists(path));
        ASSERT_EQ(msg.shown().size(), before + 1);
        EXPECT_NE(msg.shown().back().text.toStdString().find(c.message), std::string::npos)
            << msg.shown().back().text.toStdString();
        EXPECT_TRUE(w->State().ProjectDirty || !c.act);
    }
}

}  // namespace

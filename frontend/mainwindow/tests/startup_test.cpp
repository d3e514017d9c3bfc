// Start-up in a temporary program folder, the second instance, the missing data files and the
// closing with its save question.
#include "MainFixture.h"

#include "File_io.h"
#include "Version.h"

#include <QApplication>
#include <QLocale>
#include <QTest>

using namespace qpx_test_main;

namespace {

std::string here(const qpx_test::TempDir& d) { return d.path().string(); }

// Counts the start-up windows that were shown.
class SplashWatch : public QObject {
public:
    SplashWatch() { qApp->installEventFilter(this); }
    ~SplashWatch() override { qApp->removeEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->objectName() == "frmSplash") ++shown;
        return false;
    }
};

bool splashOnShow() {
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->objectName() == "frmSplash" && t->isVisible()) return true;
    return false;
}

using StartUp = MainFixture;

TEST_F(StartUp, ShowsPageOneOfANewUntitledProject) {
    SplashWatch splash;
    TestMain& m = start();
    ASSERT_TRUE(loaded);
    const qpx::FrontEndState& st = m.State();
    EXPECT_EQ(m.Caption(), "ﾄﾞﾙﾐｱ２ - 無題");
    EXPECT_EQ(st.VersionString, "1.3.0");
    EXPECT_EQ(st.VersionNumber, 2130.0f);
    EXPECT_EQ(st.AppPath, here(app));
    EXPECT_EQ(QDir::currentPath().toStdString(), here(app));
    EXPECT_EQ(st.ProjectFileName, "UNTITLED.CDT");
    // No recent file stored: the user's project folder (the test main names one), not made yet.
    EXPECT_EQ(st.ProjectFolder, qEnvironmentVariable("QPX_DATA_DIR").toStdString() + "/");
    EXPECT_EQ(st.ProjectFolder, st.UserProjectFolder);
    EXPECT_FALSE(std::filesystem::exists(st.ProjectFolder));
    EXPECT_EQ(m.Project(), qpx::File_io::LoadTemplate(st));
    EXPECT_FALSE(st.ProjectDirty);
    EXPECT_FALSE(st.CalcStale);
    EXPECT_TRUE(st.CorrosionCheckOk);
    EXPECT_EQ(m.EditGuard, 0);
    EXPECT_EQ(m.Mouse_sw, -1);
    EXPECT_TRUE(msg.shown().empty());

    // Page 1 on show, shown from the new project; the commit before it found no page.
    EXPECT_EQ(st.CurrentPage, 1);
    EXPECT_EQ(log, (Log{"show 1"}));
    for (int b = 1; b <= 9; ++b) EXPECT_EQ(m.Toolbar2->Buttons(b).Value(), b == 1) << b;
    for (int16_t k = 0; k < 9; ++k) EXPECT_EQ(m.tab_gm(k).Visible(), k == 0) << k;
    EXPECT_FALSE(m.mnuRecentFile(0).isVisible());
    EXPECT_EQ(m.mnuRecentFile(1).Caption(), "RecentFile1");

    // The wave-table row editors cannot be reached; the limit-state tabs are there.
    for (auto [k, t] : {std::pair{1, 1}, {1, 2}, {3, 3}}) {
        EXPECT_FALSE(m.tab_gm(k).TabVisible(t)) << k << "/" << t;
        EXPECT_FALSE(m.tab_gm(k).TabEnabled(t)) << k << "/" << t;
    }
    EXPECT_TRUE(m.tab_gm(0).TabVisible(2));
    EXPECT_TRUE(m.tab_gm(3).TabVisible(2));
    EXPECT_EQ(splash.shown, 1);
    EXPECT_FALSE(splashOnShow());
}

TEST_F(StartUp, DataFolderIsTheFolderOfTheMostRecentFile) {
    settings.SaveSetting("QPX_SI", "Recent Files", "RecentFile1", "/home/eng/port/east.qz2");
    settings.SaveSetting("QPX_SI", "Recent Files", "RecentFile2", "/home/eng/west.qz2");
    TestMain& m = start();
    EXPECT_EQ(m.State().ProjectFolder, "/home/eng/port/");
    EXPECT_TRUE(m.mnuRecentFile(0).isVisible());
    EXPECT_EQ(m.mnuRecentFile(2).Caption(), "/home/eng/west.qz2");
    EXPECT_TRUE(m.mnuRecentFile(2).isVisible());
    EXPECT_FALSE(m.mnuRecentFile(3).isVisible());
}

// Without QPX_DATA_DIR projects go to a folder of the program's name in the desktop's
// documents folder, wherever the user's XDG dirs put that; the first file dialog makes it.
TEST_F(StartUp, UserProjectFolderIsInTheDocumentsFolder) {
    qpx_test::TempDir home;
    home.write("user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/書類\"\n");
    const QByteArray saved[] = {qgetenv("QPX_DATA_DIR"), qgetenv("HOME"), qgetenv("XDG_CONFIG_HOME")};
    qunsetenv("QPX_DATA_DIR");
    qputenv("HOME", QByteArray::fromStdString(home.path().string()));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home.path().string()));
    TestMain& m = start();
    qputenv("QPX_DATA_DIR", saved[0]);
    qputenv("HOME", saved[1]);
    qputenv("XDG_CONFIG_HOME", saved[2]);
    const std::string folder = home.path().string() + "/書類/QPX_Win/";
    EXPECT_EQ(m.State().ProjectFolder, folder);
    EXPECT_FALSE(std::filesystem::exists(folder));
    m.mnuFileSaveAs_Click();  // the dialog is left without a choice
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].initialDir.toStdString(), folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    m.mnuFileNew_Click();  // a new project keeps to the user's folder, not the program folder
    EXPECT_EQ(m.State().ProjectFolder, folder);
}

// Qt's own texts (the buttons of the message boxes, the file dialogs) are Japanese from the
// start, whatever the locale.
TEST_F(StartUp, QtTextsAreJapanese) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    start();
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("はい(&Y)"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("キャンセル"));
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Save As"), QStringLiteral("Save As"));
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "File &name:"), QStringLiteral("File &name:"));
}

TEST_F(StartUp, MissingVersionFileGivesTheBuiltInVersion) {
    std::filesystem::remove(app / "SYSVER.DAT");
    TestMain& m = start();
    EXPECT_EQ(m.State().VersionString, qpx::kBuiltInVersion);
    EXPECT_EQ(m.State().CurrentPage, 1);
    EXPECT_TRUE(msg.shown().empty());
}

TEST_F(StartUp, MissingTemplateIsReportedAndPageOneShowsAnEmptyProject) {
    std::filesystem::remove(app / "NEWFILE.QZ2");
    TestMain& m = start();
    ASSERT_TRUE(loaded);
    ASSERT_EQ(msg.shown().size(), 1u);
    EXPECT_EQ(msg.shown()[0].text.toStdString(), here(app) + "/NEWFILE.QZ2 ﾌｧｲﾙを開けません。");
    EXPECT_EQ(m.Project(), qpx::ProjectData{});
    EXPECT_EQ(m.Caption(), "ﾄﾞﾙﾐｱ２ - 無題");
    EXPECT_EQ(m.State().CurrentPage, 1);
    EXPECT_EQ(log, (Log{"show 1"}));
}

// The outer size is 800 x 600 pixels whatever the screen's twips per pixel.
struct ScreenCase {
    double twipsPerPixel;
    int charWidth;
};
class ScreenStart : public MainFixture, public ::testing::WithParamInterface<ScreenCase> {
protected:
    ScreenStart() : MainFixture(GetParam().twipsPerPixel) {}
};

TEST_P(ScreenStart, WindowIs800By600Pixels) {
    TestMain& m = start();
    EXPECT_EQ(m.frameGeometry().size(), QSize(800, 600));
    EXPECT_EQ(m.State().PreviewFontSize, 9);
    EXPECT_EQ(m.State().PreviewCharWidth, GetParam().charWidth);

    // Both toolbars fit whole: no page button is pushed into an overflow menu.
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    for (vbui::Toolbar* bar : {m.Toolbar1, m.Toolbar2})
        for (int b = 1; b <= bar->ButtonCount(); ++b) {
            QWidget* shown = bar->widgetForAction(&bar->Buttons(b));
            ASSERT_NE(shown, nullptr) << bar->objectName().toStdString() << " " << b;
            EXPECT_TRUE(shown->isVisible()) << bar->objectName().toStdString() << " " << b;
        }
    // The page sits below the bars and inside the window.
    const QRect page(m.tab_gm(0).mapTo(&m, QPoint(0, 0)), m.tab_gm(0).size());
    EXPECT_GE(page.top(), m.Toolbar2->geometry().bottom());
    EXPECT_LE(page.bottom(), m.StatusBar1->geometry().top());
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenStart, ::testing::Values(ScreenCase{15.0, 12}, ScreenCase{12.0, 15}),
                         [](const auto& i) { return "Twips" + std::to_string(int(i.param.twipsPerPixel)); });

class SecondInstance : public MainFixture {
protected:
    SecondInstance() : MainFixture(15.0, true) {}
};

// Counts every use of the settings store.
class CountingSettings : public vbui::FakeSettings {
public:
    int uses = 0;
    QString GetSetting(const QString& a, const QString& s, const QString& k, const QString& f) override {
        ++uses;
        return FakeSettings::GetSetting(a, s, k, f);
    }
    bool SaveSetting(const QString& a, const QString& s, const QString& k, const QString& v) override {
        ++uses;
        return FakeSettings::SaveSetting(a, s, k, v);
    }
    vbui::SettingList GetAllSettings(const QString& a, const QString& s) override {
        ++uses;
        return FakeSettings::GetAllSettings(a, s);
    }
};

TEST_F(SecondInstance, IsRefusedWithItsMessageAndTouchesNothing) {
    CountingSettings counted;
    vbui::ScopedService<vbui::SettingsService> useCounted(counted);
    SplashWatch splash;
    TestMain& m = start();
    EXPECT_FALSE(loaded);
    ASSERT_EQ(msg.shown().size(), 1u);
    EXPECT_EQ(msg.shown()[0].text, "このアプリケーションはすでに開かれています。");
    EXPECT_EQ(msg.shown()[0].title, "ﾛｰﾄﾞｴﾗｰ");
    EXPECT_EQ(msg.shown()[0].style, vbui::vbOKOnly | vbui::vbExclamation);
    EXPECT_EQ(QDir::currentPath(), cwd);
    EXPECT_EQ(m.State().CurrentPage, -1);
    EXPECT_TRUE(m.State().AppPath.empty());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(counted.uses, 0);
    EXPECT_EQ(splash.shown, 0);

    // Its closing neither commits nor asks.
    bool cancel = false;
    m.State().ProjectDirty = true;
    m.Form_QueryUnload(cancel, vbui::vbFormCode);
    EXPECT_FALSE(cancel);
    EXPECT_EQ(msg.shown().size(), 1u);
    EXPECT_TRUE(log.empty());
}

using Closing = MainFixture;

TEST_F(Closing, AnUnchangedProjectClosesWithoutAQuestion) {
    TestMain& m = start();
    m.show();
    EXPECT_TRUE(m.close());
    EXPECT_TRUE(msg.shown().empty());
    EXPECT_EQ(log, (Log{"show 1", "detect 1", "store 1"}));
}

TEST_F(Closing, AnEditOnThePageOnShowBringsTheSaveQuestion) {
    struct Case {
        const char* name;
        int answer;
        bool chooseFile;  // the save dialog's choice after Yes
        bool closes;
        bool written;
    };
    const Case cases[] = {
        {"Cancel", vbui::vbCancel, false, false, false},
        {"No", vbui::vbNo, false, true, false},
        {"YesThenNoFile", vbui::vbYes, false, false, false},  // the save asked for did not happen
        {"YesThenFile", vbui::vbYes, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        TestMain& m = start();
        m.show();
        // Typed on page 1, no page switch: the commit of the closing finds it.
        pages[1]->differs = true;
        msg.answerNext(c.answer);
        const std::string saved = (app / "case.qz2").string();
        if (c.chooseFile) dialogs.chooseNext(QString::fromStdString(saved));
        const size_t before = msg.shown().size();
        EXPECT_EQ(m.close(), c.closes);
        ASSERT_EQ(msg.shown().size(), before + 1);
        const vbui::MsgBoxRequest& q = msg.shown().back();
        EXPECT_EQ(q.text, "データは更新されています。保存しますか？");
        EXPECT_EQ(q.title, "保存確認");
        EXPECT_EQ(q.style, vbui::vbYesNoCancel | vbui::vbExclamation);
        EXPECT_EQ(std::filesystem::exists(saved), c.written);
        EXPECT_EQ(m.isVisible(), !c.closes);
        // Cancel keeps the page on show, its edit stored in the model.
        EXPECT_EQ(m.State().CurrentPage, 1);
        EXPECT_EQ(log, (Log{"show 1", "detect 1", "store 1"}));
        EXPECT_TRUE(m.State().CalcStale);
        w.reset();
    }
}

}  // namespace

// The services behind message boxes, file dialogs, modal windows, settings, help, the
// single-instance guard and the screen, and their test fakes.
#include "dialog_runner.h"
#include "file_dialog.h"
#include "help_window.h"
#include "instance_guard.h"
#include "msgbox.h"
#include "runtime_folder.h"
#include "screen.h"
#include "services.h"
#include "settings.h"
#include "shell.h"

#include "testing.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <filesystem>

using namespace vbui;

// ScopedService puts the fake behind the free MsgBox function for the life of the test. Only the
// first call has a scripted answer, so the second falls back to the button its style makes the
// default.
TEST(MsgBox, FakeGivesScriptedAnswersThenTheDefaultButton) {
    FakeMsgBox fake;
    ScopedService<MsgBoxService> use(fake);
    fake.answerNext(vbCancel);
    EXPECT_EQ(MsgBox("データは更新されています。保存しますか？", vbYesNoCancel + vbExclamation, "保存確認"), vbCancel);
    // The buttons are Yes and No in that order, so vbDefaultButton2 picks vbNo now that the
    // scripted vbCancel is used up.
    EXPECT_EQ(MsgBox("帳票印刷しますか？", vbYesNo + vbQuestion + vbDefaultButton2, "確認"), vbNo);
    // An assertion, not an expectation, because the lines below index into the list.
    ASSERT_EQ(fake.shown().size(), 2u);
    EXPECT_EQ(fake.shown()[0].title, "保存確認");
    EXPECT_EQ(fake.shown()[0].icon(), vbExclamation);
    EXPECT_EQ(fake.shown()[1].buttons(), (std::vector<int>{vbYes, vbNo}));
}

// Both answers are worked out from the style number alone and no box is shown. An escape answer of
// 0 means the box has no button that Escape may stand for.
TEST(MsgBox, DefaultAndEscapeAnswersOfEachButtonSet) {
    struct Case {
        int style, def, esc;
    };
    // The last case asks for a third default button where only Yes and No exist, so the first one,
    // vbYes, is the default. A lone OK button also answers Escape.
    for (const Case k : {Case{vbOKOnly, vbOK, vbOK}, Case{vbOKCancel + vbDefaultButton2, vbCancel, vbCancel},
                         Case{vbYesNoCancel, vbYes, vbCancel}, Case{vbYesNoCancel + vbDefaultButton3, vbCancel, vbCancel},
                         Case{vbYesNo, vbYes, 0}, Case{vbYesNo + vbDefaultButton3, vbYes, 0}}) {
        const MsgBoxRequest r{"", k.style, "", ""};
        EXPECT_EQ(r.defaultAnswer(), k.def) << k.style;
        EXPECT_EQ(r.escapeAnswer(), k.esc) << k.style;
    }
}

// The real box: answered from the keyboard once it is up, as a user would.
TEST(MsgBox, RealBoxAnswersWithTheVbConstantsAndYesNoCannotBeEscaped) {
    struct Case {
        int style;
        std::vector<Qt::Key> keys;  // Escape on a box that cannot be escaped leaves it up
        int answer;
    };
    for (const Case& k : {Case{vbYesNoCancel + vbDefaultButton2 + vbExclamation, {Qt::Key_Return}, vbNo},
                          Case{vbYesNoCancel, {Qt::Key_Escape}, vbCancel},
                          Case{vbOKOnly + vbCritical, {Qt::Key_Escape}, vbOK},
                          Case{vbYesNo + vbQuestion, {Qt::Key_Escape, Qt::Key_Return}, vbYes},
                          Case{vbAbortRetryIgnore + vbDefaultButton2, {Qt::Key_Escape, Qt::Key_Return}, vbRetry}}) {
        QString text;
        bool closedEarly = false;
        // MsgBox blocks until the box is answered, so the keys must be queued before the call. The
        // zero timer fires once the box runs its own event loop, when the box is the active modal
        // widget.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            text = box->text();
            for (Qt::Key key : k.keys) {
                // Checked before each key: for vbYesNo, Escape must leave the box up so that
                // Return can still press the default Yes. If Escape had closed it, this flag would
                // tell.
                if (!box->isVisible()) closedEarly = true;
                QTest::keyClick(box, key);
            }
            // A box still open here would keep the MsgBox call below from returning.
            if (box->isVisible()) box->close();  // the close box: only where Escape works
        });
        EXPECT_EQ(MsgBox("データは更新されています。\r\r保存しますか？", k.style, "確認"), k.answer) << k.style;
        EXPECT_FALSE(closedEarly) << k.style;
        // Each carriage return of the VB text reaches the box as a line feed, so the two in the
        // prompt give one blank line.
        EXPECT_EQ(text, "データは更新されています。\n\n保存しますか？") << k.style;
    }
}

// A VB filter is a run of description|pattern pairs. Each pattern is given in its own case and
// then in the other one, since a case-sensitive file system would otherwise hide files such as
// B.QZ2 from *.qz2.
TEST(FileDialog, VbFiltersBecomeQtFiltersInBothCases) {
    struct Case {
        const char* vb;
        const char* qt;
    };
    // In the first case the pattern list replaces the brackets already in the description, so they
    // don't appear twice. *.* has no letters and stays single, pairs are joined by ;; and an empty
    // pattern leaves empty brackets.
    for (const Case k : {
             Case{"ﾄﾞﾙﾐｱ２ﾌｧｲﾙ (*.qz2)|*.qz2", "ﾄﾞﾙﾐｱ２ﾌｧｲﾙ (*.qz2 *.QZ2)"},
             Case{"データ|*.qz2;*.CDT|すべて (*.*)|*.*", "データ (*.qz2 *.QZ2 *.CDT *.cdt);;すべて (*.*)"},
             Case{"", ""},
             Case{"half|", "half ()"},
         })
        EXPECT_EQ(qtFilterFromVb(QString::fromUtf8(k.vb)), QString::fromUtf8(k.qt)) << k.vb;
}

TEST(FileDialog, FakeGivesChosenPathsAndThenCancels) {
    FakeFileDialog fake;
    ScopedService<FileDialogService> use(fake);
    fake.chooseNext("/data/堤防A.qz2");
    // The arguments are the starting folder, the VB filter and the proposed name. The fake returns
    // the queued path whatever was proposed, and the title is its last part.
    const FileDialogResult r = ShowSave("/data", "*.qz2|*.qz2", "UNTITLED.CDT");
    EXPECT_FALSE(r.cancelled);
    EXPECT_EQ(r.fullPath, "/data/堤防A.qz2");
    EXPECT_EQ(r.fileTitle, "堤防A.qz2");
    // The single queued path is used up, so this call comes back as cancelled.
    EXPECT_TRUE(ShowOpen("/data", "*.qz2|*.qz2").cancelled);
    ASSERT_EQ(fake.requests().size(), 2u);
    EXPECT_TRUE(fake.requests()[0].save);
    EXPECT_EQ(fake.requests()[0].proposedName, "UNTITLED.CDT");
    EXPECT_FALSE(fake.requests()[1].save);
}

TEST(DialogRunner, FakeShowsTheDialogToTheTestAndNeverBlocks) {
    QDialog d;
    bool wasVisible = false;
    // The callback runs inside RunModal while the dialog is shown, so it can look at the dialog
    // and answer it as a user would.
    FakeDialogRunner accepting([&](QDialog& shown) {
        wasVisible = shown.isVisible();
        shown.accept();
    });
    {
        // The inner block takes this fake out again at its end, before the next one is put in.
        ScopedService<DialogRunner> use(accepting);
        EXPECT_EQ(RunModal(d), QDialog::Accepted);
    }
    EXPECT_TRUE(wasVisible);
    // With no callback nobody answers the dialog, so the result is Rejected and the dialog ends
    // hidden. Using the same dialog again also shows that the earlier Accepted does not carry
    // over.
    FakeDialogRunner leaving;
    ScopedService<DialogRunner> use(leaving);
    EXPECT_EQ(RunModal(d), QDialog::Rejected);
    EXPECT_FALSE(d.isVisible());
}

TEST(Settings, IniStoreRoundTripInTheUsersConfigurationFolder) {
    // The real store: the test main points the configuration folder at a private one.
    const QString iniPath = QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath("QPX_SI/QPX_SI.ini");
    // These two checks must come before any save: they need a store without this section, where a
    // read gives the default and the list is empty.
    EXPECT_EQ(GetSetting("QPX_SI", "Recent Files", "RecentFile1", "none"), "none");
    EXPECT_TRUE(GetAllSettings("QPX_SI", "Recent Files").empty());
    const QString p1 = "/home/user/DATA/堤防 R&D.qz2", p2 = "/home/user/DATA/b.QZ2";
    // Characters that the INI file itself gives a meaning to must come back as they went in.
    const QString p3 = " /data/a,b; c=d #1 \\x\"q\" @e.qz2 ";
    // Saved in the order 2, 1, 3 so that the list below, expected as 1, 2, 3, shows key order and
    // not saving order.
    ASSERT_TRUE(SaveSetting("QPX_SI", "Recent Files", "RecentFile2", p2));
    ASSERT_TRUE(SaveSetting("QPX_SI", "Recent Files", "RecentFile1", p1));
    ASSERT_TRUE(SaveSetting("QPX_SI", "Recent Files", "RecentFile3", p3));
    EXPECT_TRUE(QFileInfo::exists(iniPath)) << iniPath.toStdString();
    EXPECT_EQ(GetSetting("QPX_SI", "Recent Files", "RecentFile1"), p1);
    const SettingList all = GetAllSettings("QPX_SI", "Recent Files");
    EXPECT_EQ(all, (SettingList{{"RecentFile1", p1}, {"RecentFile2", p2}, {"RecentFile3", p3}}));
}

TEST(Settings, FakeKeepsSectionsApartAndKeysInOrder) {
    FakeSettings fake;
    ScopedService<SettingsService> use(fake);
    SaveSetting("QPX_SI", "Recent Files", "RecentFile3", "c");
    SaveSetting("QPX_SI", "Recent Files", "RecentFile1", "a");
    // The same kind of key in another section: it must neither join the list of Recent Files nor
    // answer the read of RecentFile2 there.
    SaveSetting("QPX_SI", "Other", "RecentFile2", "x");
    EXPECT_EQ(GetAllSettings("QPX_SI", "Recent Files"), (SettingList{{"RecentFile1", "a"}, {"RecentFile3", "c"}}));
    EXPECT_EQ(GetSetting("QPX_SI", "Recent Files", "RecentFile2", "-"), "-");
}

// Each step adds one file that ranks above those before it, so the answer moves from nothing to
// the .chm file, the index and then the topic page. The pages are looked for in a folder named
// like the .chm file without its extension.
TEST(Shell, HelpOpensTheTopicPageElseTheIndexElseTheFile) {
    qpx_test::TempDir dir;
    const QString chm = QString::fromStdString((dir / "TZN_WIN.chm").string());
    const QString folder = QString::fromStdString((dir / "TZN_WIN").string());
    EXPECT_EQ(helpPage(chm, "はじめに.htm"), "");
    dir.write("TZN_WIN.chm", "x");
    EXPECT_EQ(helpPage(chm, "はじめに.htm"), chm);
    QDir().mkpath(folder);
    dir.write("TZN_WIN/index.html", "x");
    EXPECT_EQ(helpPage(chm, "はじめに.htm"), folder + "/index.html");
    dir.write("TZN_WIN/はじめに.htm", "x");
    EXPECT_EQ(helpPage(chm, "はじめに.htm"), folder + "/はじめに.htm");
}

// The help opens in the program's own window, without a browser: the page shows with its
// Japanese text (the page is UTF-8, as its head says), a link to another page of the help
// follows in the window, and a missing page is named, whether it is the help's topic or a link.
TEST(Shell, HelpShowsInTheProgramsOwnWindowAndNamesAMissingPage) {
    qpx_test::TempDir dir;
    const QString chm = QString::fromStdString((dir / "TZN_WIN.chm").string());
    const QString folder = QString::fromStdString((dir / "TZN_WIN").string());
    const std::unique_ptr<ShellService> shell = ShellService::production();
    // showHelp reports a failure by returning the message, and success by returning an empty
    // string. On failure the window must not come up.
    EXPECT_EQ(shell->showHelp(chm, "はじめに.htm"), "ヘルプ " + folder + "/はじめに.htm が見つかりません。");
    EXPECT_FALSE(HelpWindow::instance().isVisible());

    QDir().mkpath(folder);
    dir.write("TZN_WIN/はじめに.htm",
              "<html><head><meta charset=\"utf-8\"><title>はじめに</title></head><body><p>帳票印刷・計算実行</p>"
              "<a href=\"next.htm\">次</a> <a href=\"gone.htm\">無</a></body></html>");
    dir.write("TZN_WIN/next.htm", "<html><head><meta charset=\"utf-8\"></head><body><p>杭寸法</p></body></html>");
    EXPECT_EQ(shell->showHelp(chm, "はじめに.htm"), "");
    HelpWindow& help = HelpWindow::instance();
    EXPECT_TRUE(help.isVisible());
    EXPECT_TRUE(help.isWindow());
    EXPECT_FALSE(help.testAttribute(Qt::WA_QuitOnClose));   // closing the main window still ends the program
    EXPECT_TRUE(help.browser()->toPlainText().contains("帳票印刷・計算実行")) << help.browser()->toPlainText().toStdString();
    EXPECT_TRUE(help.windowTitle().startsWith("はじめに")) << help.windowTitle().toStdString();

    // The fake must be in place before the dead link is followed, as a real message box would wait
    // for an answer.
    FakeMsgBox msg;
    ScopedService<MsgBoxService> useMsg(msg);
    // Emitting the signal stands in for a mouse click. The link is relative and must be resolved
    // against the help folder.
    emit help.browser()->anchorClicked(QUrl("next.htm"));
    EXPECT_TRUE(help.browser()->toPlainText().contains("杭寸法"));
    EXPECT_TRUE(msg.shown().empty());
    emit help.browser()->anchorClicked(QUrl("gone.htm"));
    ASSERT_EQ(msg.shown().size(), 1u);
    EXPECT_EQ(msg.shown()[0].text, "ヘルプのページ " + folder + "/gone.htm が見つかりません。");
    EXPECT_TRUE(help.browser()->toPlainText().contains("杭寸法"));   // the page on show stays
    delete &help;   // with the fonts of its pages, before the application ends
}

TEST(InstanceGuard, ASecondLockIsRefusedWhileTheFirstLives) {
    qpx_test::TempDir dir;
    const QString folder = QString::fromStdString(dir.path().string());
    // Held by pointer so that the test can end the first lock while the second still lives.
    auto first = std::make_unique<InstanceLock>(folder);
    ASSERT_TRUE(first->acquire());
    EXPECT_TRUE(first->acquire());  // asking again keeps it
    InstanceLock second(folder);
    // Both locks belong to the same process, so the refusal must not depend on the holder being
    // another one. The refused object can try again once the first is destroyed.
    EXPECT_FALSE(second.acquire());
    first.reset();
    EXPECT_TRUE(second.acquire());
}

// Started outside a login session, the front end makes the runtime folder that Qt falls back
// to, private to the user, so that Qt takes it without a warning; a folder the session names is
// kept as it is.
TEST(RuntimeFolder, MadePrivateWhenTheSessionNamesNoneAndKeptWhenItDoes) {
    // Saves a variable when made and puts it back when destroyed, even if the test leaves early.
    // It keeps whether the variable was set at all, since unset and empty differ. The name must
    // stay the first member because the other two are initialised from it.
    struct RestoreEnv {
        const char* name;
        bool set = qEnvironmentVariableIsSet(name);
        QByteArray value = qgetenv(name);
        ~RestoreEnv() { set ? qputenv(name, value) : qunsetenv(name); }
    } restoreRuntime{"XDG_RUNTIME_DIR"}, restoreTmp{"TMPDIR"};
    qpx_test::TempDir tmp;
    const QString tmpPath = QString::fromStdString(tmp.path().string());
    // The fallback folder is made under the temporary folder, so this keeps it inside the test's
    // own one.
    qputenv("TMPDIR", tmpPath.toUtf8());

    qputenv("XDG_RUNTIME_DIR", "/somewhere/else");
    provideRuntimeFolder();
    EXPECT_EQ(qEnvironmentVariable("XDG_RUNTIME_DIR").toStdString(), "/somewhere/else");

    // The first round makes the folder. The second unsets the variable again and must accept the
    // folder already there, with the same name pattern and permissions.
    for (const char* round : {"made", "found again"}) {
        qunsetenv("XDG_RUNTIME_DIR");
        provideRuntimeFolder();
        const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
        EXPECT_EQ(QFileInfo(folder).absolutePath(), QDir(tmpPath).absolutePath()) << round;
        EXPECT_TRUE(QFileInfo(folder).fileName().startsWith("runtime-")) << round;
        // 0700 gives the owner full access and everybody else none.
        EXPECT_EQ(static_cast<int>(std::filesystem::status(folder.toStdString()).permissions()), 0700) << round;

        // Static because a Qt message handler is a plain function pointer: the lambda may capture
        // nothing but can use a static. It outlives each round, hence the clear.
        static QStringList warnings;
        warnings.clear();
        // Installed just around the Qt call that checks the folder, and removed before the checks
        // below, so that only messages from that call are collected.
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { warnings << text; });
        const QString used = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        qInstallMessageHandler(previous);
        EXPECT_EQ(used.toStdString(), folder.toStdString()) << round;
        EXPECT_EQ(warnings.join('\n').toStdString(), "") << round;
    }
}

// At 15 twips per pixel 12000 twips are 800 pixels, and at 12 they are 1000. Back again, 800
// pixels are 12000 and 9600 twips.
TEST(Screen, TwipsToPixelsFollowTheScreen) {
    for (const double tpp : {15.0, 12.0}) {
        FakeScreen screen(tpp);
        ScopedService<ScreenService> use(screen);
        EXPECT_EQ(twipsToPixels(12000), static_cast<int>(12000 / tpp)) << tpp;
        EXPECT_EQ(pixelsToTwips(800), static_cast<int>(800 * tpp)) << tpp;
    }
    // The fakes went out of scope with the loop, so this asks the production service.
    EXPECT_GT(service<ScreenService>().TwipsPerPixelX(), 0.0);  // the real one answers offscreen too
}

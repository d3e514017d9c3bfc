// The command toolbar, the structure-type option menu and the help command of the main window.
#include "frmMain.h"

#include "files.h"
#include "shell.h"
#include "services.h"

#include <QMenu>
#include <QMenuBar>

#include <filesystem>

namespace qpx {

namespace {

// The command toolbar: tooltip and command of each button; no command for a separator.
struct CommandButtonSpec {
    const char* key;
    const char* tooltip;
    void (frmMain::*command)();
};
const CommandButtonSpec kCommandBar[] = {
    {"new", "新規", &frmMain::mnuFileNew_Click},
    {"open", "開く", &frmMain::mnuFileOpen_Click},
    {"save", "上書き保存", &frmMain::mnuFileOver_Click},
    {"sep1", nullptr, nullptr},
    {"run", "計算実行", &frmMain::mnuRunCal_Click},
    {"print", "帳票印刷", &frmMain::mnuFilePrint_Click},
    {"sep2", nullptr, nullptr},
    {"help", "ﾍﾙﾌﾟ", &frmMain::mnuHelpH_Click},
};

const char* const kHelpFile = "TZN_WIN.chm";
const char* const kHelpTopic = "はじめに.htm";

}  // namespace

void frmMain::buildCommandBar() {
    Toolbar1 = new vbui::Toolbar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    for (const CommandButtonSpec& b : kCommandBar) {
        vbui::ToolButton* button = Toolbar1->addButton(QString::fromLatin1(b.key), b.tooltip ? QString::fromUtf8(b.tooltip) : QString(),
                                                       b.command ? vbui::tbrDefault : vbui::tbrSeparator);
        if (b.tooltip) button->setToolTipText(QString::fromUtf8(b.tooltip));
    }
    addToolBar(Toolbar1);
    connect(Toolbar1, &vbui::Toolbar::ButtonClick, this, &frmMain::Toolbar1_ButtonClick);
}

void frmMain::Toolbar1_ButtonClick(vbui::ToolButton* button) {
    const int i = button->Index();
    if (i < 1 || i > int(std::size(kCommandBar))) return;
    if (auto command = kCommandBar[i - 1].command) (this->*command)();
}

void frmMain::buildOptionMenu() {
    QMenu* op = menuBar()->addMenu(QStringLiteral("ｵﾌﾟｼｮﾝ(&O)"));
    op->setObjectName(QStringLiteral("mnuOp"));
    const char* captions[] = {"カーテン式防波堤(&A)", "自立鋼管式防波堤(&B)"};
    for (int16_t i = 0; i < 2; ++i) {
        vbui::Menu* m = mnuOp_CW.add(i, new vbui::Menu(QString::fromUtf8(captions[i]), this));
        m->setCheckedMark(i == 0);
        op->addAction(m);
    }
    mnuOp_CW.connect(&vbui::Menu::Click, this, [this](int16_t i) { mnuOp_CW_Click(i); });
}

void frmMain::mnuOp_CW_Click(int i) {
    if (i < 0 || i > 1) return;
    vbui::Menu& item = mnuOp_CW(int16_t(i));
    item.setCheckedMark(!item.Checked());
    if (item.Checked()) mnuOp_CW(int16_t(1 - i)).setCheckedMark(false);
}

void frmMain::mnuHelpH_Click() {
    // The help ships as the folder of HTML pages named after the help file; either the file or
    // that folder in the program folder gives the full path, else the bare name.
    const std::filesystem::path app = state_.AppPath;
    const bool present = std::filesystem::exists(app / kHelpFile) ||
                         std::filesystem::is_directory(app / std::filesystem::path(kHelpFile).stem());
    const QString file = present ? QString::fromStdString((app / kHelpFile).string()) : QString::fromLatin1(kHelpFile);
    const QString problem = vbui::service<vbui::ShellService>().showHelp(file, QString::fromUtf8(kHelpTopic));
    if (!problem.isEmpty()) ui_.MsgBox(problem.toStdString(), ProgramTitle, MsgButtons::Ok, MsgIcon::Exclamation);
}

}  // namespace qpx

// The file commands of the main window: new, open, save, save as and the recent files. The
// model's file services do the work; the window commits the page on show before each (a refused
// typed value stops the command there, the page on show as it was) and shows page 1 after a new
// or opened project.
#include "frmMain.h"

#include "File_io.h"

#include <QDir>
#include <QMenu>

namespace qpx {

void frmMain::buildFileCommands(QMenu* file) {
    struct Item {
        vbui::Menu*& menu;
        const char* name;
        QString caption;
        void (frmMain::*handler)();
    };
    const Item items[] = {
        {mnuFileNew, "mnuFileNew", QStringLiteral("新規(&N)"), &frmMain::mnuFileNew_Click},
        {mnuFileOpen, "mnuFileOpen", QStringLiteral("開く(&O)..."), &frmMain::mnuFileOpen_Click},
        {mnuFileOver, "mnuFileOver", QStringLiteral("上書き保存(&S)"), &frmMain::mnuFileOver_Click},
        {mnuFileSaveAs, "mnuFileSaveAs", QStringLiteral("名前を付けて保存(&A)..."), &frmMain::mnuFileSaveAs_Click},
    };
    for (const Item& it : items) {
        it.menu = new vbui::Menu(it.caption, this);
        it.menu->setObjectName(QString::fromLatin1(it.name));
        file->addAction(it.menu);
        connect(it.menu, &vbui::Menu::Click, this, it.handler);
    }
    file->addSeparator();
}

void frmMain::showFirstPage() {
    state_.CurrentPage = -1;  // the project was replaced: nothing on show is stored into it
    section_.PointCount = 0;  // no section until page 9 builds one from the new project
    section_.ElementCount = 0;
    vbui::ToolButton& b = Toolbar2->byKey(QStringLiteral("kihon"));
    b.setValue(vbui::tbrPressed);
    Toolbar2_ButtonClick(&b);
}

void frmMain::mnuFileNew_Click() {
    if (!CommitCurrentPage()) return;
    QDir::setCurrent(QString::fromStdString(state_.AppPath));
    File_io::NewFile(project_, state_, ui_);
    showFirstPage();
}

void frmMain::mnuFileOpen_Click() {
    if (!CommitCurrentPage()) return;
    if (File_io::OpenFile(0, "", project_, state_, ui_) < 0) return;
    showFirstPage();
}

void frmMain::mnuFileOver_Click() {
    if (!CommitCurrentPage()) return;
    File_io::SaveFile(project_, state_, ui_);
}

void frmMain::mnuFileSaveAs_Click() {
    if (!CommitCurrentPage()) return;
    File_io::SaveFileAs(project_, state_, ui_);
}

void frmMain::mnuRecentFile_Click(int i) {
    if (!CommitCurrentPage()) return;
    File_io::OpenFile(1, ui_.RecentFileCaption(i), project_, state_, ui_);
    showFirstPage();
}

}  // namespace qpx

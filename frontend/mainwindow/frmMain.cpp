// The main window's construction, its start-up and its closing.
#include "frmMain.h"

#include "File_io.h"
#include "Page1.h"
#include "Page2.h"
#include "Page3.h"
#include "Page4.h"
#include "Page5.h"
#include "Page6.h"
#include "Page7.h"
#include "Page8.h"
#include "PageTable.h"
#include "RunFiles.h"
#include "Texts.h"
#include "VbNumber.h"
#include "Version.h"
#include "frmAbout.h"
#include "frmSplash.h"

#include "alt_letters.h"
#include "app_path.h"
#include "dialog_runner.h"
#include "focus_events.h"
#include "instance_guard.h"
#include "msgbox.h"
#include "screen.h"
#include "services.h"
#include "user_folders.h"
#include "zorgrid.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLayout>
#include <QMenuBar>
#include <QPointer>
#include <QResizeEvent>

#include <stdexcept>

namespace qpx {

namespace {

// The page tab sets' place in the window's client area, in twips.
constexpr int kPageLeft = 60;
constexpr int kPageTop = 1140;
constexpr int kWindowWidthPx = 800;
constexpr int kWindowHeightPx = 600;

}  // namespace

frmMain::frmMain() : ui_(*this, mnuRecentFile) {
    // Alt with a letter of no menu would type the letter into the box that has the cursor.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) vbui::IgnoreUnusedAltLetters(*app);
    ui_.setShowInputItem([this](const InputItem& item) { ShowInputItem(item); });
    setObjectName(QStringLiteral("frmMain"));
    for (auto& b : branches_) b = std::make_unique<EmptyPage>();
    buildMenus();
    buildCommandBar();
    Toolbar2 = new vbui::Toolbar(this);
    Toolbar2->setObjectName(QStringLiteral("Toolbar2"));
    Toolbar2->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Toolbar2->setMovable(false);
    for (const PageSpec& p : Pages())
        Toolbar2->addButton(QString::fromUtf8(p.key), QString::fromUtf8(p.button), vbui::tbrButtonGroup);
    Toolbar2->Buttons(1).setValue(vbui::tbrPressed);
    // The page toolbar has a row of its own below the command toolbar: beside it, the last
    // pages' buttons would drop into an overflow menu of an 800-pixel window.
    addToolBarBreak();
    addToolBar(Toolbar2);
    connect(Toolbar2, &vbui::Toolbar::ButtonClick, this, &frmMain::Toolbar2_ButtonClick);
    StatusBar1 = new vbui::StatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->addPanel(1);
    setStatusBar(StatusBar1);
    buildPages();
    connect(this, &vbui::Form::QueryUnload, this, &frmMain::Form_QueryUnload);
}

frmMain::~frmMain() = default;

void frmMain::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    buildFileCommands(file);
    buildRunCommands(file);
    for (int16_t i = 0; i <= 5; ++i) {
        auto* m = mnuRecentFile.add(i, new vbui::Menu(i == 0 ? QString() : QStringLiteral("RecentFile%1").arg(i), this));
        m->setSeparatorItem(i == 0);
        m->setVisible(false);
        file->addAction(m);
    }
    mnuRecentFile.connect(&vbui::Menu::Click, this, [this](int16_t i) { mnuRecentFile_Click(i); });
    file->addSeparator();
    mnuEnd = new vbui::Menu(QStringLiteral("ﾄﾞﾙﾐｱ２の終了(&X)"), this);
    mnuEnd->setObjectName(QStringLiteral("mnuEnd"));
    file->addAction(mnuEnd);
    connect(mnuEnd, &vbui::Menu::Click, this, &frmMain::mnuEnd_Click);

    QMenu* data = menuBar()->addMenu(QStringLiteral("ﾃﾞｰﾀ入力(&I)"));
    data->setObjectName(QStringLiteral("mnuData"));
    for (int16_t i = 0; i < kPageCount; ++i)
        data->addAction(mnuDataIn.add(i, new vbui::Menu(QString::fromUtf8(Pages()[i].menu), this)));
    mnuDataIn.connect(&vbui::Menu::Click, this, [this](int16_t i) { mnuDataIn_Click(i); });

    buildOptionMenu();
    buildCalcMenu();

    QMenu* help = menuBar()->addMenu(QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    mnuHelpH = new vbui::Menu(QStringLiteral("ﾄﾞﾙﾐｱ２ ﾍﾙﾌﾟ(&M)"), this);
    mnuHelpH->setObjectName(QStringLiteral("mnuHelpH"));
    help->addAction(mnuHelpH);
    connect(mnuHelpH, &vbui::Menu::Click, this, &frmMain::mnuHelpH_Click);
    help->addSeparator();
    mnuHelpV = new vbui::Menu(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(&A)"), this);
    mnuHelpV->setObjectName(QStringLiteral("mnuHelpV"));
    help->addAction(mnuHelpV);
    connect(mnuHelpV, &vbui::Menu::Click, this, &frmMain::mnuHelpV_Click);
}

void frmMain::buildPages() {
    auto* client = new QWidget(this);
    setCentralWidget(client);
    for (int16_t n = 0; n < kPageCount; ++n) {
        auto* tabs = tab_gm.add(n, new vbui::TabSet(client));
        for (const TabSpec& t : Pages()[n].tabs) {
            QWidget* page = nullptr;
            if (t.container) {
                const QString array = QString::fromUtf8(t.container);
                page = fra_.try_emplace(array, array).first->second.add(static_cast<int16_t>(t.index), new vbui::Frame);
            } else {
                page = new QWidget;
            }
            tabs->addTab(QString::fromUtf8(t.caption), page);
            if (n == kPageCount - 1) buildSectionView(page);
        }
    }
    // A number typed into a grid cell is shown in its column's pattern, as a text box shows it.
    vbui::ZorGrid::setFormatter(pages::ReformatText);
    // A typed number cell is taken or refused by the rule of the number boxes, and a list is
    // never cut short without the user's yes.
    vbui::ZorGrid::setNumberCheck(pages::CheckCellNumber);
    vbui::ZorGrid::setEndListQuestion(pages::AskEndList);
    setPageBranch(1, std::make_unique<pages::Page1>(*this));
    setPageBranch(2, std::make_unique<pages::Page2>(*this));
    setPageBranch(3, std::make_unique<pages::Page3>(*this, *tab_gm(2).widget(0), [this] { DrawSuperstructurePreview(); }));
    setPageBranch(4, std::make_unique<pages::Page4>(*this));
    setPageBranch(5, std::make_unique<pages::Page5>(*this));
    setPageBranch(6, std::make_unique<pages::Page6>(*this));
    setPageBranch(7, std::make_unique<pages::Page7>(*this));
    setPageBranch(8, std::make_unique<pages::Page8>(*this));
    tab_gm.connect(&vbui::TabSet::Click, this, [this](int16_t k, int previous) { tab_gm_Click(k, previous); });
    tab_gm.connect(&vbui::TabSet::MouseMove, this, [this](int16_t k, int, int, int, int) { tab_gm_MouseMove(k); });
}

vbui::Frame& frmMain::Container(const char* array, int index) const {
    const auto it = fra_.find(QString::fromUtf8(array));
    if (it == fra_.end()) throw std::logic_error(std::string("no container array ") + array);
    return it->second(static_cast<int16_t>(index));
}

QWidget& frmMain::TabPage(int page, int tab) const {
    QWidget* w = tab_gm(static_cast<int16_t>(page - 1)).widget(tab);
    if (!w) throw std::logic_error("no tab " + std::to_string(tab) + " on page " + std::to_string(page));
    return *w;
}

void frmMain::LimitStateInputs(bool limitState) {
    // Disabling a tab is no focus move of the user's.
    vbui::SuppressFocusEvents quiet;
    limitState_ = limitState;
    tab_gm(0).setTabEnabled(2, limitState);
    tab_gm(3).setTabEnabled(2, limitState);
    if (auto* p5 = dynamic_cast<pages::Page5*>(branches_[4].get())) p5->RebarRatiosEnabled(limitState);
}

void frmMain::placePages() {
    // The tab sets stand at one place of the client area, below the bars; on this platform the
    // bars lie outside the central widget, so the place is taken relative to the window.
    QWidget* client = centralWidget();
    const QPoint origin = client->mapFrom(this, QPoint(vbui::twipsToPixels(kPageLeft), vbui::twipsToPixels(kPageTop)));
    const QPoint at(std::max(0, origin.x()), std::max(0, origin.y()));
    const QSize size(std::max(0, client->width() - 2 * at.x()), std::max(0, client->height() - at.y() - at.x()));
    for (const auto& [n, tabs] : tab_gm) tabs->setGeometry(QRect(at, size));
}

void frmMain::resizeEvent(QResizeEvent* e) {
    vbui::Form::resizeEvent(e);
    if (layout()) layout()->activate();
    placePages();
}

bool frmMain::Form_Load() {
    FrontEndState& st = state_;
    st.CorrosionCheckOk = true;
    // Qt's own buttons and dialogs speak the program's language from the first box on.
    vbui::installQtTranslations();
    if (vbui::service<vbui::InstanceGuard>().anotherInstanceRuns()) {
        anotherInstance_ = true;
        vbui::MsgBox(QStringLiteral("このアプリケーションはすでに開かれています。"), vbui::vbOKOnly | vbui::vbExclamation,
                     QStringLiteral("ﾛｰﾄﾞｴﾗｰ"));
        return false;
    }
    st.AppPath = vbui::dataPath().toStdString();
    st.UserProjectFolder = vbui::userProjectFolder().toStdString() + "/";
    QDir::setCurrent(vbui::dataPath());
    if (vbui::installedLayout()) RunFiles::ReportMissingInstallationFiles(vbui::appPath(), vbui::dataPath(), ui_);
    RunFiles::ReportMissingJapaneseFont(ui_);
    GetSysVer::ReadSysVer(st);
    GetVerNum::CalcVerNum(st);

    QPointer<frmSplash> splash = new frmSplash(QString::fromStdString(st.VersionString));
    splash->show();
    splash->repaint();
    // Let the window system put it on the screen now: the rest of the start-up takes a while.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    sizeWindow();
    preparePages();
    File_io::LoadRecentFiles(ui_);
    EditGuard = 0;
    st.ProjectDirty = false;
    st.CalcStale = false;
    File_io::NewFile(project_, st, ui_);
    showFirstPage();
    Mouse_sw = -1;
    chooseDataFolder();
    // The limit-state tabs stay visible; the design method of page 1 enables them.
    tab_gm(0).setTabVisible(2, true);
    tab_gm(3).setTabVisible(2, true);

    if (splash) splash->close();
    return true;
}

void frmMain::sizeWindow() {
    // 800 x 600 pixels outside, whatever the screen's resolution.
    const vbui::ScreenService& screen = vbui::service<vbui::ScreenService>();
    const int tppX = CInt(screen.TwipsPerPixelX()).value_or(15);
    const int tppY = CInt(screen.TwipsPerPixelY()).value_or(15);
    Resize(kWindowWidthPx * tppX, kWindowHeightPx * tppY);
    state_.PreviewFontSize = 9;
    state_.PreviewCharWidth = CInt(180.0 / screen.TwipsPerPixelX()).value_or(12);  // 9 pt in twips
}

void frmMain::preparePages() {
    vbui::SuppressFocusEvents quiet;
    if (layout()) layout()->activate();
    placePages();
    for (const auto& [n, tabs] : tab_gm) tabs->hide();
    // Every tab container is drawn without a border: the tab around it is the frame.
    for (auto& [name, frames] : fra_)
        for (const auto& [i, f] : frames) f->setBorderless(true);
    // Tabs of row editors of the wave tables that no page ever shows.
    tab_gm(1).setTabEnabled(1, false);
    tab_gm(1).setTabEnabled(2, false);
    tab_gm(1).setTabVisible(1, false);
    tab_gm(1).setTabVisible(2, false);
    tab_gm(3).setTabEnabled(3, false);
    tab_gm(3).setTabVisible(3, false);
}

void frmMain::chooseDataFolder() {
    // The file dialogs open in the folder of the most recent project, else in the user's
    // project folder (never the program folder, which a rebuild or a reinstall replaces).
    const std::string recent = ui_.RecentFileCaption(1);
    if (recent == "RecentFile1") {
        state_.ProjectFolder = state_.UserProjectFolder;
    } else {
        std::string name;
        File_io::SplitPath(recent, state_.ProjectFolder, name);
    }
}

void frmMain::Form_QueryUnload(bool& cancel, int) {
    if (anotherInstance_) return;
    if (waiting_) {
        cancel = true;
        return;
    }
    // A refused typed value keeps the window open, on the box, as any command stops on it.
    if (!CommitCurrentPage() || File_io::ConfirmSave(project_, state_, ui_) == 2) cancel = true;
}

void frmMain::mnuEnd_Click() { Unload(); }

void frmMain::mnuHelpV_Click() {
    frmAbout about(QString::fromStdString(state_.VersionString), this);
    vbui::RunModal(about);
}

}  // namespace qpx

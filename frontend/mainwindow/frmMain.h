// The main window: nine pages on one form, the page toolbar, the data menu and the status bar;
// the start-up and the closing of the front end; the frame of the page transfer and the page
// switch. The pages' own bindings plug in as PageBranch objects.
#pragma once

#include "Dan_draw.h"
#include "PageBranch.h"
#include "PageHost.h"
#include "ProjectData.h"
#include "QtUiPort.h"
#include "SectionMouse.h"

#include "bars.h"
#include "control_array.h"
#include "controls.h"
#include "form.h"
#include "menus.h"
#include "picture_box.h"
#include "tabset.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qpx {

class frmSplash;

class frmMain : public vbui::Form, public pages::PageHost {
    Q_OBJECT
public:
    frmMain();
    ~frmMain() override;

    // The start-up. False when another instance runs: its message has been shown and the
    // caller ends the program without showing this window.
    bool Form_Load();
    // The closing check; sets cancel to keep the window open.
    void Form_QueryUnload(bool& cancel, int reason);

    ProjectData& Project() override { return project_; }
    FrontEndState& State() { return state_; }
    UiPort& Ui() { return ui_; }

    // {====== Page transfer (the three do nothing outside pages 1-8; Detect nothing below 0)
    void ShowPageData(i16& page);
    void DetectPageChanges(i16& page);
    void StorePageData(i16& page);
    // The page's bindings; pages without one show, compare and store nothing.
    void setPageBranch(int page, std::unique_ptr<PageBranch> branch);
    PageBranch& Branch(int page) const { return *branches_.at(static_cast<size_t>(page - 1)); }
    // }======

    // {====== Page switch and commit
    // The commit that every command runs before it reads or replaces the project: the page on
    // show is judged (PageAccepted) and, when accepted, stored. False when it was not: the user
    // has been told, the box shows its previous value with the focus, nothing is stored, and the
    // command must stop there, writing, starting and replacing nothing.
    [[nodiscard]] bool CommitCurrentPage();
    // Whether the page on show may be left: every typed number taken (a refused one is told,
    // shown with its previous value again and given the focus), and no grid row that holds data
    // left out of its list without the user's yes.
    bool PageAccepted();
    void Toolbar2_ButtonClick(vbui::ToolButton* button);
    void mnuDataIn_Click(int i);
    // Shows the page of an input item that a check refused, on the tab that carries it, with
    // the focus on the item (a grid: on its cell).
    void ShowInputItem(const InputItem& item);
    void tab_gm_Click(int k, int previousTab);
    void tab_gm_MouseMove(int k);
    // }======

    // {====== File menu: each command first commits the page on show
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileOver_Click();
    void mnuFileSaveAs_Click();
    void mnuRecentFile_Click(int i);
    // }======

    // {====== Calculation run, result window and printing (each first commits the page)
    void mnuRunCal_Click();
    void mnuRunDisp_Click();
    void mnuFilePrint_Click();
    // True while the run or the print command waits for a program: the window is disabled
    // and closing is refused.
    bool Waiting() const { return waiting_; }
    // }======

    void mnuEnd_Click();
    void mnuHelpH_Click();
    void mnuHelpV_Click();
    void mnuOp_CW_Click(int i);  // structure type: at most one item carries the check mark
    void Toolbar1_ButtonClick(vbui::ToolButton* button);

    // {====== Page 9: zoom and pan of the section view; every operation repaints before it returns
    void pic_gm12_MouseDown(int index, int button, int shift, double x, double y);
    void pic_gm12_MouseMove(int index, int button, int shift, double x, double y);
    void hsb_gm12_Change();
    void vsb_gm12_Change();
    void opt_gm12_Click(int index);
    void opt_gm12_MouseMove(int index);
    void cmd_gm12_Click(int index);
    void cmd_gm12_MouseMove(int index);
    const Dan_draw::ViewWindow& SectionWindow() const { return view_; }
    // }======

    // The container frame of a tab: fra_gm1(4), fra_gm10(5), ...
    vbui::Frame& Container(const char* array, int index) const override;
    QWidget& TabPage(int page, int tab) const override;
    vbui::Panel& GuidePanel() override { return StatusBar1->Panels(1); }
    // The design method's reach beyond page 1: the limit-state tabs of pages 1 and 4 stay
    // visible and take input only under the limit-state method.
    void LimitStateInputs(bool limitState) override;
    // The design method as page 1 last applied it; page 5's rebar ratios follow it.
    bool LimitStateChosen() const override { return limitState_; }
    i16& EditGuardFlag() override { return EditGuard; }

    vbui::ControlArray<vbui::TabSet> tab_gm{QStringLiteral("tab_gm")};
    vbui::Toolbar* Toolbar1 = nullptr;  // the command toolbar
    vbui::Toolbar* Toolbar2 = nullptr;
    vbui::StatusBar* StatusBar1 = nullptr;
    vbui::Menu* mnuFileNew = nullptr;
    vbui::Menu* mnuFileOpen = nullptr;
    vbui::Menu* mnuFileOver = nullptr;
    vbui::Menu* mnuFileSaveAs = nullptr;
    vbui::ControlArray<vbui::Menu> mnuRecentFile{QStringLiteral("mnuRecentFile")};
    vbui::ControlArray<vbui::Menu> mnuDataIn{QStringLiteral("mnuDataIn")};
    vbui::Menu* mnuFilePrint = nullptr;
    vbui::Menu* mnuRunCal = nullptr;
    vbui::Menu* mnuRunDisp = nullptr;
    vbui::Menu* mnuEnd = nullptr;
    vbui::Menu* mnuHelpH = nullptr;
    vbui::Menu* mnuHelpV = nullptr;
    vbui::ControlArray<vbui::Menu> mnuOp_CW{QStringLiteral("mnuOp_CW")};
    vbui::ControlArray<vbui::PictureBox> pic_gm12{QStringLiteral("pic_gm12")};
    vbui::ControlArray<vbui::OptionButton> opt_gm12{QStringLiteral("opt_gm12")};
    vbui::ControlArray<vbui::CommandButton> cmd_gm12{QStringLiteral("cmd_gm12")};
    vbui::ScrollBar* hsb_gm12 = nullptr;
    vbui::ScrollBar* vsb_gm12 = nullptr;

    i16 EditGuard = 0;   // 1 while a LostFocus handler rewrites its own box (elsewhere: Reformatting)
    i16 Disp_mode = -1;  // section view mouse mode: -1 none, 0 zoom in, 1 zoom out
    i16 Mouse_sw = -1;   // section view rubber band: -1 not armed, 0 armed, 1 following the mouse
    i16 Mouse_xa = 0, Mouse_ya = 0;     // the band's first corner (pixels)
    i16 Mouse_xb = 0, Mouse_yb = 0;     // its second corner
    double Mouse_kx = 0, Mouse_ky = 0;  // the first corner in metres, kept across a pan

protected:
    // The drawings of pages 3, 4 and 9; they arrive with the drawing code.
    // Page 3's outline preview: PointWork of page 3 drawn into its pic_gm6.
    virtual void DrawSuperstructurePreview();
    virtual void DrawCurtainPlate();
    virtual void DrawSection();
    // The section view's paint event: the picture is cleared and drawn again.
    void pic_gm12_Paint();

    void resizeEvent(QResizeEvent* e) override;

private:
    void buildMenus();
    void buildPages();
    void buildSectionView(QWidget* page);
    void sectionMouse(const section_mouse::Event& e);
    void scrollBarChanged(vbui::ScrollBar& bar, bool horizontal);
    void clearZoomOptions();
    void placePages();
    void sizeWindow();
    void preparePages();
    void chooseDataFolder();
    void endGridEdits(int page);
    void enableTabContainer(int tabSet, int tab);
    // Shows the tab of input page `page` that holds w; then gives w the cursor.
    void showTabOf(int page, QWidget& w);
    void showControl(int page, QWidget& w);
    // After a page switch: the cursor goes to the page's first control, with its guidance.
    void giveFirstControlTheCursor(vbui::TabSet& shown);
    void buildFileCommands(QMenu* file);
    void showFirstPage();
    void storeCurrentPage();  // the commit's store: change detection, then the store
    class WaitGuard;
    void buildRunCommands(QMenu* file);
    void buildCalcMenu();
    void buildCommandBar();
    void buildOptionMenu();
    bool writeRunFile(const char* name, const std::vector<std::string>& lines);
    bool runStep(const char* program);
    bool refuseLeftOver();
    bool refuseStoppedRunResults();
    bool askStoppedRunPrint();
    bool runChain(class frmMsg& msg);

    ProjectData project_;
    FrontEndState state_;
    Dan_draw::SectionModel section_;  // the section of page 9 as last built
    Dan_draw::ViewWindow view_;       // its visible window and scale
    QtUiPort ui_;
    std::array<std::unique_ptr<PageBranch>, 8> branches_;
    std::map<QString, vbui::ControlArray<vbui::Frame>> fra_;
    bool limitState_ = false;
    bool anotherInstance_ = false;
    bool waiting_ = false;   // a program of the run or the viewer is running
    // The folder of the project whose run made the report set, for the viewer's PDF; "" before
    // a run of this session (the viewer is then told the open project's).
    std::string reportProjectFolder_;
    // The earlier outputs (run_outputs::stayed_text) that the last run could not remove: the run
    // folder then holds part of an earlier report, which neither the print command nor the
    // result window shows. "" once a run has removed them all.
    std::string leftOver_;
    // The program (without ".EXE") at which the last run of this session stopped, by its own
    // refusal, a crash or the user's stop; "" when it ran through or before a run. The run folder
    // then holds that run's files up to the program before it.
    std::string stoppedAt_;
    // The calculation input of the last run that ran through ("" before one, and from the start
    // of a run until it has): the print command warns of changed data only when what the run
    // would write now differs from it, so a choice switched and back changes nothing.
    std::string runInput_;
    std::string calcInputNow() const;
    std::string failure_;    // why the chain stopped: the program's standard error or our own text  // start-up refused this instance: closing does nothing
};

}  // namespace qpx

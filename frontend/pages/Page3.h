// Page 3 of the main window (tab set tab_gm(2), toolbar key "jyoubu", one tab "上部工"): the
// outline of the superstructure's cross-section as corner points in the point grid, the unit
// weights of the superstructure in air and submerged, and a preview of the outline beside the
// grid that follows every edit of a point.
#pragma once

#include "Binding.h"
#include "PageBranch.h"
#include "PageHost.h"
#include "PointGrid.h"

#include "picture_box.h"

#include <QObject>

#include <functional>
#include <vector>

namespace qpx::pages {

class Page3 : public PageBranch {
    // First, as the control arrays below refer into it.
    mutable PageControls controls_;

public:
    // tab: the page of tab_gm(2) that carries the controls; drawPreview: the main window's
    // drawing of PointWork into pic_gm6, run after every edit of a point.
    Page3(PageHost& host, QWidget& tab, std::function<void()> drawPreview);

    void Show() override;
    bool Differs() const override;
    void Judge() override { (void)Differs(); }
    void Store() override;

    // {====== Handlers of the page
    // A user's edit of a cell: the whole grid is read into PointWork and the preview drawn again.
    void ZFLG_Jbk_CellChanged();
    void txt_gm6_LostFocus(int index);
    // Guidance in panel 1 of the status bar: 2 and 3 the unit weights, 0 and 1 the points; any
    // other index leaves the panel as it is.
    void ShowHintGm6(int index);
    // }======

    PageControls& Controls() { return controls_; }
    vbui::ControlArray<vbui::TextBox>& txt_gm6;
    vbui::ControlArray<vbui::Label>& lbl_gm6;
    vbui::ZorGrid* ZFLG_Jbk = nullptr;
    vbui::ControlArray<vbui::PictureBox> pic_gm6{QStringLiteral("pic_gm6")};

    // The page's value of the outline while it is on show: filled from the model by Show,
    // rewritten by every edit of the grid, drawn by the preview, stored by Store.
    PointWorkRec PointWork;

private:
    void build(QWidget& tab);
    void wire();
    GridContext context() const;

    PageHost& host_;
    std::function<void()> drawPreview_;
    QObject context_;       // the receiver of the controls' events
    bool filling_ = false;  // Show is filling the grid: its edits are not the user's
};

}  // namespace qpx::pages

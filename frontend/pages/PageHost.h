// What an input page needs of the main window that carries it: the project model, its tab
// containers, the guidance panel of the status bar, and the effects of a page's rules on other
// pages. The pages know the main window only through this.
#pragma once

#include "ProjectData.h"

class QWidget;

namespace vbui {
class Frame;
class Panel;
}  // namespace vbui

namespace qpx::pages {

class PageHost {
public:
    virtual ~PageHost() = default;
    virtual ProjectData& Project() = 0;
    // The container frame of a tab: fra_gm1(4), fra_gm2(5), ...
    virtual vbui::Frame& Container(const char* array, int index) const = 0;
    // The page of tab `tab` of input page `page` (1-8), for the pages whose tabs have no
    // container frame of their own.
    virtual QWidget& TabPage(int page, int tab) const = 0;
    // Panel 1 of the status bar.
    virtual vbui::Panel& GuidePanel() = 0;
    // The design method of page 1 decides what the limit-state inputs of the main window allow:
    // page 1's tab "条件その３", page 4's tab "波条件〔限界状態用〕" and page 5's rebar ratios.
    virtual void LimitStateInputs(bool limitState) = 0;
    // The design method as page 1 last applied it: true for the limit-state method.
    virtual bool LimitStateChosen() const = 0;
    // EditGuard: 1 while a box's LostFocus handler rewrites its text in its pattern; the Change
    // and option-click handlers of the pages do nothing meanwhile.
    virtual i16& EditGuardFlag() = 0;
};

}  // namespace qpx::pages

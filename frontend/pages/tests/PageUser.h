// What the page tests share: a page shown as after opening a file, a box typed over and left as
// the Tab key leaves it, and the calculation's programs replaced by stand-ins that end at once
// with success.
#pragma once

#include "UserHelpers.h"
#include "frmMain.h"

#include "bars.h"
#include "controls.h"
#include "process.h"
#include "user_input.h"

namespace qpx_test_pages {

// Enters the box, types over its whole text and leaves it, as the Tab key would.
inline void typeAndLeave(vbui::TextBox& box, const QString& text) {
    vbui::user::enter(box);
    vbui::user::type(box, text);
    vbui::user::leave(box);
}

// The page of toolbar key shown from d, as after opening a file: nothing of the page on show
// before is stored, and both change flags are clear.
inline void showAsOpened(qpx::frmMain& w, const char* key, const qpx::ProjectData& d) {
    w.Project() = d;
    w.State().CurrentPage = -1;
    vbui::user::press(*w.Toolbar2, key);
    w.State().ProjectDirty = false;
    w.State().CalcStale = false;
}

// Every program the run starts ends at once with code 0; the run's input files stay for the test.
using ProgramsSucceed = qpx_test_user::NoPrograms;

}  // namespace qpx_test_pages

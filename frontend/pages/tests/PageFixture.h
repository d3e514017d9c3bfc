// What the page tests share: a started main window (MainFixture), the moves of a user on a page
// (show a model as after opening a file, type into a box and leave it), the change flags, the
// guidance panel, and the way to the end of a page's data: saved, reopened and calculated.
#pragma once

#include "MainFixture.h"
#include "PageUser.h"

#include "process.h"
#include "user_input.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace qpx_test_pages {

using namespace qpx_test_main;
namespace user = vbui::user;

class PageFixture : public MainFixture {
protected:
    // The page of the toolbar key shown from d, as after opening a file: nothing of the page
    // before is stored, and both change flags are clear.
    void showModelOn(const qpx::ProjectData& d, const char* key) {
        showAsOpened(*w, key, d);
    }
    QString panel() const { return w->StatusBar1->Panels(1).Text(); }

    // Saves the project under the name in the program folder, starts a new one (on which
    // onNew looks) and opens the saved one again from the recent-file list.
    void saveNewReopen(const char* name, const std::function<void()>& onNew = {}) {
        const std::string path = (app / name).string();
        dialogs.chooseNext(QString::fromStdString(path));
        w->mnuFileSaveAs->trigger();
        ASSERT_TRUE(std::filesystem::exists(path));
        EXPECT_FALSE(w->State().ProjectDirty);
        w->mnuFileNew->trigger();
        if (onNew) onNew();
        w->mnuRecentFile(1).trigger();
        EXPECT_FALSE(w->State().ProjectDirty);
    }

    // Runs the calculation without saving first, the programs being stand-ins that end at once,
    // and returns the calculation input it wrote.
    std::string runCalculation() {
        ProgramsSucceed procs;
        vbui::ScopedService<vbui::ProcessService> use(procs);
        msg.answerNext(vbui::vbNo);  // do not save before the run
        w->mnuRunCal_Click();
        std::ifstream in(app / "TZN_WIN.CAL", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
};

}  // namespace qpx_test_pages

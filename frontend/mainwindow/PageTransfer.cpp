// The frame of the page transfer: which page runs its branch, the change flags, and ending the
// grid edits before a page is read.
#include "frmMain.h"

#include "PageTable.h"

#include "zorgrid.h"

namespace qpx {

namespace {

bool isInputPage(int page) { return page >= 1 && page <= kInputPages; }

}  // namespace

void frmMain::setPageBranch(int page, std::unique_ptr<PageBranch> branch) {
    if (!isInputPage(page) || !branch) return;
    branches_[static_cast<size_t>(page - 1)] = std::move(branch);
}

void frmMain::endGridEdits(int page) {
    // A cell being typed into when the user clicks a toolbar button is still in its editor:
    // commit it, so that the read sees what the user typed.
    for (vbui::ZorGrid* g : tab_gm(static_cast<int16_t>(page - 1)).findChildren<vbui::ZorGrid*>()) g->EndEdit();
}

void frmMain::ShowPageData(i16& page) {
    if (!isInputPage(page)) return;
    branches_[static_cast<size_t>(page - 1)]->Show();
}

void frmMain::DetectPageChanges(i16& page) {
    if (page < 0) return;
    bool changed = false;
    if (isInputPage(page)) {
        endGridEdits(page);
        changed = branches_[static_cast<size_t>(page - 1)]->Differs();
    }
    // Only ever set here; clearing belongs to the save and to the calculation run.
    if (changed) {
        state_.ProjectDirty = true;
        state_.CalcStale = true;
    }
}

void frmMain::StorePageData(i16& page) {
    if (!isInputPage(page)) return;
    endGridEdits(page);
    branches_[static_cast<size_t>(page - 1)]->Store();
}

}  // namespace qpx

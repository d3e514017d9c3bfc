// One input page's branch of the page transfer: the page's own bindings between its controls
// (and the form's working copies) and the project model.
//
// The main window runs the frame around the branches (which page, the change flags, ending
// open grid edits); a branch only moves and compares values. Every value that Store writes is
// compared by Differs in the form in which Store would write it, grids included.
#pragma once

namespace qpx {

class PageBranch {
public:
    virtual ~PageBranch() = default;
    // Model -> controls, working copies and grids.
    virtual void Show() = 0;
    // True when any value Store would write differs from the model.
    virtual bool Differs() const = 0;
    // Controls, working copies and grids -> model, then the page's normalisations.
    virtual void Store() = 0;
    // Judges every typed number of the page as the commit would (a refused one is told, shown
    // with its previous value again and given the focus), storing nothing.
    virtual void Judge() {}
};

// A page whose bindings are not built yet: it shows, compares and stores nothing.
class EmptyPage : public PageBranch {
public:
    void Show() override {}
    bool Differs() const override { return false; }
    void Store() override {}
};

}  // namespace qpx

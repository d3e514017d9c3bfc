// The front end's project-file reader on one file: current and earlier versioned layouts and the
// older product's layout, recognised by content, read on top of the template project (and
// converted to SI where the file is an old gravitational-unit one).
#include "File_io.h"
#include "UiPortFake.h"
#include "harness.h"

namespace {

const qpx::ProjectData& template_project() {
    static const qpx::ProjectData t = [] {
        qpx::FrontEndState st;
        st.AppPath = QPX_BIN_DIR;
        return qpx::File_io::LoadTemplate(st);
    }();
    return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const qpx::ProjectData& templ = template_project();
    fuzz::fresh_folder();
    fuzz::put("PROJECT.QZ2", {reinterpret_cast<const char*>(data), size});
    qpx::ProjectData d = templ;
    qpx::FrontEndState st;
    st.AppPath = QPX_BIN_DIR;
    st.ProjectFileName = "PROJECT.QZ2";
    qpx::UiPortFake ui;
    qpx::File_io::ReadData("PROJECT.QZ2", d, st, ui, templ);
    return 0;
}

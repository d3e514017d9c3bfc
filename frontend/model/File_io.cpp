// Saving the model to a file: atomic replacement, the caption and the file state after a save.
#include "File_io.h"

#include "UiPort.h"
#include "Version.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <string>
#include <unistd.h>

namespace qpx::File_io {

void SplitPath(const std::string& path, std::string& folder, std::string& name) {
    const size_t slash = path.rfind('/');
    folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    name = slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FileStem(std::string_view name) {
    const size_t dot = name.rfind('.');
    return std::string(dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot));
}

std::string TitledCaption(std::string_view name) { return std::string(ProgramTitle) + " - " + FileStem(name); }

bool WriteFileAtomic(const std::string& path, std::string_view bytes) {
    // Write beside the target and rename: a crash or a full disk mid-write must not leave half a
    // project file, and a refused write must leave the old one as it was.
    std::string folder, name;
    SplitPath(path, folder, name);
    // The temporary name is the target's with a dot before and a suffix after; a target whose
    // name is near the file system's limit of 255 bytes gets a short one instead.
    const std::string hidden = "." + name + ".XXXXXX";
    std::string tmp = folder + (hidden.size() <= 255 ? hidden : std::string(".project.XXXXXX"));
    const int fd = mkstemp(tmp.data());
    if (fd < 0) return false;
    bool ok = true;
    size_t done = 0;
    while (ok && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else done += static_cast<size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    // mkstemp makes the file 0600; a project file gets the usual permissions.
    if (ok) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    if (::close(fd) != 0) ok = false;
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) std::remove(tmp.c_str());
    return ok;
}

bool WriteData(const std::string& path, int flag, const ProjectData& d, FrontEndState& st, UiPort& ui) {
    std::string error;
    std::optional<std::string> bytes;
    {
        BusyCursor busy(ui);
        bytes = RenderData(d, static_cast<int>(st.VersionNumber), error, flag);
        if (bytes && !WriteFileAtomic(path, *bytes)) error = path + " ﾌｧｲﾙに書き込めません。";
    }
    if (!error.empty()) {
        ui.MsgBox(error, ProgramTitle, MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    if (flag == kSaveProject) {
        SplitPath(path, st.ProjectFolder, st.ProjectFileName);
        ui.SetCaption(TitledCaption(st.ProjectFileName));
        st.ProjectDirty = false;
        st.ReadWarned = false;  // the file now holds the project
    }
    return true;
}

}  // namespace qpx::File_io

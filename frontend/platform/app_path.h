// The folders of the front end, no trailing "/".
//
// Built, every program and its data files lie in one program folder, the folder of the front
// end's executable (build/bin), and every run works there. Installed (cmake --install), the
// front end lies on the search path (<prefix>/bin), the other programs in a folder of their
// own (<prefix>/libexec/qpx), the data files in another (<prefix>/share/qpx), and the
// installation may be read-only and shared by several users: each user's runs work in a run
// folder of their own under the desktop's data folder (XDG_DATA_HOME, else ~/.local/share).
// An installation is recognised by its data folder beside the executable's folder; the
// relative places come from the build, so a prefix can be moved whole.
//
// The environment variable QPX_APP_DIR names one folder that serves as all three (tests run
// in a temporary program folder).
#pragma once

#include <QString>

namespace vbui {

// Where the other programs are started from.
QString appPath();
// Where the template, the version file, the plot settings and the help lie.
QString dataPath();
// Where a calculation run writes its files and the programs work; it may not exist yet.
QString runPath();
// True when the front end runs from an installation (its folders are apart).
bool installedLayout();

}  // namespace vbui

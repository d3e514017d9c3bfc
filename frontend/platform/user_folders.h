// Where the user's own things go, and the language of Qt's own texts: what the front end and the
// report viewer share (this file's library needs Qt's core only).
//
// Projects live with the user, never in the program folder: a build folder is removed by a
// rebuild or a clean checkout, and an installed program folder is not the user's to write.
#pragma once

#include <QString>

namespace vbui {

// The user's project folder, where the file dialogs start when no recent project names one:
// QPX_DATA_DIR when it is set, else the folder "QPX_Win" inside the desktop's documents folder
// (XDG user dirs; the home's "Documents" when none is configured). Without a trailing "/"; the
// folder is not made here (the first file dialog that needs it makes it).
QString userProjectFolder();

// Loads Qt's own Japanese texts (buttons, file dialogs) into the application, whatever the
// user's locale: the program speaks Japanese only. Once per process; false when Qt's Japanese
// translation is not installed (the texts then stay English).
bool installQtTranslations();

}  // namespace vbui

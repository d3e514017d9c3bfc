// The user's runtime folder when the session names none.
//
// A login session names a private runtime folder in XDG_RUNTIME_DIR; a root shell, a container
// or a remote command often does not. Qt then falls back to "runtime-<user>" in the temporary
// folder and warns on every start, and the front end keeps its single-instance lock there. This
// makes that same folder, private to the user, and names it in XDG_RUNTIME_DIR before the
// application object exists, so that Qt uses it without the warning. Qt's own checks of the
// folder still run: one that belongs to another user is still reported and not used.
#pragma once

namespace vbui {

void provideRuntimeFolder();

}  // namespace vbui

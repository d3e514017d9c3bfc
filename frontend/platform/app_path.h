// The program folder: the folder of the front end's executable, where the other programs,
// the template and every exchanged file lie. The environment variable QPX_APP_DIR overrides
// it (tests run in a temporary program folder). No trailing "/".
#pragma once

#include <QString>

namespace vbui {

QString appPath();

}  // namespace vbui

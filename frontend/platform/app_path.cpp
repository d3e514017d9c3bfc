#include "app_path.h"

#include <QCoreApplication>
#include <QDir>

namespace vbui {

QString appPath() {
    const QString dir = qEnvironmentVariable("QPX_APP_DIR");
    return QDir::cleanPath(dir.isEmpty() ? QCoreApplication::applicationDirPath() : dir);
}

}  // namespace vbui

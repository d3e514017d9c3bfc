// Finding the program folder and the data folders, installed or built.
#include "app_path.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace vbui {

namespace {

QString givenFolder() { return qEnvironmentVariable("QPX_APP_DIR"); }

QString exeFolder() { return QCoreApplication::applicationDirPath(); }

QString installed(const char* relative) { return QDir::cleanPath(exeFolder() + QLatin1Char('/') + QLatin1String(relative)); }

}  // namespace

bool installedLayout() { return givenFolder().isEmpty() && QDir(installed(QPX_INSTALLED_DATA)).exists(); }

QString appPath() {
    if (!givenFolder().isEmpty()) return QDir::cleanPath(givenFolder());
    return installedLayout() ? installed(QPX_INSTALLED_PROGRAMS) : QDir::cleanPath(exeFolder());
}

QString dataPath() {
    if (!givenFolder().isEmpty()) return QDir::cleanPath(givenFolder());
    return installedLayout() ? installed(QPX_INSTALLED_DATA) : QDir::cleanPath(exeFolder());
}

QString runPath() {
    if (!installedLayout()) return appPath();
    // GenericDataLocation is XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                           QStringLiteral("/" QPX_INSTALL_NAME "/run"));
}

}  // namespace vbui

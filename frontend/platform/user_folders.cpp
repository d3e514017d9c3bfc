// The user's project folder, and the language of Qt's own texts.
#include "user_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>

namespace vbui {

QString userProjectFolder() {
    const QString given = qEnvironmentVariable("QPX_DATA_DIR");
    if (!given.isEmpty()) return QDir::cleanPath(given);
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty()) documents = QDir::homePath();
    // The program's own name, not the application name a test or a wrapper may have set.
    return QDir::cleanPath(documents + QStringLiteral("/QPX_Win"));
}

bool installQtTranslations() {
    static QTranslator* loaded = nullptr;
    if (loaded) return true;
    auto* t = new QTranslator(QCoreApplication::instance());
    // qtbase_ja holds the texts of the widgets and dialogs; the locale is named, not taken
    // from the environment, so an English desktop still gets the Japanese buttons.
    if (!t->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    loaded = t;
    return true;
}

}  // namespace vbui

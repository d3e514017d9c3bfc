// Test main of the widget tests (platform layer, main window): offscreen windows, one
// application object, and a private settings, lock, runtime and project folder for each test process, so
// that no test reads or writes the user's settings and parallel tests never share a store.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (!home.isValid()) return 2;
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("QPX_LOCK_DIR", home.filePath(QStringLiteral("run")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());  // private to the user (mode 0700)
    qputenv("QPX_DATA_DIR", home.filePath(QStringLiteral("projects")).toUtf8());  // not the user's documents
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QPX_SI-test"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

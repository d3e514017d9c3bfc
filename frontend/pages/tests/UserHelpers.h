// What the page tests with a shown window share: where the keyboard focus is, a click into a
// control, programs that end at once, and the calculation input a run wrote.
#pragma once

#include "process.h"
#include "services.h"

#include <QApplication>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace qpx_test_user {

// The object name of the control with the keyboard focus.
inline QString focused() {
    QWidget* f = QApplication::focusWidget();
    return f ? f->objectName() : QString();
}

inline void clickInto(QWidget& w) {
    QTest::mouseClick(&w, Qt::LeftButton);
    QApplication::processEvents();  // the deferred select-all of the focus
}

// Every program of the run starts and ends with exit code 0 at once: the test reads only what
// the front end itself wrote.
struct NoPrograms : vbui::ProcessService {
    vbui::RunResult runAndWait(const QString&, const QStringList&, const QStringList&) override {
        vbui::RunResult r;
        r.started = true;
        r.exitCode = 0;
        return r;
    }
    void stop() override {}
};

inline std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

}  // namespace qpx_test_user

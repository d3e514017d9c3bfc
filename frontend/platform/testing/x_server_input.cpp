#include "x_server_input.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QThread>

namespace vbui_test {

void xdo(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    ASSERT_TRUE(p.waitForFinished(10000)) << "xdotool " << args.join(' ').toStdString();
    ASSERT_EQ(p.exitCode(), 0) << "xdotool " << args.join(' ').toStdString() << ": " << p.readAllStandardError().toStdString();
    // The X server has the input; let it reach the windows and their handlers run.
    for (int i = 0; i < 15; ++i) {
        QGuiApplication::sync();
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
}

void clickGlobal(QPoint at) {
    xdo({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
         QStringLiteral("1")});
}

QStringList typingSpeed(const QString& keys) {
    return QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")} +
           keys.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

WindowManager::WindowManager() {
    wm_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    wm_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    started_ = wm_.waitForStarted(5000);
    // It takes the screen over in a few tens of milliseconds; give it ample time.
    for (int i = 0; started_ && i < 50; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
}

WindowManager::~WindowManager() {
    if (!started_) return;
    wm_.terminate();
    if (!wm_.waitForFinished(5000)) {
        wm_.kill();
        wm_.waitForFinished(5000);
    }
}

}  // namespace vbui_test

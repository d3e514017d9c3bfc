// Drives an installed front end without a display or a person, for the installation test.
// Loaded by LD_PRELOAD, it starts with every Qt application of the installation (the front end
// and, through the inherited environment, the viewer the print command starts), watches their
// windows and writes what it sees, one line each, to the file named by QPX_DRIVER_LOG:
//   message <text>          a message box (answered with its default button)
//   result <page>           the result window after a run, its page "1/N" (then closed)
//   viewer <folder> <title> the report viewer, the folder it works in (then closed); a message
//                           box of the viewer is noted and answered as the front end's are
//   printed                 the print command came back
//   done                    the main window was closed
// The front end is asked to run the calculation once its main window is up, to print after the
// result window (unless QPX_DRIVER_PRINT is 0), then to close. Nothing of the product is linked
// in: windows are found by their object and class names.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace {

void note(const QString& line) {
    QFile log(qEnvironmentVariable("QPX_DRIVER_LOG"));
    if (!log.open(QIODevice::Append | QIODevice::Text)) return;
    QString one = line;
    one.replace(QLatin1Char('\n'), QLatin1Char(' '));
    log.write(one.toUtf8() + '\n');
}

QWidget* visibleTopLevel(const char* className) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits(className)) return w;
    return nullptr;
}

QWidget* visibleNamed(const char* objectName) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String(objectName)) return w;
    return nullptr;
}

// Answers a message box on show with its default button, noting its text.
bool answerMessage() {
    auto* box = qobject_cast<QMessageBox*>(visibleTopLevel("QMessageBox"));
    if (!box) return false;
    note(QStringLiteral("message ") + box->text());
    if (QAbstractButton* b = box->defaultButton()) b->click();
    else box->accept();
    return true;
}

// Calls action->trigger() from the event loop, not from inside a timer's slot: the commands
// run event loops of their own, in which the watch timer must go on firing.
void triggerLater(QAction* action, bool* returned) {
    QMetaObject::invokeMethod(
        qApp,
        [action, returned] {
            action->trigger();
            *returned = true;
        },
        Qt::QueuedConnection);
}

class FrontEndDriver : public QObject {
public:
    FrontEndDriver() : QObject(QCoreApplication::instance()) {
        connect(&watch_, &QTimer::timeout, this, &FrontEndDriver::step);
        watch_.start(100);
    }

private:
    void step() {
        if (answerMessage()) return;
        QWidget* main = visibleTopLevel("QMainWindow");
        if (!main) return;
        if (auto* kek = qobject_cast<QDialog*>(visibleNamed("frmKek"))) {
            QString page;
            for (QLineEdit* e : kek->findChildren<QLineEdit*>())
                if (e->isReadOnly()) page = e->text();
            note(QStringLiteral("result ") + page);
            kek->reject();
            return;
        }
        if (stage_ == 0 && main->isEnabled()) {
            stage_ = 1;
            triggerLater(main->findChild<QAction*>(QStringLiteral("mnuRunCal")), &runReturned_);
        } else if (stage_ == 1 && runReturned_) {
            stage_ = 2;
            if (qEnvironmentVariable("QPX_DRIVER_PRINT") == QLatin1String("0")) {
                printReturned_ = true;
            } else {
                triggerLater(main->findChild<QAction*>(QStringLiteral("mnuFilePrint")), &printReturned_);
            }
        } else if (stage_ == 2 && printReturned_) {
            stage_ = 3;
            if (qEnvironmentVariable("QPX_DRIVER_PRINT") != QLatin1String("0")) note(QStringLiteral("printed"));
            note(QStringLiteral("done"));
            main->close();
        }
    }

    QTimer watch_;
    int stage_ = 0;
    bool runReturned_ = false;
    bool printReturned_ = false;
};

class ViewerDriver : public QObject {
public:
    ViewerDriver() : QObject(QCoreApplication::instance()) {
        connect(&watch_, &QTimer::timeout, this, [this] {
            if (answerMessage()) return;
            QWidget* w = visibleTopLevel("QMainWindow");
            if (!w) return;
            watch_.stop();
            note(QStringLiteral("viewer %1 %2").arg(QDir::currentPath(), w->windowTitle()));
            w->close();
        });
        watch_.start(100);
    }

private:
    QTimer watch_;
};

void start() {
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    if (program == QLatin1String("QPX_Win")) new FrontEndDriver;
    else if (program == QLatin1String("VIEWZOR2")) new ViewerDriver;
    else return;
    // A driver that sees nothing it knows must not leave the test waiting.
    QTimer::singleShot(240000, [] {
        note(QStringLiteral("timeout"));
        std::_Exit(3);
    });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(start)

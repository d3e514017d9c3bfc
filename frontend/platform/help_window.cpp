// The program's own help window over the help's local HTML pages.
#include "help_window.h"

#include "msgbox.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace vbui {

namespace {
const char* const kHelpTitle = "ﾍﾙﾌﾟ";
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QString::fromUtf8(kHelpTitle));
    // Closing the main window ends the program, whether the help is open or not.
    setAttribute(Qt::WA_QuitOnClose, false);
    browser_ = new QTextBrowser(this);
    // Links are followed here: a page of the help in this window, anything else outside.
    browser_->setOpenLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::follow);
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? QString::fromUtf8(kHelpTitle) : title + QStringLiteral(" - ") + QString::fromUtf8(kHelpTitle));
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    // A page of text: 720 x 640 where the screen has room.
    const QScreen* on = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize room = on ? on->availableGeometry().size() - QSize(16, 48) : QSize(720, 640);
    resize(QSize(720, 640).boundedTo(room));
}

bool HelpWindow::showPage(const QString& file) {
    const QFileInfo page(file);
    if (!page.isFile() || !page.isReadable()) return false;
    browser_->setSource(QUrl::fromLocalFile(page.absoluteFilePath()));
    show();
    raise();
    activateWindow();
    return true;
}

void HelpWindow::follow(const QUrl& link) {
    const QUrl target = browser_->source().resolved(link);
    if (target.isLocalFile()) {
        if (!QFileInfo(target.toLocalFile()).isFile()) {
            MsgBox(QStringLiteral("ヘルプのページ %1 が見つかりません。").arg(target.toLocalFile()), vbExclamation);
            return;
        }
        browser_->setSource(target);
        return;
    }
    if (!QDesktopServices::openUrl(target))
        MsgBox(QStringLiteral("%1 を開くブラウザを起動できません。").arg(target.toString()), vbExclamation);
}

HelpWindow& HelpWindow::instance() {
    static QPointer<HelpWindow> window;
    if (!window) {
        window = new HelpWindow;
        // It ends with the program's event loop, while the application and its fonts still live.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, window, [] { delete window.data(); });
    }
    return *window;
}

}  // namespace vbui

// The viewer's window and its sheet view: paging, contents, zoom, printing and saving as PDF.
#include "viewer_window.h"

#include "pdf_target.h"
#include "sheet_painter.h"
#include "user_folders.h"
#include "window_keys.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QEvent>
#include <QFileDialog>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QGroupBox>
#include <QAbstractButton>
#include <QScreen>
#include <QScrollArea>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace viewer {

// Screen pixels per sheet unit at 100 %: the sheet at about its paper size on a 96 dpi screen.
constexpr double kScreenScale = 96.0 / 25.4 / geom::kUnitsPerMm;

// The zooms of the list, which the zoom keys and the wheel step through.
constexpr double kZooms[] = {0.25, 0.33, 0.5, 0.67, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};
constexpr double kMinZoom = 0.25, kMaxZoom = 4.0;

// The first window's size where the screen has room, and what a window manager's frame and
// title bar may add to it.
constexpr QSize kFirstSize(1000, 900);
constexpr QSize kFrameAllowance(16, 48);

// Pixels kept free around a fitted sheet, so that its edge shows against the background.
constexpr int kFitMargin = 8;

class SheetView : public QWidget {
public:
    explicit SheetView(QWidget* parent) : QWidget(parent) {}
    void set(const Sheet* sheet, double scale) {
        sheet_ = sheet;
        scale_ = scale;
        setFixedSize(static_cast<int>(std::ceil(geom::kSheetW * scale)), static_cast<int>(std::ceil(geom::kSheetH * scale)));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        if (sheet_) paint_sheet(p, *sheet_, scale_);
    }

private:
    const Sheet* sheet_ = nullptr;
    double scale_ = 1;
};

ViewerWindow::ViewerWindow(Report report, QWidget* parent) : QMainWindow(parent), report_(std::move(report)) {
    // The print and save dialogs are Qt's own: they speak Japanese like the rest of the window.
    vbui::installQtTranslations();
    setWindowTitle(report_.title.empty() ? QStringLiteral("VIEWZOR2")
                                         : QString::fromStdString(report_.title) + QStringLiteral(" - VIEWZOR2"));
    view_ = new SheetView(this);
    scroll_ = new QScrollArea(this);
    scroll_->setWidget(view_);
    scroll_->setAlignment(Qt::AlignHCenter);
    scroll_->setBackgroundRole(QPalette::Dark);
    setCentralWidget(scroll_);

    QToolBar* bar = addToolBar(QStringLiteral("sheets"));
    QAction* prev = bar->addAction(QStringLiteral("前へ"), this, &ViewerWindow::previousSheet);
    prev->setShortcut(QKeySequence::MoveToPreviousPage);
    QAction* next = bar->addAction(QStringLiteral("次へ"), this, &ViewerWindow::nextSheet);
    next->setShortcut(QKeySequence::MoveToNextPage);
    position_ = new QLabel(this);
    bar->addWidget(position_);
    bar->addSeparator();
    QAction* width = bar->addAction(QStringLiteral("幅に合わせる"), this, [this] { setFit(Fit::Width); });
    width->setToolTip(QStringLiteral("用紙の幅をウィンドウに合わせる"));
    QAction* page = bar->addAction(QStringLiteral("ページ全体"), this, [this] { setFit(Fit::Page); });
    page->setToolTip(QStringLiteral("用紙全体をウィンドウに収める"));
    QAction* out = bar->addAction(QStringLiteral("縮小"), this, &ViewerWindow::zoomOut);
    out->setShortcut(QKeySequence::ZoomOut);   // Ctrl+-
    QAction* in = bar->addAction(QStringLiteral("拡大"), this, &ViewerWindow::zoomIn);
    // Ctrl++, and Ctrl+= for the keyboards whose "+" needs Shift over the "=" key.
    in->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    QAction* actual = new QAction(QStringLiteral("100 %"), this);
    actual->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(actual, &QAction::triggered, this, [this] { setZoom(1.0); });
    addAction(actual);
    zoomBox_ = new QComboBox(this);
    zoomBox_->setEditable(true);   // shows a fitted zoom that the list does not hold
    zoomBox_->lineEdit()->setReadOnly(true);
    zoomBox_->setInsertPolicy(QComboBox::NoInsert);
    for (double z : kZooms) zoomBox_->addItem(QStringLiteral("%1 %").arg(std::lround(z * 100)), z);
    connect(zoomBox_, &QComboBox::activated, this, [this](int i) { setZoom(zoomBox_->itemData(i).toDouble()); });
    bar->addWidget(zoomBox_);
    bar->addSeparator();
    QAction* printAct = bar->addAction(QStringLiteral("印刷..."), this, &ViewerWindow::print);
    printAct->setShortcut(QKeySequence::Print);
    bar->addAction(QStringLiteral("PDF保存..."), this, &ViewerWindow::savePdf);
    // Ctrl+Q and Ctrl+W close the viewer, whatever the desktop's own keys for quit and close are.
    QAction* quit = new QAction(this);
    quit->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::CTRL | Qt::Key_W)});
    connect(quit, &QAction::triggered, this, &QWidget::close);
    addAction(quit);

    contents_ = new QTreeWidget(this);
    contents_->setHeaderHidden(true);
    buildContents();
    auto* dock = new QDockWidget(QStringLiteral("目次"), this);
    dock->setWidget(contents_);
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    addDockWidget(Qt::LeftDockWidgetArea, dock);
    connect(contents_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item, int) {
        const size_t k = item->data(0, Qt::UserRole).toULongLong();
        if (k < report_.headings.size()) showSheet(report_.headings[k].sheet, report_.headings[k].y);
    });
    connect(contents_, &QTreeWidget::itemClicked, contents_, &QTreeWidget::itemActivated);
    scroll_->installEventFilter(this);
    scroll_->viewport()->installEventFilter(this);
    fitFirstWindow();
    showSheet(0);
}

// The first window: 1000 x 900 where the screen has room for it, else as much of the screen's
// free area (without its panels) as the window manager's frame leaves, at the top of that area,
// so that the whole window, the end of the scroll bar included, is on the screen.
void ViewerWindow::fitFirstWindow() {
    const QScreen* on = screen();
    if (!on) {
        resize(kFirstSize);
        return;
    }
    const QRect room = on->availableGeometry();
    const QSize size(std::min(kFirstSize.width(), room.width() - kFrameAllowance.width()),
                     std::min(kFirstSize.height(), room.height() - kFrameAllowance.height()));
    resize(size.expandedTo(minimumSizeHint()).boundedTo(room.size()));
    move(room.x() + std::max(0, (room.width() - width() - kFrameAllowance.width()) / 2), room.y());
}

void ViewerWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    take_keyboard(*this);
}

// However the window is closed, the keyboard goes back before it goes, with the keys typed
// after the close (after the click, for its close box): the window stays until the last key the
// server gave it before the keyboard went has been sent on, and is closed again then.
void ViewerWindow::closeEvent(QCloseEvent* event) {
    if (!handback_.handedBack()) handback_.handBack(*this, event->spontaneous(), [this] { close(); });
    if (!handback_.allSentOn()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    if (event->isAccepted()) emit closed();
}

bool ViewerWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scroll_ && event->type() == QEvent::Resize && fit_ != Fit::None) applyFit();
    if (watched == scroll_->viewport() && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            // One step a notch (120); a touchpad's small turns add up to one.
            wheel_ += wheel->angleDelta().y();
            while (wheel_ >= 120) wheel_ -= 120, zoomIn();
            while (wheel_ <= -120) wheel_ += 120, zoomOut();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void ViewerWindow::buildContents() {
    std::vector<QTreeWidgetItem*> open;   // the last item of each level
    for (size_t k = 0; k < report_.headings.size(); ++k) {
        const Heading& h = report_.headings[k];
        while (!open.empty() && static_cast<int>(open.size()) > h.level) open.pop_back();
        auto* item = open.empty() ? new QTreeWidgetItem(contents_) : new QTreeWidgetItem(open.back());
        item->setText(0, QString::fromStdString(h.text).trimmed());
        item->setData(0, Qt::UserRole, static_cast<qulonglong>(k));
        while (static_cast<int>(open.size()) < h.level) open.push_back(item);
        open.push_back(item);
    }
    contents_->expandToDepth(0);
}

void ViewerWindow::showSheet(int index, int y) {
    current_ = std::clamp(index, 0, std::max(0, sheetCount() - 1));
    const double scale = kScreenScale * zoom_;
    view_->set(report_.sheets.empty() ? nullptr : &report_.sheets[static_cast<size_t>(current_)], scale);
    position_->setText(QStringLiteral(" %1 / %2 ").arg(current_ + 1).arg(sheetCount()));
    scroll_->verticalScrollBar()->setValue(y < 0 ? 0 : static_cast<int>(y * scale));
    showZoom();
}

void ViewerWindow::setZoom(double zoom) {
    fit_ = Fit::None;
    zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
    showSheet(current_);
}

void ViewerWindow::setFit(Fit fit) {
    fit_ = fit;
    applyFit();
}

// The next zoom of the list above (steps > 0) or below the one shown, fitted or not.
void ViewerWindow::stepZoom(int steps) {
    double z = zoom_;
    for (; steps > 0; --steps) {
        const auto next = std::find_if(std::begin(kZooms), std::end(kZooms), [&](double k) { return k > z + 1e-6; });
        if (next != std::end(kZooms)) z = *next;
    }
    for (; steps < 0; ++steps) {
        const auto next = std::find_if(std::rbegin(kZooms), std::rend(kZooms), [&](double k) { return k < z - 1e-6; });
        if (next != std::rend(kZooms)) z = *next;
    }
    setZoom(z);
}

// The zoom that fits the sheet to the scroll area's width (leaving room for the vertical scroll
// bar that a sheet taller than the window brings) or whole into it.
void ViewerWindow::applyFit() {
    if (fit_ == Fit::None) return;
    const int frame = 2 * scroll_->frameWidth() + 2 * kFitMargin;
    const double w = scroll_->width() - frame, h = scroll_->height() - frame;
    double scale = 0;
    if (fit_ == Fit::Width)
        scale = (w - scroll_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_)) / geom::kSheetW;
    else
        scale = std::min(w / geom::kSheetW, h / geom::kSheetH);
    const int y = scroll_->verticalScrollBar()->value();
    const double old = zoom_;
    zoom_ = std::clamp(scale / kScreenScale, kMinZoom, kMaxZoom);
    showSheet(current_, -1);
    // Keep the place on the sheet that was at the top of the window.
    scroll_->verticalScrollBar()->setValue(static_cast<int>(y * zoom_ / old));
}

void ViewerWindow::showZoom() {
    if (!zoomBox_) return;
    const int percent = static_cast<int>(std::lround(zoom_ * 100));
    const int at = fit_ == Fit::None ? zoomBox_->findData(zoom_) : -1;
    zoomBox_->setCurrentIndex(at);
    zoomBox_->setEditText(QStringLiteral("%1 %").arg(percent));
}

namespace {

// Texts of the print dialog that Qt's Japanese translation leaves in English (the duplex
// choices and the page list's button), by the dialog's names for its widgets.
void finish_japanese(QPrintDialog& dialog) {
    struct Text {
        const char* widget;
        const char* english;
        const char* japanese;
    };
    static const Text texts[] = {
        {"duplex", "Double Sided Printing", "両面印刷"},
        {"noDuplex", "Off", "しない"},
        {"duplexLong", "Long side binding", "長辺綴じ"},
        {"duplexShort", "Short side binding", "短辺綴じ"},
        {"pagesRadioButton", "Pages", "ページ指定"},
    };
    for (const Text& t : texts) {
        const QString english = QString::fromLatin1(t.english), japanese = QString::fromUtf8(t.japanese);
        if (auto* box = dialog.findChild<QGroupBox*>(QLatin1String(t.widget)); box && box->title() == english)
            box->setTitle(japanese);
        if (auto* button = dialog.findChild<QAbstractButton*>(QLatin1String(t.widget)); button && button->text() == english)
            button->setText(japanese);
    }
}

}  // namespace

// A print to a PDF file (the print dialog's own PDF printer, the only one where no print server
// runs) writes the PDF that PDF保存 writes, outline, title and text layer included, and the dialog
// proposes PDF保存's file for it: a file beside the project, never one in the run folder.
void ViewerWindow::print() {
    const KeyboardBack back(*this);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true);
    printer.setFromTo(1, sheetCount());
    printer.setDocName(QString::fromStdString(report_.title));
    printer.setOutputFileName(propose_pdf(pdf_folders(), QString::fromStdString(report_.title)).path);
    // Naming the file chose the PDF printer: a real printer, where there is one, stays the first choice.
    if (!QPrinterInfo::availablePrinters().isEmpty()) printer.setOutputFormat(QPrinter::NativeFormat);
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    finish_japanese(dialog);
    if (dialog.exec() != QDialog::Accepted) return;
    std::vector<int> sheets;
    for (int s = 0; s < sheetCount(); ++s) {
        const int page = s + 1;
        const bool chosen = printer.printRange() == QPrinter::CurrentPage ? s == current_
                            : printer.printRange() != QPrinter::PageRange ? true
                            : !printer.pageRanges().isEmpty() ? printer.pageRanges().contains(page)
                                                              : page >= printer.fromPage() && page <= printer.toPage();
        if (chosen) sheets.push_back(s);
    }
    if (sheets.empty()) return;
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        const QString file = printer.outputFileName();
        if (const QString problem = pdf_target_problem(file); !problem.isEmpty()) {
            QMessageBox::warning(this, QStringLiteral("VIEWZOR2"), problem);
            return;
        }
        std::string error;
        if (!write_pdf(report_, file, error, sheets))
            QMessageBox::warning(this, QStringLiteral("VIEWZOR2"), QString::fromStdString(error));
        return;
    }
    paint_sheets(printer, report_, sheets);
}

void ViewerWindow::savePdf() {
    const KeyboardBack back(*this);
    const PdfProposal proposal = propose_pdf(pdf_folders(), QString::fromStdString(report_.title));
    if (!proposal.problems.isEmpty())
        QMessageBox::warning(this, QStringLiteral("VIEWZOR2"), proposal.problems.join(QLatin1Char('\n')));
    const QString file = QFileDialog::getSaveFileName(this, QStringLiteral("PDF保存"), proposal.path,
                                                      QStringLiteral("PDF (*.pdf)"));
    if (file.isEmpty()) return;
    if (const QString problem = pdf_target_problem(file); !problem.isEmpty()) {
        QMessageBox::warning(this, QStringLiteral("VIEWZOR2"), problem);
        return;
    }
    std::string error;
    if (!write_pdf(report_, file, error)) QMessageBox::warning(this, QStringLiteral("VIEWZOR2"), QString::fromStdString(error));
}

}  // namespace viewer

#include "viewer_window.h"

#include "sheet_painter.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QFileDialog>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QTreeWidget>

#include <cmath>

namespace viewer {

// Screen pixels per sheet unit at 100 %: the sheet at about its paper size on a 96 dpi screen.
constexpr double kScreenScale = 96.0 / 25.4 / geom::kUnitsPerMm;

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
    zoomBox_ = new QComboBox(this);
    for (int z : {50, 75, 100, 125, 150, 200, 300}) zoomBox_->addItem(QStringLiteral("%1 %").arg(z), z / 100.0);
    zoomBox_->setCurrentIndex(2);
    connect(zoomBox_, &QComboBox::activated, this, [this](int i) { setZoom(zoomBox_->itemData(i).toDouble()); });
    bar->addWidget(zoomBox_);
    bar->addSeparator();
    QAction* printAct = bar->addAction(QStringLiteral("印刷..."), this, &ViewerWindow::print);
    printAct->setShortcut(QKeySequence::Print);
    bar->addAction(QStringLiteral("PDF保存..."), this, &ViewerWindow::savePdf);
    QAction* quit = new QAction(this);
    quit->setShortcut(QKeySequence::Quit);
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
    resize(1000, 900);
    showSheet(0);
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
}

void ViewerWindow::setZoom(double zoom) {
    zoom_ = std::clamp(zoom, 0.25, 4.0);
    showSheet(current_);
}

void ViewerWindow::print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true);
    printer.setFromTo(1, sheetCount());
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    if (dialog.exec() != QDialog::Accepted) return;
    int from = 0, to = sheetCount() - 1;
    if (printer.printRange() == QPrinter::PageRange) from = printer.fromPage() - 1, to = printer.toPage() - 1;
    if (printer.printRange() == QPrinter::CurrentPage) from = to = current_;
    paint_sheets(printer, report_, from, to);
}

void ViewerWindow::savePdf() {
    const QString file = QFileDialog::getSaveFileName(this, QStringLiteral("PDF保存"), QStringLiteral("report.pdf"),
                                                      QStringLiteral("PDF (*.pdf)"));
    if (file.isEmpty()) return;
    std::string error;
    if (!write_pdf(report_, file, error)) QMessageBox::warning(this, QStringLiteral("VIEWZOR2"), QString::fromStdString(error));
}

}  // namespace viewer

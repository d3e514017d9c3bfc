// The viewer's window: one sheet at a time, page forward and back, the headings as a contents
// list, zoom, printing through the system's print dialog and saving as PDF. It only shows the
// laid-out report; the layout is sheet_layout's.
// The window opens as large as the screen's free area allows (1000 x 900 at most), and PDF保存
// proposes the project's name and folder (pdf_target.h). A print to a PDF file through the print
// dialog is PDF保存 by another door: the same proposal and the same PDF.
// Zoom: the window opens with the sheet fitted to the width beside the contents list, and keeps
// a fit (width or whole page) as the window changes size until a zoom of its own is chosen.
// Ctrl++ and Ctrl+- (and Ctrl with the wheel) step through the zooms of the list, Ctrl+0 shows
// the sheet at its paper size. Ctrl+Q and Ctrl+W close the window. Started by the front end, the
// window is its transient and, as it closes, gives the keyboard back to it with every key typed
// after the close (key_handback.h).
#pragma once

#include "display.h"
#include "key_handback.h"

#include <QMainWindow>

class QLabel;
class QScrollArea;
class QTreeWidget;
class QComboBox;

namespace viewer {

class SheetView;

class ViewerWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ViewerWindow(Report report, QWidget* parent = nullptr);
    int currentSheet() const { return current_; }
    int sheetCount() const { return static_cast<int>(report_.sheets.size()); }
    double zoom() const { return zoom_; }
    enum class Fit { None, Width, Page };
    Fit fit() const { return fit_; }
    // Before it is shown: the window that started the program is named as its owner to a window
    // manager.
    void markTransient() { handback_.markTransient(*this); }

signals:
    // The window has closed: the program ends (a window owned by another program's window does
    // not end it by itself).
    void closed();

public slots:
    void showSheet(int index, int y = -1);
    void nextSheet() { showSheet(current_ + 1); }
    void previousSheet() { showSheet(current_ - 1); }
    void setZoom(double zoom);
    void setFit(Fit fit);
    void zoomIn() { stepZoom(+1); }
    void zoomOut() { stepZoom(-1); }
    void print();
    void savePdf();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The window takes the keyboard when it opens (see window_keys.h).
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildContents();
    void fitFirstWindow();
    void stepZoom(int steps);
    void applyFit();
    void showZoom();
    Report report_;
    vbui::KeyboardHandback handback_;
    int current_ = 0;
    double zoom_ = 1.0;
    Fit fit_ = Fit::Width;
    int wheel_ = 0;   // wheel turns with Ctrl not yet made a zoom step (1/8 degree)
    SheetView* view_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QLabel* position_ = nullptr;
    QTreeWidget* contents_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
};

}  // namespace viewer

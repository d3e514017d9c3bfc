// The viewer's window: one sheet at a time, page forward and back, the headings as a contents
// list, zoom, printing through the system's print dialog and saving as PDF. It only shows the
// laid-out report; the layout is sheet_layout's.
#pragma once

#include "display.h"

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

public slots:
    void showSheet(int index, int y = -1);
    void nextSheet() { showSheet(current_ + 1); }
    void previousSheet() { showSheet(current_ - 1); }
    void setZoom(double zoom);
    void print();
    void savePdf();

private:
    void buildContents();
    Report report_;
    int current_ = 0;
    double zoom_ = 1.0;
    SheetView* view_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QLabel* position_ = nullptr;
    QTreeWidget* contents_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
};

}  // namespace viewer

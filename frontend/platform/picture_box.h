// Picture box: shows an ImageCanvas and reports the mouse in pixels of the picture.
//
// What is drawn on the canvas stays there, so a picture covered and uncovered shows the same
// drawing without anything being redrawn. A box whose drawing is made by a paint handler
// (the section view) connects Paint: Refresh() and a new size raise it, and the handler draws
// into canvas() before the picture is shown.
#pragma once

#include "focus_events.h"
#include "image_canvas.h"

#include <QWidget>

namespace vbui {

class PictureBox : public VbWidget<QWidget> {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    // The canvas, of the box's current size (a new size keeps what still fits).
    Canvas& canvas();
    const QImage& image() const { return canvas_.image(); }
    // Raises Paint at once and shows the result.
    void Refresh();

signals:
    void Paint();
    // x, y: the pointer in pixels of the picture, as exact as the window system gives it.
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    void fitCanvas();
    ImageCanvas canvas_;
};

}  // namespace vbui

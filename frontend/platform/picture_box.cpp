// The picture box: showing its canvas and reporting the mouse in the picture's pixels.
#include "picture_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace vbui {

PictureBox::PictureBox(QWidget* parent) : VbWidget<QWidget>(parent), canvas_(1, 1) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// A hidden box gets no resize event, so the size is also checked whenever the canvas is used.
void PictureBox::fitCanvas() {
    if (canvas_.image().size() != ImageCanvas::sizeFor(width(), height())) canvas_.resize(width(), height());
}

Canvas& PictureBox::canvas() {
    fitCanvas();
    return canvas_;
}

void PictureBox::Refresh() {
    fitCanvas();
    emit Paint();
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, canvas_.image());
}

void PictureBox::resizeEvent(QResizeEvent*) {
    Refresh();
}

// The button of a press or release is the one that changed; during a move, those held down.
void PictureBox::mousePressEvent(QMouseEvent* e) {
    emit MouseDown(vbButtons(e->button()), vbShift(e->modifiers()), e->position().x(), e->position().y());
}

void PictureBox::mouseMoveEvent(QMouseEvent* e) {
    emit MouseMove(vbButtons(e->buttons()), vbShift(e->modifiers()), e->position().x(), e->position().y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    emit MouseUp(vbButtons(e->button()), vbShift(e->modifiers()), e->position().x(), e->position().y());
}

// The window system sends the second press of a double click once as a press and once more as
// a double click; only the press is a MouseDown (Qt's default would report it twice).
void PictureBox::mouseDoubleClickEvent(QMouseEvent*) {}

}  // namespace vbui

// A front-end window and its closing protocol, with positions and sizes in twips.
#include "form.h"

#include "screen.h"

#include <QCloseEvent>

namespace vbui {

Form::Form(QWidget* parent) : VbWidget<QMainWindow>(parent) {}

void Form::Unload() {
    // close() runs closeEvent before it returns, so the flag covers just this one close; cleared
    // afterwards, a later close by the user reports vbFormControlMenu again.
    fromCode_ = true;
    close();
    fromCode_ = false;
}

int Form::Left() const { return pixelsToTwips(frameGeometry().x()); }
int Form::Top() const { return pixelsToTwips(frameGeometry().y()); }
int Form::Width() const { return pixelsToTwips(frameGeometry().width()); }
int Form::Height() const { return pixelsToTwips(frameGeometry().height()); }

void Form::Move(int left, int top, int width, int height) {
    move(twipsToPixels(left), twipsToPixels(top));
    Resize(width, height);
}

void Form::Resize(int width, int height) {
    // resize() sets the area inside the frame, so the frame's share comes off first: 400 pixels
    // outside with 8 of frame leave 392.
    const int frameW = frameGeometry().width() - geometry().width();
    const int frameH = frameGeometry().height() - geometry().height();
    resize(twipsToPixels(width) - frameW, twipsToPixels(height) - frameH);
}

void Form::closeEvent(QCloseEvent* e) {
    bool cancel = false;
    // A blocked close is refused without asking the QueryUnload handlers, so none of them runs.
    if (!closeBlocked_) emit QueryUnload(cancel, fromCode_ ? vbFormCode : vbFormControlMenu);
    if (closeBlocked_ || cancel) {
        e->ignore();
        return;
    }
    emit Unloading();
    e->accept();
}

}  // namespace vbui

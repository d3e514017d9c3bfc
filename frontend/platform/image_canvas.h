// A canvas on a persistent image: what is drawn stays until it is drawn over or cleared, and
// the picture box shows the image. XOR works on the image's pixels exactly, which painting
// straight onto a window does not guarantee.
#pragma once

#include "canvas.h"

#include <QImage>

namespace vbui {

class ImageCanvas : public CanvasState {
public:
    ImageCanvas(int width, int height);
    int ScaleWidth() const override { return image_.width(); }
    int ScaleHeight() const override { return image_.height(); }
    void Cls() override;
    void Line(int x1, int y1, int x2, int y2, int qb) override;
    void Box(int x1, int y1, int x2, int y2, int qb) override;
    void Circle(int cx, int cy, int r) override;
    void Print(const QString& text) override;
    // A new size keeps what is drawn where it still fits and fills the rest with the
    // background colour. Sizes below 1 pixel count as 1.
    void resize(int width, int height);
    static QSize sizeFor(int width, int height);
    const QImage& image() const { return image_; }

private:
    template <class F>
    void paint(int qb, F draw);
    QImage image_;
};

}  // namespace vbui

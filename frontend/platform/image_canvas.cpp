// Drawing lines, boxes, circles and text on a persistent image in the pen's style and mode.
#include "image_canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace vbui {

namespace {

Qt::PenStyle penStyle(LineStyle s) {
    switch (s) {
    case LineStyle::Dash: return Qt::DashLine;
    case LineStyle::Dot: return Qt::DotLine;
    case LineStyle::DashDot: return Qt::DashDotLine;
    case LineStyle::Solid: break;
    }
    return Qt::SolidLine;
}

// 96 dots per inch, the standard screen the drawings are laid out for.
constexpr int kDotsPerMeter = 3780;

}  // namespace

ImageCanvas::ImageCanvas(int width, int height) { resize(width, height); }

QSize ImageCanvas::sizeFor(int width, int height) { return QSize(width > 0 ? width : 1, height > 0 ? height : 1); }

// A drawing made once (the shape previews) must survive the layout giving the box another
// size: what fits stays, the rest is background.
void ImageCanvas::resize(int width, int height) {
    QImage next(sizeFor(width, height), QImage::Format_RGB32);
    next.setDotsPerMeterX(kDotsPerMeter);
    next.setDotsPerMeterY(kDotsPerMeter);
    next.fill(qbColor(back_));
    if (!image_.isNull()) QPainter(&next).drawImage(0, 0, image_);
    image_ = std::move(next);
}

void ImageCanvas::Cls() {
    image_.fill(qbColor(back_));
    x_ = y_ = 0;
}

// One painter per primitive, with the pen, mode and antialiasing off, so that each pixel is
// either drawn once or not at all (a pixel drawn twice in one XOR figure would vanish).
template <class F>
void ImageCanvas::paint(int qb, F draw) {
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(qbColor(qb), width_, penStyle(style_));
    if (width_ <= 1) pen.setCosmetic(true);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    if (mode_ == DrawMode::Xor) p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    draw(p);
}

void ImageCanvas::Line(int x1, int y1, int x2, int y2, int qb) {
    paint(qb, [&](QPainter& p) { p.drawLine(x1, y1, x2, y2); });
    x_ = x2, y_ = y2;
}

// Both corners belong to the outline, whichever way round they are given. A solid 1-pixel
// outline is laid down as four runs of pixels that never overlap, so that under XOR every pixel
// of it changes exactly once, also for a rectangle one pixel high or wide (the rubber band
// dragged along a row).
void ImageCanvas::Box(int x1, int y1, int x2, int y2, int qb) {
    const int l = std::min(x1, x2), r = std::max(x1, x2), t = std::min(y1, y2), b = std::max(y1, y2);
    if (style_ == LineStyle::Solid && width_ <= 1) {
        paint(qb, [&](QPainter& p) {
            const QColor c = qbColor(qb);
            p.fillRect(QRect(QPoint(l, t), QPoint(r, t)), c);
            if (b > t) p.fillRect(QRect(QPoint(l, b), QPoint(r, b)), c);
            if (b - t >= 2) {
                p.fillRect(QRect(QPoint(l, t + 1), QPoint(l, b - 1)), c);
                if (r > l) p.fillRect(QRect(QPoint(r, t + 1), QPoint(r, b - 1)), c);
            }
        });
    } else {
        paint(qb, [&](QPainter& p) { p.drawRect(QRect(l, t, r - l, b - t)); });
    }
    x_ = x2, y_ = y2;
}

void ImageCanvas::Circle(int cx, int cy, int r) {
    if (r <= 0) return;
    paint(fore_, [&](QPainter& p) { p.drawEllipse(QPoint(cx, cy), r, r); });
}

void ImageCanvas::Print(const QString& text) {
    QFont font(QStringLiteral("Noto Sans Mono CJK JP"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(textPixels(fontPt_));
    paint(fore_, [&](QPainter& p) {
        p.setFont(font);
        p.drawText(x_, y_ + QFontMetrics(font, &image_).ascent(), text);
    });
    newLine();
}

}  // namespace vbui

// The drawing surface of the picture boxes, as the section view and the two shape previews
// draw on it: pixel coordinates with the origin at the top-left corner and y growing
// downwards, colours numbered in the standard 16-colour palette.
//
// ImageCanvas draws for the screen; RecordingCanvas keeps the list of primitives so that
// tests check a drawing by what was drawn, not by pixels.
#pragma once

#include <QColor>
#include <QString>

namespace vbui {

enum class LineStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3 };
// Copy: the pen colour replaces the pixel. Xor: the pen colour is XORed into the pixel, so
// that drawing the same figure twice restores the picture (the rubber band).
enum class DrawMode { Copy, Xor };

// Colour n (0-15) of the standard palette: 0 black ... 15 white. Outside 0-15: black.
QColor qbColor(int n);

class Canvas {
public:
    virtual ~Canvas() = default;
    // The drawing area in pixels: left and top are 0.
    virtual int ScaleWidth() const = 0;
    virtual int ScaleHeight() const = 0;
    // Fills the picture with the background colour and moves the current position to (0, 0).
    virtual void Cls() = 0;
    virtual void setBackColor(int qb) = 0;
    virtual void setForeColor(int qb) = 0;
    virtual void setDrawWidth(int px) = 0;
    virtual void setDrawStyle(LineStyle s) = 0;
    virtual void setDrawMode(DrawMode m) = 0;
    virtual void setFontSize(int points) = 0;
    // A straight line from (x1, y1) to (x2, y2) in colour qb; the current position becomes (x2, y2).
    virtual void Line(int x1, int y1, int x2, int y2, int qb) = 0;
    // The outline of the rectangle with corners (x1, y1) and (x2, y2) in colour qb.
    virtual void Box(int x1, int y1, int x2, int y2, int qb) = 0;
    // A circle around (cx, cy) in the fore colour; nothing for a radius of 0 or less.
    virtual void Circle(int cx, int cy, int r) = 0;
    virtual void setCurrent(int x, int y) = 0;
    virtual int CurrentX() const = 0;
    virtual int CurrentY() const = 0;
    // Writes text in the fore colour with its top-left corner at the current position, then
    // moves the current position to the start of the next line (x 0, y one text height lower).
    virtual void Print(const QString& text) = 0;
};

// Height in pixels of a text of the given point size (96 dots per inch: 9 points are 12 pixels).
int textPixels(int points);

// The state every canvas keeps (colours, pen, mode, current position), shared by both kinds.
class CanvasState : public Canvas {
public:
    void setBackColor(int qb) override { back_ = qb; }
    void setForeColor(int qb) override { fore_ = qb; }
    void setDrawWidth(int px) override { width_ = px < 1 ? 1 : px; }
    void setDrawStyle(LineStyle s) override { style_ = s; }
    void setDrawMode(DrawMode m) override { mode_ = m; }
    void setFontSize(int points) override { fontPt_ = points; }
    void setCurrent(int x, int y) override { x_ = x, y_ = y; }
    int CurrentX() const override { return x_; }
    int CurrentY() const override { return y_; }
    int ForeColor() const { return fore_; }
    int BackColor() const { return back_; }
    int DrawWidth() const { return width_; }
    LineStyle DrawStyle() const { return style_; }
    DrawMode Mode() const { return mode_; }
    int FontSize() const { return fontPt_; }

protected:
    int back_ = 0, fore_ = 15, width_ = 1, fontPt_ = 9;
    LineStyle style_ = LineStyle::Solid;
    DrawMode mode_ = DrawMode::Copy;
    int x_ = 0, y_ = 0;
    void newLine() { x_ = 0, y_ += textPixels(fontPt_); }
};

}  // namespace vbui

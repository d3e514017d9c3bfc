// Form: a window of the front end with VB's closing protocol.
//
// Closing asks QueryUnload first (the handler may cancel, keeping the window open), then
// raises Unloading and closes. While a calculation run or the print command waits for
// another program, closing is refused outright: the window is disabled then, and the run
// still needs it when the program ends.
#pragma once

#include "focus_events.h"

#include <QMainWindow>

namespace vbui {

enum QueryUnloadReason { vbFormControlMenu = 0, vbFormCode = 1 };

class Form : public VbWidget<QMainWindow> {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& c) { setWindowTitle(c); }
    // Closes the window from the program (QueryUnload sees vbFormCode).
    void Unload();
    // Outer position and size in twips, frame included.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void Move(int left, int top, int width, int height);
    // Outer size only, in twips; the window stays where the window system puts it.
    void Resize(int width, int height);
    void setCloseBlocked(bool b) { closeBlocked_ = b; }

signals:
    void QueryUnload(bool& cancel, int reason);
    void Unloading();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    bool closeBlocked_ = false;
    bool fromCode_ = false;
};

}  // namespace vbui

// The few services of the main window that the model's file routines need: the caption, a
// message box and the busy cursor. The Qt side implements this port; tests use UiPortFake.
#pragma once

#include <string>
#include <string_view>

namespace qpx {

// The application's title text: the title of the file routines' message boxes and the head of
// the caption.
inline constexpr std::string_view ProgramTitle = "ﾄﾞﾙﾐｱ２";

enum class MsgIcon { None, Stop, Exclamation, Warning, Information };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No };

class UiPort {
public:
    virtual ~UiPort() = default;
    // The main window's title text, read and written as a whole.
    virtual void SetCaption(std::string_view caption) = 0;
    virtual std::string Caption() const = 0;
    // A modal message box; closing it without a choice answers Cancel (or Ok for an OK box).
    virtual MsgAnswer MsgBox(std::string_view text, std::string_view title, MsgButtons buttons, MsgIcon icon,
                             MsgAnswer defaultButton = MsgAnswer::Ok) = 0;
    // The hourglass on (true) or back to the default pointer (false). Calls nest.
    virtual void SetBusy(bool busy) = 0;
};

// Shows the hourglass for the life of the guard, also when the work ends by an exception.
class BusyCursor {
public:
    explicit BusyCursor(UiPort& ui) : ui_(ui) { ui_.SetBusy(true); }
    ~BusyCursor() { ui_.SetBusy(false); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    UiPort& ui_;
};

}  // namespace qpx

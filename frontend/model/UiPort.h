// The few services of the main window that the model's file routines need: the caption, a
// message box, the busy cursor, the recent-file items of the file menu, the file dialogs and the
// per-user settings store. The Qt side implements this port; tests use UiPortFake.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qpx {

// The application's title text: the title of the file routines' message boxes and the head of
// the caption.
inline constexpr std::string_view ProgramTitle = "ﾄﾞﾙﾐｱ２";

enum class MsgIcon { None, Stop, Exclamation, Warning, Information };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No };

// An input item of the pages: the page (1-8), the control array and index that show it
// ("txt_gm1", 1), and for a grid the cell (row counted with the heading row, column); -1 for a
// box. The input checks name the item a refusal is about, so that the user lands on it.
struct InputItem {
    int page = 0;
    std::string control;
    int index = 0;
    int row = -1;
    int col = -1;
    bool operator==(const InputItem&) const = default;
};

class UiPort {
public:
    virtual ~UiPort() = default;
    // The main window's title text, read and written as a whole.
    virtual void SetCaption(std::string_view caption) = 0;
    virtual std::string Caption() const = 0;
    // A modal message box; closing it without a choice answers Cancel (or Ok for an OK box).
    virtual MsgAnswer MsgBox(std::string_view text, std::string_view title, MsgButtons buttons, MsgIcon icon,
                             MsgAnswer defaultButton = MsgAnswer::Ok) = 0;
    // The same with a list under the text (lines separated by CR LF), in a box of its own that
    // scrolls when the list is longer than the box shows: a list of any length is named whole.
    virtual MsgAnswer MsgBoxList(std::string_view text, std::string_view list, std::string_view title,
                                 MsgButtons buttons, MsgIcon icon, MsgAnswer defaultButton = MsgAnswer::Ok) = 0;
    // Shows the page of the item and puts the focus on it (after a refused input check). A port
    // without pages does nothing.
    virtual void ShowInputItem(const InputItem& item) { (void)item; }
    // The hourglass on (true) or back to the default pointer (false). Calls nest.
    virtual void SetBusy(bool busy) = 0;

    // The recent-file items of the file menu: 0 is the separator, 1 to 5 carry paths as
    // captions (design captions "RecentFile1" to "RecentFile5"). An index outside 0-5 reads ""
    // and writes nothing.
    virtual std::string RecentFileCaption(int item) const = 0;
    virtual void SetRecentFileCaption(int item, std::string_view caption) = 0;
    virtual void SetRecentFileVisible(int item, bool visible) = 0;

    // The open or save dialog; the result is the chosen full path, "" when it was cancelled.
    // The filter is a list of "label|pattern" pairs joined by "|". The save dialog neither asks
    // about overwriting nor adds an extension.
    struct FileDialogRequest {
        bool save = false;
        std::string initialDir, filter, proposedName;
    };
    virtual std::string ShowFileDialog(const FileDialogRequest& r) = 0;

    // The per-user settings store: one value by application, section and key ("" when
    // missing), and every value of a section in key order.
    virtual std::string GetSetting(std::string_view app, std::string_view section, std::string_view key) = 0;
    virtual bool SaveSetting(std::string_view app, std::string_view section, std::string_view key,
                             std::string_view value) = 0;
    virtual std::vector<std::pair<std::string, std::string>> GetAllSettings(std::string_view app,
                                                                            std::string_view section) = 0;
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

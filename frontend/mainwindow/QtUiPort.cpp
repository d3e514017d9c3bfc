// The model's user-interface calls carried out on the platform layer's windows and settings.
#include "QtUiPort.h"

#include "file_dialog.h"
#include "msgbox.h"
#include "settings.h"

#include <QApplication>

#include <algorithm>

namespace qpx {

namespace {

// Carries out the model's interface requests on the platform layer, turning UTF-8 text into
// QString on the way in and back on the way out. A message box request is packed into one VB style
// number, shown, and its numeric answer mapped back to a MsgAnswer. The recent-file calls ignore
// an item number that the menu array does not hold, and a cancelled file dialog comes back as an
// empty path. The views are converted with their explicit length, since a string_view need not end
// in a null.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string s8(const QString& s) { return s.toStdString(); }

// The order of each list must follow the order of the buttons in the box, because MsgBoxStyle
// turns a position in it into the number of the default button.
std::vector<MsgAnswer> ButtonsOf(MsgButtons b) {
    switch (b) {
    case MsgButtons::OkCancel: return {MsgAnswer::Ok, MsgAnswer::Cancel};
    case MsgButtons::YesNo: return {MsgAnswer::Yes, MsgAnswer::No};
    case MsgButtons::YesNoCancel: return {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel};
    default: return {MsgAnswer::Ok};
    }
}

}  // namespace

// The style starts as the button set, and the icon and default-button flags are then combined into
// it with a bitwise or. An icon not listed in the second switch adds no flag.
int MsgBoxStyle(MsgButtons buttons, MsgIcon icon, MsgAnswer defaultButton) {
    int style = vbui::vbOKOnly;
    switch (buttons) {
    case MsgButtons::OkCancel: style = vbui::vbOKCancel; break;
    case MsgButtons::YesNo: style = vbui::vbYesNo; break;
    case MsgButtons::YesNoCancel: style = vbui::vbYesNoCancel; break;
    default: break;
    }
    switch (icon) {
    case MsgIcon::Stop: style |= vbui::vbCritical; break;
    case MsgIcon::Exclamation:
    case MsgIcon::Warning: style |= vbui::vbExclamation; break;
    case MsgIcon::Information: style |= vbui::vbInformation; break;
    default: break;
    }
    // The default is given as an answer but VB wants a position. With YesNoCancel and No, the
    // search stops at 1 and yields vbDefaultButton2; with Cancel it stops at 2 and yields
    // vbDefaultButton3. An answer the box does not offer, such as the default argument Ok with
    // YesNo, falls back to position 0, the first button.
    const std::vector<MsgAnswer> order = ButtonsOf(buttons);
    const auto at = std::find(order.begin(), order.end(), defaultButton);
    const int n = at == order.end() ? 0 : static_cast<int>(at - order.begin());
    return style | (n == 1 ? vbui::vbDefaultButton2 : n == 2 ? vbui::vbDefaultButton3 : vbui::vbDefaultButton1);
}

MsgAnswer MsgBoxAnswer(int vbAnswer) {
    switch (vbAnswer) {
    case vbui::vbYes: return MsgAnswer::Yes;
    case vbui::vbNo: return MsgAnswer::No;
    case vbui::vbOK: return MsgAnswer::Ok;
    // Every value other than yes, no and OK counts as Cancel, so an unexpected answer never reads
    // as consent.
    default: return MsgAnswer::Cancel;
    }
}

void QtUiPort::SetCaption(std::string_view caption) { form_.setCaption(q(caption)); }

std::string QtUiPort::Caption() const { return s8(form_.Caption()); }

MsgAnswer QtUiPort::MsgBox(std::string_view text, std::string_view title, MsgButtons buttons, MsgIcon icon,
                           MsgAnswer defaultButton) {
    return MsgBoxAnswer(vbui::MsgBox(q(text), MsgBoxStyle(buttons, icon, defaultButton), q(title)));
}

MsgAnswer QtUiPort::MsgBoxList(std::string_view text, std::string_view list, std::string_view title, MsgButtons buttons,
                               MsgIcon icon, MsgAnswer defaultButton) {
    return MsgBoxAnswer(vbui::MsgBoxList(q(text), q(list), MsgBoxStyle(buttons, icon, defaultButton), q(title)));
}

void QtUiPort::SetBusy(bool busy) {
    // Qt keeps override cursors on a stack, so each SetBusy(true) needs its own SetBusy(false);
    // after two calls with true, one with false still leaves the wait cursor showing.
    if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

std::string QtUiPort::RecentFileCaption(int item) const {
    // An item outside the array gives the same empty string as an item whose caption is empty, so
    // a caller cannot tell the two apart.
    return recent_.contains(static_cast<int16_t>(item)) ? s8(recent_(static_cast<int16_t>(item)).Caption()) : "";
}

void QtUiPort::SetRecentFileCaption(int item, std::string_view caption) {
    if (recent_.contains(static_cast<int16_t>(item))) recent_(static_cast<int16_t>(item)).setLiteralCaption(q(caption));
}

void QtUiPort::SetRecentFileVisible(int item, bool visible) {
    if (recent_.contains(static_cast<int16_t>(item))) recent_(static_cast<int16_t>(item)).setVisible(visible);
}

std::string QtUiPort::ShowFileDialog(const FileDialogRequest& r) {
    // The proposed name goes to the save dialog only; an open request drops it.
    const vbui::FileDialogResult chosen = r.save ? vbui::ShowSave(q(r.initialDir), q(r.filter), q(r.proposedName))
                                                 : vbui::ShowOpen(q(r.initialDir), q(r.filter));
    return chosen.cancelled ? "" : s8(chosen.fullPath);
}

std::string QtUiPort::GetSetting(std::string_view app, std::string_view section, std::string_view key) {
    return s8(vbui::GetSetting(q(app), q(section), q(key)));
}

bool QtUiPort::SaveSetting(std::string_view app, std::string_view section, std::string_view key,
                           std::string_view value) {
    return vbui::SaveSetting(q(app), q(section), q(key), q(value));
}

std::vector<std::pair<std::string, std::string>> QtUiPort::GetAllSettings(std::string_view app,
                                                                          std::string_view section) {
    std::vector<std::pair<std::string, std::string>> all;
    // The pairs keep the order in which the platform layer returns them.
    for (const auto& [key, value] : vbui::GetAllSettings(q(app), q(section))) all.emplace_back(s8(key), s8(value));
    return all;
}

}  // namespace qpx

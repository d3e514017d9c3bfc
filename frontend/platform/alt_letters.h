// Alt with a letter that no menu, button or shortcut takes types nothing: Qt's text boxes and
// grids would type the letter, so that a slip of a menu letter changes a value without a word.
// The front end and the report viewer both install it, once, for every window of the program.
#pragma once

class QApplication;

namespace vbui {

void IgnoreUnusedAltLetters(QApplication& app);

}  // namespace vbui

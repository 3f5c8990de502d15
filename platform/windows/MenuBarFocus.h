// SPDX-License-Identifier: MIT
// Keeps a main window's focus off its menu bar once the menu is done with.
//
// Qt's menu bar takes the focus while it is worked with the keyboard and
// hands it back to the control that had it when it is left. Used in some
// orders (a click on a menu, Escape, then an access key), it takes the
// focus from itself and keeps it: when a window opened from the menu
// closes and the main window is active again, the focus is on the menu bar
// with nothing highlighted, and Enter and Space do nothing. Here the main
// window remembers the control that last had its focus, and whenever the
// menu bar gets the focus other than from the keyboard (on the window's
// activation), the focus goes back to that control.
#pragma once

class QMainWindow;

namespace platform {

void KeepFocusOffMenuBar(QMainWindow* window);

}  // namespace platform

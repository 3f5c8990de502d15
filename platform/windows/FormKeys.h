// SPDX-License-Identifier: MIT
// The keyboard of the program's windows: Enter presses the focused button,
// Escape does nothing. Qt would have Enter press a dialog's default button
// only, and Escape close a dialog.
#pragma once

class QKeyEvent;
class QWidget;

namespace platform {

// Handles `event` for `window` and returns true if it was such a key.
bool HandleFormKey(QWidget* window, QKeyEvent* event);

}  // namespace platform

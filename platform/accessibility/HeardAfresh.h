// SPDX-License-Identifier: MIT
// A window that was hidden while a screen reader ran is heard as new when
// it shows. A screen reader's accessibility library keeps the states it
// once read of a window, and hears only "showing" change as the window
// shows (Qt 6.4 says nothing else): a window it read while hidden stays
// "not visible" to it, and is read as blank. Shown, such a window is made a
// new accessible object, which the screen reader reads from scratch.
#pragma once

class QWidget;

namespace platform {

void HearAfreshWhenShown(QWidget* window);

}  // namespace platform

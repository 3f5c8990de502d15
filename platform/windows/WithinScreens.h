// SPDX-License-Identifier: MIT
// A window never takes more pixels than the screens there are can show:
// its drawing store is the window's size at the screen's scale, and a size
// the screens cannot hold only costs memory (a window manager that sizes a
// window 65534 pixels square has it ask for 16 GB at scale 2).
//
// The window tells the window manager a base size of nothing: Qt leaves a
// window's base size unset, and at a scale other than 1 announces that
// unset size scaled (-2 × -2) with a resize step of the scale, from which
// fluxbox, asked to resize the window after it is mapped, makes a size of
// -2, that is 65534 pixels square. Whatever the window system makes of the
// window, a size beyond the screens is taken back before it is painted;
// and where the design is more than twice as large as the screens at the
// scale in use, the window is as large as they are.
#pragma once

class QWidget;

namespace platform {

void KeepWithinScreens(QWidget* form);

}  // namespace platform

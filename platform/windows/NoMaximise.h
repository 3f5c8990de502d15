// SPDX-License-Identifier: MIT
// A window of fixed size is never maximised nor made full screen, whoever
// asks: not every window manager heeds a minimum size equal to the maximum
// (fluxbox maximises such a window all the same), most make any window full
// screen on request, and Qt's own title bar under Wayland offers maximise on
// every window. Under X11 either state is taken back at once. A Wayland compositor, once asked, insists on
// its maximised size until the window has shown it, and ends a program that shows another; so there the
// window takes that size for a moment, then its own again.
#pragma once

class QWidget;

namespace platform {

void RefuseMaximise(QWidget* form);

}  // namespace platform

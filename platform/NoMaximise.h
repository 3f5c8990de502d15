// SPDX-License-Identifier: MIT
// A window of fixed size is never maximised, whoever asks: not every window
// manager heeds a minimum size equal to the maximum (fluxbox maximises such
// a window all the same), and Qt's own title bar under Wayland offers
// maximise on every window. A maximised state is taken back at once, so the
// window keeps its designed size and the compositor is never left
// expecting a size the window will not take.
#pragma once

class QWidget;

namespace platform {

void RefuseMaximise(QWidget* form);

}  // namespace platform

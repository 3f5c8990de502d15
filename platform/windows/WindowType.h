// SPDX-License-Identifier: MIT
// What kind of window an X11 window manager is told a window is. Qt tells
// it every window with an owner is a dialog, and a dialog shown modally a
// modal one; mutter and metacity give such a window neither a minimise nor
// a maximise button, whatever its size hints. A window whose design has a
// minimise button is told to be a normal window instead: it still has its
// owner (WM_TRANSIENT_FOR) and still blocks it while shown.
#pragma once

class QWidget;

namespace platform {

void AnnounceAsNormalWindow(QWidget* form);

}  // namespace platform

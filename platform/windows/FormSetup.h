// SPDX-License-Identifier: MIT
// Sets a window up from its design, once, right after its designer file has
// built its widgets. The design says, as properties of the window in its
// .ui file:
//   borderStyle    "single": fixed size, minimise but no maximise;
//                  "dialog": fixed size, close box only;
//                  "sizeable": resizable, minimise and maximise.
//   clientSize     the client area (below the menu bar of a main window).
//   outerSize      instead of clientSize: the whole window, frame included,
//                  which is only known once the window system has framed it.
//   firstPosition  where the frame's top left corner stands the first time
//                  the window is shown; without it the window opens centred
//                  on its screen, measured on its real frame (FormPlacement;
//                  under Wayland the compositor places every window).
// Besides: the fonts of the design (ApplyFormDesign); buttons that are not
// the design's default never become default by themselves; for screen
// readers a label names its buddy, and every other control that takes the
// focus or holds text has a name too (NameUnnamedControls); a main window's
// focus never stays on its menu bar once the menu is done with
// (MenuBarFocus). A window with a dialog border shows no icon in its title
// bar; one that scrolls (FormScrollArea) brings its focused control just
// into view once it is first framed at its final size; one of fixed size is
// never maximised (RefuseMaximise); none is larger than the screens there
// are (KeepWithinScreens).
#pragma once

class QWidget;

namespace platform {

void SetUpForm(QWidget* form);

}  // namespace platform

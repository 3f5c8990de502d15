// SPDX-License-Identifier: MIT
// What a window's design asks of its widgets beyond what Qt's designer
// files can say.
#pragma once

class QWidget;

namespace platform {

// Applies to `form` and all its widgets:
// - Fonts: the design gives heights for a 96 dpi screen, which the designer
//   files can only hold in points; each point size becomes the pixel height
//   it stands for (8 pt is 11 px), whatever the screen's dpi. "MS Sans
//   Serif" becomes the face that stands for it here (ProgramFontFace).
// - Labels size themselves to their text; a word-wrapped label keeps its
//   width and takes the height its text needs.
void ApplyFormDesign(QWidget* form);

}  // namespace platform

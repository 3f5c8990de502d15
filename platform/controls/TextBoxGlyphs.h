// SPDX-License-Identifier: MIT
// A text box's lines keep the glyphs they were laid out with. Qt shapes a
// paragraph of a QPlainTextEdit to break it into lines, then drops its
// glyphs, and shapes its text again at every paint: each opening of its
// window shaped every line it shows once more, and the caret, blinking
// twice a second, the lines under it. Kept, they take about 20 bytes a
// character (28 KB for a text of 1,400 characters), and are laid out again
// when the text or its font changes.
#pragma once

class QPlainTextEdit;

namespace platform {

// For the paragraphs `box` holds now and those it is given later.
void KeepTextGlyphs(QPlainTextEdit* box);

}  // namespace platform

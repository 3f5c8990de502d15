// SPDX-License-Identifier: MIT
// A label that shows a value beside its caption (its design gives it
// "captionedBy", the caption's name) as a screen reader reads it: named by
// what it shows, with its text placed where it stands on screen, and
// labelled by its caption, which is the label for each of its values. An
// empty value is related to nothing: a screen reader would read the caption
// in its place.
#pragma once

class QAccessibleInterface;
class QLabel;

namespace platform {

// For a value label or a caption of one; null for any other label.
QAccessibleInterface* MakeCaptionedLabel(QLabel* label);

}  // namespace platform

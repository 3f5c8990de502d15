// SPDX-License-Identifier: MIT
// A result a screen reader says as soon as it is shown, without the user
// asking and without the focus moving: a notice of its window, which shows
// nothing on screen, is shown anew with the result lines as its name, and a
// screen reader speaks a notice as it shows. (Qt 6.4 has no announcement
// event, and sends a changed description without its text.)
#pragma once

class QLabel;

namespace platform {

// Says the lines of labels from `value`'s caption ("captionedBy") down, as
// they stand on screen: "Obliczona rezystancja to: 2,7 Kohm".
void SayResult(const QLabel* value);

}  // namespace platform

// SPDX-License-Identifier: MIT
// A label's caption as the program writes it at run time. A label sizes
// itself to its text once, when its window is built (ApplyFormDesign); a
// label written later sizes itself again with every caption, so that a
// longer text is never cut off by the room a shorter one took.
#pragma once

class QLabel;
class QString;

namespace platform {

void SetCaption(QLabel* label, const QString& caption);

}  // namespace platform

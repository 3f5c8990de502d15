// SPDX-License-Identifier: MIT
// Work on hidden windows that screen readers do not hear of: while an
// Unheard lives, Qt's accessibility events go nowhere. Building a window and
// the steps of building ahead would otherwise tell a screen reader of every
// control made and caption set (some hundred and sixty events for the
// program's windows, while the user waits to hear the menu just opened),
// and a screen reader that looked at a window's controls while it was
// hidden goes on taking them as hidden. A window is heard from its showing
// on (HearAfreshWhenShown).
#pragma once

#include <QAccessible>

namespace platform {

class Unheard {
public:
    Unheard();
    ~Unheard();
    Unheard(const Unheard&) = delete;
    Unheard& operator=(const Unheard&) = delete;

private:
    QAccessible::UpdateHandler heard_;
};

}  // namespace platform

// SPDX-License-Identifier: MIT
// A tab bar as a screen reader reads it: a list of page tabs named by their
// captions, the current one selected (and focused while the bar has the
// focus), each pressed to show its page; the bar is named by its current
// tab. Qt's own tab bar interface says nothing of which tab is selected.
#pragma once

class QAccessibleInterface;
class QTabBar;

namespace platform {

QAccessibleInterface* MakeTabBar(QTabBar* bar);

}  // namespace platform

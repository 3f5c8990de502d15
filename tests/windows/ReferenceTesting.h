// SPDX-License-Identifier: MIT
// Shared by the tests of the reference windows: showing one from its menu
// entry, finding a caption by its place, and the checks of the ruled charts
// (the ruling drawn pixel for pixel, the captions clear of it, their keys).
#pragma once

#include <functional>
#include <span>

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QStringList>

#include "WindowTesting.h"

class QLabel;

namespace platform {
class FormCanvas;
}

namespace referencetesting {

// Shows `window` modally by the main window's menu entry named `entry` and
// runs `whileShown` once it is active; the window is closed afterwards if it
// is still open. Returns true if it was shown modally.
bool ShowFromMenu(QDialog* window, const char* entry, const std::function<void()>& whileShown);

// The label of `parent` whose top left corner stands at `pos`, or null.
QLabel* LabelAt(QWidget* parent, QPoint pos);

// Faults of the ruling of `canvas`, drawn through `points` in client
// coordinates: every device pixel of the window's own surface must be black
// exactly where a logical pixel lies on a segment (end points included),
// and the rules must stay whole where captions stand on them.
QStringList RulingFaults(platform::FormCanvas* canvas, std::span<const QPoint> points);

// Captions whose drawn text touches a rule or lies outside the frame (the
// bounds of the ruling), and buttons that touch a rule.
QStringList CaptionsOnRules(platform::FormCanvas* canvas, std::span<const QPoint> points);

// The logical pixels that the text of `label` covers, in the coordinates of
// `canvas`, its ancestor; null when it shows nothing.
QRect Ink(QLabel* label, QWidget* canvas);

// Every widget of `chart` that takes the focus, by name.
QStringList FocusTakers(QWidget* chart);

// Shows `chart` modally; Escape must leave it open and `enter` must close it.
// Returns a fault, empty when it behaved.
QString EnterClosesEscapeDoesNot(QDialog* chart, const windowtesting::EnterKey& enter);

}  // namespace referencetesting

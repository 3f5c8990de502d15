// SPDX-License-Identifier: MIT
// Hidden windows made ready ahead of their opening, while the user is about
// to open one: when `trigger`, a window, shows (a menu opening) or the
// pointer enters it (a button about to be clicked), each pass of the event
// loop takes one step for the windows of the list, in its order: it builds
// one (ModalForm::buildNow), or once all are built paints one ahead
// (PaintingAhead.h), skipping those already shown, and then lets the loop
// go round again, so that input and painting wait at most for one step.
// Nothing is built at start-up, so the first frame and the memory of a
// program nobody has touched yet stay as they were; a window the user opens
// before its turn is built then, by its showing, as ever.
//
// A window shown before and closed again holds no pixels
// (ClosedWindowPixels.h): it gets them back in such a step while the user
// is a step away from opening it (the menu open, the pointer over the
// button or the focus on it), and lets them go again at the next pass once
// the user no longer is, or, where the user opened one of the list, as that
// one closes.
//
// All of it runs on the program's one thread, by events posted to Qt's own
// event loop: no timer and no queue of its own.
#pragma once

#include <QList>

class QWidget;

namespace platform {

class ModalForm;

// To be called before any of `forms` is first shown.
void BuildAheadOf(QWidget* trigger, const QList<ModalForm*>& forms);

}  // namespace platform

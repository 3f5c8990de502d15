// SPDX-License-Identifier: MIT
// Hidden windows built ahead, in idle time: once the main window has painted
// its first frame, each pass of the event loop builds one window of the
// list, in its order, and then lets the loop go round again, so that input
// and painting wait at most for one window's building. Start-up does not
// wait for any of it, and a window the user opens first is built then, as
// before (ModalForm builds on its first showing; the list skips it later).
// All of it runs on the program's one thread, by events posted to Qt's own
// event loop: no timer and no queue of its own.
#pragma once

#include <QList>

class QWidget;

namespace platform {

class ModalForm;

void BuildWhenIdle(QWidget* mainWindow, const QList<ModalForm*>& forms);

}  // namespace platform

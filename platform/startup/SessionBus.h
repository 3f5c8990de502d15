// SPDX-License-Identifier: MIT
// The D-Bus session bus, through which Qt reaches the desktop's services and
// the screen readers' accessibility bus. Where no session bus is running,
// libdbus would start one of its own (dbus-launch and a dbus-daemon) that
// outlives the program; the program does without instead.
#pragma once

namespace platform {

// Call before the application object is made. Where a session bus can be
// reached (its address is set, or the user bus is in XDG_RUNTIME_DIR) it
// changes nothing; elsewhere it tells libdbus that there is none to start.
void DoNotStartSessionBus();

}  // namespace platform

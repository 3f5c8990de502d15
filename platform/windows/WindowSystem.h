// SPDX-License-Identifier: MIT
// Which window system the program runs on, where it matters: a Wayland
// compositor lets no client place its windows or bring back one it has
// minimised, and answers a maximise request with a size it insists on.
#pragma once

namespace platform {

bool UnderWayland();

// True on the offscreen platform, whose screen nobody sees: windows drawn
// there for tests keep their designed sizes and places.
bool OnNobodysScreen();

}  // namespace platform

// SPDX-License-Identifier: MIT
// Qt's raster engine, which paints every window, hands a fill of many spans
// (a frame's long vertical edges, a tall scroll bar: every scan line of them
// a span) to Qt's global thread pool in parts and waits for them; Qt 6.4
// offers no way to keep it on the painting thread. Waking the pool's threads
// costs more than the fills they share.
//
// So the pool keeps two threads, started once and never left to exit (a pool
// thread that idles long enough exits, waking the program to do so, and must
// be started again at the next such fill); and the application's style is
// drawn so that such fills seldom arise (ProgramStyle.h).
#pragma once

namespace platform {

void KeepPaintingThreadsFewAndWaiting();

}  // namespace platform

// SPDX-License-Identifier: MIT
// Qt's raster engine, which paints every window, hands a fill of many spans
// (a frame's long vertical edges, a tall scroll bar: every scan line of them
// a span) to Qt's global thread pool in parts and waits for them; Qt 6.4
// offers no way to keep it on the painting thread. Waking the pool's threads
// costs more than the fills they share: a tall scroll bar takes 0.7 ms so,
// against a few microseconds for copying its picture.
//
// So the pool keeps two threads, started once and never left to exit (a pool
// thread that idles long enough exits, waking the program to do so, and must
// be started again at the next such fill); and the application's style is
// drawn so that such fills seldom arise (PaintOnProgramThread):
// - a scroll bar is drawn once into a picture of its own, kept per scroll
//   bar, and copied from there while nothing it is drawn from changes;
// - a tab widget's frame, too large to keep a picture of, is drawn in bands
//   of a few scan lines each, one after the other.
// Either only where it gives the very pixels that drawing it directly gives:
// that is tried once for each widget, on two backgrounds, and where it does
// not hold (a style that clips by itself, blends over its own drawing or
// draws beyond the control) the widget is drawn directly as ever. Only at
// whole device pixels: at a fractional scale everything is drawn directly.
#pragma once

class QApplication;

namespace platform {

void KeepPaintingThreadsFewAndWaiting();

// Sets the application's style to its own style drawn as above.
void PaintOnProgramThread(QApplication& app);

}  // namespace platform

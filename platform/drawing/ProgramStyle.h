// SPDX-License-Identifier: MIT
// The application's style, drawn so that Qt's raster engine seldom hands a
// fill to its thread pool and waits for it (PaintingThreads.h), which makes
// every opening of a window with a tall scroll bar slower than copying a
// picture of the bar.
// - A scroll bar is drawn once into a picture of its own, kept per scroll
//   bar, and copied from there while nothing it is drawn from changes. The
//   picture is made once the program is idle: the drawing that found none
//   goes directly onto its target, so that a window's first frame does not
//   wait for it.
// - A tab widget's frame, too large to keep a picture of, is drawn in bands
//   of a few scan lines each, one after the other; the bands between its
//   top and bottom edges, alike, are copied from a picture of one of them.
// Either only where it gives the very pixels that drawing it directly gives:
// that is tried once for each widget, on two backgrounds, and where it does
// not hold (a style that clips by itself, blends over its own drawing or
// draws beyond the control) the widget is drawn directly as ever. Only at
// whole device pixels: at a fractional scale everything is drawn directly.
//
// Its standard icons are made when first used (IconOnFirstUse.h).
#pragma once

class QApplication;

namespace platform {

// Sets the application's style to its own style drawn as above.
void UseProgramStyle(QApplication& app);

}  // namespace platform

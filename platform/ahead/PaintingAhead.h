// SPDX-License-Identifier: MIT
// A hidden window painted once where nobody sees it, as its first showing
// would paint it: at the size and place that showing will give it
// (FormPlacement::placeAhead) and scrolled as it will scroll it
// (FormScrollArea::scrollAhead), so that what painting needs the first time
// (the style's polish, laid-out text, glyphs at the screen's scale) is
// ready when it opens.
#pragma once

class QWidget;

namespace platform {

// `window`: a top-level window, built and never shown yet.
void PaintAhead(QWidget* window);

}  // namespace platform

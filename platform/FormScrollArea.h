// SPDX-License-Identifier: MIT
// The client area of a window whose content is larger than the window: it
// scrolls over the content as a form of the design does. Scroll bars show
// only where the content does not fit; an arrow moves it by 8 pixels, a click
// beside the thumb by the visible width or height, and a dragged thumb moves
// it when released. The content widget keeps its design extent as its
// minimum size and grows with the window beyond it, so what lies past that
// extent shows once the window is large enough. The area takes no focus
// itself: Enter must reach the focused button.
#pragma once

#include <QScrollArea>

namespace platform {

class FormScrollArea : public QScrollArea {
    Q_OBJECT

public:
    explicit FormScrollArea(QWidget* parent = nullptr);

    // Scrolls just far enough that all of `child`, a widget of the content,
    // is in view (QScrollArea::ensureWidgetVisible leaves out its last row
    // and column).
    void scrollIntoView(QWidget* child);
};

}  // namespace platform

// SPDX-License-Identifier: MIT
// The client area of a window whose content is larger than the window: it
// scrolls over the content as a form of the design does. Scroll bars show
// only where the content does not fit; an arrow moves it by 8 pixels, a click
// beside the thumb by the visible width or height, and a dragged thumb moves
// it when released. The content widget keeps its design extent as its
// minimum size and grows with the window beyond it, so what lies past that
// extent shows once the window is large enough. The area takes no focus
// itself: Enter must reach the focused button.
//
// The first time it is shown (or painted ahead) it scrolls the focused
// control of its window just into view, as soon as its view has its size;
// measured from the unscrolled content again each time that size changes,
// until its window has its final size (windowSettled) or the user scrolls.
// After that nothing the user or the window manager does to the window is
// undone by a scroll.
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

    // The window's first showing has its final size: a later change of size
    // is the user's or the window manager's.
    void windowSettled();

    // Before the first showing, scrolls as that showing will, at the size
    // the window has now, so that the window is painted ahead as it will
    // be shown; the showing measures again.
    void scrollAhead();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void scheduleFirstScroll();
    void scrollFocusIntoView();
    // As scrollIntoView, measured from the scroll `from`.
    void scrollIntoViewFrom(QWidget* child, QPoint from);

    enum class FirstScroll { NotShown, Following, LastOne, Done };
    FirstScroll firstScroll_ = FirstScroll::NotShown;
    bool scrollDue_ = false;
};

}  // namespace platform

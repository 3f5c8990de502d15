// SPDX-License-Identifier: MIT
// The pixels of a closed window: its backing store, the window's size at the
// screen's scale. A closed window needs none of them until it opens again,
// and then it is painted whole anyway, so they are let go as it closes, and
// Qt gives the store the window's size again before its first frame. New
// memory makes an opening slower, though, so while the user is a step away
// from opening the window (its menu open, the pointer over its button), it
// has them back ahead.
//
// Under Wayland they are let go but not got back ahead: Qt's Wayland store
// keeps its buffers until the window paints again at another size, so
// letting go frees nothing there, and a closed window has no surface there
// to size its store by.
#pragma once

#include <QObject>

class QWidget;

namespace platform {

class ClosedWindowPixels : public QObject {
public:
    // The one of `window`, a top-level window, made on first asking: it
    // must be made before the window is first shown.
    static ClosedWindowPixels* Of(QWidget* window);

    // The user has come a step nearer opening the window, or gone a step
    // away. Counted: the steps towards one window may overlap (the pointer
    // over its button while its menu opens).
    void setOpeningNear(bool near);

    // Gives the store of the closed window its size back, every page of it
    // touched, if the window was shown before, the user is near opening it
    // and the store is not that size already; whether there was that to do.
    bool restore();
    // Shrinks the store to nothing, if the window is closed and the user
    // not near opening it.
    void release();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ClosedWindowPixels(QWidget* window);

    QWidget* window_;
    int near_ = 0;
    bool shown_ = false;
};

}  // namespace platform

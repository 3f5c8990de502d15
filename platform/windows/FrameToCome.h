// SPDX-License-Identifier: MIT
// The frame a window will have, asked of the window manager before the
// window is first mapped: under X11, a window manager that supports it
// (openbox, icewm and xfwm4 do) answers _NET_REQUEST_FRAME_EXTENTS with the
// frame it would give the window as it stands, which depends on the window
// (openbox gives a resizable one a grip that a fixed one lacks), so no other
// window's frame tells it. The answer takes the window manager some
// milliseconds, so the question is asked ahead, while the window is still
// hidden.
#pragma once

#include <QMargins>
#include <QPoint>

#include <optional>

class QWidget;

namespace platform {

// Asks for the frame of `window`, a hidden top-level widget, without
// waiting for the answer; under X11 only, where it creates the widget's
// window for the purpose.
void AskFrameAhead(QWidget* window);

// The answer, waited for until 50 ms after the question at most.
// Nothing where the question was not asked or the window manager does not
// support it.
std::optional<QMargins> WaitForFrameAnswer(const QWidget* window);

// The answer if the window manager has given it already, without waiting;
// WaitForFrameAnswer still gives it after.
std::optional<QMargins> FrameAnsweredYet(const QWidget* window);

// The frame the window manager says a mapped window has now
// (_NET_FRAME_EXTENTS), in program pixels. Some (fluxbox) expose a window
// before they tell its frame, and say it has none meanwhile: where a frame
// is `expected`, a frame of none or none told is read again until 50 ms
// after the call, then the expected one is taken. Nothing where none is
// told and none expected.
std::optional<QMargins> FrameGiven(const QWidget* window, QMargins expected);

// Where a mapped window's client stands on the screen now, as the window
// system has it, in program pixels: some window managers (i3) expose a
// window before they tell it where they put it, and until then the window's
// geometry is the one it asked for. Nothing outside X11.
std::optional<QPoint> PlaceGiven(const QWidget* window);

// Whether the window manager was asked for the frame of hidden `window`
// ahead and has yet to be waited for: false where it does not answer
// (KWin), and there the frame of another window is the best guess.
bool FrameAskedAhead(const QWidget* window);

// From the call on, for the whole program: Qt's widget takes its frame
// (frameGeometry, pos) from its window at the window's latest move or
// resize only, and some window managers (KWin) move a window they have just
// framed before they tell its frame, which Qt measures meanwhile by a frame
// window they have not sized yet. Every frame told later (a change of
// _NET_FRAME_EXTENTS) reaches the widget as it is told. X11 only.
void FollowToldFrames();

// Whether the window manager tells frames at all (_NET_REQUEST_FRAME_EXTENTS
// supported): i3 tells none. False outside X11.
bool WindowManagerTellsFrames(const QWidget* window);

// Whether the window manager has a mapped window maximised across the
// screen or down it, or both (_NET_WM_STATE). Qt counts a window maximised
// only in both directions, and some window managers (fluxbox) maximise or
// restore one direction after the other. False outside X11.
bool MaximisedInADirection(const QWidget* window);

}  // namespace platform

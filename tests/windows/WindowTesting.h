// SPDX-License-Identifier: MIT
// Helpers shared by the window tests.
#pragma once

#include <QDialog>
#include <QImage>
#include <QMetaType>
#include <QWidget>

#include <functional>

namespace windowtesting {

// The component of `window` named `name`; the test run stops if it is missing.
template <class T>
T* Child(QWidget* window, const char* name)
{
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("%s has no %s", qPrintable(window->objectName()), name);
    return found;
}

// Starts the program as its entry does, minus the event loop. Any warning
// while the windows are built (a binding to a handler that does not exist,
// for one) fails the calling test.
void StartProgram();

// Frees every window and creates them again as StartProgram does, showing
// the main window again if it was shown: for a test of what a window does
// when it is first shown, whatever ran before it. False if the main window
// did not become active again.
[[nodiscard]] bool RestartProgram();

// Runs `whileShown` once `dialog`, shown modally by `show`, is up; it must
// close the dialog. Returns true if the dialog was the active modal window.
bool WhileModal(QDialog* dialog, const std::function<void()>& show, const std::function<void()>& whileShown);

// Waits until `window` is the active window itself. QTest's own wait would
// also take its owner's activation for it: a window transient for another
// counts as active whenever its owner is. Under Wayland it waits besides,
// for a second at most, until the compositor has answered the window's last
// frame: Qt 6.4 drops the request for that answer as a window hides,
// unguarded against its own thread that takes the answer in, and the two
// together abort the program now and then (libwayland: wl_proxy_unref:
// proxy->refcount > 0); a test closes a window the instant it is up, which
// a person never does.
bool WaitForActive(QWidget* window);

// Under Wayland, waits (for a second at most) until the compositor has
// answered the window's last frame, for a test that closes a window it has
// just had redrawn: the race above.
void AwaitLastFrameAnswer(QWidget* window);

// Waits until everything that was on its way to the program when called has
// been handled: what the window system had sent it, after a round trip to
// it, and what the program had posted to itself (a queued call, a layout
// request), which goes before a marker posted after it at a lower priority.
// A test that something does not happen checks, after this, that it did not.
// False if the marker never came.
[[nodiscard]] bool HandleEventsUpToNow();

// The widget as it is drawn, one pixel per logical pixel.
QImage Rendered(QWidget* widget);

// Child widgets whose rectangles overlap or leave their parent: one line of
// text per fault, empty when every label and control fits.
QStringList LayoutFaults(QWidget* window);

// One of the keyboard's two Enter keys: Return on the main block, or Enter on
// the keypad, which Qt sends with Qt::KeypadModifier. Every Enter rule of the
// windows holds for both, and its test has a row for each.
struct EnterKey {
    const char* name = "";
    Qt::Key key = Qt::Key_Return;
    Qt::KeyboardModifiers modifiers;
};
inline const EnterKey EnterKeys[] = {{"Enter", Qt::Key_Return, Qt::NoModifier},
                                     {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier}};

// Presses `enter` on `widget`.
void PressEnter(QWidget* widget, const EnterKey& enter);

// The rows of a data-driven test with one column, "enter": one row for each
// of EnterKeys, named by it.
void AddEnterKeyRows();

// Why `window` would show an icon in its title bar, empty when it shows
// none: every pixel of its icon is transparent, and under X the window
// system holds no other for it.
QString IconFault(QWidget* window);

}  // namespace windowtesting

Q_DECLARE_METATYPE(windowtesting::EnterKey)

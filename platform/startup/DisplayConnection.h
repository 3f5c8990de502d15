// SPDX-License-Identifier: MIT
// Connecting to the window system when the application object is made.
// Where Qt cannot connect, it writes several lines ending in the advice to
// reinstall the program, then aborts and leaves a core file. While a
// DisplayConnection stands, what Qt writes is held back; if the connection
// fails, the program writes one line instead, saying that it needs a
// graphical session and naming the display it tried, and ends with status 1.
//
// Connected, the program may still be unable to show its windows. At a scale
// (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS and the screen's own, together)
// of nothing, or less, or no number at all, Qt shows no window or one of a
// pixel; below 1 the designs, made of whole pixels, lose text and pictures
// to the rounding; and at a scale where the main window is more than twice
// as large as every screen, not even moving it shows all of it. Then, too,
// the program says so in one line and ends with status 1.
#pragma once

class QWidget;

namespace platform {

class DisplayConnection {
public:
    // Before the application object is made, with main()'s arguments: Qt
    // takes its own (-display, -platform) out of them as it connects.
    DisplayConnection(int argc, char** argv);
    // What was held back goes out, if connected() was not called.
    ~DisplayConnection();

    DisplayConnection(const DisplayConnection&) = delete;
    DisplayConnection& operator=(const DisplayConnection&) = delete;

    // The application object stands: what was held back goes out as Qt would
    // have written it, and what Qt writes from now on goes out as it comes.
    // Where no screen has a scale of at least 1, the line and status 1.
    void connected();

    // Once the main window is made and before it shows: where it is more
    // than twice as large as every screen, the line and status 1.
    void requireScreenFor(const QWidget* mainWindow) const;
};

}  // namespace platform

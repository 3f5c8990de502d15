// SPDX-License-Identifier: MIT
// Connecting to the window system when the application object is made.
// Where Qt cannot connect, it writes several lines ending in the advice to
// reinstall the program, then aborts and leaves a core file. While a
// DisplayConnection stands, what Qt writes is held back; if the connection
// fails, the program writes one line instead, saying that it needs a
// graphical session and naming the display it tried, and ends with status 1.
#pragma once

namespace platform {

class DisplayConnection {
public:
    // Before the application object is made, with main()'s arguments: Qt
    // takes its own (-display, -platform) out of them as it connects.
    DisplayConnection(int argc, char** argv);
    // As connected(), if that was not called.
    ~DisplayConnection();

    DisplayConnection(const DisplayConnection&) = delete;
    DisplayConnection& operator=(const DisplayConnection&) = delete;

    // The application object stands: what was held back goes out as Qt would
    // have written it, and what Qt writes from now on goes out as it comes.
    void connected();
};

}  // namespace platform

// SPDX-License-Identifier: MIT
// The system's font configuration, read on a thread of its own while the
// program connects to the display. fontconfig reads its configuration files
// and font caches the first time a font is looked up: the largest part of
// what the program does before its first frame, which the main window's
// first text would otherwise wait for.
#pragma once

#include <thread>

namespace platform {

class FontsAhead {
public:
    // Starts reading, before the application object is made.
    FontsAhead();
    // Waits for the reading, if ready() was not called.
    ~FontsAhead();

    FontsAhead(const FontsAhead&) = delete;
    FontsAhead& operator=(const FontsAhead&) = delete;

    // Waits until the configuration is read: before the first font is used.
    void ready();

    // False where the configuration is left to be read when the first font
    // is used, on the thread that uses it (see the constructor).
    bool readsAhead() const { return reader_.joinable(); }

private:
    std::thread reader_;
};

}  // namespace platform

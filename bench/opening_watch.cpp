// SPDX-License-Identifier: MIT
// Starts a program and opens its windows from the keyboard, as a user does,
// watching from outside: for each window, the time from the X key event that
// opens it to the first frame of it painted with its content, read back from
// the X server. Every window is opened once in the order given, then LATER
// times more each; each opening is closed again by the close box's message
// (WM_DELETE_WINDOW). Between the first and the later openings the memory of
// the process is read. Prints
//   first NAME MILLISECONDS MAPPED
//   later NAME MILLISECONDS MAPPED (LATER lines for each window)
//   memory RSS_KB PRIVATE_KB
// and ends the program. MAPPED is the time from the key to the window first
// read as mapped: what the program did before it asked to map the window,
// then the window manager's work on it (openbox holds the whole server
// meanwhile). What follows is the program painting its first frame, and
// the watcher reading it back.
//   opening_watch MAIN_TITLE LATER WINDOW... -- PROGRAM [ARGUMENTS...]
// A WINDOW is "NAME|KEYS|TITLE": KEYS are the key presses that open it,
// apart by spaces, each a key with optional "alt+" ("alt+p t"); the last
// one starts the clock.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "WatchedDisplay.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

struct Window {
    std::string name;
    std::vector<std::string> keys;
    std::string title;
};

// Painted with its content once the window's upper part (where every window
// of the program has text) shows several colours and pixels that are neither
// what the screen showed there before the menu opened nor with it open: a
// window the server has only just mapped shows whatever lay under it until
// the program draws it.
bool Painted(const WatchedDisplay& display, xcb_window_t window, const std::vector<uint32_t>& before,
             const std::vector<uint32_t>& menuOpen)
{
    PixelArea placed;
    if (!display.viewable(window) || !display.placement(window, placed))
        return false;
    const PixelArea top = display.onScreen(window, {0, 0, placed.width, 120});
    const std::vector<uint32_t> pixels = display.image(window, top);
    if (pixels.empty())
        return false;
    std::set<uint32_t> colours;
    int changed = 0;
    for (int y = 0; y < top.height; ++y) {
        for (int x = 0; x < top.width; ++x) {
            const uint32_t pixel = pixels[std::size_t(y) * top.width + x];
            if (colours.size() < 3)
                colours.insert(pixel);
            const std::size_t at =
                std::size_t(placed.top + top.top + y) * display.screenWidth() + (placed.left + top.left + x);
            if (pixel != before[at] && pixel != menuOpen[at])
                ++changed;
        }
    }
    return colours.size() >= 3 && changed >= 40;
}

long StatusKilobytes(pid_t pid, const char* field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field, 0) == 0)
            return std::atol(line.c_str() + std::strlen(field));
    }
    return -1;
}

long PrivateKilobytes(pid_t pid)
{
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    long total = 0;
    for (std::string line; std::getline(rollup, line);) {
        if (line.rfind("Private_Clean:", 0) == 0 || line.rfind("Private_Dirty:", 0) == 0)
            total += std::atol(line.c_str() + line.find(':') + 1);
    }
    return total;
}

[[noreturn]] void Fail(pid_t pid, const char* what, const std::string& name)
{
    std::fprintf(stderr, "opening_watch: %s \"%s\"\n", what, name.c_str());
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    std::exit(1);
}

struct Opening {
    double painted;  // milliseconds from the last key
    double mapped;
};

// Opens `window` by its keys and times it from the last key; closes it
// again.
Opening Open(WatchedDisplay& display, const Window& window, pid_t pid)
{
    const std::vector<uint32_t> before = display.screen();
    for (std::size_t i = 0; i + 1 < window.keys.size(); ++i) {
        display.press(window.keys[i]);
        std::this_thread::sleep_for(80ms);  // the menu opens and is painted
    }
    const std::vector<uint32_t> menuOpen = display.screen();
    // Qt gives a window a new X window at every showing.
    std::set<xcb_window_t> known;
    for (xcb_window_t top : display.children(display.root()))
        known.insert(top);
    xcb_window_t shown = XCB_WINDOW_NONE;
    const auto start = Clock::now();
    display.press(window.keys.back());
    const auto deadline = start + 10s;
    const auto since = [start] {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    Opening opening{-1, -1};
    while (Clock::now() < deadline) {
        if (!shown)
            shown = display.find(window.title, known);
        if (shown && opening.mapped < 0 && display.viewable(shown))
            opening.mapped = since();
        if (opening.mapped >= 0 && Painted(display, shown, before, menuOpen)) {
            opening.painted = since();
            break;
        }
        std::this_thread::sleep_for(200us);
    }
    if (opening.painted < 0)
        Fail(pid, "no painted window", window.title);
    // Let the window settle as a user looking at it would, then close it.
    std::this_thread::sleep_for(100ms);
    display.close(shown);
    for (const auto closing = Clock::now(); display.viewable(shown);) {
        if (Clock::now() - closing > 5s)
            Fail(pid, "window does not close", window.title);
        std::this_thread::sleep_for(1ms);
    }
    std::this_thread::sleep_for(150ms);  // the main window has the focus again
    return opening;
}

void Print(const char* kind, const Window& window, const Opening& opening)
{
    std::printf("%s %s %.2f %.2f\n", kind, window.name.c_str(), opening.painted, opening.mapped);
}

}  // namespace

int main(int argc, char** argv)
{
    int separator = 1;
    while (separator < argc && std::strcmp(argv[separator], "--") != 0)
        ++separator;
    if (separator < 4 || separator + 1 >= argc) {
        std::fprintf(stderr, "usage: opening_watch MAIN_TITLE LATER WINDOW... -- PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const std::string mainTitle = argv[1];
    const int later = std::atoi(argv[2]);
    std::vector<Window> windows;
    for (int i = 3; i < separator; ++i) {
        const std::vector<std::string> parts = Split(argv[i], '|');
        if (parts.size() != 3) {
            std::fprintf(stderr, "opening_watch: a window is NAME|KEYS|TITLE, not \"%s\"\n", argv[i]);
            return 2;
        }
        windows.push_back({parts[0], Split(parts[1], ' '), parts[2]});
    }

    WatchedDisplay display;
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[separator + 1], argv + separator + 1);
        _exit(127);
    }
    // The main window up and painted, then a moment as a user takes before
    // the first key.
    const auto deadline = Clock::now() + 20s;
    for (xcb_window_t main = XCB_WINDOW_NONE;;) {
        if (Clock::now() > deadline)
            Fail(pid, "no main window", mainTitle);
        if (!main)
            main = display.find(mainTitle);
        if (main && display.viewable(main))
            break;
        std::this_thread::sleep_for(1ms);
    }
    std::this_thread::sleep_for(1s);

    for (const Window& window : windows)
        Print("first", window, Open(display, window, pid));
    std::this_thread::sleep_for(300ms);
    std::printf("memory %ld %ld\n", StatusKilobytes(pid, "VmRSS:"), PrivateKilobytes(pid));
    for (int round = 0; round < later; ++round) {
        for (const Window& window : windows)
            Print("later", window, Open(display, window, pid));
    }
    std::fflush(stdout);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return 0;
}

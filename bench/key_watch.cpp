// SPDX-License-Identifier: MIT
// Starts a program, opens one of its windows from the keyboard and presses
// keys in it as a user does, watching from outside: for each key that is
// timed, the time from the X key event to the moment the part of the window
// it changes shows what it settles on, read back from the X server. The
// window is opened once; its steps run ROUNDS times over. Prints
//   NAME ROUND MILLISECONDS
// for every timed step, and ends the program.
//   key_watch MAIN_TITLE OPEN_KEYS TITLE ROUNDS STEP... -- PROGRAM [ARGUMENTS...]
// OPEN_KEYS are the key presses that open the window titled TITLE from the
// main window, apart by spaces ("alt+p t"). A STEP is "-|KEY", a key
// pressed and left to settle, or "NAME|KEY|LEFT,TOP,WIDTH,HEIGHT", a key
// timed until the window's rectangle given (in the window's logical pixels,
// scaled by QT_SCALE_FACTOR as the program is) has settled. KEY may give
// one key for each round in turn, apart by slashes ("b/z"), so that the
// same step changes the window again every round.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "WatchedDisplay.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// As long as the window's content stays the same after a step before the
// next: longer than any frame of either program takes, shorter than the
// caret's blink.
constexpr auto Settled = 150ms;

struct Step {
    std::string name;  // empty: not timed
    std::vector<std::string> keys;
    PixelArea area;  // logical pixels of the window
};

[[noreturn]] void Fail(pid_t pid, const std::string& what)
{
    std::fprintf(stderr, "key_watch: %s\n", what.c_str());
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    std::exit(1);
}

double Scale()
{
    const char* factor = std::getenv("QT_SCALE_FACTOR");
    const double scale = factor ? std::atof(factor) : 1.0;
    return scale > 0 ? scale : 1.0;
}

// The logical rectangle in the window's own pixels, every pixel it touches.
PixelArea Scaled(const PixelArea& area, double scale)
{
    const int left = int(std::floor(area.left * scale)), top = int(std::floor(area.top * scale));
    return {left, top, int(std::ceil((area.left + area.width) * scale)) - left,
            int(std::ceil((area.top + area.height) * scale)) - top};
}

int Differing(const std::vector<uint32_t>& one, const std::vector<uint32_t>& other)
{
    int count = 0;
    for (std::size_t i = 0; i < one.size() && i < other.size(); ++i)
        count += one[i] != other[i];
    return count;
}

// Presses the step's key and waits until `area` of `window` has settled:
// returns the milliseconds from the key to the last change of it that
// counts. The caret blinking in a list changes a column of the area, which
// does not count; a change of its text does.
double Time(WatchedDisplay& display, xcb_window_t window, const PixelArea& area, const std::string& key,
            pid_t pid, const std::string& name)
{
    const int counts = 3 * int(std::ceil(Scale())) * area.height;
    std::vector<uint32_t> shown = display.image(window, area);
    if (shown.empty())
        Fail(pid, "cannot read back the area of \"" + name + "\"");
    const auto start = Clock::now();
    display.press(key);
    const auto since = [start] {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    double changed = -1;
    for (auto last = start; Clock::now() < start + 5s;) {
        const std::vector<uint32_t> now = display.image(window, area);
        if (now.empty())
            Fail(pid, "the window went while \"" + name + "\" was timed");
        if (Differing(now, shown) >= counts) {
            shown = now;
            changed = since();
            last = Clock::now();
        } else if (changed >= 0 && Clock::now() - last > Settled) {
            return changed;
        }
        // A key's frame comes within a millisecond or two: read back often.
        std::this_thread::sleep_for(50us);
    }
    Fail(pid, changed < 0 ? "nothing changed at \"" + name + "\" (" + key + ")"
                          : "\"" + name + "\" did not settle");
}

Step ParseStep(const char* text)
{
    const std::vector<std::string> parts = Split(text, '|');
    Step step;
    if (parts.size() == 2 && parts[0] == "-") {
        step.keys = Split(parts[1], '/');
        return step;
    }
    const std::vector<std::string> numbers =
        parts.size() == 3 ? Split(parts[2], ',') : std::vector<std::string>{};
    if (numbers.size() != 4) {
        std::fprintf(stderr, "key_watch: a step is -|KEY or NAME|KEY|LEFT,TOP,WIDTH,HEIGHT, not \"%s\"\n",
                     text);
        std::exit(2);
    }
    step.name = parts[0];
    step.keys = Split(parts[1], '/');
    step.area = {std::atoi(numbers[0].c_str()), std::atoi(numbers[1].c_str()), std::atoi(numbers[2].c_str()),
                 std::atoi(numbers[3].c_str())};
    return step;
}

// Waits until a window titled `title`, not among `known`, is up; a program
// that ends meanwhile will not show it.
xcb_window_t WaitForWindow(const WatchedDisplay& display, const std::string& title,
                           const std::set<xcb_window_t>& known, pid_t pid)
{
    for (const auto deadline = Clock::now() + 20s; Clock::now() < deadline;) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "key_watch: the program ended before its window \"%s\" showed\n",
                         title.c_str());
            std::exit(1);
        }
        const xcb_window_t window = display.find(title, known);
        if (window && display.viewable(window))
            return window;
        std::this_thread::sleep_for(1ms);
    }
    Fail(pid, "no window \"" + title + "\"");
}

}  // namespace

int main(int argc, char** argv)
{
    int separator = 1;
    while (separator < argc && std::strcmp(argv[separator], "--") != 0)
        ++separator;
    if (separator < 6 || separator + 1 >= argc) {
        std::fprintf(
            stderr, "usage: key_watch MAIN_TITLE OPEN_KEYS TITLE ROUNDS STEP... -- PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const std::string mainTitle = argv[1], title = argv[3];
    const std::vector<std::string> openKeys = Split(argv[2], ' ');
    const int rounds = std::atoi(argv[4]);
    std::vector<Step> steps;
    for (int i = 5; i < separator; ++i)
        steps.push_back(ParseStep(argv[i]));

    WatchedDisplay display;
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[separator + 1], argv + separator + 1);
        _exit(127);
    }
    // The main window up, then a moment as a user takes before the first
    // key; the window opened by its keys, a menu's time apart, and painted.
    WaitForWindow(display, mainTitle, {}, pid);
    std::this_thread::sleep_for(1s);
    for (std::size_t i = 0; i + 1 < openKeys.size(); ++i) {
        display.press(openKeys[i]);
        std::this_thread::sleep_for(80ms);
    }
    std::set<xcb_window_t> known;
    for (xcb_window_t top : display.children(display.root()))
        known.insert(top);
    display.press(openKeys.back());
    const xcb_window_t window = WaitForWindow(display, title, known, pid);
    std::this_thread::sleep_for(500ms);

    const double scale = Scale();
    for (int round = 0; round < rounds; ++round) {
        for (const Step& step : steps) {
            const std::string& key = step.keys[std::size_t(round) % step.keys.size()];
            if (step.name.empty()) {
                display.press(key);
                std::this_thread::sleep_for(Settled);
                continue;
            }
            const PixelArea area = display.onScreen(window, Scaled(step.area, scale));
            if (area.width <= 0)
                Fail(pid, "the area of \"" + step.name + "\" lies off the screen");
            const double milliseconds = Time(display, window, area, key, pid, step.name);
            std::printf("%s %d %.2f\n", step.name.c_str(), round + 1, milliseconds);
            std::fflush(stdout);
            std::this_thread::sleep_for(50ms);
        }
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return 0;
}

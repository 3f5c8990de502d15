// SPDX-License-Identifier: MIT
// Starts a program and watches it from outside, as the user sees it: the
// time from starting it until its window titled TITLE shows a painted frame
// (read back from the X server: the window holds text, not only its
// background), the processor time all its threads had taken by then, and
// its peak resident memory a moment later. Prints "<milliseconds>
// <kilobytes> <processor milliseconds>" and ends the program.
//   frame_watch TITLE PROGRAM [ARGUMENTS...]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

xcb_atom_t Atom(xcb_connection_t* x, const char* name)
{
    auto* reply = xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// The program's window, searched among the root's children and theirs (the
// window manager's frames hold the clients). Every title and every list of
// children of a level is asked for at once and the answers read after: one
// question after another would make the watch itself slow to see a window
// while the starting program keeps the X server busy.
xcb_window_t FindWindow(xcb_connection_t* x, xcb_window_t root, const std::string& wanted, xcb_atom_t name,
                        xcb_atom_t utf8)
{
    std::vector<xcb_window_t> level{root};
    for (int depth = 0; depth < 3 && !level.empty(); ++depth) {
        std::vector<xcb_query_tree_cookie_t> trees;
        for (const xcb_window_t window : level)
            trees.push_back(xcb_query_tree(x, window));
        std::vector<xcb_window_t> children;
        for (const xcb_query_tree_cookie_t cookie : trees) {
            auto* tree = xcb_query_tree_reply(x, cookie, nullptr);
            if (!tree)
                continue;
            const xcb_window_t* first = xcb_query_tree_children(tree);
            children.insert(children.end(), first, first + xcb_query_tree_children_length(tree));
            std::free(tree);
        }
        std::vector<xcb_get_property_cookie_t> titles;
        for (const xcb_window_t window : children)
            titles.push_back(xcb_get_property(x, 0, window, name, utf8, 0, 256));
        xcb_window_t found = XCB_WINDOW_NONE;
        for (std::size_t i = 0; i < titles.size(); ++i) {
            auto* reply = xcb_get_property_reply(x, titles[i], nullptr);
            if (!found && reply &&
                std::string(static_cast<const char*>(xcb_get_property_value(reply)),
                            xcb_get_property_value_length(reply)) == wanted)
                found = children[i];
            std::free(reply);
        }
        if (found)
            return found;
        level = std::move(children);
    }
    return XCB_WINDOW_NONE;
}

// Painted once the window shows several colours in its upper part: its
// background and the text of its title or menu. Only what lies on the
// screen is read: the server cannot read back the part of a window off its
// edges, and at scale 2 the bare program's window runs off the right one.
bool Painted(xcb_connection_t* x, const xcb_screen_t* screen, xcb_window_t window)
{
    // Asked together, answered in one round trip.
    const auto askedGeometry = xcb_get_geometry(x, window);
    const auto askedPlace = xcb_translate_coordinates(x, window, screen->root, 0, 0);
    auto* geometry = xcb_get_geometry_reply(x, askedGeometry, nullptr);
    auto* where = xcb_translate_coordinates_reply(x, askedPlace, nullptr);
    int left = 0, top = 0, right = 0, bottom = 0;
    if (geometry && where) {
        left = std::max(0, -where->dst_x);
        top = std::max(0, -where->dst_y);
        right = std::min(int(geometry->width), screen->width_in_pixels - where->dst_x);
        bottom = std::min({int(geometry->height), screen->height_in_pixels - where->dst_y, top + 120});
    }
    std::free(geometry);
    std::free(where);
    if (right <= left || bottom <= top)
        return false;
    auto* image = xcb_get_image_reply(
        x, xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, left, top, right - left, bottom - top, ~0u),
        nullptr);
    if (!image)
        return false;
    const auto* pixels = reinterpret_cast<const uint32_t*>(xcb_get_image_data(image));
    const int count = xcb_get_image_data_length(image) / 4;
    std::set<uint32_t> colours;
    for (int i = 0; i < count && colours.size() < 3; i += 7)
        colours.insert(pixels[i] & 0xffffff);
    std::free(image);
    return colours.size() >= 3;
}

long PeakKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    }
    return -1;
}

// The time on a processor of every thread of the process so far, those that
// have ended included, from the kernel's count in nanoseconds: what the
// program itself spent, without the waits on the X server and the window
// manager that the time on the clock holds too.
double ProcessorMilliseconds(pid_t pid)
{
    clockid_t clock;
    timespec spent{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &spent) != 0)
        return -1;
    return spent.tv_sec * 1e3 + spent.tv_nsec / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: frame_watch TITLE PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "frame_watch: no X display\n");
        return 2;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const xcb_window_t root = screen->root;
    const xcb_atom_t name = Atom(x, "_NET_WM_NAME"), utf8 = Atom(x, "UTF8_STRING");

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    const auto deadline = start + std::chrono::seconds(20);
    xcb_window_t window = XCB_WINDOW_NONE;
    double milliseconds = -1;
    double processor = -1;
    int status = 0;
    bool ended = false;
    while (Clock::now() < deadline) {
        // A program that ends before its window shows will not show it.
        if (waitpid(pid, &status, WNOHANG) == pid) {
            ended = true;
            break;
        }
        if (!window)
            window = FindWindow(x, root, argv[1], name, utf8);
        if (window && Painted(x, screen, window)) {
            milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            processor = ProcessorMilliseconds(pid);
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    // Whatever the program does right after its first frame counts too.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const long peak = ended ? -1 : PeakKilobytes(pid);
    if (!ended) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    xcb_disconnect(x);
    if (ended && WIFEXITED(status) && WEXITSTATUS(status) == 127) {
        std::fprintf(stderr, "frame_watch: %s could not be started\n", argv[2]);
        return 1;
    }
    if (ended) {
        std::fprintf(stderr, "frame_watch: %s ended before its window \"%s\" showed a frame\n", argv[2],
                     argv[1]);
        return 1;
    }
    if (milliseconds < 0) {
        std::fprintf(stderr, "frame_watch: no painted window \"%s\"\n", argv[1]);
        return 1;
    }
    std::printf("%.2f %ld %.2f\n", milliseconds, peak, processor);
    return 0;
}

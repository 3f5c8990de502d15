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
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

struct Window {
    std::string name;
    std::vector<std::string> keys;
    std::string title;
};

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> Own(T* reply)
{
    return Reply<T>(reply, &std::free);
}

class Display {
public:
    Display() : x_(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(x_)) {
            std::fprintf(stderr, "opening_watch: no X display\n");
            std::exit(2);
        }
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x_)).data;
        root_ = screen->root;
        width_ = screen->width_in_pixels;
        height_ = screen->height_in_pixels;
        name_ = atom("_NET_WM_NAME");
        utf8_ = atom("UTF8_STRING");
        protocols_ = atom("WM_PROTOCOLS");
        deleteWindow_ = atom("WM_DELETE_WINDOW");
        loadKeyboard();
    }
    ~Display() { xcb_disconnect(x_); }

    // A title asked for, to be read later: questions sent together are
    // answered in one round trip.
    xcb_get_property_cookie_t askTitle(xcb_window_t window) const
    {
        return xcb_get_property(x_, 0, window, name_, utf8_, 0, 256);
    }

    std::string titleOf(xcb_get_property_cookie_t asked) const
    {
        auto reply = Own(xcb_get_property_reply(x_, asked, nullptr));
        if (!reply || xcb_get_property_value_length(reply.get()) <= 0)
            return {};
        return {static_cast<const char*>(xcb_get_property_value(reply.get())),
                std::size_t(xcb_get_property_value_length(reply.get()))};
    }

    std::vector<xcb_window_t> children(xcb_window_t parent) const
    {
        auto tree = Own(xcb_query_tree_reply(x_, xcb_query_tree(x_, parent), nullptr));
        if (!tree)
            return {};
        const xcb_window_t* first = xcb_query_tree_children(tree.get());
        return {first, first + xcb_query_tree_children_length(tree.get())};
    }

    // The window titled `wanted` among the root's children and theirs (the
    // window manager's frames hold the clients), skipping the root's
    // children in `known`.
    xcb_window_t find(const std::string& wanted, const std::set<xcb_window_t>& known = {}) const
    {
        std::vector<xcb_window_t> candidates;
        for (xcb_window_t top : children(root_)) {
            if (known.count(top))
                continue;
            candidates.push_back(top);
            for (xcb_window_t inner : children(top))
                candidates.push_back(inner);
        }
        // An openbox frame holds dozens of windows: their titles asked for
        // one by one took milliseconds, and a window that existed before the
        // key, found only once framed, was found that much later than a new
        // one.
        std::vector<xcb_get_property_cookie_t> titles;
        for (xcb_window_t candidate : candidates)
            titles.push_back(askTitle(candidate));
        xcb_window_t found = XCB_WINDOW_NONE;
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            if (titleOf(titles[i]) == wanted && !found)
                found = candidates[i];
        }
        return found;
    }

    bool viewable(xcb_window_t window) const
    {
        auto attributes =
            Own(xcb_get_window_attributes_reply(x_, xcb_get_window_attributes(x_, window), nullptr));
        return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    // The window's rectangle on the screen.
    bool placement(xcb_window_t window, int& left, int& top, int& width, int& height) const
    {
        auto geometry = Own(xcb_get_geometry_reply(x_, xcb_get_geometry(x_, window), nullptr));
        auto where = Own(
            xcb_translate_coordinates_reply(x_, xcb_translate_coordinates(x_, window, root_, 0, 0), nullptr));
        if (!geometry || !where)
            return false;
        left = where->dst_x;
        top = where->dst_y;
        width = geometry->width;
        height = geometry->height;
        return true;
    }

    // Pixels of `window` (or of the root), 0x00RRGGBB, row by row.
    std::vector<uint32_t> image(xcb_window_t window, int left, int top, int width, int height) const
    {
        auto reply = Own(xcb_get_image_reply(
            x_, xcb_get_image(x_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, left, top, width, height, ~0u),
            nullptr));
        if (!reply || xcb_get_image_data_length(reply.get()) < width * height * 4)
            return {};
        const auto* data = reinterpret_cast<const uint32_t*>(xcb_get_image_data(reply.get()));
        std::vector<uint32_t> pixels(data, data + width * height);
        for (uint32_t& pixel : pixels)
            pixel &= 0xffffff;
        return pixels;
    }

    std::vector<uint32_t> screen() const { return image(root_, 0, 0, width_, height_); }
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }
    xcb_window_t root() const { return root_; }

    // Presses and releases one key as the keyboard would ("alt+p", "t",
    // "Return").
    void press(const std::string& chord)
    {
        bool alt = false;
        std::string key = chord;
        if (key.rfind("alt+", 0) == 0) {
            alt = true;
            key = key.substr(4);
        }
        uint32_t keysym = key.size() == 1 ? uint32_t(std::tolower(key[0])) : 0;
        if (key == "Return")
            keysym = 0xff0d;
        else if (key == "Escape")
            keysym = 0xff1b;
        const xcb_keycode_t code = keycode(keysym), altCode = keycode(0xffe9);
        if (!code) {
            std::fprintf(stderr, "opening_watch: no key for \"%s\"\n", chord.c_str());
            std::exit(2);
        }
        if (alt)
            fake(XCB_KEY_PRESS, altCode);
        fake(XCB_KEY_PRESS, code);
        fake(XCB_KEY_RELEASE, code);
        if (alt)
            fake(XCB_KEY_RELEASE, altCode);
        xcb_flush(x_);
    }

    // What the close box asks of the window.
    void close(xcb_window_t window)
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = protocols_;
        message.data.data32[0] = deleteWindow_;
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(x_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
        xcb_flush(x_);
    }

private:
    xcb_atom_t atom(const char* name) const
    {
        auto reply = Own(xcb_intern_atom_reply(x_, xcb_intern_atom(x_, 0, std::strlen(name), name), nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    void loadKeyboard()
    {
        const xcb_setup_t* setup = xcb_get_setup(x_);
        firstCode_ = setup->min_keycode;
        auto reply = Own(xcb_get_keyboard_mapping_reply(
            x_, xcb_get_keyboard_mapping(x_, firstCode_, setup->max_keycode - firstCode_ + 1), nullptr));
        if (!reply)
            return;
        perCode_ = reply->keysyms_per_keycode;
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply.get());
        keysyms_.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(reply.get()));
    }

    xcb_keycode_t keycode(uint32_t keysym) const
    {
        for (std::size_t i = 0; perCode_ && i < keysyms_.size(); i += perCode_) {
            if (keysyms_[i] == keysym)
                return xcb_keycode_t(firstCode_ + i / perCode_);
        }
        return 0;
    }

    void fake(uint8_t type, xcb_keycode_t code)
    {
        xcb_test_fake_input(x_, type, code, XCB_CURRENT_TIME, root_, 0, 0, 0);
    }

    xcb_connection_t* x_;
    xcb_window_t root_;
    int width_, height_;
    xcb_atom_t name_, utf8_, protocols_, deleteWindow_;
    xcb_keycode_t firstCode_ = 0;
    int perCode_ = 0;
    std::vector<xcb_keysym_t> keysyms_;
};

// Painted with its content once the window's upper part (where every window
// of the program has text) shows several colours and pixels that are neither
// what the screen showed there before the menu opened nor with it open: a
// window the server has only just mapped shows whatever lay under it until
// the program draws it.
bool Painted(const Display& display, xcb_window_t window, const std::vector<uint32_t>& before,
             const std::vector<uint32_t>& menuOpen)
{
    int left, top, width, height;
    if (!display.viewable(window) || !display.placement(window, left, top, width, height))
        return false;
    // Only what lies on the screen can be read back (at scale 2 windows run
    // off its edges).
    const int x0 = std::max(0, -left), y0 = std::max(0, -top);
    const int x1 = std::min(width, display.screenWidth() - left);
    const int y1 = std::min({height, display.screenHeight() - top, y0 + 120});
    if (x1 <= x0 || y1 <= y0)
        return false;
    const int columns = x1 - x0;
    const std::vector<uint32_t> pixels = display.image(window, x0, y0, columns, y1 - y0);
    if (pixels.empty())
        return false;
    std::set<uint32_t> colours;
    int changed = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const uint32_t pixel = pixels[std::size_t(y - y0) * columns + (x - x0)];
            if (colours.size() < 3)
                colours.insert(pixel);
            const std::size_t at = std::size_t(top + y) * display.screenWidth() + (left + x);
            if (pixel != before[at] && pixel != menuOpen[at])
                ++changed;
        }
    }
    return colours.size() >= 3 && changed >= 40;
}

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) {
        if (!part.empty())
            parts.push_back(part);
    }
    return parts;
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
Opening Open(Display& display, const Window& window, pid_t pid)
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

    Display display;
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

// SPDX-License-Identifier: MIT
// The X display as the watchers that time the program from outside see it
// (opening_watch, key_watch): windows found by their titles, their pixels
// read back from the server, keys pressed as the keyboard would press them
// (XTest), and a window closed as its close box closes it.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

// A rectangle of a window or of the screen, in its pixels.
struct PixelArea {
    int left = 0, top = 0, width = 0, height = 0;
};

class WatchedDisplay {
public:
    // Ends the watcher, saying so, where there is no display.
    WatchedDisplay();
    ~WatchedDisplay();
    WatchedDisplay(const WatchedDisplay&) = delete;
    WatchedDisplay& operator=(const WatchedDisplay&) = delete;

    std::vector<xcb_window_t> children(xcb_window_t parent) const;

    // The window titled `wanted` among the root's children and theirs (the
    // window manager's frames hold the clients), skipping the root's
    // children in `known`; none if there is no such window.
    xcb_window_t find(const std::string& wanted, const std::set<xcb_window_t>& known = {}) const;

    bool viewable(xcb_window_t window) const;

    // The window's rectangle on the screen.
    bool placement(xcb_window_t window, PixelArea& area) const;

    // The part of `area`, in the pixels of `window`, that lies on the
    // screen, where the server can read it back (at scale 2 windows run off
    // its edges); empty where none does or the window is gone.
    PixelArea onScreen(xcb_window_t window, const PixelArea& area) const;

    // Pixels of `area` of `window` (or of the root), 0x00RRGGBB, row by row;
    // empty where the server cannot read them back.
    std::vector<uint32_t> image(xcb_window_t window, const PixelArea& area) const;

    std::vector<uint32_t> screen() const;
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }
    xcb_window_t root() const { return root_; }

    // Presses and releases one key as the keyboard would: a character
    // ("t"), or "Return", "Escape", "Tab" or "space", with an optional
    // "alt+" ("alt+p"). Ends the watcher, saying so, for a key it has not.
    void press(const std::string& chord);

    // What the close box asks of the window.
    void close(xcb_window_t window);

private:
    xcb_atom_t atom(const char* name) const;
    std::string titleOf(xcb_get_property_cookie_t asked) const;
    void loadKeyboard();
    xcb_keycode_t keycode(uint32_t keysym) const;
    void fake(uint8_t type, xcb_keycode_t code);

    xcb_connection_t* x_;
    xcb_window_t root_;
    int width_, height_;
    xcb_atom_t name_, utf8_, protocols_, deleteWindow_;
    xcb_keycode_t firstCode_ = 0;
    int perCode_ = 0;
    std::vector<xcb_keysym_t> keysyms_;
};

// `text` cut at every `separator`, empty parts left out.
std::vector<std::string> Split(const std::string& text, char separator);

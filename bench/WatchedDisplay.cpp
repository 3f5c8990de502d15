// SPDX-License-Identifier: MIT
#include "WatchedDisplay.h"

#include <errno.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>

namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> Own(T* reply)
{
    return Reply<T>(reply, &std::free);
}

uint32_t Keysym(const std::string& key)
{
    if (key.size() == 1)
        return uint32_t(std::tolower(static_cast<unsigned char>(key[0])));
    const struct {
        const char* name;
        uint32_t keysym;
    } named[] = {{"Return", 0xff0d}, {"Escape", 0xff1b}, {"Tab", 0xff09}, {"space", 0x20}};
    for (const auto& [name, keysym] : named) {
        if (key == name)
            return keysym;
    }
    return 0;
}

}  // namespace

WatchedDisplay::WatchedDisplay() : x_(xcb_connect(nullptr, nullptr))
{
    if (xcb_connection_has_error(x_)) {
        std::fprintf(stderr, "%s: no X display\n", program_invocation_short_name);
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

WatchedDisplay::~WatchedDisplay()
{
    xcb_disconnect(x_);
}

std::string WatchedDisplay::titleOf(xcb_get_property_cookie_t asked) const
{
    auto reply = Own(xcb_get_property_reply(x_, asked, nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) <= 0)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            std::size_t(xcb_get_property_value_length(reply.get()))};
}

std::vector<xcb_window_t> WatchedDisplay::children(xcb_window_t parent) const
{
    auto tree = Own(xcb_query_tree_reply(x_, xcb_query_tree(x_, parent), nullptr));
    if (!tree)
        return {};
    const xcb_window_t* first = xcb_query_tree_children(tree.get());
    return {first, first + xcb_query_tree_children_length(tree.get())};
}

xcb_window_t WatchedDisplay::find(const std::string& wanted, const std::set<xcb_window_t>& known) const
{
    std::vector<xcb_window_t> candidates;
    for (xcb_window_t top : children(root_)) {
        if (known.count(top))
            continue;
        candidates.push_back(top);
        for (xcb_window_t inner : children(top))
            candidates.push_back(inner);
    }
    // An openbox frame holds dozens of windows: their titles asked for one
    // by one took milliseconds, and a window that existed before the key,
    // found only once framed, was found that much later than a new one.
    // Questions sent together are answered in one round trip.
    std::vector<xcb_get_property_cookie_t> titles;
    for (xcb_window_t candidate : candidates)
        titles.push_back(xcb_get_property(x_, 0, candidate, name_, utf8_, 0, 256));
    xcb_window_t found = XCB_WINDOW_NONE;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (titleOf(titles[i]) == wanted && !found)
            found = candidates[i];
    }
    return found;
}

bool WatchedDisplay::viewable(xcb_window_t window) const
{
    auto attributes =
        Own(xcb_get_window_attributes_reply(x_, xcb_get_window_attributes(x_, window), nullptr));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

bool WatchedDisplay::placement(xcb_window_t window, PixelArea& area) const
{
    auto geometry = Own(xcb_get_geometry_reply(x_, xcb_get_geometry(x_, window), nullptr));
    auto where =
        Own(xcb_translate_coordinates_reply(x_, xcb_translate_coordinates(x_, window, root_, 0, 0), nullptr));
    if (!geometry || !where)
        return false;
    area = {where->dst_x, where->dst_y, geometry->width, geometry->height};
    return true;
}

PixelArea WatchedDisplay::onScreen(xcb_window_t window, const PixelArea& area) const
{
    PixelArea placed;
    if (!placement(window, placed))
        return {};
    const int left = std::max({area.left, 0, -placed.left});
    const int top = std::max({area.top, 0, -placed.top});
    const int right = std::min({area.left + area.width, placed.width, width_ - placed.left});
    const int bottom = std::min({area.top + area.height, placed.height, height_ - placed.top});
    if (right <= left || bottom <= top)
        return {};
    return {left, top, right - left, bottom - top};
}

std::vector<uint32_t> WatchedDisplay::image(xcb_window_t window, const PixelArea& area) const
{
    if (area.width <= 0 || area.height <= 0)
        return {};
    auto reply = Own(xcb_get_image_reply(x_,
                                         xcb_get_image(x_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, area.left,
                                                       area.top, area.width, area.height, ~0u),
                                         nullptr));
    if (!reply || xcb_get_image_data_length(reply.get()) < area.width * area.height * 4)
        return {};
    const auto* data = reinterpret_cast<const uint32_t*>(xcb_get_image_data(reply.get()));
    std::vector<uint32_t> pixels(data, data + area.width * area.height);
    for (uint32_t& pixel : pixels)
        pixel &= 0xffffff;
    return pixels;
}

std::vector<uint32_t> WatchedDisplay::screen() const
{
    return image(root_, {0, 0, width_, height_});
}

void WatchedDisplay::press(const std::string& chord)
{
    const bool alt = chord.rfind("alt+", 0) == 0;
    const std::string key = alt ? chord.substr(4) : chord;
    const xcb_keycode_t code = keycode(Keysym(key)), altCode = keycode(0xffe9);
    if (!code) {
        std::fprintf(stderr, "%s: no key for \"%s\"\n", program_invocation_short_name, chord.c_str());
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

void WatchedDisplay::close(xcb_window_t window)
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

xcb_atom_t WatchedDisplay::atom(const char* name) const
{
    auto reply = Own(xcb_intern_atom_reply(x_, xcb_intern_atom(x_, 0, std::strlen(name), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

void WatchedDisplay::loadKeyboard()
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

xcb_keycode_t WatchedDisplay::keycode(uint32_t keysym) const
{
    for (std::size_t i = 0; keysym && perCode_ && i < keysyms_.size(); i += perCode_) {
        if (keysyms_[i] == keysym)
            return xcb_keycode_t(firstCode_ + i / perCode_);
    }
    return 0;
}

void WatchedDisplay::fake(uint8_t type, xcb_keycode_t code)
{
    xcb_test_fake_input(x_, type, code, XCB_CURRENT_TIME, root_, 0, 0, 0);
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

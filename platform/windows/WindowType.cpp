// SPDX-License-Identifier: MIT
#include "platform/windows/WindowType.h"

#include <xcb/xcb.h>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

class NormalWindowType : public QObject {
public:
    explicit NormalWindowType(QWidget* form) : QObject(form), form_(form) { form->installEventFilter(this); }

protected:
    // Shown, not yet mapped: the window manager reads the type as it maps
    // the window.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == form_ && event->type() == QEvent::Show && form_->windowHandle())
            announce();
        return false;
    }

private:
    void announce()
    {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
        if (!connection)
            return;
        const xcb_atom_t type = Atom(connection, "_NET_WM_WINDOW_TYPE");
        const xcb_atom_t normal = Atom(connection, "_NET_WM_WINDOW_TYPE_NORMAL");
        if (type == XCB_ATOM_NONE || normal == XCB_ATOM_NONE)
            return;
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(form_->internalWinId()), type,
                            XCB_ATOM_ATOM, 32, 1, &normal);
        xcb_flush(connection);
    }

    QWidget* form_;
};

}  // namespace

void AnnounceAsNormalWindow(QWidget* form)
{
    new NormalWindowType(form);
}

}  // namespace platform

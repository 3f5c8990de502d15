// SPDX-License-Identifier: MIT
#include "platform/NoMaximise.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace platform {
namespace {

constexpr Qt::WindowStates Enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;

bool UnderWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

class MaximiseRefusal : public QObject {
public:
    explicit MaximiseRefusal(QWidget* form) : QObject(form), form_(form) { form->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The window's state is watched from its first showing, when it
        // has one; a request from the window system arrives there first.
        if (watched == form_ && event->type() == QEvent::Show && !window_ && form_->windowHandle()) {
            window_ = form_->windowHandle();
            if (UnderWayland()) {
                connect(window_, &QWindow::windowStateChanged, this, &MaximiseRefusal::makeRoomOnWayland);
                window_->installEventFilter(this);
            } else {
                connect(window_, &QWindow::windowStateChanged, this, &MaximiseRefusal::takeBack);
            }
        } else if (watched == window_ && event->type() == QEvent::WindowStateChange) {
            answerCompositor();
        }
        return false;
    }

private:
    // A window manager under X11 takes a normal state back at any time.
    void takeBack(Qt::WindowState state)
    {
        if (state & Enlarged)
            window_->setWindowStates(window_->windowStates() & ~Enlarged);
    }

    // A Wayland compositor that has been asked to maximise (Qt's own title
    // bar asks on every window) answers with the maximised size, and ends
    // the program if the window commits any other. Qt has sent the request
    // before anyone hears of it and will send no withdrawal until the
    // compositor's answer is applied. So the window may grow for that
    // moment, then asks to be normal again, then is fixed once more.
    void makeRoomOnWayland(Qt::WindowState state)
    {
        if (!(state & Enlarged) || roomMade_)
            return;
        roomMade_ = true;
        window_->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    }

    // The compositor's answer has been applied: Qt now knows the window as
    // maximised and will pass a request for normal on. It goes out after a
    // frame of the maximised size: weston drops a request that comes before
    // the state it answers has been shown.
    void answerCompositor()
    {
        if (window_->windowStates() & Enlarged) {
            form_->repaint();
            window_->setWindowStates(window_->windowStates() & ~Enlarged);
        }
        else if (roomMade_) {
            roomMade_ = false;
            window_->setMaximumSize(form_->maximumSize());
        }
    }

    QWidget* form_;
    QWindow* window_ = nullptr;
    bool roomMade_ = false;
};

}  // namespace

void RefuseMaximise(QWidget* form)
{
    new MaximiseRefusal(form);
}

}  // namespace platform

// SPDX-License-Identifier: MIT
#include "platform/windows/NoMaximise.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/windows/WindowSystem.h"

namespace platform {
namespace {

constexpr Qt::WindowStates Enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;

class MaximiseRefusal : public QObject {
public:
    explicit MaximiseRefusal(QWidget* form) : QObject(form), form_(form)
    {
        form->installEventFilter(this);
        restoring_.setInterval(RetryMilliseconds);
        connect(&restoring_, &QTimer::timeout, this, &MaximiseRefusal::checkRestored);
    }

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
        } else if (watched == window_ && event->type() == QEvent::WindowStateChange &&
                   (window_->windowStates() & Enlarged)) {
            // The compositor's answer has been applied: only now does Qt
            // pass a request for normal on.
            askForNormal();
            restoring_.start();
        }
        return false;
    }

private:
    static constexpr int RetryMilliseconds = 50;
    static constexpr int MaxRetries = 40;

    // A window manager under X11 takes a normal state back at any time.
    void takeBack(Qt::WindowState state)
    {
        if (state & Enlarged)
            askForNormal();
    }

    // A Wayland compositor that has been asked to maximise (Qt's own title
    // bar asks on every window) answers with the maximised size, and ends
    // the program if the window commits any other. Qt has sent the request
    // before anyone hears of it, so the window takes that size for a
    // moment, then asks to be normal again, then is fixed once more.
    void makeRoomOnWayland(Qt::WindowState state)
    {
        if ((state & Enlarged) && !roomMade_) {
            roomMade_ = true;
            window_->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        }
    }

    void askForNormal() { window_->setWindowStates(window_->windowStates() & ~Enlarged); }

    // weston drops a request for normal that comes before the window has
    // shown the maximised state, so it is asked again until it has taken
    // its fixed size back.
    void checkRestored()
    {
        if (form_->size() != form_->maximumSize() && ++retries_ <= MaxRetries) {
            askForNormal();
            return;
        }
        restoring_.stop();
        retries_ = 0;
        if (roomMade_) {
            roomMade_ = false;
            window_->setMaximumSize(form_->maximumSize());
        }
    }

    QWidget* form_;
    QWindow* window_ = nullptr;
    QTimer restoring_;
    int retries_ = 0;
    bool roomMade_ = false;
};

}  // namespace

void RefuseMaximise(QWidget* form)
{
    new MaximiseRefusal(form);
}

}  // namespace platform

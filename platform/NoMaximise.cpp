// SPDX-License-Identifier: MIT
#include "platform/NoMaximise.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace platform {
namespace {

constexpr Qt::WindowStates Enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;

class MaximiseRefusal : public QObject {
public:
    explicit MaximiseRefusal(QWidget* form) : QObject(form), form_(form) { form->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The window's state is watched from its first showing, when it
        // has one; a request from the window system arrives there first.
        if (event->type() == QEvent::Show && !watching_ && form_->windowHandle()) {
            watching_ = true;
            QWindow* window = form_->windowHandle();
            connect(window, &QWindow::windowStateChanged, this, [window](Qt::WindowState state) {
                if (state & Enlarged)
                    window->setWindowStates(window->windowStates() & ~Enlarged);
            });
        }
        return false;
    }

private:
    QWidget* form_;
    bool watching_ = false;
};

}  // namespace

void RefuseMaximise(QWidget* form)
{
    new MaximiseRefusal(form);
}

}  // namespace platform

// SPDX-License-Identifier: MIT
#include "platform/windows/WithinScreens.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "platform/windows/WindowSystem.h"

namespace platform {
namespace {

constexpr QSize Unbounded(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

// As large as all the screens the window may stand on together.
QSize ScreensSize(const QWidget* form)
{
    const QScreen* screen = form->screen();
    if (!screen || OnNobodysScreen())
        return Unbounded;
    return screen->virtualSize();
}

bool Fits(QSize size, QSize bound)
{
    return size.width() <= bound.width() && size.height() <= bound.height();
}

class ScreensBound : public QObject {
public:
    explicit ScreensBound(QWidget* form) : QObject(form), form_(form)
    {
        form->installEventFilter(this);
        connect(qApp, &QGuiApplication::screenAdded, this, &ScreensBound::boundDesign);
        connect(qApp, &QGuiApplication::screenRemoved, this, &ScreensBound::boundDesign);
        boundDesign();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != form_)
            return false;
        if (event->type() == QEvent::Show) {
            if (QWindow* window = form_->windowHandle()) {
                // A hint of X11 window managers, and only there.
                if (QGuiApplication::platformName() == u"xcb")
                    window->setBaseSize(QSize(0, 0));
                if (window_ != window) {
                    window_ = window;
                    connect(window, &QWindow::screenChanged, this, &ScreensBound::boundDesign);
                }
            }
            boundDesign();
        } else if (event->type() == QEvent::Resize) {
            // Sent before the window is painted at its new size: a size
            // the window system gave beyond both the screens and the
            // window's own smallest is taken back at once.
            const QSize bound = ScreensSize(form_).expandedTo(form_->minimumSize());
            if (!Fits(form_->size(), bound))
                form_->resize(form_->size().boundedTo(bound));
        }
        return false;
    }

private:
    // A design up to twice the screens' size is kept whole: moved, the
    // window shows every part of it. One larger, at a scale far beyond the
    // screens, is as large as the screens.
    void boundDesign()
    {
        const QSize screens = ScreensSize(form_);
        if (Fits(form_->minimumSize(), screens * 2) && Fits(form_->size(), screens * 2))
            return;
        // A layout of fixed size would give the window its size back.
        if (QLayout* layout = form_->layout(); layout && layout->sizeConstraint() == QLayout::SetFixedSize)
            layout->setSizeConstraint(QLayout::SetNoConstraint);
        form_->setMinimumSize(form_->minimumSize().boundedTo(screens));
        if (form_->maximumSize() != Unbounded)
            form_->setMaximumSize(form_->maximumSize().boundedTo(screens));
        form_->resize(form_->size().boundedTo(screens));
    }

    QWidget* form_;
    QWindow* window_ = nullptr;
};

}  // namespace

void KeepWithinScreens(QWidget* form)
{
    new ScreensBound(form);
}

}  // namespace platform

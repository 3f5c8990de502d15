// SPDX-License-Identifier: MIT
#include "platform/FormPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace platform {
namespace {

// Until a window of its own is framed, Qt guesses a frame (40 pixels of
// title bar when no window is up yet); the frame of a window of the program
// already up is the best guess there is.
QMargins GuessedFrame()
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && window->isExposed() && !window->frameMargins().isNull())
            return window->frameMargins();
    }
    return {};
}

}  // namespace

bool ProgramPlacesWindows()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

FormPlacement::FormPlacement(QWidget* form, std::optional<QPoint> firstPosition, QSize outerSize)
    : QObject(form), form_(form), firstPosition_(firstPosition), outerSize_(outerSize)
{
    // The frame's corner needs no frame: Qt asks the window manager to put
    // the frame there.
    if (firstPosition_ && ProgramPlacesWindows())
        form->move(*firstPosition_);
    form->installEventFilter(this);
}

bool FormPlacement::dependsOnFrame() const
{
    return outerSize_.isValid() || (!firstPosition_ && ProgramPlacesWindows());
}

bool FormPlacement::eventFilter(QObject* watched, QEvent* event)
{
    QWindow* window = form_->windowHandle();
    if (watched == form_ && event->type() == QEvent::Show && window) {
        // Shown, not yet mapped: what is set now goes with the map request.
        if (stage_ == Stage::NotShown) {
            stage_ = Stage::Guessed;
            window->installEventFilter(this);
            if (dependsOnFrame())
                placeBy(GuessedFrame());
        } else {
            bringBackState();
        }
    } else if (watched == form_ && event->type() == QEvent::Hide) {
        if (stage_ != Stage::Settled)
            settle();
        keepStateWhenHidden();
    } else if (watched == window && stage_ == Stage::Guessed && event->type() == QEvent::Expose &&
               window->isExposed()) {
        // Framed and mapped: the frame is the window system's now. Placed
        // again only if nobody has touched the window yet.
        if (dependsOnFrame() && window->frameMargins() != placedBy_ &&
            form_->windowState() == Qt::WindowNoState) {
            stage_ = Stage::Corrected;
            placeBy(window->frameMargins());
        } else {
            settle();
        }
    } else if (watched == form_ && stage_ == Stage::Corrected &&
               (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        // The window system's answer to the correction, whatever it gave.
        settle();
    }
    return false;
}

void FormPlacement::placeBy(QMargins frame)
{
    placedBy_ = frame;
    const QSize client = outerSize_.isValid() ? outerSize_.shrunkBy(frame) : form_->size();
    if (!ProgramPlacesWindows()) {
        form_->resize(client);
        return;
    }
    QPoint frameCorner;
    if (firstPosition_) {
        frameCorner = *firstPosition_;
    } else {
        const QSize frameSize = client.grownBy(frame);
        const QRect screen = form_->screen()->availableGeometry();
        frameCorner = screen.topLeft() + QPoint((screen.width() - frameSize.width()) / 2,
                                                (screen.height() - frameSize.height()) / 2);
    }
    // Size and place in one request, the client's own rectangle: a resize
    // and a move of the frame apart can reach the window manager in either
    // order, and the frame would shift by its margins.
    form_->setGeometry(QRect(frameCorner + QPoint(frame.left(), frame.top()), client));
}

void FormPlacement::settle()
{
    stage_ = Stage::Settled;
    if (QWindow* window = form_->windowHandle())
        window->removeEventFilter(this);
    emit settled();
}

void FormPlacement::keepStateWhenHidden()
{
    // Shown again maximised, the window would be mapped at its maximised
    // size, and the window manager would take that for its normal one.
    leftMaximised_ = form_->isMaximized();
    if (!leftMaximised_)
        return;
    normalGeometry_ = form_->normalGeometry();
    form_->setWindowState(form_->windowState() & ~Qt::WindowMaximized);
    form_->setGeometry(normalGeometry_);
}

void FormPlacement::bringBackState()
{
    if (!leftMaximised_)
        return;
    leftMaximised_ = false;
    form_->setWindowState(form_->windowState() | Qt::WindowMaximized);
}

}  // namespace platform

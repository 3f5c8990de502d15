// SPDX-License-Identifier: MIT
#include "platform/windows/ModalForm.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

#include "platform/ahead/Unheard.h"
#include "platform/windows/FormKeys.h"
#include "platform/windows/WindowSystem.h"

namespace platform {

ModalForm::ModalForm(QWidget* parent) : QDialog(parent)
{
    if (parent)
        parent->installEventFilter(this);
}

void ModalForm::buildNow()
{
    if (built_)
        return;
    built_ = true;
    // Hidden still: screen readers hear of it as it shows.
    const Unheard unheard;
    build();
}

void ModalForm::setVisible(bool visible)
{
    if (visible) {
        buildNow();
        if (!isVisible())
            activeSinceMapped_ = false;
        QDialog::setVisible(true);
        keepOwnerFromFocus(isModal());
    } else {
        keepOwnerFromFocus(false);
        QDialog::setVisible(false);
    }
}

// Under X11, Qt gives a window clicked that has not the focus the focus
// itself, past the window manager, when the window that has it is its own
// (a modal window of the clicked owner), and passes it on to the modal
// window by a request that some window managers (KWin) ignore for the
// window they had active last: the owner keeps the keys, which Qt then
// takes for the modal window's, and once that closes no window of the
// program has them. An owner blocked by a modal window wants no focus, and
// the window manager is told so (the input hint): a click on it leaves the
// focus with the modal window.
void ModalForm::keepOwnerFromFocus(bool blocked)
{
    QWidget* owner = parentWidget();
    QWindow* window = owner ? owner->windowHandle() : nullptr;
    if (window && QGuiApplication::platformName() == u"xcb")
        window->setFlag(Qt::WindowDoesNotAcceptFocus, blocked);
}

bool ModalForm::eventFilter(QObject* watched, QEvent* event)
{
    // Its owner restored (from the task bar) or activated: the owner may be
    // restored without being active, as Qt passes the activation of a
    // blocked window on to its modal window, which is minimised.
    if (watched == parentWidget() && isVisible()) {
        const bool activated = event->type() == QEvent::WindowActivate;
        const bool restored = event->type() == QEvent::WindowStateChange && !parentWidget()->isMinimized();
        if (UnderWayland()) {
            if (activated && !isActiveWindow() && activeSinceMapped_)
                comeBackOnWayland();
        } else if ((activated || restored) && isMinimized()) {
            setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
            raise();
            activateWindow();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ModalForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activeSinceMapped_ = true;
    // Some window managers (icewm) activate the owner when its modal window
    // is minimised, and leave it standing there blocked, where a click on
    // it activates nothing. The owner goes down with its modal window and
    // comes back with it.
    QWidget* owner = parentWidget();
    if (event->type() == QEvent::WindowStateChange && isMinimized() && isVisible() && owner &&
        !owner->isMinimized())
        owner->showMinimized();
    QDialog::changeEvent(event);
}

// A Wayland client hears nothing of its window being minimised and has no
// request to bring it back; a window mapped anew comes up, above its owner
// and active. Only the window is unmapped and mapped, not the dialog hidden
// and shown: that would end its modal loop.
void ModalForm::comeBackOnWayland()
{
    QWidget::setVisible(false);
    activeSinceMapped_ = false;
    QWidget::setVisible(true);
}

void ModalForm::keyPressEvent(QKeyEvent* event)
{
    if (!HandleFormKey(this, event))
        QDialog::keyPressEvent(event);
}

}  // namespace platform
